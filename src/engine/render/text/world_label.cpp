/*
 * Lays out the label around its object's origin and hands each glyph to the sprite list as a quad,
 * carried into the world by the object's matrix.
 */
#include "engine/render/text/world_label.h"

#include "engine/render/text/text_layout.h"

namespace wd {

void WorldLabel::AddSprites(SpriteList& sprites, const View& view) const {
  if (!view.Shows(*this)) return;
  const Mat4& toWorld = Owner().LocalToWorld();
  TextStyle style = Style;
  // At no width, wrapping would break at every space.
  style.Wraps &= Width > 0;
  for (const GlyphQuad& quad : LayOutText(Text, style, Tint, {{-Width / 2, 0}, {Width / 2, 0}})) {
    const Vec2 half = quad.Box.Size() / 2.0f;
    sprites.AddQuad(nullptr, quad.Uv, MultiplyPoint(toWorld, {quad.Box.Center(), 0}), Vec3{toWorld[0]} * half.x,
                    Vec3{toWorld[1]} * half.y, Premultiplied(quad.Tint), quad.Edge);
  }
}

}  // namespace wd
