#include <glm/gtc/matrix_access.hpp>

#include "engine/physics/joint.h"

#include "support/physics_test.h"

namespace wd {
namespace {

/// Every point at which its body was held in the last step.
struct ContactLog : Component {
  std::vector<Vec3> Points;

  void OnContactStay(const Collision& collision) override {
    Points.clear();
    for (const ContactPoint& contact : collision.Contacts) Points.push_back(contact.Point);
  }
};

struct RubbleTest : PhysicsTest {
  /// A box of rubble, or a hull of the same box, at rest with its bottom on the ground at `at`.
  static RigidBody& AddPiece(bool isHull, Vec3 at, Vec3 size, float turn = 0) {
    return AddRubble({at + Vec3{0, size.y / 2, 0}, AngleAxis(turn, Axis::Up)}, size, isHull, 30);
  }

  /// How far the piece's lowest corner stands over y = 0, in metres.
  static float Clearance(const RigidBody& body, Vec3 size) {
    const glm::mat3 turn = glm::mat3_cast(body.Rotation());
    return body.Position().y - glm::dot(glm::abs(glm::row(turn, 1)), size / 2.0f);
  }
};

/// A piece laid on the road stays where it lies: on a face, across a seam between triangles or meshes, and reaching
/// out over the edge of a mesh. It neither sinks nor floats, stays level, and is held on the face, just as on a block.
TEST_F(RubbleTest, APieceLaidOnTrianglesRestsOnThemWhereverItLies) {
  AddSheet({}, 8, 2);              // cells of 4 m, cut along x = z
  AddSheet({{8.3f, 0, 0}}, 8, 2);  // 30 cm beyond the first's edge at x = 4
  AddBlock({0, -0.5f, 30}, {10, 1, 10});
  struct Lay {
    const char* Where;
    Vec3 At;
    Vec3 Size;
    float Turn;  // degrees about the up axis
  };
  const Vec3 crate{0.6f, 0.4f, 0.5f}, plank{0.5f, 0.1f, 0.3f};
  for (const Lay& lay :
       {Lay{"in a face", {1.5f, 0, -1.2f}, crate, 0}, Lay{"across the diagonal", {1, 0, 1}, crate, 20},
        Lay{"across a cell's edge", {0, 0, 2}, crate, 0}, Lay{"where four cells meet", {0, 0, 0}, crate, 45},
        Lay{"2 cm onto each mesh", {4.15f, 0, 1}, Vec3{0.34f, 0.1f, 0.3f}, 0},
        Lay{"5 cm out over the edge", {3.8f, 0, -1}, plank, 0},
        Lay{"a corner out over the edge", {3.9f, 0, -2.5f}, plank, 30}}) {
    for (const bool isHull : {false, true}) {
      const std::string what = std::string(lay.Where) + (isHull ? ", hull" : ", box");
      const auto settle = [&](Vec3 at) {
        RigidBody& body = AddPiece(isHull, at, lay.Size, lay.Turn);
        auto& log = body.Owner().Add<ContactLog>();
        RunSteps(60);
        EXPECT_GT(glm::dot(body.Owner().Up(), Axis::Up), std::cos(glm::radians(2.0f))) << what;
        EXPECT_LT(glm::length(body.Velocity), 0.05f) << what;
        EXPECT_FALSE(log.Points.empty()) << what;
        float highest = -Infinity;
        for (const Vec3& point : log.Points) highest = std::max(highest, std::abs(point.y));
        const std::pair rest{Clearance(body, lay.Size), highest};
        body.Owner().Destroy();
        RunSteps(1);
        return rest;
      };
      const auto [onBlock, heldOnBlock] = settle({0, 0, 30});
      const auto [onMesh, heldOnMesh] = settle(lay.At);
      EXPECT_NEAR(onMesh, onBlock, 0.01f) << what;
      EXPECT_LT(heldOnMesh, heldOnBlock + 0.005f) << what;
    }
  }
}

/// A hull on a turned child of its body, as a loose voxel fragment has, rests, and is found by a ray, just as the
/// same hull made turned does.
TEST_F(RubbleTest, AHullTurnedWithinItsBodyRestsAndIsFoundAsTurned) {
  AddBlock({0, -0.5f, 0}, {10, 1, 10});
  const Vec3 size{0.4f, 1, 0.2f};
  for (const Vec3& axis : {Axis::Right, Axis::Forward}) {
    const Quat turn = AngleAxis(-90, axis);
    const auto settle = [&](bool isChildTurned) {
      Object& piece = Object::Create("Piece");
      piece.SetPosition({0, 1, 0});
      auto& hull = piece.AddChild("Model", {}, isChildTurned ? turn : Quat{}).Add<MeshCollider>();
      hull.SharedMesh = MeshBuilder().Box({}, isChildTurned ? size : glm::abs(turn * size)).Build();
      hull.Convex = true;
      auto& body = piece.Add<RigidBody>();
      body.Mass = 5;
      RunSteps(60);
      const Vec3 middle = body.WorldCenterOfMass();
      const auto hit = Physics::Raycast(middle + Vec3{0, 2, 0}, -Axis::Up, 3);
      piece.Destroy();
      RunSteps(1);
      return std::pair{middle.y, hit ? hit->Point.y : -Infinity};
    };
    const auto [turnedRest, turnedTop] = settle(true);
    const auto [madeRest, madeTop] = settle(false);
    EXPECT_NEAR(turnedRest, madeRest, 0.002f);
    EXPECT_NEAR(turnedTop, madeTop, 0.002f);
    EXPECT_GT(madeTop, glm::abs(turn * size).y);
  }
}

/// A thin panel, tipped on one edge and sliding along a seam between triangles, slowly or fast, is held on both sides
/// of it: it neither sinks into the road nor drops through.
TEST_F(RubbleTest, AThinPanelSlidingAlongASeamStaysOnTheRoad) {
  AddSheet({}, 80, 8);  // cells of 10 m, with a seam along x = 0
  const Vec3 size{0.9f, 0.02f, 0.6f};
  for (const float speed : {2.0f, 8.0f}) {
    for (const bool isHull : {false, true}) {
      const Quat tipped = AngleAxis(10, Axis::Forward);
      const float lift = glm::dot(glm::abs(glm::row(glm::mat3_cast(tipped), 1)), size / 2.0f);
      RigidBody& panel = AddRubble({{0.05f, lift, -4}, tipped}, size, isHull, 8);
      panel.Velocity = {0, 0, speed};
      float deepest = Infinity;
      for (int step = 0; step < 150; ++step) {
        RunSteps(1);
        deepest = std::min(deepest, Clearance(panel, size));
      }
      EXPECT_GT(deepest, -0.02f) << (isHull ? "hull" : "box") << " at " << speed << " m/s";
      panel.Owner().Destroy();
      RunSteps(1);
    }
  }
}

/// Rubble that meets a triangle only beyond its edges is left to the triangles beyond a seam, but not beyond a sharp
/// edge, where nothing else holds it: a plank laid across a ridge rests on the ridge.
TEST_F(RubbleTest, APlankAcrossARidgeRestsOnIt) {
  const float slope = std::tan(glm::radians(15.0f)), top = 2 * slope;
  MeshBuilder roof;
  roof.Quad({-2, 0, -2}, {-2, 0, 2}, {0, top, 2}, {0, top, -2});
  roof.Quad({0, top, -2}, {0, top, 2}, {2, 0, 2}, {2, 0, -2});
  Object::Create("Roof").Add<MeshCollider>().SharedMesh = roof.Build();
  const Vec3 size{1.2f, 0.05f, 0.3f};
  for (const bool isHull : {false, true}) {
    RigidBody& plank = AddPiece(isHull, {0, top + 0.01f, 0}, size);
    float lowest = Infinity;
    for (int step = 0; step < 60; ++step) {
      RunSteps(1);
      lowest = std::min(lowest, plank.Position().y - (top - slope * std::abs(plank.Position().x)));
    }
    EXPECT_GT(lowest, 0) << (isHull ? "hull" : "box") << ": its middle sank into the roof";
    plank.Owner().Destroy();
    RunSteps(1);
  }
}

/// A chip that was still before the step cannot reach a wall by its own motion, but a heavy body that touches it, or
/// holds it by a joint, throws it across in one step: the chip must still stop at the wall, not pass through it.
TEST_F(RubbleTest, DebrisThrownByWhatTouchesOrHoldsItStopsAtAWall) {
  AddSheet({{}, AngleAxis(-90, Axis::Forward)}, 20, 10);  // the plane x = 0, facing +x
  struct Throw {
    const char* How;
    bool IsHeld;       // a metre off and holding it, or pressed on its side
    bool ChipIsFirst;  // either may be the first of their pair
  };
  for (const Throw& thrown :
       {Throw{"pushed", false, true}, Throw{"pushed, pusher first", false, false}, Throw{"held", true, true}}) {
    const auto addChip = [] { return &AddCrate({0.5f, 0.5f, 0.3f}, Vec3{0.2f}, 1); };
    RigidBody* chip = thrown.ChipIsFirst ? addChip() : nullptr;
    RigidBody& pusher = AddCrate({thrown.IsHeld ? 1.5f : 1.09f, 0.5f, 0.3f}, Vec3{1}, 500);
    if (!chip) chip = addChip();
    if (thrown.IsHeld) chip->Owner().Add<HingeJoint>().ConnectedBody = &pusher;
    for (RigidBody* body : {chip, &pusher}) body->UseGravity = false;
    RunSteps(2);
    pusher.Velocity = {-40, 0, 0};  // 0.8 m a step
    RunSteps(1);
    EXPECT_GT(chip->Position().x, 0) << thrown.How;
    RunSteps(10);
    EXPECT_GT(chip->Position().x, 0) << thrown.How;
    chip->Owner().Destroy();
    pusher.Owner().Destroy();
    RunSteps(1);
  }
}

}  // namespace
}  // namespace wd
