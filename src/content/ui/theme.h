#pragma once

#include "engine/core/color.h"
#include "engine/render/text/text_style.h"

/// The game's one palette and type scale. Lengths are canvas units.
namespace wd::Theme {

inline constexpr Color Ink = Rgb(0x12203f);            // outlines and shadows
inline constexpr Color Panel = Rgb(0x24407a);          // popups and cards
inline constexpr Color Well = Rgb(0x172b57);           // what is sunk into a panel
inline constexpr Color Glass = WithAlpha(Ink, 0.55f);  // plates over the 3D view
inline constexpr Color Dimming = Rgb(0x08122b, 0.66f);
inline constexpr Color Text = Colors::White;
inline constexpr Color Muted = Rgb(0xa9c2ef);

inline constexpr Color Green = Rgb(0x4cc93f);   // go on, buy
inline constexpr Color Blue = Rgb(0x2b9df4);    // all ordinary buttons
inline constexpr Color Orange = Rgb(0xff8a1f);  // videos and offers
inline constexpr Color Red = Rgb(0xf2484b);     // close, lose
inline constexpr Color Purple = Rgb(0x9a5cf0);
inline constexpr Color Gold = Rgb(0xffc92e);
inline constexpr Color Grey = Rgb(0x7d8ba8);  // locked, off

inline constexpr float TouchSize = 88;  // the least side of a control: 9 % of the height of a 4:3 screen
inline constexpr float Margin = 24;     // from the screen's edge
inline constexpr float Radius = 20;

/// Bold and outlined, so that it reads over anything.
constexpr TextStyle Outlined(float size, Vec2 alignment = Vec2{0.5f}) {
  return {.Size = size, .Alignment = alignment, .OutlineWidth = size * 0.085f, .Outline = Ink};
}
/// Running text on a panel.
constexpr TextStyle Body(float size = 28, Vec2 alignment = Vec2{0.5f}) {
  return {.Face = Font::Regular, .Size = size, .Alignment = alignment, .Wraps = true};
}

}  // namespace wd::Theme
