#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/containers/exercises/tap/ClonePool.h"
#include "book/display/components/buttons/ButtonWithContent.h"
#include "platform/display/TimelineClip.h"
#include "platform/reflect/Value.h"

namespace tavrin {

/** An answer tile of the tap exercise. Its content is its first timeline-clip child, kept on
 *  frame 1; a tap toggles its selection (the blue glow on the content), then sends "btnClicked".
 *  Copies of the content (clones) fly into the slots it fills. */
class TapAnswer : public gr::vop::zerva::ButtonWithContent {
 public:
  TapAnswer() = default;

  /** The content gets the blue glow. */
  void select();
  /** The content loses its glow. */
  void deselect();
  /** A copy of the content on frame 1; a single-use answer disables itself first. */
  virtual std::shared_ptr<platform::TimelineClip> getClone();
  /** Takes a copy back into the pool (frame 1, off the display). */
  void returnClone(const std::shared_ptr<platform::TimelineClip>& clone);
  /** Deselected, reacting again, no longer grey. */
  void enable();
  /** Deselected, inert and greyed as a whole. */
  void disable();

  /** Its entry of the exercise's answersSettings: id, hasMultiClones, isOrphan. */
  virtual void setSettings(const platform::Value& settings);

  /** enable. */
  void refresh() override;
  void destroy() override;

  std::uint32_t id() const { return _id; }
  bool hasMultiClones() const { return _hasMultiClones; }
  bool isOrphan() const { return _isOrphan; }
  bool isSelected() const { return _isSelected; }
  bool isDisabled() const { return _isDisabled; }
  const std::shared_ptr<platform::TimelineClip>& content() const { return _content; }

 protected:
  /** Takes the content, shows its frame 1, makes the clone pool. */
  void initWithComponents() override;
  /** Toggles the selection, then sends "btnClicked". */
  void mouseClick(platform::MouseEvent& event) override;
  /** Selects an unselected answer, deselects a selected one; whether it is selected now. */
  bool toggleSelection();

 private:
  std::shared_ptr<platform::TimelineClip> _content;
  std::optional<ClonePool> _pool;
  std::uint32_t _id = 0;
  bool _hasMultiClones = false;
  bool _isOrphan = false;
  bool _isSelected = false;
  bool _isDisabled = false;
};

}  // namespace tavrin
