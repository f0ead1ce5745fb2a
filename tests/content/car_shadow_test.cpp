#include "content/cars/car_rig.h"
#include "content/cars/player_car.h"
#include "content/driving/vehicle_settings.h"
#include "engine/render/mesh_renderer.h"
#include "support/physics_test.h"

namespace wd {
namespace {

using CarShadow = PhysicsTest;

/// Whether the whole line through `point` along `direction` crosses the triangle.
bool Crosses(Vec3 point, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, across = glm::cross(direction, ac);
  const float determinant = glm::dot(ab, across);
  if (std::abs(determinant) < 1e-9f) return false;
  const Vec3 offset = point - a;
  const float u = glm::dot(offset, across) / determinant;
  const float v = glm::dot(direction, glm::cross(offset, ab)) / determinant;
  return u >= 0 && v >= 0 && u + v <= 1;
}

struct Split {
  std::vector<std::array<Vec3, 3>> Casting, Hidden;
};

/// The triangles of all the car's meshes, in the world, by whether they cast a shadow.
Split SplitByShadow(const Object& car) {
  Split split;
  for (const MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->CastsShadow) continue;
    const Mesh& mesh = *renderer->SharedMesh;
    const Mat4 toWorld = renderer->Owner().LocalToWorld();
    const auto at = [&](std::uint32_t index) { return Vec3{toWorld * Vec4{mesh.Vertices[index], 1}}; };
    for (std::size_t i = 0; i < mesh.SubMeshes.size(); ++i) {
      const Material& material = *renderer->Materials[std::min(i, renderer->Materials.size() - 1)];
      const Mesh::Triangles& indices = mesh.SubMeshes[i];
      for (std::size_t k = 0; k + 2 < indices.size(); k += 3)
        (material.CastsShadow ? split.Casting : split.Hidden)
            .push_back({at(indices[k]), at(indices[k + 1]), at(indices[k + 2])});
    }
  }
  return split;
}

/// What a car leaves out of its shadow would fall where the rest of it casts one already, from wherever the sun
/// stands, also with the car on its side or its roof.
TEST_F(CarShadow, LeavesOutOnlyWhatTheRestOfItCovers) {
  RegisterVehicleSettings();
  const std::array suns{Vec3{0, 1, 0},  Vec3{1, 1, 0},    Vec3{-1, 1, 0},      Vec3{0, 1, 1},
                        Vec3{0, 1, -1}, Vec3{1, 0.3f, 0}, Vec3{0.4f, 1, 0.7f}, Vec3{0, 0.3f, -1}};
  for (const PlayerCar& car : PlayerCars) {
    Object& made = Instantiate(CarTemplate(std::string(car.File)), Pose{});
    const Split split = SplitByShadow(made);
    EXPECT_GT(split.Hidden.size(), 300u) << car.File;
    for (std::size_t i = 0; i < split.Hidden.size(); ++i) {
      const auto& [a, b, c] = split.Hidden[i];
      const Vec3 middle = (a + b + c) / 3.0f, sun = Normalized(suns[i % suns.size()]);
      const bool isCovered =
          std::ranges::any_of(split.Casting, [&](const auto& t) { return Crosses(middle, sun, t[0], t[1], t[2]); });
      ASSERT_TRUE(isCovered) << car.File << " at " << middle.x << " " << middle.y << " " << middle.z << " sun " << sun.x
                             << " " << sun.y << " " << sun.z;
    }
    made.Destroy();
  }
}

}  // namespace
}  // namespace wd
