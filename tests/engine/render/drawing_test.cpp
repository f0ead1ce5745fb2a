#include "engine/geometry/mesh_builder.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/layout.h"
#include "support/engine_test.h"

namespace wd {
namespace {

constexpr IVec2 Size{200, 200};
constexpr Color Red = Rgb(0xff0000), Green = Rgb(0x00ff00), Blue = Rgb(0x0000ff);

MATCHER_P(Shows, color, "") { return glm::distance(Vec3{arg}, Vec3{color}) < 0.06f; }

/// The camera looks down from 10 m under a black sky. On the ground, x and z run right and up at 10 pixels a metre.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() : EngineTest({.ScreenSize = Size}) {
    Eye.Owner().SetWorldPose({{0, 10, 0}, Euler(90, 0, 0)});
    Eye.FieldOfView = 90;
  }

  MeshRenderer& AddTile(Vec3 position, Material material, Vec3 size = {2, 0.01f, 2}) {
    Object& tile = Object::Create("Tile");
    tile.SetPosition(position);
    tile.SetLocalScale(size);
    return tile.Add<MeshRenderer>(CubeMesh(), MakeMaterial(std::move(material)));
  }
  void Shoot() { _shot = Display.Capture(); }
  const Texture& LastShot() const { return _shot; }
  Color Pixel(int x, int y) const { return Color{_shot.Pixels[y * Size.x + x]} / 255.0f; }
  Color Ground(int x, int z) const { return Pixel(100 + 10 * x, 100 + 10 * z); }

  Screen Display{Screen::Kind::Offscreen, Size};
  Camera& Eye = Object::Create("Camera").Add<Camera>();
  Environment& Air = Object::Create("Air").Add<Environment>(
      Atmosphere{.SunDirection{1, 1, 0}, .Zenith = Colors::Black, .Horizon = Colors::Black});

 private:
  Texture _shot;
};

TEST_F(DrawingTest, TheSunCastsShadowsAndALampLightsThem) {
  AddTile({}, {.Tint = Rgb(0x808080)}, {18, 0.01f, 18});
  MeshRenderer& roof = AddTile({2, 4, 0}, {.Tint = Red});
  Shoot();
  EXPECT_GT(Ground(3, 0).r, Ground(3, 0).g + 0.7f);
  const float sunlit = Ground(-2, 5).r, shaded = Ground(-2, 0).r;
  EXPECT_LT(shaded, 0.7f * sunlit);
  EXPECT_NEAR(Ground(7, -7).r, sunlit, 0.01f);

  auto& lamp = Object::Create("Lamp").Add<Light>();
  lamp.Owner().SetPosition({-2, 1, 0});
  lamp.Range = 3;
  Shoot();
  EXPECT_GT(Ground(-2, 0).r, shaded + 0.2f);
  EXPECT_NEAR(Ground(-2, 5).r, sunlit, 0.01f);

  lamp.SetEnabled(false);
  roof.CastsShadow = false;
  Shoot();
  EXPECT_NEAR(Ground(-2, 0).r, sunlit, 0.01f);

  roof.CastsShadow = true;
  roof.Materials = {MakeMaterial({.Tint = Red, .CastsShadow = false})};
  Shoot();
  EXPECT_NEAR(Ground(-2, 0).r, sunlit, 0.01f);
  EXPECT_GT(Ground(3, 0).r, Ground(3, 0).g + 0.7f);
}

TEST_F(DrawingTest, DrawsWhatLiesBeyondTheShadowsAsWellAsWhatTheyFallOn) {
  Eye.Owner().SetPosition({0, 100, 0});  // a metre a pixel
  AddTile({}, {.Tint = Red, .IsLit = false}, {10, 0.01f, 10});
  AddTile({70, 0, 0}, {.Tint = Green, .IsLit = false}, {10, 0.01f, 10});
  Shoot();
  EXPECT_THAT(Pixel(100, 100), Shows(Red));
  EXPECT_THAT(Pixel(170, 100), Shows(Green));
}

