/*
 * Makes the finishes that all cars use, once, on the first call of Get, and hands out the same set
 * from then on. The cracked pane's picture is computed here from scattered points. Each lens
 * colour is a pair of materials, dark and lit, and LensOf picks the pair by the lamp's kind.
 */
#include "content/cars/body/car_materials.h"

#include "engine/core/random.h"

namespace wd {
namespace {

constexpr Color GlassColor = Rgb(0x16283d);

/// Pale lines along the borders of random cells, which repeat from edge to edge.
TexturePtr PaintCracks() {
  RandomStream random(5);
  std::vector<Vec2> seeds(28);
  for (Vec2& seed : seeds) seed = {random.Value(), random.Value()};
  return Texture::Paint({128, 128}, [&](Vec2 uv) {
    // Wrapped round the edges, no distance exceeds about 0.71, so 1 is far enough to start from.
    float nearest = 1, second = 1;
    for (Vec2 seed : seeds) {
      const float distance = glm::length(uv - seed - glm::round(uv - seed));
      // Must run before `nearest` changes: with 0.2 and 0.5 so far, a distance of 0.1 clamps to
      // 0.2, so the old nearest becomes the second.
      second = Clamp(distance, nearest, second);
      nearest = std::min(nearest, distance);
    }
    // On a border both distances are equal, which gives the pale colour; a difference of 0.016
    // gives the glass.
    return Lerp(Rgb(0xdcecf5), Shaded(GlassColor, 1.4f + nearest * 9), (second - nearest) / 0.016f);
  });
}

CarMaterials::Lens MakeLens(Color dark, Color lit) {
  return {MakeMaterial({.Name = "Lens", .Tint = dark, .Emission = Shaded(dark, 0.3f), .Gloss = 0.6f}),
          MakeMaterial({.Name = "Lit lens", .Tint = dark, .Emission = lit})};
}

}  // namespace

const CarMaterials& CarMaterials::Get() {
  static const CarMaterials materials{
      .Paint = MakeMaterial({.Name = "Paint", .Gloss = 0.7f}),
      .Panel = MakeMaterial({.Name = "Panel", .Gloss = 0.7f, .IsTwoSided = true}),
      .Shaded = MakeMaterial({.Name = "Shaded", .CastsShadow = false}),
      .Wheel = MakeMaterial({.Name = "Wheel", .Gloss = 0.15f}),
      .WheelFace = MakeMaterial({.Name = "Wheel face", .Gloss = 0.15f, .CastsShadow = false}),
      .Glass = MakeMaterial({.Name = "Glass", .Tint = GlassColor, .Gloss = 1}),
      .CrackedGlass = MakeMaterial({.Name = "Cracked glass", .Map = PaintCracks(), .Gloss = 0.3f}),
      .BrokenLens = MakeMaterial({.Name = "Broken lens", .Tint = Rgb(0x2a2a2e)}),
      .White = MakeLens(Rgb(0xe4eef7), Rgb(0xfffbe6)),
      .Red = MakeLens(Rgb(0xa50f1c), Rgb(0xff2a1f)),
      .Amber = MakeLens(Rgb(0xd9820f), Rgb(0xffb21f)),
  };
  return materials;
}

const CarMaterials::Lens& CarMaterials::LensOf(CarBody::LampKind kind) const {
  using enum CarBody::LampKind;
  return kind == Brake ? Red : kind == Head || kind == Reverse ? White : Amber;
}

}  // namespace wd
