/*
 * Updates the running road settings from a file node, where absent keys keep their values, or from
 * the angles of a frame to be met.
 */
#include "content/tracks/road_state.h"

namespace wd {

void RoadState::Read(const DataNode& node) {
  if (const auto slope = node.Find("slope")) Slope = slope->Within(-720, 720);
  if (const auto bank = node.Find("bank")) Bank = bank->Within(-360, 360);
  if (const auto width = node.Find("width")) Width = width->Within(MinRoadWidth, 200);
  if (const auto style = node.Find("style")) {
    using enum RoadStyle;
    Design.Style =
        style->OneOf<RoadStyle>({{"open", Open}, {"barriers", Barriers}, {"pipe", HalfPipe}, {"plank", Plank}});
  }
  if (const auto decor = node.Find("decor")) {
    // A decor list replaces the inherited one instead of adding to it, so an empty list removes
    // pillars and chevrons. Only the style survives, which may have been read just above.
    Design = {.Style = Design.Style, .Pillars = false};
    HasChevrons = false;
    for (const DataNode& item : decor->Items()) {
      *item.OneOf<bool*>({{"pillars", &Design.Pillars},
                          {"lamps", &Design.Lamps},
                          {"flags", &Design.Flags},
                          {"arrows", &Design.Arrows},
                          {"chevrons", &HasChevrons}}) = true;
    }
  }
}

void RoadState::Match(Vec3 angles) {
  Slope = -angles.x;
  Bank = -angles.z;
}

}  // namespace wd
