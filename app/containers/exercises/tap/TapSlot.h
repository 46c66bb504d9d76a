#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/interfaces/IExerciseDelegate.h"
#include "app/interfaces/ISolvable.h"
#include "book/display/components/buttons/ButtonWithContent.h"
#include "platform/display/TimelineClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/reflect/Value.h"
#include "platform/time/Timer.h"

namespace tavrin {

class TapAnswer;

/** A slot of the tap exercise: it accepts the answers whose id it holds and, filled, holds a
 *  clone of the answer's content. Solved when filled, or from the start when a decoy. A tap sends
 *  "btnClicked". */
class TapSlot : public gr::vop::zerva::ButtonWithContent, public virtual ISolvable {
 public:
  static constexpr double WRONG_GLOW_MS = 1000;

  TapSlot() = default;

  /** Reacts to taps again; a filled slot is emptied (the clone back to its answer's pool, its
   *  flight stopped) and reports to its exercise. */
  void enable();
  /** Stops reacting to taps. */
  void disable();
  /** Records the answer and its clone, reports to the exercise, then stops reacting. */
  void bindWithAnswer(const std::shared_ptr<TapAnswer>& answer, const std::shared_ptr<platform::TimelineClip>& clone);
  /** The landing of that clone: it shows customCloneFrame (frame 1 stays), unless the slot no
   *  longer holds that very clone. */
  void cloneBind(const std::shared_ptr<platform::TimelineClip>& clone);
  /** The red glow for one second; a new one restarts the second. */
  void indicateWrong();
  /** With a non-zero id, equality; else whether ids holds it. */
  bool hasID(std::uint32_t id) const;

  /** Its entry of the exercise's slotsSettings. */
  void setSettings(const platform::Value& settings);
  void setDelegate(const std::shared_ptr<IExerciseDelegate>& delegate) override { _delegate = delegate; }

  /** enable (emptied), no glow, its sounds stopped. */
  void refresh() override;
  void destroy() override;

  /** A decoy, or filled. */
  bool isSolved() const override;
  /** Its own sound; else the sounds entry of the placed answer's id; else empty. */
  std::string soundFor(std::uint32_t answerID) const;
  const std::string& sound() const { return _sound; }
  std::uint32_t id() const { return _id; }
  const std::vector<std::uint32_t>& ids() const { return _ids; }
  bool isOrphan() const { return _isOrphan; }
  int customCloneFrame() const { return _customCloneFrame; }
  const std::shared_ptr<TapAnswer>& answer() const { return _answer; }
  const std::shared_ptr<platform::TimelineClip>& answerClone() const { return _answerClone; }
  bool isGlowingWrong() const { return _wrongTimer != nullptr; }

 private:
  void report();
  void cancelWrongGlow();
  void stopSounds();

  std::uint32_t _id = 0;
  std::vector<std::uint32_t> _ids;
  std::vector<std::string> _sounds;
  std::string _sound;
  bool _isOrphan = false;
  int _customCloneFrame = 2;
  std::shared_ptr<TapAnswer> _answer;
  std::shared_ptr<platform::TimelineClip> _answerClone;
  std::weak_ptr<IExerciseDelegate> _delegate;
  platform::TimerPtr _wrongTimer;
};

}  // namespace tavrin
