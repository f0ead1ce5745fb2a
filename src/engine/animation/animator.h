#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/object.h"

namespace wd {

/// A small state machine whose states scale the object over time, steered by Play or by named flags.
class Animator : public Component {
 public:
  struct Transition {
    std::string Flag;
    bool Value = true;
    std::string To;
  };

  std::map<std::string, Curve, std::less<>> States;  // uniform scale by seconds in the state; no keys, no change
  std::string EntryState;                            // entered on each activation
  std::vector<Transition> Transitions;               // the first whose flag has its value names the state

  /// Throws for an unknown state.
  void Play(std::string_view state);
  const std::string& CurrentState() const { return _state; }
  void SetFlag(const std::string& flag, bool value);
  bool Flag(const std::string& flag) const { return _flags.contains(flag); }

  void OnActivated() override;
  void OnFrame() override;

 private:
  void ShowPose();

  std::string _state;
  float _secondsInState = 0;
  std::set<std::string> _flags;
};

}  // namespace wd
