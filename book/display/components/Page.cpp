#include "book/display/components/Page.h"

#include "core/display/core/EventListener.h"
#include "platform/display/TimelineClip.h"
#include "platform/events/Event.h"

namespace gr::vop::zerva {

Page::Page() {
  // Registered in this object's own book: it cannot outlive the page.
  addEventListener(platform::Event::REMOVED_FROM_STAGE, EventListener([this](platform::Event& event) {
                     if (event.target() == this) destroy();
                   }));
}

void Page::childAdded(platform::DisplayObject& child) {
  CoreMC::childAdded(child);
  // The first drawn clip arrives with the page's frames, in child order.
  if (_firstClipHidden || !dynamic_cast<platform::TimelineClip*>(&child)) return;
  _firstClipHidden = true;
  child.setVisible(false);
}

}  // namespace gr::vop::zerva
