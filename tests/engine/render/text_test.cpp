/*
 * Checks how many quads a string gives and where they sit, how much of a glyph's margin may be
 * trimmed, and how new glyphs enter the atlas. The quads' Uv points into GlyphAtlas::Shared, so
 * the trimming test judges a cut by the atlas pixels themselves. That atlas is shared state, so
 * its revision is compared with an earlier reading and not with a fixed number.
 */
#include <set>

#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using TextTest = EngineTest;

TEST_F(TextTest, ATextThatIsTooWideShrinksOrWraps) {
  const Rect box{{0, 0}, {100, 100}};
  for (bool wraps : {false, true}) {
    const auto quads = LayOutText("HHH HHH\nHHH", {.Size = 40, .Wraps = wraps}, Colors::White, box);
    // The text is made of H alone, so quads on one line share a lower edge and the set counts
    // lines.
    std::set<float> baselines;
    for (const GlyphQuad& quad : quads) {
      baselines.insert(quad.Box.Min.y);
      EXPECT_TRUE(quad.Box.Center().x > 0 && quad.Box.Center().x < 100);
    }
    EXPECT_EQ(baselines.size(), wraps ? 3 : 2);
    // The first and last lines lie equally far from the middle at 50, so their centres add up to
    // 100.
    EXPECT_NEAR(quads.front().Box.Center().y + quads.back().Box.Center().y, 100, 1);
  }
}

TEST_F(TextTest, ReadsUtf8AndIconNames) {
  // The two spaces give no quad, and é and × take two bytes each, so counting bytes would give
  // more than 3.
  EXPECT_EQ(LayOutText("é × 4", {}, Colors::White, {}).size(), 3);
  EXPECT_THAT(LayOutText("a\xe2", {}, Colors::White, {}), testing::SizeIs(testing::AnyOf(1, 2)));  // cut short
  EXPECT_EQ(LayOutText("settings", {.Face = Font::Icons}, Colors::White, {}).size(), 1);
  EXPECT_THAT(LayOutText("no_such_icon", {.Face = Font::Icons}, Colors::White, {}), testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_icon")));
}

/// The least field that a pixel shows at that edge, where `texelsPerPixel` texels of the atlas fall in a pixel.
float FaintestShown(float edge, float texelsPerPixel) {
  // Half a pixel is turned into field units, with 2 * Margin texels spanning the range from 0 to
  // 1. If Margin were 8, an edge of 0.5 at 2 texels per pixel would give 0.5 - 1 / 16 = 0.4375.
  return edge - 0.5f * texelsPerPixel / (2 * GlyphAtlas::Margin);
}

/// Whether every texel whose bilinear reach lies outside `kept` holds a field below `faintest`.
bool CutsOnlyTheUnseen(const Rect& full, const Rect& kept, float faintest) {
  const auto& pixels = GlyphAtlas::Shared().Pixels();
  const IVec2 from{full.Min * float(GlyphAtlas::Size)}, to{full.Max * float(GlyphAtlas::Size)};
  // Bilinear sampling reaches one texel from a centre, so a texel is exempt only when it lies more
  // than that inside `kept`; those along the border are tested too.
  const Rect inner{kept.Min + 1.0f / GlyphAtlas::Size, kept.Max - 1.0f / GlyphAtlas::Size};
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Vec2 centre = (Vec2{x, y} + 0.5f) / float(GlyphAtlas::Size);
      const bool isInside = glm::all(glm::greaterThan(centre, inner.Min)) && glm::all(glm::lessThan(centre, inner.Max));
      if (!isInside && float(pixels[std::size_t(y) * GlyphAtlas::Size + x]) / 255 >= faintest) return false;
    }
  }
  return true;
}

TEST_F(TextTest, TrimmedGlyphsLoseOnlyTransparentMargin) {
  struct Case {
    float Size;
    float OutlineWidth;
    float Pixel;  // in the text's units
  };
  for (const Case& test : {Case{14, 0, 1}, {42, 0, 1}, {42, 3.6f, 1}, {120, 10, 1}, {42, 0, 3}, {24, 2, 0.5f}}) {
    const TextStyle style{.Size = test.Size, .OutlineWidth = test.OutlineWidth};
    float keptArea = 0, fullArea = 0;
    for (const GlyphQuad& quad : LayOutText("Wg@j", style, Colors::White, {})) {
      const GlyphQuad trimmed = Trimmed(quad, test.Pixel);
      // Texels per text unit, times the units in a pixel: 32 texels on 16 units with Pixel 3 give
      // 6.
      const float texelsPerPixel = test.Pixel * quad.Uv.Size().x * GlyphAtlas::Size / quad.Box.Size().x;
      EXPECT_TRUE(CutsOnlyTheUnseen(quad.Uv, trimmed.Uv, FaintestShown(quad.Edge, texelsPerPixel)))
          << test.Size << " " << test.OutlineWidth << " " << test.Pixel;
      // Box and Uv must shrink in proportion, or the glyph would be stretched.
      EXPECT_NEAR(trimmed.Box.Size().x / trimmed.Uv.Size().x, quad.Box.Size().x / quad.Uv.Size().x, 1e-2f);
      EXPECT_NEAR(glm::distance(trimmed.Box.Center(), quad.Box.Center()), 0, 1e-3f);
      keptArea += trimmed.Box.Size().x * trimmed.Box.Size().y;
      fullArea += quad.Box.Size().x * quad.Box.Size().y;
    }
    if (test.OutlineWidth == 0 && test.Size >= 42) {
      EXPECT_LT(keptArea, 0.75f * fullArea) << test.Size;
    }
  }
}

TEST_F(TextTest, GlyphsPreparedTogetherTakeTheirPlacesInTheTextsOrderOnce) {
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  const std::size_t before = atlas.Revision();
  // The second % is a duplicate, so four new characters raise the revision by four. This needs
  // them to be absent from the bold face beforehand.
  atlas.Prepare(Font::Bold, U"%&%@ ");
  EXPECT_EQ(atlas.Revision(), before + 4);  // a space takes no room but is known

  const auto& pixels = atlas.Pixels();
  const auto texel = [&](IVec2 at) { return pixels[std::size_t(at.y) * GlyphAtlas::Size + at.x]; };
  float right = 0;
  for (const char32_t code : std::u32string_view(U"%&@")) {
    const Glyph& glyph = atlas.Find(Font::Bold, code);
    EXPECT_GT(glyph.Uv.Min.x, right) << "after the glyph before it";
    right = glyph.Uv.Max.x;
    // `to` is the last texel inside the glyph, hence the - 1 here and the <= in the loops.
    const IVec2 from{glyph.Uv.Min * float(GlyphAtlas::Size)}, to{glyph.Uv.Max * float(GlyphAtlas::Size) - 1.0f};
    EXPECT_EQ(texel(from), 0) << "its margin";
    EXPECT_EQ(texel(to), 0) << "its margin";
    int inside = 0;
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) inside += texel({x, y}) > 128;
    }
    EXPECT_GT(inside, 100) << "its shape";
  }
  EXPECT_EQ(atlas.Revision(), before + 4) << "a glyph was rendered again";
}

}  // namespace
}  // namespace wd
