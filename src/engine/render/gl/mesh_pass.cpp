/*
 * Groups mesh renderers into batches and draws these into the sun's shadow map and the frame.
 * Gather comes first: it refills the batches and leaves in _inView the entries that the solid and
 * transparent draws walk. Geometry is baked and uploaded by Refresh, for still batches within
 * Gather and for moving ones by the first pass that draws them. DrawSolid also notes what it drew,
 * which AddCover later turns into cover over the sea.
 */
#include "engine/render/gl/mesh_pass.h"

#include <utility>

namespace wd {
namespace {

constexpr float CellSize = 128;             // m
constexpr std::size_t LargeMesh = 3000;     // vertices
constexpr float SmallestCaster = 0.3f;      // m from corner to corner
constexpr float FaintestShownGloss = 0.2f;  // below it a surface takes the cheaper, matt shader
// Triangles that a software rasteriser is handed together: it wakes its threads for each hand-over.
constexpr int Gathering = 1000;

/// It stands for every map of a mesh: they repeat, and their sides are powers of two.
const TexturePtr& StandInMap() {
  static const TexturePtr map = Texture::Paint({2, 2}, [](Vec2) { return Colors::White; });
  return map;
}

}  // namespace

std::string MeshVariant::Defines() const {
  std::string defines;
  if (IsTextured) defines += "#define TEXTURED\n";
  if (IsGlossy) defines += "#define GLOSSY\n";
  if (Blending == Blend::Additive) defines += "#define ADDITIVE\n";
  // An additive surface gets both this and ADDITIVE.
  if (Blending != Blend::Opaque) defines += "#define BLENDED\n";
  if (IsShadowed) defines += "#define SHADOWED\n";
  if (IsLampLit) defines += "#define LAMP_LIT\n";
  if (IsHazeFree) defines += "#define HAZE_FREE\n";
  return defines;
}

std::vector<MeshVariant> MeshVariant::All() {
  std::vector<MeshVariant> all;
  for (const bool isLampLit : {false, true}) {
    for (const bool isShadowed : {true, false}) {
      for (const bool isTextured : {false, true}) {
        for (const bool isGlossy : {true, false}) {
          // The check ignores IsHazeFree itself, so the variant can be asked with it already set.
          // It passes for two of the sixteen combinations, the textured and the untextured, which
          // makes 18 opaque variants; the blended add 8.
          MeshVariant variant{isTextured, isGlossy, Blend::Opaque, isShadowed, isLampLit, true};
          if (variant.MaySpareTheHaze()) all.push_back(variant);
          variant.IsHazeFree = false;
          all.push_back(variant);
        }
      }
    }
  }
  for (const Blend blending : {Blend::Alpha, Blend::Additive}) {
    for (const bool isTextured : {false, true}) {
      for (const bool isGlossy : {false, true}) all.push_back({isTextured, isGlossy, blending});
    }
  }
  return all;
}

MeshPass::MeshPass() {
  // Zeroed vertices make a triangle without area: a real draw call that touches no pixel.
  const std::array<BatchVertex, 3> nothing{};
  _nothing.Gpu.Upload(std::as_bytes(std::span{nothing}), {}, GL_STATIC_DRAW);
}

// The order gives the shader's locations, from Position at 0 to Finish at 4.
MeshPass::Batch::Batch()
    : Gpu(sizeof(BatchVertex), {{3, GL_FLOAT, offsetof(BatchVertex, Position)},
                                {4, GL_FLOAT, offsetof(BatchVertex, Normal)},
                                {2, GL_FLOAT, offsetof(BatchVertex, Uv)},
                                {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Tint)},
                                {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Finish)}}) {}

void MeshPass::Gather(const View& view) {
  for (auto& [key, batch] : _batches) batch.BeginFrame();
  for (const MeshRenderer* renderer : MeshRenderer::AllActive()) {
    // Add relies on there being a material, as it takes the size less one as the last index.
    if (renderer->SharedMesh && !renderer->Materials.empty() && view.Shows(*renderer)) Add(*renderer);
  }
  std::erase_if(_batches, [this](const Entry& entry) {
    if (!entry.second.IsEmpty()) return false;
    // Adds 1 for a still batch and 0 for a moving one.
    _stillRevision += entry.first.IsStatic;
    return true;
  });
  for (Entry& entry : _batches) {
    if (entry.first.IsStatic) Refresh(entry);  // now, out of view too, as the sun's map of them may need it
  }

  // The list is rebuilt only after the erasure, which would leave pointers to dead entries in it.
  // Later insertions into the map do not move the entries.
  _inView.clear();
  for (Entry& entry : _batches) {
    if (view.Volume.Touches(entry.second.WorldBounds())) _inView.push_back(&entry);
  }
  std::ranges::stable_sort(
      _inView, {}, [&](const Entry* entry) { return glm::distance(entry->second.WorldBounds().Center(), view.Eye); });
}

