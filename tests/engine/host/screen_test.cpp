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
    SpriteList sprites;
    PaintStandInBackdrop(sprites, Size);
    const auto& corners = sprites.Vertices();
    EXPECT_EQ(sprites.Runs().size(), 1);
    EXPECT_TRUE(sprites.Runs()[0].IsPlain);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 6) {  // two triangles a band, bottom edge first
      const float low = corners[i].Position.y, high = corners[i + 1].Position.y;
      if (height >= low && height <= high) {
        return glm::mix(corners[i].Tint, corners[i + 1].Tint, high > low ? (height - low) / (high - low) : 0);
      }
    }
    return std::nullopt;
  }

  Camera& Eye = Object::Create("Camera").Add<Camera>();
};

MATCHER_P(Near, color, "") { return arg && glm::distance(*arg, color) < 0.02f; }

TEST_F(StartUpTest, TheStandInSplitsSkyFromSeaWhereTheCameraSeesTheHorizon) {
  for (const float pitch : {0.0f, 12.0f, -12.0f}) {  // degrees down
    Eye.Owner().SetLocalRotation(Euler(pitch, 0, 0));
    const float horizon = (0.5f + 0.5f * std::tan(pitch * DegToRad) / std::tan(30 * DegToRad)) * Size.y;
    SCOPED_TRACE(pitch);
    EXPECT_THAT(StandInAt(horizon), Near(Horizon));
    for (const float step : {-3.0f, 3.0f}) EXPECT_THAT(StandInAt(horizon + step), testing::Not(Near(Horizon)));
    EXPECT_THAT(StandInAt(Size.y), Near(Zenith));
    EXPECT_THAT(StandInAt(0), Near(Deep));
  }
  EXPECT_EQ(StandInAt(-1), std::nullopt);
}

TEST(StandInTest, KeepsTheTextAndPanelsOfTheUiInTheirOrderAndLeavesOutPictures) {
  const TexturePtr picture = Texture::Paint({2, 2}, [](Vec2) { return Colors::White; });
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

  ASSERT_EQ(kept.Runs().size(), 3);
  EXPECT_TRUE(kept.Runs()[0].IsPlain);
  EXPECT_FALSE(kept.Runs()[1].IsPlain || kept.Runs()[1].Picture);
  EXPECT_TRUE(kept.Runs()[2].IsPlain);
  std::vector<float> middles;
  for (std::size_t i = 0; i < kept.Vertices().size(); i += 6) middles.push_back(kept.Vertices()[i + 2].Position.x - 1);
  EXPECT_THAT(middles, testing::ElementsAre(1, 3, 4, 6));
}

TEST_F(StartUpTest, TheFirstFrameTakesOnlyTheProgramsOfTheUiAndTheNextOnesThoseOfTheScene) {
  Object& tile = Object::Create("Tile");
  tile.SetWorldPose({{0, 0, 10}, Euler(-90, 0, 0)});
  tile.Add<MeshRenderer>(CubeMesh(), MakeMaterial({.Tint = Horizon}));
  Ui::AddLabel(Ui::AddCanvas("Canvas"), "Letter", Place::Fill(), "I", {.Size = 40});
  Screen display{Screen::Kind::Offscreen, IVec2{Size}};

  const int programs = Renderer::ProgramCount();
  display.Draw();
  display.Finish();
  EXPECT_EQ(Renderer::ProgramCount(), programs) << "a surface's program was compiled behind the stand-in";
  display.Draw();
  display.Finish();
  EXPECT_GT(Renderer::ProgramCount(), programs);
}

}  // namespace
}  // namespace wd
