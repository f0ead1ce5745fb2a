#pragma once

#include "engine/render/text/world_label.h"

namespace wd::Vantor::UI {

/// Beside a zone: fades a text in the world once something drives in or out, and then removes its object.
class DisappearingText : public Component {
 public:
  enum class DisappearAction { OnEnter, OnExit };

  Ref<WorldLabel> Text;
  float DisappearTime = 3;  // s
  DisappearAction Action = DisappearAction::OnEnter;

  void OnZoneEntered(Collider&) override { React(DisappearAction::OnEnter); }
  void OnZoneExited(Collider&) override { React(DisappearAction::OnExit); }

 private:
  void React(DisappearAction happened);
  Routine Disappear();
  void LoseText();

  RoutineHandle _fade;
};

}  // namespace wd::Vantor::UI
