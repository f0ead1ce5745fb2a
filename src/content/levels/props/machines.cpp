/*
 * Builds the props that move: boxes that go to and fro, a floor that comes and goes, and rotors
 * with solid blades. Carriages are kinematic bodies driven by MoveRB. Rotors are turned by
 * Windturbine, with the blade colliders as children so that they turn along. The vanishing floor
 * is switched by one component on the prop's root, while FloorWarning beside it watches the
 * floor's state each frame and tints it.
 */
#include "content/levels/props/floor_warning.h"
#include "content/levels/props/props.h"
#include "content/ui/theme.h"
#include "content/world/scenery.h"
#include "engine/core/time.h"

// None of these is tagged as ground: a part that kept brushing a struck dummy would keep putting off the win.
namespace wd::Levels {
namespace {

constexpr float FloorThickness = 0.6f;  // m
constexpr float BladeWidth = 0.13f;     // of its length

/// A box that goes to and fro, with its place in the middle of its way. Each copy of a row starts at the other end.
Object& AddCarriage(const Prop& prop, Vec3 center, Vec3 size, MeshPtr look) {
  // A travel of 10 m along x runs from -5 to 5. An odd copy negates the half, which swaps both
  // ends.
  const Vec3 half = prop.Node.Get("travel", Vec3{10, 0, 0}) * (prop.Index % 2 ? -0.5f : 0.5f);
  Object& carriage = prop.Root.AddChild("Carriage", -half);
  carriage.Add<MeshRenderer>(std::move(look));
  AddBoxCollider(carriage, center, size);
  carriage.Add<RigidBody>().IsKinematic = true;
  auto& mover = carriage.Add<MoveRB>();
  mover.StartPosition = -half;
  mover.EndPosition = half;
  mover.Speed = prop.Length("speed", 4);
  mover.UseRBMovePosition = true;

  // The rail also covers half the box's extent along the way: 10 m of travel with a 4 m box gives
  // 5 + 2 = 7 m to each side.
  const Vec3 reach = half + Normalized(half) * glm::dot(glm::abs(Normalized(half)), size / 2.0f), below{0, -0.9f, 0};
  MeshBuilder rail;
  rail.Painted(Charcoal).Cylinder(below - reach, below + reach, 0.4f, 0.4f, 6);
  AddDecoration(prop.Root, "Rail", rail.Build("Rail"));
  return carriage;
}

MeshPtr MakeFloor(Vec3 size, Color color) {
  MeshBuilder mesh;
  // The box hangs below y = 0, so the surface driven on is level with the prop's place.
  AddBandedBox(mesh, {0, -size.y / 2, 0}, size, 2, 2, color, Lerp(color, Colors::White, 0.35f));
  return mesh.Build("Floor");
}

int BladesOf(const Prop& prop, int fallback) {
  return prop.Node.Has("blades") ? int(prop.Node["blades"].Within(1, 8)) : fallback;
}

/// Each copy of a row turns the other way.
void AddSolidRotor(const Prop& prop, Object& hub, float radius, int blades, float speed) {
  const float spin = prop.Node.Get("speed", speed) * (prop.Index % 2 ? -1.0f : 1.0f);
  Object& rotor = AddRotor(hub, radius, blades, spin, prop.Paint(prop.Level.Paint.Accent));
  for (int blade = 0; blade < blades; ++blade) {
    // These angles must match those in AddRotor, or the colliders part from the blades that are
    // seen.
    Object& arm = rotor.AddChild("Blade", {}, Euler(0, 0, float(blade) * 360 / float(blades)));
    AddBoxCollider(arm, {0, radius / 2, 0}, {radius * BladeWidth, radius, 0.8f});
  }
}

}  // namespace

void FloorWarning::OnFrame() {
  constexpr float Notice = 1.2f, FlashRate = 5;  // s, 1/s
  const bool isThere = Switch->Obstacle->IsActiveSelf();
  // Stores the new state and compares it with the old one: the count grows while the state holds
  // and restarts at 0 on a change. A floor that is there on the first frame counts as a change.
  _seconds = std::exchange(_wasThere, isThere) == isThere ? _seconds + Time::Delta() : 0;
  // Five flashes a second, each 0.1 s lit and 0.1 s plain, over the last 1.2 s. A period shorter
  // than that flashes all the while the floor is there.
  const bool isLit = SecondsLeft() < Notice && Repeat(SecondsLeft() * FlashRate, 1) < 0.5f;
  Switch->Obstacle->Require<MeshRenderer>().Properties.Tint = isLit ? std::optional(Theme::Red) : std::nullopt;
}

// Makes only the look and the spin; AddSolidRotor adds colliders for rotors that must hit things.
Object& AddRotor(Object& hub, float radius, int blades, float speed, Color tips) {
  MeshBuilder mesh;
  const float width = radius * BladeWidth;
  mesh.Painted(tips).Ellipsoid({}, {width, width, std::max(width * 0.8f, 0.7f)}, 10);
  for (int blade = 0; blade < blades; ++blade) {
    mesh.At({}, Euler(0, 0, float(blade) * 360 / float(blades)));
    AddBandedBox(mesh, {0, radius / 2, 0}, {width, radius, 0.8f}, 1, radius / 4.5f, tips, Colors::White);
  }
  Object& rotor = hub.AddChild("Rotor");
  rotor.Add<MeshRenderer>(mesh.Build("Rotor"));
  rotor.Add<Windturbine>().speed = speed;
  return rotor;
}

void AddShuttle(const Prop& prop) {
  // The 0.05 m lift keeps the box off the road it slides over.
  const Vec3 size = prop.Size({4, 3, 3}), middle{0, size.y / 2 + 0.05f, 0};
  MeshBuilder mesh;
  mesh.Painted(prop.Paint(prop.Level.Paint.Accent)).Box(middle, size * 0.96f);
  // At the default size the bands span 0.05 to 0.65 and 2.45 to 3.05 m, flush with the collider's
  // bottom and top. The body is shrunk to 96 percent so that they stand out.
  for (const float height : {0.35f, size.y - 0.25f}) {
    AddBandedBox(mesh, {0, height, 0}, {size.x, 0.6f, size.z}, 0, 0.6f, prop.Level.Paint.Trim, Charcoal);
  }
  AddCarriage(prop, middle, size, mesh.Build("Shuttle"));
}

void AddSlidingFloor(const Prop& prop) {
  const Vec2 area = prop.Area({10, 20});
  const Vec3 size{area.x, FloorThickness, area.y};
  AddCarriage(prop, {0, -size.y / 2, 0}, size, MakeFloor(size, prop.Paint(prop.Level.Paint.Trim)));
}

void AddVanishingFloor(const Prop& prop) {
  const Vec2 area = prop.Area({10, 20});
  const Vec3 size{area.x, FloorThickness, area.y};
  const Color color = prop.Paint(Theme::Green);
  Object& floor = prop.Root.AddChild("Floor");
  floor.Add<MeshRenderer>(MakeFloor(size, color));
  AddBoxCollider(floor, {0, -size.y / 2, 0}, size);
  // A floor that starts hidden is merely inactive, so the flipper and the warning can still reach
  // it; both sit on the root, which stays active.
  floor.SetActive(!prop.Node.Get("hidden", false));

  MeshBuilder frame;  // shows where it will be
  // For a 10 m floor each strip runs from 5 to 5.3 m, just outside the edge, and remains when the
  // floor goes.
  for (const float side : {-0.5f, 0.5f})
    frame.Painted(color).Box({side * (size.x + 0.3f), -0.2f, 0}, {0.3f, 0.5f, size.z});
  AddDecoration(prop.Root, "Frame", frame.Build("Frame"));
  auto& flipper = prop.Root.Add<DemolitionObstacle_Hidden>();
  flipper.Time = prop.Length("period", 3);
  flipper.Obstacle = floor;
  prop.Root.Add<FloorWarning>().Switch = flipper;
}

/// It hangs over the road from a gantry, and its blades just clear the surface.
void AddTurbine(const Prop& prop) {
  const float radius = prop.Length("radius", 10), half = radius + 2;
  // The blades reach down to 0.2 m above the road. The gantry stands 2 m behind them, out of the
  // way of their 0.8 m depth.
  const Vec3 hub{0, radius + 0.2f, 0}, behind{0, 0, 2};
  AddSolidRotor(prop, prop.Root.AddChild("Hub", hub), radius, BladesOf(prop, 3), 50);
  MeshBuilder mesh;
  mesh.Painted(prop.Level.Paint.Structure).Cylinder(hub, hub + behind * 1.6f, 1, 1.3f, 10);
  mesh.Box(hub + behind, {2 * half, 0.9f, 0.9f});
  for (const float x : {-half, half}) {
    mesh.Cylinder(Vec3{x, -prop.HeightAboveSea() - 1, 0} + behind, Vec3{x, hub.y + 1, 0} + behind, 1.2f, 0.7f, 10);
  }
  AddDecoration(prop.Root, "Gantry", mesh.Build("Gantry"));
}

/// A turbine laid flat, at the height of a bumper.
void AddSweeper(const Prop& prop) {
  // The quarter turn about x makes the spin axis vertical. The blades' 0.8 m depth then becomes
  // their height, from 0.3 to 1.1 m above the ground.
  Object& hub = prop.Root.AddChild("Hub", {0, 0.7f, 0}, Euler(90, 0, 0));
  AddSolidRotor(prop, hub, prop.Length("radius", 10), BladesOf(prop, 2), 40);
}

}  // namespace wd::Levels
