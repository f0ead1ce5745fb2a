/*
 * Makes a fork as one object: a visible mesh, a simpler collision mesh and three connectors, all
 * derived from one six-cornered outline. BranchPose places the two far ends for both the outline
 * and the connectors, so that the meshes and the joints agree. Edges are known by the index of
 * their first corner: 0 and 4 are the outer sides, 2 is the nose, and 1, 3 and 5 are the mouths
 * where roads join. The outline's clockwise order decides which way the faces look.
 */
#include "content/tracks/junction_piece.h"

#include "content/tracks/road_meshes.h"
#include "content/tracks/roadside_meshes.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace wd {
namespace {

constexpr float Length = 32;
constexpr float Splay = 15;     // degrees that each branch turns away
constexpr float NoseWidth = 2;  // between the branches

/// The piece's corners, clockwise from above, beginning at the stem's left.
using Outline = std::array<Vec3, 6>;

// Gives the middle of a branch's mouth; `side` is -1 for left and 1 for right. The sideways offset
// puts the inner corners at x = -1 and 1 whatever the width, so the nose stays 2 m wide. For a 10
// m road the middle is at x = 5.83, and the inner corner lies at z = 33.3, the outer one at 30.7.
Pose BranchPose(float width, float side) {
  return {{side * (NoseWidth + width * std::cos(Splay * DegToRad)) / 2, 0, Length}, Euler(0, side * Splay, 0)};
}

Outline OutlineOf(float width) {
  const Vec3 half{width / 2, 0, 0};
  const Pose left = BranchPose(width, -1), right = BranchPose(width, 1);
  return {-half,
          left.TransformPoint(-half),
          left.TransformPoint(half),
          right.TransformPoint(-half),
          right.TransformPoint(half),
          half};
}

// Faces outward when the edge is walked clockwise, as the outline is.
void AddSide(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  constexpr Vec3 Down{0, -RoadThickness, 0};
  mesh.Quad(from + Down, to + Down, to, from);
}

void AddUnderside(MeshBuilder& mesh, const Outline& outline) {
  constexpr Vec3 Down{0, -RoadThickness, 0}, Keel{0, -1.6f, Length * 0.6f};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // The corners are taken in reverse so that the faces look down. They all meet in one low
    // point, which gives the piece a shallow hull.
    mesh.Triangle(outline[(i + 1) % outline.size()] + Down, outline[i] + Down, Keel);
  }
}

/// Stripes along an edge, on its side and as far as `inward` on its top.
void AddKerb(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec3 inward, const RoadPalette& palette) {
  constexpr int Stripes = 16;
  for (int i = 0; i < Stripes; ++i) {
    const Vec3 a = Lerp(from, to, float(i) / Stripes), b = Lerp(from, to, float(i + 1) / Stripes);
    AddSide(mesh.Painted(i % 2 == 0 ? palette.Accent : palette.Marking).Quad(a, b, b + inward, a + inward), a, b);
  }
}

/// Dashes that lead from the stem to the middle of a branch.
void AddLaneMarks(MeshBuilder& mesh, Vec3 branch) {
  constexpr int Dashes = 4;
  const Vec3 lift{0, 0.02f, 0}, half{WidenBandInner, 0, 0};
  for (int i = 1; i < Dashes; ++i) {
    // Each dash fills half of its quarter of the way. The loop starts at 1, which leaves the
    // stem's first quarter bare.
    const Vec3 from = branch * (float(i) / Dashes) + lift, to = from + branch * (0.5f / Dashes);
    mesh.Quad(from - half, to - half, to + half, from + half);
  }
}

