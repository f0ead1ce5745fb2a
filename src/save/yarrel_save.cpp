/*
 * Holds the player's live progress: reads it from stored text, brings it into a shape that the
 * models can rely on, and writes it back whole. Init loads the record, fills in missing
 * sub-records and limits the numbers, then sets up a first run or restores the minimum start. The
 * models change the record through YarrelConfig() and then save it, so Init must come before them.
 * The camera settings and the rating flag are stored under keys of their own, outside the record.
 */
#include "save/yarrel_save.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/stored_settings.h"
#include "framework/base/app_state.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/json_utils.h"
#include "save/car_models.h"
#include "save/daily_reward_models.h"
#include "save/game_models.h"
#include "save/level_models.h"
#include "save/trail_models.h"

namespace wd::YarrelSave {
namespace {

constexpr std::string_view CameraDistanceKey = "camera_setting_distance";
constexpr std::string_view CameraHeightKey = "camera_setting_height";
constexpr std::string_view CameraLookAtHeightKey = "camera_setting_look_at_height";
constexpr std::string_view CameraViewKey = "camera_view_index";
constexpr std::string_view RateKey = "rate_game";

// Empty until the first load, which is how YarrelConfig() notices a use that comes too early.
std::optional<wd::YarrelConfig>& LiveRecord() { return AppState<std::optional<wd::YarrelConfig>>(); }

wd::YarrelConfig ReadStoredRecord() {
  const std::string text = StoredSettings::GetString(RecordKey);
  // No text gives a default record; its IsFirst is false, so Init goes on to the first run.
  if (text.empty()) return {};
  try {
    return JsonUtils::ParserDataFromJsonString<wd::YarrelConfig>(text, std::string{RecordKey});
  } catch (const DataError& error) {
    // The copy is needed because the first run that follows saves a new record over the old text.
    StoredSettings::SetString(UnreadableRecordKey, text);
    Log::Error("The saved progress cannot be read, and starts anew. Its text is kept under \"{}\". {}",
               UnreadableRecordKey, error.what());
    return {};
  }
}

/// Whatever numbers were stored, the screens can index their lists with the choices, and the counters stay within
/// their modes.
void KeepWithinTables(wd::YarrelConfig& record) {
  // The sub-records are dereferenced unchecked, so InitData must have run. An unknown car becomes
  // car 0, an unknown trail no trail.
  if (!CarModels::GetConfig(record.CarData->EquipId)) record.CarData->EquipId = 0;
  if (!TrailModels::GetConfig(record.TrailData->EquipId)) record.TrailData->EquipId = 0;
  int& scheme = record.GameData->SettingControlIndex;
  // The schemes are 0 to 2; a stored 3 becomes 0, not the nearest valid choice.
  if (scheme < 0 || scheme >= GameModels::ControlSchemeCount) scheme = 0;

  LevelData& levels = *record.LevelData;
  // One above the last level is valid and means that all are passed: for Crash, 16 stays and 40
  // becomes 16.
  levels.MaxLevelCrash = std::clamp(levels.MaxLevelCrash, 0, LevelModels::MaxLevelCrash + 1);
  levels.MaxLevelDummy = std::clamp(levels.MaxLevelDummy, 0, LevelModels::MaxLevelDummy + 1);
  levels.MaxLevelDemolition = std::clamp(levels.MaxLevelDemolition, 0, LevelModels::MaxLevelDemolition + 1);
  int& day = record.DailyRewardData->DayIndex;
  day = std::clamp(day, 0, int(DailyRewardModels::DataList.size()));
}

/// A record that was set up before keeps what the first run gave, however little it was stored with: a car to drive
/// and a level of each mode to drive it in.
void KeepTheStart(wd::YarrelConfig& record) {
  LevelData& levels = *record.LevelData;
  // A counter of 0 would leave its mode without an open level; higher counters keep their value.
  for (int* counter : {&levels.MaxLevelCrash, &levels.MaxLevelDummy, &levels.MaxLevelDemolition}) {
    *counter = std::max(*counter, 1);
  }
  // Added only when missing, so repeated launches do not pile up entries for car 0.
  if (std::ranges::count(record.CarData->Owners, 0) == 0) record.CarData->Owners.push_back(0);
}

void SetUpFirstRun() {
  Varnok::SoundManager::MusicOn();
  Varnok::SoundManager::SoundOn();
  SaveCameraDistance(6);
  SaveCameraHeight(3.6f);
  SaveCameraLookAtHeight(1.25f);
  CarModels::Buy(0);
  using enum GameEnum::LevelType;
  // Level 0 matches a new record's counter of 0, so each mode's counter goes to 1 and its first
  // level opens.
  for (const auto mode : {Crash, Dummy, Demolition}) LevelModels::PassLevel(0, mode);
  // Comes last because the steps before it already save the record: until this line the saved
  // IsFirst is false, and the next launch would set up again.
  SetFirst();
}

}  // namespace

// Gives the live record itself; a change reaches the stored text only with SaveYarrelConfig().
wd::YarrelConfig& YarrelConfig() {
  auto& record = LiveRecord();
  if (!record) throw std::logic_error("The saved record is used before YarrelSave::Init");
  return *record;
}

void Init() {
  LoadYarrelConfig();
  wd::YarrelConfig& record = YarrelConfig();
  // Copied after loading has filled in missing sub-records, so filling them in does not by itself
  // cause a save.
  const wd::YarrelConfig stored = record;
  // Must precede the first run too: a stored counter of -3 becomes 0 here, which PassLevel(0) can
  // then raise to 1.
  KeepWithinTables(record);
  if (!record.IsFirst) return SetUpFirstRun();
  KeepTheStart(record);
  // The stored text mirrors the live record, and stays as it was when nothing needed mending.
  if (record != stored) SaveYarrelConfig();
}

void LoadYarrelConfig() {
  // Replaces the live record, so changes that were not saved are lost.
  LiveRecord() = ReadStoredRecord();
  InitData();
}

void InitData() {
  // Sub-records that were stored keep their values. The models read them with value(), which
  // throws on an empty one.
  wd::YarrelConfig& record = YarrelConfig();
  if (!record.GameData) record.GameData.emplace();
  if (!record.CarData) record.CarData.emplace();
  if (!record.LevelData) record.LevelData.emplace();
  if (!record.TrailData) record.TrailData.emplace();
  if (!record.DailyRewardData) record.DailyRewardData.emplace();
}

void SaveYarrelConfig() { StoredSettings::SetString(RecordKey, JsonUtils::ExportDataString(YarrelConfig())); }

void RemoveAds() {
  YarrelConfig().IsRemoveAds = true;
  SaveYarrelConfig();
}

void SetFirst() {
  YarrelConfig().IsFirst = true;
  SaveYarrelConfig();
}

void SaveCameraDistance(float distance) { StoredSettings::SetFloat(CameraDistanceKey, distance); }
void SaveCameraHeight(float height) { StoredSettings::SetFloat(CameraHeightKey, height); }
void SaveCameraLookAtHeight(float height) { StoredSettings::SetFloat(CameraLookAtHeightKey, height); }
float GetCameraDistanceValue() { return StoredSettings::GetFloat(CameraDistanceKey); }
float GetCameraHeightValue() { return StoredSettings::GetFloat(CameraHeightKey); }
float GetCameraLookAtHeightValue() { return StoredSettings::GetFloat(CameraLookAtHeightKey); }
void SaveMotoCrossCameraView(int viewIndex) { StoredSettings::SetInt(CameraViewKey, viewIndex); }
int GetCameraViewIndex() { return StoredSettings::GetInt(CameraViewKey); }
void Rate() { StoredSettings::SetInt(RateKey, 1); }
bool IsRate() { return StoredSettings::GetInt(RateKey) == 1; }

}  // namespace wd::YarrelSave
