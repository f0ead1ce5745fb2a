/*
 * Checks the picture shown while the real programs are not yet compiled, and that drawing with
 * fewer programs does not change the pixels. The backdrop is examined as a list of coloured
 * triangles without drawing it, while the later tests capture sprites to textures and compare them
 * pixel by pixel. Program counts are compared before and after a frame, which ties compiling to
 * drawing. The renderers need a live graphics context, so a Screen is opened before they are used.
 */
#include "engine/host/screen.h"

#include "engine/geometry/mesh_builder.h"
#include "engine/host/stand_in_frame.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/ui/layout.h"
#include "support/engine_test.h"

namespace wd {
namespace {

constexpr Vec2 Size{320, 180};
constexpr Color Zenith = Rgb(0x102080), Horizon = Rgb(0xe0f0ff), Deep = Rgb(0x004060);

/// A level camera over a sea, under a sky of its own colours.
class StartUpTest : public EngineTest {
 protected:
  StartUpTest() : EngineTest({.ScreenSize = IVec2{Size}}) {
    Eye.Owner().SetPosition({0, 2, 0});
    Object::Create("Air").Add<Environment>(Atmosphere{.Zenith = Zenith, .Horizon = Horizon});
    Object::Create("Sea").Add<WaterSurface>().Deep = Deep;
  }

  /// The colour of the stand-in at a height in pixels from the bottom, and whether any band holds that height.
  static std::optional<Color> StandInAt(float height) {
    // Reads the backdrop back from its triangles. Six corners make a band, of which the first two
    // are the bottom and top of one side, so their heights and tints describe the whole band.
    SpriteList sprites;
    PaintStandInBackdrop(sprites, Size);
    const auto& corners = sprites.Vertices();
    EXPECT_EQ(sprites.Runs().size(), 1);
    EXPECT_TRUE(sprites.Runs()[0].IsPlain);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 6) {  // two triangles a band, bottom edge first
      const float low = corners[i].Position.y, high = corners[i + 1].Position.y;
      if (height >= low && height <= high) {
        // Blends by how far up the band the height lies: 3 pixels into a band of 90 takes 1/30 of
        // the top colour. A band of no height takes its bottom colour, which avoids dividing by
        // zero.
        return glm::mix(corners[i].Tint, corners[i + 1].Tint, high > low ? (height - low) / (high - low) : 0);
      }
    }
    return std::nullopt;
  }

