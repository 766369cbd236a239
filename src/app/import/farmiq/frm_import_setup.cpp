/*
 * Edits the account that links a farm to FarmIQ and tries the connection once the settings are
 * saved. Prepare fills the fields from the farm's current import account and the credential store,
 * and btnOKClick writes them back to the same two places. The reset button opens a second dialog
 * and passes its answers to ResetFarmIQImport, which works on the farm directly and needs no
 * window. Both ways of changing the farm first add an undo log entry and save a snapshot.
 */
#include "app/import/farmiq/frm_import_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/import/farmiq/frm_import_reset.h"
#include "cloud/cloud_connect.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "common/app/undo_log.h"
#include "common/persist/undo_date13.h"
#include "frames/base/diagnostic_feature.h"
#include "import/farmiq/farmiq_account.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_event_id.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "platform/clock/clock.h"
#include "platform/credentials/credential_store.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr int kSetupMargin = 10;        // pixels
constexpr int kSetupLabelWidth = 100;   // pixels
constexpr int kSetupRowHeight = 22;     // pixels
constexpr int kSetupButtonWidth = 75;   // pixels
constexpr int kSetupButtonHeight = 25;  // pixels

const char* const kSetupInstructions =
    "1. Select the farm name up the top of the screen in FarmIQ.\n"
    "2. Click on the Partner access.\n"
    "3. Click on the Enable partner access.\n"
    "4. You will see the username, token (password) and the Ref number (e.g. FRM001).\n"
    "5. Enter them here:\n";

// Puts a caption and its edit field on one row, the field starting at 10 + 100 = 110 pixels. The
// parent owns both widgets, so the label's pointer need not be kept.
QLineEdit* SetupField(QWidget* AParent, const char* AName, const char* ACaption, int ATop) {
  (new QLabel(ACaption, AParent))->setGeometry(kSetupMargin, ATop, kSetupLabelWidth, kSetupRowHeight);
  auto* field = new QLineEdit(AParent);
  field->setObjectName(AName);
  field->setGeometry(kSetupMargin + kSetupLabelWidth, ATop, 200, kSetupRowHeight);
  return field;
}

}  // namespace

TfrmImportSetup::TfrmImportSetup(TFarm& AFarm, TCloudConnect& AConnect, QWidget* AParent)
    : TModalForm("TfrmImportSetup", AParent), FFarm(AFarm), FConnect(AConnect) {
  setWindowTitle("FarmIQ Import Setup");
  SetToolDialogLook(kClientWidth, kClientHeight);
  Label2 = new QLabel("To set up the link between FarmIQ and Tovrel:", this);
  Label2->setObjectName("Label2");
  // Works on a copy of the label's font, so family and size stay and only the weight changes.
  QFont bold = Label2->font();
  bold.setBold(true);
  Label2->setFont(bold);
  Label2->setGeometry(kSetupMargin, 8, kClientWidth - 2 * kSetupMargin, 18);
  Memo1 = new QLabel(kSetupInstructions, this);
  Memo1->setObjectName("Memo1");
  Memo1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Memo1->setWordWrap(true);
  Memo1->setGeometry(kSetupMargin, 28, kClientWidth - 2 * kSetupMargin, 88);
  edtUserName = SetupField(this, "edtUserName", "User Name", 118);
  edtPassword = SetupField(this, "edtPassword", "Password", 146);
  edtPassword->setEchoMode(QLineEdit::Password);
  edtFarmRef = SetupField(this, "edtFarmRef", "Farm Reference", 174);
  edtAuto = new QCheckBox("Automatically update from FarmIQ when this farm is opened by me.", this);
  edtAuto->setObjectName("edtAuto");
  edtAuto->setGeometry(kSetupMargin, 204, kClientWidth - 2 * kSetupMargin, 20);
  // textChanged fires for typing and for setText alike, so the OK button follows the fields while
  // Prepare fills them too.
  for (QLineEdit* field : {edtUserName, edtPassword, edtFarmRef})
    QObject::connect(field, &QLineEdit::textChanged, this, [this] { UpdateOK(); });

  const int top = kClientHeight - kSetupMargin - kSetupButtonHeight;
  btnReset = new QPushButton("Reset...", this);
  btnReset->setObjectName("btnReset");
  btnReset->setGeometry(kSetupMargin, top, kSetupButtonWidth, kSetupButtonHeight);
  lblLastSerial = new QLabel(this);
  lblLastSerial->setObjectName("lblLastSerial");
  lblLastSerial->setStyleSheet("color: #FF00FF;");
  // Starts at 2 * 10 + 75 = 95, one margin to the right of the reset button.
  lblLastSerial->setGeometry(2 * kSetupMargin + kSetupButtonWidth, top + 4, 120, 18);
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnOK->setGeometry(kClientWidth - 2 * (kSetupButtonWidth + kSetupMargin), top, kSetupButtonWidth,
                     kSetupButtonHeight);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setGeometry(kClientWidth - kSetupButtonWidth - kSetupMargin, top, kSetupButtonWidth, kSetupButtonHeight);
  QObject::connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  QObject::connect(btnCancel, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::mrCancel)); });
  QObject::connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
}

std::string TfrmImportSetup::GetUserName() const { return edtUserName->text().toStdString(); }
std::string TfrmImportSetup::GetPassword() const { return edtPassword->text().toStdString(); }
std::string TfrmImportSetup::GetFarmRef() const { return edtFarmRef->text().toStdString(); }

