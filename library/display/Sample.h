#pragma once

#include <string>

#include "platform/display/TimelineClip.h"

namespace tavrin::display {

/** A small component that shows the package at work: a plate whose artwork has an unselected
 *  frame (1) and a selected one (2). */
class Sample : public platform::TimelineClip {
 public:
  /** Shows frame 2 when selected, frame 1 otherwise. */
  void setSelected(bool selected);
  void setCaption(std::string caption) { _caption = std::move(caption); }

  bool selected() const { return _selected; }
  const std::string& caption() const { return _caption; }

 private:
  bool _selected = false;
  std::string _caption;
};

}  // namespace tavrin::display
