#pragma once

#include <functional>

#include "engine/geometry/mesh_builder.h"
#include "engine/scene/object.h"

namespace wd {

/// Still geometry that is only seen.
Object& AddDecoration(Object& parent, std::string name, MeshPtr mesh);
/// Still geometry that is driven on, too.
Object& AddSolid(Object& parent, std::string name, MeshPtr mesh);

/// Quads over a grid of points; they face up when columns run toward +x and rows toward +z.
void AddSheet(MeshBuilder& mesh, IVec2 cells, const std::function<Vec3(int column, int row)>& pointAt,
              const std::function<Color(int column, int row)>& colorAt);

}  // namespace wd
