#pragma once

#include <optional>
#include <vector>

#include "engine/io/data_node.h"

namespace wd {

/// A car's lines, as its file gives them. Lengths are metres; z runs from the tail to the nose, 0 between the axles.
struct CarShape {
  enum class Boot { Lid, Hatch, Bed };
  enum class Lamps { Round, Block, Slit };
  enum class Extra { BonnetScoop, RoofScoop, SpotLamps, RoofRack, BullBar, RollBar, SideIntakes, Flares };

  /// The z of each corner of the cabin's outline.
  struct CabinLine {
    float RearFoot, RoofRear, RoofFront, Cowl;
  };
  struct Wing {
    float Z, Height, Chord;
  };

  float Wheelbase = 0;
  float Width = 0;
  float Clearance = 0;
  float WheelRadius = 0;
  float WheelWidth = 0;
  int Spokes = 5;

  Curve Belt;  // the height of the boot, the window sills and the bonnet; its ends are the car's
  CabinLine Cabin{};
  float RoofHeight = 0;
  float Tumblehome = 0.3f;  // how far the side windows lean in, for each metre of their height
  float DoorRear = 0;
  float WindowsRear = 0;
  Vec2 Taper;  // the share of the width lost at the tail and at the nose

  Boot BootKind = Boot::Lid;
  Lamps LampKind = Lamps::Block;
  Vec2 Grille;  // its width, and its height
  std::optional<Wing> Spoiler;
  std::vector<Extra> Extras;

  static CarShape Read(const DataNode& node);

  float Tail() const { return Belt.Keys.front().Time; }
  float Nose() const { return Belt.Keys.back().Time; }
  float ArchRadius() const { return WheelRadius + 0.06f; }
  float DoorFront() const { return std::min(Cabin.Cowl - 0.08f, Wheelbase / 2 - ArchRadius() - 0.06f); }
  bool Has(Extra extra) const { return std::ranges::find(Extras, extra) != Extras.end(); }

  float HalfWidthAt(float z) const;
  /// The lower edge of the body's side, which goes up and over the wheels.
  float SillAt(float z) const;
  /// The belt, swelling where a wheel would not fit under it.
  float ShoulderAt(float z) const;
  /// How far the cabin stands above the belt.
  float CabinRiseAt(float z) const;
};

struct CarPaint {
  Color Body;
  Color Roof;
  Color Bumpers;
  Color Rims;
  Color Spoiler;
  std::optional<Color> Stripes;  // two, from nose to tail
  std::optional<Color> Flash;    // one along each side

  static CarPaint Read(const DataNode& node);
};

namespace CarColors {
inline constexpr Color Plastic = Rgb(0x24272e);
inline constexpr Color Cavity = Rgb(0x15161a);
inline constexpr Color Chrome = Rgb(0xd9dee6);
inline constexpr Color Steel = Rgb(0x767c88);
}  // namespace CarColors

}  // namespace wd
