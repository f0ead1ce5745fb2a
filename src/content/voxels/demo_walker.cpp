/*
 * Assembles a first-person walker from a physical body, a separate camera object and an on-screen
 * inventory. AddDemoWalker makes the body first, because the camera controller is given its head,
 * then the camera, because the tools hang on it, and last the movement, which refers to the camera
 * object. Each tool is paired with a slot on the canvas, and the inventory component receives
 * those pairs. The bombs tool does not hold a finished bomb but a template that BuildBomb fills
 * in.
 */
#include "content/effects/game_effects.h"
#include "content/layers.h"
#include "content/ui/widgets.h"
#include "content/voxels/voxel_demo.h"
#include "engine/audio/audio_source.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "voxel/demo/demo_items.h"
#include "voxel/demo/walker.h"
#include "voxel/destruction/sound_manager.h"

namespace wd {
namespace {

using namespace Krumbel;

constexpr float BombRadius = 0.16f;         // m
// To the side, below and ahead, so a tool sits in a corner of the view and leaves the crosshair
// free.
constexpr Vec3 Hand{0.42f, -0.36f, 0.85f};  // from the eye
// Used for the drill's hits and for the ground check. The walker is on Layers::Dummy and bombs on
// Layers::Debris, so neither is looked for there.
constexpr LayerMask Scenery = LayerMask::Of({Layers::Default});

MeshPtr BombMesh() {
  wd::MeshBuilder mesh;
  mesh.Painted(Rgb(0x2a3150)).Ellipsoid({}, Vec3{BombRadius}, 16);
  // The neck starts at 0.14, inside the ball's radius of 0.16, so no gap shows between them.
  mesh.Painted(Theme::Grey).Cylinder({0, 0.14f, 0}, {0, 0.19f, 0}, 0.045f, 0.045f);
  mesh.Painted(Theme::Gold).Cylinder({0, 0.19f, 0}, {0.04f, 0.26f, 0}, 0.012f, 0.012f);
  return mesh.Build("Bomb");
}

// The drill lies along z with its grip below. The bit narrows from 0.085 to a point 0.85 ahead of
// the tool's origin.
MeshPtr DrillMesh() {
  wd::MeshBuilder mesh;
  mesh.Painted(Theme::Orange).Cylinder({0, 0, -0.25f}, {0, 0, 0.2f}, 0.09f, 0.09f);
  mesh.Painted(Theme::Ink)
      .Cylinder({0, 0, 0.2f}, {0, 0, 0.27f}, 0.11f, 0.11f)
      .Box({0, -0.15f, -0.1f}, {0.07f, 0.2f, 0.1f});
  mesh.Painted(Rgb(0xdfe7f2)).Cylinder({0, 0, 0.27f}, {0, 0, 0.85f}, 0.085f, 0, 8, Shading::Flat);
  return mesh.Build("Drill");
}

/// On a bomb's blast, which leaves the bomb when it goes off.
class Bang : public Component {
 public:
  void OnFrame() override {
    // While the blast still hangs on the bomb this returns on each frame. Having no parent is the
    // sign that the bomb went off. Without a sound manager it goes on waiting.
    if (Owner().Parent() || !SoundManager::instance) return;
    SoundManager::instance->Play("Bomb", "Game", true, Owner().Position(), true, 1);
    // Once is enough: left enabled, it would start the sound anew on each frame.
    SetEnabled(false);
  }
};

void BuildBomb(Object& root) {
  root.Layer = Layers::Debris;
  root.Add<MeshRenderer>(BombMesh());
  root.Add<SphereCollider>().Radius = BombRadius;
  auto& body = root.Add<RigidBody>();
  body.AngularDrag = 6;
  // A small ball thrown fast could otherwise pass through something thin between two physics
  // steps.
  body.ContinuousCollision = true;

  Object& blast = root.AddChild("Blast");
  blast.Add<Bang>();
  auto& bomb = root.Add<Demo_Bomb>();
  bomb.particle = blast.Add<ParticleSystem>();
  Instantiate(CarExplosionEffect(), {}, &blast);
  // This has to follow Instantiate, or the effect's emitters would not be there to change. They
  // must not play as soon as the bomb appears, and their sizes are halved: a range of 2 to 4
  // becomes 1 to 2.
  for (auto* emitter : blast.GetAllInChildren<ParticleSystem>()) {
    emitter->Settings.PlayOnActivate = false;
    emitter->Settings.Size = {emitter->Settings.Size.Min / 2, emitter->Settings.Size.Max / 2};
  }
  bomb.radius = 3;
  bomb.force = 20;
  bomb.overrideMax = 20;
  bomb.triggerDelay = 1.2f;
}

Demo_Weapon& AddTool(Camera& camera, std::string name, MeshPtr mesh) {
  Object& tool = camera.Owner().AddChild(std::move(name), Hand);
  // A tool that floats before the camera would cast a shadow with no one holding it.
  tool.Add<MeshRenderer>(std::move(mesh)).CastsShadow = false;
  auto& weapon = tool.Add<Demo_Weapon>();
  weapon.mainCamera = camera;
  return weapon;
}

Object& AddDrill(Camera& camera) {
  Demo_Weapon& drill = AddTool(camera, "Drill", DrillMesh());
  drill.isHitable = true;
  drill.fireCycle = 0.3f;
  drill.hitStrength = 2;
  drill.hitOffset = 2;
  drill.hitRadius = 0.6f;
  drill.hitLayer = Scenery;
  return drill.Owner();
}

Object& AddBombs(Camera& camera) {
  Demo_Weapon& bombs = AddTool(camera, "Bombs", BombMesh());
  bombs.isThrowable = true;
  // The mesh in the hand is only for show. A thrown bomb comes from this template, with its own
  // mesh, collider and blast.
  bombs.throwingPrefab = {"Bomb", BuildBomb};
  bombs.throwingForce = 13;
  bombs.throwingTorque = 8;
  return bombs.Owner();
}

Item AddSlot(Object& canvas, const Place& place, std::string icon, Object& tool) {
  Object& slot = Widgets::AddPlate(canvas, tool.Name + "Slot", place).Owner();
  // Added before the icon, so that the highlight lies beneath it.
  Image& chosen = Ui::AddImage(slot, "Chosen", Place::Fill(), {.Top = Theme::Orange, .CornerRadius = Theme::TouchSize});
  Widgets::AddIcon(slot, std::move(icon), Place::Fill(), 52);
  return {.overlay = chosen, .activateObj = {tool}};
}

void AddInventory(Camera& camera) {
  Object& canvas = Ui::AddCanvas("Inventory");
  Ui::AddImage(canvas, "Crosshair", Place::Centered(Vec2{10}),
               {.CornerRadius = 5, .BorderWidth = 2, .Border = Theme::Ink});
  Widgets::AddText(canvas, "Help", Place::Band(1, -Theme::Margin, 32),
                   "WASD: walk     Space: jump     Wheel: drill or bomb     Right click: throw", 24);

  const Grid slots{
      .Columns = 2, .Cell = Vec2{Theme::TouchSize}, .Anchor = Anchor::BottomLeft, .Offset = Vec2{Theme::Margin}};
  Object& bombs = AddBombs(camera);
  // The drill is the first item and the one in hand at the start, so the bombs begin switched off.
  bombs.SetActive(false);
  canvas.Add<Demo_SimpleInventory>().items = {AddSlot(canvas, slots[0], "construction", AddDrill(camera)),
                                              AddSlot(canvas, slots[1], "whatshot", bombs)};
}

}  // namespace

void AddDemoWalker() {
  Object& walker = Object::Create("Walker");
  walker.Layer = Layers::Dummy;
  walker.SetPosition({0, 1, 0});
  walker.AddChild("Look");
  // The walker starts with its middle at y = 1, which puts the head 1.7 m above the lawn at y = 0.
  Object& head = walker.AddChild("Head", {0, 0.7f, 0});
  walker.AddChild("Feet", {0, -0.85f, 0});
  // Without friction the capsule slides along a wall it is pushed against and does not stick to
  // it. The body's drag slows it instead.
  walker.Add<CapsuleCollider>().Friction = 0;
  auto& body = walker.Add<RigidBody>();
  body.Mass = 70;
  body.Drag = 6;
  // An upright capsule would tip over at the first push.
  body.FreezeRotation = glm::bvec3{true};

  Object& eye = Object::Create("Camera");
  eye.Add<AudioListener>();
  eye.Add<Krumbel::CameraController>().head = head;
  auto& camera = eye.Add<Camera>();
  camera.FieldOfView = 70;
  AddInventory(camera);

  auto& movement = walker.Add<Krumbel::Movement>();
  movement.cam = eye;
  movement.speed = 2400;
  movement.jumpforce = 30'000;
  movement.airDrag = 2;
  movement.mousesensitivity = 1.5f;
  movement.groundlayer = Scenery;
  movement.groundheckradius = 0.3f;
}

}  // namespace wd
