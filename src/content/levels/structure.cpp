/*
 * Turns the level's "structure" node into a body of blocks that can break, and sets the cameras
 * for the intro and the ending round it. Each entry of "blocks" gives one block, which its
 * "repeat" rules multiply before the colours are dealt out. Blocks stay in the structure's own
 * axes, and its pose carries them into the level. The bounds of all blocks then decide the height
 * check and how far off the cameras stand.
 */
#include "content/layers.h"
#include "content/levels/views.h"
#include "game/flow/end_views.h"
#include "game/modes/demolition_object.h"

namespace wd::Levels {
namespace {

// It limits each repeat, the sum of all entries and the number of chunks. The message in
// AddStructure spells the number out too.
constexpr std::size_t MostBlocks = 400;

using Blocks = std::vector<FractureBlock>;

Quat ReadTurn(const DataNode& node) {
  return Euler(node.Get("pitch", 0.0f), node.Get("turn", 0.0f), node.Get("roll", 0.0f));
}

/// Each copy is the one before it, turned about a point and moved by a step.
Blocks Repeated(Blocks copy, const DataNode& rule) {
  rule.AllowOnly({"count", "step", "pitch", "turn", "roll", "about"});
  // `copy` holds at least one block, so this cannot divide by zero. With 3 blocks up to 133 copies
  // are allowed, 399 blocks in all.
  const std::size_t mostCopies = MostBlocks / copy.size();
  const int count = int(rule["count"].Within(1, float(mostCopies)));
  const Vec3 about = rule.Get("about", Vec3{}), step = rule.Get("step", Vec3{});
  const Quat turn = ReadTurn(rule);
  Blocks all;
  for (int i = 0; i < count; ++i) {
    all.insert(all.end(), copy.begin(), copy.end());
    for (FractureBlock& block : copy) {
      // The turn comes first, then the step, and both add up from copy to copy: a step of 2 along
      // x puts them at 0, 2, 4 and 6. `about` itself stays where it is.
      block.Place = {about + turn * (block.Place.Position - about) + step, turn * block.Place.Rotation};
    }
  }
  return all;
}

Blocks ReadBlocks(const DataNode& node) {
  node.AllowOnly({"at", "size", "color", "sides", "taper", "pitch", "turn", "roll", "repeat"});
  FractureBlock block{.Place = {node.Get("at", Vec3{}), ReadTurn(node)}, .Size = node["size"].As<Vec3>()};
  if (glm::any(glm::lessThanEqual(block.Size, Vec3{}))) node["size"].Fail("expected three numbers above 0");
  // "at" names the middle of the foot, but Place holds the middle of the block. The lift follows
  // the block's own up: with a height of 4 an upright block rises by 2, and one rolled by 90
  // degrees shifts 2 sideways.
  block.Place.Position = block.Place.TransformPoint({0, block.Size.y / 2, 0});
  if (const auto sides = node.Find("sides")) block.Sides = int(sides->Within(3, 16));
  if (const auto taper = node.Find("taper")) block.TopScale = taper->Within(0.02f, 1);

  Blocks blocks{block};
  // Each rule repeats all that the rules before it made: counts of 4 and 3 give 12 blocks.
  for (const DataNode& rule : node.Items("repeat")) blocks = Repeated(blocks, rule);
  const std::vector<DataNode> colors = node["color"].IsList() ? node["color"].Items() : std::vector{node["color"]};
  // An empty list has to stop here, since the loop below takes the index modulo its size.
  if (colors.empty()) node["color"].Fail("expected at least one colour");
  for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i].Paint = colors[i % colors.size()].As<Color>();
  return blocks;
}

Bounds BoundsOf(const Blocks& blocks) {
  Bounds bounds;
  for (const FractureBlock& block : blocks) {
    // A turned block counts with the box round its turned corners, at its full Size whatever its
    // taper.
    bounds.Encapsulate(Bounds::Around({}, block.Size).Transformed(Trs(block.Place.Position, block.Place.Rotation)));
  }
  return bounds;
}

ParticleSettings Dust() {
  constexpr Color Pale = Rgb(0xf0dcc4);
  return {.Look = ParticleLook::Puff,
          .PlayOnActivate = false,
          .MaxParticles = 90,
          .Lifetime = {1.5f, 2.8f},
          .Size = {2.5f, 5},
          .Spin = {-30, 30},
          .ColorOverLife = {{{0, WithAlpha(Pale, 0.5f)}, {1, WithAlpha(Pale, 0)}}},
          .SizeOverLife = Curve::Smooth({{0, 0.6f}, {1, 1.7f}}),
          .Gravity = -0.03f,
          .Drag = 1.2f};
}

}  // namespace

void AddStructure(Level& level) {
  const DataNode node = level.File["structure"];
  AllowKeys(node, {PlaceKeys, "blocks chunks spread topple from"});
  const Pose pose = Levelled(level.Places.Locate(node));
  Object& structure = level.Root.AddChild("Structure", pose.Position, pose.Rotation);

  auto& body = structure.Add<FractureBody>();
  for (const DataNode& item : node["blocks"].Items())
    std::ranges::copy(ReadBlocks(item), std::back_inserter(body.Blocks));
  // Each entry may hold 400 blocks by itself, so the sum needs its own check. It also keeps an
  // empty body from reaching BoundsOf.
  if (body.Blocks.empty() || body.Blocks.size() > MostBlocks) node["blocks"].Fail("expected 1 to 400 blocks");
  if (const auto chunks = node.Find("chunks")) body.ChunkCount = int(chunks->Within(1, MostBlocks));
  if (const auto spread = node.Find("spread")) body.CollapseSpeed = spread->Positive();
  node.Read("topple", body.Topple);
  body.ChunkLayer = Layers::Debris;
  body.Dust = structure.AddChild("Dust").Add<ParticleSystem>(Dust());
  structure.Add<DemolitionObject>().Rigid = body;

  const Bounds bounds = BoundsOf(body.Blocks);
  // Adding the two heights is right only because the pose was levelled: a tilt would move the
  // lowest point.
  level.RequireAboveSea(node, pose.Position.y + bounds.Min.y);
  level.Landmarks.push_back(pose.Position);
  const Pose middle{pose.TransformPoint(bounds.Center()), pose.Rotation};
  // Wide, low structures count by their width: 30 wide and 10 high gives 18, so the camera stands
  // 27 back.
  const float size = std::max(bounds.Size().y, bounds.Size().x * 0.6f);
  AddPreview(level, ShotOf(middle, Vec3{-0.5f, 0.1f, -1.5f} * size));

  // The ending looks lower than the intro: for a structure from 0 to 20 m it aims at 7 instead of
  // 10.
  const Pose rubble{middle.Position - Axis::Up * bounds.Size().y * 0.15f, pose.Rotation};
  auto& ending = level.Root.AddChild("Ending").Add<KinoroDemolition>();
  ending.Panel =
      AddSwayingCamera(ending.Owner(), ShotOf(rubble, node.Get("from", Vec3{0.7f, 0.3f, -1.25f} * size))).Owner();
}

}  // namespace wd::Levels
