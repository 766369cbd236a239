#pragma once

#include <memory>
#include <string>

#include "cloud/cloud_sync_progress.h"

class QWidget;
class TfrmCloudSyncDialog;

// The synchronisation's progress dialog in the window: a TfrmCloudSyncDialog over the main window. The bar's
// position is held to its maximum, as the synchronisation numbers its items from 1 against a maximum of count - 1.
class TQtCloudSyncProgress : public TCloudSyncProgress {
public:
  explicit TQtCloudSyncProgress(QWidget* AMainWindow);
  ~TQtCloudSyncProgress() override;

  std::string GetText() const override;
  void SetText(const std::string& AText) override;
  std::string GetSubText() const override;
  void SetSubText(const std::string& AText) override;
  void SetAllowCancel(bool AValue) override;
  bool GetCancelled() const override;
  void SetMin(int AValue) override;
  void SetMax(int AValue) override;
  void SetPosition(int AValue) override;
  void SetBarVisible(bool AValue) override;
  void Show() override;
  void Close() override;

  TfrmCloudSyncDialog& Form() const { return *FForm; }

  // The factory the window installs: each run's dialog over AMainWindow.
  static TCloudSyncProgressFactory Factory(QWidget* AMainWindow);

private:
  std::unique_ptr<TfrmCloudSyncDialog> FForm;
};
