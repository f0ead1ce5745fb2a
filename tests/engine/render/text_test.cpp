#include <set>

#include "engine/render/text/text_layout.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using TextTest = EngineTest;

TEST_F(TextTest, ATextThatIsTooWideShrinksOrWraps) {
  const Rect box{{0, 0}, {100, 100}};
  for (bool wraps : {false, true}) {
    const auto quads = LayOutText("HHH HHH\nHHH", {.Size = 40, .Wraps = wraps}, Colors::White, box);
    std::set<float> baselines;
    for (const GlyphQuad& quad : quads) {
      baselines.insert(quad.Box.Min.y);
      EXPECT_TRUE(quad.Box.Center().x > 0 && quad.Box.Center().x < 100);
    }
    EXPECT_EQ(baselines.size(), wraps ? 3 : 2);
    EXPECT_NEAR(quads.front().Box.Center().y + quads.back().Box.Center().y, 100, 1);
  }
}

TEST_F(TextTest, ReadsUtf8AndIconNames) {
  EXPECT_EQ(LayOutText("é × 4", {}, Colors::White, {}).size(), 3);
  EXPECT_THAT(LayOutText("a\xe2", {}, Colors::White, {}), testing::SizeIs(testing::AnyOf(1, 2)));  // cut short
  EXPECT_EQ(LayOutText("settings", {.Face = Font::Icons}, Colors::White, {}).size(), 1);
  EXPECT_THAT(LayOutText("no_such_icon", {.Face = Font::Icons}, Colors::White, {}), testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_icon")));
}

}  // namespace
}  // namespace wd
