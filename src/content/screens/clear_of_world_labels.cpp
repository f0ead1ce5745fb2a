#include "content/screens/clear_of_world_labels.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/world_label.h"
#include "engine/scene/application.h"
#include "engine/ui/ui_frame.h"

namespace wd::Screens {
namespace {

// Of the text's height, on each side: a label that wraps is written on a board, a free one has only its outline.
constexpr float BoardMargin = 0.75f, OutlineMargin = 0.1f;
// Of the screen's height around the element, so that it steps aside before a label that the view moves reaches it.
constexpr float Clearance = 0.02f;

/// The box of the label's text, in its object's space, with a margin for what it is written on.
std::optional<Rect> TextBox(const WorldLabel& label) {
  const float halfWidth = label.Width / 2;
  const auto glyphs = LayOutText(label.Text, label.Style, label.Tint, {{-halfWidth, 0}, {halfWidth, 0}});
  if (glyphs.empty()) return std::nullopt;
  Rect box = glyphs.front().Box;
  for (const GlyphQuad& glyph : glyphs) box = {glm::min(box.Min, glyph.Box.Min), glm::max(box.Max, glyph.Box.Max)};
  box.Min.x = std::min(box.Min.x, -halfWidth);  // a label that wraps fills its board's width
  box.Max.x = std::max(box.Max.x, halfWidth);
  const Vec2 margin{box.Size().y * (label.Width > 0 ? BoardMargin : OutlineMargin)};
  return Rect{box.Min - margin, box.Max + margin};
}

/// None when part of it lies behind the camera.
std::optional<Rect> ProjectedRect(const WorldLabel& label, const Mat4& viewProjection, Vec2 screen) {
  const Mat4 toClip = viewProjection * label.Owner().LocalToWorld();
  if (toClip[3].w <= 0) return std::nullopt;  // its middle lies behind the camera
  const auto box = TextBox(label);
  if (!box) return std::nullopt;
  Rect onScreen{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const Vec2& corner : {box->Min, box->Max, Vec2{box->Min.x, box->Max.y}, Vec2{box->Max.x, box->Min.y}}) {
    const glm::vec4 clip = toClip * glm::vec4{corner, 0, 1};
    if (clip.w <= 0) return std::nullopt;
    const Vec2 pixel = (Vec2{clip} / clip.w * 0.5f + 0.5f) * screen;
    onScreen = {glm::min(onScreen.Min, pixel), glm::max(onScreen.Max, pixel)};
  }
  return onScreen;
}

/// Where an element of `parent` would lie at `dock`, in pixels.
Rect ScreenRectAt(const RectTransform& parent, const Place& dock) {
  const Rect area = parent.LocalRect();
  const Vec2 anchorMin = area.Min + dock.AnchorMin * area.Size();
  const Vec2 anchorMax = area.Min + dock.AnchorMax * area.Size();
  const Vec2 center = (anchorMin + anchorMax) / 2.0f + dock.Offset;
  const Vec2 half = (anchorMax - anchorMin + dock.SizeDelta) / 2.0f;
  return {parent.ToScreen(center - half), parent.ToScreen(center + half)};
}

float AreaOf(const Rect& rect) { return HasArea(rect) ? rect.Size().x * rect.Size().y : 0; }

std::vector<Rect> LabelsOnScreen(const Camera& camera) {
  const Mat4 viewProjection = camera.ViewProjection();
  const Vec2 screen = Application::Get().ScreenSize;
  std::vector<Rect> labels;
  for (const WorldLabel* label : WorldLabel::AllActive()) {
    if (const auto text = ProjectedRect(*label, viewProjection, screen)) labels.push_back(*text);
  }
  return labels;
}

float CoveredArea(const Rect& element, const std::vector<Rect>& labels) {
  const Vec2 clearance{Clearance * float(Application::Get().ScreenSize.y)};
  const Rect around{element.Min - clearance, element.Max + clearance};
  float covered = 0;
  for (const Rect& label : labels) covered += AreaOf(Overlap(label, around));
  return covered;
}

}  // namespace

std::optional<Rect> ScreenRectOf(const WorldLabel& label, const Camera& camera) {
  return ProjectedRect(label, camera.ViewProjection(), Application::Get().ScreenSize);
}

void ClearOfWorldLabels::OnStarted() { MoveTo(0); }

void ClearOfWorldLabels::OnLateFrame() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const std::vector<Rect> labels = LabelsOnScreen(*camera);
  const auto& parent = Owner().Parent()->Require<RectTransform>();
  std::vector<float> covered;
  for (const Place& dock : Docks) covered.push_back(CoveredArea(ScreenRectAt(parent, dock), labels));
  if (covered.at(_dock) > 0) MoveTo(std::size_t(std::ranges::min_element(covered) - covered.begin()));
}

void ClearOfWorldLabels::MoveTo(std::size_t dock) {
  _dock = dock;
  const Place& place = Docks.at(dock);
  auto& rect = Owner().Require<RectTransform>();
  rect.AnchorMin = place.AnchorMin;
  rect.AnchorMax = place.AnchorMax;
  rect.SizeDelta = place.SizeDelta;
  rect.SetAnchoredPosition(place.Offset);
}

}  // namespace wd::Screens
