/*
 * Builds still scene objects and grid meshes; a solid is a decoration with a tag and a collider
 * added.
 */
#include "content/world/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace wd {

Object& AddDecoration(Object& parent, std::string name, MeshPtr mesh) {
  Object& object = parent.AddChild(std::move(name));
  object.Add<MeshRenderer>(std::move(mesh)).IsStatic = true;
  return object;
}

Object& AddSolid(Object& parent, std::string name, MeshPtr mesh) {
  // Copied, not moved, because the collider below shares this mesh.
  Object& object = AddDecoration(parent, std::move(name), mesh);
  object.Tag = "Ground";
  object.Add<MeshCollider>().SharedMesh = std::move(mesh);
  return object;
}

void AddSheet(MeshBuilder& mesh, IVec2 cells, const std::function<Vec3(int, int)>& pointAt,
              const std::function<Color(int, int)>& colorAt) {
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      // Points outnumber cells by one each way: 2 by 1 cells read point columns 0 to 2 and rows 0
      // to 1.
      mesh.Painted(colorAt(column, row))
          .Quad(pointAt(column, row), pointAt(column, row + 1), pointAt(column + 1, row + 1), pointAt(column + 1, row));
    }
  }
}

}  // namespace wd