// Blended batches are left out, as they receive no shadows. Each opaque one widens the same box.
Bounds MeshPass::ShadowReceivers(const View& view, const Mat4& sunViewProjection) const {
  const Frustum sunVolume(sunViewProjection);
  Bounds reach;
  for (const Entry* entry : _inView) {
    if (entry->first.Blending == Blend::Opaque) entry->second.Reach(view.Volume, sunVolume, sunViewProjection, reach);
  }
  return reach;
}

void MeshPass::Add(const MeshRenderer& renderer) {
  const Mesh& mesh = *renderer.SharedMesh;
  const Bounds box = renderer.WorldBounds();
  // A box that is not finite has no cell: converting such a float to an integer is undefined.
  if (!IsFinite(box.Min) || !IsFinite(box.Max)) return;
  // Cells are centred on multiples of 128 m: a centre at x = 100 gives 0.78 and so cell 1, one at
  // 60 gives cell 0. The key leaves out the height.
  const IVec3 cell{glm::round(box.Center() / CellSize)};
  const bool standsAlone = !renderer.IsStatic && mesh.Vertices.size() > LargeMesh;
  const bool castsShadow = renderer.CastsShadow && glm::length(box.Size()) >= SmallestCaster;

  for (std::size_t i = 0; i < mesh.SubMeshes.size(); ++i) {
    // Sub-meshes beyond the materials take the last one: with two materials, a third sub-mesh
    // takes the second. A null material hides its sub-mesh.
    const Material* material = renderer.Materials[std::min(i, renderer.Materials.size() - 1)].get();
    if (!material || mesh.SubMeshes[i].empty()) continue;
    // Gloss decides only which shader is used; its exact value travels with the piece, as do tint
    // and emission, so that surfaces differing in these still share a batch.
    const Key key{.Blending = material->Blending,
                  .IsGlossy = material->IsLit && material->Gloss >= FaintestShownGloss,
                  .IsStatic = renderer.IsStatic,
                  .Cell{cell.x, cell.z},
                  .SoleRenderer = standsAlone ? renderer.Identity() : EntityId{},
                  .Map = material->Map};
    const MeshPiece piece{.Source = &mesh,
                          .Revision = mesh.Revision(),
                          .SubMesh = i,
                          .ToWorld = renderer.Owner().LocalToWorld(),
                          .Tint = renderer.Properties.Tint.value_or(material->Tint),
                          .Emission = renderer.Properties.Emission.value_or(material->Emission),
                          .Gloss = material->Gloss,
                          .IsLit = material->IsLit,
                          .IsTwoSided = material->IsTwoSided,
                          .CastsShadow = castsShadow && material->CastsShadow && material->Blending == Blend::Opaque};
    // A new key creates its batch here, and with it GL objects, so a context must be current.
    _batches[key].Add(piece, renderer.SharedMesh, box);
  }
}

void MeshPass::Refresh(Entry& entry) {
  auto& [key, batch] = entry;
  if (batch.IsBaked()) return;
  // _scratch is shared by all batches, so the upload and the cover must both read it before
  // another batch is baked.
  batch.Bake(_scratch);
  _stillRevision += key.IsStatic;
  batch.Gpu.Upload(std::as_bytes(std::span{_scratch.Vertices}), _scratch.Indices,
                   key.IsStatic ? GL_STATIC_DRAW : GL_STREAM_DRAW);
  if (_coversTheSea && key.IsStatic && key.Blending == Blend::Opaque) batch.Cover.Build(_scratch);
}

void MeshPass::DrawShadows(const Mat4& sunViewProjection, const Frustum& sunVolume, Casters casters) {
  _depthOnly.Use();
  _depthOnly.Set("uProjection", sunViewProjection);
  // This walks all batches, not those in view, since a caster behind the eye can still throw its
  // shadow into the picture.
  for (Entry& entry : _batches) {
    if (entry.first.IsStatic != (casters == Casters::Still) || !sunVolume.Touches(entry.second.WorldBounds())) continue;
    Refresh(entry);
    const IndexRange range = entry.second.CastersWithin(sunVolume);
    if (range.Count == 0) continue;
    entry.second.Gpu.DrawIndexed(range.First, range.Count);
    Gl::HandOver(Gathering);
  }
}

