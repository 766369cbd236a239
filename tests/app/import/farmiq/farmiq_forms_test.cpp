// The FarmIQ import's small forms offscreen: the error dialog's texts, details and heights, the date range's limits,
// the summary with its cancel question, the setup dialog's account (its password in the credential store only) and
// the reset; and a whole import through the window's forms, answered through the dialog runner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/import/farmiq/frm_import_cancel.h"
#include "app/import/farmiq/frm_import_date_range.h"
#include "app/import/farmiq/frm_import_reset.h"
#include "app/import/farmiq/frm_import_setup.h"
#include "app/import/farmiq/frm_import_summary.h"
#include "app/import/farmiq/qt_farmiq_dialogs.h"
#include "app/import/frm_import_error.h"
#include "cloud/cloud_connect.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "common/day_number.h"
#include "common/persist/undo_date13.h"
#include "controls/buttons/panel_button.h"
#include "import/farmiq/farmiq_account.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise_list.h"
#include "model/core/plan.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "model/core/farm_data.h"
#include "app/import/qt_import_error_dialog.h"
#include "model/links/cloud_info.h"
#include "common/app/cloud_status.h"
#include "support/cloud_wire.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_status.h"
#include "support/local_https_server.h"
#include "support/fake_credential_store.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/farmiq_farm.h"
#include "support/qt/widget_grab.h"

namespace farmiq_forms_test {

// The open form of a class among the program's windows (the forms of the import have no parent offscreen).
template <class TForm>
TForm* OpenForm() {
  // Qt's list holds hidden widgets as well and has no fixed order, so the search gives a definite
  // answer only while a single form of the class exists.
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* form = dynamic_cast<TForm*>(widget)) return form;
  // The callers use the result without a check, so OpenForm belongs in an OnShow callback, which
  // runs while the dialog it names exists.
  return nullptr;
}

// One form goes through two rounds: first prepared directly with just an error text, then shown
// modally with the remaining fields filled in. The second round proves that texts and height are
// worked out afresh from the fields.
TEST(ImportErrorFormTest, TextsDetailsAndHeights) {
  TFakeDialogRunner runner;
  TfrmImportError form;
  // The text starts with a blank of its own, which is why the detail line expected below has two
  // blanks after "Error =".
  form.Error = " EHTTPErrorHTTP/1.1 404 Not Found";
  form.Prepare();
  EXPECT_EQ(form.windowTitle().toStdString(), "FarmIQ Import");
  EXPECT_EQ(form.lblText2->text().toStdString(),
            "To check your connection settings, choose \"Import from FarmIQ\"/Setup from the Tools menu.");
  EXPECT_EQ(form.mmoDetail->toPlainText().toStdString(), "Error =  EHTTPErrorHTTP/1.1 404 Not Found")
      << "only the lines with a value";
  EXPECT_EQ(form.height(), 190);
  EXPECT_TRUE(form.mmoDetail->isHidden());
  // The click unfolds the details, so the height goes from 190 to 300 and the arrow turns up,
  // ready to fold them again.
  form.btnDetailsClick();
  EXPECT_EQ(form.height(), 300);
  EXPECT_FALSE(form.mmoDetail->isHidden());
  EXPECT_EQ(form.btnDetails->GetArrowDir(), adUp);
  GrabWidget(form, 440, 300, "farmiq_import_error");

  form.URL = "P: farmiq[masked]6538?startDate=2025-07-01&endDate=2026-03-15";
  form.Code = "404";
  form.ID = "42";
  // Test marks the error as coming from a trial of the account, which swaps the advice about the
  // Tools menu for one about the account's fields.
  form.Test = true;
  runner.Answer("TfrmImportError", TModalResult::mrOK);
  // The test does not call Prepare itself this time, so showing the form has to refresh the texts
  // and fold the details that the earlier click left open.
  form.ShowModal();
  EXPECT_EQ(form.lblText2->text().toStdString(), "Check the Username, Password and Farm Reference.");
  EXPECT_EQ(form.mmoDetail->toPlainText().toStdString(),
            "URL = P: farmiq[masked]6538?startDate=2025-07-01&endDate=2026-03-15\nCode = 404\nID = 42\n"
            "Error =  EHTTPErrorHTTP/1.1 404 Not Found");
  EXPECT_EQ(form.height(), 190) << "shown with its details hidden";
}

