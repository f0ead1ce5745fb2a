/*
 * Turns UTF-8 text into textured quads. LayOutText has BreakLines gather the atlas's glyphs into
 * lines measured in ems, settles the size of the em, then moves a pen along the lines and adds a
 * quad for each glyph with area. A quad's edge is the field value at which its shape ends, so
 * thickening and outlines are merely lower edges on the same glyphs. Trimmed works on a finished
 * quad and relies on that edge.
 */
#include "engine/render/text/text_layout.h"

#include <bit>

#include "engine/render/text/glyph_atlas.h"

namespace wd {
namespace {

constexpr float LineSpacing = 1.15f;  // ems
// The field falls by 0.5 over 12 of the 80 pixels in an em, thus by about 3.33 an em.
constexpr float FieldPerEm = 0.5f * GlyphAtlas::PixelsPerEm / GlyphAtlas::Margin;
// Keeps the edge above 0, the value at the rim of the margin. It is reached at 0.42 / 3.33, about
// 0.126 em from the outline.
constexpr float OutermostEdge = 0.08f;

struct Line {
  std::vector<const Glyph*> Glyphs;
  float Width = 0;  // ems

  void Add(const Glyph& glyph) {
    Glyphs.push_back(&glyph);
    Width += glyph.Advance;
  }
};

// Takes one character off the front of `text`, which must not be empty. The leading ones of the
// first byte give the length: C3 A9 has two, so 3 << 6 | 0x29 gives E9. A sequence cut short by
// the end of the text is read as far as it goes.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int ones = std::countl_one(lead);
  const std::size_t length = std::min<std::size_t>(std::max(ones, 1), text.size());
  char32_t code = lead & (0x7f >> ones);
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
  text.remove_prefix(length);
  return code;
}

std::vector<Line> BreakLines(std::string_view text, Font font, float maxWidth) {
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  std::vector<Line> lines(1);
  if (font == Font::Icons) {
    // The whole text is the name of one icon.
    lines.back().Add(atlas.FindIcon(text));
    return lines;
  }
  // The space is looked up below even when the text has none, so it joins the batch.
  std::u32string codes = U" ";
  for (std::string_view rest = text; !rest.empty();) codes += TakeCodePoint(rest);
  atlas.Prepare(font, codes);
  const Glyph& space = atlas.Find(font, ' ');
  // Each round takes the separator before a word, then the word. The first has none and so never
  // breaks, however wide its word. Two spaces in a row enclose an empty word.
  for (char separator = 0;; separator = text.front(), text.remove_prefix(1)) {
    Line word;
    while (!text.empty() && text.front() != ' ' && text.front() != '\n')
      word.Add(atlas.Find(font, TakeCodePoint(text)));

    const bool overflows = lines.back().Width + space.Advance + word.Width > maxWidth;
    // The space at which a line breaks is dropped. Without wrapping `maxWidth` is infinite, and
    // only '\n' breaks.
    if (separator == '\n' || (separator == ' ' && overflows)) {
      lines.emplace_back();
    } else if (separator == ' ') {
      lines.back().Add(space);
    }
    for (const Glyph* glyph : word.Glyphs) lines.back().Add(*glyph);
    if (text.empty()) return lines;
  }
}

/// The field's value at a distance outside the glyphs.
float EdgeAt(float distance, const TextStyle& style) {
  return std::max(0.5f - distance / style.Size * FieldPerEm, OutermostEdge);
}

void AddOutline(std::vector<GlyphQuad>& quads, const TextStyle& style, float alpha) {
  std::vector<GlyphQuad> outline = quads;
  for (GlyphQuad& quad : outline) {
    quad.Tint = WithAlpha(style.Outline, style.Outline.a * alpha);
    quad.Edge = EdgeAt(style.Thickening + style.OutlineWidth, style);
  }
  // Quads in front are drawn beneath: first the dropped copy, then the outline, then the letters.
  quads.insert(quads.begin(), outline.begin(), outline.end());
  if (style.OutlineDrop == 0) return;
  const Vec2 drop{0, style.OutlineDrop};
  for (GlyphQuad& quad : outline) quad.Box = {quad.Box.Min - drop, quad.Box.Max - drop};
  quads.insert(quads.begin(), outline.begin(), outline.end());
}

}  // namespace

