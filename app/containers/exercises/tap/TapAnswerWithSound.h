#pragma once

#include <string>

#include "app/containers/exercises/tap/TapAnswer.h"

namespace tavrin {

/** An answer with a module sound of its own, played when it is selected, or, with
 *  playSoundOnMatch, when its clone is taken. */
class TapAnswerWithSound : public TapAnswer {
 public:
  TapAnswerWithSound() = default;

  std::shared_ptr<platform::TimelineClip> getClone() override;
  /** Also sound and playSoundOnMatch. */
  void setSettings(const platform::Value& settings) override;

  /** The base's, then stops its sound. */
  void refresh() override;
  void destroy() override;

  const std::string& sound() const { return _sound; }
  bool playSoundOnMatch() const { return _playSoundOnMatch; }

 protected:
  void mouseClick(platform::MouseEvent& event) override;

 private:
  void playOwnSound();

  std::string _sound;
  bool _playSoundOnMatch = false;
};

}  // namespace tavrin
