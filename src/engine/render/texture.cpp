/*
 * Makes images from a paint function or a file's bytes, writes them as PNG and halves them. Pixels
 * are four bytes each, with the bottom row first, while image files begin at the top; so reading
 * and writing both have stb flip the rows.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace wd {
namespace {

constexpr int Channels = 4;

}  // namespace

TexturePtr Texture::Paint(IVec2 size, const std::function<Color(Vec2 uv)>& paint) {
  auto texture = std::make_shared<Texture>(Texture{.Size = size});
  texture->Pixels.reserve(std::size_t(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) texture->Pixels.push_back(ToBytes(paint((Vec2{x, y} + 0.5f) / Vec2{size})));
  }
  return texture;
}

std::optional<Texture> Texture::Decode(std::string_view bytes) {
  Texture texture;
  // The setting belongs to the calling thread, so it is made on each call.
  stbi_set_flip_vertically_on_load_thread(true);
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &texture.Size.x,
                            &texture.Size.y, nullptr, Channels),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  const auto* pixels = reinterpret_cast<const glm::u8vec4*>(decoded.get());
  texture.Pixels.assign(pixels, pixels + std::size_t(texture.Size.x) * texture.Size.y);
  return texture;
}

std::string Texture::ToPng() const {
  const auto append = [](void* png, void* data, int size) {
    static_cast<std::string*>(png)->append(static_cast<const char*>(data), size);
  };
  std::string png;
  stbi_flip_vertically_on_write(true);
  stbi_write_png_to_func(append, &png, Size.x, Size.y, Channels, Pixels.data(), Size.x * Channels);
  return png;
}

Texture Texture::Halved() const {
  const auto at = [&](int x, int y) {
    // Clamped to the last pixel, so a side of length 1 reads that pixel twice. Widened to int,
    // since a sum of four bytes can pass 255.
    return glm::ivec4{Pixels[std::min(y, Size.y - 1) * Size.x + std::min(x, Size.x - 1)]};
  };
  // An odd side rounds down: 5 becomes 2, and the last row or column goes unread.
  Texture half{.Size = glm::max(Size / 2, 1), .Repeats = Repeats};
  for (int y = 0; y < 2 * half.Size.y; y += 2) {
    for (int x = 0; x < 2 * half.Size.x; x += 2) {
      // The 2 rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
      half.Pixels.emplace_back((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1) + 2) / 4);
    }
  }
  return half;
}

}  // namespace wd
