#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "book/display/components/ControllerWithPH.h"
#include "core/display/particles/BlastEmitter.h"

namespace tavrin {

/** A traced letter: its strokes are its direct TraceObjectSegment children, traced in child order.
 *  Each finished stroke bursts particles at the pointer and arms the next; a consecutive next
 *  stroke goes on drawing without a new press. After the last it sends "complete", then plays its
 *  sound, if it has one, and sends "soundComplete" at the sound's end. */
class TraceObject : public gr::vop::zerva::ControllerWithPH {
 public:
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  static constexpr double BLAST_RADIUS_FACTOR = 0.08;
  static constexpr int BLAST_PARTICLES = 20;

  TraceObject() = default;

  /** The file name of a sound of the module's own, played when the last stroke is finished. */
  void setSound(const std::string& sound) { _sound = sound; }

  /** Arms the first stroke; before the strokes are gathered, the activation waits for them. */
  void activate() override;
  /** The base's, then every stroke's. */
  void deactivate() override;
  /** Resets every stroke. */
  void reset();
  /** The base refresh; stops its sound. */
  void refresh() override;
  /** Drops the strokes, destroys the burst, then the base destroy. */
  void destroy() override;

  const std::vector<std::shared_ptr<TraceObjectSegment>>& segments() const { return _segments; }
  const std::shared_ptr<gr::vop::BlastEmitter>& blastEmitter() const { return _blastEmitter; }
  const std::string& sound() const { return _sound; }

 protected:
  /** Gathers the strokes, builds the burst, listens for the strokes' completion. */
  void initWithComponents() override;

 private:
  void segmentCompleted(const TraceObjectSegment* segment, platform::Point stagePointer);
  void soundCompleted();

  struct Completion {
    std::weak_ptr<TraceObjectSegment> segment;
    platform::ListenerId id;
  };

  std::vector<std::shared_ptr<TraceObjectSegment>> _segments;
  std::shared_ptr<gr::vop::BlastEmitter> _blastEmitter;
  std::string _sound;
  bool activateOnInit = false;
  std::vector<Completion> _completions;
};

}  // namespace tavrin