  // Created after the base class has set up the engine and before the constructor's body, which
  // already moves it.
  Camera& Eye = Object::Create("Camera").Add<Camera>();
};

// An empty optional never matches, so a height outside the bands fails a Near check, though it
// would satisfy Not(Near).
MATCHER_P(Near, color, "") { return arg && glm::distance(*arg, color) < 0.02f; }

TEST_F(StartUpTest, TheStandInSplitsSkyFromSeaWhereTheCameraSeesTheHorizon) {
  for (const float pitch : {0.0f, 12.0f, -12.0f}) {  // degrees down
    Eye.Owner().SetLocalRotation(Euler(pitch, 0, 0));
    // Projects the horizon for a view 60 degrees high, 30 to either side of the middle. Level, it
    // lies at 0.5 * 180 = 90. Looking 12 degrees down gives 0.5 + 0.5 * 0.213 / 0.577 = 0.684 of
    // the height, about 123; looking up gives about 57.
    const float horizon = (0.5f + 0.5f * std::tan(pitch * DegToRad) / std::tan(30 * DegToRad)) * Size.y;
    SCOPED_TRACE(pitch);
    EXPECT_THAT(StandInAt(horizon), Near(Horizon));
    // Three pixels to either side the colour must already have changed, which pins the split to
    // the computed height.
    for (const float step : {-3.0f, 3.0f}) EXPECT_THAT(StandInAt(horizon + step), testing::Not(Near(Horizon)));
    EXPECT_THAT(StandInAt(Size.y), Near(Zenith));
    EXPECT_THAT(StandInAt(0), Near(Deep));
  }
  EXPECT_EQ(StandInAt(-1), std::nullopt);
}

TEST(StandInTest, KeepsTheTextAndPanelsOfTheUiInTheirOrderAndLeavesOutPictures) {
  const TexturePtr picture = Texture::Paint({2, 2}, [](Vec2) { return Colors::White; });
  // The x of a quad serves as its label, so the order of the survivors can be read from their
  // positions. A quad whose corners share the atlas's solid point is a plain one.
  const auto quad = [](SpriteList& sprites, const TexturePtr& map, Vec2 uv, float x) {
    sprites.AddQuad(map, {uv, uv}, {x, 0, 0}, {1, 0, 0}, {0, 1, 0}, Colors::White);
  };
  SpriteList ui, kept;
  quad(ui, nullptr, GlyphAtlas::SolidUv, 1);
  quad(ui, picture, {}, 2);
  quad(ui, nullptr, {0.5f, 0.5f}, 3);
  quad(ui, nullptr, {0.5f, 0.5f}, 4);
  quad(ui, picture, {}, 5);
  quad(ui, nullptr, GlyphAtlas::SolidUv, 6);
  AddTextAndPanels(kept, ui);

  // Quads 1, 3, 4 and 6 remain. The glyphs 3 and 4 are neighbours and share a run, while 1 and 6
  // cannot join each other without passing the glyphs, which would change what covers what.
  ASSERT_EQ(kept.Runs().size(), 3);
  EXPECT_TRUE(kept.Runs()[0].IsPlain);
  EXPECT_FALSE(kept.Runs()[1].IsPlain || kept.Runs()[1].Picture);
  EXPECT_TRUE(kept.Runs()[2].IsPlain);
  std::vector<float> middles;
  // The third corner of a quad is on its right edge, one unit from its middle: a corner at x 5
  // belongs to quad 4.
  for (std::size_t i = 0; i < kept.Vertices().size(); i += 6) middles.push_back(kept.Vertices()[i + 2].Position.x - 1);
  EXPECT_THAT(middles, testing::ElementsAre(1, 3, 4, 6));
}

TEST_F(StartUpTest, TheFirstFrameCompilesOnlyTheProgramsOfTheTextAndPanelsAndTheNextOnesThoseOfTheScene) {
  Object& tile = Object::Create("Tile");
  tile.SetWorldPose({{0, 0, 10}, Euler(-90, 0, 0)});
  tile.Add<MeshRenderer>(CubeMesh(), MakeMaterial({.Tint = Horizon}));
  Object& canvas = Ui::AddCanvas("Canvas");
  Ui::AddImage(canvas, "Panel", Place::Fill(-20), {.Top = Deep});
  Ui::AddLabel(canvas, "Letter", Place::Fill(), "I", {.Size = 40});

  // The count is static and may include programs compiled by earlier tests, so the checks below
  // use the difference from here.
  const int programs = Renderer::ProgramCount();
  Screen display{Screen::Kind::Offscreen, IVec2{Size}};
  EXPECT_EQ(Renderer::ProgramCount(), programs) << "opening the screen compiled what no frame had drawn yet";
  display.Draw();
  display.Finish();
  EXPECT_EQ(Renderer::ProgramCount(), programs + 1) << "the stand-in, its text and its rounded panel take one program";
  display.Draw();
  display.Finish();
  // The cube, sky and sea are drawn from the second frame on, and their programs are compiled
  // then.
  EXPECT_GT(Renderer::ProgramCount(), programs + 1);
}

/// With no camera, a renderer draws its overlay alone.
class OverlayTest : public EngineTest {
 protected:
  OverlayTest() : EngineTest({.ScreenSize = IVec2{Size}}) {}

