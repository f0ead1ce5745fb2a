#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/frame_uniforms.h"
#include "engine/render/gl/sea_cover.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/mesh_renderer.h"

namespace wd {

/// Which of the shader's parts a draw takes.
struct MeshVariant {
  bool IsTextured = false;
  bool IsGlossy = false;
  Blend Blending = Blend::Opaque;
  bool IsShadowed = false;  // only opaque surfaces receive the sun's shadows and the lamps' light
  bool IsLampLit = false;
  bool IsHazeFree = false;  // of surfaces that lie wholly nearer than the haze, which look as they would through it

  std::string Defines() const;
  /// Whether a haze-free variant of it is kept: for the matt, shadowed surfaces without lamps that most pixels are of.
  /// Each further variant would cost the preparation one more program.
  bool MaySpareTheHaze() const { return IsShadowed && !IsGlossy && !IsLampLit && Blending == Blend::Opaque; }
  /// Every one that a frame can draw, those of opaque surfaces without lamps first.
  static std::vector<MeshVariant> All();

  auto operator<=>(const MeshVariant&) const = default;
};

/// Sorts the mesh renderers into batches and draws those. A batch, and its copy on the GPU, goes with its last piece.
class MeshPass {
 public:
  MeshPass();

  void Gather(const View& view);
  /// The box, in the sun's clip space, of the pieces in view that read its shadow map.
  Bounds ShadowReceivers(const View& view, const Mat4& sunViewProjection) const;
  enum class Casters { Still, Moving };
  /// Into the map that `sunViewProjection` draws; of the casters, those that touch `sunVolume`.
  void DrawShadows(const Mat4& sunViewProjection, const Frustum& sunVolume, Casters casters);
  /// Changes whenever the still batches do: when one is baked anew, or goes.
  int StillRevision() const { return _stillRevision; }
  void DrawSolid(const View& view, const FrameUniforms& frame, TextureCache& textures);
  void DrawTransparent(const View& view, const FrameUniforms& frame, TextureCache& textures);
  /// What `DrawSolid` drew of the still batches. Only a software rasteriser pays for the pixels of the sea that they
  /// hide; a GPU drops them at less cost than the cover's.
  void AddCover(SeaCover& cover);

  /// A draw of nothing in each of these, in the state that it is drawn in, makes a driver that compiles a program for
  /// each state do so now.
  void PrepareShadows() const;
  void Prepare(const MeshVariant& variant, TextureCache& textures);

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
    CoverMesh Cover;  // of a still, opaque batch
    Batch();
  };
  using Entry = std::pair<const Key, Batch>;

  void Add(const MeshRenderer& renderer);
  void Refresh(Entry& entry);
  void Draw(const Entry& entry, const IndexRun& run, const FrameUniforms& frame, TextureCache& textures);
  const Gl::Program& ProgramOf(const MeshVariant& variant);

  std::map<Key, Batch> _batches;
  int _stillRevision = 0;
  std::vector<Entry*> _inView;  // the nearest first
  std::map<MeshVariant, Gl::Program> _variants;
  Batch _nothing;  // three vertices at one point
  Gl::Program _depthOnly{"shadow"};
  BatchGeometry _scratch;
  std::vector<IndexRun> _runs;
  const bool _coversTheSea = Renderer::IsSoftware();
  std::vector<std::pair<const Batch*, IndexRange>> _drawnSolid;
  std::vector<IndexRange> _ranges;
};

}  // namespace wd