TEST(ImportDateRangeFormTest, LimitsNeverCross) {
  TFakeDialogRunner runner;
  TfrmImportDateRange form;
  form.SetMinDate(EncodeDate(2025, 7, 1));
  form.SetMaxDate(EncodeDate(2026, 6, 30));
  form.SetDate1(EncodeDate(2025, 7, 1));
  form.SetDate2(EncodeDate(2026, 3, 15));
  // 1 August 2026 lies past the latest date of 30 June 2026, so the latest is pushed up to 1
  // August, and the second date's editor has to take over the same limit.
  form.SetMinDate(EncodeDate(2026, 8, 1));
  EXPECT_EQ(form.GetMaxDate(), EncodeDate(2026, 8, 1)) << "a later earliest date moves the latest up";
  EXPECT_EQ(form.edtDate2->GetMax(), EncodeDate(2026, 8, 1));
  // The opposite direction: a latest date of 1 January 2025 lies before the earliest of 1 August
  // 2026 and pulls that down to itself.
  form.SetMaxDate(EncodeDate(2025, 1, 1));
  EXPECT_EQ(form.GetMinDate(), EncodeDate(2025, 1, 1));
  // The callback plays the user while the dialog is open, and the queued answer supplies the modal
  // result. Both must be set up before ShowModal, which runs them.
  runner.OnShow("TfrmImportDateRange", [&] { form.btnCancelClick(); });
  runner.Answer("TfrmImportDateRange", TModalResult::mrCancel);
  form.ShowModal();
  EXPECT_FALSE(form.OK());
  GrabWidget(form, TfrmImportDateRange::kClientWidth, TfrmImportDateRange::kClientHeight, "farmiq_date_range");
}

