/*
 * Times the drawing of a scene built to be heavy: a bending road over a seascape, a spinning wreck
 * with loose chunks and smoke, and a screen full of buttons. BuildBusyScene puts these parts
 * together and is registered under a name, so DrawBusyFrame can open it through Playtest. Meshes
 * are built once and shared by many renderers, so the load lies in the drawing and not in the
 * building.
 */
#include <benchmark/benchmark.h>

#include "content/ui/widgets.h"
#include "content/world/seascape.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "playtest/playtest.h"

namespace wd {
namespace {

// The angle comes from the clock and not from a sum over frames, so the speed does not hang on the
// frame rate: 40 degrees a second, a full turn in 9 s.
struct Spinner : Component {
  void OnFrame() override { Owner().SetLocalRotation(Euler(0, 40 * Time::Now(), 0)); }
};

void AddRoad() {
  MeshBuilder piece;
  for (float z = 0; z < 10; ++z) {
    piece.Painted(Rgb(0x565c68)).Box({0, -0.3f, z}, {12, 0.6f, 1});
    for (float x : {-6.3f, 6.3f})
      piece.Painted(int(z) % 2 ? Theme::Red : Colors::White).Box({x, 0, z}, {0.6f, 0.6f, 1});
  }
  const MeshPtr mesh = piece.Painted(Colors::White).Cylinder({0, -30, 0}, {0, -0.6f, 0}, 1, 1).Build();
  Object& road = Object::Create("Road");
  // 82 pieces, from z = -20 to 790, share one mesh. The sideways shift grows with the square of z,
  // which bends the road: 0.3 at z = 30, but 30 at z = 300.
  for (float z = -20; z < 800; z += 10) {
    road.AddChild("Piece", {z * z / 3000, 0, z}).Add<MeshRenderer>(mesh).IsStatic = true;
  }
}

void AddCrash() {
  RandomStream random;
  Object& crash = Object::Create("Crash");
  crash.Add<Spinner>();
  const MeshPtr part = MeshBuilder().Ellipsoid({}, {0.6f, 0.35f, 0.8f}, 20).Build();
  const MaterialPtr paint = MakeMaterial({.Tint = Theme::Red, .Gloss = 1});
  for (int i = 0; i < 35; ++i) {
    crash.AddChild("Part", Axis::Up + random.InsideUnitSphere() * Vec3{0.6f, 0.5f, 2}).Add<MeshRenderer>(part, paint);
  }
  const MeshPtr chunk = MeshBuilder().Painted(Theme::Gold).Ellipsoid({}, Vec3{0.2f}, 6, Shading::Flat).Build();
  for (int i = 0; i < 150; ++i) {
    crash.AddChild("Chunk", Axis::Up * 1.5f + random.InsideUnitSphere() * Vec3{6, 1.3f, 6}).Add<MeshRenderer>(chunk);
  }
  crash.AddChild("Smoke", {0, 1, 3}, Euler(-90, 0, 0))
      .Add<ParticleSystem>(ParticleSettings{.Look = ParticleLook::Puff, .Rate = 30, .Lifetime{2}, .Size{0.8f, 1.6f}});
}

void AddHud() {
  Object& hud = Ui::AddCanvas("Hud");
  const Grid pedals{.Columns = 4, .Cell{150, 150}, .Gap{190, 0}, .Anchor = Anchor::Bottom, .Offset{0, 24}};
  const Grid menu{.Columns = 6, .Cell{88, 88}, .Anchor = Anchor::TopRight, .Offset{-24, -24}};
  for (int i = 0; i < 4; ++i) Widgets::AddIconButton(hud, "Pedal", pedals[i], "arrow_upward");
  for (int i = 0; i < 6; ++i) Widgets::AddIconButton(hud, "Menu", menu[i], "pause");
  Widgets::AddText(hud, "Speed", Place::Band(0, 40, 60), "128 km/h", 48);
}

void BuildBusyScene() {
  AddSeascape(Palettes::Crash, {.SeaLevel = -25});
  Object& camera = Object::Create("Camera");
  camera.SetWorldPose({{0, 3.6f, -8}, Euler(12, 0, 0)});
  camera.Add<Camera>();
  AddRoad();
  AddCrash();
  AddHud();
}

/// A scene that uses up the budget of 60,000 triangles. On the software rasteriser a frame may take 22 ms.
void DrawBusyFrame(benchmark::State& state) {
  Playtest game;
  Scene::Register("Busy", BuildBusyScene);
  game.OpenScene("Busy");
  // Two seconds is the smoke's lifetime, so by then old puffs go as new ones come, and the counts
  // below are of a full cloud.
  game.Wait(2);
  const DrawCounts counts = game.DrawFrames(2).Most;
  for (auto _ : state) game.DrawFrames(1);
  state.counters["draws"] = counts.Draws;
  state.counters["triangles"] = counts.Triangles;
}
BENCHMARK(DrawBusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace wd
