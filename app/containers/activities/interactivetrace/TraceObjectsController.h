#pragma once

#include <memory>
#include <vector>

#include "app/containers/activities/interactivetrace/TraceObject.h"
#include "app/display/components/GamesAnimation.h"
#include "book/display/components/ControllerWithPH.h"

namespace tavrin {

/** A tracing page: its figures are its direct TraceObject children, armed one after the other in
 *  child order. When the last figure's sound has ended, the success animation plays at its centre. */
class TraceObjectsController : public gr::vop::zerva::ControllerWithPH {
 public:
  TraceObjectsController() = default;

  /** The base refresh; every figure reset and deactivated, the first one armed again, the success
   *  animation stopped. */
  void refresh() override;
  /** Drops its references, then the base destroy (which destroys the figures and the animation). */
  void destroy() override;

  const std::vector<std::shared_ptr<TraceObject>>& objects() const { return _objects; }
  const std::shared_ptr<GamesAnimation>& gameAnimation() const { return _gameAnimation; }

 protected:
  /** Gathers the figures, listens for their completion, creates the success animation and arms
   *  the first figure. */
  void initWithComponents() override;

 private:
  void objectCompleted(const TraceObject* object);
  void lastSoundCompleted();

  struct Subscription {
    std::weak_ptr<TraceObject> object;
    std::string type;
    platform::ListenerId id;
  };

  std::vector<std::shared_ptr<TraceObject>> _objects;
  std::shared_ptr<GamesAnimation> _gameAnimation;
  std::vector<Subscription> _subscriptions;
};

}  // namespace tavrin
