/*
 * Builds the object trees of the local ads: a poster that fills the screen, a banner and a medium
 * rectangle. The small helpers at the top make the shared parts, and the three public functions
 * place them with fixed offsets in canvas units. Nothing here reacts or moves: the caller gets the
 * objects it has to animate, connect or destroy.
 */
#include "providers/local/ads/ad_panels.h"

namespace wd {
namespace {

constexpr Color Ink = Rgb(0x12203f);
constexpr Color Navy = Rgb(0x24407a);
constexpr Color Mist = Rgb(0xbfcdee);
constexpr Color Glass = Rgb(0xffffff, 0.12f);
// Far more than half the height of the shapes that use it, so that their ends come out fully
// round.
constexpr float Round = 1000;
constexpr const char* Mark = "PLACEHOLDER AD";

Sprite Flat(Color color, float radius) { return {.Top = color, .CornerRadius = radius}; }

TextStyle Bold(float size, Vec2 alignment = Anchor::Center) { return {Font::Bold, size, alignment}; }

TextStyle Regular(float size, Vec2 alignment = Anchor::Center) { return {Font::Regular, size, alignment}; }

// Sizes the text from the pill's height: a pill 44 high gets text of 22 and side margins of about
// 14.7. Returns the label, so that the caller can change the text later.
Label& AddPill(Object& parent, std::string name, const Place& place, std::string text, Color color, Color ink) {
  Object& pill = Ui::AddImage(parent, std::move(name), place, Flat(color, Round)).Owner();
  const float height = place.SizeDelta.y;
  return Ui::AddLabel(pill, "Text", Place::Inset(height / 3, 0, height / 3, 0), std::move(text), Bold(height / 2), ink);
}

/// Returns the subject's layer.
Object& AddPicture(Object& parent, const Place& place, const Advert& advert, float radius) {
  // Without scenery, a plain area in the accent colour takes its place.
  Sprite scenery = Flat(advert.Scenery ? Colors::White : advert.Accent, radius);
  scenery.Picture = advert.Scenery;
  Object& picture = Ui::AddImage(parent, "Picture", place, scenery).Owner();
  // A missing subject becomes a clear layer and is not left out, so the caller still has an object
  // to sway.
  const Sprite subject{.Top = advert.Subject ? Colors::White : Colors::Clear, .Picture = advert.Subject};
  return Ui::AddImage(picture, "Subject", Place::Fill(), subject).Owner();
}

Object& AddPoster(Object& root, const Advert& advert) {
  Object& poster = Ui::AddElement(root, "Poster", Place::Centered({860, 600}, {0, -12}));
  const Place picture = Place::At(Anchor::Top, {}, {860, 430});
  // Added before the picture of the same size, so that it lies behind it and shows as a halo
  // around its edges.
  Ui::AddImage(poster, "Glow", picture, {.Top = WithAlpha(advert.Accent, 0.4f), .CornerRadius = 30, .Softness = 48});
  Object& subject = AddPicture(poster, picture, advert, 30);
  // Starts 408 below the top and is 44 high, so its middle lies on the picture's lower edge at
  // 430.
  AddPill(poster, "Kicker", Place::At(Anchor::Top, {0, -408}, {230, 44}), advert.Kicker, advert.Accent, Ink);
  Ui::AddLabel(poster, "Headline", Place::Band(1, -464, 76), advert.Headline, Bold(64));
  Ui::AddLabel(poster, "Tagline", Place::Band(1, -538, 40), advert.Tagline, Regular(29), Mist);
  return subject;
}

Object& AddViewFrame(Object& parent, std::string name, Vec2 size, const AdViewStyle& style, float radius) {
  const Vec2 anchor = style.Position == AdPosition::BottomCenter ? Anchor::Bottom : Anchor::Left;
  // The style's background shows around the card, which is inset by one unit and has rounded
  // corners.
  Object& view = Ui::AddBlocker(parent, std::move(name), Place::At(anchor, {}, size), {style.Background}).Owner();
  Ui::AddImage(view, "Card", Place::Fill(1), {Navy, Ink, radius, 1.5f, Rgb(0x5670b0)});
  return view;
}

}  // namespace

FullScreenPanel AddFullScreenPanel(Object& parent, const Advert& advert, bool isVideo) {
  // Its soft edge lies off the screen, or the game would show through there.
  Object& root = Ui::AddBlocker(parent, "FullScreenAd", Place::Fill(-2), {Navy, Ink}).Owner();
  FullScreenPanel panel{root, AddPoster(root, advert)};
  AddPill(root, "Mark", Place::At(Anchor::TopLeft, {24, -20}, {210, 38}), Mark, Glass, Mist);

  const Sprite disc{.Top = Glass, .CornerRadius = Round, .BorderWidth = 3, .Border = Colors::White};
  // Has no action yet; the caller must subscribe to OnClick, or the ad cannot be closed.
  panel.Close = Ui::AddButton(root, "AdClose", Place::At(Anchor::TopRight, {-24, -20}, {88, 88}), disc);
  Ui::AddIcon(panel.Close->Owner(), "close", Place::Fill(), 52);

  // Status and Progress stay null for other ads, and a null Progress is how the ad screen tells
  // that there is no countdown to run.
  if (isVideo) {
    panel.Status = AddPill(root, "Status", Place::At(Anchor::Top, {0, -14}, {290, 46}), "", Glass, advert.Accent);
    Object& track = Ui::AddImage(root, "Track", Place::Band(0, 16, 12, 24), Flat(Glass, Round)).Owner();
    panel.Progress = Ui::AddImage(track, "Progress", Place::Fill(), Flat(advert.Accent, Round));
  }
  return panel;
}

Object& AddBannerPanel(Object& parent, const Advert& advert, const AdViewStyle& style) {
  Object& view = AddViewFrame(parent, "AdBanner", {style.Width, AdAreas::BannerSize.y}, style, 10);
  AddPicture(view, Place::At(Anchor::Left, {5, 0}, {80, 40}), advert, 7);
  // The two texts share the height of 50 without overlap: the headline takes 6 to 29 and the mark
  // 29 to 44. Both start at 94, clear of the picture, which ends at 85.
  Ui::AddLabel(view, "Headline", Place::Inset(94, 6, 10, 21), advert.Headline, Bold(19, Anchor::Left));
  Ui::AddLabel(view, "Mark", Place::Inset(94, 29, 10, 6), Mark, Regular(12, Anchor::Left), advert.Accent);
  return view;
}

// The size is fixed, so the style's Width has no effect here; its position and background do. From
// the top, the picture ends at 150, the texts run from 157 to 210, and the mark fills 216 to 240
// of the 250 units.
Object& AddMediumRectanglePanel(Object& parent, const Advert& advert, const AdViewStyle& style) {
  Object& view = AddViewFrame(parent, "AdMediumRectangle", AdAreas::MediumRectangleSize, style, 18);
  AddPicture(view, Place::At(Anchor::Top, {0, -10}, {280, 140}), advert, 11);
  Ui::AddLabel(view, "Headline", Place::Band(1, -157, 32, 14), advert.Headline, Bold(27));
  Ui::AddLabel(view, "Tagline", Place::Band(1, -188, 22, 14), advert.Tagline, Regular(16), Mist);
  AddPill(view, "Mark", Place::At(Anchor::Bottom, {0, 10}, {140, 24}), Mark, Glass, advert.Accent);
  return view;
}

}  // namespace wd
