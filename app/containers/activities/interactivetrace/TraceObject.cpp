/*
 * Leads the user through a figure's strokes one at a time, in child order. Activation starts the
 * first stroke; each stroke's COMPLETE reaches segmentCompleted, which fires a particle blast at
 * the pointer and activates the next. After the last stroke the figure sends its own COMPLETE,
 * then plays its sound, if it has one, and sends SOUND_COMPLETE when that ends.
 */
#include "app/containers/activities/interactivetrace/TraceObject.h"

#include <algorithm>

#include "book/audio/AudioManager.h"
#include "core/utils/log.h"
#include "platform/display/Stage.h"

namespace tavrin {

void TraceObject::initWithComponents() {
  ControllerWithPH::initWithComponents();
  _segments.clear();
  collectChildrenToVector(_segments);
  if (_segments.empty()) gr::vop::log("content error: a traced figure without strokes");
  // The blast radius scales with the longer side, so a 300 by 100 figure uses 300 times the
  // factor.
  const double size = std::max(width(), height());
  _blastEmitter = std::make_shared<gr::vop::BlastEmitter>(size * BLAST_RADIUS_FACTOR, BLAST_PARTICLES, 0u, 0);
  std::weak_ptr<TraceObject> weak = self<TraceObject>();
  for (const auto& segment : _segments) {
    // A raw pointer suffices because it only identifies the stroke by comparison and is never
    // dereferenced.
    const TraceObjectSegment* target = segment.get();
    // The qualified call registers with the dispatcher itself, bypassing any override in the
    // display classes; destroy removes it the same way, using the id kept in _completions.
    platform::ListenerId id =
        segment->platform::EventDispatcher::addEventListener(platform::Event::COMPLETE, weak.lock(),
                                                             [weak, target](platform::Event&) {
                                                               auto figure = weak.lock();
                                                               if (!figure) return;
                                                               platform::Point pointer;
                                                               if (auto* stage = figure->stage()) {
                                                                 pointer = {stage->mouseX(), stage->mouseY()};
                                                               }
                                                               figure->segmentCompleted(target, pointer);
                                                             });
    _completions.push_back({segment, id});
  }
  // Carries out an activate() that came before the strokes were collected.
  if (activateOnInit) {
    activateOnInit = false;
    if (!_segments.empty()) _segments.front()->activate();
  }
}

void TraceObject::activate() {
  ControllerWithPH::activate();
  // Until set-up there are no strokes to start, so the request is remembered for
  // initWithComponents.
  if (!componentsInitialised()) {
    activateOnInit = true;
    return;
  }
  if (!_segments.empty()) _segments.front()->activate();
}

void TraceObject::deactivate() {
  ControllerWithPH::deactivate();
  // Also cancels a remembered request, so a figure deactivated before set-up does not start by
  // itself.
  activateOnInit = false;
  for (const auto& segment : _segments) segment->deactivate();
}

void TraceObject::reset() {
  for (const auto& segment : _segments) segment->reset();
}

void TraceObject::segmentCompleted(const TraceObjectSegment* segment, platform::Point stagePointer) {
  auto found = std::find_if(_segments.begin(), _segments.end(),
                            [segment](const auto& candidate) { return candidate.get() == segment; });
  if (found == _segments.end()) return;
  if (_blastEmitter) {
    // The blast emitter is a child of the figure, so the stage position has to be converted to the
    // figure's own coordinates.
    platform::Point at = globalToLocal(stagePointer);
    _blastEmitter->setX(at.x);
    _blastEmitter->setY(at.y);
    addChild(_blastEmitter);  // on top of the figure's children
    _blastEmitter->blast();
  }
  auto next = std::next(found);
  if (next != _segments.end()) {
    (*next)->activate();
    // A consecutive stroke starts drawing at once, after its activation, so the user can carry on
    // from the previous one.
    if ((*next)->isConsecutive()) (*next)->initDrawing();
    return;
  }
  // Sent before the sound starts, so listeners need not wait for it; a figure without a sound
  // sends no SOUND_COMPLETE.
  dispatchEvent(platform::Event(platform::Event::COMPLETE));
  if (!_sound.empty()) {
    gr::vop::zerva::AudioManager::loadSound(_sound, true, true, false, false,
                                            gr::vop::zerva::SoundCallback(self<TraceObject>(), &TraceObject::soundCompleted));
  }
}

void TraceObject::soundCompleted() { dispatchEvent(platform::Event(SOUND_COMPLETE)); }

void TraceObject::refresh() {
  ControllerWithPH::refresh();
  if (!_sound.empty()) gr::vop::zerva::AudioManager::stop(_sound);
}

void TraceObject::destroy() {
  for (const auto& completion : _completions) {
    // The strokes are held weakly here, so one that is already gone is skipped.
    if (auto segment = completion.segment.lock()) {
      segment->platform::EventDispatcher::removeEventListener(platform::Event::COMPLETE, completion.id);
    }
  }
  _completions.clear();
  _segments.clear();
  if (_blastEmitter) _blastEmitter->destroy();
  _blastEmitter.reset();
  ControllerWithPH::destroy();
}

}  // namespace tavrin
