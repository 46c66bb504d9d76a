#pragma once

#include "core/enum/Enum.h"

namespace gr::vop::zerva {

/** The kinds of asset that AssetsManager serves; a video is never loaded, only its path built. */
class AssetType final : public Enum {
 public:
  static const AssetType SOUND;
  static const AssetType IMAGE;
  static const AssetType SVIDEO;

  /** Throws EnumError: the constants above are every kind there is. */
  explicit AssetType(int value) : Enum(refuse(value)) {}

 private:
  constexpr AssetType(Constant constant, int value) : Enum(constant, value) {}
};

inline constexpr AssetType AssetType::SOUND{Constant{}, 1};
inline constexpr AssetType AssetType::IMAGE{Constant{}, 2};
inline constexpr AssetType AssetType::SVIDEO{Constant{}, 3};

}  // namespace gr::vop::zerva
