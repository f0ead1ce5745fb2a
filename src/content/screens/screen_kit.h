#pragma once

#include <string>

#include "content/ui/widgets.h"
#include "framework/popups/popup_base.h"
#include "save/game_enum.h"

/// What the screens share beyond the widgets.
namespace wd::Screens {

inline constexpr Vec2 IconButtonSize{Theme::TouchSize};
/// The widest that a centred popup may be while the medium rectangle shows beside it.
inline constexpr float WidthBesideAd = 640;

/// A place `Theme::Margin` from the edges at that anchor, and `inward` further.
Place Cornered(Vec2 anchor, Vec2 size, Vec2 inward = {});

/// Puts a `Handler` on the button, whose OnClick it then calls.
template <class Handler>
Handler& Attach(Button& button) {
  auto& handler = button.Owner().Add<Handler>();
  button.OnClick.Add(handler, &Handler::OnClick);
  return handler;
}

/// Has the button call a method, and returns the button's object.
template <class Handler, class Method>
Object& Bind(Button& button, Handler& handler, Method method) {
  button.OnClick.Add(handler, method);
  return button.Owner();
}

inline Object& Hidden(Object& element) {
  element.SetActive(false);
  return element;
}

struct Popup {
  PopupBase& Base;  // on an object that stays active, as singletons need
  Object& Layer;    // the dimming and the panel
  Object& Panel;
};

struct PopupLook {
  std::string Heading;
  Vec2 Size;
  Color Accent = Theme::Blue;
  PopupBase::PopupTweenType Motion = PopupBase::PopupTweenType::Scale;
};

/// A closed popup over a dimming that blocks every touch.
Popup AddPopup(Object& parent, std::string name, const PopupLook& look);
Button& AddCloseButton(Object& panel);

/// A coin with an amount to its right. Returns the amount.
Label& AddPrice(Object& parent, const Place& place, float size, std::string amount = {});
/// An orange button with the sign of a video; its text is the label "Caption".
Button& AddVideoButton(Object& parent, std::string name, const Place& place, std::string text);
/// A video button that pays gold. Its amount is the label "Amount".
Button& AddGoldVideoButton(Object& parent, std::string name, const Place& place, std::string amount);
Label& LabelOf(const Object& element, std::string_view name = "Caption");

/// Swells and shrinks, to draw the eye.
void MakePulse(Object& element, float swell = 0.08f);

/// How a mode is presented.
struct ModeLook {
  const char* Name;
  const char* Goal;
  const char* Icon;
  Color Accent;
};
const ModeLook& LookOf(GameEnum::LevelType mode);

}  // namespace wd::Screens
