#pragma once

class TfrmLogo;
class TfrmPrintPreview;

// The program's one print preview (over the program's print queue) and one logo window, created on the first
// request; FreePrintWindows frees them, which the windowed start does before the application object goes.
TfrmPrintPreview& GetPrintPreview();
TfrmLogo& GetLogoWindow();
void FreePrintWindows();

// Whether the print dialog is still to be shown in this run: true at start; the first "Print Now" clears it, whether
// the user then prints or cancels.
bool PrintDialogToShow();
void SetPrintDialogToShow(bool AValue);