// Must run before the window shows, as the constructor leaves the fields empty. ShowModal calls it
// each time, so edits left from a cancelled run are replaced by the farm's values.
void TfrmImportSetup::Prepare() {
  FOK = false;
  setWindowTitle(QString::fromStdString("FarmIQ Import Setup for " + FFarm.GetName()));
  TImportUserID& account = FFarm.GetImport().Current();
  // A password still in the account (an older file) is shown as it is; OK moves it into the store.
  std::string password = account.GetPassword();
  // The store is asked only when the account itself holds no password. A missing entry gives an
  // empty field, which keeps OK disabled until one is typed.
  if (password.empty())
    password = GetCredentialStore().Read(FarmIQPasswordKey(FFarm, account)).value_or("");
  edtUserName->setText(QString::fromStdString(account.GetUserName()));
  edtPassword->setText(QString::fromStdString(password));
  edtFarmRef->setText(QString::fromStdString(account.GetFarmRef()));
  edtAuto->setChecked(account.GetAutoImport());
  // The serial is a diagnostic aid, hidden unless the diagnostic feature is active.
  lblLastSerial->setVisible(DiagnosticFeatureActive());
  lblLastSerial->setText(QString::fromStdString("Last Serial: " + FFarm.GetImport().GetLastSerial()));
  // Needed although the fields signal their changes: setting a text equal to the one already there
  // sends no textChanged.
  UpdateOK();
}

TModalResult TfrmImportSetup::ShowModal() {
  Prepare();
  CentreOnOwner();
  return TModalForm::ShowModal();
}

// All three entries are required, but a single blank character counts as filled, since the text is
// not trimmed.
void TfrmImportSetup::UpdateOK() {
  btnOK->setEnabled(!edtUserName->text().isEmpty() && !edtPassword->text().isEmpty() &&
                    !edtFarmRef->text().isEmpty());
}

void TfrmImportSetup::btnOKClick() {
  // The log entry and the snapshot come before the first change to the account, so the state they
  // mark is the one from before the edit.
  GetUndoLog().Add("", "Import Settings", "");
  FFarm.SaveSnapshot();
  // Lets pending paints through before the connection is tried, while clicks and keys stay queued
  // so OK cannot be pressed again in the meantime.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  TImportUserID& account = FFarm.GetImport().Current();
  // User name and farm reference are written first, because SetFarmIQPassword is handed the
  // account and so sees the new values.
  account.SetUserName(GetUserName());
  account.SetFarmRef(GetFarmRef());
  account.SetAutoImport(edtAuto->isChecked());
  // The password goes to the credential store; were the store to refuse it, it is kept nowhere, never in the farm.
  if (!SetFarmIQPassword(FFarm, account, GetPassword()) && !account.GetPassword().empty()) account.SetPassword("");

  // Stays empty when the connection works. Otherwise it holds the end of the sentence shown to the
  // user, either the offline text or the import's own error with a full stop added.
  std::string problem;
  if (FConnect.Offline()) {
    problem = "you are currently offline.";
  } else {
    TImportData data(FConnect);
    if (!data.Execute(FFarm, true, false, "")) problem = data.GetError() + ".";
  }
  if (!problem.empty())
    GetMessagePrompt().Show("Unable to connect to FarmIQ; " + problem, TPromptKind::Information, {TPromptButton::OK});
  // Reached after a failed connection as well: the settings are saved by then, and the message
  // only informs.
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmImportSetup::btnResetClick() {
  TfrmImportReset reset(this);
  reset.ShowModal();
  // Leaving the reset dialog without OK returns to the setup window with the typed entries intact.
  if (!reset.OK()) return;
  GetUndoLog().Add("Reset", "Import", "");
  FFarm.SaveSnapshot();
  const int converted = ResetFarmIQImport(FFarm, reset.GetSerial(), reset.GetEvents());
  if (converted > 0)
    GetMessagePrompt().Show(std::to_string(converted) + " events have been converted.", TPromptKind::Information,
                            {TPromptButton::OK});
  // The setup window ends as cancelled after a reset, so entries typed but not confirmed are not
  // written to the account.
  FOK = false;
  done(static_cast<int>(TModalResult::mrCancel));
}

// Returns the number of events converted, which is 0 when AEvents is false, even if the serial was
// reset.
int ResetFarmIQImport(TFarm& AFarm, bool ASerial, bool AEvents) {
  if (ASerial) {
    AFarm.GetImport().SetLastSerial("");
    // GetLastDate gives access to the stored date itself, so it is zeroed in place together with
    // the serial.
    AFarm.GetImport().GetLastDate().SetToZero();
  }
  if (!AEvents) return 0;
  int converted = 0;
  const TPlanList& plans = AFarm.GetPlans();
  // Visits the events of each mob in every plan of the farm, not just those of one plan.
  for (int p = 0; p < plans.GetCount(); ++p) {
    const TEnterpriseList& enterprises = plans.GetPlan(p)->GetEnterprises();
    for (int m = 0; m < enterprises.GetMobCount(); ++m) {
      const TEventList& list = enterprises.GetMob(m)->GetEvents();
      for (int i = 0; i < list.GetCount(); ++i) {
        // A reference into the event, so SetSource changes the farm's own data although the list
        // is const here.
        TImportEventID& source = list.GetEvent(i)->GetEventSource();
        // Events already marked esTovrel are passed over and not counted. Of three events with two
        // imported the count is 2, and a second run returns 0.
        if (source.GetSource() == esTovrel) continue;
        source.SetSource(esTovrel);
        ++converted;
      }
    }
  }
  return converted;
}
