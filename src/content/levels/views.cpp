/*
 * Turns places into shots, an eye and what it looks at, and shots into cameras that swing round
 * their subject. AddPreview makes an inactive camera for each shot of the file, adds the goal as
 * the last page and switches on the first.
 */
#include "content/levels/views.h"

#include "engine/core/time.h"
#include "game/flow/intros.h"

namespace wd::Levels {
namespace {

constexpr float PageBlendTime = 1.3f;  // s

class Sway : public Component {
 public:
  explicit Sway(const Shot& shot) : _shot(shot) {}

  // Placed at once, so the view does not wait for its first OnFrame to stand right.
  void OnActivated() override { Show(); }
  void OnFrame() override {
    _seconds += Time::Delta();
    Show();
  }

 private:
  void Show() {
    constexpr float Swing = 14, Period = 22;  // degrees, s
    // The swing starts at the shot itself, reaches 14 degrees after 5.5 s and is back at 11 s.
    // Turning about the vertical keeps height and distance.
    const Quat turn = Euler(0, Swing * std::sin(_seconds * 2 * Pi / Period), 0);
    Owner().SetPosition(_shot.Subject + turn * (_shot.Eye - _shot.Subject));
    Owner().LookAt(_shot.Subject);
  }

  Shot _shot;
  float _seconds = 0;
};

}  // namespace

Shot ShotOf(const Pose& subject, Vec3 offset) { return {Levelled(subject).TransformPoint(offset), subject.Position}; }

std::vector<Shot> ReadShots(const Level& level) {
  std::vector<Shot> shots;
  for (const DataNode& view : level.File.Items("views")) {
    AllowKeys(view, {PlaceKeys, "from"});
    shots.push_back(ShotOf(level.Places.Locate(view), view["from"].As<Vec3>()));
  }
  if (shots.empty()) {
    const Vec3 start = level.Start.Position;
    // Only the eye of this ShotOf is kept; the view aims 60% of the way from the start to the
    // middle of the course.
    shots.push_back({ShotOf(level.Start, {22, 24, -22}).Eye, Lerp(start, level.Extent().Center(), 0.6f)});
  }
  return shots;
}

VirtualCamera& AddSwayingCamera(Object& parent, const Shot& shot) {
  Object& view = parent.AddChild("View");
  view.SetActive(false);
  view.Add<Sway>(shot);
  auto& camera = view.Add<VirtualCamera>();
  camera.BlendTime = PageBlendTime;
  return camera;
}

void AddPreview(Level& level, const Shot& goal) {
  auto& preview = level.Root.AddChild("Preview").Add<CameraPreview>();
  preview.Panel = preview.Owner().AddChild("Pages");
  std::vector<Shot> shots = ReadShots(level);
  // With the goal added the list is never empty, which front() below relies on.
  shots.push_back(goal);
  for (const Shot& shot : shots) preview.PreviewList.emplace_back(AddSwayingCamera(*preview.Panel, shot).Owner());
  preview.PreviewList.front()->SetActive(true);  // the very first frame shows it too
}

}  // namespace wd::Levels
