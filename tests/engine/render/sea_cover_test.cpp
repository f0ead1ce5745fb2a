#include <gtest/gtest.h>

#include "engine/render/gl/backdrop_pass.h"
#include "engine/render/gl/sea_cover.h"

namespace wd {
namespace {

constexpr IVec2 Screen{320, 180};
constexpr float SeaLevel = 0;

/// A flat rectangle of solid, level or sloping along z, cut into a grid of quads that share their corners. Its one
/// face turns up or down.
struct Slab {
  Vec2 Min, Max;  // in x and z
  float Height = 5;
  float Rise = 0;  // from its near edge to its far one
  bool FacesUp = true;
  IVec2 Cuts{1, 1};

  Vec3 At(Vec2 point) const { return {point.x, Height + Rise * (point.y - Min.y) / (Max.y - Min.y), point.y}; }

  void AddTo(BatchGeometry& geometry) const {
    const auto first = std::uint32_t(geometry.Vertices.size());
    for (int j = 0; j <= Cuts.y; ++j) {
      for (int i = 0; i <= Cuts.x; ++i) {
        const Vec2 point = glm::mix(Min, Max, Vec2{float(i), float(j)} / Vec2{Cuts});
        geometry.Vertices.push_back({.Position = At(point)});
      }
    }
    const auto corner = [&](int i, int j) { return first + std::uint32_t(j * (Cuts.x + 1) + i); };
    for (int j = 0; j < Cuts.y; ++j) {
      for (int i = 0; i < Cuts.x; ++i) {
        const std::uint32_t a = corner(i, j), b = corner(i + 1, j), c = corner(i, j + 1), d = corner(i + 1, j + 1);
        if (FacesUp) {
          geometry.Indices.insert(geometry.Indices.end(), {a, b, c, b, d, c});  // clockwise as seen from above
        } else {
          geometry.Indices.insert(geometry.Indices.end(), {a, c, b, b, c, d});
        }
      }
    }
  }