TEST(ImportSummaryFormTest, NotNowAndTheCancelQuestion) {
  TFakeDialogRunner runner;
  // Each case gives the state before "Not Now" is pressed, then the results. Without changes there
  // is nothing to ask about, so the first case expects Undo although its action says keep, since
  // that action is never chosen.
  const struct {
    const char* Name;
    bool AnyChanges;
    TImportCancelAction Action;
    bool OK, Undo, Asked;
  } kCases[] = {{"no matches: undone at once", false, icaKeepChanges, false, true, false},
                {"matches kept", true, icaKeepChanges, false, false, true},
                {"matches lost", true, icaLoseChanges, false, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TfrmImportSummary form;
    form.Text1 = "6 events and one cover are ready to import from FarmIQ.";
    form.Any = true;
    form.AnyChanges = c.AnyChanges;
    const TImportCancelAction action = c.Action;
    runner.OnShow("TfrmImportCancel", [action] { OpenForm<TfrmImportCancel>()->Choose(action); });
    runner.OnShow("TfrmImportSummary", [&form] { form.btnNotNowClick(); });
    // An answer to the question is queued just for the cases that are expected to ask it.
    if (c.Asked) runner.Answer("TfrmImportCancel", TModalResult::mrOK);
    runner.Answer("TfrmImportSummary", TModalResult::mrCancel);
    form.ShowModal();
    EXPECT_EQ(form.OK(), c.OK);
    EXPECT_EQ(form.Undo(), c.Undo);
  }
  // Nothing incoming: "Not Now" is disabled; the close box accepts.
  TfrmImportSummary empty;
  // Any is left at its default here, unlike in the loop, and that makes the form treat the import
  // as empty.
  empty.Text1 = "There is nothing to import from FarmIQ.";
  // The loop's callback refers to a form that is gone by now. This one presses nothing, so the
  // dialog ends on mrCancel alone, as it does with the close box, and OK() must still be true.
  runner.OnShow("TfrmImportSummary", [] {});
  runner.Answer("TfrmImportSummary", TModalResult::mrCancel);
  empty.ShowModal();
  EXPECT_FALSE(empty.btnNotNow->isEnabled());
  EXPECT_TRUE(empty.OK());
  EXPECT_FALSE(empty.Undo());
  EXPECT_TRUE(empty.lblText2->isHidden());
  // The second text starts hidden, and a double click on the form reveals it.
  empty.FormDblClick();
  EXPECT_FALSE(empty.lblText2->isHidden());
  // The cancel question closed by its close box loses the changes.
  TfrmImportCancel cancel;
  // No choice has been made on this form, so the action read here is the starting value, which is
  // what remains when the question is closed without a button.
  EXPECT_EQ(cancel.Action(), icaLoseChanges);
  EXPECT_TRUE(cancel.btnLoseChanges->isDefault());
}

// Fixture for the setup dialog and the whole import: a built farm whose account has a user name
// and farm reference but no password, and a connection set to offline. Tests that need a password
// or a working connection bring their own.
class FarmIQSetupTest : public ::testing::Test {
protected:
  FarmIQSetupTest() {
    farmiq_farm::Build(FFarm);
    TImportUserID& account = FFarm.GetImport().Current();
    account.SetUserName("ann");
    account.SetFarmRef("FRM001");
    FConnect.WorkOffline();
  }

  // The clock stands at 9:30 on 15 March 2026, as 9.5 / 24 is the fraction of the day. The members
  // are built in this order and destroyed in reverse, so the fakes exist before the farm and the
  // connection and outlast them.
  TFakeClock FClock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  TFarmSetEnv FEnv;
  TFakeCredentialStore FStore;
  TFakeDialogRunner FRunner;
  TFakeMessagePrompt FPrompt;
  TFarm FFarm{nullptr};
  TCloudConnect FConnect{nullptr};
};

TEST_F(FarmIQSetupTest, OKWritesTheAccountWithItsPasswordInTheStore) {
  // The password contains characters that markup has to escape, so a copy altered on its way to
  // the edit box or the store would fail the comparisons below.
  FFarm.GetImport().Current().SetPassword("p<w&'");  // from an older file
  TfrmImportSetup form(FFarm, FConnect);
  // These checks run inside ShowModal, while the form is open. The password is left as loaded, so
  // what reaches the store later is the farm's old copy, moved by OK.
  FRunner.OnShow("TfrmImportSetup", [&] {
    EXPECT_EQ(form.windowTitle().toStdString(), "FarmIQ Import Setup for Hill Farm");
    EXPECT_EQ(form.edtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.GetPassword(), "p<w&'") << "the older file's password is shown";
    EXPECT_TRUE(form.btnOK->isEnabled());
    form.edtFarmRef->setText("");
    EXPECT_FALSE(form.btnOK->isEnabled());
    form.edtFarmRef->setText("   ");
    EXPECT_TRUE(form.btnOK->isEnabled()) << "blanks count as text";
    form.edtFarmRef->setText("FRM002");
    EXPECT_TRUE(form.lblLastSerial->isHidden());
    GrabWidget(form, TfrmImportSetup::kClientWidth, TfrmImportSetup::kClientHeight, "farmiq_setup");
    form.btnOKClick();
  });
  FRunner.Answer("TfrmImportSetup", TModalResult::mrOK);
  form.ShowModal();
  EXPECT_TRUE(form.OK());
  const TImportUserID& account = FFarm.GetImport().Current();
  EXPECT_EQ(account.GetFarmRef(), "FRM002");
  EXPECT_EQ(account.GetPassword(), "") << "never in the farm";
  // The key is built after the dialog has saved, from the account as it now stands with its new
  // farm reference, so the password must be filed under that account.
  EXPECT_EQ(FStore.Secrets[FarmIQPasswordKey(FFarm, FFarm.GetImport().Current())], "p<w&'");
  // OK also tries the connection. The fixture is offline, so the one message is the offline
  // notice, and the account is saved regardless.
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "Unable to connect to FarmIQ; you are currently offline.");
  EXPECT_EQ(FPrompt.Shown()[0].Text.find("p<w"), std::string::npos);
}