GlyphQuad Trimmed(GlyphQuad quad, float pixel) {
  constexpr float Slack = 2;  // texels: the outline lies up to half of one beyond the bitmap, and filtering reaches one
  const Vec2 texels = quad.Uv.Size() * float(GlyphAtlas::Size);
  // Dividing by the size below needs an area.
  if (texels.x <= 0 || texels.y <= 0) return quad;
  const Vec2 unitsPerTexel = quad.Box.Size() / texels;
  const float texelsPerPixel = pixel / std::min(unitsPerTexel.x, unitsPerTexel.y);
  // The field falls by 1 / (2 Margin) a texel, and shows down to half a pixel's fall below the edge.
  const float reach = 2.0f * GlyphAtlas::Margin * (0.5f - quad.Edge) + 0.5f * texelsPerPixel + Slack;
  // At an edge of 0.5 and one texel a pixel, the reach is 0 + 0.5 + 2 and the cut 9.5 of the 12
  // texels. At an edge of 0.08 the reach exceeds the margin and nothing is cut. The upper limit
  // keeps a small quad from turning inside out.
  const float cut = std::clamp(float(GlyphAtlas::Margin) - reach, 0.0f, std::min(texels.x, texels.y) / 2);
  if (cut == 0) return quad;
  quad.Box = {quad.Box.Min + cut * unitsPerTexel, quad.Box.Max - cut * unitsPerTexel};
  quad.Uv = {quad.Uv.Min + cut / float(GlyphAtlas::Size), quad.Uv.Max - cut / float(GlyphAtlas::Size)};
  return quad;
}

std::vector<GlyphQuad> LayOutText(std::string_view text, const TextStyle& style, Color tint, const Rect& box) {
  if (text.empty() || style.Size <= 0) return {};
  const float room = box.Size().x;
  const std::vector<Line> lines = BreakLines(text, style.Face, style.Wraps ? room / style.Size : Infinity);
  const float widest = std::ranges::max(lines, {}, &Line::Width).Width;
  // Shrinks all lines alike: 10 ems at size 32 need 320, so a room of 200 gives an em of 20. This
  // also catches a single word too wide to wrap. A box without width sets no limit.
  const float em = room > 0 && widest * style.Size > room ? room / widest : style.Size;
  const float lastBaseline = float(lines.size() - 1) * LineSpacing * em;
  const float height = lastBaseline + GlyphAtlas::Shared().CapHeight(style.Face) * em;

  std::vector<GlyphQuad> quads;
  // Starts on the first line's baseline. The height runs from the last baseline to the top of the
  // first line's capitals, so descenders hang below the box at alignment 0.
  Vec2 pen{0, box.Min.y + (box.Size().y - height) * style.Alignment.y + lastBaseline};
  for (const Line& line : lines) {
    pen.x = box.Min.x + (room - line.Width * em) * style.Alignment.x;
    for (const Glyph* glyph : line.Glyphs) {
      const Rect place{pen + glyph->Box.Min * em, pen + glyph->Box.Max * em};
      // Measured against the style's size rather than `em`, so thickening and outline shrink along
      // with the text.
      if (place.Size().x > 0) quads.push_back({place, glyph->Uv, tint, EdgeAt(style.Thickening, style)});
      pen.x += glyph->Advance * em;
    }
    pen.y -= LineSpacing * em;
  }
  if (style.OutlineWidth > 0) AddOutline(quads, style, Square(tint.a));  // fades first, or it would show through
  return quads;
}

}  // namespace wd
