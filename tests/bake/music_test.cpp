/*
 * Checks the level and the seam of the music loops, and the message for a faulty bar.
 */
#include "bake/sound/catalogue.h"
#include "support/engine_test.h"

namespace wd {
namespace {

TEST(Music, TheLoopsAreLongLevelUnclippedAndSeamless) {
  for (const char* name : {"mfx_menu", "mfx_gameplay_crash", "mfx_gameplay_dummy", "mfx_gameplay_demolition"}) {
    SCOPED_TRACE(name);
    const AudioClipPtr clip = AudioClip::Load(name);
    Signal left;
    // Takes every other sample, the left channel, and scales it to the range from -1 to 1.
    for (std::size_t i = 0; i < clip->Samples.size(); i += 2) left.Samples.push_back(float(clip->Samples[i]) / 32768);
    EXPECT_GE(clip->Length(), 30);
    EXPECT_NEAR(left.Rms(), 0.125f, 0.012f);
    EXPECT_LT(left.Peak(), 0.9f);
    EXPECT_NEAR(left.Samples.front(), left.Samples.back(), 0.03f);
  }
}

TEST(Music, ABadBarIsNamed) {
  // Only the bars are new and the menu's song supplies the rest, yet the message must name the
  // file laid over it.
  const auto song =
      DataNode::Parse(R"({"bars": ["H C4 . . . . . . ."]})", "new.json").Over(DataNode::Load("music/menu.json"));
  EXPECT_THAT([&] { PlaySong(song); }, testing::ThrowsMessage<DataError>(testing::StartsWith("new.json: bars[0]")));
}

}  // namespace
}  // namespace wd