TEST_F(FarmIQSetupTest, ResetForgetsTheSerialAndConvertsImportedEvents) {
  TEnterpriseList& enterprises = FFarm.GetPlan()->GetEnterprises();
  hill_farm::AddEvent(*enterprises.GetMob(0), etSale, 2026, 2, 1).GetEventSource().SetSource(esFarmIQ);
  // A last date is set first, so that the zero expected after the reset shows that it was cleared.
  FFarm.GetImport().GetLastDate().SetToNow();
  TfrmImportSetup form(FFarm, FConnect);
  // The feature is on just while Prepare runs, which is when the label's visibility is decided.
  FEnv.Set().GetFeatures().Diagnostic().SetActive(true);
  form.Prepare();
  EXPECT_FALSE(form.lblLastSerial->isHidden()) << "shown with the Diagnostic feature";
  EXPECT_EQ(form.lblLastSerial->text().toStdString(), "Last Serial: S9");
  FEnv.Set().GetFeatures().Diagnostic().SetActive(false);
  FRunner.OnShow("TfrmImportReset", [] {
    auto* reset = OpenForm<TfrmImportReset>();
    reset->SetSerial(false);
    reset->SetEvents(false);
    EXPECT_FALSE(reset->btnOK->isEnabled()) << "both boxes off";
    reset->SetSerial(true);
    reset->SetEvents(true);
    reset->btnOK->click();
  });
  FRunner.Answer("TfrmImportReset", TModalResult::mrOK);
  // The dialogs nest: showing the setup form presses Reset, which opens the reset form, whose own
  // callback then ticks both boxes and presses OK.
  FRunner.OnShow("TfrmImportSetup", [&] { form.btnResetClick(); });
  FRunner.Answer("TfrmImportSetup", TModalResult::mrCancel);
  form.ShowModal();
  // The setup dialog ends with Cancel, yet the checks below find the reset in force: cancelling
  // the setup does not take it back.
  EXPECT_FALSE(form.OK());
  EXPECT_EQ(FFarm.GetImport().GetLastSerial(), "");
  EXPECT_EQ(FFarm.GetImport().GetLastDate().GetValue(), 0);
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "2 events have been converted.") << "the new one and T0";
  for (int m = 0; m < enterprises.GetMobCount(); ++m)
    for (int i = 0; i < enterprises.GetMob(m)->GetEvents().GetCount(); ++i)
      EXPECT_EQ(enterprises.GetMob(m)->GetEvents().GetEvent(i)->GetEventSource().GetSource(), esTovrel);
}

