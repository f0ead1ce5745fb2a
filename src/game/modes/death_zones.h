#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/modes/mode_rule.h"

namespace wd {

/// Hides the mesh that shows a death zone to whoever lays out a level.
class AreaDeath : public Varnok::MonoBase {
 public:
  Ref<MeshRenderer> Mesh;

  void OnStarted() override { Mesh->SetEnabled(false); }
};

/// A car that passes through it before reaching its goal loses the level when it meets the water.
class DeathZone : public ModeRule {
 public:
  void OnZoneEntered(Collider& other) override;

 protected:
  using ModeRule::ModeRule;
};

class AreaDeath_Crash : public DeathZone {
 public:
  AreaDeath_Crash() : DeathZone(GameEnum::LevelType::Crash) {}
};

class AreaDeath_Dummy : public DeathZone {
 public:
  AreaDeath_Dummy() : DeathZone(GameEnum::LevelType::Dummy) {}
};

class AreaDeath_Demolition : public DeathZone {
 public:
  AreaDeath_Demolition() : DeathZone(GameEnum::LevelType::Demolition) {}
};

}  // namespace wd