/// The sun's view reaches from x = -4 to 4 m on the ground here. The still tiles share one batch, the first of them
/// beyond that view, and the one that casts no shadow is added before its neighbour but baked after it.
TEST_F(DrawingTest, ShadesEachPieceOfABatchWithinTheSunsViewAndLightsTheOthersInFull) {
  Air.SunDirection = {0, 1, -1};
  Air.ShadowRadius = 4;
  for (auto [x, width, castsShadow] : {std::tuple{7.0f, 4.0f, true}, {2.0f, 2.0f, false}, {-2.0f, 4.0f, true}})
    AddTile({x, 0, 5}, {.Tint = Rgb(0x808080), .CastsShadow = castsShadow}, {width, 0.01f, 6}).IsStatic = true;
  for (const float x : {-2.0f, 2.0f}) AddTile({x, 3, 1}, {.Tint = Red});
  Shoot();
  const float sunlit = Ground(-2, 7).r;
  EXPECT_LT(Ground(-2, 4).r, 0.7f * sunlit);
  EXPECT_LT(Ground(2, 4).r, 0.7f * sunlit);
  EXPECT_NEAR(Ground(7, 4).r, sunlit, 0.01f);
  EXPECT_NEAR(Ground(7, 7).r, sunlit, 0.01f);
}

/// The sun's map is drawn only where what is in view reads it: here two strips a few of its texels wide, one of them
/// in the shadow of a roof that lies beyond the view's edge at its height.
TEST_F(DrawingTest, ShadesNarrowStripsAlsoFromCastersOutOfView) {
  for (const float z : {0.0f, 6.0f}) AddTile({0, 0, z}, {.Tint = Rgb(0x808080)}, {0.2f, 0.01f, 1});
  AddTile({7, 7, 0}, {.Tint = Red});
  Shoot();
  const float sunlit = Ground(0, 6).r;
  EXPECT_GT(sunlit, 0.3f);
  for (const int x : {99, 100}) EXPECT_LT(Pixel(x, 100).r, 0.6f * sunlit) << "at both edges of the strip, pixel " << x;
  EXPECT_THAT(Ground(-7, 0), Shows(Colors::Black));
}

