#pragma once

#include <string_view>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/text/text_style.h"

namespace wd {

struct GlyphQuad {
  Rect Box;
  Rect Uv;
  Color Tint;
  float Edge = 0.5f;
};

/// Sets UTF-8 text in a box, lines by the height of their capitals. The quads of an outline come first.
std::vector<GlyphQuad> LayOutText(std::string_view text, const TextStyle& style, Color tint, const Rect& box);
/// The part of the quad where its shape can show when a pixel is `pixel` long in the quad's units: the glyph's margin
/// beyond its reach is cut off, which spares the pixels that would be drawn transparent.
GlyphQuad Trimmed(GlyphQuad quad, float pixel);

}  // namespace wd
