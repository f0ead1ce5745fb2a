/*
 * Builds the garage's 3D set: a long deck made of equal bays along z, with one car on a turning
 * podium in each. A car's id decides its bay, its accent colour and its place in the garage's
 * slots, so the three agree only while ids run from 0 in the order of PlayerCars. The marker,
 * confetti and camera are made once, at the first bay, and handed to the garage along with the
 * slots.
 */
#include "content/cars/car_rig.h"
#include "content/cars/player_car.h"
#include "content/stages/stages.h"
#include "content/ui/theme.h"
#include "game/menu/garage.h"

namespace wd::Stages {
namespace {

constexpr float DeckHeight = 8;  // m above the sea
constexpr float BayWidth = 12;   // m along z
constexpr float PodiumRadius = 3.1f, PodiumHeight = 0.3f;
constexpr float Back = -6, Front = 10;  // the deck's edges, in x
constexpr int SpareBays = 2;            // at either end, so that no screen is wide enough to see past the deck
constexpr Color Concrete = Rgb(0xe6ebf2);
constexpr std::array Accents{Theme::Red, Theme::Blue, Theme::Orange, Theme::Purple};

// Covers one bay in 2 m tiles, 8 rows in x by 6 columns in z. The even number of columns lets the
// chequered pattern carry on unbroken into the next bay.
void AddFloor(MeshBuilder& mesh) {
  constexpr int Across = 6;
  constexpr float Tile = BayWidth / Across;
  for (int row = 0; row < int((Front - Back) / Tile); ++row) {
    for (int column = 0; column < Across; ++column) {
      const Vec3 corner{Back + float(row) * Tile, 0, float(column) * Tile - BayWidth / 2};
      mesh.Painted((row + column) % 2 ? Rgb(0x31508f) : Rgb(0x2a457e));
      mesh.Quad(corner, corner + Vec3{0, 0, Tile}, corner + Vec3{Tile, 0, Tile}, corner + Vec3{Tile, 0, 0});
    }
  }
}

void AddRailing(MeshBuilder& mesh) {
  mesh.Painted(Concrete).Box({Back, 0.12f, 0}, {0.5f, 0.24f, BayWidth});
  for (const float height : {0.6f, 1.0f}) mesh.Box({Back, height, 0}, {0.07f, 0.07f, BayWidth});
  // The posts stand at z = -6, -4 and so on up to 4. The one at 6 is left to the next bay, whose
  // first post stands there.
  for (float z = -BayWidth / 2; z < BayWidth / 2; z += 2) mesh.Box({Back, 0.5f, z}, {0.1f, 1, 0.1f});

  constexpr int Pennants = 16;
  constexpr float Width = BayWidth / Pennants;
  for (int i = 0; i < Pennants; ++i) {
    const Vec3 corner{Back + 0.08f, 0.97f, float(i) * Width - BayWidth / 2};
    // Sixteen pennants take the four accents exactly four times, so the colours also follow on
    // from bay to bay.
    mesh.Painted(Accents[i % Accents.size()]);
    mesh.Triangle(corner, corner + Vec3{0, 0, Width}, corner + Vec3{0, -0.6f, Width / 2});
  }
}

/// A column with a stack of tyres at its foot.
void AddColumn(MeshBuilder& mesh) {
  // It stands on the border between two bays, hence midway between two cars, and only on the bay's
  // near edge so that neighbours don't double it.
  constexpr float Height = 3.2f, Edge = -BayWidth / 2;
  mesh.Painted(Concrete).Cylinder({Back, 0, Edge}, {Back, Height, Edge}, 0.16f, 0.1f);
  mesh.Painted(Theme::Gold).Ellipsoid({Back, Height + 0.2f, Edge}, Vec3{0.3f});
  for (int i = 0; i < 3; ++i) {
    const Vec3 foot{Back + 1.1f, float(i) * 0.32f, Edge};
    mesh.Painted(i == 1 ? Colors::White : Theme::Red).Cylinder(foot, foot + Vec3{0, 0.3f, 0}, 0.48f, 0.48f);
  }
}

void AddDeck(Object& showroom) {
  MeshBuilder mesh;
  AddFloor(mesh);
  AddRailing(mesh);
  AddColumn(mesh);
  // All bays share this one mesh. With the spare ones, bay numbers run from -2 to the number of
  // cars plus 1, which is why the loop needs a signed size.
  const MeshPtr bay = mesh.Build("Bay");
  for (int i = -SpareBays; i < std::ssize(PlayerCars) + SpareBays; ++i) {
    showroom.AddChild("Bay", {0, 0, float(i) * BayWidth}).Add<MeshRenderer>(bay).IsStatic = true;
  }
}

// The id must be a valid index into PlayerCars, since it is used unchecked. Car 2, for example,
// stands at z = 24, and the slot keeps that z as its position along the deck.
CarSlot& AddCar(Object& showroom, int id) {
  const float z = float(id) * BayWidth;
  // The podium's top is its own y = 0 and its rim hangs 0.3 below, so raising the turntable by
  // PodiumHeight rests the rim on the deck. The body is a child of the turntable and turns with
  // it.
  Object& turntable = showroom.AddChild(std::string{PlayerCars[id].File}, {0, PodiumHeight, z}, Euler(0, 40, 0));
  turntable.Add<MeshRenderer>(PodiumMesh(PodiumRadius, Accents[id % Accents.size()]));
  turntable.Add<Spin>(Vec3{0, 14, 0});
  BuildCarBody(turntable, LoadCarFile(PlayerCars[id].File));
  auto& slot = turntable.Add<CarSlot>();
  slot.Id = id;
  slot.Position = z;
  return slot;
}

/// A ring of light on the floor round the chosen podium.
Object& AddMarker(Object& showroom) {
  // Runs from 3.24 to 3.44 m out, clear of the podium's 3.1 m rim, and 2 cm above the floor so
  // that the two surfaces don't coincide.
  const std::array<Vec2, 2> ring{{{PodiumRadius + 0.34f, 0.02f}, {PodiumRadius + 0.14f, 0.02f}}};
  Object& marker = showroom.AddChild("Marker");
  const MaterialPtr light = MakeMaterial({.Name = "Marker", .Tint = Theme::Gold, .IsLit = false});
  marker.Add<MeshRenderer>(MeshBuilder().Lathe(ring, 48).Build("Marker"), light).CastsShadow = false;
  return marker;
}

ParticleSystem& AddConfetti(Object& showroom) {
  const Gradient colors{
      {{0, Theme::Gold}, {0.25f, Theme::Red}, {0.5f, Colors::White}, {0.75f, Theme::Green}, {1, Theme::Blue}}};
  // A single burst that doesn't start when the set is shown: it waits until it is played.
  return showroom.AddChild("Confetti", {0, 0.8f, 0}, Euler(-90, 0, 0))
      .Add<ParticleSystem>(ParticleSettings{.Look = ParticleLook::Square,
                                            .PlayOnActivate = false,
                                            .Loop = false,
                                            .Burst = 190,
                                            .Radius = 1.5f,
                                            .ConeAngle = 50,
                                            .Lifetime = {1.6f, 2.4f},
                                            .Speed = {5, 12},
                                            .Size = {0.1f, 0.2f},
                                            .Spin = {-400, 400},
                                            .StartColor = colors,
                                            .Gravity = 0.5f,
                                            .Drag = 2.2f});
}

}  // namespace

// The set is switched off before anything is added to it, and is returned that way for the caller
// to show. Slots are pushed in order of id, so that a slot's index is its car's id.
Object& AddShowroom(UI_Garage& garage) {
  Object& showroom = Object::Create("Showroom");
  showroom.SetPosition({0, DeckHeight, 0});
  showroom.SetActive(false);
  AddDeck(showroom);
  for (int id = 0; id < std::ssize(PlayerCars); ++id) garage.Slots.push_back(AddCar(showroom, id));
  garage.Arrow = AddMarker(showroom);
  garage.Effect = AddConfetti(showroom);
  garage.CarCamera = AddCamera(showroom, {8.6f, 2.5f, 0}, {0, 1, 0});
  return showroom;
}

}  // namespace wd::Stages
