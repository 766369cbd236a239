/*
 * Keeps the print preview and the logo window in one file-level holder, remembers whether printing
 * asks first, and runs the print dialog. Each getter builds its window on the first request and
 * returns the same one until FreePrintWindows empties the holder, after which the next request
 * would build a new one.
 */
#include "frames/printing/print_windows.h"

#include <QCoreApplication>
#include <QPrintDialog>

#include <memory>

#include "frames/printing/print_logo.h"
#include "frames/printing/print_preview.h"
#include "platform/dialog/dialog_runner.h"
#include "platform/printer/qt/qt_printer.h"

namespace {

// A window must go while the application object exists. Freed by FreePrintWindows; one still here when the program
// ends after the application object is left as it is.
TfrmPrintPreview* GLeftPreview = nullptr;
TfrmLogo* GLeftLogo = nullptr;

struct TWindowHolder {
  std::unique_ptr<TfrmPrintPreview> Preview;
  std::unique_ptr<TfrmLogo> Logo;
  // release() takes the pointers out of the holder, so the members destroyed right after this body
  // have nothing left to delete.
  ~TWindowHolder() {
    if (QCoreApplication::instance()) return;
    GLeftPreview = Preview.release();
    GLeftLogo = Logo.release();
  }
};

TWindowHolder GWindows;
bool GPrintDialogToShow = true;

}  // namespace

TfrmPrintPreview& GetPrintPreview() {
  if (!GWindows.Preview) GWindows.Preview = std::make_unique<TfrmPrintPreview>(printing::GetPrintInfo());
  return *GWindows.Preview;
}

TfrmLogo& GetLogoWindow() {
  if (!GWindows.Logo) GWindows.Logo = std::make_unique<TfrmLogo>();
  return *GWindows.Logo;
}

void FreePrintWindows() {
  GWindows.Preview.reset();
  GWindows.Logo.reset();
}

bool PrintDialogToShow() { return GPrintDialogToShow; }

void SetPrintDialogToShow(bool AValue) { GPrintDialogToShow = AValue; }

bool ExecutePrintDialog(TPrinter& APrinter, QWidget* AParent) {
  const TModalResult result = GetDialogRunner().ShowModal("TPrintDialog", [&APrinter, AParent] {
    // The cast sits inside the callback, so a printer without a Qt device still passes through the
    // dialog runner under the same dialog name.
    auto* qtPrinter = dynamic_cast<TQtPrinter*>(&APrinter);
    if (!qtPrinter) return TModalResult::mrOK;
    QPrintDialog dialog(&qtPrinter->Device(), AParent);
    return dialog.exec() == QDialog::Accepted ? TModalResult::mrOK : TModalResult::mrCancel;
  });
  return result == TModalResult::mrOK;
}
