#include "framework/base/app_state.h"

namespace wd {
namespace {

/// Named as the state of the test beside this file, and distinct from it.
struct Visits {
  int Count = 0;
};

}  // namespace

int& TwinVisits() { return AppState<Visits>().Count; }

}  // namespace wd
