#pragma once

#include <optional>
#include <vector>

// The saved record. The names and the order in each `Fields` are its stored format.
namespace wd {

struct GameData {
  int Gold = 0;
  int Diamond = 0;
  int MaxLevelCrash = 0;  // these three are only carried along: LevelData has the live counters
  int MaxLevelDummy = 0;
  int MaxLevelDemolition = 0;
  int SettingControlIndex = 0;

  bool operator==(const GameData&) const = default;

  static void Fields(auto& self, auto field) {
    field("Gold", self.Gold);
    field("Diamond", self.Diamond);
    field("MaxLevelCrash", self.MaxLevelCrash);
    field("MaxLevelDummy", self.MaxLevelDummy);
    field("MaxLevelDemolition", self.MaxLevelDemolition);
    field("SettingControlIndex", self.SettingControlIndex);
  }
};

/// The videos watched toward one car or trail.
struct WatchedAds {
  int Id = 0;
  int NumberWatchAds = 0;

  bool operator==(const WatchedAds&) const = default;

  static void Fields(auto& self, auto field) {
    field("Id", self.Id);
    field("NumberWatchAds", self.NumberWatchAds);
  }
};
using CarWatchAds = WatchedAds;
using TrailWatchAds = WatchedAds;

struct CarData {
  int EquipId = 0;
  std::vector<int> Owners;
  std::vector<wd::CarWatchAds> CarWatchAds;

  bool operator==(const CarData&) const = default;

  static void Fields(auto& self, auto field) {
    field("EquipId", self.EquipId);
    field("Owners", self.Owners);
    field("CarWatchAds", self.CarWatchAds);
  }
};

/// The highest unlocked level of each mode; one above its last when all are passed.
struct LevelData {
  int MaxLevelCrash = 0;
  int MaxLevelDummy = 0;
  int MaxLevelDemolition = 0;

  bool operator==(const LevelData&) const = default;

  static void Fields(auto& self, auto field) {
    field("MaxLevelCrash", self.MaxLevelCrash);
    field("MaxLevelDummy", self.MaxLevelDummy);
    field("MaxLevelDemolition", self.MaxLevelDemolition);
  }
};

struct TrailData {
  int EquipId = 0;  // 0 is no trail
  std::vector<int> Owners;
  std::vector<wd::TrailWatchAds> TrailWatchAds;

  bool operator==(const TrailData&) const = default;

  static void Fields(auto& self, auto field) {
    field("EquipId", self.EquipId);
    field("Owners", self.Owners);
    field("TrailWatchAds", self.TrailWatchAds);
  }
};

struct DailyRewardOwner {
  int Day = 0;
  bool IsClaim = false;

  bool operator==(const DailyRewardOwner&) const = default;

  static void Fields(auto& self, auto field) {
    field("Day", self.Day);
    field("IsClaim", self.IsClaim);
  }
};

struct DailyRewardData {
  int DayIndex = 0;  // the day reached; 0 before the first
  std::vector<DailyRewardOwner> Owners;

  bool operator==(const DailyRewardData&) const = default;

  static void Fields(auto& self, auto field) {
    field("DayIndex", self.DayIndex);
    field("Owners", self.Owners);
  }
};

/// All of the player's progress. The loaded record has every sub-record.
struct YarrelConfig {
  std::optional<wd::GameData> GameData;
  std::optional<wd::CarData> CarData;
  std::optional<wd::LevelData> LevelData;
  std::optional<wd::TrailData> TrailData;
  std::optional<wd::DailyRewardData> DailyRewardData;
  bool IsRemoveAds = false;
  bool IsFirst = false;  // true once the first run has been set up

  bool operator==(const YarrelConfig&) const = default;

  static void Fields(auto& self, auto field) {
    field("GameData", self.GameData);
    field("CarData", self.CarData);
    field("LevelData", self.LevelData);
    field("TrailData", self.TrailData);
    field("DailyRewardData", self.DailyRewardData);
    field("IsRemoveAds", self.IsRemoveAds);
    field("IsFirst", self.IsFirst);
  }
};

}  // namespace wd
