/*
 * Fills a TfrmImportError with the five values before showing it modally; the form lives on the
 * stack and is gone when Show returns.
 */
#include "app/import/qt_import_error_dialog.h"

#include <QApplication>

#include "app/import/frm_import_error.h"

void TQtImportErrorDialog::Show(const std::string& AURL, const std::string& ACode, const std::string& AID,
                                const std::string& AError, bool ATest) {
  TfrmImportError form(QApplication::activeWindow());
  form.URL = AURL;
  form.Code = ACode;
  form.ID = AID;
  form.Error = AError;
  form.Test = ATest;
  form.ShowModal();
}
