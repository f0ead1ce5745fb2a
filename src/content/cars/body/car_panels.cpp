#include <tuple>

#include "content/cars/body/car_meshes.h"

namespace wd {
namespace {

using enum CarBody::PanelKind;

constexpr float ShutLine = 0.011f;  // m by which a panel is smaller than its opening
constexpr Color BedColor = Rgb(0x33363d);

using GridPoint = std::array<long, 3>;

GridPoint Welded(Vec3 point) {
  return {std::lround(point.x * 2000), std::lround(point.y * 2000), std::lround(point.z * 2000)};
}

bool IsBumper(const CarPart& part) { return part == FrontBumper || part == RearBumper; }

/// In metres across the pane, near enough, so that its cracks are not stretched.
Vec2 GlassUv(Window window, Vec3 point) {
  if (window == Window::Left || window == Window::Right) return {point.z, point.y};
  return {point.x, 0.7f * (window == Window::Front ? point.y - point.z : point.y + point.z)};
}

/// What is known of a point of the skin from all the facets that meet there.
struct Knot {
  std::map<int, Vec3> GroupNormals;
  std::map<CarPart, Vec3> Inward;  // along the skin, toward each part's own facets
  Vec3 Normal;
  bool TouchesClosedSkin = false;

  bool IsOnEdge() const { return Inward.size() > 1; }
};

class PanelCutter {
 public:
  PanelCutter(CarMeshes& meshes, const CarSkin& skin) : _meshes(meshes) {
    for (const Facet& facet : skin.Facets) {
      for (Vec3 corner : facet.Corners) {
        Knot& knot = _knots[Welded(corner)];
        knot.GroupNormals[facet.Group] += Normalized(facet.Normal() * 1000.0f);
        knot.Inward[facet.Part] += Normalized(facet.Center() - corner);
        knot.Normal += facet.Normal();
        knot.TouchesClosedSkin |= !facet.IsOpen;
      }
    }
  }

  void AddOuter(const Facet& facet) {
    const bool isGlass = facet.Glass != Window::None;
    MeshBuilder& builder = isGlass                            ? _meshes.Panes[{facet.Part, facet.Glass}]
                           : facet.IsUnderside && !facet.Part ? _meshes.Within(facet.Paint)
                                                              : _meshes.On(facet.Part, facet.Paint, facet.IsMatt);
    AddQuad(builder, facet, facet.Group, [&](Vec3 corner, const Knot& knot) {
      const Vec3 normal = Normalized(knot.GroupNormals.at(facet.Group));
      if (!facet.Part) return std::pair{corner, normal};
      const Vec3 shrink = knot.IsOnEdge() ? Normalized(knot.Inward.at(facet.Part)) * ShutLine : Vec3{};
      const float proud = IsBumper(facet.Part) && !knot.IsOnEdge() ? 0.03f : 0.006f;
      return std::pair{corner + shrink + Outward(knot) * proud, normal};
    });
  }

  /// The same facet sunk into the car but for the rim of its opening, which makes a tub.
  void AddHollow(const Facet& facet) {
    constexpr int HollowGroup = 100;
    MeshBuilder& builder = _meshes.On({}, facet.IsOpen ? BedColor : CarColors::Cavity, true);
    AddQuad(builder, facet, HollowGroup, [&](Vec3 corner, const Knot& knot) {
      const bool isRim = facet.IsOpen ? knot.TouchesClosedSkin : knot.IsOnEdge();
      const Vec3 sink = facet.IsOpen ? Axis::Up * 0.38f : Outward(knot) * (facet.Part == Bonnet ? 0.2f : 0.08f);
      return std::pair{isRim ? corner : corner - sink, Outward(knot)};
    });
  }

 private:
  static Vec3 Outward(const Knot& knot) { return Normalized(knot.Normal * 1000.0f); }

  /// Facets share their vertices wherever they can, so that a dented mesh still shades smoothly.
  template <class Placer>
  void AddQuad(MeshBuilder& builder, const Facet& facet, int group, Placer place) {
    std::array<std::uint32_t, 4> indices{};
    for (int i = 0; i < 4; ++i) {
      const GridPoint key = Welded(facet.Corners[i]);
      const auto [vertex, isNew] = _vertices.try_emplace({&builder, key, group, Welded(Vec3{builder.Paint})});
      if (isNew) {
        const auto [position, normal] = place(facet.Corners[i], _knots.at(key));
        vertex->second = builder.Vertex(position, normal, GlassUv(facet.Glass, position));
      }
      indices[i] = vertex->second;
    }
    const auto [a, b, c, d] = indices;
    if (a != b && b != c && a != c) builder.Indices(a, b, c);
    if (a != c && c != d && a != d) builder.Indices(a, c, d);
  }

  CarMeshes& _meshes;
  std::map<GridPoint, Knot> _knots;
  std::map<std::tuple<const MeshBuilder*, GridPoint, int, GridPoint>, std::uint32_t> _vertices;
};

}  // namespace

void AddSkin(CarMeshes& meshes, const CarSkin& skin) {
  PanelCutter cutter(meshes, skin);
  for (const Facet& facet : skin.Facets) {
    if (!facet.IsOpen) cutter.AddOuter(facet);
    if (facet.IsOpen || facet.Part) cutter.AddHollow(facet);
  }
}

}  // namespace wd