  Screen Display{Screen::Kind::Offscreen, IVec2{Size}};  // for its context
};

/// The pixels of two captures that differ by more than one step in any channel.
int Unlike(const Texture& a, const Texture& b) {
  // ASSERT_EQ cannot be used in a function that returns a value. As the test goes on after a
  // mismatch, the loop stops at the end of the smaller picture.
  EXPECT_EQ(a.Pixels.size(), b.Pixels.size());
  int unlike = 0;
  for (std::size_t i = 0; i < std::min(a.Pixels.size(), b.Pixels.size()); ++i) {
    // Widening to signed integers first keeps a difference such as 3 - 5 at -2 instead of letting
    // it wrap. A pixel counts once, however many of its channels differ.
    unlike += glm::any(glm::greaterThan(glm::abs(glm::ivec4{a.Pixels[i]} - glm::ivec4{b.Pixels[i]}), glm::ivec4{1}));
  }
  return unlike;
}

TEST_F(OverlayTest, GlyphsAndPanelsLookTheSameInTheProgramsOfTheirOwnAsInTheOneTheyShare) {
  SpriteList backdrop;
  PaintStandInBackdrop(backdrop, Size);
  SpriteList sprites = backdrop;
  const Rect cornerOfTheAtlas{{}, Vec2{8.0f / GlyphAtlas::Size}};  // its solid square, and the edge of that
  sprites.AddQuad(nullptr, cornerOfTheAtlas, {60, 90, 0}, {40, 0, 0}, {0, 40, 0}, Colors::White, 0.5f);
  // One panel has a sharp edge and one a wide blur, so both kinds of edge are compared.
  for (const auto& [middle, blur] : {std::pair{Vec2{150, 90}, 0.5f}, {Vec2{250, 90}, 6.0f}}) {
    std::vector<SpriteVertex> corners;
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
      corners.push_back({.Position{middle + corner * 45.0f, 0},
                         .Uv = corner * 45.0f,
                         .Tint = Premultiplied(WithAlpha(Deep, 0.8f)),
                         .Edge = 4,
                         .Shape = {.Straight{25, 15}, .Radius = 10, .Blur = blur},
                         .Border = Colors::White});
    }
    sprites.Add(nullptr, corners);
  }
  sprites.DrawPlainFromAtlas();
  ASSERT_TRUE(std::ranges::any_of(sprites.Runs(), &SpriteList::Run::IsPanel));
  Renderer renderer;
  // Must be captured before Prepare: afterwards the glyphs and panels have programs of their own,
  // and both pictures would come from the same ones.
  const Texture shared = renderer.Capture(sprites);
  ASSERT_TRUE(renderer.Prepare(Infinity));
  const Texture apart = renderer.Capture(sprites);
  EXPECT_EQ(Unlike(shared, apart), 0);
  // Two empty pictures would also be equal, so the sprites must visibly change the backdrop.
  EXPECT_GT(Unlike(shared, renderer.Capture(backdrop)), 5000) << "the glyph and the panels drew nothing";
}

TEST_F(OverlayTest, PlainPolygonsDrawnFromTheGlyphAtlasLookTheSame) {
  SpriteList sprites;
  PaintStandInBackdrop(sprites, Size);
  const Vec2 solid = GlyphAtlas::SolidUv;
  sprites.AddQuad(nullptr, {solid, solid}, {80, 90, 0}, {60, 0, 0}, {0, 40, 0}, Premultiplied(WithAlpha(Deep, 0.5f)));
  const Rect cornerOfTheAtlas{{}, Vec2{8.0f / GlyphAtlas::Size}};  // its solid square, and the edge of that
  sprites.AddQuad(nullptr, cornerOfTheAtlas, {200, 90, 0}, {40, 0, 0}, {0, 40, 0}, Colors::White, 0.5f);
  // Overlaps the glyph quad from x 180 to 240. Both are translucent there, so drawing them in
  // another order would change the pixels.
  sprites.AddQuad(nullptr, {solid, solid}, {240, 90, 0}, {60, 0, 0}, {0, 30, 0},
                  Premultiplied(WithAlpha(Zenith, 0.7f)));
  Renderer renderer;
  // Has to come first, because DrawPlainFromAtlas changes the list in place.
  const Texture apart = renderer.Capture(sprites);

  sprites.DrawPlainFromAtlas();
  // With the plain polygons taking their colour from the atlas, nothing separates them from the
  // glyph quad, and the whole list becomes one run.
  ASSERT_EQ(sprites.Runs().size(), 1);
  EXPECT_FALSE(sprites.Runs()[0].IsPlain);
  const Texture together = renderer.Capture(sprites);
  EXPECT_EQ(Unlike(together, apart), 0);
}

}  // namespace
}  // namespace wd