// The setup's test through the relay (a local HTTPS server): a refused account, then a failed request, which shows
// the import error dialog asking to check the account.
TEST_F(FarmIQSetupTest, ATestTheServiceRefusesOrThatFailsIsReported) {
  TFakeCloudStatus status;
  // The status is a local object behind a global pointer, as is the error dialog below, so both
  // pointers are cleared at the end of the test.
  SetCloudStatus(&status);
  status.SetUserID(42);
  TLocalHttpsServer server;
  TCloudConnect connect(nullptr);
  std::vector<std::string> log;
  ConnectToLocalServer(connect, server, [&log](const std::string& ALine) { log.push_back(ALine); });
  FFarm.GetCloud().SetFarmID(6538);
  TQtImportErrorDialog errorDialog;
  SetImportErrorDialog(&errorDialog);
  // Opens a setup form, types the password and presses OK, which sends the trial request. The
  // caller must queue the server's replies beforehand.
  const auto pressOK = [&](TfrmImportSetup& AForm) {
    FRunner.OnShow("TfrmImportSetup", [&AForm] {
      AForm.edtPassword->setText("p<w&'");
      AForm.btnOKClick();
    });
    FRunner.Answer("TfrmImportSetup", TModalResult::mrOK);
    AForm.ShowModal();
  };

  // Two replies are queued for each press: an empty success, then the one that decides the
  // outcome. Here the HTTP status is 200 and the refusal is in the body, whose StatusCode 3
  // becomes "Error 3 User not authorised."
  server.Answer({200, "OK", {}, ""});
  server.Answer({200, "OK", {}, R"({"StatusCode":3,"Message":"{}","serial":"S10"})"});
  TfrmImportSetup refused(FFarm, connect);
  pressOK(refused);
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "Unable to connect to FarmIQ; Error 3 User not authorised.");

  server.Answer({200, "OK", {}, ""});
  // This time the request itself fails with a 404, so the import error dialog appears before the
  // closing message.
  server.Answer({404, "Not Found", {}, ""});
  FRunner.OnShow("TfrmImportError", [] {
    auto* form = OpenForm<TfrmImportError>();
    EXPECT_EQ(form->lblText2->text().toStdString(), "Check the Username, Password and Farm Reference.");
    EXPECT_EQ(form->mmoDetail->toPlainText().toStdString().find("p<w"), std::string::npos);
  });
  FRunner.Answer("TfrmImportError", TModalResult::mrOK);
  TfrmImportSetup failed(FFarm, connect);
  pressOK(failed);
  // The prompt keeps the messages of both presses, so the second one is at index 1.
  ASSERT_EQ(FPrompt.Shown().size(), 2u);
  EXPECT_EQ(FPrompt.Shown()[1].Text, "Unable to connect to FarmIQ; .");
  // The log covers both presses, and the start of the password is enough to detect it in a line.
  for (const std::string& line : log) EXPECT_EQ(line.find("p<w"), std::string::npos) << line;
  SetImportErrorDialog(nullptr);
  SetCloudStatus(nullptr);
}

// The first import of the fixture through the window's forms: the date range's OK, then the summary's OK.
TEST_F(FarmIQSetupTest, AWholeRunThroughTheWindowsForms) {
  TQtFarmIQDialogs dialogs;
  SetFarmIQDialogs(&dialogs);
  // The dates offered run from 1 July 2025 to the fixture clock's day, and OK accepts them
  // unchanged.
  FRunner.OnShow("TfrmImportDateRange", [] {
    auto* form = OpenForm<TfrmImportDateRange>();
    EXPECT_EQ(form->GetDate1(), EncodeDate(2025, 7, 1));
    EXPECT_EQ(form->GetDate2(), EncodeDate(2026, 3, 15));
    form->btnOKClick();
  });
  FRunner.Answer("TfrmImportDateRange", TModalResult::mrOK);
  FRunner.OnShow("TfrmImportSummary", [] {
    auto* form = OpenForm<TfrmImportSummary>();
    EXPECT_EQ(form->lblText1->text().toStdString(), "3 events and one cover are ready to import from FarmIQ.");
    GrabWidget(*form, TfrmImportSummary::kClientWidth, TfrmImportSummary::kClientHeight, "farmiq_summary");
    form->btnOKClick();
  });
  FRunner.Answer("TfrmImportSummary", TModalResult::mrOK);
  TImportData data(FConnect);
  // The reply is handed to Execute directly, so the import runs although the fixture's connection
  // is offline. Both dialogs open within this call, so their callbacks have to be in place
  // already.
  EXPECT_TRUE(data.Execute(FFarm, false, false, farmiq_farm::WriteFirstReply())) << data.GetError();
  SetFarmIQDialogs(nullptr);
  // The order matters as well as the names: the range is asked for before the summary is shown.
  EXPECT_EQ(FRunner.Shown(), (std::vector<std::string>{"TfrmImportDateRange", "TfrmImportSummary"}));
  // The fixture's farm starts at serial S9, so S10 shows that the import recorded the serial of
  // the reply it has just read.
  EXPECT_EQ(FFarm.GetImport().GetLastSerial(), "S10");
  EXPECT_EQ(FFarm.GetImport().GetLastSource(), TImportFarmID::kSourceFarmIQ);
}

}  // namespace farmiq_forms_test
