/*
 * Describes a wall, a tower, a statue and toadstools as functions that give each cell a colour,
 * which AllModels lists with their grid sizes. The functions test one shape after another and
 * return at the first that fits, so an earlier shape covers a later one where they overlap. Shades
 * depend on the block's coordinates alone, so neighbouring cells of a block match.
 */
#include "bake/models/models.h"

#include <array>

#include "engine/core/random.h"

namespace wd {
namespace {

using Paint = std::uint32_t;

constexpr Paint Air = Sculpture::Air, Cream = 0xfff3dc, Ink = 0x1c2440, Red = 0xf2484b, Gold = 0xffc92e;
constexpr std::array<Paint, 5> Clay{0xe0583a, 0xf0744a, 0xc9472f, 0xf58f5c, 0xd9633f};
constexpr std::array<Paint, 4> Sandstone{0xf6e3bd, 0xe9cf9f, 0xfdf0d5, 0xdcbd8a};
constexpr IVec3 Brick{4, 4, 2};

/// One of the shades, always the same for a block.
Paint ShadeOf(IVec3 block, std::span<const Paint> shades) {
  return RandomStream(block.x + 97 * block.y + 7919 * block.z).Pick(shades);
}

bool IsWithin(IVec3 cell, Vec3 center, Vec3 radii) { return LengthSquared((Vec3{cell} - center) / radii) <= 1; }

Paint Wall(IVec3 cell) {
  constexpr int Coping = 12, Battlements = 14;
  const IVec3 brick = BlockOf(cell, Brick);
  if (cell.z >= Battlements) return brick.x % 2 == 0 ? ShadeOf(brick, Sandstone) : Air;
  if (cell.z >= Coping || brick.z == 0) return ShadeOf(brick, Sandstone);
  // One brick in seven along a course fills the whole depth, such as x 5 in course 1: 25 + 3 = 28.
  // The others fill only the two middle rows.
  const bool standsOut = (brick.x * 5 + brick.z * 3) % 7 == 0;
  return standsOut || cell.y == 1 || cell.y == 2 ? ShadeOf(brick, Clay) : Air;
}

/// A round keep with a gate and a pointed roof, between two low walls.
Paint Tower(IVec3 cell) {
  constexpr int WingHeight = 10, Gallery = 22, Roof = 26;
  const Vec2 offset = Vec2{cell} - Vec2{23.5f, 9.5f};
  const float radius = glm::length(offset);
  const Paint stone = ShadeOf(BlockOf(cell, {6, 10, 3}), Sandstone);
  // The radius shrinks from 10 at z 26 to 1.36 at z 38. At z 39 it is 0.64, less than the 0.71 of
  // the innermost cells, so the top layer stays empty.
  if (cell.z >= Roof)
    return radius > 10 - 0.72f * float(cell.z - Roof) ? Air : cell.z / 2 % 2 == 0 ? 0x2b9df4 : 0x1f7fd6;
  if (cell.z >= Gallery) return radius > 9.6f ? Air : cell.z == Gallery ? Red : stone;
  if (radius > 8.2f) {
    const int top = WingHeight + (cell.x / 3 % 2 == 0 ? 2 : 0);
    return std::abs(offset.y) < 2 && cell.z < top ? ShadeOf(BlockOf(cell, {6, 20, 3}), Clay) : Air;
  }
  if (radius < 5.5f) return Air;
  // Height counts only above 6, so the gate has straight sides up to there and an arch above. The
  // test leaves out y, so the gate shows at front and back.
  if (glm::length(Vec2{offset.x, std::max(cell.z - 6, 0)}) < 4) return cell.z % 4 == 2 ? Ink : 0x9a5a2e;
  const bool isWindow = cell.z >= 14 && cell.z < 19 && std::min(std::abs(offset.x), std::abs(offset.y)) < 1;
  return isWindow ? Ink : stone;
}

/// A giant bath duck, seen from the side.
Paint Statue(IVec3 cell) {
  constexpr float Middle = 8.5f;
  const IVec3 mirrored{cell.x, std::min(cell.y, 17 - cell.y), cell.z};
  if (cell.z < 2) return cell.z == 0 ? 0x1f7fd6 : 0x5cc4ff;
  if (IsWithin(cell, {25, Middle, 20}, Vec3{6.3f})) {
    const bool isEye = mirrored.y < 6 && cell.x >= 26 && cell.x < 28 && cell.z >= 21 && cell.z < 24;
    return !isEye ? Gold : cell.x == 27 && cell.z == 23 ? Cream : Ink;
  }
  if (IsWithin(cell, {31, Middle, 18.5f}, {4.6f, 3.6f, 1.7f})) return 0xff6a1f;
  // Folding y 9 to 17 onto 8 to 0 lets one ellipsoid serve both sides. It must come before the
  // body, which would otherwise paint over it.
  if (IsWithin(mirrored, {15, 2.5f, 9}, {7, 2.9f, 3.6f})) return 0xffab1a;
  const bool isBody = IsWithin(cell, {17, Middle, 7.5f}, {14, 7.8f, 7.5f});
  return isBody || IsWithin(cell, {4.5f, Middle, 12}, {3.8f, 3.8f, 5.5f}) ? Gold : Air;
}

/// The models of a file share their origin, so each of these stands in its own part of one grid.
Sculpture Toadstool(float x, float height, float radius, Paint cap) {
  return {{36, 16, 20}, [=](IVec3 cell) {
            const Vec3 neck{x, 7.5f, height};
            // Cells below height end here, so the ellipsoid that follows gives only its upper
            // half.
            if (float(cell.z) < height) return glm::distance(Vec2{cell}, Vec2{neck}) < radius / 3 ? Cream : Air;
            if (!IsWithin(cell, neck, {radius, radius, radius * 0.75f})) return Air;
            return ShadeOf(cell / 2, std::array{cap, cap, cap, cap, cap, Cream});
          }};
}

}  // namespace

std::vector<ModelRecipe> AllModels() {
  // The fragment size equals the painted brick, so the wall breaks along its visible joints.
  return {{"wall", {{{56, 4, 16}, Wall}}, Brick},
          {"tower", {{{48, 20, 40}, Tower}}, IVec3{6, 10, 6}},
          {"statue", {{{36, 18, 27}, Statue}}, IVec3{6, 6, 5}},
          {"toadstools",
           {Toadstool(17.5f, 12, 8, Red), Toadstool(5.5f, 6, 5.6f, 0x9a5cf0), Toadstool(30.5f, 4, 5, 0xff8a1f)}}};
}

}  // namespace wd