MeshPtr MakeJunctionMesh(const Outline& outline, const RoadPalette& palette) {
  const Vec3 stemKerb = Axis::Right * KerbWidth;
  MeshBuilder mesh;
  AddKerb(mesh, outline[0], outline[1], stemKerb, palette);
  AddKerb(mesh, outline[4], outline[5], -stemKerb, palette);
  AddUnderside(mesh.Painted(palette.Structure), outline);
  // The outer sides, 0 and 4, are missing here because AddKerb has already drawn them in stripes.
  for (const int edge : {1, 2, 3, 5}) AddSide(mesh, outline[edge], outline[(edge + 1) % outline.size()]);
  for (const int edge : {1, 3}) AddLaneMarks(mesh.Painted(palette.Marking), (outline[edge] + outline[edge + 1]) / 2.0f);
  mesh.At({0, -1, Length * 0.6f}).Painted(Colors::White).Append(*MakePillarMesh(palette));
  for (const float side : {-1.0f, 1.0f}) {
    // The product with Axis::Forward keeps only the corner's z, so both signs stand at the nose,
    // 0.9 m to either side of the middle.
    mesh.At(outline[2] * Axis::Forward + Vec3{side * 0.9f, -0.3f, 0.1f}).Append(*MakeChevronMesh(palette, side));
  }

  // The deck lies between the kerbs, on both sides of a painted wedge that leads up to the nose.
  const Vec3 tip{0, 0, Length * 0.5f};
  // The placing set for the pillar and signs must be undone here, or the deck would be built at
  // the last sign.
  mesh.At({}).Painted(palette.Trim).Triangle(tip, outline[2], outline[3]);
  const Vec3 nearLeft = outline[0] + stemKerb, farLeft = outline[1] + stemKerb;
  const Vec3 nearRight = outline[5] - stemKerb, farRight = outline[4] - stemKerb;
  // From here on the faces go to the second submesh, the one for grained surfaces, so all trim has
  // to be added before.
  mesh.Painted(palette.Deck).SubMesh = 1;
  mesh.Triangle(nearLeft, tip, nearRight);
  // The kerb is offset straight along x while the mouth is slanted, so a thin triangle is left at
  // the kerb's end. The extra triangle closes it, here and on the right.
  mesh.Quad(nearLeft, farLeft, outline[2], tip).Triangle(farLeft, outline[1], outline[2]);
  mesh.Quad(nearRight, tip, outline[3], farRight).Triangle(farRight, outline[3], outline[4]);

  MeshPtr built = mesh.Build("Junction");
  // Lays the texture flat from above, at one repeat per road piece length, in place of the
  // coordinates that the builder gave each face.
  std::ranges::transform(built->Vertices, built->Uvs[0].begin(), [](Vec3 vertex) {
    return Vec2{vertex.x, vertex.z} / RoadPieceLength;
  });
  return built;
}

/// Open toward the roads, like their own collision meshes.
MeshPtr MakeJunctionCollisionMesh(const Outline& outline) {
  MeshBuilder mesh;
  mesh.Polygon(outline);
  // Only the outer sides and the nose get walls. The last edge used is 4, so `edge + 1` needs no
  // wrapping.
  for (const int edge : {0, 2, 4}) AddSide(mesh, outline[edge], outline[edge + 1]);
  AddUnderside(mesh, outline);
  return mesh.Build("Junction collision");
}

}  // namespace

RacetrackJunction& AddJunctionPiece(Object& parent, std::string name, float width, const RoadLook& look) {
  Object& piece = parent.AddChild(std::move(name));
  const Outline outline = OutlineOf(width);
  auto& renderer = piece.Add<MeshRenderer>(MakeJunctionMesh(outline, look.Palette));
  renderer.Materials = RoadMaterials();
  renderer.IsStatic = true;
  piece.Add<MeshCollider>().SharedMesh = MakeJunctionCollisionMesh(outline);
  if (look.PrepareSurface) look.PrepareSurface(piece);

  piece.AddChild("stem").Add<RacetrackConnector>();
  for (const float side : {-1.0f, 1.0f}) {
    const Pose branch = BranchPose(width, side);
    // The half turn makes the branch connectors face back into the piece, as the unrotated stem
    // does from its own end.
    piece.AddChild(side < 0 ? "left" : "right", branch.Position, branch.Rotation * Euler(0, 180, 0))
        .Add<RacetrackConnector>();
  }
  return piece.Add<RacetrackJunction>();
}

}  // namespace wd
