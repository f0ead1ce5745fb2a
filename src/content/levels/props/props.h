#pragma once

#include "content/levels/level.h"
#include "content/levels/props/shapes.h"

namespace wd::Levels {

/// One prop while it is built. `Root` already stands in its place.
struct Prop {
  Object& Root;
  DataNode Node;
  const Levels::Level& Level;
  int Index = 0;  // in a row of copies

  /// These fail unless what the file gives is above 0.
  float Length(std::string_view key, float fallback) const;
  Vec3 Size(Vec3 fallback) const;
  /// The width and length of something flat.
  Vec2 Area(Vec2 fallback) const;
  /// Its "color"; the copies of a row go through a list of them.
  Color Paint(Color fallback) const;
  float HeightAboveSea() const { return Root.Position().y; }
};

// Each kind is a row of the table in props.cpp.
void AddPlatform(const Prop& prop);
void AddRamp(const Prop& prop);
void AddBlock(const Prop& prop);
void AddPost(const Prop& prop);
void AddArch(const Prop& prop);

void AddShuttle(const Prop& prop);
void AddSlidingFloor(const Prop& prop);
void AddVanishingFloor(const Prop& prop);
void AddTurbine(const Prop& prop);
void AddSweeper(const Prop& prop);

void AddCone(const Prop& prop);
void AddCrate(const Prop& prop);
void AddBarrel(const Prop& prop);
void AddVoxel(const Prop& prop);

void AddIsland(const Prop& prop);
void AddLighthouse(const Prop& prop);
void AddBoat(const Prop& prop);
void AddWindmill(const Prop& prop);
void AddBalloon(const Prop& prop);
void AddBlimp(const Prop& prop);

/// A child that spins about its forward axis, with blades of that length.
Object& AddRotor(Object& hub, float radius, int blades, float speed, Color tips);

}  // namespace wd::Levels
