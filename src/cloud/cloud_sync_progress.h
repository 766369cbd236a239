#pragma once

#include <functional>
#include <memory>
#include <string>

// What the synchronisation and the download on demand ask of their progress dialog: two lines of text, a bar and a
// "Later" button that records the wish to stop (Cancelled stays true once clicked). The windowed program installs a
// factory that makes a dialog for each run; without one no dialog is made. Pending window events are let through by
// the progress display seam (ProcessEvents), the hourglass by the busy-cursor seam. Standard types only.
class TCloudSyncProgress {
public:
  virtual ~TCloudSyncProgress() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& AText) = 0;
  virtual std::string GetSubText() const = 0;
  virtual void SetSubText(const std::string& AText) = 0;
  // Shows or hides the "Later" button.
  virtual void SetAllowCancel(bool AValue) = 0;
  virtual bool GetCancelled() const = 0;
  virtual void SetMin(int AValue) = 0;
  virtual void SetMax(int AValue) = 0;
  virtual void SetPosition(int AValue) = 0;
  virtual void SetBarVisible(bool AValue) = 0;
  virtual void Show() = 0;
  virtual void Close() = 0;
};

using TCloudSyncProgressFactory = std::function<std::unique_ptr<TCloudSyncProgress>()>;

// The installed factory; an empty one when none is installed.
const TCloudSyncProgressFactory& GetCloudSyncProgressFactory();
void SetCloudSyncProgressFactory(TCloudSyncProgressFactory AFactory);
// A dialog of the installed factory, or none.
std::unique_ptr<TCloudSyncProgress> MakeCloudSyncProgress();
