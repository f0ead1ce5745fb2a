#pragma once

#include <string_view>

#include "save/yarrel_config.h"

/// The live saved record, and the few settings that are stored beside it.
namespace wd::YarrelSave {

inline constexpr std::string_view RecordKey = "yarrelConfig";
/// Where the text of a record that could not be read is kept.
inline constexpr std::string_view UnreadableRecordKey = "yarrelConfig_unreadable";

/// Throws until the record has been loaded.
wd::YarrelConfig& YarrelConfig();

/// Loads the record and, on the first run, gives the player a start. What the tables cannot hold is mended, and so
/// is a start that a record set up before has lost; a mended record is saved.
void Init();
/// Only reads: the record may hold choices and counters outside the tables until `Init`.
void LoadYarrelConfig();
/// Supplies the sub-records that are absent.
void InitData();
void SaveYarrelConfig();
void RemoveAds();
void SetFirst();

void SaveCameraDistance(float distance);
void SaveCameraHeight(float height);
void SaveCameraLookAtHeight(float height);
float GetCameraDistanceValue();
float GetCameraHeightValue();
float GetCameraLookAtHeightValue();
void SaveMotoCrossCameraView(int viewIndex);
int GetCameraViewIndex();
void Rate();
bool IsRate();

}  // namespace wd::YarrelSave
