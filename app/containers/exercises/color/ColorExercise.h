#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/containers/exercises/DruvelaExercise.h"

namespace tavrin {

class ColorPalette;
class ColorableObject;

/** Free colouring: its palette is its first direct ColorPalette child, its regions its items (the
 *  direct ColorableObject children in child order). A region tapped with a selected colour other
 *  than its own takes it, with "correct.mp3"; it never completes. It activates itself, palette
 *  and regions, at the end of its set-up. */
class ColorExercise : public DruvelaExercise {
 public:
  ColorExercise();

  /** Nothing when active. Else the palette, then the regions (listened to), then the base's. */
  void activate() override;
  /** Nothing when inactive. Else the palette, then the regions (no longer listened to), then the
   *  base's. */
  void deactivate() override;

  const std::shared_ptr<ColorPalette>& palette() const { return _palette; }
  const std::vector<std::shared_ptr<ColorableObject>>& regions() const { return _regions; }

  /** The base's, then the regions react again. */
  void refresh() override;
  /** Forgets palette and regions, then the base's. */
  void destroy() override;

 protected:
  /** The base's, then the palette and the regions; then activates itself. */
  void initWithComponents() override;

  /** A tap on the region: nothing without a selected colour or with the region's own; else
   *  colorRegion. */
  void colorableSelected(ColorableObject& region);
  /** The region tapped with a selected colour other than its own: it takes the colour, with
   *  "correct.mp3". */
  virtual void colorRegion(ColorableObject& region, std::uint32_t color);
  /** The palette's selected colour; 0 without a palette. */
  std::uint32_t selectedColor() const;

  /** The palette and the regions react (the regions listened to). */
  void unlockParts();
  /** The palette and the regions stop reacting (the regions no longer listened to). */
  void lockParts();
  /** Listens to every region and activates it. */
  void activateRegions();
  /** Every region uncoloured, then palette and regions react again. */
  void clearParts();
  /** The region's sound, then `then` when it ends; `then` at once when it has none. */
  void afterRegionSound(const ColorableObject& region, std::function<void()> then);

 private:
  void regionClicked(platform::Event& event);
  void deactivateRegions();

  std::shared_ptr<ColorPalette> _palette;
  std::vector<std::shared_ptr<ColorableObject>> _regions;
};

}  // namespace tavrin
