#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace wd {

struct RoadPalette {
  Color Deck = Rgb(0x687183);
  Color Marking = Rgb(0xf7f9fc);    // lines, and every other stripe
  Color Accent = Rgb(0xf2413a);     // stripes, flags and chevrons
  Color Trim = Rgb(0xffc21f);       // arrows and the edges of planks
  Color Structure = Rgb(0xe6ebf2);  // the underside, pillars and posts
  Color Pipe = Rgb(0x2f9df0);       // the walls of half-pipes
  Color Plank = Rgb(0xdc9d58);
  Color Lamp = Rgb(0xfff3c4);
  Color SignArrow = Colors::White;
};

namespace RoadPalettes {
inline constexpr RoadPalette Crash;
inline constexpr RoadPalette Dummy{.Deck = Rgb(0x64789c),
                                   .Accent = Rgb(0xffc21f),
                                   .Trim = Rgb(0xff6b5e),
                                   .Pipe = Rgb(0xff6f91),
                                   .SignArrow = Rgb(0x232a38)};
inline constexpr RoadPalette Demolition{.Deck = Rgb(0x737b91),
                                        .Marking = Colors::White,
                                        .Accent = Rgb(0xff7a1f),
                                        .Structure = Rgb(0xf2f2f5),
                                        .Pipe = Rgb(0xa679ff)};
}  // namespace RoadPalettes

/// How the roads of one level look and feel.
struct RoadLook {
  RoadPalette Palette;
  /// Called on each kind of object that has a drivable collider, to give it a tag, a layer or a ground type. Every
  /// piece of road is a copy of one of these.
  std::function<void(Object& surface)> PrepareSurface;
};

}  // namespace wd
