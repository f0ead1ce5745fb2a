/*
 * Keeps one app-wide gate for interstitials. AdsManager::ShowInter reads it before showing and
 * then calls Capping, which closes it and starts the wait that opens it again.
 */
#include "services/ads/ads_capping.h"

#include "framework/base/app_state.h"
#include "services/reporting/telvane_execute.h"

namespace wd {
namespace {

constexpr const char* CappingRoutineName = "CappingRoutine";

/// The cap of the whole app, which outlives the scenes.
struct Cap {
  bool IsCanShowInter = false;
};

bool& CanShowInter() { return AppState<Cap>().IsCanShowInter; }

}  // namespace

bool AdsCapping::IsCanShowInter() { return CanShowInter(); }

void AdsCapping::OnStarted() {
  CanShowInter() = true;
  if (IsRemote) TelvaneExecute::Instance().OnTimeCappingInter.Add(*this, [this](int seconds) { Time = seconds; });
}

void AdsCapping::Capping() {
  if (IsIgnore) return;
  CanShowInter() = false;
  StartRoutine(CappingRoutine(), CappingRoutineName);
}

void AdsCapping::ResetCapping() {
  // A wait left running would later open the gate too early for a cap closed after this reset.
  StopRoutine(CappingRoutineName);
  CanShowInter() = true;
}

Routine AdsCapping::CappingRoutine() {
  co_await WaitSeconds(float(Time));
  CanShowInter() = true;
}

}  // namespace wd
