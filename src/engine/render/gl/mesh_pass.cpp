#include "engine/render/gl/mesh_pass.h"

namespace wd {
namespace {

constexpr float CellSize = 128;             // m
constexpr std::size_t LargeMesh = 3000;     // vertices
constexpr float SmallestCaster = 0.3f;      // m from corner to corner
constexpr float FaintestShownGloss = 0.2f;  // below it a surface takes the cheaper, matt shader

}  // namespace

MeshPass::Batch::Batch()
    : Gpu(sizeof(BatchVertex), {{3, GL_FLOAT, offsetof(BatchVertex, Position)},
                                {4, GL_FLOAT, offsetof(BatchVertex, Normal)},
                                {2, GL_FLOAT, offsetof(BatchVertex, Uv)},
                                {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Tint)},
                                {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Finish)}}) {}

void MeshPass::Gather(const View& view) {
  for (auto& [key, batch] : _batches) batch.BeginFrame();
  for (const MeshRenderer* renderer : MeshRenderer::AllActive()) {
    if (renderer->SharedMesh && !renderer->Materials.empty() && view.Shows(*renderer)) Add(*renderer);
  }
  std::erase_if(_batches, [](const Entry& entry) { return entry.second.IsEmpty(); });

  _inView.clear();
  for (Entry& entry : _batches) {
    if (view.Volume.Touches(entry.second.WorldBounds())) _inView.push_back(&entry);
  }
  std::ranges::stable_sort(
      _inView, {}, [&](const Entry* entry) { return glm::distance(entry->second.WorldBounds().Center(), view.Eye); });
}

void MeshPass::Add(const MeshRenderer& renderer) {
  const Mesh& mesh = *renderer.SharedMesh;
  const Bounds box = renderer.WorldBounds();
  if (!IsFinite(box.Min) || !IsFinite(box.Max)) return;
  const IVec3 cell{glm::round(box.Center() / CellSize)};
  const bool standsAlone = !renderer.IsStatic && mesh.Vertices.size() > LargeMesh;
  const bool castsShadow = renderer.CastsShadow && glm::length(box.Size()) >= SmallestCaster;

  for (std::size_t i = 0; i < mesh.SubMeshes.size(); ++i) {
    const Material* material = renderer.Materials[std::min(i, renderer.Materials.size() - 1)].get();
    if (!material || mesh.SubMeshes[i].empty()) continue;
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
                          .CastsShadow = castsShadow && material->Blending == Blend::Opaque};
    _batches[key].Add(piece, renderer.SharedMesh, box);
  }
}

void MeshPass::Refresh(Entry& entry) {
  auto& [key, batch] = entry;
  if (batch.IsBaked()) return;
  batch.Bake(_scratch);
  batch.Gpu.Upload(std::as_bytes(std::span{_scratch.Vertices}), _scratch.Indices,
                   key.IsStatic ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void MeshPass::DrawShadows(const Frustum& sunVolume) {
  _depthOnly.Use();
  for (Entry& entry : _batches) {
    if (!sunVolume.Touches(entry.second.WorldBounds())) continue;
    Refresh(entry);
    const IndexRange range = entry.second.CastersWithin(sunVolume);
    if (range.Count > 0) entry.second.Gpu.DrawIndexed(range.First, range.Count);
  }
}

void MeshPass::DrawSolid(const View& view, const FrameUniforms& frame, TextureCache& textures) {
  for (Entry* entry : _inView) {
    if (entry->first.Blending == Blend::Opaque) Draw(*entry, view, frame, textures);
  }
}

void MeshPass::DrawTransparent(const View& view, const FrameUniforms& frame, TextureCache& textures) {
  std::for_each(_inView.rbegin(), _inView.rend(), [&](Entry* entry) {
    if (entry->first.Blending != Blend::Opaque) Draw(*entry, view, frame, textures);
  });
}

void MeshPass::Draw(Entry& entry, const View& view, const FrameUniforms& frame, TextureCache& textures) {
  Refresh(entry);
  const auto& [key, batch] = entry;
  const IndexRange range = batch.Within(view.Volume);
  if (range.Count == 0) return;

  std::string defines;
  if (key.Map) defines += "#define TEXTURED\n";
  if (key.IsGlossy) defines += "#define GLOSSY\n";
  if (key.Blending == Blend::Additive) defines += "#define ADDITIVE\n";
  if (key.Blending != Blend::Opaque) {
    defines += "#define BLENDED\n";
  } else {
    if (Frustum(frame.SunViewProjection).Touches(batch.WorldBounds())) defines += "#define SHADOWED\n";
    if (frame.IsLampLit(batch.WorldBounds())) defines += "#define LAMP_LIT\n";
  }
  _variants.try_emplace(defines, "mesh", defines).first->second.Use();
  if (key.Map) textures.Bind(key.Map);
  batch.Gpu.DrawIndexed(range.First, range.Count);
}

}  // namespace wd
