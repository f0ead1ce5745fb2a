/*
 * Hangs crates on joints, steps the world, and compares where they settle, or whether they fall,
 * with simple statics. AddFlap attaches the joint under test to a crate, and each test then sets
 * its limits, spring, breaking force or connected body before stepping.
 */
#include "engine/physics/joint.h"

#include "support/physics_test.h"

namespace wd {
namespace {

struct JointTest : PhysicsTest {
  /// A 10 kg flap that reaches forward from a hinge at the origin.
  template <class Kind>
  Kind& AddFlap() {
    // The crate's centre is half a metre ahead of the origin, so an anchor half a metre back in
    // its own space puts the hinge at the origin.
    auto& joint = AddCrate({0, 0, 0.5f}, {1, 0.1f, 1}).Owner().template Add<Kind>();
    joint.Anchor = {0, 0, -0.5f};
    return joint;
  }
  // Positive pitch dips the front of the flap, so its weight drives it to the upper limit.
  static float PitchOf(const Joint& joint) { return DeltaAngle(0, EulerAngles(joint.Owner().Rotation()).x); }
};

TEST_F(JointTest, AHingeRestsOnItsLimitAndFollowsItsSpring) {
  auto& hinge = AddFlap<HingeJoint>();
  hinge.UseLimits = true;
  hinge.Limits = {-70, 30};
  RunSteps(75);
  EXPECT_NEAR(PitchOf(hinge), 30, 1);

  hinge.UseSpring = true;
  // Weight pulls the flap short of the target of -50: 10 kg at half a metre gives about 33 N m at
  // that angle, and 33 / 1000 rad is about 1.9 degrees, hence -48.
  hinge.Spring = {1000, 50, -50};
  RunSteps(75);
  EXPECT_NEAR(PitchOf(hinge), -48, 2);
  EXPECT_THAT(hinge.Owner().TransformPoint(hinge.Anchor), IsNear(Vec3{}, 0.01f));
}

TEST_F(JointTest, AConfigurableJointLimitsEachAxis) {
  auto& joint = AddFlap<ConfigurableJoint>();
  joint.LinearLimits[1] = 0.3f;
  joint.AngularLimits = {JointLimits{-5, 20}, JointLimits{}, JointLimits{}};
  RunSteps(75);
  EXPECT_NEAR(PitchOf(joint), 20, 1);
  EXPECT_NEAR(glm::length(joint.Owner().TransformPoint(joint.Anchor)), 0.3f, 0.02f);
}

TEST_F(JointTest, ASoftSlideLimitGivesAsItsSpringAndSettles) {
  constexpr float Mass = 2, Weight = Mass * 9.81f;  // kg, N
  for (const float spring : {0.0f, 2000.0f, 8000.0f}) {
    // The offset puts the crates at x = 0, 2 and 8, since those of earlier passes stay in the
    // world.
    auto& joint = AddCrate({spring / 1000, 0, 0}, Vec3{1}, Mass).Owner().Add<ConfigurableJoint>();
    joint.AngularLimits = {JointLimits{}, JointLimits{}, JointLimits{}};
    joint.LinearLimitSpring = {spring, spring / 20};
    const Vec3 start = joint.Owner().Position();
    RunSteps(100);
    const float sag = start.y - joint.Owner().Position().y;
    // The weight of 19.62 N gives 9.8 mm at 2000 N/m and 2.5 mm at 8000. A spring of zero means a
    // hard limit, with no sag.
    EXPECT_NEAR(sag, spring > 0 ? Weight / spring : 0, 0.0005f) << spring;
    EXPECT_LT(glm::length(joint.Owner().Require<RigidBody>().Velocity), 0.001f) << spring;
  }
}

TEST_F(JointTest, AJointBreaksAboveItsForceOnly) {
  struct Listener : Component {
    std::vector<float> Forces;
    void OnJointBroken(float force) override { Forces.push_back(force); }
  };
  const Ref hinge = AddFlap<HingeJoint>();
  auto& listener = hinge->Owner().Add<Listener>();
  // With the anchor straight above the centre the joint carries just the weight, 98.1 N, which
  // lies between the two breaking forces.
  hinge->Anchor = {0, 0.5f, 0};
  hinge->BreakForce = 110;
  RunSteps(20);
  ASSERT_TRUE(hinge);
  hinge->BreakForce = 90;
  RunSteps(50);
  EXPECT_FALSE(hinge);
  EXPECT_THAT(listener.Forces, testing::ElementsAre(testing::FloatNear(98, 2)));
  EXPECT_LT(listener.Owner().Position().y, -3);
}

TEST_F(JointTest, ABodyFallsWhenTheOneThatHeldItIsDestroyed) {
  RigidBody& post = AddCrate({0, 0, -0.5f});
  post.IsKinematic = true;
  auto& hinge = AddFlap<HingeJoint>();
  hinge.ConnectedBody = post;
  RunSteps(50);
  // While held, the centre stays within half a metre of the hinge, so it cannot be below -0.5.
  EXPECT_GT(hinge.Owner().Position().y, -0.6f);
  post.Owner().Destroy();
  RunSteps(75);
  EXPECT_LT(hinge.Owner().Position().y, -3);
}

}  // namespace
}  // namespace wd
