#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/render/text/text_style.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace wd {

/// Something drawn in its object's RectTransform.
class Graphic : public Component {
 public:
  Color Tint = Colors::White;
  bool CatchesPointer = false;  // also when it is fully transparent

  Tween FadeTo(Component& owner, float alpha, float seconds);
};

/// The look of an image: a rounded rectangle that is sharp at any size. Lengths are canvas units.
struct Sprite {
  Color Top = Colors::White;  // a vertical gradient
  Color Bottom = Top;
  float CornerRadius = 0;  // half the shorter side or more gives a pill or a disc
  float BorderWidth = 0;
  Color Border = Colors::Clear;
  float Softness = 0;  // blurs the edge, for shadows and glows
  TexturePtr Picture;

  bool operator==(const Sprite&) const = default;
};

class Image : public Graphic {
 public:
  enum class Fill { Horizontal, Vertical, Radial };  // from the left, from the bottom, clockwise from the top

  Sprite Look;
  Fill FillMethod = Fill::Horizontal;
  float FillAmount = 1;
};

class Label : public Graphic {
 public:
  std::string Text;  // UTF-8; with Font::Icons, the name of an icon ("settings")
  TextStyle Style;
};

}  // namespace wd
