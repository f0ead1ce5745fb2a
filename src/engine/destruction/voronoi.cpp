/*
 * Splits a block into convex Voronoi cells with voro++. Shatter works in the block's own space: it
 * scatters sites, starts a box round each, and trims it with the block's sides and then with the
 * plane halfway to every other site. ToCell turns what remains into a mesh about its centroid and
 * only there applies the block's pose. The id passed with each cut survives as the face's
 * neighbour, which is how inner faces get their paint.
 */
#include "engine/destruction/voronoi.h"

#include <voro++/voro++.hh>

#include "engine/geometry/mesh_builder.h"

namespace wd {
namespace {

constexpr int InnerFace = 1000;  // the neighbour id that marks a cut; a block's own faces have lesser ones
constexpr int Candidates = 4;

/// Holds the points whose dot product with the normal is at most the offset.
struct HalfSpace {
  Vec3 Normal;
  float Offset;
};

// Gives only the slanted or upright sides; top and bottom come from the starting box in Shatter.
// Measured in half sizes, a side lies at 1 on the base and at TopScale on the top. For TopScale
// 0.5 the offset is 0.75 and the slope 0.25, so the limit runs from 0.75 + 0.25 = 1 down to 0.75 -
// 0.25 = 0.5.
std::vector<HalfSpace> SidesOf(const FractureBlock& block) {
  const Vec3 half = block.Size / 2.0f;
  std::vector<HalfSpace> sides;
  for (int side = 0; side < block.Sides; ++side) {
    const float angle = 2 * Pi * float(side) / float(block.Sides);
    const Vec3 normal = Vec3{std::cos(angle), (1 - block.TopScale) / 2, std::sin(angle)} / half;
    sides.push_back({normal, (1 + block.TopScale) / 2});
  }
  return sides;
}

/// Each is the loneliest of a few tries, which keeps the cells from being slivers.
std::vector<Vec3> ScatterSites(const FractureBlock& block, int count, RandomStream& random) {
  std::vector<Vec3> sites;
  while (int(sites.size()) < count) {
    Vec3 best;
    float bestGap = -1;
    for (int attempt = 0; attempt < Candidates; ++attempt) {
      const float height = random.Range(0.05f, 0.95f);
      const Vec2 across =
          block.Sides == 4 ? Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} : random.InsideUnitCircle();
      // Narrows with the block toward its top, and 0.45 rather than 0.5 keeps sites off the sides.
      const Vec2 flat = across * Lerp(1, block.TopScale, height) * 0.45f;
      const Vec3 site = Vec3{flat.x, height - 0.5f, flat.y} * block.Size;
      // The first site has no others to measure against, so its first try wins.
      float gap = Infinity;
      for (Vec3 other : sites) gap = std::min(gap, LengthSquared(site - other));
      if (gap > bestGap) std::tie(best, bestGap) = std::pair{site, gap};
    }
    sites.push_back(best);
  }
  return sites;
}

/// The library's cells lie round their sites, and its planes are given doubled.
bool Cut(voro::voronoicell_neighbor& cell, Vec3 site, const HalfSpace& keep, int id) {
  // The dot product moves the plane into coordinates about the site. The result is false once
  // nothing of the cell is left.
  return cell.nplane(keep.Normal.x, keep.Normal.y, keep.Normal.z, 2.0 * (keep.Offset - glm::dot(keep.Normal, site)),
                     id);
}

FractureCell ToCell(voro::voronoicell_neighbor& cell, Vec3 site, const FractureBlock& block) {
  std::vector<double> coordinates;
  std::vector<int> faces, neighbours;
  glm::dvec3 centroid;
  cell.vertices(coordinates);
  cell.face_vertices(faces);
  cell.neighbors(neighbours);
  cell.centroid(centroid.x, centroid.y, centroid.z);

  MeshBuilder builder;
  builder.At({}, block.Place.Rotation);
  const Color broken = Lerp(block.Paint, Rgb(0xb9b2a6), 0.55f);
  // A flat list, in step with `neighbours`: each face gives its corner count and then that many
  // vertex indices, as in 4, 0, 2, 3, 1.
  auto entry = faces.begin();
  for (int neighbour : neighbours) {
    std::vector<Vec3> corners(*entry++);
    for (Vec3& corner : corners) {
      const double* at = &coordinates[std::size_t(*entry++) * 3];
      corner = glm::dvec3{at[0], at[1], at[2]} - centroid;
    }
    // Polygon takes the facing from the order of the corners, so this decides which way the face
    // looks.
    std::ranges::reverse(corners);
    builder.Painted(neighbour == InnerFace ? broken : block.Paint).Polygon(corners);
  }
  return {block.Place.TransformPoint(site + Vec3{centroid}), builder.Build("Chunk"), float(cell.volume())};
}

}  // namespace

float FractureBlock::Volume() const {
  // Area of a regular polygon round a circle of diameter 1: exactly 1 for four sides. The last
  // factor below handles the taper, giving 1 for TopScale 1 and 1/3 for a full pyramid.
  const float footprint = float(Sides) * std::tan(Pi / float(Sides)) / 4;
  return Size.x * Size.y * Size.z * footprint * (1 + TopScale + Square(TopScale)) / 3;
}

std::vector<FractureCell> Shatter(const FractureBlock& block, int count, RandomStream& random) {
  const std::vector<HalfSpace> sides = SidesOf(block);
  const std::vector<Vec3> sites = ScatterSites(block, count, random);
  // Wider than the block, so that its sides always cut.
  const Vec3 room =
      block.Size * Vec3{1.5f * std::max(1.0f, block.TopScale), 0.5f, 1.5f * std::max(1.0f, block.TopScale)};

  std::vector<FractureCell> cells;
  voro::voronoicell_neighbor cell;
  for (Vec3 site : sites) {
    const Vec3 low = -room - site, high = room - site;
    cell.init(low.x, high.x, low.y, high.y, low.z, high.z);
    bool remains = true;
    // Once a cut leaves nothing, `remains` stops the later ones from touching the empty cell.
    for (const HalfSpace& side : sides) remains = remains && Cut(cell, site, side, 0);
    for (Vec3 other : sites) {
      const Vec3 toward = other - site;
      // The plane halfway between two sites. For x = 0 and x = 2 it keeps 2x <= 2 * 2 / 2, that is
      // x <= 1.
      if (other != site) remains = remains && Cut(cell, site, {toward, glm::dot(toward, site + other) / 2}, InnerFace);
    }
    if (remains) cells.push_back(ToCell(cell, site, block));
  }
  return cells;
}

}  // namespace wd
