#include "engine/render/text/distance_field.h"

namespace wd {
namespace {

/// A point of the outline, as seen from a pixel.
struct Nearest {
  Vec2 Offset{1e4f};
  float Squared = LengthSquared(Offset);  // kept, since each pixel weighs a dozen offsets against it

  void Set(Vec2 offset) {
    Offset = offset;
    Squared = LengthSquared(offset);
  }
  void Consider(Vec2 offset) {
    if (const float squared = LengthSquared(offset); squared < Squared) Offset = offset, Squared = squared;
  }
};

/// A partly covered pixel holds a piece of the outline; the slope of the coverage tells where.
std::vector<Nearest> FindOutline(const std::vector<float>& coverage, IVec2 size) {
  std::vector<Nearest> nearest(coverage.size());
  for (int y = 1; y + 1 < size.y; ++y) {
    for (int x = 1; x + 1 < size.x; ++x) {
      const int i = y * size.x + x;
      const Vec2 slope{coverage[i + 1] - coverage[i - 1], coverage[i + size.x] - coverage[i - size.x]};
      const bool isOnOutline = (coverage[i] > 0 && coverage[i] < 1) || LengthSquared(slope) >= 1;
      if (isOnOutline) nearest[i].Set(Normalized(slope) * (0.5f - coverage[i]));
    }
  }
  return nearest;
}

/// Hands each pixel's nearest point on to the pixels after it; `step` is 1 or -1.
void Sweep(std::vector<Nearest>& nearest, IVec2 size, int step) {
  const auto inherit = [&](int i, IVec2 from) {
    nearest[i].Consider(nearest[i + from.y * size.x + from.x].Offset + Vec2{from});
  };
  for (int row = 1; row < size.y; ++row) {
    const int start = (step > 0 ? row : size.y - 1 - row) * size.x;
    for (int x = 0; x < size.x; ++x) {
      inherit(start + x, {0, -step});
      if (x > 0) inherit(start + x, {-1, 0}), inherit(start + x, {-1, -step});
      if (x + 1 < size.x) inherit(start + x, {1, -step});
    }
    for (int x = size.x - 2; x >= 0; --x) inherit(start + x, {1, 0});
  }
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, IVec2 size) {
  std::vector<Nearest> nearest = FindOutline(coverage, size);
  Sweep(nearest, size, 1);
  Sweep(nearest, size, -1);
  std::vector<float> distances(coverage.size());
  for (std::size_t i = 0; i < distances.size(); ++i) {
    distances[i] = std::sqrt(nearest[i].Squared) * Sign(coverage[i] - 0.5f);
  }
  return distances;
}

}  // namespace wd
