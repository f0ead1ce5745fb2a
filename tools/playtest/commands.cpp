/*
 * Runs one line of text as a command on a Playtest and returns one line of JSON. RunCommand hands
 * the line to Run, which splits it into words, finds the name in Commands, checks the number of
 * arguments and calls the handler. Handlers write their results straight into the shared answer,
 * and report failure by throwing. The caller gets "ok" either way, with "error" when something was
 * thrown.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input/input_system.h"
#include "engine/io/assets.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_snapshot.h"
#include "playtest/arguments.h"
#include "playtest/random_player.h"
#include "playtest/stopwatch.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "voxel/meshing/mesh_builders.h"

namespace wd {
namespace {

using Json = nlohmann::ordered_json;

/// What a command is handed. It adds what it has to tell to `Answer`.
struct Call {
  Playtest& Game;
  const Arguments& Args;
  Json& Answer;
};

// Both bounds are inclusive and checked before Run is called, so a handler can count on FewestArgs
// words being there. Run is a plain function pointer, so lambdas in the table cannot capture.
struct Command {
  std::string_view Name;
  std::string_view Usage;
  std::size_t FewestArgs, MostArgs;
  void (*Run)(Call);
};

Json Buttons() {
  Json buttons = Json::array();
  for (const ReachableControl& control : UiSnapshot().ReachableControls()) {
    const IVec2 middle{glm::round(FlipY(control.Point))}, size{glm::round(control.Size)};
    buttons.push_back({{"name", control.Target->Name}, {"x", middle.x}, {"y", middle.y}, {"w", size.x}, {"h", size.y}});
  }
  return buttons;
}

Json AdName(std::optional<FullScreenAd> ad) {
  // Indexed by the enum's value, so the names must stay in the order of FullScreenAd.
  constexpr std::array Names{"video", "interstitial", "app-open"};
  return ad ? Json(Names[int(*ad)]) : Json();
}

Json ToJson(Vec3 v) { return {v.x, v.y, v.z}; }

Json CarState(const Vantor::VehicleController* car) {
  // No car gives null, while a car without a damage controller reports zero dent and zero detached
  // parts.
  if (!car) return nullptr;
  const auto* damage = car->Owner().Get<Vantor::VehicleDamageController>();
  const RigidBody& body = car->RB();
  return {{"position", ToJson(body.Position())},
          {"velocity", ToJson(body.Velocity)},
          {"up", ToJson(body.Rotation() * Axis::Up)},
          {"speed", glm::length(body.Velocity)},
          {"grounded", car->VehicleIsGrounded()},
          {"dent", damage ? damage->DeepestDent() : 0},
          {"detached", damage ? damage->DetachedCount() : 0}};
}

Json ResultOf(const Playtest& game) { return game.Result().empty() ? Json() : Json(game.Result()); }

// Every key is written each time, with null for what is absent, so a reader need not test for
// missing keys.
void State(Call call) {
  const WaterSurface* water = WaterSurface::Newest();
  call.Answer["scene"] = Scene::Name();
  call.Answer["buttons"] = Buttons();
  call.Answer["texts"] = call.Game.Texts();
  call.Answer["result"] = ResultOf(call.Game);
  call.Answer["ad"] = AdName(call.Game.Ad());
  call.Answer["errors"] = call.Game.ErrorCount();
  call.Answer["car"] = CarState(call.Game.Car());
  call.Answer["water"] = water ? Json(water->Owner().Position().y) : Json();
}

// One word is a control's name, two are a point; the table lets no other count through.
void Tap(Call call) { call.Args.Count() == 1 ? call.Game.Tap(call.Args.Word(0)) : call.Game.Tap(call.Args.Point(0)); }

void SetKey(Call call) {
  // The last word is the direction and all before it form the key's name, so with three words the
  // name is the first two.
  const std::size_t last = call.Args.Count() - 1;
  call.Game.SetKey(call.Args.Words(0, last), call.Args.Choice(last, {"down", "up"}) == 0);
}

void OpenLevel(Call call) {
  // The position among the choices is cast to LevelType, so their order must match the enum's
  // values.
  const auto mode = GameEnum::LevelType(call.Args.Choice(0, {"crash", "dummy", "demolition"}));
  call.Answer["load_ms"] = call.Game.OpenLevel(mode, call.Args.Whole(1), call.Args.Whole(2));
}

void RunAutopilot(Call call) {
  // Must run before ResultOf, which reports the game as it stands afterwards.
  const float seconds = call.Game.RunAutopilot(call.Args.Seconds(0));
  call.Answer["result"] = ResultOf(call.Game);
  call.Answer["seconds"] = seconds;
}

// All the words form one path. They are rejoined with single spaces, so a path with a double space
// in it cannot be given.
void Shot(Call call) { WriteFile(call.Args.Words(0, call.Args.Count()), call.Game.Shot().ToPng()); }

void Frames(Call call) {
  const FrameReport report = call.Game.DrawFrames(call.Args.Whole(0));
  call.Answer["median_ms"] = report.MedianMs;
  call.Answer["worst_ms"] = report.WorstMs;
  call.Answer["draws"] = report.Most.Draws;
  call.Answer["triangles"] = report.Most.Triangles;
}

Json MeshedModel(const Krumbel::VoxModel& model) {
  Krumbel::VoxelData grid = Krumbel::VoxToVoxelData::GenerateVoxelData(model);
  // Counted before the grid is moved into the builder.
  const int voxels = grid.ActiveCount();
  Krumbel::MeshBuilderParallel builder;
  builder.StartMeshDrawing(std::move(grid), true);
  const Krumbel::Quads quads = builder.GetQuads();
  std::int64_t area = 0;
  // Each quad's area is rounded to a whole number before adding, so the total is an exact integer
  // that does not depend on the order of the quads.
  for (const Krumbel::MeshQuad& quad : quads) area += std::lround(quad.Area());
  const IVec3 size = model.Size;
  return {{"size", {size.x, size.y, size.z}}, {"voxels", voxels}, {"quads", quads.size()}, {"area", area}};
}

void Vox(Call call) {
  // Started first, so "ms" covers reading, parsing and meshing together.
  const Stopwatch stopwatch;
  const std::string path = call.Args.Words(0, call.Args.Count());
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw std::invalid_argument(fmt::format("{} cannot be read", path));
  const auto file = Krumbel::VoxFile::Parse(*bytes);
  if (!file) throw std::invalid_argument(fmt::format("{} is not a .vox file, or is damaged or too large", path));
  // "models" comes into being with the first push_back; a file without models would leave the key
  // out.
  for (const Krumbel::VoxModel& model : file->Models) call.Answer["models"].push_back(MeshedModel(model));
  call.Answer["ms"] = stopwatch.Milliseconds();
}

/// Moves the mouse or its wheel for one frame.
void Nudge(Call call, Analog source, float value) {
  InputSystem::Get().SetAnalog(source, value);
  call.Game.RunFrames(1);
}

void Look(Call call) {
  // Only sets the value; the single frame that Nudge runs then sees both axes together.
  InputSystem::Get().SetAnalog(Analog::MouseX, call.Args.Number(0));
  Nudge(call, Analog::MouseY, call.Args.Number(1));
}

void RightClick(Call call) {
  // Press and release each get a frame, since both within one frame could cancel out unseen.
  for (bool isDown : {true, false}) {
    InputSystem::Get().SetKey(Key::MouseRight, isDown);
    call.Game.RunFrames(1);
  }
}

void PlayRandomly(Call call) {
  RandomPlayer(call.Game, Random().Bits()).Play(call.Args.Seconds(0));
  call.Answer["progress"] = SavedProgress();
}

// Bounds the words in a path, for commands whose file name may hold spaces.
constexpr std::size_t Many = 100;

// Names are matched exactly. A new command needs its row here, and its bounds must cover every
// argument its handler reads unconditionally.
constexpr Command Commands[] = {
    {"wait", "S", 1, 1, [](Call call) { call.Game.Wait(call.Args.Seconds(0)); }},
    {"state", "", 0, 0, State},
    {"tap", "NAME | X Y", 1, 2, Tap},
    {"down", "F X Y", 3, 3, [](Call call) { call.Game.Down(call.Args.Whole(0), call.Args.Point(1)); }},
    {"move", "F X Y", 3, 3, [](Call call) { call.Game.Move(call.Args.Whole(0), call.Args.Point(1)); }},
    {"up", "F", 1, 1, [](Call call) { call.Game.Up(call.Args.Whole(0)); }},
    {"key", "NAME down|up", 2, 3, SetKey},
    {"tilt", "X", 1, 1, [](Call call) { call.Game.Tilt(call.Args.Number(0)); }},
    {"background", "", 0, 0, [](Call call) { call.Game.SetInBackground(true); }},
    {"foreground", "", 0, 0, [](Call call) { call.Game.SetInBackground(false); }},
    {"scene", "NAME", 1, 1, [](Call call) { call.Answer["load_ms"] = call.Game.OpenScene(call.Args.Word(0)); }},
    {"level", "crash|dummy|demolition N CAR", 3, 3, OpenLevel},
    {"autopilot", "S", 1, 1, RunAutopilot},
    {"throw", "X Y Z VX VY VZ", 6, 6, [](Call call) { call.Game.Throw(call.Args.Vector(0), call.Args.Vector(3)); }},
    {"random", "S", 1, 1, PlayRandomly},
    {"shot", "FILE", 1, Many, Shot},
    {"frames", "N", 1, 1, Frames},
    {"vox", "FILE", 1, Many, Vox},
    {"look", "RIGHT UP", 2, 2, Look},
    {"wheel", "UP", 1, 1, [](Call call) { Nudge(call, Analog::MouseWheel, call.Args.Number(0)); }},
    {"rightclick", "", 0, 0, RightClick},
};

void Run(Playtest& game, const std::string& line, Json& answer) {
  std::istringstream in(line);
  std::string name;
  in >> name;
  // Reads what is left after the name, split at any whitespace.
  const Arguments args({std::istream_iterator<std::string>(in), {}});
  // An empty line leaves the name empty, which matches no row and is reported as unknown.
  const Command* command = std::ranges::find(Commands, name, &Command::Name);
  if (command == std::end(Commands)) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
  if (args.Count() < command->FewestArgs || args.Count() > command->MostArgs) {
    throw std::invalid_argument(fmt::format("usage: {} {}", name, command->Usage));
  }
  command->Run({game, args, answer});
}

}  // namespace

std::string RunCommand(Playtest& game, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Run(game, line, answer);
  } catch (const std::exception& failure) {
    // Replaces the whole answer, so results written before the failure are dropped.
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  // The indent of -1 keeps the answer on one line. Invalid UTF-8, from a path for instance, is
  // replaced; the strict handler would throw here, outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace wd
