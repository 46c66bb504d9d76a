#pragma once

#include <memory>
#include <string>

#include "book/display/components/buttons/ButtonWithContent.h"
#include "platform/display/TimelineClip.h"
#include "platform/reflect/Value.h"
#include "platform/time/Timer.h"

namespace tavrin {

/** A choice of a multiple-choice question. Its content is its first timeline-clip child: frame 1
 *  the open look, frame 2 the found look. A tap sends "btnClicked"; a found choice with
 *  retainSound replays its sound instead and reports nothing. */
class MChoice : public gr::vop::zerva::ButtonWithContent {
 public:
  static constexpr double GLOW_MS = 1500;

  MChoice() = default;

  /** The found look (frame 2) or the open look (frame 1); isSolved follows. */
  void setView(bool found);
  /** Found look when correct; the green glow when correct, else the red, removed 1.5 s later by
   *  reset; a correct choice then stops reacting. */
  void indicateChoice();
  /** The glow removed at once, and its pending removal cancelled. */
  void reset();
  /** Ignored with retainSound. */
  void deactivate() override;

  void setIsCorrect(bool value) { _isCorrect = value; }
  /** Its key isCorrect sets isCorrect. */
  void setSettings(const platform::Value::Record& settings);
  void setSound(std::string sound) { _sound = std::move(sound); }
  void setRetainSound(bool value) { _retainSound = value; }

  /** Its sound stopped, open look, reacting, no glow. */
  void refresh() override;
  void destroy() override;

  bool isCorrect() const { return _isCorrect; }
  bool isSolved() const { return _isSolved; }
  const std::string& sound() const { return _sound; }
  bool retainSound() const { return _retainSound; }
  bool isGlowing() const { return !filters().empty(); }
  const std::shared_ptr<platform::TimelineClip>& content() const { return _content; }

 protected:
  /** Takes the content and shows the open look. */
  void initWithComponents() override;
  void mouseClick(platform::MouseEvent& event) override;

 private:
  void cancelGlowTimer();

  std::shared_ptr<platform::TimelineClip> _content;
  bool _isCorrect = false;
  bool _isSolved = false;
  std::string _sound;
  bool _retainSound = false;
  platform::TimerPtr _glowTimer;
};

}  // namespace tavrin
