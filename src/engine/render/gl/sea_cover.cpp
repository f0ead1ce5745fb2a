#include "engine/render/gl/sea_cover.h"

#include <bit>
#include <unordered_map>

namespace wd {
namespace {

constexpr float Clearance = 0.1f;         // m above the water, so that depths far off still tell a face from the sea
constexpr float FarthestCover = 0.9999f;  // of the far plane; the sea's shader holds what lies beyond at 0.99999
constexpr float Guard = 2;                // a face that reaches farther off the screen, in halves of it, may be clipped
constexpr double Margin = 1.0 / 32;       // pixels from a rim, beyond the rasteriser's rounding and ours
constexpr double SmallestArea = 1.0 / 64;  // twice the pixels, below which a face may be taken as turned away
constexpr int WordBits = 64;

using Point = glm::dvec2;

std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) { return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b); }

std::size_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

struct CornerHash {
  std::size_t operator()(const Vec3& point) const {
    return Bits(point.x) * 73856093u ^ Bits(point.y) * 19349663u ^ Bits(point.z) * 83492791u;
  }
};

/// The very same point: a corner at -0 is not welded to one at 0, as the two may round apart.
struct SameCorner {
  bool operator()(const Vec3& a, const Vec3& b) const {
    return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z);
  }
};

/// The part of a convex polygon in clip space before the near plane.
void ClipToNear(std::span<const Vec4> polygon, std::vector<Vec4>& clipped) {
  clipped.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec4 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromSide = from.z + from.w, toSide = to.z + to.w;
    if (fromSide > 0) clipped.push_back(from);
    if ((fromSide > 0) != (toSide > 0)) clipped.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
  }
}

/// The edge after it in its triangle.
std::uint32_t Next(std::uint32_t edge) { return edge - edge % 3 + (edge + 1) % 3; }

double TwiceArea(std::span<const Point> polygon) {
  double area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    area += from.x * to.y - to.x * from.y;
  }
  return area;
}

}  // namespace

void CoverMesh::Clear() {
  Corners.clear();
  Indices.clear();
  Across.clear();
}

void CoverMesh::Build(const BatchGeometry& geometry) {
  Clear();
  std::unordered_map<Vec3, std::uint32_t, CornerHash, SameCorner> welded;
  for (const std::uint32_t index : geometry.Indices) {
    const Vec3 corner = geometry.Vertices[index].Position;
    const auto [found, isNew] = welded.try_emplace(corner, std::uint32_t(Corners.size()));
    if (isNew) Corners.push_back(corner);
    Indices.push_back(found->second);
  }
  // An edge is shared when exactly two triangles run along it, one each way.
  struct Along {
    std::uint32_t First = None, Second = None;
    int Count = 0;
  };
  std::unordered_map<std::uint64_t, Along> edges;
  for (std::uint32_t edge = 0; edge < Indices.size(); ++edge) {
    Along& along = edges[EdgeKey(Indices[edge], Indices[Next(edge)])];
    (along.Count++ == 0 ? along.First : along.Second) = edge;
  }
  Across.assign(Indices.size(), None);
  for (const auto& [key, along] : edges) {
    if (along.Count != 2 || Indices[along.First] != Indices[Next(along.Second)]) continue;
    Across[along.First] = along.Second / 3;
    Across[along.Second] = along.First / 3;
  }
}

void SeaCover::Begin(const Mat4& viewProjection, IVec2 screen, Vec3 eye, float seaLevel) {
  _viewProjection = viewProjection;
  _screen = screen;
  _words = (screen.x + WordBits - 1) / WordBits;
  _isAboveWater = eye.y > seaLevel;
  _seaLevel = seaLevel + Clearance;
  _bits.assign(std::size_t(_words) * std::size_t(std::max(screen.y, 0)), 0);
}

