#include "app/frm_tovrel_sb_main.h"

#include <QCloseEvent>
#include <QShowEvent>

#include <exception>

#include "common/app/tovrel_persist.h"
#include "common/palette.h"
#include "controls/palette/tovrel_palette.h"
#include "platform/error_display/error_display.h"
#include "platform/window/qt/qt_form_window.h"

TfrmTovrelSBMain::TfrmTovrelSBMain(QWidget* AParent) : QMainWindow(AParent) {
  setObjectName("frmTovrelSBMain");
  setWindowTitle("Tovrel Quenlar");
}

void TfrmTovrelSBMain::showEvent(QShowEvent* AEvent) {
  QMainWindow::showEvent(AEvent);
  if (FShown) return;
  FShown = true;
  // Nothing may be thrown through Qt's event handling: a failure is shown and the window goes on.
  try {
    TQtFormWindow form(*this);
    GetPersist().LoadForm(form, "Main");
    GlobalPalette().Initialise();
    SetTreeViewFaceColor(static_cast<int32_t>(GlobalPalette().TreeView().Face()));
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
}

void TfrmTovrelSBMain::closeEvent(QCloseEvent* AEvent) {
  if (!FClosed) {
    FClosed = true;
    try {
      GlobalPalette().Finalise();
      TQtFormWindow form(*this);
      GetPersist().SaveForm(form, "Main");
    } catch (const std::exception& e) {
      GetErrorDisplay().ShowError(e.what());
    }
  }
  QMainWindow::closeEvent(AEvent);
  if (AEvent->isAccepted() && FOnClosed) FOnClosed();
}
