#pragma once

#include <memory>
#include <vector>

#include "core/display/components/buttons/ButtonEvent.h"
#include "core/display/core/EventListener.h"

namespace tavrin {

/** Has every part's "btnClicked" call the owner's handler with that part; neither the owner nor a
 *  part is kept alive by it. */
template <class Owner, class Part>
void routePartClicks(const std::shared_ptr<Owner>& owner, const std::vector<std::shared_ptr<Part>>& parts,
                     void (Owner::*handler)(const std::shared_ptr<Part>&)) {
  std::weak_ptr<Owner> weak = owner;
  for (const auto& part : parts) {
    std::weak_ptr<Part> tapped = part;
    part->addEventListener(gr::vop::ButtonEvent::CLICKED, gr::vop::EventListener(weak, [weak, tapped, handler] {
                             auto target = weak.lock();
                             auto clicked = tapped.lock();
                             if (target && clicked) ((*target).*handler)(clicked);
                           }));
  }
}

}  // namespace tavrin
