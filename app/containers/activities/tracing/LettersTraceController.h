#pragma once

#include <memory>
#include <string>
#include <vector>

#include "book/display/components/ControllerWithPH.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TimelineClip.h"

namespace tavrin {

/** A group of drawn letters that write themselves one after the other when the group is clicked,
 *  each staying written: its letters are its direct clip children, in child order, each resting on
 *  frame 1 and written on its last frame. An optional sound of the module's own plays with the
 *  click, another when the last letter is written. Only one group plays at a time across the whole
 *  application: starting one writes out every other group that plays or has played, and leaves a
 *  waiting one waiting. */
class LettersTraceController : public gr::vop::zerva::ControllerWithPH {
 public:
  LettersTraceController() = default;

  /** Every group made and not yet destroyed, in order of making (modules kept on iOS included). */
  static std::vector<std::shared_ptr<LettersTraceController>> controllers();
  /** Appends the group unless it is listed ("register" is a C++ keyword). */
  static void registerGroup(const std::shared_ptr<LettersTraceController>& group);
  static void unregister(const LettersTraceController* group);
  /** Every other group, in list order: written out when it plays or is not active, else refreshed. */
  static void traceTakeOver(const LettersTraceController* group);

  /** Listens for clicks; the hand over it. */
  void activate() override;
  void deactivate() override;
  /** Every letter written at once, stopped; the group inactive and complete, without its event or
   *  its end sound. */
  void finalize();
  /** Stops both sounds; every letter back to frame 1; waiting for a click again. */
  void refresh() override;
  void destroy() override;

  bool isComplete() const { return _isComplete; }
  void setSoundOnComplete(std::string name) { _soundOnComplete = std::move(name); }
  const std::vector<std::shared_ptr<platform::TimelineClip>>& letters() const { return _letters; }
  int current() const { return _current; }

  bool isAnimating = false;
  /** A sound of the module's own played by the click that starts the group; none when empty. */
  std::string sound;

 protected:
  /** Gathers the letters, stops every timeline in the group, and waits for a click. */
  void initWithComponents() override;

 private:
  void mouseClick(platform::MouseEvent& event);
  void letterFinished();
  void attachLetterEnds();
  void detachLetterEnds();
  void stopSounds();

  std::vector<std::shared_ptr<platform::TimelineClip>> _letters;
  int _current = 0;
  bool _isComplete = false;
  std::string _soundOnComplete;
};

}  // namespace tavrin
