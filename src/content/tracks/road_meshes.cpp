/*
 * Turns a road's cross-section into meshes one piece long: the visible road, its collision shell
 * and a flat arrow, along with the grain texture. A profile describes only the right half, from
 * the centre line outward, and the left half is made by mirroring. Mirroring flips the way a face
 * looks, so the order of points is reversed along with it. Lengthwise the road is cut into rows,
 * which give it places to bend and carry the stripes.
 */
#include "content/tracks/road_meshes.h"

#include "engine/core/random.h"
#include "engine/geometry/mesh_builder.h"

namespace wd {
namespace {

constexpr int Rows = 4;
constexpr float RowLength = RoadPieceLength / Rows;

Vec2 Mirrored(Vec2 point) { return {-point.x, point.y}; }

void AddStrip(MeshBuilder& mesh, Vec2 from, Vec2 to, const RoadProfile::Strip& strip) {
  mesh.SubMesh = strip.IsGrained ? 1 : 0;
  for (int row = 0; row < Rows; ++row) {
    const float near = float(row) * RowLength, far = near + RowLength;
    // Period is the number of rows per colour and must be at least 1. With 1 the colours alternate
    // every row, with 2 they come in pairs, and with 4 or more the whole piece has the first
    // colour.
    mesh.Painted(row / strip.Period % 2 == 0 ? strip.Paint : strip.Alternate);
    mesh.Quad({from, near}, {from, far}, {to, far}, {to, near});
  }
}

/// Zips the top of the outline to its underside, since it need not be convex.
void AddCaps(MeshBuilder& mesh, const RoadProfile& profile) {
  std::vector<Vec2> outline{{}};
  outline.insert(outline.end(), profile.Solid.begin(), profile.Solid.end());
  const auto addBothWays = [&](Vec2 a, Vec2 b, Vec2 c) {
    mesh.Triangle({a, 0}, {b, 0}, {c, 0});
    mesh.Triangle({c, RoadPieceLength}, {b, RoadPieceLength}, {a, RoadPieceLength});
  };
  // Two indices walk toward each other, and each step adds the triangle with the shorter new edge,
  // which suits hollow shapes better than a fan. An outline of 5 points takes 3 steps, each drawn
  // on both halves and at both ends.
  for (std::size_t top = 0, bottom = outline.size() - 1; top + 1 < bottom;) {
    const Vec2 a = outline[top], c = outline[bottom];
    const bool isTopNearer = glm::distance(outline[top + 1], c) < glm::distance(outline[bottom - 1], a);
    const Vec2 b = isTopNearer ? outline[++top] : outline[--bottom];
    addBothWays(a, b, c);
    addBothWays(Mirrored(c), Mirrored(b), Mirrored(a));
  }
}

TexturePtr PaintGrain() {
  // A fixed seed gives the same grain on every run.
  RandomStream random(7);
  return Texture::Paint({128, 128}, [&](Vec2 uv) {
    // Whole waves, so that the faint streaks of wear meet up where the texture repeats.
    const float wear = std::sin(uv.x * 6 * Pi) + 0.6f * std::sin(uv.x * 14 * Pi + std::sin(uv.y * 2 * Pi));
    // The waves add at most 0.019 and the noise 0.03, so the shade stays between about 0.90 and 1
    // and only ever darkens the paint.
    return Shaded(Colors::White, 0.95f + 0.012f * wear + random.Range(-0.03f, 0.03f));
  });
}

}  // namespace

const MaterialPtr& GrainMaterial() {
  // Painted on the first call and shared by all later ones.
  static const MaterialPtr grain = MakeMaterial({.Name = "Road grain", .Map = PaintGrain()});
  return grain;
}

MeshPtr MakeRoadMesh(const RoadProfile& profile, Color ends) {
  MeshBuilder mesh;
  AddCaps(mesh.Painted(ends), profile);
  // The first strip spans the centre line in one piece.
  Vec2 from = profile.Strips.front().To;
  AddStrip(mesh, Mirrored(from), from, profile.Strips.front());
  for (const RoadProfile::Strip& strip : std::span(profile.Strips).subspan(1)) {
    AddStrip(mesh, from, strip.To, strip);
    AddStrip(mesh, Mirrored(strip.To), Mirrored(from), strip);
    from = strip.To;
  }
  return mesh.Build("Road");
}

MeshPtr MakeRoadCollisionMesh(const RoadProfile& profile) {
  std::vector<Vec2> ring{{}};
  ring.insert(ring.end(), profile.Solid.begin(), profile.Solid.end());
  // Solid's last point is skipped because it is taken to lie on the centre line, where its mirror
  // image would repeat it. Four points give a ring of 8, and with 5 rings a mesh of 40 vertices.
  std::transform(profile.Solid.rbegin() + 1, profile.Solid.rend(), std::back_inserter(ring), Mirrored);

  auto mesh = std::make_shared<Mesh>();
  mesh->Name = "Road collision";
  for (int row = 0; row <= Rows; ++row) {
    for (const Vec2& point : ring) mesh->Vertices.emplace_back(point, float(row) * RowLength);
  }
  Mesh::Triangles& triangles = mesh->SubMeshes.emplace_back();
  const auto count = std::uint32_t(ring.size());
  for (std::uint32_t from = 0; from < Rows * count; ++from) {
    // The next point round the same ring, wrapping at its end: with 8 to a ring, 7 leads to 0 and
    // 15 to 8. The ends get no faces, so joined pieces have no wall between them.
    const std::uint32_t to = from - from % count + (from + 1) % count;
    triangles.insert(triangles.end(), {from, from + count, to + count, from, to + count, to});
  }
  return mesh;
}

MeshPtr MakeArrowMesh(Color paint) {
  constexpr float Lift = 0.03f;  // clears the road's own facets on a tight ramp
  constexpr float Reach = 0.8f, Tail = 2, Tip = 4, Stroke = 1.6f;
  MeshBuilder mesh;
  mesh.Painted(paint);
  // Two mirrored halves meet at x = 0 and form a chevron that points along +z, from 2 m to 5.6 m
  // into the piece.
  mesh.Quad({-Reach, Lift, Tail}, {-Reach, Lift, Tail + Stroke}, {0, Lift, Tip + Stroke}, {0, Lift, Tip});
  mesh.Quad({0, Lift, Tip}, {0, Lift, Tip + Stroke}, {Reach, Lift, Tail + Stroke}, {Reach, Lift, Tail});
  return mesh.Build("Arrow");
}

}  // namespace wd
