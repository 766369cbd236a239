#pragma once

#include <QMainWindow>

#include <functional>

// The program's main window. Its first showing restores its place and size from the settings ("Main") and brings the
// global palette to the stored colour theme; closing it stores the palette's theme and its place and size. Closing
// it ends the program. The shell (menus, farm tree, views) is not here yet: the window is empty.
class TfrmTovrelSBMain : public QMainWindow {
public:
  explicit TfrmTovrelSBMain(QWidget* AParent = nullptr);

  // Called once the window has closed (the program ends its event loop there).
  void SetOnClosed(std::function<void()> AHandler) { FOnClosed = std::move(AHandler); }

protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;

private:
  bool FShown = false;
  bool FClosed = false;
  std::function<void()> FOnClosed;
};
