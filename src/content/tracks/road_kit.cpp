/*
 * Assembles road templates from a style and a set of decorations, one for each distinct design,
 * and keeps them below an inactive shelf object. TemplateFor returns a known template or builds
 * one: first the bands that may widen, then the road's meshes and collider, then what stands along
 * it. Decorations are placed in spacing groups, each with its own rhythm.
 */
#include "content/tracks/road_kit.h"

#include "content/tracks/road_meshes.h"
#include "content/tracks/roadside_meshes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "track/build/uv_generator.h"
#include "track/build/widen_ranges.h"

namespace wd {
namespace {

struct Rhythm {
  int Group;
  float First;  // m from where the road begins
  float Period;
};

constexpr Rhythm PillarRhythm{0, 4, 36};
// Right lamps come at 10, 54 and 98 m, left ones at 32, 76 and 120, so the two rows alternate
// every 22 m. They need an index each for that, while both rows of flags share one and stand in
// pairs.
constexpr Rhythm RightLampRhythm{1, 10, 44}, LeftLampRhythm{2, 32, 44};
constexpr Rhythm FlagRhythm{3, 3, 12};
constexpr Rhythm ChevronRhythm{4, 5, 10};

MeshRenderer& AddStillMesh(Object& object, MeshPtr mesh) {
  auto& renderer = object.Add<MeshRenderer>(std::move(mesh));
  renderer.IsStatic = true;
  return renderer;
}

/// The spacing group stays on an object of its own, so that it is not copied with each item.
RacetrackSpaced& AddSpaced(Object& root, const Rhythm& rhythm, const MeshPtr& mesh, Vec2 foot, float yaw = 0) {
  auto& group = root.AddChild(mesh->Name + "s").Add<RacetrackSpacingGroup>();
  group.Index = rhythm.Group;
  group.SpacingBefore = rhythm.First;
  // The two spacings add up to the period: pillars have 4 m before and 32 after, so they follow
  // every 36 m.
  group.SpacingAfter = rhythm.Period - rhythm.First;

  Object& item = group.Owner().AddChild(mesh->Name, {foot, 0}, Euler(0, yaw, 0));
  AddStillMesh(item, mesh);
  auto& spaced = item.Add<RacetrackSpaced>();
  spaced.ApplyWidening = true;
  spaced.MaxXAngle = spaced.MaxZAngle = 40;
  return spaced;
}

void AddPillars(Object& root, const RoadPalette& palette) {
  RacetrackSpaced& pillar = AddSpaced(root, PillarRhythm, MakePillarMesh(palette), {0, -0.8f});
  pillar.IsVertical = true;
  auto& shaft = pillar.Owner().Add<BoxCollider>();
  shaft.Size = {PillarRadius * 1.6f, PillarLength - 1, PillarRadius * 1.6f};
  // The box reaches from 1 m below the pillar's origin down to its full length, so the top metre,
  // next to the road, has no collider.
  shaft.Center.y = -(PillarLength + 1) / 2;
}

}  // namespace

RoadKit::RoadKit(Object& parent, RoadLook look) : _shelf(parent.AddChild("Road templates")), _look(std::move(look)) {
  _shelf->SetActive(false);
}

RacetrackMeshTemplate& RoadKit::TemplateFor(const RoadDesign& design) {
  // A new design gets an empty entry here, which is filled below. References into a std::map
  // survive later insertions, so `known` stays good. Designs that differ in a single flag get
  // separate templates.
  Ref<RacetrackMeshTemplate>& known = _templates[design];
  if (known) return *known;

  // Indexed by the value of the style, so the names must keep the order of RoadStyle. A style
  // without a name makes at() throw.
  constexpr std::array Names{"Open road", "Road with barriers", "Half-pipe", "Plank"};
  Object& root = _shelf->AddChild(Names.at(std::size_t(design.Style)));
  known = root.Add<RacetrackMeshTemplate>();
  auto& bands = root.Add<RacetrackWidenRanges>();
  // The width that the narrowest road lacks is taken from both bands in equal halves, and the
  // middle between them keeps its size.
  const float narrowest = WidenBandOuter - WidenBandInner - (BaseRoadWidth - MinRoadWidth) / 2;
  bands.Left = {-WidenBandOuter, -WidenBandInner, narrowest};
  bands.Right = {WidenBandInner, WidenBandOuter, narrowest};

  const RoadProfile profile = ProfileOf(design.Style, _look.Palette);
  // The road must come first, as the arrow is later hung from the child named "Road".
  AddRoad(root, profile);
  AddDecorations(root, design, profile.Mount);
  return *known;
}

void RoadKit::AddRoad(Object& root, const RoadProfile& profile) const {
  Object& road = root.AddChild("Road");
  road.Add<RacetrackContinuous>();
  AddStillMesh(road, MakeRoadMesh(profile, _look.Palette.Structure)).Materials = RoadMaterials();
  auto& grain = road.Add<RacetrackUVGenerator>();
  grain.Materials = {GrainMaterial()};
  grain.Scale = Vec2{RoadPieceLength};
  road.Add<MeshCollider>().SharedMesh = MakeRoadCollisionMesh(profile);
  if (_look.PrepareSurface) _look.PrepareSurface(road);
}

void RoadKit::AddDecorations(Object& root, const RoadDesign& design, Vec2 mount) const {
  const RoadPalette& palette = _look.Palette;
  const Vec2 leftMount{-mount.x, mount.y};
  if (design.Pillars) AddPillars(root, palette);
  if (design.Lamps) {
    const MeshPtr lamp = MakeLampMesh(palette);
    AddSpaced(root, RightLampRhythm, lamp, mount);
    AddSpaced(root, LeftLampRhythm, lamp, leftMount, 180);
  }
  if (design.Flags) {
    AddSpaced(root, FlagRhythm, MakeFlagMesh(palette, palette.Accent), mount).IsVertical = true;
    AddSpaced(root, FlagRhythm, MakeFlagMesh(palette, palette.Trim), leftMount, 180).IsVertical = true;
  }
  if (design.Chevrons != 0) {
    const MeshPtr sign = MakeChevronMesh(palette, float(design.Chevrons));
    // A sign that points right stands on the left, the outer side of a right-hand bend, where an
    // approaching driver looks straight at it.
    AddSpaced(root, ChevronRhythm, sign, design.Chevrons > 0 ? leftMount : mount);
  }
  if (design.Arrows) {
    AddStillMesh(root.FindChild("Road")->AddChild("Arrow"), MakeArrowMesh(palette.Trim)).CastsShadow = false;
  }
}

}  // namespace wd
