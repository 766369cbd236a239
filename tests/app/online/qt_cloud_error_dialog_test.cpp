/*
 * Follows a failed cloud request from a scripted HTTP 404 to the error form and on to the request
 * to end the program. The form is inspected inside the runner's OnShow callbacks, which have to be
 * set before the call that displays it.
 */
#include "app/online/qt_cloud_error_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "app/online/dialogs/frm_cloud_error.h"
#include "cloud/cloud_connect.h"
#include "controls/buttons/panel_button.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_http_client.h"
#include "support/farm_set_env.h"

namespace {

// Returns the first error form among the top-level widgets, or null when none exists.
TfrmCloudError* OpenForm() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TfrmCloudError*>(widget)) return form;
  return nullptr;
}

TEST(QtCloudErrorDialog, AFailedRequestShowsTheFormAndItsExitEndsTheProgram) {
  TFarmSetEnv env;
  TFakeHttpFactory http;
  TFakeDialogRunner runner;
  TQtCloudErrorDialog dialog;
  SetCloudErrorDialog(&dialog);
  int terminated = 0;
  SetCloudTerminateRequest([&terminated] { ++terminated; });
  TCloudConnect connect(nullptr);
  connect.SetLog([](const std::string&) {});
  connect.SetUserID(42);
  connect.URL = "farms";
  http.Client().ScriptStatus(404, "Not Found");
  std::string out;
  EXPECT_FALSE(connect.Get1(out));

  std::string details;
  runner.OnShow("TfrmCloudError", [&details] {
    TfrmCloudError* form = OpenForm();
    ASSERT_NE(form, nullptr);
    details = form->mmoDetail->toPlainText().toStdString();
  });
  runner.Answer("TfrmCloudError", TModalResult::mrOK);
  connect.DisplayErrorMessage();
  EXPECT_NE(details.find("URL   = P: farms\nCode  = 404\nID    = 42\nError = EHTTPErrorHTTP/1.1 404 Not Found"),
            std::string::npos)
      << details;
  // Answering OK to the ordinary message leaves the program running, but the connection is offline
  // afterwards.
  EXPECT_EQ(terminated, 0);
  EXPECT_TRUE(connect.Offline());

  runner.OnShow("TfrmCloudError", [] {
    TfrmCloudError* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->btnExit->isVisibleTo(form));
    form->btnExitClick();
  });
  runner.Answer("TfrmCloudError", TModalResult::mrAbort);
  connect.DisplayStartupErrorMessage();
  EXPECT_EQ(terminated, 1);
  // Both globals refer to locals of this test, the counter and the dialog, so they are cleared
  // before those go out of scope.
  SetCloudTerminateRequest(nullptr);
  SetCloudErrorDialog(nullptr);
}

}  // namespace
