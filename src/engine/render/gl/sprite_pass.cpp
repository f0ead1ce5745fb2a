/*
 * Draws sprite runs in list order, all from one vertex buffer that is filled anew at each draw. A
 * run's flags choose one of six variants of the same shader, then its picture, the glyph atlas or
 * no texture is bound. Preparation takes the same path with an empty triangle, so it reaches the
 * very programs that drawing will use.
 */
#include "engine/render/gl/sprite_pass.h"

#include <fmt/format.h>

#include "engine/render/text/glyph_atlas.h"

namespace wd {
namespace {

// The ".0" after each whole number makes the shader divide them as floats; as integers the
// quotient would be cut short.
const std::string FieldPerUv =
    fmt::format("#define FIELD_PER_UV {}.0 / {}.0", GlyphAtlas::Size, 2 * GlyphAtlas::Margin);

}  // namespace

SpritePass::SpritePass()
    : _pictures("sprite"),
      _glyphsAndPanels("sprite", FieldPerUv),
      _glyphs("sprite", FieldPerUv + "\n#define GLYPHS"),
      _panels("sprite", "#define PANELS"),
      _plain("sprite", "#define PLAIN"),
      _roundedPictures("sprite", "#define ROUNDED"),
      _geometry(sizeof(SpriteVertex), {{3, GL_FLOAT, offsetof(SpriteVertex, Position)},
                                       {2, GL_FLOAT, offsetof(SpriteVertex, Uv)},
                                       {4, GL_FLOAT, offsetof(SpriteVertex, Tint)},
                                       {2, GL_FLOAT, offsetof(SpriteVertex, Edge)},
                                       {4, GL_FLOAT, offsetof(SpriteVertex, Shape)},
                                       {4, GL_FLOAT, offsetof(SpriteVertex, Border)}}) {}

void SpritePass::Draw(const SpriteList& sprites, const Mat4& projection, float pixelsHigh, TextureCache& textures) {
  if (sprites.Runs().empty()) return;
  // The second row keeps its length through any turn of the view: the focal length, or 2 over the height when flat.
  const float focal = glm::length(Vec3{projection[0][1], projection[1][1], projection[2][1]});
  _geometry.Upload(std::as_bytes(std::span{sprites.Vertices()}), {}, GL_STREAM_DRAW);
  for (const SpriteList::Run& run : sprites.Runs()) {
    const Gl::Program& program = ProgramOf(run, _isApart);
    Use(program, run, textures);
    program.Set("uProjection", projection);
    // Clip space is 2 high, hence the half: a flat view 10 units high has a focal length of 0.2,
    // so in 500 pixels a unit takes 0.5 * 500 * 0.2 = 50. In perspective this holds at a distance
    // of 1.
    program.Set("uPixelsPerUnit", 0.5f * pixelsHigh * focal);
    _geometry.Draw(run.First, run.Count);
  }
}

void SpritePass::Prepare(const SpriteList::Run& kind, TextureCache& textures) {
  // Three equal corners enclose no area, so no pixel results, yet it is a real draw call.
  const std::array<SpriteVertex, 3> nothing{};
  _geometry.Upload(std::as_bytes(std::span{nothing}), {}, GL_STREAM_DRAW);
  for (const bool isApart : {false, true}) {
    Use(ProgramOf(kind, isApart), kind, textures);
    _geometry.Draw(0, 3);
  }
}

// The order matters: a rounded run is told by its flag before its picture is looked at, and glyphs
// and panels are what remains.
const Gl::Program& SpritePass::ProgramOf(const SpriteList::Run& run, bool isApart) const {
  if (run.IsRounded) return _roundedPictures;
  if (run.IsPlain) return _plain;
  if (run.Picture) return _pictures;
  if (!isApart) return _glyphsAndPanels;
  return run.IsPanel ? _panels : _glyphs;
}

void SpritePass::Use(const Gl::Program& program, const SpriteList::Run& run, TextureCache& textures) const {
  program.Use();
  if (run.Picture) {
    textures.Bind(run.Picture);
  } else if (!run.IsPlain) {
    textures.BindGlyphAtlas();
  }
}

}  // namespace wd
