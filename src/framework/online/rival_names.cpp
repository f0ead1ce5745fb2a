/*
 * Loads the list of names once per run of the app and deals out random picks from it. The flag
 * sits in AppState, shared by all instances, so later ones return early from OnCreated with an
 * empty NameList.
 */
#include "framework/online/rival_names.h"

#include "engine/core/random.h"
#include "framework/base/app_state.h"

namespace wd::YarrelGame {
namespace {

struct NameLoading {
  bool IsDone = false;
};

}  // namespace

bool YarrelExecute::IsInit() { return AppState<NameLoading>().IsDone; }

std::vector<std::string> YarrelExecute::TextAssetToList(std::string_view text) {
  // Starts with one line, so empty text gives one empty entry, and "a\r\nb\n" gives "a", "b" and
  // "".
  std::vector<std::string> lines(1);
  for (const char letter : text) {
    if (letter == '\n') {
      lines.emplace_back();
    } else if (letter != '\r') {
      lines.back() += letter;
    }
  }
  return lines;
}

void YarrelExecute::OnCreated() {
  MonoBase::OnCreated();
  if (std::exchange(AppState<NameLoading>().IsDone, true)) return;
  Owner().KeepAcrossScenes();
  if (const auto* names = Resources::Find<std::string>("names")) NameList = TextAssetToList(*names);
}

std::vector<std::string> YarrelExecute::GetRivalNames(int numberRival) const {
  std::vector<std::string> names = NameList;
  const int total = int(names.size());
  const int count = std::clamp(numberRival, 0, total);
  // A partial shuffle of the copy: each slot swaps with one from itself onward, so no entry is
  // dealt twice. Asking for 5 of 3 names gives 3.
  for (int i = 0; i < count; ++i) names[i].swap(names[Random().Range(i, total)]);
  names.resize(count);
  return names;
}

}  // namespace wd::YarrelGame
