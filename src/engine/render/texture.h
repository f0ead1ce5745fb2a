#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace wd {

inline glm::u8vec4 ToBytes(Color color) { return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f; }

/// An image in memory. After changing one that is in use, raise `Revision`.
struct Texture {
  IVec2 Size;
  std::vector<glm::u8vec4> Pixels;  // row by row from the bottom
  bool Repeats = true;
  std::uint32_t Revision = 1;

  /// Asks `paint` for the colour at the UV of each pixel's middle.
  static std::shared_ptr<Texture> Paint(IVec2 size, const std::function<Color(Vec2 uv)>& paint);
  /// From the bytes of a PNG or JPEG file; nothing when they are no image.
  static std::optional<Texture> Decode(std::string_view bytes);
  std::string ToPng() const;
  /// Each pixel is the mean of four.
  Texture Halved() const;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace wd
