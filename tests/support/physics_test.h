#pragma once

#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace wd {

class PhysicsTest : public EngineTest {
 protected:
  /// A square sheet of triangles without thickness, facing its object's up.
  static MeshCollider& AddSheet(const Pose& pose = {}, float size = 200, int cells = 40) {
    MeshBuilder builder;
    const auto at = [&](int x, int z) { return (Vec3(x, 0, z) / float(cells) - Vec3{0.5f, 0, 0.5f}) * size; };
    for (int x = 0; x < cells; ++x) {
      for (int z = 0; z < cells; ++z) builder.Quad(at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z));
    }
    auto& sheet = Object::Create("Sheet").Add<MeshCollider>();
    sheet.Owner().SetWorldPose(pose);
    sheet.SharedMesh = builder.Build();
    return sheet;
  }

  static BoxCollider& AddBlock(Vec3 position, Vec3 size) {
    auto& block = Object::Create("Block").Add<BoxCollider>();
    block.Owner().SetPosition(position);
    block.Size = size;
    return block;
  }

  static RigidBody& AddCrate(Vec3 position, Vec3 size = Vec3{1}, float mass = 10) {
    auto& body = AddBlock(position, size).Owner().Add<RigidBody>();
    body.Mass = mass;
    return body;
  }

  /// A piece of rubble: a box, or a convex hull of the same box.
  static RigidBody& AddRubble(const Pose& pose, Vec3 size, bool isHull, float mass) {
    Object& piece = Object::Create("Rubble");
    piece.SetWorldPose(pose);
    if (isHull) {
      auto& hull = piece.Add<MeshCollider>();
      hull.SharedMesh = MeshBuilder().Box({}, size).Build();
      hull.Convex = true;
    } else {
      piece.Add<BoxCollider>().Size = size;
    }
    auto& body = piece.Add<RigidBody>();
    body.Mass = mass;
    return body;
  }

  /// Two boxes of a car's size and weight, the lower one's floor at the body's origin.
  static RigidBody& AddChassis(Vec3 position) {
    RigidBody& body = AddCrate(position, {1.8f, 0.6f, 4.2f}, 1200);
    body.Owner().Require<BoxCollider>().Center = {0, 0.3f, 0};
    body.Owner().AddChild("Cabin", {0, 0.85f, -0.3f}).Add<BoxCollider>().Size = {1.5f, 0.5f, 2};
    body.ContinuousCollision = true;
    return body;
  }

  void RunSteps(int count) { RunFrames(count, Time::PhysicsStep); }
};

}  // namespace wd
