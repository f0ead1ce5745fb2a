#include "content/screens/clear_of_world_labels.h"

#include "engine/render/text/world_label.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using Screens::ClearOfWorldLabels;

/// A camera at the origin that looks along +z, and a plate that may stand at the top or the bottom of the screen.
class ClearOfWorldLabelsTest : public EngineTest {
 protected:
  static constexpr Place Bottom = Place::At(Anchor::Bottom, {0, 40}, {600, 60});
  static constexpr Place Top = Place::At(Anchor::Top, {0, -40}, {600, 60});

  ClearOfWorldLabelsTest() {
    Object::Create("Camera").Add<Camera>();
    Plate.Add<ClearOfWorldLabels>().Docks = {Bottom, Top};
  }

  /// Where `height` of the screen's height, from the bottom edge, shows a point `ahead` of the camera; a point behind
  /// it would project there too, upside down.
  static Vec3 OnScreen(float height, float ahead = 10) {
    return {0, (2 * height - 1) * ahead * std::tan(30 * DegToRad), ahead};
  }

  WorldLabel& AddLabel(float height) {
    Object& holder = Object::Create("Label");
    holder.SetPosition(OnScreen(height));
    auto& label = holder.Add<WorldLabel>();
    label.Text = "GO!";
    return label;
  }

  bool IsAtTop() const { return Plate.Require<RectTransform>().AnchorMin == Anchor::Top; }

  Object& Plate = Ui::AddElement(Ui::AddCanvas("Canvas"), "Plate", Bottom);
};

TEST_F(ClearOfWorldLabelsTest, APlateStepsAsideFromALabelAndStaysWhileItIsClear) {
  RunFrames(2);
  EXPECT_FALSE(IsAtTop());
  WorldLabel& label = AddLabel(0.1f);
  RunFrames(2);
  EXPECT_TRUE(IsAtTop());
  label.Owner().SetPosition({0, 0, 10});
  RunFrames(2);
  EXPECT_TRUE(IsAtTop()) << "the middle of the screen is clear of both docks";
  label.Owner().SetPosition(OnScreen(0.9f, -10));
  RunFrames(2);
  EXPECT_TRUE(IsAtTop()) << "a label behind the camera covers nothing, though it would project to the top";
}

TEST_F(ClearOfWorldLabelsTest, WhereEveryDockIsCoveredThePlateCoversTheLeast) {
  AddLabel(0.1f).Style.Size = 0.3f;
  AddLabel(0.9f);
  RunFrames(2);
  EXPECT_FALSE(IsAtTop());
  AddLabel(0.12f).Style.Size = 2;
  RunFrames(2);
  EXPECT_TRUE(IsAtTop());
}

}  // namespace
}  // namespace wd