void SeaCover::Add(const CoverMesh& mesh, std::span<const IndexRange> drawn) {
  if (!_isAboveWater || mesh.Indices.empty()) return;
  _clip.resize(mesh.Corners.size());
  for (std::size_t i = 0; i < mesh.Corners.size(); ++i) _clip[i] = _viewProjection * Vec4{mesh.Corners[i], 1};
  _uses.assign(mesh.TriangleCount(), Use::Unused);
  for (const IndexRange& range : drawn) {
    for (auto triangle = std::size_t(range.First / 3); triangle < std::size_t(range.End() / 3); ++triangle)
      Mark(mesh, triangle);
  }
  for (const IndexRange& range : drawn) {
    for (auto triangle = std::size_t(range.First / 3); triangle < std::size_t(range.End() / 3); ++triangle) {
      if (_uses[triangle] != Use::Unused) Fill(mesh, triangle);
    }
  }
}

// A face counts if it lies wholly above the water and before the far plane, and turns to the eye. It is exact unless
// it is clipped at the near plane or far off the screen, where the rasteriser makes new corners of its own.
void SeaCover::Mark(const CoverMesh& mesh, std::size_t triangle) {
  const std::uint32_t* corners = &mesh.Indices[3 * triangle];
  bool isAbove = true, isBeforeNear = true, isWithin = true, isBeforeFar = true;
  std::array<Point, 3> window;
  for (int k = 0; k < 3; ++k) {
    const Vec4 clip = _clip[corners[k]];
    isAbove = isAbove && mesh.Corners[corners[k]].y > _seaLevel;
    isBeforeNear = isBeforeNear && clip.z + clip.w > 0;
    isBeforeFar = isBeforeFar && clip.z <= FarthestCover * clip.w;
    isWithin = isWithin && std::abs(clip.x) <= Guard * clip.w && std::abs(clip.y) <= Guard * clip.w;
    window[k] = (Point{clip.x, clip.y} / double(clip.w) * 0.5 + 0.5) * Point{_screen};
  }
  if (!isAbove) return;
  if (!isBeforeNear) {
    _uses[triangle] = Use::Rim;  // its part before the near plane is weighed as it is filled
  } else if (isBeforeFar && TwiceArea(window) < -SmallestArea) {
    _uses[triangle] = isWithin ? Use::Exact : Use::Rim;
  }
}

void SeaCover::Fill(const CoverMesh& mesh, std::size_t triangle) {
  const std::uint32_t* corners = &mesh.Indices[3 * triangle];
  const std::array<Vec4, 3> clip{_clip[corners[0]], _clip[corners[1]], _clip[corners[2]]};
  ClipToNear(clip, _clipped);
  const std::vector<Vec4>& clipped = _clipped;
  if (clipped.size() < 3) return;
  std::array<Point, 4> window;
  std::array<bool, 4> keepsClear;
  for (std::size_t k = 0; k < clipped.size(); ++k) {
    const Vec4 corner = clipped[k];
    if (!(corner.w > 0) || corner.z > FarthestCover * corner.w) return;
    window[k] = (Point{corner.x, corner.y} / double(corner.w) * 0.5 + 0.5) * Point{_screen};
    keepsClear[k] = _uses[triangle] != Use::Exact || !IsShared(mesh, 3 * triangle + k);
  }
  const std::span polygon = std::span{window}.first(clipped.size());
  if (TwiceArea(polygon) < -SmallestArea) Fill(polygon, std::span{keepsClear}.first(clipped.size()));
}

