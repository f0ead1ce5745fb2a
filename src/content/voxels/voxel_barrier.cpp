#include "content/voxels/voxel_barrier.h"

#include "content/effects/emitters.h"
#include "content/layers.h"
#include "content/voxels/voxel_model.h"
#include "engine/core/random.h"
#include "vehicle/damage/vehicle_damage_controller.h"

namespace wd {
namespace {

constexpr float HoleRadius = 2.4f;  // m, at the foot of a wall
constexpr float HoleLeeway = 1.5f;  // m from a hole's middle within which a car passes untouched
constexpr float SpeedKept = 0.92f;
constexpr float DamageShare = 0.3f;    // of a crash into something solid
constexpr float WorstImpact = 11;      // m/s
constexpr float NoseDistance = 2;      // m from a car's middle
constexpr float GentlestSmash = 4;     // m/s; a creeping car still knocks the pieces down
constexpr float FullVolumeSpeed = 22;  // m/s
constexpr Between RubbleSeconds{2.2f, 3.4f};

class VoxelBarrier : public Component {
 public:
  Ref<Krumbel::VoxelObject> Voxels;
  Ref<ParticleSystem> Dust;
  Vec3 Size;
  bool Collapses = false;  // as a whole; otherwise only a hole opens

  void OnZoneEntered(Collider& other) override { OnZoneStay(other); }

  void OnZoneStay(Collider& other) override {
    RigidBody* car = other.Body();
    auto* damage = car ? car->Owner().Get<Vantor::VehicleDamageController>() : nullptr;
    if (!damage || !Voxels) return;
    const float across = Owner().InverseTransformPoint(car->Position()).x;
    if (std::ranges::any_of(_holes, [&](float hole) { return std::abs(hole - across) < HoleLeeway; })) return;
    _holes.push_back(across);
    if (Smash(across, car->Velocity)) Jolt(*car, *damage);
  }

 private:
  /// False when nothing was left to break there.
  bool Smash(float across, Vec3 velocity) {
    const float speed = std::max(glm::length(velocity), GentlestSmash);
    const Vec3 point = Owner().TransformPoint({across, Size.y / 2, 0}), foot = Owner().TransformPoint({across, 0, 0});
    const float reach = Collapses ? 2 * glm::length(Size) : std::hypot(HoleRadius, Size.y / 2);

    std::vector<Object*> standing;
    for (const auto& fragment : Voxels->Fragments()) {
      if (fragment && !fragment->Owner().IsActiveSelf()) standing.push_back(&fragment->Owner());
    }
    const auto isInReach = [&](const Object* piece) { return glm::distance(piece->Position(), point) <= reach; };
    if (std::ranges::none_of(standing, isInReach)) return false;

    Voxels->AddDestruction(speed, point, {}, reach);
    for (Object* piece : standing) {
      if (piece->IsActiveSelf()) Hurl(*piece, foot, Normalized(velocity) * speed);
    }
    Dust->Owner().SetPosition(foot + Axis::Up);
    Dust->Play();
    return true;
  }

  /// What is in the car's way flies on ahead of it; what is farther off rather topples.
  static void Hurl(Object& piece, Vec3 foot, Vec3 velocity) {
    auto& body = piece.Require<RigidBody>();
    const Vec3 offset = body.WorldCenterOfMass() - foot;
    const float share = Lerp(1.25f, 0.55f, glm::length(offset) / 8) * Random().Range(0.8f, 1.15f);
    const Vec3 spray = Normalized(offset) * 0.24f + Axis::Up * 0.1f + Random().InsideUnitSphere() * 0.1f;
    body.Velocity = (velocity + spray * glm::length(velocity)) * share;
    body.AngularVelocity = Random().InsideUnitSphere() * 9.0f;
    piece.Destroy(Random().Range(RubbleSeconds.Min, RubbleSeconds.Max));
  }

  static void Jolt(RigidBody& car, Vantor::VehicleDamageController& damage) {
    const Vec3 heading = Normalized(car.Velocity);
    damage.AddDamageToQueue({.DamagePoint = damage.CenterPoint() + heading * NoseDistance,
                             .DamageForce = ClampLength(-car.Velocity * DamageShare, WorstImpact),
                             .SurfaceNormal = -heading});
    car.Velocity *= SpeedKept;
  }

  std::vector<float> _holes;  // m along the barrier
};

ParticleSystem& AddDust(Object& parent) {
  return AddEmitter(parent, "Dust",
                    {.Look = ParticleLook::Puff,
                     .PlayOnActivate = false,
                     .Loop = false,
                     .Burst = 18,
                     .Shape = EmitterShape::Sphere,
                     .Radius = 1.8f,
                     .Lifetime = {0.6f, 1.2f},
                     .Speed = {3, 9},
                     .Size = {1.6f, 3},
                     .Spin = {-60, 60},
                     .StartColor = {{{0, Rgb(0xfff0d8)}, {1, Rgb(0xe8c39a)}}},
                     .ColorOverLife = FadingOut(0.45f, 0.2f),
                     .SizeOverLife = Swelling(0.4f),
                     .Drag = 2.5f});
}

}  // namespace

void AddVoxelBarrier(Object& root, VoxelShape shape, float width) {
  constexpr std::array Names{"wall", "tower", "statue"};
  const auto [voxels, size] = AddVoxelModel(Names[int(shape)], width, root.WorldPose(), &root);
  voxels.Owner().Layer = Layers::CarPart;  // the rubble never trips a car
  voxels.createCollider = false;
  voxels.delayRecalculation = false;  // a fast car is through in two frames
  voxels.loadingTime = 0;
  voxels.totalMass = 4000;
  voxels.drag = 0.25f;
  voxels.destructionPFS->useJobFragmentation = false;
  voxels.destructionGS->collisionStrength = 1e5f;  // the reach alone decides what breaks
  voxels.destructionSS->soundVolumeScale = FullVolumeSpeed;
  AddVoxelSounds();

  Object& zone = root.AddChild("Zone");
  zone.Layer = Layers::Zone;
  auto& box = zone.Add<BoxCollider>();
  box.IsTrigger = true;
  box.Center = {0, size.y / 2, 0};
  box.Size = size;

  auto& barrier = zone.Add<VoxelBarrier>();
  barrier.Voxels = voxels;
  barrier.Dust = AddDust(root);
  barrier.Size = size;
  barrier.Collapses = shape != VoxelShape::Wall;
}

}  // namespace wd
