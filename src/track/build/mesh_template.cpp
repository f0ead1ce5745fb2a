/*
 * Takes a subtree's space to template space, applying the template's own world scale last.
 */
#include "track/build/mesh_template.h"

#include "track/path/racetrack_util.h"

namespace wd {

Mat4 RacetrackMeshTemplate::GetTemplateFromSubtreeMatrix(const Object& subtree) const {
  return Trs({}, {}, Owner().WorldScale()) * RacetrackUtil::GetAncestorFromDescendentMatrix(Owner(), subtree);
}

}  // namespace wd
