#pragma once

#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text/world_label.h"

/// What the props are made of.
namespace wd::Levels {

inline constexpr Color Charcoal = Rgb(0x262b36);

/// A box in bands of two colours, each about `band` long, across one of its axes.
void AddBandedBox(MeshBuilder& mesh, Vec3 center, Vec3 size, int axis, float band, Color first, Color second);
/// Like MeshBuilder::Lathe, with the sides in two colours by turns.
void AddGores(MeshBuilder& mesh, std::span<const Vec2> profile, int sides, Color first, Color second);
BoxCollider& AddBoxCollider(Object& object, Vec3 center, Vec3 size);
/// It reads rightly to one who drives the way that `parent` faces.
WorldLabel& AddLettering(Object& parent, std::string text, Vec3 position, float size);

}  // namespace wd::Levels
