/*
 * Runs a bomb, a weapon and an inventory for the demo. The bomb waits out its delay, damages and
 * pushes what is in reach and destroys itself, while the weapon strikes on a timer or throws a
 * copy of its prefab. Both deal damage through the VoxelObject on the root of a collider they
 * find. The inventory keeps one item chosen and changes it with the mouse wheel.
 */
#include "voxel/demo/demo_items.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {
namespace {

constexpr float BlastSeconds = 2;
constexpr float ReloadSeconds = 3;

void SetChosen(const Item& item, bool isChosen) {
  item.overlay->Owner().SetActive(isChosen);
  for (const Ref<Object>& object : item.activateObj) object->SetActive(isChosen);
  for (const Ref<Object>& object : item.deactivateObj) object->SetActive(!isChosen);
}

}  // namespace

Routine Demo_Bomb::CountDown() {
  co_await WaitSeconds(triggerDelay);
  Explode();
}

void Demo_Bomb::Explode() {
  if (particle) {
    particle->Play();
    // Cut loose from the bomb, which is destroyed below, the particles can play on for their 2
    // seconds.
    particle->Owner().SetParent(nullptr);
    particle->Owner().Destroy(BlastSeconds);
  }
  const Vec3 center = Owner().Position();
  for (Collider* collider : Physics::OverlapSphere(center, radius)) {
    Object& root = collider->Owner().Root();
    const Vec3 offset = collider->Owner().Position() - center, away = Normalized(offset);
    if (auto* target = root.Get<VoxelObject>()) target->AddDestruction(force, center, away, overrideMax);
    auto* body = root.Get<RigidBody>();
    // The bomb does not push itself. A collider right at the centre gives no direction, and
    // skipping it also avoids a division by zero.
    if (body && &root != &Owner() && away != Vec3{}) {
      // The push weakens with distance: a force of 100 at 4 units gives an impulse of 25.
      body->AddForce(away * force / glm::length(offset), ForceMode::Impulse);
    }
  }
  Owner().Destroy();
}

// The first strike comes only after one full cycle.
void Demo_Weapon::OnStarted() { nextTimeToFire = Time::Now() + fireCycle; }

void Demo_Weapon::OnFrame() {
  if (isHitable && Time::Now() > nextTimeToFire) {
    nextTimeToFire = Time::Now() + fireCycle;
    Hit();
  }
  if (isThrowable && Input::WentDown(Key::MouseRight)) Throw();
}

void Demo_Weapon::Hit() {
  const Object& eye = mainCamera->Owner();
  const Vec3 center = eye.Position() + eye.Forward() * hitOffset;
  for (Collider* collider : Physics::OverlapSphere(center, hitRadius, {.Layers = hitLayer})) {
    auto* target = collider->Owner().Root().Get<VoxelObject>();
    if (target) target->AddDestruction(hitStrength, center, -eye.Forward());
  }
}

void Demo_Weapon::Throw() {
  auto& body = Instantiate(throwingPrefab, Owner().WorldPose()).Require<RigidBody>();
  body.AddForce(mainCamera->Owner().Forward() * throwingForce, ForceMode::VelocityChange);
  body.AddTorque(Random().InsideUnitSphere() * throwingTorque, ForceMode::VelocityChange);
  Show(false);
  Invoke(ReloadSeconds, [this] { Activate(); });
}

void Demo_Weapon::Show(bool isShown) {
  // Showing also reaches renderers on inactive children, while hiding passes those over.
  for (auto* renderer : Owner().GetAllInChildren<MeshRenderer>(isShown ? Inactive::Include : Inactive::Skip)) {
    renderer->SetEnabled(isShown);
  }
}

void Demo_SimpleInventory::OnStarted() {
  for (const Item& item : items) item.overlay->Owner().SetActive(false);
  currentItem = 0;
  // Needs at least one item in the list.
  SetChosen(items.at(0), true);
}

void Demo_SimpleInventory::OnFrame() {
  const float scroll = InputSystem::Get().Value(Analog::MouseWheel);
  if (scroll == 0) return;
  const int next = currentItem + int(std::lrint(-scroll)), count = int(items.size());
  // A step past either end lands on the other end, however far it goes: with 4 items, 3 + 2 gives
  // 0, not 1.
  SelectItem(next >= count ? 0 : next < 0 ? count - 1 : next);
}

void Demo_SimpleInventory::SelectItem(int i) {
  // Looked up before anything is switched, so a bad index fails with the old item still chosen.
  const Item& next = items.at(i);
  // The old item goes off before the new one comes on, so an object that both list ends up as the
  // new one wants it.
  SetChosen(items.at(currentItem), false);
  currentItem = i;
  SetChosen(next, true);
}

}  // namespace wd::Krumbel
