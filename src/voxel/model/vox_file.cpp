/*
 * Parses the bytes of a .vox file into models whose voxels carry 0xrrggbb colours. Parse checks
 * the header and hands the children of the MAIN chunk to ReadModels, which pairs each size with
 * the voxel list that follows. The reads go through Cursor, and a failed Require throws Malformed,
 * which Parse turns into an empty result.
 */
#include "voxel/model/vox_file.h"

#include <array>

namespace wd::Krumbel {
namespace {

using Palette = std::array<std::uint32_t, 256>;  // by colour index; 0 stands for no voxel

constexpr std::size_t RecordSize = 4;

constexpr Palette DefaultPalette() {
  Palette palette{};
  std::size_t index = 1;
  // The steps run down through a 6×6×6 colour cube and leave out black: step 215 has the digits 5,
  // 5, 5 and gives 0xffffff, step 1 gives 0x000033. They fill entries 1 to 215, and the ramps
  // below fill 216 to 255.
  for (std::uint32_t step = 215; step > 0; --step) {
    palette[index++] = 51 * (step / 36 << 16 | step / 6 % 6 << 8 | step % 6);
  }
  for (std::uint32_t channels : {0x010000, 0x000100, 0x000001, 0x010101}) {
    for (std::uint32_t level : {238, 221, 187, 170, 136, 119, 85, 68, 34, 17}) palette[index++] = channels * level;
  }
  return palette;
}

struct Malformed {};

void Require(bool holds) {
  if (!holds) throw Malformed{};
}

/// Every read is checked against the bytes that are left.
struct Cursor {
  std::string_view Rest;

  std::string_view Take(std::size_t count) {
    Require(count <= Rest.size());
    const std::string_view taken = Rest.substr(0, count);
    Rest.remove_prefix(count);
    return taken;
  }
  std::array<std::uint32_t, RecordSize> Record() {
    const std::string_view bytes = Take(RecordSize);
    // Through uint8_t, since a char of 0x80 or more may be negative and would widen to 0xffffff80.
    return {std::uint8_t(bytes[0]), std::uint8_t(bytes[1]), std::uint8_t(bytes[2]), std::uint8_t(bytes[3])};
  }
  std::uint32_t Number() {
    const auto [a, b, c, d] = Record();
    return a | b << 8 | c << 16 | d << 24;
  }
};

struct Chunk {
  std::string_view Id;
  Cursor Content, Children;
};

Chunk ReadChunk(Cursor& from) {
  const std::string_view id = from.Take(4);
  const std::uint32_t contentSize = from.Number(), childrenSize = from.Number();
  // Braces evaluate from left to right, so the content is taken before the children. The cursor
  // ends behind both, which lets ReadModels pass over chunks it does not know.
  return {id, {from.Take(contentSize)}, {from.Take(childrenSize)}};
}

IVec3 ReadSize(Cursor content) {
  IVec3 size;
  for (int axis = 0; axis < 3; ++axis) {
    const std::uint32_t extent = content.Number();
    Require(extent >= 1 && extent <= VoxFile::LongestSide);
    size[axis] = int(extent);
  }
  return size;
}

/// Their colours are still palette indices.
std::vector<FileVoxel> ReadVoxels(Cursor content) {
  const std::uint32_t count = content.Number();
  // Checked before the reserve, so that a false count cannot ask for room for more voxels than the
  // bytes hold: 8 bytes left allow 2.
  Require(count <= content.Rest.size() / RecordSize);
  std::vector<FileVoxel> voxels;
  voxels.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto [x, y, z, colorIndex] = content.Record();
    if (colorIndex != 0) voxels.push_back({IVec3(x, y, z), colorIndex});
  }
  return voxels;
}

Palette ReadPalette(Cursor content) {
  Palette palette{};
  // The first record belongs to index 1, so entry 0 stays unused.
  for (std::size_t index = 1; index < palette.size(); ++index) {
    const auto [red, green, blue, alpha] = content.Record();
    palette[index] = red << 16 | green << 8 | blue;
  }
  return palette;
}

VoxFile ReadModels(Cursor chunks) {
  VoxFile file;
  Palette palette = DefaultPalette();
  std::optional<IVec3> nextSize;
  std::int64_t cells = 0;
  while (!chunks.Rest.empty()) {
    const Chunk chunk = ReadChunk(chunks);
    if (chunk.Id == "SIZE") {
      Require(!nextSize);
      nextSize = ReadSize(chunk.Content);
      cells += nextSize->x * nextSize->y * nextSize->z;
      Require(cells <= VoxFile::MostCells);
    } else if (chunk.Id == "XYZI") {
      Require(nextSize.has_value());
      file.Models.push_back({*nextSize, ReadVoxels(chunk.Content)});
      nextSize.reset();
    } else if (chunk.Id == "RGBA") {
      palette = ReadPalette(chunk.Content);
    }
  }
  Require(!nextSize && !file.Models.empty());

  // Only now is the palette final, as an RGBA chunk may follow the models.
  for (VoxModel& model : file.Models) {
    for (FileVoxel& voxel : model.Voxels) voxel.Color = palette[voxel.Color];
  }
  return file;
}

}  // namespace

std::optional<VoxFile> VoxFile::Parse(std::string_view bytes) {
  try {
    Cursor cursor{bytes};
    Require(cursor.Take(4) == "VOX ");
    const std::uint32_t version = cursor.Number();
    Require(version == 150 || version == 200);
    const Chunk main = ReadChunk(cursor);
    Require(main.Id == "MAIN");
    return ReadModels(main.Children);
  } catch (const Malformed&) {
    return std::nullopt;
  }
}

}  // namespace wd::Krumbel
