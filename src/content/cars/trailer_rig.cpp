/*
 * Rigs a box trailer from "trailers/box.json": body, hull, two wheels, support leg, coupling,
 * lamps, damage, effects and sounds. RigTrailer's order matters: the wheels divide the mass that
 * AddChassis sets and read the centre of mass, and the damage model goes through the list of
 * fitted wheels. The mesh, the hull and the mounts take their places from the same constants, so a
 * change of size reaches all of them.
 */
#include "content/cars/trailer_rig.h"

#include "content/cars/body/car_materials.h"
#include "content/cars/body/car_meshes.h"
#include "content/cars/vehicle_rig.h"
#include "vehicle/drive/trailer_controller.h"

namespace wd {
namespace {

using namespace Vantor;

constexpr Vec3 BoxSize{1.4f, 0.55f, 2.2f}, BoxCenter{0, 0.7f, 0};
constexpr Vec3 Coupling{0, 0.45f, 2.4f};
constexpr float WheelRadius = 0.3f, WheelWidth = 0.2f;
// The hub lies one wheel radius above the origin, so the tyre touches the road at y = 0. It stands
// 0.15 m behind the centre of mass, which makes an uncoupled trailer lean forward onto its leg.
constexpr Vec3 RightHub{0.82f, WheelRadius, -0.15f};
constexpr Vec3 LegDown{0, 0.1f, 1.8f}, LegUp{0, 0.45f, 1.8f};
constexpr Color Steel = Rgb(0x9aa3b0), Timber = Rgb(0xd9a55e);

MeshPtr BodyMesh(Color paint) {
  MeshBuilder mesh;
  mesh.Painted(paint).Box(BoxCenter, BoxSize);
  // The rim is centred on the top of the box, at 0.7 + 0.275 = 0.975 m, and juts out 0.04 m on
  // each side.
  mesh.Painted(Steel).Box(BoxCenter + Axis::Up * (BoxSize.y / 2), {BoxSize.x + 0.08f, 0.06f, BoxSize.z + 0.08f});
  for (const float side : {-1.0f, 1.0f}) {
    // The two bars start 1 m apart inside the box and meet at the coupling.
    mesh.Painted(Steel).Cylinder({side * 0.5f, Coupling.y, 0.9f}, Coupling, 0.04f, 0.04f, 6);
    mesh.Box({side * RightHub.x, 0.76f, RightHub.z}, {0.26f, 0.04f, 0.8f});
    mesh.Painted(Timber).Cylinder({side * 0.3f, 1.1f, -1.15f}, {side * 0.3f, 1.1f, 1.05f}, 0.28f, 0.28f, 9,
                                  Shading::Flat);
  }
  return mesh.Painted(Steel).Ellipsoid(Coupling, Vec3{0.08f}, 8).Build("Trailer");
}

void AddWheels(TrailerController& trailer, const DataNode& file) {
  CarShape shape;
  shape.WheelRadius = WheelRadius;
  shape.WheelWidth = WheelWidth;
  CarPaint paint;
  paint.Rims = Steel;
  for (const float side : {-1.0f, 1.0f}) {
    auto& wheel = trailer.Owner().AddChild(side < 0 ? "Wheel L" : "Wheel R", RightHub * Vec3{side, 1, 1}).Add<Wheel>();
    Object& view = wheel.Owner().AddChild("View");
    view.AddChild("Tyre").Add<MeshRenderer>(MakeWheelMesh(shape, paint, side)).Materials = {PlainMaterial(),
                                                                                            CarMaterials::Get().Shaded};
    // With a count of 2, each wheel is tuned for half the mass instead of the default quarter.
    // Mounted as rear wheels, they do not steer, and they brake with the rear share.
    FitWheel(trailer, wheel, {&view, WheelRadius, WheelWidth, false, 2}, file);
  }
  // FitWheel appends in the order of the loop, so 0 is the left wheel and 1 the right.
  LinkAxle(*trailer.Wheels[0], *trailer.Wheels[1], file);
}

void AddLeg(TrailerController& trailer) {
  // The leg's origin is the centre of its foot, so a radius equal to its height lets the foot just
  // touch the road. LegUp lifts it 0.35 m clear.
  constexpr float FootRadius = LegDown.y;
  Object& leg = trailer.Owner().AddChild("Leg", LegDown);
  MeshBuilder mesh;
  mesh.Painted(Steel).Cylinder({}, {0, 0.55f, 0}, 0.03f, 0.03f, 6);
  leg.Add<MeshRenderer>(
      mesh.Painted(Rgb(0x1f2126)).Cylinder({-0.04f, 0, 0}, {0.04f, 0, 0}, FootRadius, FootRadius).Build());
  leg.Add<SphereCollider>().Radius = FootRadius;
  trailer.TrailerSupportObject = leg;
  trailer.DisconnectedSupportPosition = LegDown;
  trailer.ConnectedSupportPosition = LegUp;
}

void AddCoupling(TrailerController& trailer) {
  trailer.TrailerConnectorPosition = AddHitchPoint(trailer.Owner(), Coupling, 0.9f);
  trailer.JointConfig.AngularYLimit = 35;
  trailer.JointConfig.AngularZLimit = 20;
}

void AddLamp(Object& trailer, CarLightType type, Vec2 place, Color color) {
  // Centred on the rear face at z = -1.1, so half of the lens's 0.05 m stands out.
  Object& lens = trailer.AddChild("Lamp", {place, -BoxSize.z / 2});
  lens.Add<MeshRenderer>(MeshBuilder().Box({}, {0.16f, 0.11f, 0.05f}).Build(),
                         MakeMaterial({.Tint = Shaded(color, 0.5f)}));
  auto& lamp = lens.Add<LightObject>();
  lamp.CarLightType = type;
  lamp.OnLightMaterial = MakeMaterial({.Tint = color, .Emission = color});
}

void AddLamps(Object& trailer) {
  using enum CarLightType;
  for (const float side : {-1.0f, 1.0f}) {
    AddLamp(trailer, side < 0 ? TurnLeft : TurnRight, {side * 0.58f, 0.68f}, Rgb(0xffa51f));
    AddLamp(trailer, Brake, {side * 0.58f, 0.54f}, Rgb(0xff2a22));
    AddLamp(trailer, Main, {side * 0.4f, 0.54f}, Rgb(0xc81a16));
    AddLamp(trailer, Reverse, {side * 0.4f, 0.68f}, Colors::White);
  }
  trailer.Add<CarLighting>();
}

void RigTrailer(Object& root) {
  const DataNode file = LoadVehicleFile("trailers/box.json");
  const auto paint = file["paint"]["body"].As<Color>();
  auto& trailer = root.Add<TrailerController>();
  AddChassis(trailer, file);
  root.AddChild("Body").Add<MeshRenderer>(BodyMesh(paint));
  // The height is that of the box without its load: a share of 0.5 puts the centre of mass at
  // about 0.49 m.
  PlaceCenterOfMass(trailer, file, BoxCenter.y + BoxSize.y);
  // Raising the centre by 0.15 m and the height by 0.3 m leaves the underside at 0.425 m and lifts
  // the top from 0.975 to 1.275 m, so the hull takes in most of the timber.
  AddHull(root, MeshBuilder().Box(BoxCenter + Axis::Up * 0.15f, BoxSize + Axis::Up * 0.3f).Build());
  AddWheels(trailer, file);
  AddDamageModel(root, file);
  AddLeg(trailer);
  AddCoupling(trailer);
  AddLamps(root);
  AddTowedEffects(root, WheelWidth, paint);
  AddTowedSounds(root);
}

}  // namespace

Template TrailerTemplate() { return {"trailer", RigTrailer}; }

}  // namespace wd
