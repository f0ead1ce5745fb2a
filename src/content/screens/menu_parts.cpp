/*
 * Supplies the pieces that several menu screens share: the heading with its home button, a mode's
 * picture, the notice and the buy button in the action place, and the carousel's title. Most are
 * built once and left to the caller to fill, while the title keeps itself current by asking a
 * callback for the shown index each frame.
 */
#include "content/adverts/adverts.h"
#include "content/screens/menu_screens.h"
#include "framework/base/app_state.h"
#include "game/menu/menu_buttons.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

struct ModeArt {
  // The mode's enum value is the index into this list, so the order of the posters must follow the
  // enum.
  std::vector<Advert> Posters = HouseAdverts();  // the first three are the modes'
};

class CarouselTitle : public Component {
 public:
  std::vector<std::string> Names;
  // Called every frame while the title lives, so whatever it captures must live as long.
  std::function<int()> Shown;
  Ref<Label> Title;
  std::vector<Ref<Image>> Dots;

  void OnLateFrame() override {
    const int shown = Shown();
    // `at` throws for an index outside the names, so `shown` must stay within 0 and their number
    // less one, even before the carousel is first used.
    Title->Text = Names.at(shown);
    for (int i = 0; i < std::ssize(Dots); ++i) Dots[i]->Tint = i == shown ? Theme::Gold : Rgb(0xffffff, 0.6f);
  }
};

}  // namespace

void AddScreenHeading(Object& screen, std::string text) {
  Attach<UI_ButtonHome>(AddIconButton(screen, "Home", Cornered(Anchor::TopLeft, IconButtonSize), "home"));
  // Shifted inward by the home button's width and 18 more, so that the heading starts beside it.
  const Place beside = Cornered(Anchor::TopLeft, {440, 80}, {Theme::TouchSize + 18, 0});
  AddTitle(screen, "Heading", beside, std::move(text), 54).Style.Alignment = Anchor::Left;
}

Object& AddModeArt(Object& parent, const Place& place, GameEnum::LevelType mode) {
  const Advert& poster = AppState<ModeArt>().Posters.at(std::size_t(mode));
  Object& art = Ui::AddImage(parent, "Art", place, {.CornerRadius = 12, .Picture = poster.Scenery}).Owner();
  Ui::AddImage(art, "Subject", Place::Fill(), {.Picture = poster.Subject});
  return art;
}

Object& AddActionNotice(Object& screen, std::string text, std::string icon, Color color) {
  // `text` also serves as the plate's name, so it may be moved from only further down, when the
  // label takes it.
  Image& plate = AddPlate(screen, text, ActionPlace());
  plate.Look.CornerRadius = Theme::Radius;
  AddIcon(plate.Owner(), std::move(icon), Place::At(Anchor::Left, {22, 0}, Vec2{56}), 56, color);
  AddText(plate.Owner(), "Text", Place::Inset(88, 0, 22, 0), std::move(text), 40);
  return plate.Owner();
}

Button& AddBuyButton(Object& screen) {
  Button& buy = AddButton(screen, "Buy", ActionPlace(), Theme::Green);
  AddText(FaceOf(buy), "Caption", Place::Band(1, -6, 32), "BUY", 28);
  // The price is left empty; a caller reaches it with LabelOf and the name "Amount".
  AddPrice(FaceOf(buy), Place::At(Anchor::Bottom, {0, 8}, {230, 58}), 48);
  return buy;
}

void AddCarouselTitle(Object& screen, std::vector<std::string> names, std::function<int()> shown) {
  Object& block = Ui::AddElement(screen, "Title", Cornered(Anchor::Top, {600, 104}, {0, 88}));
  auto& title = block.Add<CarouselTitle>();
  title.Title = AddTitle(block, "Name", Place::Band(1, 0, 80), "", 72, Theme::Gold);
  const Grid dots{.Columns = int(names.size()), .Cell = Vec2{18}, .Gap = Vec2{10}, .Anchor = Anchor::Bottom};
  for (int i = 0; i < dots.Columns; ++i) {
    title.Dots.push_back(
        Ui::AddImage(block, "Dot", dots[i], {.CornerRadius = 9, .BorderWidth = 2, .Border = Theme::Ink}));
  }
  // Moved only now, because the number of dots was taken from `names` above.
  title.Names = std::move(names);
  title.Shown = std::move(shown);
}

}  // namespace wd::Screens
