#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/frame_uniforms.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"

namespace wd {

/// Sorts the mesh renderers into batches and draws those. A batch, and its copy on the GPU, goes with its last piece.
class MeshPass {
 public:
  void Gather(const View& view);
  void DrawShadows(const Frustum& sunVolume);
  void DrawSolid(const View& view, const FrameUniforms& frame, TextureCache& textures);
  void DrawTransparent(const View& view, const FrameUniforms& frame, TextureCache& textures);

 private:
  /// What pieces must agree on to share a batch. Still and moving ones are kept apart, so that the still are baked
  /// once.
  struct Key {
    Blend Blending = Blend::Opaque;
    bool IsGlossy = false;
    bool IsStatic = false;
    std::pair<int, int> Cell;
    EntityId SoleRenderer;  // of a mesh too large to be baked again whenever a neighbour moves
    TexturePtr Map;

    auto operator<=>(const Key&) const = default;
  };
  struct Batch : MeshBatch {
    Gl::Geometry Gpu;
    Batch();
  };
  using Entry = std::pair<const Key, Batch>;

  void Add(const MeshRenderer& renderer);
  void Refresh(Entry& entry);
  void Draw(Entry& entry, const View& view, const FrameUniforms& frame, TextureCache& textures);

  std::map<Key, Batch> _batches;
  std::vector<Entry*> _inView;  // the nearest first
  std::map<std::string, Gl::Program> _variants;
  Gl::Program _depthOnly{"shadow"};
  BatchGeometry _scratch;
};

}  // namespace wd
