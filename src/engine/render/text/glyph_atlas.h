#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/text/text_style.h"

namespace wd {

/// Lengths are ems from the pen's place on the baseline.
struct Glyph {
  Rect Box;  // with the margin that outlines grow into; without area for a space
  Rect Uv;
  float Advance = 0;
};

/// The distance fields of the glyphs used so far, which stay sharp at any size. The outline lies at 0.5.
class GlyphAtlas {
 public:
  static constexpr int Size = 2048;
  static constexpr int PixelsPerEm = 80;
  static constexpr int Margin = 12;  // pixels over which the field falls from 0.5 to 0
  /// Deep inside a shape, for triangles that are simply filled.
  static constexpr Vec2 SolidUv{2.0f / Size};

  static GlyphAtlas& Shared();
  ~GlyphAtlas();

  const Glyph& Find(Font font, char32_t code);
  /// Renders those of `codes` that it has not yet, their fields side by side on the workers, in the places that finding
  /// them one after another would give them.
  void Prepare(Font font, std::u32string_view codes);
  /// An unknown name is logged once and gives an empty glyph.
  const Glyph& FindIcon(std::string_view name);
  /// Of capital letters, in ems.
  float CapHeight(Font font);

  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  int UsedRows() const { return _shelf.y + _shelfHeight; }
  std::size_t Revision() const { return _glyphs.size() + 1; }

 private:
  struct Faces;

  struct Drawn;

  GlyphAtlas();
  Glyph Render(Font font, char32_t code);
  Drawn Draw(Font font, char32_t code) const;
  Glyph Place(const Drawn& drawn, const std::vector<float>& distances);
  std::optional<IVec2> Reserve(IVec2 size);

  std::unique_ptr<Faces> _faces;
  std::map<std::pair<Font, char32_t>, Glyph> _glyphs;
  std::map<std::string, Glyph, std::less<>> _icons;
  std::vector<std::uint8_t> _pixels;
  IVec2 _shelf;
  int _shelfHeight = 0;
};

}  // namespace wd
