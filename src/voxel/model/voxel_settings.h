#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace wd::Krumbel {

enum class GenerationType { Normal, Safe, Fast };
enum class DestructionType { PassiveVoxelRemoval, ActiveVoxelRemoval, FragmentationRemoval, PreCalculatedFragments };

struct DestructionGeneralSettings {
  float minCollisionMag = 0.35f;    // a hit must be stronger
  float collisionStrength = 30;     // voxels removed for each unit of strength
  float collisionForce = 0.1f;      // N s, on each piece that flies off
  bool physicsOnCollision = false;  // the first hit gives the object a rigid body
  float maxVoxelDistance = 10;      // a hit's reach: cells, but metres for prepared fragments
};

struct DestructionSoundSettings {
  std::vector<std::string> collisionClip{"Destruction1"};
  float soundVolumeScale = 100;  // the strength that sounds at full volume
};

struct DestructionFragmentNRSettings {
  int minFragmentSize = 2;
  int maxFragmentSize = 10;  // exclusive
};

struct DestructionFragmentRSettings {
  float relativeFragmentScale = 0.5f;  // a clump's voxels for each unit of strength
};

struct DestructionPreFragmentSettings {
  bool useJobFragmentation = true;
  float fragSphereRadiusMin = 2;  // cells
  float fragSphereRadiusMax = 5;
};

struct BodyConstraints {
  glm::bvec3 FreezePosition, FreezeRotation;
};

enum class CollisionMode { Discrete, Continuous };

/// What the objects of a file's later models take over from the first. Copies share the five records.
struct VoxelSettings {
  std::string path;  // among the assets
  bool startWithPhysics = false;
  bool useConvexCollider = false;
  bool addVoxelCollider = false;
  float collisionScale = 1;
  float objectScale = 1;           // m to a cell
  int loadingTime = 1;             // frames that a rebuild may take before it is waited for
  bool delayRecalculation = true;  // debris appears together with the rebuilt mesh
  bool isResetable = false;
  bool use32BitInt = false;  // also where 16 bits would do
  GenerationType generationType = GenerationType::Safe;

  float totalMass = 10;  // kg, of all the grid's cells
  float drag = 0;
  float angularDrag = 0.05f;
  BodyConstraints constraints;
  bool interpolation = true;
  CollisionMode collisionMode = CollisionMode::Discrete;

  bool destructible = false;
  DestructionType destructionType = DestructionType::PreCalculatedFragments;
  bool relativeSize = false;  // clumps grow with the hit's strength
  Template particle;
  std::shared_ptr<DestructionGeneralSettings> destructionGS;
  std::shared_ptr<DestructionSoundSettings> destructionSS;
  std::shared_ptr<DestructionFragmentNRSettings> destructionFNRS;
  std::shared_ptr<DestructionFragmentRSettings> destructionFRS;
  std::shared_ptr<DestructionPreFragmentSettings> destructionPFS;

  bool debug = false;  // logs progress, and gives each prepared fragment a colour of its own
  MaterialPtr material = PlainMaterial();

  VoxelSettings() { ResetRecords(); }

  void ResetRecords() {
    destructionGS = std::make_shared<DestructionGeneralSettings>();
    destructionSS = std::make_shared<DestructionSoundSettings>();
    destructionFNRS = std::make_shared<DestructionFragmentNRSettings>();
    destructionFRS = std::make_shared<DestructionFragmentRSettings>();
    destructionPFS = std::make_shared<DestructionPreFragmentSettings>();
  }
};

}  // namespace wd::Krumbel
