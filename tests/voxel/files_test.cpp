/*
 * Tests the readers for voxel models and for the text files that split a model into fragments. The
 * helpers assemble model files byte by byte, so a test can write sizes and counts that contradict
 * the content. Whole files must parse, damaged ones must be refused, and limits are tried on both
 * sides.
 */
#include "voxel/destruction/fragment_file.h"
#include "voxel/grids.h"

namespace wd::Krumbel {
namespace {

// Four bytes, lowest first: 200 becomes c8 00 00 00.
std::string Number(int n) { return {char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; }
std::string Chunk(const std::string& id, const std::string& content, const std::string& children = {}) {
  return id + Number(int(content.size())) + Number(int(children.size())) + content + children;
}
std::string Size(int x, int y, int z) { return Chunk("SIZE", Number(x) + Number(y) + Number(z)); }
std::string Voxel(int x, int colorIndex, int count = 1) {
  // Packs x into the lowest byte and the colour index into the highest, with y and z at zero. One
  // voxel is written whatever count says.
  return Chunk("XYZI", Number(count) + Number(x | colorIndex << 24));
}
std::string File(const std::string& chunks) { return "VOX " + Number(200) + Chunk("MAIN", {}, chunks); }

TEST(VoxFile, ReadsSeveralModelsWithTheirPaletteAndStepsOverOtherChunks) {
  // The palette holds 256 entries of four bytes. Index 2 picks the second one, as indices count
  // from 1; its bytes ff 80 00 give red 1 and green 128 / 255 = 0.50196.
  const std::string palette = Number(0) + Number(0x0080ff) + std::string(254 * 4, '\0');
  // The palette comes after both models and still colours the first. The children of the nTRN
  // chunk spell SIZE, so a reader that steps into them instead of over them goes wrong.
  const std::string bytes = File(Chunk("PACK", Number(2)) + Size(256, 2, 3) + Voxel(255, 2) +
                                 Chunk("nTRN", "abc", "SIZE") + Size(1, 1, 1) + Voxel(0, 1) + Chunk("RGBA", palette));
  const VoxFile file = VoxFile::Parse(bytes).value();
  ASSERT_EQ(file.Models.size(), 2);
  EXPECT_EQ(file.Models[0].Size, IVec3(256, 2, 3));
  EXPECT_THAT(GridOf(file.Models[0]).Blocks()[255].Tint(), IsNear(Color{1, 0.50196f, 0, 1}, 1e-5f));
  // Cutting the file at any byte must make it unreadable.
  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(VoxFile::Parse(bytes.substr(0, size))) << size;
  // Sizes are read whole: one of 64 KiB has all its bytes but the lowest two clear.
  EXPECT_TRUE(VoxFile::Parse(File(Chunk("NOTE", std::string(1 << 16, 'x')) + Size(1, 1, 1) + Voxel(0, 1))));
}

TEST(VoxFile, UsesTheDefaultPalette) {
  for (auto [index, color] : std::map<int, std::uint32_t>{
           {1, 0xffffff}, {2, 0xffffcc}, {7, 0xffccff}, {215, 0x33}, {216, 0xee0000}, {226, 0xee00}, {255, 0x111111}}) {
    EXPECT_EQ(VoxFile::Parse(File(Size(1, 1, 1) + Voxel(0, index))).value().Models[0].Voxels[0].Color, color);
  }
}

TEST(VoxFile, RefusesHostileFiles) {
  const std::string model = Size(1, 1, 1) + Voxel(0, 1);
  std::string giants;
  for (int i = 0; i < 9; ++i) giants += Size(256, 256, 256) + Voxel(0, 1);
  // A count of 1 << 30 voxels at four bytes each is 2^32, which wraps to 0 in 32 bits. A length of
  // -12 cancels the chunk's twelve-byte header, so a reader that trusts it would stay on the spot.
  // The nine giants keep to 256 a side and are refused for their total.
  for (const std::string& chunks :
       {Size(257, 1, 1) + Voxel(0, 1), Size(1, 0, 1) + Voxel(0, 1), Size(1, 1, -1) + Voxel(0, 1), Voxel(0, 1),
        Size(1, 1, 1) + Voxel(0, 1, 1 << 30), model + Size(1, 1, 1), model + Chunk("RGBA", "abcd"),
        model + "LAYR" + Number(-12) + Number(0), giants}) {
    EXPECT_FALSE(VoxFile::Parse(File(chunks)));
  }
}

TEST(VoxFile, AVoxelOutsideItsModelStopsTheBuild) {
  Log::Capture logged;
  // Parsing accepts x = 2 in a model two cells wide; only building the grid refuses it.
  EXPECT_THROW(GridOf(VoxFile::Parse(File(Size(2, 1, 1) + Voxel(2, 1))).value().Models[0]), std::out_of_range);
  ASSERT_EQ(logged.Warnings.size(), 1);
  EXPECT_THAT(logged.Warnings[0],
              testing::StartsWith("Error sorting Voxel Array! \n Voxel: 0, Array Position: 2/0/0\n"));
}

TEST(FragmentFile, SkipsBlankSegmentsAndRefusesWhatIsNoCell) {
  EXPECT_EQ(FragmentFilePath("a.vox", 2), "a_2.txt");
  EXPECT_EQ(FragmentFilePath("models/a.vox/b.vox", 0), "models/a_0.txt/b_0.txt");
  // Blank segments yield no fragment but still count, so the second one keeps number 2. With 3 * 2
  // * 4 = 24 cells, 23 is the last valid index and 24 is refused.
  EXPECT_EQ(ParseFragments("1, +2; ;\n23 ;;\r\n", {3, 2, 4}), (std::vector<FragmentCells>{{0, {1, 2}}, {2, {23}}}));
  for (const char* text : {"24", "-1", "1,,2", "1,", "1 2", "x", "+-0", "1.5", "99999999999"}) {
    EXPECT_THROW(ParseFragments(text, {3, 2, 4}), std::invalid_argument) << text;
  }
}

TEST(FragmentFile, HoldsAsManyFragmentsAsTheModelHasCellsAndNoMore) {
  const IVec3 size{256, 256, 2};
  std::string text;
  // Each fragment also names cell 0, and the last one names it twice, so repeated cells are
  // accepted.
  for (int i = 0; i < CellCount(size); ++i) text += std::to_string(CellCount(size) - 1 - i) + ",0;";
  EXPECT_EQ(ParseFragments(text, size).size(), CellCount(size));
  try {
    // Two blank segments take numbers 131072 and 131073 without using up the limit; the fragment
    // after them is the one too many.
    ParseFragments(text + "; ;0", size);
    ADD_FAILURE() << "one fragment too many was read";
  } catch (const std::invalid_argument& refusal) {
    EXPECT_STREQ(refusal.what(), "fragment 131074: the file holds more fragments than the model's 131072 cells");
  }
  EXPECT_EQ(ParseFragments("0,16777215;16777215,0", IVec3{256}).size(), 2);
}

}  // namespace
}  // namespace wd::Krumbel
