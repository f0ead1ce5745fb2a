#pragma once

#include "engine/render/gl/sea_cover.h"
#include "engine/render/gl/texture_cache.h"

namespace wd {

/// The sky and the sea. The sky goes first, with no depth test, which costs a software rasteriser less than testing
/// each of its pixels, and only round the tiles that the sea does not wholly fill; the sea after the solid scene, so
/// that no hidden pixel of its costly shading is shaded.
class BackdropPass {
 public:
  BackdropPass();

  /// Only over the tiles of the window that `cover` leaves open, each with the cells of the web that reach it.
  void DrawSea(TextureCache& textures, const SeaCover& cover, Vec3 eye, float seaLevel);
  /// Within `area`, in pixels from the bottom left.
  void DrawSky(const std::pair<IVec2, IVec2>& area) const;
  /// Draw a sliver of the first ring, which the next frame clears, so that a driver that compiles programs at first use
  /// does so now.
  void PrepareSea(TextureCache& textures) const;
  void PrepareSky() const;

  static constexpr int Rings = 24;
  static constexpr int Spokes = 24;  // 15 degrees apart: the chords of a ring stray under 1 % from its circle

  /// Where the sea's shader puts a vertex of the web, ring by ring, in world space.
  static Vec3 SeaCorner(int ring, int spoke, Vec3 eye, float seaLevel);
  /// The box in pixels of each cell of the sea on the screen, ring by ring, between spokes `spoke` and `spoke + 1`;
  /// all of the screen for a cell that reaches behind the eye.
  static void PlaceCells(const Mat4& viewProjection, IVec2 screen, Vec3 eye, float seaLevel,
                         std::vector<std::pair<Vec2, Vec2>>& boxes);
  /// The box, in pixels from the bottom left, round the tiles of the screen that the sea does not wholly fill from an
  /// eye above it: the sea or solids draw every pixel of the others. Tiles are as `SeaCover` counts them.
  static std::pair<IVec2, IVec2> SkyArea(const Mat4& viewProjection, IVec2 screen, Vec3 eye, float seaLevel);

 private:
  /// For each open area, the indices of the cells whose boxes reach it.
  void ListOpenCells();

  Gl::Program _sea{"sea"}, _sky{"sky"};
  Gl::Geometry _rings, _seaCells;
  std::vector<std::pair<IVec2, IVec2>> _open;
  std::vector<std::pair<Vec2, Vec2>> _cellBoxes;
  std::vector<std::uint32_t> _inOpen;
  std::vector<IndexRange> _openRanges;
};

}  // namespace wd
