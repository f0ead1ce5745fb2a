#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/base/singleton_game.h"

namespace wd::YarrelGame {

/// Names for rivals, from the text resource "names". The first of these in a launch loads them and outlives its scene.
class YarrelExecute : public Varnok::SingletonGame<YarrelExecute> {
 public:
  std::vector<std::string> NameList;

  static bool IsInit();
  /// One entry for each line, empty ones too.
  static std::vector<std::string> TextAssetToList(std::string_view text);

  void OnCreated() override;

  /// In random order, each entry at most once.
  std::vector<std::string> GetRivalNames(int numberRival) const;
};

}  // namespace wd::YarrelGame
