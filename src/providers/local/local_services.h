#pragma once

#include "providers/local/journal.h"
#include "providers/local/local_provider.h"
#include "providers/notifications/notifications.h"
#include "providers/reporting/analytics.h"
#include "providers/reporting/attribution.h"
#include "providers/sign_in/sign_in.h"

namespace wd {

/// Writes events to a journal. No push message ever comes.
class LocalAnalytics : public LocalProvider, public Analytics {
 public:
  static constexpr std::string_view FileName = "analytics.jsonl";

  DependencyStatus Status = DependencyStatus::Available;  // what the check finds

  void CheckAndFixDependencies(Callback<DependencyStatus> continuation) override;
  void SetCollectionEnabled(bool enabled) override { _isCollecting = enabled; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  Journal _journal{FileName};
  bool _isCollecting = true;
};

/// Writes events to a journal, and never the developer key.
class LocalAttribution : public LocalProvider, public Attribution {
 public:
  static constexpr std::string_view FileName = "attribution.jsonl";

  void Initialize(const std::string&, const std::string&, Component&) override { _isInitialized = true; }
  void Start() override;
  void SendEvent(const std::string& name, const AttributionValues& values) override;
  void StartAdRevenue() override { _reportsRevenue = true; }
  void LogAdRevenue(const AdRevenue& revenue) override;

 private:
  Journal _journal{FileName};
  bool _isInitialized = false;
  bool _reportsRevenue = false;
};

/// Keeps the schedule in a journal. Nothing shows the notifications.
class LocalNotifications : public LocalProvider, public Notifications {
 public:
  static constexpr std::string_view FileName = "notifications.jsonl";

  void Initialize(bool cancelPending) override;
  void Schedule(const Notification& notification) override;

 private:
  Journal _journal{FileName};
};

/// Has no accounts, so nobody is ever signed in.
class LocalSignIn : public LocalProvider, public SignIn {
 public:
  void Authenticate(Callback<bool> callback) override;
};

}  // namespace wd
