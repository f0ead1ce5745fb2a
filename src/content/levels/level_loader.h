#pragma once

#include <string>

#include "engine/io/data_node.h"
#include "engine/scene/template.h"
#include "save/game_enum.h"

namespace wd::Levels {

/// The asset name, such as "levels/crash_03.json".
std::string FileOf(GameEnum::LevelType mode, int number);
/// Fills `root` with the level that a file describes (see docs/content.md). A bad file throws a DataError.
void Build(Object& root, GameEnum::LevelType mode, const DataNode& file);
/// Stores a template for each level of each mode. Its file is read when it is played.
void Register();

}  // namespace wd::Levels