// Only the pieces within the sun's view read its map: it would light all others in full. Those others go first, so
// that a software rasteriser works on them, and on the map, while the first that reads it waits for the map. Each is
// the nearest first.
void MeshPass::DrawSolid(const View& view, const FrameUniforms& frame, TextureCache& textures) {
  const Frustum sunVolume(frame.SunViewProjection);
  _drawnSolid.clear();
  for (const bool isShadowed : {false, true}) {
    for (Entry* entry : _inView) {
      if (entry->first.Blending != Blend::Opaque) continue;
      Refresh(*entry);
      entry->second.Runs(view.Volume, sunVolume, view.Eye, frame.ClearReach(), _runs);
      for (const IndexRun& run : _runs) {
        // A batch can have runs on both sides of the sun's edge; it is then visited in both passes
        // and draws only the matching runs in each.
        if (run.IsInside != isShadowed) continue;
        Draw(*entry, run, frame, textures);
        _drawnSolid.emplace_back(&entry->second, run.Indices);
        Gl::HandOver(Gathering);
      }
    }
  }
  Gl::HandOver();  // the sea's cover is filled next, on this thread alone
}

void MeshPass::DrawTransparent(const View& view, const FrameUniforms& frame, TextureCache& textures) {
  // Farthest first, as blending needs what lies behind to be drawn already. The order holds
  // between batches, by the centres of their boxes.
  std::for_each(_inView.rbegin(), _inView.rend(), [&](Entry* entry) {
    if (entry->first.Blending == Blend::Opaque) return;
    Refresh(*entry);
    Draw(*entry, {entry->second.Within(view.Volume)}, frame, textures);
  });
}

void MeshPass::AddCover(SeaCover& cover) {
  if (!_coversTheSea) return;
  // Brings the runs of one batch together, so A, B, A becomes A, A, B. Each batch must reach the
  // cover in a single call: that call starts its marks anew, and an edge between two triangles
  // counts as shared only if both are marked in it. Split up, the runs would leave uncovered seams
  // where they meet. Moving batches have an empty cover, which adds nothing.
  std::ranges::stable_sort(_drawnSolid, {}, [](const auto& drawn) { return drawn.first; });
  for (auto from = _drawnSolid.begin(); from != _drawnSolid.end();) {
    const auto to =
        std::find_if(from, _drawnSolid.end(), [&](const auto& drawn) { return drawn.first != from->first; });
    _ranges.clear();
    for (auto drawn = from; drawn != to; ++drawn) _ranges.push_back(drawn->second);
    cover.Add(from->first->Cover, _ranges);
    from = to;
  }
}

void MeshPass::Draw(const Entry& entry, const IndexRun& run, const FrameUniforms& frame, TextureCache& textures) {
  if (run.Indices.Count == 0) return;
  const auto& [key, batch] = entry;
  MeshVariant variant{.IsTextured = key.Map != nullptr,
                      .IsGlossy = key.IsGlossy,
                      .Blending = key.Blending,
                      .IsShadowed = run.IsInside,
                      .IsLampLit = key.Blending == Blend::Opaque && frame.IsLampLit(batch.WorldBounds())};
  // Asked last, once the other fields are set. A near run that is glossy or lit by lamps keeps its
  // ordinary program, so that no variant outside All is compiled in the middle of a frame.
  variant.IsHazeFree = run.IsNear && variant.MaySpareTheHaze();
  ProgramOf(variant).Use();
  if (key.Map) textures.Bind(key.Map);
  batch.Gpu.DrawIndexed(run.Indices.First, run.Indices.Count);
}

const Gl::Program& MeshPass::ProgramOf(const MeshVariant& variant) {
  auto found = _variants.find(variant);
  // The program is built in place, as it cannot be copied, and compiles only at its first Use.
  // Looking it up first spares composing the defines for each draw.
  if (found == _variants.end()) found = _variants.try_emplace(variant, "mesh", variant.Defines()).first;
  return found->second;
}

void MeshPass::PrepareShadows() const {
  _depthOnly.Use();
  _nothing.Gpu.Draw(0, 3);
}

// The program stays in _variants, where later draws of the same variant find it compiled.
void MeshPass::Prepare(const MeshVariant& variant, TextureCache& textures) {
  ProgramOf(variant).Use();
  if (variant.IsTextured) textures.Bind(StandInMap());
  _nothing.Gpu.Draw(0, 3);
}

}  // namespace wd
