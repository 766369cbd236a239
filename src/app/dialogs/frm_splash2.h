#pragma once

#include <memory>
#include <string>

#include "controls/small/modal_form.h"

class QLabel;
class QWidget;
class TSingleShotTimer;

// The splash screen "TfrmSplash2", shown while the main window starts: the product picture, "Quenlar", the version
// text and the colour bar (0x3C925A). It stays 1000 ms when it is to synchronise and 1500 ms otherwise; then, in
// order, the cloud data synchronises (only with CloudSync, not forced, not downloading everything, no dialog), the
// main and the cloud help sets are brought up to date, the user's company and the start-up banner refreshed, and it
// closes. With no cloud layer linked the cloud work does nothing.
class TfrmSplash2 : public TModalForm {
public:
  static constexpr int kClientWidth = 420;   // pixels
  static constexpr int kClientHeight = 240;  // pixels
  static constexpr int kSyncDelay = 1000;    // ms
  static constexpr int kPlainDelay = 1500;   // ms

  explicit TfrmSplash2(QWidget* AParent = nullptr);
  ~TfrmSplash2() override;

  void SetVersion(const std::string& AVersion);
  void SetCloudSync(bool ACloudSync) { FCloudSync = ACloudSync; }
  bool CloudSync() const { return FCloudSync; }

  // Starts the timer, centres the screen on its parent and shows it until the cloud work is done.
  TModalResult ShowModal();
  // The labels set and the timer started.
  void FormShow();
  // The timer's firing: the cloud work, then the screen closes.
  void TimerFired();
  TSingleShotTimer& Timer() const { return *FTimer; }

  QLabel* lblProduct;  // owned by the form
  QLabel* lblVersion;
  QWidget* pnlBar;

private:
  std::unique_ptr<TSingleShotTimer> FTimer;
  bool FCloudSync = false;
};
