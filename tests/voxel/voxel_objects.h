/*
 * Gives voxel tests one shared way to set up a VoxelObject, strike it and measure what is left.
 * Unbuilt and Built both start from FromFile, and Built also runs two frames, so its result can be
 * hit or measured at once.
 */
#pragma once

#include "engine/physics/rigid_body.h"
#include "voxel/grids.h"
#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {

class VoxelObjects : public EngineTest {
 protected:
  static VoxelObject& FromFile(std::string name, std::string path) {
    auto& object = Object::Create(std::move(name)).Add<VoxelObject>();
    object.path = std::move(path);
    return object;
  }
  /// Built by hand, from a model made in the test.
  static VoxelObject& Unbuilt(std::string name = "Block") {
    VoxelObject& object = FromFile(std::move(name), "");
    object.buildObject = false;
    return object;
  }
  VoxelObject& Built(DestructionType type, IVec3 size = IVec3{6}, const char* fragments = nullptr) {
    VoxelObject& object = FromFile("Block", "");
    object.buildObject = false;
    object.isResetable = true;
    object.destructionType = type;
    // Given fragments, the model is built with destructible off, and the text is processed only
    // after the flag is on again.
    object.destructible = !fragments;
    object.BuildModel(Block(size), 0);
    object.destructible = true;
    if (fragments) object.ProcessFragments(fragments);
    RunFrames(2);
    return object;
  }
  static Vec3 CellAt(const VoxelObject& object, Vec3 cell) { return object.MeshFiler()->Owner().TransformPoint(cell); }
  static void Hit(VoxelObject& object, float strength, float reach = -1) {
    object.AddDestruction(strength, CellAt(object, {}), Axis::Up, reach);
  }
  static std::size_t Vertices(const VoxelObject& object) { return object.MeshFiler()->SharedMesh->Vertices.size(); }
  // Finds the rigid bodies of the whole scene, so bodies that a test made itself count too.
  static std::vector<RigidBody*> Pieces() { return Scene::FindAll<RigidBody>(); }
};

}  // namespace wd::Krumbel
