/*
 * Turns sculptures into the bytes of a .vox file or into fragment text. Both writers visit cells
 * through ForVoxels, which skips air. One palette serves all models of a file, so a colour keeps
 * its number from model to model, and the palette chunk is written last because the colours are
 * known only after the visits.
 */
#include "bake/models/sculpture.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "voxel/model/grid.h"

namespace wd {
namespace {

constexpr int VoxVersion = 150;
constexpr std::size_t PaletteSize = 256;

// Each char keeps only the low byte. Number therefore gives little-endian bytes, 150 becoming
// hexadecimal 96 00 00 00, and a cell coordinate must stay below 256.
std::string Record(int a, int b, int c, int d) { return {char(a), char(b), char(c), char(d)}; }
std::string Number(int value) { return Record(value, value >> 8, value >> 16, value >> 24); }

std::string Chunk(const std::string& id, const std::string& content, const std::string& children = {}) {
  return id + Number(int(content.size())) + Number(int(children.size())) + content + children;
}

template <class Visit>
void ForVoxels(const Sculpture& model, Visit&& visit) {
  for (int index = 0; index < Krumbel::CellCount(model.Size); ++index) {
    const IVec3 cell = Krumbel::To3D(index, model.Size);
    if (const std::uint32_t color = model.ColorAt(cell); color != Sculpture::Air) visit(cell, color);
  }
}

int ColorIndex(std::uint32_t color, std::vector<std::uint32_t>& palette) {
  if (std::ranges::find(palette, color) == palette.end()) palette.push_back(color);
  if (palette.size() >= PaletteSize) throw std::length_error("a voxel file holds at most 255 colours");
  // Numbers run from 1 to 255, as the format keeps 0 for an empty cell.
  return int(std::ranges::find(palette, color) - palette.begin()) + 1;
}

}  // namespace

IVec3 BlockOf(IVec3 cell, IVec3 blockSize) {
  // With blocks of {4, 4, 2}, cell (6, 0, 3) lies in course 1, moves to x 8 and lands in block (2,
  // 0, 1), while (6, 0, 1) stays in block (1, 0, 0).
  cell.x += cell.z / blockSize.z % 2 * blockSize.x / 2;
  return cell / blockSize;
}

std::string ToVoxFile(std::span<const Sculpture> models) {
  std::vector<std::uint32_t> palette;
  std::string chunks;
  for (const Sculpture& model : models) {
    std::string records;
    ForVoxels(model, [&](IVec3 cell, std::uint32_t color) {
      records += Record(cell.x, cell.y, cell.z, ColorIndex(color, palette));
    });
    chunks += Chunk("SIZE", Number(model.Size.x) + Number(model.Size.y) + Number(model.Size.z));
    chunks += Chunk("XYZI", Number(int(records.size() / 4)) + records);
  }
  // The format expects 256 palette entries, so the unused ones are filled with zero.
  palette.resize(PaletteSize);
  std::string colors;
  for (std::uint32_t color : palette) colors += Record(int(color >> 16), int(color >> 8), int(color), 255);
  return "VOX " + Number(VoxVersion) + Chunk("MAIN", {}, chunks + Chunk("RGBA", colors));
}

std::string ToFragmentFile(const Sculpture& model, IVec3 blockSize) {
  std::map<int, std::vector<int>> blocks;
  ForVoxels(model, [&](IVec3 cell, std::uint32_t) {
    // The map puts the blocks in a fixed order, and a block of nothing but air gets no line.
    blocks[Krumbel::ToIndex(BlockOf(cell, blockSize), model.Size)].push_back(Krumbel::ToIndex(cell, model.Size));
  });
  std::string text;
  for (const auto& [block, indices] : blocks) text += fmt::format("{};\n", fmt::join(indices, ","));
  return text;
}

}  // namespace wd