/// The haze begins 5 m off and is whole at 15: the ground, 10 m below, lies half in it, and a tile 2 m off in none.
/// Both lie within the sun's view.
TEST_F(DrawingTest, HazesWhatTheSunShadesAsFarAsItReachesIntoTheHaze) {
  Air.FogStart = 5;
  Air.FogEnd = 15;
  Air.Horizon = Blue;
  AddTile({}, {.Tint = Red, .IsLit = false}, {18, 0.01f, 18});
  AddTile({0, 8, 0}, {.Tint = Red, .IsLit = false}, {0.5f, 0.01f, 0.5f});
  Shoot();
  EXPECT_THAT(Pixel(100, 100), Shows(Red));
  EXPECT_THAT(Ground(-4, 0), Shows(Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(DrawingTest, ShowsEveryChangeToAStillMeshAndItsMaterial) {
  const TexturePtr map = Texture::Paint({1, 1}, [](Vec2) { return Red; });
  MeshRenderer& tile = AddTile({}, {.Map = map, .IsLit = false});
  tile.IsStatic = true;
  Shoot();
  EXPECT_THAT(Ground(0, 0), Shows(Red));

  map->Pixels[0] = ToBytes(Colors::White);
  ++map->Revision;
  tile.Properties.Tint = Green;
  tile.OwnMesh();
  Shoot();
  EXPECT_THAT(Ground(0, 0), Shows(Green));

  for (Vec3& vertex : tile.OwnMesh()->Vertices) vertex.x += 2;
  tile.OwnMesh()->MarkChanged();
  Shoot();
  EXPECT_THAT(Ground(0, 0), Shows(Colors::Black));
  EXPECT_THAT(Ground(4, 0), Shows(Green));

  Eye.CullingMask = ~LayerMask::Of({0});
  Shoot();
  EXPECT_THAT(Ground(4, 0), Shows(Colors::Black));
}

TEST_F(DrawingTest, DrawsFrontFacesAlsoOfMirroredObjects) {
  const MeshPtr facingUp = MeshBuilder().Quad({-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}).Build();
  AddTile({-6, 0, 0}, {.Tint = Red, .IsLit = false}, {1, 1, 1}).SharedMesh = facingUp;
  AddTile({-2, 0, 0}, {.Tint = Red, .IsLit = false}, {-1, 1, 1}).SharedMesh = facingUp;
  AddTile({2, 0, 0}, {.Tint = Red, .IsLit = false}, {1, -1, 1}).SharedMesh = facingUp;
  AddTile({6, 0, 0}, {.Tint = Red, .IsLit = false, .IsTwoSided = true}, {1, -1, 1}).SharedMesh = facingUp;
  Shoot();
  EXPECT_THAT((std::array{Ground(-6, 0), Ground(-2, 0), Ground(2, 0), Ground(6, 0)}),
              testing::ElementsAre(Shows(Red), Shows(Red), Shows(Colors::Black), Shows(Red)));
}

TEST_F(DrawingTest, BlendsGlassParticlesAndTextOverWhatIsSolid) {
  AddTile({}, {.Tint = Red, .IsLit = false}, {18, 0.01f, 4});
  AddTile({-5, 0.1f, 0}, {.Tint = WithAlpha(Blue, 0.5f), .Blending = Blend::Alpha, .IsLit = false});
  auto& sparks = Object::Create("Sparks").Add<ParticleSystem>(
      ParticleSettings{.Look = ParticleLook::Disc, .Blending = Blend::Additive, .Size{2}});
  sparks.Emit(1, {.Position = Vec3{0, 0.1f, 0}, .Tint = Green});
  sparks.Emit(1, {.Position = Vec3{5, -0.1f, 0}, .Tint = Green});
  auto& sign = Object::Create("Sign").Add<WorldLabel>();
  sign.Owner().SetWorldPose({{0, 0, 6}, Euler(90, 0, 0)});
  sign.Text = "I";
  sign.Style.Size = 6;
  Object::Create("Sea").Add<WaterSurface>().Owner().SetPosition({0, -5, 0});
  Shoot();
  EXPECT_THAT(Ground(-5, 0), Shows(Rgb(0x800080)));
  EXPECT_THAT(Ground(0, 0), Shows(Rgb(0xffff00)));
  EXPECT_THAT(Ground(5, 0), Shows(Red));
  EXPECT_THAT(Ground(0, 6), Shows(Colors::White));
  EXPECT_GT(Ground(-5, -6).b, Ground(-5, -6).r + 0.3f);
}

TEST_F(DrawingTest, BatchesSmallMeshesAndSkipsThoseOutOfView) {
  Display.Draw();  // the first frame shows a stand-in for the scene
  const DrawCounts empty = Display.Draw();
  for (int i = 0; i < 200; ++i) {
    AddTile({float(i % 10), 0, float(i / 40)}, {.Tint = Rgb(i)});
    AddTile({0, 500, 0}, {}).IsStatic = true;
  }
  const DrawCounts full = Display.Draw();
  EXPECT_EQ(full.Draws - empty.Draws, 2);
  EXPECT_EQ(full.Triangles - empty.Triangles, 200 * 12);
}

TEST_F(DrawingTest, PaintsTheUiWithClipsFillsAndFades) {
  Object& canvas = Ui::AddCanvas("Canvas");
  canvas.Require<CanvasScaler>().ReferenceResolution = Size;
  const Grid quarters{.Columns = 2, .Rows = 2, .Gap{0, 0}};
  Object& window = Ui::AddElement(canvas, "Window", quarters[0]);
  window.Add<RectClip>();
  Ui::AddImage(window, "Large", Place::Fill(-50), {.Top = Red});
  Image& dial = Ui::AddImage(canvas, "Dial", quarters[1], {.Top = Green, .CornerRadius = 50});
  dial.FillMethod = Image::Fill::Radial;
  dial.FillAmount = 0.625f;
  Image& bar = Ui::AddImage(canvas, "Bar", quarters[2], {.Top = Blue});
  bar.FillAmount = 0.3f;
  bar.Owner().Add<CanvasGroup>().Alpha = 0.5f;
  Ui::AddLabel(canvas, "Letter", quarters[3], "I", {.Size = 100, .OutlineWidth = 10, .Outline = Red});
  Shoot();

  const std::pair<IVec2, Color> expected[] = {
      {{98, 102}, Red},          {{102, 102}, Colors::Black}, {{170, 170}, Green},
      {{140, 120}, Green},       {{120, 140}, Colors::Black}, {{196, 196}, Colors::Black},
      {{28, 50}, Rgb(0x000080)}, {{32, 90}, Colors::Black},   {{150, 50}, Colors::White},
      {{150, 88}, Red},          {{150, 96}, Colors::Black},
  };
  for (const auto& [at, color] : expected) EXPECT_THAT(Pixel(at.x, at.y), Shows(color)) << at.x << ", " << at.y;
}

TEST_F(DrawingTest, RoundsBordersBlursRingsAndPicturesOfPanelsInScreenPixels) {
  Object& canvas = Ui::AddCanvas("Canvas");
  canvas.Require<CanvasScaler>().ReferenceResolution = Size;
  // Odd sizes put the edges of the first two through the middles of pixels. A shot takes four samples a pixel.
  Ui::AddImage(canvas, "Rim", Place::Centered({91, 61}, {-50, 50}),
               {.Top = Green, .Bottom = Blue, .CornerRadius = 20, .BorderWidth = 4, .Border = Red});
  Ui::AddImage(canvas, "Glow", Place::Centered({61, 61}, {50, -50}), {.Softness = 10});
  Ui::AddImage(canvas, "Pressed", Place::Centered({40, 40}, {-50, -50}), {.CornerRadius = 10})
      .Owner()
      .SetLocalScale(Vec3{2});
  const TexturePtr halves = Texture::Paint({2, 2}, [](Vec2 uv) { return uv.y > 0.5f ? Red : Blue; });
  halves->Repeats = false;
  Ui::AddImage(canvas, "Poster", Place::Centered({60, 60}, {50, 50}), {.CornerRadius = 10, .Picture = halves});
  Ui::AddImage(canvas, "Ring", Place::Centered({36, 36}), {Colors::Clear, Colors::Clear, 18, 6, Green});
  Shoot();

  const auto fill = [](float y) { return glm::mix(Blue, Green, (y - 119.5f) / 61); };
  const std::pair<IVec2, Color> expected[] = {
      {{6, 121}, Colors::Black},  // beyond the corner's arc
      {{4, 150}, Red / 2.0f},     // on the edge
      {{6, 150}, Red},
      {{9, 150}, fill(150.5f)},
      {{50, 174}, fill(174.5f)},
      {{175, 50}, Vec4{Vec3{0.844f}, 1}},  // fades smoothly over the blur to each side of the edge
      {{180, 50}, Vec4{Vec3{0.5f}, 1}},
      {{185, 50}, Vec4{Vec3{0.156f}, 1}},
      {{190, 50}, Colors::Black},
      {{9, 50}, Vec4{Vec3{0.125f}, 1}},  // the edge of a scaled panel stays a pixel wide, and its corners scale
      {{10, 50}, Vec4{Vec3{0.875f}, 1}},
      {{14, 14}, Colors::Black},
      {{150, 170}, Red},  // the picture's top is up
      {{150, 130}, Blue},
      {{121, 121}, Colors::Black},
      {{110, 110}, Green},  // a ring without a fill is drawn round its hollow
      {{100, 100}, Colors::Black},
  };
  for (const auto& [at, color] : expected) EXPECT_THAT(Pixel(at.x, at.y), Shows(color)) << at.x << ", " << at.y;
}

TEST_F(DrawingTest, ShrinksPicturesWithoutFlickerAndKeepsTheEdgesOfTextSharp) {
  const TexturePtr checks = Texture::Paint({128, 128}, [](Vec2 uv) {
    const IVec2 texel{uv * 128.0f};
    return (texel.x + texel.y) % 2 == 0 ? Colors::White : Colors::Black;
  });
  Object& canvas = Ui::AddCanvas("Canvas");
  canvas.Require<CanvasScaler>().ReferenceResolution = Size;
  Ui::AddImage(canvas, "Checks", Place::Centered(Vec2{23}, {-50, 0}), {.Top = Colors::White, .Picture = checks});
  Ui::AddLabel(canvas, "Letter", Place::Centered(Vec2{100}, {50, 0}), "I", {.Size = 100});
  Shoot();
  for (int y = 91; y < 110; ++y) {
    for (int x = 41; x < 60; ++x) EXPECT_NEAR(Pixel(x, y).g, 0.5f, 0.01f) << x << ", " << y;
  }
  // Each edge of the stroke takes about a pixel, as drawn larger and halved.
  int blended = 0;
  for (int x = 100; x < 200; ++x) blended += Pixel(x, 100).g > 0.03f && Pixel(x, 100).g < 0.97f;
  EXPECT_GE(blended, 2);
  EXPECT_LE(blended, 3);
}

TEST_F(DrawingTest, ReadiesTheProgramsOfEverySurfaceLampAndEffectBeforehand) {
  const TexturePtr map = Texture::Paint({4, 4}, [](Vec2 uv) { return Color{uv, 1, 1}; });
  AddTile({-6, 0, 0}, {.Map = map, .Gloss = 1});
  AddTile({-2, 0, 0}, {.Tint = WithAlpha(Blue, 0.5f), .Map = map, .Blending = Blend::Alpha});
  AddTile({2, 0, 0}, {.Gloss = 1, .Blending = Blend::Additive});
  AddTile({6, 4, 0}, {.Tint = Red});
  Object::Create("Lamp").Add<Light>().Owner().SetPosition({-6, 1, 0});
  Object::Create("Sea").Add<WaterSurface>().Owner().SetPosition({0, -5, 0});
  Object::Create("Dust").Add<ParticleSystem>(ParticleSettings{.Size{2}}).Emit(1, {.Position = Vec3{}});
  Object::Create("Sign").Add<WorldLabel>().Text = "I";
  Object& canvas = Ui::AddCanvas("Canvas");
  Ui::AddImage(canvas, "Panel", Place::Fill(-20), {.Top = Red, .CornerRadius = 10});
  Ui::AddImage(canvas, "Poster", Place::Fill(-40), {.CornerRadius = 10, .Picture = map});
  Ui::AddLabel(canvas, "Letter", Place::Fill(), "I", {.Size = 40});

  Display.PrepareAll();
  const int programs = Renderer::ProgramCount();
  Display.Draw();
  Display.Finish();
  EXPECT_EQ(Renderer::ProgramCount(), programs);
}

TEST_F(DrawingTest, TheSkyAndTheSeaFillEveryPixelThatNothingElseDoes) {
  Air.Zenith = Air.Horizon = Green;
  Object::Create("Sea").Add<WaterSurface>();
  Eye.FieldOfView = 60;
  // High above the water, so close to it that the near plane cuts it, and under it.
  for (const auto& [height, pitch] : {std::pair{2.0f, 0.0f}, {0.1f, 20.0f}, {-2.0f, 60.0f}}) {
    Eye.Owner().SetWorldPose({{0, height, 0}, Euler(pitch, 0, 0)});
    Shoot();
    for (int y = 0; y < Size.y; y += 2) {
      for (int x = 0; x < Size.x; x += 10) {
        const Color pixel = Pixel(x, y);  // neither the cleared colour nor the last frame's
        ASSERT_GT(pixel.g + pixel.b, 0.4f) << height << " m: " << x << ", " << y;
      }
    }
  }
}

TEST_F(DrawingTest, TheSkyLiesBehindWhatIsSolidAndAboveTheSea) {
  Air.Zenith = Air.Horizon = Green;
  Air.Clouds = WithAlpha(Colors::White, 0);
  Object::Create("Sea").Add<WaterSurface>();
  AddTile({0, 4, 10}, {.Tint = Red, .IsLit = false}, {3, 3, 0.1f});
  Eye.FieldOfView = 60;
  Eye.Owner().SetWorldPose({{0, 4, 0}, Euler(0, 0, 0)});
  Shoot();
  EXPECT_THAT(Pixel(100, 100), Shows(Red));
  EXPECT_THAT(Pixel(100, 190), Shows(Green));
  EXPECT_GT(Pixel(100, 10).b, 0.5f);  // the water, not the sky
}

/// What stands still is drawn into a map of the sun's only now and then, and copied from there each frame; what moves
/// is drawn each frame. Wherever the camera goes, the shadows must be those of a map that is drawn afresh.
TEST_F(DrawingTest, CastsShadowsFromAMapOfWhatStandsStillAsIfItWereDrawnAfresh) {
  AddTile({}, {.Tint = Rgb(0x808080)}, {18, 0.01f, 160}).IsStatic = true;
  MeshRenderer& roof = AddTile({2, 4, 0}, {.Tint = Red});
  AddTile({2, 4, 62}, {.Tint = Red}).IsStatic = roof.IsStatic = true;
  AddTile({-3, 3, 3}, {.Tint = Green}, {1, 0.01f, 3});
  MeshRenderer& token = AddTile({0, -50, 0}, {});  // a still mesh out of sight, which can renew the map
  token.IsStatic = true;
  const auto differing = [&] {
    Shoot();
    const Texture kept = LastShot();
    token.SetEnabled(!token.IsEnabled());
    Shoot();
    return std::ranges::count_if(std::views::iota(0, Size.x * Size.y), [&](int i) {
      const glm::ivec4 change = glm::abs(glm::ivec4{kept.Pixels[i]} - glm::ivec4{LastShot().Pixels[i]});
      return glm::any(glm::greaterThan(change, glm::ivec4{1}));
    });
  };
  // Steps of a few texels, one square to the sun beyond the reach of the still map, and one back.
  for (const Vec2& step : {Vec2{0}, {0.37f, 0}, {0, 1.9f}, {-0.55f, 0.4f}, {0, 60}, {0.8f, 63.2f}, {0, 0.2f}}) {
    Eye.Owner().SetPosition({step.x, 10, step.y});
    EXPECT_EQ(differing(), 0) << "the camera at " << step.x << ", " << step.y;
    const float roofAt = step.y < 30 ? 0 : 62;
    EXPECT_LT(Ground(int(std::round(-2 - step.x)), int(std::round(roofAt - step.y))).r, 0.7f * Ground(5, -7).r)
        << "the camera at " << step.x << ", " << step.y;
  }

  // A still caster that is moved takes its shadow along.
  Eye.Owner().SetPosition({0, 10, 0});
  Shoot();
  const float sunlit = Ground(-2, 5).r;
  ASSERT_LT(Ground(-2, 0).r, 0.7f * sunlit);
  roof.Owner().SetPosition({2, 4, -5});
  Shoot();
  EXPECT_NEAR(Ground(-2, 0).r, sunlit, 0.01f);
  EXPECT_LT(Ground(-2, -5).r, 0.7f * sunlit);
}

}  // namespace
}  // namespace wd
