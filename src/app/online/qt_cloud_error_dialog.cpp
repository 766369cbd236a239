/*
 * Copies the error's details into a modal TfrmCloudError, blocks until it closes, and hands back
 * the ExitApp flag the form is left with as the answer.
 */
#include "app/online/qt_cloud_error_dialog.h"

#include <QApplication>

#include "app/online/dialogs/frm_cloud_error.h"

bool TQtCloudErrorDialog::Show(const std::string& AURL, const std::string& ACode, const std::string& AID,
                               const std::string& AError, bool AStartup, bool ANotAnError) {
  TfrmCloudError form(QApplication::activeWindow());
  form.URL = AURL;
  form.Code = ACode;
  form.ID = AID;
  form.Error = AError;
  form.Startup = AStartup;
  form.NotAnError = ANotAnError;
  form.ShowModal();
  return form.ExitApp;
}
