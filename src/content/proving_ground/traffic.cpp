/*
 * Fills the proving ground with other vehicles, all under one "Traffic" object. Two racers share a
 * path along the track named "lap", which the circuit must have; a drifter circles a loop of its
 * own, and a pursuer is given the player to chase. A trailer waits to be hitched, with a hint
 * beside it.
 */
#include "content/cars/trailer_rig.h"
#include "content/driving/ai_drivers.h"
#include "content/layers.h"
#include "content/proving_ground/proving_ground.h"
#include "content/tracks/proving_circuit.h"
#include "content/ui/theme.h"
#include "engine/physics/collider.h"
#include "vehicle/ui/disappearing_text.h"

namespace wd::ProvingGround {
namespace {

constexpr Vec3 TrailerPlace{-15, 0, 12};
constexpr Vec3 DriftCenter{73, 0, 30};
constexpr Vec3 Ambush{84, 0, 250};

void AddRacers(Object& traffic, const TrackSet& circuit) {
  const Racetrack& lap = *circuit.FindTrack("lap");
  Vantor::AIPath& path = AIDrivers::AddPath(traffic, lap, 48);
  AIDrivers::AddBoostZone(traffic, lap.PoseAt(35), {12, 8, 40}, 0.7f);
  AddLapTracker(Instantiate(AIDrivers::Racer("saloon", path, 36), lap.PoseAt(40), &traffic), circuit);
  AddLapTracker(Instantiate(AIDrivers::Racer("supercar", path, 48), lap.PoseAt(10), &traffic), circuit);
}

/// Two short straights between two hairpins.
void AddDrifter(Object& traffic) {
  // Each `end` adds eight points, a straight and then a hairpin; -1 turns the same eight half
  // round the center, which closes the loop. With 1, x is 13 from the center while z goes -17.5,
  // 0, 17.5, 35, and the hairpin ends at x -13, the side of the second straight.
  constexpr float Radius = 13, HalfStraight = 35;
  std::vector<Vec3> points;
  for (const float end : {1.0f, -1.0f}) {
    for (const float along : {-0.5f, 0.0f, 0.5f})
      points.push_back(DriftCenter + Vec3{Radius, 0, HalfStraight * along} * end);
    for (float turn = 0; turn <= 180; turn += 45) {
      points.push_back(DriftCenter +
                       (Axis::Forward * HalfStraight + AngleAxis(-turn, Axis::Up) * Axis::Right * Radius) * end);
    }
  }
  Instantiate(AIDrivers::Drifter("muscle", AIDrivers::AddPath(traffic, points, 0, 30)), Pose{points.front()}, &traffic);
}

void AddTrailerHint(Object& parent) {
  // A child of the traffic and not of the trailer, so the hint stays here when the trailer is
  // towed off. Its box, 5 high around a point 2.6 up, starts just above the ground.
  Object& hint = parent.AddChild("Trailer hint", TrailerPlace + Vec3{0, 2.6f, 6});
  hint.Layer = Layers::Zone;
  auto& zone = hint.Add<BoxCollider>();
  zone.IsTrigger = true;
  zone.Size = {6, 5, 4};
  auto& label = hint.Add<WorldLabel>();
  label.Text = "Back up to hitch";
  label.Style = Theme::Outlined(0.8f);
  hint.Add<Vantor::UI::DisappearingText>().Text = label;
}

}  // namespace

void AddTraffic(const TrackSet& circuit, Object& player) {
  Object& traffic = Object::Create("Traffic");
  AddRacers(traffic, circuit);
  AddDrifter(traffic);
  Instantiate(AIDrivers::Pursuer("pickup", player), Pose{Ambush, Euler(0, 180, 0)}, &traffic);
  Instantiate(TrailerTemplate(), Pose{TrailerPlace}, &traffic);
  AddTrailerHint(traffic);
}

}  // namespace wd::ProvingGround
