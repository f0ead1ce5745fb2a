/*
 * Turns a car's data file into a tree of visible objects and two collision hulls. Shape and paint
 * are read first, the skin, face and fittings then fill one set of mesh builders in the car's
 * space, and mounting turns these into objects whose origins suit their movement. Panels sit at
 * their hinges, and panes hang from the part that carries them, so they move along with it. The
 * result also carries the places that other systems need, such as the engine bay and the exhausts.
 */
#include "content/cars/car_body.h"

#include "content/cars/body/car_materials.h"
#include "content/cars/body/car_meshes.h"

namespace wd {
namespace {

using enum CarBody::PanelKind;

// Indexed by the number of the PanelKind, so the order must match that enum.
constexpr std::array PanelNames{"Bonnet", "Boot", "Left door", "Right door", "Front bumper", "Rear bumper", "Spoiler"};

struct Hinge {
  Vec3 Point;
  Vec3 Axis;
};

/// Lids and doors swing as they were made to. Bumpers and spoilers hold on by one end.
Hinge HingeOf(CarBody::PanelKind kind, const Bounds& panel, const CarShape& shape) {
  const Vec3 middle = panel.Center();
  switch (kind) {
    case Bonnet:
      return {{0, shape.Belt.Evaluate(panel.Min.z) + 0.08f, panel.Min.z}, -Axis::Right};
    case Boot:
      if (shape.BootKind == CarShape::Boot::Bed) return {{0, panel.Min.y, middle.z}, -Axis::Right};
      return {{0, panel.Max.y, panel.Max.z}, Axis::Right};
    case LeftDoor:
      // Both doors hang at their front edge, the larger z. Their axes are opposite, so the same
      // angle swings the two as mirror images.
      return {{-shape.Width / 2, middle.y, panel.Max.z}, Axis::Up};
    case RightDoor:
      return {{shape.Width / 2, middle.y, panel.Max.z}, -Axis::Up};
    case FrontBumper:
      // The bumpers hang by opposite ends. A positive turn lowers the free end of either one, but
      // raises that of the spoiler.
      return {{panel.Min.x, middle.y, middle.z}, -Axis::Forward};
    case RearBumper:
      return {{panel.Max.x, middle.y, middle.z}, Axis::Forward};
    case Spoiler:
      return {{panel.Min.x, middle.y, middle.z}, Axis::Forward};
  }
  return {};
}

/// Puts a mesh that was made in the car's space on a new object whose origin lies at `origin` in that space.
MeshRenderer& Mount(Object& parent, Vec3 parentOrigin, const MeshPtr& mesh, Vec3 origin, const MaterialPtr& material) {
  // Shifting the vertices back by what the object is moved forward leaves the mesh where it was,
  // but lets it turn about `origin`. For an origin at z = 0.8, a vertex at z = -0.2 becomes -1.
  // The mesh itself is changed, so it must not be mounted twice, and its bounds are in the car's
  // space only before this.
  for (Vec3& vertex : mesh->Vertices) vertex -= origin;
  mesh->MarkChanged();
  return parent.AddChild(mesh->Name, origin - parentOrigin).Add<MeshRenderer>(mesh, material);
}

MeshRenderer& MountDetail(const MeshRenderer& carrier, const MeshPtr& mesh, const MaterialPtr& material) {
  // The carrier's local position serves as its origin in the car's space, which holds only for a
  // carrier that is a direct child of the car.
  return Mount(carrier.Owner(), carrier.Owner().LocalPosition(), mesh, mesh->LocalBounds().Center(), material);
}

void MountParts(CarBody& body, Object& car, CarMeshes& meshes, const CarShape& shape) {
  const CarMaterials& materials = CarMaterials::Get();
  std::map<CarPart, MeshRenderer*> mounted;
  for (auto& [part, builder] : meshes.Parts) {
    const MeshPtr mesh = builder.Build(part ? PanelNames[int(*part)] : "Shell");
    // Bounds and hinge are taken before Mount, which moves the vertices out of the car's space.
    body.Extent.Encapsulate(mesh->LocalBounds());
    const Hinge hinge = part ? HingeOf(*part, mesh->LocalBounds(), shape) : Hinge{};
    mounted[part] = &Mount(car, {}, mesh, hinge.Point, materials.Panel);
    if (part) body.Panels.push_back({*part, mounted[part], hinge.Axis});
  }
  // The empty part is the shell. It must have been built, or at() throws.
  body.Shell = mounted.at({});
  body.Shell->Materials = {materials.Paint, PlainMaterial(), materials.Shaded};

  for (auto& [place, builder] : meshes.Panes) {
    body.Panes.push_back(
        {&MountDetail(*mounted.at(place.first), builder.Build("Pane"), materials.Glass), materials.CrackedGlass});
  }
  // Lamps hang from the shell, whichever part they lie on, and start dark. The lit and broken
  // materials are stored next to the renderer.
  for (auto& [kind, lens] : meshes.Lamps) {
    MeshRenderer& renderer = MountDetail(*body.Shell, lens.Build("Lamp"), materials.LensOf(kind).Dark);
    renderer.CastsShadow = false;
    body.Lamps.push_back({kind, &renderer, materials.LensOf(kind).Lit, materials.BrokenLens});
  }
}

void MountWheels(CarBody& body, Object& car, const CarShape& shape, const CarPaint& paint) {
  const CarMaterials& materials = CarMaterials::Get();
  body.WheelRadius = shape.WheelRadius;
  body.WheelWidth = shape.WheelWidth;
  // The first term brings the tyre's outer face level with the body's side, and the second pushes
  // it out a little. For a width of 1.8 and a tyre of 0.2 the hub lies at 0.805, or at 0.84 under
  // flares. The arches' lips must stand out further than this.
  const float reach = (shape.Width - shape.WheelWidth) / 2 + (shape.Has(CarShape::Extra::Flares) ? 0.04f : 0.005f);
  for (int i = 0; i < 4; ++i) {
    // The order is front left, front right, rear left, rear right.
    const float side = i % 2 == 0 ? -1 : 1;
    const Vec3 hub{side * reach, shape.WheelRadius, shape.Wheelbase / (i < 2 ? 2 : -2)};
    Object& view = car.AddChild("Wheel view", hub);
    view.AddChild("Tyre").Add<MeshRenderer>(MakeWheelMesh(shape, paint, side)).Materials = {materials.Wheel,
                                                                                            materials.WheelFace};
    body.Wheels[i] = {hub, &view};
  }
}

MeshPtr MirroredPoints(const std::vector<Vec3>& rightHalf) {
  auto mesh = std::make_shared<Mesh>();
  mesh->Name = "Hull";
  // The hull is a bare set of points without triangles, each followed by its mirror image.
  for (Vec3 point : rightHalf) mesh->Vertices.insert(mesh->Vertices.end(), {point, {-point.x, point.y, point.z}});
  return mesh;
}

/// The hull's floor is higher than the body's, most of all at the ends, so that ramps and landings do not catch it.
MeshPtr LowerHull(const CarShape& shape) {
  std::vector<Vec3> points;
  const float axle = shape.Wheelbase / 2, floor = std::max(shape.Clearance + 0.06f, 0.28f);
  for (float z : {shape.Tail() - 0.05f, -axle, 0.0f, axle, shape.Nose() + 0.05f}) {
    const float halfWidth = shape.HalfWidthAt(z), top = shape.ShoulderAt(z) + 0.04f;
    // Past the axles the bottom climbs 0.22 m per metre: 0.75 m beyond the axle, a floor of 0.28
    // has risen to 0.445. The limit of top - 0.15 keeps the hull at least 15 cm deep where the
    // body is low.
    const float bottom = std::min(top - 0.15f, floor + 0.22f * std::max(0.0f, std::abs(z) - axle));
    points.insert(points.end(),
                  {{halfWidth * 0.85f, bottom, z}, {halfWidth, (bottom + top) / 2, z}, {halfWidth * 0.92f, top, z}});
  }
  return MirroredPoints(points);
}

MeshPtr CabinHull(const CarShape& shape) {
  std::vector<Vec3> points;
  const auto& cabin = shape.Cabin;
  for (float z : {cabin.RearFoot, cabin.Cowl}) points.emplace_back(shape.HalfWidthAt(z) * 0.9f, shape.ShoulderAt(z), z);
  for (float z : {cabin.RoofRear, (cabin.RoofRear + cabin.RoofFront) / 2, cabin.RoofFront}) {
    const float rise = shape.CabinRiseAt(z);
    // The sides lean in by Tumblehome for each metre of rise, as far as the roof, and the points
    // lie 3 cm above it.
    points.emplace_back(shape.HalfWidthAt(z) * 0.87f - rise * shape.Tumblehome, shape.ShoulderAt(z) + rise + 0.03f, z);
  }
  return MirroredPoints(points);
}

}  // namespace

CarBody BuildCarBody(Object& car, const DataNode& file) {
  const CarShape shape = CarShape::Read(file["shape"]);
  const CarPaint paint = CarPaint::Read(file["paint"]);
  const CarSkin skin(shape, paint);
  CarMeshes meshes;
  // These three have to come before MountParts, which builds the meshes; whatever is added to a
  // builder later is not shown. The exhaust tips are also collected by AddFittings and copied
  // below.
  AddSkin(meshes, skin);
  AddFace(meshes, skin, shape);
  AddFittings(meshes, skin, shape, paint);

  CarBody body;
  MountParts(body, car, meshes, shape);
  MountWheels(body, car, shape, paint);
  body.Hulls = {LowerHull(shape), CabinHull(shape)};
  const float bonnetMiddle = (shape.Cabin.Cowl + shape.Nose()) / 2;
  body.EngineBay = {0, shape.Belt.Evaluate(bonnetMiddle), bonnetMiddle};
  body.DriverEye = {0, shape.RoofHeight - 0.12f, shape.Cabin.RoofFront + 0.1f};
  body.Exhausts = meshes.Exhausts;
  return body;
}

}  // namespace wd