  /// How far along the ray its face lies, if the ray meets the face from its front.
  std::optional<float> Hit(Vec3 origin, Vec3 direction) const {
    const Vec3 normal = glm::normalize(Vec3{0, Max.y - Min.y, -Rise}) * (FacesUp ? 1.0f : -1.0f);
    const float toward = glm::dot(direction, normal);
    if (!(toward < 0)) return std::nullopt;
    const float along = glm::dot(At(Min) - origin, normal) / toward;
    const Vec3 point = origin + along * direction;
    const bool isInside = point.x >= Min.x && point.x <= Max.x && point.z >= Min.y && point.z <= Max.y;
    return isInside ? std::optional{along} : std::nullopt;
  }
};

struct Scene {
  const char* Name;
  Vec3 Eye, Target;
  std::vector<Slab> Slabs;
};

Mat4 ViewProjection(const Scene& scene) {
  return glm::perspective(glm::radians(60.0f), float(Screen.x) / float(Screen.y), 0.3f, 3000.0f) *
         glm::lookAt(scene.Eye, scene.Target, Vec3{0, 1, 0});
}

/// Each slab as a batch of its own.
SeaCover CoverOf(const Scene& scene) {
  SeaCover cover;
  cover.Begin(ViewProjection(scene), Screen, scene.Eye, SeaLevel);
  for (const Slab& slab : scene.Slabs) {
    BatchGeometry geometry;
    slab.AddTo(geometry);
    CoverMesh mesh;
    mesh.Build(geometry);
    const std::array drawn{IndexRange{0, int(geometry.Indices.size())}};
    cover.Add(mesh, drawn);
  }
  return cover;
}

enum class Sight { Sky, Sea, Solid };

struct Ray {
  Vec3 Origin, Direction;  // from the near plane, to the far one at 1
  float ToSea;             // how far along it meets the water, in either direction; infinite if never
};

/// The rays through the centres of the pixels, from the bottom row up.
std::vector<Ray> Rays(const Scene& scene) {
  const Mat4 inverse = glm::inverse(ViewProjection(scene));
  std::vector<Ray> rays;
  for (int y = 0; y < Screen.y; ++y) {
    for (int x = 0; x < Screen.x; ++x) {
      const Vec2 ndc = (Vec2{float(x), float(y)} + 0.5f) / Vec2{Screen} * 2.0f - 1.0f;
      const Vec4 nearPoint = inverse * Vec4{ndc, -1, 1}, farPoint = inverse * Vec4{ndc, 1, 1};
      const Vec3 origin{nearPoint / nearPoint.w};
      const Vec3 direction = Vec3{farPoint / farPoint.w} - origin;
      const bool meets = (direction.y < 0) == (origin.y > SeaLevel);
      rays.push_back({origin, direction, meets ? (SeaLevel - origin.y) / direction.y : INFINITY});
    }
  }
  return rays;
}

/// What the centre of each pixel shows. The sea is drawn beyond the far plane too.
std::vector<Sight> Sights(const Scene& scene) {
  std::vector<Sight> sights;
  for (const Ray& ray : Rays(scene)) {
    float nearest = ray.ToSea;
    Sight sight = nearest < INFINITY ? Sight::Sea : Sight::Sky;
    for (const Slab& slab : scene.Slabs) {
      const auto along = slab.Hit(ray.Origin, ray.Direction);
      if (along && *along >= 0 && *along <= 1 && *along < nearest) {
        nearest = *along;
        sight = Sight::Solid;
      }
    }
    sights.push_back(sight);
  }
  return sights;
}

bool Contains(Vec3 a, Vec3 b, Vec3 c, Vec3 p) {
  const auto side = [](Vec3 from, Vec3 to, Vec3 q) {
    return (to.x - from.x) * (q.z - from.z) - (to.z - from.z) * (q.x - from.x);
  };
  const float ab = side(a, b, p), bc = side(b, c, p), ca = side(c, a, p);
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// The cell of the sea's web that a point of the water lies in, counted ring by ring, if the web reaches it.
std::optional<int> CellAt(Vec3 point, Vec3 eye) {
  const float bearing = std::atan2(point.x - eye.x, point.z - eye.z);
  const int spoke = int(std::floor((bearing < 0 ? bearing + 2 * Pi : bearing) / (2 * Pi) * BackdropPass::Spokes)) %
                    BackdropPass::Spokes;
  for (int ring = 0; ring < BackdropPass::Rings; ++ring) {
    const auto corner = [&](int r, int s) { return BackdropPass::SeaCorner(r, s, eye, SeaLevel); };
    const Vec3 a = corner(ring, spoke), b = corner(ring, spoke + 1), c = corner(ring + 1, spoke),
               d = corner(ring + 1, spoke + 1);
    if (Contains(a, c, d, point) || Contains(a, d, b, point)) return ring * BackdropPass::Spokes + spoke;
  }
  return std::nullopt;
}

bool IsInside(IVec2 pixel, const std::vector<std::pair<IVec2, IVec2>>& areas) {
  return std::ranges::any_of(areas, [&](const auto& area) {
    return glm::all(glm::greaterThanEqual(pixel, area.first)) && glm::all(glm::lessThan(pixel, area.second));
  });
}

const Slab Road{{-6, 0}, {6, 400}, 5, 0, true, {3, 40}};

TEST(SeaCoverTest, LeavesOpenEveryPixelThatSeesTheSea) {
  std::vector<Slab> kerbs;  // slivers a pixel or two wide
  for (int i = 0; i < 16; ++i) kerbs.push_back({{-8 + float(i), 10}, {-7.93f + float(i), 90}, 0.5f});
  std::vector<Slab> gapped;  // whose edges fall at many heights between pixel centres
  for (int i = 0; i < 12; ++i) gapped.push_back({{-6, 9.1f * float(i)}, {6, 9.1f * float(i) + 8}, 5, 0, true, {4, 4}});
  const Slab bridge{{-50, -50}, {50, 50}, 10, 0, true, {5, 5}}, underside{{-50, -50}, {50, 50}, 9.8f, 0, false, {5, 5}};
  const std::pair<Scene, bool> scenes[] = {
      // and whether some of the solids in view hide the sea
      {{"open sea", {0, 10, 0}, {0, 4, 30}, {}}, false},
      {{"down at the sea, and behind the eye", {0, 10, 0}, {1, 0, 3}, {}}, false},
      {{"along a road", {0, 8, -5}, {0, 5, 40}, {Road}}, true},
      {{"gaps between slabs", {0, 20, -5}, {0, 5, 30}, gapped}, true},
      {{"a hairline between two slabs",
        {0, 8, -5},
        {0, 5, 30},
        {{{-60, 0}, {60, 20}, 5, 0, true, {7, 3}}, {{-60, 20.02f}, {60, 400}, 5, 0, true, {7, 9}}}},
       true},
      {{"kerbs", {0, 6, 0}, {0, 0, 30}, kerbs}, true},
      {{"under a bridge, its top turned away", {0, 3, 0}, {0, 2, 30}, {bridge}}, false},
      {{"under a bridge with an underside", {0, 3, 0}, {4, 1, 30}, {bridge, underside}}, true},
      {{"below the water, under a bridge", {0, -2, 0}, {4, -1, 30}, {bridge, underside}}, false},
      {{"on a road that reaches behind the eye", {0, 6, 10}, {0, 4, 30}, {{{-6, -400}, {6, 400}, 5, 0, true, {2, 9}}}},
       true},
      {{"beside a plain's edge", {0, 9, 0}, {-20, 5, 30}, {{{-10, -2000}, {2000, 2000}, 5, 0, true, {40, 40}}}}, true},
      {{"a ramp into the water", {0, 9, -5}, {0, 0, 30}, {{{-6, 10}, {6, 60}, -3, 8, true, {2, 12}}}}, true},
      {{"a shelf under the water", {0, 10, 0}, {0, 0, 20}, {{{-2000, -2000}, {2000, 2000}, -0.5f, 0, true, {8, 8}}}},
       false},
      {{"the back of a ceiling", {0, 10, 0}, {0, 0, 20}, {{{-2000, -2000}, {2000, 2000}, 5, 0, false, {8, 8}}}}, false},
  };
  for (const auto& [scene, hidesSome] : scenes) {
    const SeaCover cover = CoverOf(scene);
    std::vector<std::pair<IVec2, IVec2>> open;
    cover.OpenAreas(open);
    std::vector<std::pair<Vec2, Vec2>> cells;
    BackdropPass::PlaceCells(ViewProjection(scene), Screen, scene.Eye, SeaLevel, cells);
    const std::vector<Sight> sights = Sights(scene);
    const std::vector<Ray> rays = Rays(scene);
    int seen = 0, wrong = 0, shut = 0, hidden = 0, astray = 0;
    for (int y = 0; y < Screen.y; ++y) {
      for (int x = 0; x < Screen.x; ++x) {
        hidden += cover.Covers({x, y});
        const auto i = std::size_t(y * Screen.x + x);
        if (sights[i] != Sight::Sea) continue;
        ++seen;
        wrong += cover.Covers({x, y});
        shut += !IsInside({x, y}, open);
        const Vec2 centre = Vec2{float(x), float(y)} + 0.5f;
        if (const auto cell = CellAt(rays[i].Origin + rays[i].ToSea * rays[i].Direction, scene.Eye)) {
          const auto& [least, most] = cells[std::size_t(*cell)];
          astray += !glm::all(glm::greaterThanEqual(centre, least)) || !glm::all(glm::lessThanEqual(centre, most));
        }
      }
    }
    EXPECT_EQ(astray, 0) << scene.Name << ": pixels of sea outside the box of their cell";
    EXPECT_GT(seen, 0) << scene.Name;
    EXPECT_EQ(hidden > 0, hidesSome) << scene.Name;
    EXPECT_EQ(wrong, 0) << scene.Name << ": pixels of sea taken as covered";
    EXPECT_EQ(shut, 0) << scene.Name << ": pixels of sea outside the open areas";
  }
}

TEST(SeaCoverTest, ShutsTheTilesUnderAWideSlabOfManyTriangles) {
  const Slab plain{{-1000, -1000}, {1000, 1000}, 5, 0, true, {200, 200}};
  const Scene down{"straight down", {3, 30, 7}, {3.5f, 0, 7.2f}, {plain}};
  const SeaCover below = CoverOf(down);
  EXPECT_TRUE(below.CoversAll({0, 0}, Screen));
  std::vector<std::pair<IVec2, IVec2>> open;
  below.OpenAreas(open);
  EXPECT_TRUE(open.empty());

  // Looking ahead, only the tiles that the sea beyond the plain and the sky reach stay open.
  const Scene ahead{"ahead", {0, 45, 0}, {0, 45 - 37.2f, 100}, {plain}};
  const SeaCover before = CoverOf(ahead);
  before.OpenAreas(open);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].first.x, 0);
  EXPECT_EQ(open[0].second.x, Screen.x);
  EXPECT_EQ(open[0].second.y, Screen.y);
  const std::vector<Sight> sights = Sights(ahead);
  const int lowestBeyond =
      int(std::ranges::find_if(sights, [](Sight sight) { return sight != Sight::Solid; }) - sights.begin()) / Screen.x;
  const int tilesAbove = (Screen.y - 1 - lowestBeyond) / SeaCover::Tile;  // as counted from the top
  EXPECT_EQ(open[0].first.y, Screen.y - (tilesAbove + 1) * SeaCover::Tile);
  EXPECT_GT(open[0].first.y, 0);
}

// The sky is drawn only round the tiles that the web of the sea does not wholly fill: every pixel centre outside its
// area must show the sea, and the area must not reach more than a tile beyond the pixels that do not.
TEST(SeaCoverTest, TheSkyIsLeftOutOnlyWhereTheSeaFillsWholeTiles) {
  struct View {
    const char* Name;
    Vec3 Eye, Target, Up;
  };
  const View views[] = {
      {"level", {0, 10, 0}, {0, 9, 100}, {0, 1, 0}},
      {"low over the water", {0, 0.6f, 0}, {0, 0.4f, 100}, {0, 1, 0}},
      {"rolled", {0, 10, 0}, {0, 9, 100}, {0.6f, 0.8f, 0}},
      {"on its side", {0, 10, 0}, {0, 9, 100}, {1, 0, 0}},
      {"on its other side", {0, 10, 0}, {0, 9, 100}, {-1, 0, 0}},
      {"down at the sea, and behind the eye", {0, 10, 0}, {1, 0, 3}, {0, 1, 0}},
      {"so close that the near plane cuts the water", {0, 0.1f, 0}, {0, -2, 3}, {0, 1, 0}},
      {"up at the sky", {0, 10, 0}, {0, 30, 20}, {0, 1, 0}},
      {"under the water", {0, -2, 0}, {0, -1, 100}, {0, 1, 0}},
  };
  for (const auto& [name, eye, target, up] : views) {
    const Mat4 viewProjection =
        glm::perspective(glm::radians(60.0f), float(Screen.x) / float(Screen.y), 0.3f, 3000.0f) *
        glm::lookAt(eye, target, up);
    const Mat4 inverse = glm::inverse(viewProjection);
    const auto [low, high] = BackdropPass::SkyArea(viewProjection, Screen, eye, SeaLevel);
    IVec2 least = Screen, most{0};  // the tiles of the pixels that the sea leaves to the sky
    int outside = 0;
    for (int y = 0; y < Screen.y; ++y) {
      for (int x = 0; x < Screen.x; ++x) {
        const Vec2 ndc = (Vec2{float(x), float(y)} + 0.5f) / Vec2{Screen} * 2.0f - 1.0f;
        const Vec4 nearPoint = inverse * Vec4{ndc, -1, 1}, farPoint = inverse * Vec4{ndc, 1, 1};
        const Vec3 origin{nearPoint / nearPoint.w}, direction = Vec3{farPoint / farPoint.w} - origin;
        const bool meets = origin.y > SeaLevel && direction.y < 0;
        const bool isSea = meets && CellAt(origin + direction * ((SeaLevel - origin.y) / direction.y), eye);
        if (isSea) continue;
        const int row = (Screen.y - 1 - y) / SeaCover::Tile;  // counted from the top
        least = glm::min(
            least, IVec2{x / SeaCover::Tile * SeaCover::Tile, std::max(Screen.y - (row + 1) * SeaCover::Tile, 0)});
        most = glm::max(most, IVec2{std::min((x / SeaCover::Tile + 1) * SeaCover::Tile, Screen.x),
                                    Screen.y - row * SeaCover::Tile});
        outside += x < low.x || y < low.y || x >= high.x || y >= high.y;
      }
    }
    EXPECT_EQ(outside, 0) << name << ": pixels of sky outside its area";
    EXPECT_LE(least.y - low.y, SeaCover::Tile) << name;
    EXPECT_LE(least.x - low.x, SeaCover::Tile) << name;
    EXPECT_LE(high.y - most.y, SeaCover::Tile) << name;
    EXPECT_LE(high.x - most.x, SeaCover::Tile) << name;
  }
  const Mat4 level = glm::perspective(glm::radians(60.0f), float(Screen.x) / float(Screen.y), 0.3f, 3000.0f) *
                     glm::lookAt(Vec3{0, 10, 0}, Vec3{0, 9, 100}, Vec3{0, 1, 0});
  EXPECT_GT(BackdropPass::SkyArea(level, Screen, {0, 10, 0}, SeaLevel).first.y, 0)
      << "a level view leaves out the sea below";
}

}  // namespace
}  // namespace wd
