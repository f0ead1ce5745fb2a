/*
 * Runs the game one frame at a time, in an order that the systems rely on: clock, input, pointers,
 * newly added components, physics steps, frame handlers, drawing, and last the clearing of doomed
 * objects and a change of scene. The systems sit in one struct around a shared clock, which the
 * physics steps set to their own time and then put back. In the background only the wall clock
 * moves on.
 */
#include "engine/host/engine.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/input/input_system.h"
#include "engine/io/stored_settings.h"
#include "engine/physics/physics_system.h"
#include "engine/render/particle_system.h"
#include "engine/scene/application.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace wd {
namespace {

constexpr float LongestFrame = 0.1f;  // s; after a stall the game runs slow for a moment instead of jumping

}  // namespace

struct Engine::Systems {
  explicit Systems(const EngineOptions& options) : Settings(options.DataFolder), Audio(options.Audio) {}

  void AdvanceClock(float seconds);
  void RunPhysicsSteps();
  void RunFrameHandlers();
  bool EndFrame();

  Clock Time;
  Application App;
  StoredSettings Settings;
  Resources Stored;
  InputSystem Input;
  AudioSystem Audio;
  PhysicsSystem Physics;
  TweenSystem Tweens;
  PointerRouter Pointers;
  ParticleSimulator Particles;
  World Objects;  // last, so that components go while the systems that they use are still there

  double LastStepTime = 0;
};

Engine::Engine(const EngineOptions& options) : _systems(std::make_unique<Systems>(options)) {
  Random() = RandomStream(options.Seed);
  _systems->Time.Wall = options.WallClock;
  _systems->App.ScreenSize = options.ScreenSize;
  _systems->App.PauseListener = [](bool paused) { AudioSystem::Get().SetPaused(paused); };
}

// The broadcast comes before the members are destroyed, so the handlers still find all systems
// alive.
Engine::~Engine() { _systems->Objects.Broadcast(&Component::OnAppQuit); }

bool Engine::Frame(float seconds, const std::function<void()>& draw) {
  Systems& systems = *_systems;
  systems.Time.Wall += std::chrono::round<LocalTime::duration>(std::chrono::duration<float>(seconds));
  if (systems.App.IsInBackground()) {
    // BeginFrame is not reached here, so the cancelled fingers show up in the first frame after
    // the return.
    systems.Input.ReleaseAll();
    return false;
  }

  systems.AdvanceClock(seconds);
  // A pause withholds keys and analog values but not fingers.
  systems.Input.BeginFrame(!systems.App.IsPaused());
  systems.Pointers.Dispatch();
  systems.Objects.StartPending();
  systems.RunPhysicsSteps();
  systems.RunFrameHandlers();
  if (draw) draw();
  return systems.EndFrame();
}

void Engine::Systems::AdvanceClock(float seconds) {
  ++Time.Frame;
  Time.RealDelta = Clamp(seconds, 0, LongestFrame);
  // While paused, Now stands still, so no further physics step falls due; RealNow runs on.
  Time.Delta = App.IsPaused() ? 0 : Time.RealDelta * Time.Scale;
  Time.RealNow += Time.RealDelta;
  Time.Now += Time.Delta;
}

void Engine::Systems::RunPhysicsSteps() {
  const double frameTime = Time.Now;
  // Handlers called within a step must see the step's length as Delta; the frame's own is kept for
  // restoring below.
  const float frameDelta = std::exchange(Time.Delta, Time::PhysicsStep);
  // Time that fills no whole step carries over. If a step were 0.02 s, a frame ending 0.05 s after
  // the last step would run two and pass about 0.5 to Interpolate.
  while (Clock::HasReached(frameTime, LastStepTime + Time::PhysicsStep)) {
    Time.Now = LastStepTime += Time::PhysicsStep;
    Physics.ShowTruePoses();
    Objects.Tick(Handler::PhysicsStep);
    Physics.Step();
    Objects.Routines.ResumeAll(Wait::Kind::PhysicsStep);
  }
  Time.Now = frameTime;
  Time.Delta = frameDelta;
  Physics.Interpolate(float(frameTime - LastStepTime) / Time::PhysicsStep);
}

void Engine::Systems::RunFrameHandlers() {
  Objects.Tick(Handler::Frame);
  Objects.Routines.ResumeTimed();
  Objects.Invokes.RunDue();
  Tweens.Advance();
  Objects.Tick(Handler::LateFrame);
  Objects.Routines.ResumeAll(Wait::Kind::EndOfFrame);
  Particles.Advance();
  Audio.Update();
}

bool Engine::Systems::EndFrame() {
  Objects.DestroyDoomed();
  if (!Objects.LoadRequestedScene()) return false;
  // Steps keep the same beat from every scene's start, so that a level plays alike however long the menu took.
  LastStepTime = Time.Now;
  return true;
}

}  // namespace wd
