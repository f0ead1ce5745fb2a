#pragma once

#include <string>

#include "content/ui/theme.h"
#include "engine/ui/layout.h"

/// The parts from which every screen is built. Each adds a child of that name.
namespace wd::Widgets {

/// A raised card that takes the touches on it.
Object& AddPanel(Object& parent, std::string name, const Place& place, Color color = Theme::Panel);
/// A sunken area on a panel.
Image& AddWell(Object& parent, std::string name, const Place& place);
/// A see-through pill for a read-out over the 3D view.
Image& AddPlate(Object& parent, std::string name, const Place& place);
/// Darkens and blocks the whole screen behind a popup.
Image& AddDimming(Object& parent);
/// A coloured ribbon with a heading, across a panel's top edge. Returns the heading.
Label& AddHeader(Object& panel, std::string text, float width, Color color = Theme::Blue);

Label& AddText(Object& parent, std::string name, const Place& place, std::string text, float size,
               Color color = Theme::Text, Vec2 alignment = Anchor::Center);
/// Large lettering with depth.
Label& AddTitle(Object& parent, std::string name, const Place& place, std::string text, float size,
                Color color = Theme::Text);
/// An outlined icon.
Label& AddIcon(Object& parent, std::string icon, const Place& place, float size, Color color = Theme::Text);
Object& AddCoin(Object& parent, const Place& place);
/// Returns the fill, whose `FillAmount` is the value.
Image& AddBar(Object& parent, std::string name, const Place& place, Color color = Theme::Gold);

/// Makes an element that catches the pointer a button that dips under the finger and clicks. The click is played by
/// the scene's sound manager; set `NoSound` on its Quov_ButtonNoEvents where the handler plays a sound of its own.
Button& MakePressable(Object& element);
/// A raised, empty button. Its child "Face" carries what is shown on it.
Button& AddButton(Object& parent, std::string name, const Place& place, Color color, float radius = Theme::Radius);
/// These need a place of a fixed size. The text is the label "Caption"; `icon` may be empty.
Button& AddTextButton(Object& parent, std::string name, const Place& place, std::string text, Color color = Theme::Blue,
                      std::string icon = {});
Button& AddIconButton(Object& parent, std::string name, const Place& place, std::string icon,
                      Color color = Theme::Blue);
Object& FaceOf(const Button& button);
/// For a button of this kit, as when it is locked or chosen.
void Recolor(const Button& button, Color color);

}  // namespace wd::Widgets
