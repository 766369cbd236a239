#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class TPanelButton;

// The small window of a running cloud operation: "Tovrel Cloud", no border icons, a white client of 275 x 80 pixels,
// always on top and not modal, centred on the window it is made for. A main line, a second line, a progress bar and
// the "Later" button over the right end of the first line, which the owner shows when the user may put the rest of
// the work off. Made hidden with both texts empty and the button hidden; a click empties the button's caption and
// disables it for good, which is what Cancelled reads.
class TfrmCloudSyncDialog : public QDialog {
public:
  static constexpr int kClientWidth = 275;   // pixels
  static constexpr int kClientHeight = 80;   // pixels

  explicit TfrmCloudSyncDialog(QWidget* AParent = nullptr);

  std::string GetText() const;
  void SetText(const std::string& AText);
  std::string GetSubText() const;
  void SetSubText(const std::string& AText);
  void SetAllowCancel(bool AValue);
  bool GetCancelled() const;
  // Shows the window centred on its parent (the screen's centre without one), without taking the focus.
  void ShowCentred();

  void btnCancelClick();

  QLabel* Label1;
  QLabel* Label2;
  QProgressBar* ProgressBar1;
  TPanelButton* btnCancel;
};
