/*
 * Uploads a texture when its revision differs from that of the GPU's copy, and otherwise just
 * binds it. The map holds its keys weakly, so it keeps no texture alive, and entries of dead ones
 * stay until they are dropped.
 */
#include "engine/render/gl/texture_cache.h"

#include <utility>

#include "engine/render/text/glyph_atlas.h"

namespace wd {
namespace {

// glGenerateMipmap would make a software rasteriser compile shaders of its own, which takes far longer.
void UploadWithMipmaps(const Texture& texture, int level) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, texture.Size.x, texture.Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels.data());
  // The chain must run down to 1 by 1, as a mipmapped filter finds a texture with missing levels
  // incomplete.
  if (texture.Size != IVec2{1}) UploadWithMipmaps(texture.Halved(), level + 1);
}

}  // namespace

void TextureCache::Bind(const TexturePtr& texture) {
  Copy& copy = _copies[texture];
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  // The revision is stored before the pixels are checked, so a texture whose pixels do not fit its
  // size is passed over until its revision changes again.
  if (std::exchange(copy.Revision, texture->Revision) == texture->Revision) return;
  if (texture->Pixels.empty() || texture->Pixels.size() != std::size_t(texture->Size.x) * texture->Size.y) return;
  UploadWithMipmaps(*texture, 0);
  Gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST, texture->Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureCache::BindGlyphAtlas() {
  const GlyphAtlas& atlas = GlyphAtlas::Shared();
  glBindTexture(GL_TEXTURE_2D, _glyphs.Name);
  // Storage made by glTexStorage2D is immutable, so it is set before the first upload and later
  // ones only replace its contents.
  if (_glyphs.Revision == 0) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::Size, GlyphAtlas::Size);
    Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  }
  if (std::exchange(_glyphs.Revision, atlas.Revision()) == atlas.Revision()) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::Size, atlas.UsedRows(), GL_RED, GL_UNSIGNED_BYTE,
                  atlas.Pixels().data());
}

void TextureCache::DropDead() {
  std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace wd
