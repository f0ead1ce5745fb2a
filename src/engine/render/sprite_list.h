#pragma once

#include <span>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/texture.h"

namespace wd {

/// A rectangle whose pixels find their own distance from its rounded edge, all in pixels. A blur of 0 marks every
/// other polygon.
struct RoundedShape {
  Vec2 Straight{0};  // half the size, less the corner radius
  float Radius = 0;
  float Blur = 0;  // how far to each side of the edge it fades
};

struct SpriteVertex {
  Vec3 Position;
  Vec2 Uv;              // of a rounded rectangle: the point's offset from its middle, in pixels
  Color Tint;           // premultiplied, so that an alpha of 0 adds light
  float Edge = 0;       // of glyphs: the value of the distance field at which the shape ends; of a rounded
                        // rectangle: the depth in pixels at which its border gives way to the fill
  float UvPerUnit = 0;  // how fast the picture changes across the polygon; its list works it out
  RoundedShape Shape;
  Color Border{0};  // of a rounded rectangle, premultiplied
};

constexpr Color Premultiplied(Color color) { return Shaded(color, color.w); }

/// Unlit triangles that are blended in the order of their adding: the UI, particles, trails, clouds and text.
class SpriteList {
 public:
  /// Vertices that one draw call takes.
  struct Run {
    TexturePtr Picture;      // without one, the glyph atlas
    bool IsPlain = false;    // no picture at all: the colours of the vertices alone, which spares the pixels a lookup
    bool IsRounded = false;  // rounded rectangles over a picture
    bool IsPanel = false;    // plain rounded rectangles, over the glyph atlas, which they do not read
    int First = 0;
    int Count = 0;

    bool DrawsLike(const Run& other) const {
      return Picture == other.Picture && IsPlain == other.IsPlain && IsRounded == other.IsRounded &&
             IsPanel == other.IsPanel;
    }
  };

  /// A convex polygon, whose picture is stretched alike all over.
  void Add(const TexturePtr& picture, std::span<const SpriteVertex> corners);
  /// `right` and `up` reach from the middle to the edges.
  void AddQuad(const TexturePtr& picture, const Rect& uv, Vec3 middle, Vec3 right, Vec3 up, Color tint, float edge = 0);
  /// All of `other`, after what this holds.
  void Append(const SpriteList& other);
  /// Lets the glyph atlas colour the plain runs too, from its solid corner, and joins the runs that then draw alike.
  /// It looks the same, in one program fewer, which spares a driver that compiles at first use one. Panels and
  /// rounded runs over pictures stay runs of their own.
  void DrawPlainFromAtlas();
  void Clear();

  const std::vector<SpriteVertex>& Vertices() const { return _vertices; }
  const std::vector<Run>& Runs() const { return _runs; }

 private:
  std::vector<SpriteVertex> _vertices;
  std::vector<Run> _runs;
};

/// Gathers flat polygons, seen from the front, into as few runs as draw the same picture: a polygon joins the last
/// run of its kind when nothing gathered after that run overlaps it, since blending order matters only where
/// polygons overlap. Each change of run costs a software rasteriser more than many triangles.
class SpriteBatcher {
 public:
  void Add(const TexturePtr& picture, std::span<const SpriteVertex> corners);
  /// Appends all that it gathered, and starts afresh.
  void MoveTo(SpriteList& sprites);

 private:
  struct Layer {
    SpriteList::Run Kind;
    Rect Bounds;  // of the positions' x and y
    SpriteList Sprites;
  };

  std::vector<Layer> _layers;
};

}  // namespace wd
