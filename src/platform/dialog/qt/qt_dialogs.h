#pragma once

#include <QString>

#include <string>

#include "platform/dialog/dialog_runner.h"
#include "platform/dialog/file_dialogs.h"

class QDialog;
class QRect;

// Runs a Qt dialog modally through the installed dialog runner under AClassName. QDialog's Accepted is mrOK, Rejected
// mrCancel; a dialog that ends with done(code) for a code of 2 or more gives that TModalResult.
// Before it opens, the dialog is fitted to the available area of its screen (FitDialogInto).
TModalResult ShowModalDialog(QDialog& ADialog, const std::string& AClassName);

// A dialog never opens larger than AArea: a side longer than the area's is shortened to it (its least size lowered
// as far as needed), a side that fits keeps its designed length, and a dialog placed by its own code is moved inside
// the area. Content that cannot shrink must scroll (the dialog's own concern).
void FitDialogInto(QDialog& ADialog, const QRect& AArea);

// A filter of the form "Farm files|*.tvx;*.tvxg|All|*.*" as Qt writes it: "Farm files (*.tvx *.tvxg);;All (*.*)".
QString QtFileFilter(const std::string& AFilter);

// The file dialogs as Qt's own (non-native) dialogs, through the dialog runner ("TOpenDialog", "TSaveDialog").
class TQtFileDialogs : public TFileDialogs {
public:
  std::vector<std::string> Open(const TFileDialogOptions& AOptions) override;
  std::optional<std::string> Save(const TFileDialogOptions& AOptions) override;
  // Qt's folder dialog ("TFolderDialog"), with "Create New Folder".
  std::optional<std::string> ChooseFolder(const std::string& ATitle, const std::string& AInitialFolder) override;
};
