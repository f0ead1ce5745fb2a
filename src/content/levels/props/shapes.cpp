/*
 * Builds pieces that props share: two-coloured boxes and round bodies drawn into the caller's
 * MeshBuilder, and colliders and lettering hung on an Object. The mesh helpers leave their last
 * paint set, so a caller has to paint again before its next shape.
 */
#include "content/levels/props/shapes.h"

#include "content/ui/theme.h"

namespace wd::Levels {

void AddBandedBox(MeshBuilder& mesh, Vec3 center, Vec3 size, int axis, float band, Color first, Color second) {
  // The count is odd, so both ends get `first`: a length of 8 with bands of 2 gives 5 bands of
  // 1.6.
  const int count = int(size[axis] / band / 2) * 2 + 1;
  Vec3 piece = size;
  piece[axis] /= float(count);
  for (int i = 0; i < count; ++i) {
    Vec3 middle = center;
    const int fromMiddle = i - count / 2;
    middle[axis] += piece[axis] * float(fromMiddle);
    mesh.Painted(i % 2 ? second : first).Box(middle, piece);
  }
}

void AddGores(MeshBuilder& mesh, std::span<const Vec2> profile, int sides, Color first, Color second) {
  const auto point = [&](std::size_t row, int side) {
    // A radius of 0 becomes 0.01, which keeps the quads at a tip from losing an edge.
    return Euler(0, float(side) * 360 / float(sides), 0) * Vec3{0, profile[row].y, std::max(profile[row].x, 0.01f)};
  };
  for (int side = 0; side < sides; ++side) {
    mesh.Painted(side % 2 ? second : first);
    for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
      mesh.Quad(point(row, side), point(row, side + 1), point(row + 1, side + 1), point(row + 1, side));
    }
  }
}

BoxCollider& AddBoxCollider(Object& object, Vec3 center, Vec3 size) {
  auto& box = object.Add<BoxCollider>();
  box.Center = center;
  box.Size = size;
  return box;
}

WorldLabel& AddLettering(Object& parent, std::string text, Vec3 position, float size) {
  auto& label = parent.AddChild("Lettering", position).Add<WorldLabel>();
  label.Text = std::move(text);
  label.Style = Theme::Outlined(size);
  return label;
}

}  // namespace wd::Levels
