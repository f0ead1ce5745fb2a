/*
 * Drives a chassis at 25 m/s into a figure of three jointed bones as it is killed, and checks that
 * the figure is thrown, lands and stays joined.
 */
#include "engine/physics/ragdoll.h"

#include "support/physics_test.h"

namespace wd {
namespace {

using RagdollTest = PhysicsTest;

TEST_F(RagdollTest, ItTakesTheMomentumOfWhatHitItAndHoldsTogether) {
  AddSheet({}, 600);
  auto& ragdoll = Object::Create("Figure").Add<Ragdoll>();
  Object* parent = &ragdoll.Owner();
  for (Vec3 joint : {Vec3{0, 1.8f, 0}, Vec3{0, -0.6f, 0}, Vec3{0, -0.6f, 0}}) {
    // Each bone hangs from the last, at heights 1.8, 1.2 and 0.6 m, and parent ends as the lowest
    // one.
    parent = &parent->AddChild("Bone", joint);
    auto& capsule = parent->Add<CapsuleCollider>();
    capsule.Center = {0, -0.3f, 0};
    capsule.Radius = 0.12f;
    capsule.Height = 0.6f;
    capsule.SetEnabled(false);
    ragdoll.Bones.push_back({parent, 10, {{{-60, 60}, {-10, 10}, {-10, 10}}}});
  }
  AddChassis({0, 0, -2.6f}).Velocity = {0, 0, 25};
  ragdoll.Kill();
  RunSteps(25);
  EXPECT_GT(parent->Position().z, 12);
  EXPECT_GT(parent->Position().y, 3);
  RunSteps(500);
  EXPECT_NEAR(parent->Position().y, 0.15f, 0.15f);
  EXPECT_THAT(parent->LocalPosition(), IsNear(Vec3(0, -0.6f, 0), 0.03f));
}

}  // namespace
}  // namespace wd
