#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cloud/cloud_sync_progress.h"
#include "platform/progress/progress_display.h"

// The synchronisation's progress dialog as a record: every call in order ("Text=Creating Farms", "Max=2",
// "Position=1", "Show", "Close"...), Cancelled settable. Installed as the dialog factory (each run's dialog records
// into this one) and as the progress display, whose ProcessEvents runs the hook, so a test can act mid-run.
class TFakeCloudSyncProgress {
public:
  TFakeCloudSyncProgress() {
    SetCloudSyncProgressFactory([this] { ++Made; return std::make_unique<TDialog>(*this); });
    SetProgressDisplay(&FDisplay);
  }
  ~TFakeCloudSyncProgress() {
    SetCloudSyncProgressFactory(nullptr);
    SetProgressDisplay(nullptr);
  }
  TFakeCloudSyncProgress(const TFakeCloudSyncProgress&) = delete;
  TFakeCloudSyncProgress& operator=(const TFakeCloudSyncProgress&) = delete;

  std::vector<std::string> Calls;
  bool Cancelled = false;
  int Made = 0;
  std::function<void()> Hook;
  int EventPasses = 0;

  // The calls that begin with APrefix, in order.
  std::vector<std::string> CallsOf(const std::string& APrefix) const {
    std::vector<std::string> found;
    for (const std::string& call : Calls)
      if (call.compare(0, APrefix.size(), APrefix) == 0) found.push_back(call);
    return found;
  }

private:
  class TDialog : public TCloudSyncProgress {
  public:
    explicit TDialog(TFakeCloudSyncProgress& AOwner) : FOwner(AOwner) {}
    std::string GetText() const override { return FText; }
    void SetText(const std::string& AText) override { FText = AText; Record("Text=" + AText); }
    std::string GetSubText() const override { return FSubText; }
    void SetSubText(const std::string& AText) override { FSubText = AText; Record("SubText=" + AText); }
    void SetAllowCancel(bool AValue) override { Record(AValue ? "AllowCancel=1" : "AllowCancel=0"); }
    bool GetCancelled() const override { return FOwner.Cancelled; }
    void SetMin(int AValue) override { Record("Min=" + std::to_string(AValue)); }
    void SetMax(int AValue) override { Record("Max=" + std::to_string(AValue)); }
    void SetPosition(int AValue) override { Record("Position=" + std::to_string(AValue)); }
    void SetBarVisible(bool AValue) override { Record(AValue ? "Bar=1" : "Bar=0"); }
    void Show() override { Record("Show"); }
    void Close() override { Record("Close"); }

  private:
    void Record(const std::string& ACall) { FOwner.Calls.push_back(ACall); }
    TFakeCloudSyncProgress& FOwner;
    std::string FText, FSubText;
  };

  class TDisplay : public TProgressDisplay {
  public:
    explicit TDisplay(TFakeCloudSyncProgress& AOwner) : FOwner(AOwner) {}
    void Show(const std::string&) override {}
    void ProcessEvents() override {
      ++FOwner.EventPasses;
      if (FOwner.Hook) FOwner.Hook();
    }
    void Close() override {}

  private:
    TFakeCloudSyncProgress& FOwner;
  };

  TDisplay FDisplay{*this};
};
