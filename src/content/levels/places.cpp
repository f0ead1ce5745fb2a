/*
 * Checks a node's keys against lists of words, and turns a described place into a pose: a bare
 * position, a spot on a road, or an offset from a named prop or the world's origin.
 */
#include "content/levels/places.h"

#include <fmt/format.h>

namespace wd::Levels {

void AllowKeys(const DataNode& node, std::initializer_list<std::string_view> lists) {
  for (const std::string& key : node.Keys()) {
    const auto hasKey = [&](std::string_view list) {
      // Padding with spaces matches whole words: "at" is found in "on at x", but "a" is not.
      return fmt::format(" {} ", list).find(' ' + key + ' ') != list.npos;
    };
    if (std::ranges::none_of(lists, hasKey)) node[key].Fail("is not a known key");
  }
}

bool Places::IsOnRoad(const DataNode& place) const {
  // Prop names are tried first; any other name is left to the roads.
  return !place.IsList() && place.Has("on") && !Props.contains(place["on"].As<std::string>());
}

Pose Places::Locate(const DataNode& place, float further) const {
  if (place.IsList()) return {place.As<Vec3>()};
  if (IsOnRoad(place)) return Roads.Locate(place, further);

  const Pose origin = place.Has("on") ? Props.at(place["on"].As<std::string>()) : Pose{};
  const Vec3 point = place.Has("on") ? place.Get("at", Vec3{}) : place["at"].As<Vec3>();
  const Vec3 shift{place.Get("x", 0.0f), place.Get("y", 0.0f), place.Get("ahead", 0.0f)};
  const Quat rotation = origin.Rotation * Euler(0, place.Get("turn", 0.0f), 0);
  // The shift follows the origin's axes, while `further` follows the heading after the turn.
  return {origin.TransformPoint(point + shift) + rotation * Axis::Forward * further, rotation};
}

}  // namespace wd::Levels
