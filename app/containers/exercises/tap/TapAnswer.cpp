/*
 * Runs an answer tile: selection with its glow, enabling and greying, and the lending of content
 * copies through a pool. The glow sits on the content and the grey on the whole tile, so neither
 * filter overwrites the other. Without a content clip no pool is made, and getClone returns null.
 */
#include "app/containers/exercises/tap/TapAnswer.h"

#include "core/utils/VisualUtil.h"
#include "core/utils/log.h"

namespace tavrin {

using gr::vop::VisualUtil;

void TapAnswer::initWithComponents() {
  ButtonWithContent::initWithComponents();
  _content = getFirstChildOfType<platform::TimelineClip>();
  if (!_content) {
    gr::vop::log("content error: an answer without a clip to show");
    return;
  }
  _content->gotoAndStop(1);
  _pool.emplace(_content);
}

void TapAnswer::mouseClick(platform::MouseEvent& event) {
  // Toggled before the base handles the click, so that a listener such as TapTap::answerClicked
  // reads the new selection.
  toggleSelection();
  ButtonWithContent::mouseClick(event);
}

bool TapAnswer::toggleSelection() {
  if (_isSelected) {
    deselect();
  } else {
    select();
  }
  return _isSelected;
}

void TapAnswer::select() {
  _isSelected = true;
  if (_content) _content->setFilters({VisualUtil::BLUE_GF});
}

void TapAnswer::deselect() {
  _isSelected = false;
  if (_content) _content->setFilters({});
}

std::shared_ptr<platform::TimelineClip> TapAnswer::getClone() {
  // Disabling also deselects, so a single-use answer is no longer selected once its copy is taken.
  if (!_hasMultiClones) disable();
  if (!_pool) return nullptr;
  return _pool->getClone();
}

void TapAnswer::returnClone(const std::shared_ptr<platform::TimelineClip>& clone) {
  if (_pool) _pool->returnClone(clone);
}

void TapAnswer::enable() {
  _isDisabled = false;
  deselect();
  activate();
  setFilters({});
}

void TapAnswer::disable() {
  _isDisabled = true;
  deselect();
  deactivate();
  setFilters({VisualUtil::grayscaleFilter()});
}

void TapAnswer::setSettings(const platform::Value& settings) {
  // Anything but a record leaves the settings as they are; within a record, an entry of the wrong
  // type falls back to 0 or false.
  if (!settings.isRecord()) return;
  const platform::Value& id = settings.get("id");
  _id = id.isNumeric() ? static_cast<std::uint32_t>(id.toNumber()) : 0;
  const platform::Value& multi = settings.get("hasMultiClones");
  _hasMultiClones = multi.isBool() && multi.asBool();
  const platform::Value& orphan = settings.get("isOrphan");
  _isOrphan = orphan.isBool() && orphan.asBool();
}

void TapAnswer::refresh() {
  ButtonWithContent::refresh();
  enable();
}

void TapAnswer::destroy() {
  _pool.reset();
  _content.reset();
  ButtonWithContent::destroy();
}

}  // namespace tavrin
