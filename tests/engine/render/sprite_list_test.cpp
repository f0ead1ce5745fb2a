/*
 * Feeds small squares through SpriteBatcher and SpriteList and checks how they are grouped into
 * runs. Add encodes a square's kind in its uv, blur and texture; the batcher collects squares
 * until MoveTo appends them to a list; RunsOf turns the list back into kinds and left edges for
 * comparison. Runs stand in drawing order, so a square may join an earlier run only when it
 * overlaps nothing in the runs it passes.
 */
#include "engine/render/sprite_list.h"
#include "engine/render/text/glyph_atlas.h"
#include "support/engine_test.h"

namespace wd {
namespace {

/// A panel is a plain rounded rectangle; a poster is one over a picture.
enum class Kind { Plain, Glyph, Panel, Poster };

/// A square of that kind from `min`, `size` on a side.
struct Square {
  Kind Of;
  Vec2 Min;
  // At the default size, squares at 0 and 20 stay 10 apart, one at 25 overlaps one at 20, and one
  // at 30 touches it.
  float Size = 10;
};

void Add(SpriteBatcher& batcher, const Square& square) {
  // Static, so that posters share one texture and can be expected to join in one run.
  static const TexturePtr picture = Texture::Paint({2, 2}, [](Vec2) { return Colors::White; });
  const Vec2 uv = square.Of == Kind::Plain ? GlyphAtlas::SolidUv : Vec2{0.5f};
  const bool isRounded = square.Of == Kind::Panel || square.Of == Kind::Poster;
  const RoundedShape shape{.Blur = isRounded ? 0.5f : 0};
  std::vector<SpriteVertex> corners;
  // The corner at Min comes first, since RunsOf reads the left edge from the first vertex of a
  // square.
  for (Vec2 share : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    corners.push_back(
        {.Position{square.Min + share * square.Size, 0}, .Uv = uv, .Tint = Colors::White, .Shape = shape});
  }
  batcher.Add(square.Of == Kind::Poster ? picture : nullptr, corners);
}

/// The squares' left edges, run by run, with each run's kind.
std::vector<std::pair<Kind, std::vector<float>>> RunsOf(const SpriteList& sprites) {
  std::vector<std::pair<Kind, std::vector<float>>> runs;
  for (const SpriteList::Run& run : sprites.Runs()) {
    // IsRounded stands for a poster here; a rounded square without a picture is told by IsPanel,
    // and a run with none of these flags counts as glyphs.
    const Kind kind = run.IsRounded ? Kind::Poster
                      : run.IsPlain ? Kind::Plain
                      : run.IsPanel ? Kind::Panel
                                    : Kind::Glyph;
    runs.push_back({kind, {}});
    // A square takes six vertices, two triangles, so a run with Count 12 yields two edges.
    for (int i = run.First; i < run.First + run.Count; i += 6)
      runs.back().second.push_back(sprites.Vertices()[i].Position.x);
  }
  return runs;
}

TEST(SpriteBatcherTest, JoinsRunsOfAKindOnlyPastWhatTheyDoNotOverlap) {
  using Runs = std::vector<std::pair<Kind, std::vector<float>>>;
  struct Case {
    const char* Name;
    std::vector<Square> Squares;
    Runs Expected;
  };
  // In the first case the plain square at 20 passes the glyph at 0, which ends at 10, and joins
  // the plain run. In the last, the plain square at 5 overlaps the glyph at 5 and starts a second
  // plain run; the one at 100 is clear of everything, yet goes to that later run and not to the
  // first.
  const std::vector<Case> cases{
      {"apart, so that they join",
       {{Kind::Plain, {0, 0}}, {Kind::Glyph, {0, 0}}, {Kind::Plain, {20, 0}}, {Kind::Glyph, {20, 0}}},
       {{Kind::Plain, {0, 20}}, {Kind::Glyph, {0, 20}}}},
      {"over a glyph, so that it keeps its place",
       {{Kind::Plain, {0, 0}}, {Kind::Glyph, {20, 0}}, {Kind::Plain, {25, 5}}},
       {{Kind::Plain, {0}}, {Kind::Glyph, {20}}, {Kind::Plain, {25}}}},
      {"a poster, which draws otherwise than a glyph",
       {{Kind::Glyph, {0, 0}}, {Kind::Poster, {20, 0}}, {Kind::Glyph, {40, 0}}, {Kind::Poster, {60, 0}}},
       {{Kind::Glyph, {0, 40}}, {Kind::Poster, {20, 60}}}},
      {"a panel over a glyph, which draws otherwise",
       {{Kind::Glyph, {0, 0}}, {Kind::Panel, {5, 5}}, {Kind::Plain, {5, 5}}, {Kind::Glyph, {10, 10}}},
       {{Kind::Glyph, {0}}, {Kind::Panel, {5}}, {Kind::Plain, {5}}, {Kind::Glyph, {10}}}},
      {"buttons apart, whose panels join as their labels do",
       {{Kind::Panel, {0, 0}}, {Kind::Glyph, {0, 0}}, {Kind::Panel, {20, 0}}, {Kind::Glyph, {20, 0}}},
       {{Kind::Panel, {0, 20}}, {Kind::Glyph, {0, 20}}}},
      {"on a shared edge, which counts as over",
       {{Kind::Plain, {0, 0}}, {Kind::Glyph, {20, 0}}, {Kind::Plain, {30, 0}}},
       {{Kind::Plain, {0}}, {Kind::Glyph, {20}}, {Kind::Plain, {30}}}},
      {"into the last run of its kind",
       {{Kind::Plain, {0, 0}},
        {Kind::Glyph, {5, 5}},
        {Kind::Plain, {5, 5}},
        {Kind::Glyph, {80, 0}},
        {Kind::Plain, {100, 0}}},
       {{Kind::Plain, {0}}, {Kind::Glyph, {5, 80}}, {Kind::Plain, {5, 100}}}},
  };
  for (const Case& test : cases) {
    SpriteBatcher batcher;
    for (const Square& square : test.Squares) Add(batcher, square);
    SpriteList sprites;
    batcher.MoveTo(sprites);
    EXPECT_EQ(RunsOf(sprites), test.Expected) << test.Name;
  }
}

TEST(SpriteBatcherTest, AppendsAfterWhatTheListHoldsAndStartsAfresh) {
  SpriteList sprites;
  sprites.AddQuad(nullptr, {GlyphAtlas::SolidUv, GlyphAtlas::SolidUv}, {-5, 0, 0}, {1, 0, 0}, {0, 1, 0}, Colors::White);
  SpriteBatcher batcher;
  Add(batcher, {Kind::Plain, {0, 0}});
  batcher.MoveTo(sprites);
  // The first move emptied the batcher, so this one adds nothing: 6 vertices from the quad and 6
  // from the square make 12, not 18.
  batcher.MoveTo(sprites);
  ASSERT_EQ(sprites.Runs().size(), 1);
  EXPECT_EQ(sprites.Runs()[0].Count, 12);
}

TEST(SpriteListTest, DrawingPlainRunsFromTheAtlasJoinsThemWithTheGlyphsAroundThem) {
  const TexturePtr picture = Texture::Paint({2, 2}, [](Vec2) { return Colors::White; });
  SpriteList sprites;
  for (const auto& [map, uv] : std::vector<std::pair<TexturePtr, Vec2>>{{nullptr, GlyphAtlas::SolidUv},
                                                                        {nullptr, Vec2{0.5f}},
                                                                        {picture, Vec2{0.5f}},
                                                                        {nullptr, GlyphAtlas::SolidUv},
                                                                        {nullptr, Vec2{0.5f}},
                                                                        {nullptr, GlyphAtlas::SolidUv}}) {
    sprites.AddQuad(map, {uv, uv}, {}, {1, 0, 0}, {0, 1, 0}, Colors::White);
  }
  ASSERT_EQ(sprites.Runs().size(), 6);
  // Joins the first two quads into vertices 0 to 11, stops at the picture, and joins the last
  // three into 18 to 35; the joined runs no longer count as plain.
  sprites.DrawPlainFromAtlas();

  std::vector<std::tuple<bool, bool, int, int>> runs;  // picture, plain, first, count
  for (const SpriteList::Run& run : sprites.Runs())
    runs.emplace_back(bool(run.Picture), run.IsPlain, run.First, run.Count);
  EXPECT_THAT(runs, testing::ElementsAre(std::tuple{false, false, 0, 12}, std::tuple{true, false, 12, 6},
                                         std::tuple{false, false, 18, 18}));
}

TEST(SpriteListTest, DrawingPlainRunsFromTheAtlasJoinsThemWithGlyphsAndLeavesPanelsAndPostersApart) {
  SpriteBatcher batcher;
  SpriteList sprites;
  for (const Kind kind : {Kind::Plain, Kind::Panel, Kind::Poster, Kind::Plain, Kind::Glyph}) {
    Add(batcher, {kind, {0, 0}});
    // Moving after each square leaves the batcher nothing to reorder, so the runs follow the order
    // of the loop.
    batcher.MoveTo(sprites);
  }
  sprites.DrawPlainFromAtlas();
  using Runs = std::vector<std::pair<Kind, std::vector<float>>>;
  EXPECT_EQ(RunsOf(sprites),
            (Runs{{Kind::Glyph, {0}}, {Kind::Panel, {0}}, {Kind::Poster, {0}}, {Kind::Glyph, {0, 0}}}));
}

}  // namespace
}  // namespace wd
