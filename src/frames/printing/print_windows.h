#pragma once

class QWidget;
class TfrmLogo;
class TfrmPrintPreview;
class TPrinter;

// The program's one print preview (over the program's print queue) and one logo window, created on the first
// request; FreePrintWindows frees them, which the windowed start does before the application object goes.
TfrmPrintPreview& GetPrintPreview();
TfrmLogo& GetLogoWindow();
void FreePrintWindows();

// Whether "Print Now" asks with the print dialog before it prints: true at start, and every "Print Now" asks again, so
// that a second job never silently overwrites the first one's file or goes to a printer the user did not choose.
// Turned off, "Print Now" prints straight to the installed printer.
bool PrintDialogToShow();
void SetPrintDialogToShow(bool AValue);

// The print dialog ("TPrintDialog", through the dialog runner) over APrinter's device; true when the user confirmed
// it. A printer that is not the system's (a fake one) is taken as confirmed.
bool ExecutePrintDialog(TPrinter& APrinter, QWidget* AParent);
