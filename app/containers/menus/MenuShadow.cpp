/*
 * Builds the shadow on the first call and hands out the same shared, immutable filter on every
 * later one.
 */
#include "app/containers/menus/MenuShadow.h"

namespace tavrin {

const std::shared_ptr<const platform::DropShadowFilter>& MenuShadow::filter() {
  static const std::shared_ptr<const platform::DropShadowFilter> shadow =
      std::make_shared<const platform::DropShadowFilter>(platform::DropShadowFilter::Settings{
          .distance = 1, .angle = 1, .color = 0x000000, .alpha = 1, .blurX = 12, .blurY = 12, .strength = 0.2});
  return shadow;
}

}  // namespace tavrin
