/*
 * Records the order in which the engine calls a component's handlers, so that a test can compare
 * it with an expected list. The probes that AddProbe makes share the fixture's journal, which
 * shows how the handlers of several objects interleave. A planted function runs after its handler
 * is noted, so whatever it sets off comes later in the journal.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace wd {

using Journal = std::vector<std::string>;

/// Notes each handler as "name.handler", then does whatever the test has planted in it.
struct Probe : Component {
  Journal* Notes;
  std::map<std::string, std::function<void()>> Planted;

  explicit Probe(Journal& notes) : Notes(&notes) {}

  void Note(const std::string& handler) {
    Notes->push_back(Owner().Name + "." + handler);
    if (Planted.contains(handler)) Planted[handler]();
  }
  void OnCreated() override { Note("created"); }
  void OnActivated() override { Note("activated"); }
  void OnStarted() override { Note("started"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDeactivated() override { Note("deactivated"); }
  void OnDestroyed() override { Note("destroyed"); }
};

struct Plain : Component {};

class ProbeTest : public EngineTest {
 protected:
  ~ProbeTest() override { Restart(); }  // while the journal is still there

  Probe& AddProbe(std::string name, Object* parent = nullptr) {
    return Object::Create(std::move(name), parent).Add<Probe>(Notes);
  }
  // Leaves the journal empty, so the next call returns only what was noted in between.
  Journal TakeNotes() { return std::exchange(Notes, {}); }
  void Step() { RunFrames(1, Time::PhysicsStep); }

  Journal Notes;
};

}  // namespace wd