// A pixel counts when its centre lies on the inner side of every edge, or on a shared edge itself, and clear of a rim
// by the margin. Front faces wind clockwise, so the inner side of an edge is on its right.
void SeaCover::Fill(std::span<const Point> polygon, std::span<const bool> keepsClear) {
  // Each edge bounds a row on one side at x = Offset + Slope * y, where its way.y * (x - from.x) - way.x * (y - from.y)
  // reaches the least.
  struct Bound {
    double Offset, Slope;
  };
  std::array<Bound, 4> lefts, rights;
  std::size_t leftCount = 0, rightCount = 0;
  const auto [lowest, highest] = std::ranges::minmax(polygon, {}, [](Point corner) { return corner.y; });
  double low = lowest.y, high = highest.y;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const Point from = polygon[k], way = polygon[(k + 1) % polygon.size()] - from;
    const double least = keepsClear[k] ? Margin * glm::length(way) : 0.0;
    if (way.y == 0) {  // it bounds the rows instead
      const double edge = from.y - least / way.x;
      if (way.x > 0) high = std::min(high, edge);
      if (way.x < 0) low = std::max(low, edge);
      continue;
    }
    const Bound bound{from.x + (least - way.x * from.y) / way.y, way.x / way.y};
    (way.y > 0 ? lefts[leftCount++] : rights[rightCount++]) = bound;
  }
  const int first = std::max(int(std::ceil(low - 0.5)), 0), last = std::min(int(std::floor(high - 0.5)), _screen.y - 1);
  for (int y = first; y <= last; ++y) {
    const double centre = y + 0.5;
    double left = 0.5, right = _screen.x - 0.5;
    for (std::size_t k = 0; k < leftCount; ++k) left = std::max(left, lefts[k].Offset + lefts[k].Slope * centre);
    for (std::size_t k = 0; k < rightCount; ++k) right = std::min(right, rights[k].Offset + rights[k].Slope * centre);
    const int from = int(std::ceil(left - 0.5)), to = int(std::floor(right - 0.5));
    if (from <= to) FillRow(y, from, to);
  }
}

bool SeaCover::IsShared(const CoverMesh& mesh, std::size_t edge) const {
  const std::uint32_t other = mesh.Across[edge];
  return other != CoverMesh::None && _uses[other] == Use::Exact;
}

void SeaCover::FillRow(int y, int first, int last) {
  std::uint64_t* row = &_bits[std::size_t(y) * std::size_t(_words)];
  const int firstWord = first / WordBits, lastWord = last / WordBits;
  const std::uint64_t fromFirst = ~std::uint64_t{0} << (first % WordBits);
  const std::uint64_t toLast = ~std::uint64_t{0} >> (WordBits - 1 - last % WordBits);
  if (firstWord == lastWord) {
    row[firstWord] |= fromFirst & toLast;
    return;
  }
  row[firstWord] |= fromFirst;
  for (int word = firstWord + 1; word < lastWord; ++word) row[word] = ~std::uint64_t{0};
  row[lastWord] |= toLast;
}

bool SeaCover::Covers(IVec2 pixel) const {
  if (!_isAboveWater) return false;
  const std::uint64_t word = _bits[std::size_t(pixel.y) * std::size_t(_words) + std::size_t(pixel.x / WordBits)];
  return (word >> (pixel.x % WordBits) & 1) != 0;
}

bool SeaCover::CoversAll(IVec2 low, IVec2 high) const {
  if (!_isAboveWater) return false;
  for (int y = low.y; y < high.y; ++y) {
    const std::uint64_t* row = &_bits[std::size_t(y) * std::size_t(_words)];
    for (int x = low.x; x < high.x;) {
      const int word = x / WordBits, end = std::min(high.x, (word + 1) * WordBits);
      const int count = end - x;
      const std::uint64_t wanted = (count == WordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1)
                                   << (x % WordBits);
      if ((row[word] & wanted) != wanted) return false;
      x = end;
    }
  }
  return true;
}

void SeaCover::OpenAreas(std::vector<std::pair<IVec2, IVec2>>& areas) const {
  areas.clear();
  std::vector<std::size_t> above;  // the areas that reach down to the row of tiles before
  std::vector<std::size_t> here;
  for (int top = _screen.y; top > 0; top -= Tile) {
    const int bottom = std::max(top - Tile, 0);
    here.clear();
    for (int x = 0; x < _screen.x;) {
      const auto isOpen = [&](int left) { return !CoversAll({left, bottom}, {std::min(left + Tile, _screen.x), top}); };
      if (!isOpen(x)) {
        x += Tile;
        continue;
      }
      const int left = x;
      while (x < _screen.x && isOpen(x)) x += Tile;
      const int right = std::min(x, _screen.x);
      const auto same = std::ranges::find_if(
          above, [&](std::size_t i) { return areas[i].first.x == left && areas[i].second.x == right; });
      if (same != above.end()) {
        areas[*same].first.y = bottom;
        here.push_back(*same);
      } else {
        areas.push_back({{left, bottom}, {right, top}});
        here.push_back(areas.size() - 1);
      }
    }
    std::swap(above, here);
  }
}

}  // namespace wd
