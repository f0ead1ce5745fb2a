/*
 * Shatters blocks into cells and checks the pieces by geometry, then demolishes standing bodies in
 * a running physics world and checks where their rubble ends up. The scene tests share one path: a
 * template builds an object with a FractureBody, Demolish sets it going, and the steps that follow
 * add rigid bodies below that object. Those bodies are the chunks, so the tests find them by
 * searching its children.
 */
#include "engine/destruction/fracture_body.h"
#include "support/physics_test.h"

namespace wd {
namespace {

TEST(Voronoi, TheCellsFillTheBlockAndFaceOutward) {
  RandomStream random;
  for (const FractureBlock& block :
       {FractureBlock{.Size{12, 6, 1}}, FractureBlock{.Size{3, 9, 4}, .Sides = 8, .TopScale = 0.4f},
        FractureBlock{.Size{2, 2, 2}, .TopScale = 0}}) {
    const std::vector<FractureCell> cells = Shatter(block, 40, random);
    ASSERT_EQ(cells.size(), 40u);
    float volume = 0;
    for (const FractureCell& cell : cells) {
      volume += cell.Volume;
      for (std::size_t i = 0; i < cell.Shape->Vertices.size(); ++i) {
        // A positive product at a vertex puts that face's plane in front of the shape's origin, so
        // the origin lies inside the cell and the normal points away from it.
        ASSERT_GT(glm::dot(cell.Shape->Vertices[i], cell.Shape->Normals[i]), 0);
      }
    }
    EXPECT_NEAR(volume / block.Volume(), 1, 1e-3);
  }
}

using FractureTest = PhysicsTest;

TEST_F(FractureTest, AWallStandsUntilDemolishedAndThenComesDownFromThePointOfImpact) {
  struct Trigger : Component {
    // The first contact starts the collapse, so the car has to touch the wall before any chunk
    // exists.
    void OnContactBegan(const Collision&) override { Owner().Require<FractureBody>().Demolish(); }
  };
  AddSheet({}, 600);
  Object& wall = Instantiate(Template{"Wall", [](Object& root) {
                                        root.Add<Trigger>();
                                        root.Add<FractureBody>().Blocks = {{.Place{{0, 6, 20}}, .Size{30, 12, 2}}};
                                      }});
  RunSteps(10);
  EXPECT_TRUE(wall.GetAllInChildren<RigidBody>().empty());

  RigidBody& car = AddChassis({-10, 0.5f, 14});
  car.Velocity = {0, 0, 30};
  RunSteps(10);
  const std::vector<RigidBody*> first = wall.GetAllInChildren<RigidBody>();
  ASSERT_FALSE(first.empty());
  // The car hits at x -10. Ten steps on, chunks have come loose on that side alone, so the
  // collapse spreads from the impact instead of freeing the whole wall at once.
  for (const RigidBody* chunk : first) EXPECT_LT(chunk->Position().x, 0);

  RunSteps(300);
  const std::vector<RigidBody*> chunks = wall.GetAllInChildren<RigidBody>();
  EXPECT_GE(chunks.size(), 100u);
  EXPECT_LT(std::ranges::count_if(chunks, [](const RigidBody* chunk) { return chunk->Position().y > 6; }), 5);
  EXPECT_GT(car.Position().z, 25);
}

TEST_F(FractureTest, ATowerKeelsOverAboutItsOwnAxisAndItsChunksKeepTheSwing) {
  AddSheet({}, 600);
  Object& tower = Instantiate(Template{"Tower", [](Object& root) {
                                         root.SetRotation(Euler(0, 90, 0));
                                         auto& body = root.Add<FractureBody>();
                                         body.Blocks = {{.Place{{0, 20, 0}}, .Size{4, 40, 4}}};
                                         body.ChunkCount = 30;
                                         body.BlastSpeed = 0;
                                         body.CollapseSpeed = 10;
                                         // Topple is in the tower's own axes. A turn about its x
                                         // swings the top towards its z, which the yaw of 90
                                         // degrees points along world x; read in world axes, it
                                         // would fall along z.
                                         body.Topple = {20, 0, 0};
                                       }});
  tower.Require<FractureBody>().Demolish();
  RunSteps(250);

  Bounds rubble;
  for (const RigidBody* chunk : tower.GetAllInChildren<RigidBody>()) rubble.Encapsulate(chunk->Position());
  EXPECT_GT(rubble.Max.x, 45);  // further than it was tall
  EXPECT_LT(rubble.Size().z, rubble.Size().x);
}

}  // namespace
}  // namespace wd
