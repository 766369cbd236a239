/*
 * Copies the settings of a custom report template into check boxes and back. Execute drives one
 * round: FormShow loads the fields, the dialog runs modally, and FormClose writes them back if FOK
 * is set. Loading and saving both walk the list from Boxes, so each check box is tied to its
 * template field in one place. The code and the template have to be set before Execute.
 */
#include "reports/stock/frames/frm_custom_report.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "platform/window/qt/qt_screen.h"
#include "reports/stock/custom/custom_report_template.h"

namespace {

constexpr int kCustomDialogWidth = 502;   // pixels
constexpr int kCustomDialogHeight = 375;  // pixels

// The box is owned by its group, so disabling the group disables the box as well.
QCheckBox* MakeCustomBox(QGroupBox* AGroup, const char* ACaption, int ALeft, int ATop, int AWidth) {
  auto* box = new QCheckBox(QString::fromUtf8(ACaption), AGroup);
  box->setGeometry(ALeft, ATop, AWidth, 17);
  return box;
}

TPanelButton* MakeCustomButton(QWidget* AParent, const char* ACaption, int ALeft) {
  auto* button = new TPanelButton(AParent);
  button->setGeometry(ALeft, 341, 80, 27);
  button->SetCaption(ACaption);
  button->SetExtraShadow(true);
  return button;
}

}  // namespace

TfrmCustomReport::TfrmCustomReport(QWidget* AParent) : TModalForm("TfrmCustomReport", AParent) {
  setWindowTitle("Custom Report Settings");
  // CustomizeWindowHint turns off the default window buttons, so the title bar has only what is
  // listed here and offers no minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kCustomDialogWidth, kCustomDialogHeight);
  QFont font("Tahoma");
  // The size is in pixels, like the fixed positions below, so the text keeps its proportion to the
  // boxes.
  font.setPixelSize(11);
  setFont(font);

  edtTitle = new TStringPanel(this);
  edtTitle->setGeometry(9, 9, 367, 22);
  edtTitle->SetCaption("Report Title");
  edtTitle->SetFont(TFont{.Name = "Arial", .Size = 9});
  edtTitle->SetFieldFont(TFont{.Name = "Tahoma", .Size = 9});
  edtTitle->SetFieldWidth(270);

  GroupBoxFarm = new QGroupBox(QStringLiteral("For the &Farm"), this);
  GroupBoxFarm->setGeometry(6, 42, 181, 292);
  edtStartCover = MakeCustomBox(GroupBoxFarm, "Start Cover", 17, 26, 150);
  edtMinCover = MakeCustomBox(GroupBoxFarm, "Start Minimum Cover", 17, 51, 150);
  edtPastureGrowth = MakeCustomBox(GroupBoxFarm, "Pasture Growth Rate", 17, 77, 150);

  GroupBoxMob = new QGroupBox(QStringLiteral("For each &Mob"), this);
  GroupBoxMob->setGeometry(195, 42, 300, 292);
  edtEndNumber = MakeCustomBox(GroupBoxMob, "End Number", 17, 26, 150);
  edtEndLwt = MakeCustomBox(GroupBoxMob, "End Live Weight", 17, 51, 150);
  edtLwtGain = MakeCustomBox(GroupBoxMob, "Live Weight Gain", 17, 77, 150);
  edtIntake = MakeCustomBox(GroupBoxMob, "Intake", 17, 102, 150);
  // Sales, weight and price share one line: they run from 17 to 102, 105 to 197 and 201 to 296,
  // inside the group's width of 300. A longer caption needs these numbers worked out again.
  edtSales = MakeCustomBox(GroupBoxMob, "Sales", 17, 128, 85);
  edtSaleWt = MakeCustomBox(GroupBoxMob, "Sale Wt.", 105, 128, 92);
  edtSalePrice = MakeCustomBox(GroupBoxMob, "Sale Price", 201, 128, 95);
  edtTransfersOut = MakeCustomBox(GroupBoxMob, "Transfers Out", 17, 153, 150);
  edtPurchases = MakeCustomBox(GroupBoxMob, "Purchases", 17, 179, 85);
  edtPurchaseWt = MakeCustomBox(GroupBoxMob, "Purchase Wt.", 105, 179, 92);
  edtPurchasePrice = MakeCustomBox(GroupBoxMob, "Purchase Price", 201, 179, 95);
  edtTransfersIn = MakeCustomBox(GroupBoxMob, "Transfers In", 17, 205, 150);
  edtWeanings = MakeCustomBox(GroupBoxMob, "Weanings In", 17, 231, 150);
  edtDeaths = MakeCustomBox(GroupBoxMob, "Deaths", 17, 256, 150);

  btnOK = MakeCustomButton(this, "OK", 317);
  btnCancel = MakeCustomButton(this, "Cancel", 411);
  btnOK->SetOnClick([this](QWidget&) { btnOKClick(); });
  btnCancel->SetOnClick([this](QWidget&) { btnCancelClick(); });

  // Centres the dialog on the area free of task bars. A free area of 1920 by 1040 at the origin
  // has its centre at 959, 519, which puts the corner at 708, 332. Without a screen the position
  // is left alone.
  if (const QScreen* screen = ProgramScreen()) {
    const QPoint centre = screen->availableGeometry().center();
    move(centre.x() - kCustomDialogWidth / 2, centre.y() - kCustomDialogHeight / 2);
  }
}

// Built anew on each call, because SetTemplate may have changed the template. The pointers lead
// into that template, so the list must not outlive it. A new check box needs an entry here to be
// loaded and saved. Without a template the list is empty and the loops over it do nothing.
std::vector<TfrmCustomReport::TBox> TfrmCustomReport::Boxes() const {
  if (!FTemplate) return {};
  TCustomReportFarmFields& farm = FTemplate->GetFarms();
  TCustomReportMobFields& mob = FTemplate->GetMobs();
  return {{edtStartCover, &farm.StartCover},     {edtMinCover, &farm.StartMinCover},
          {edtPastureGrowth, &farm.PastureGrowth}, {edtEndNumber, &mob.EndNumber},
          {edtEndLwt, &mob.EndLiveWt},           {edtLwtGain, &mob.LiveWtGain},
          {edtIntake, &mob.Intake},              {edtSales, &mob.Sales},
          {edtSaleWt, &mob.SaleWt},              {edtSalePrice, &mob.SalePrice},
          {edtPurchases, &mob.Purchases},        {edtPurchaseWt, &mob.PurchaseWt},
          {edtPurchasePrice, &mob.PurchasePrice}, {edtTransfersOut, &mob.TransfersOut},
          {edtTransfersIn, &mob.TransfersIn},    {edtWeanings, &mob.Weanings},
          {edtDeaths, &mob.Deaths}};
}

void TfrmCustomReport::FormShow() {
  if (FTemplate) edtTitle->SetText(FTemplate->GetCaption());
  for (const TBox& box : Boxes()) box.Box->setChecked(box.Field->GetSelected());
  // Disabling does not clear the ticks. On a mob page, code M, the farm boxes are greyed but still
  // show what the template holds.
  GroupBoxFarm->setEnabled(FCode == 'F' || FCode == 'P');
  GroupBoxMob->setEnabled(FCode == 'E' || FCode == 'F' || FCode == 'G' || FCode == 'M' || FCode == 'P');
  FOK = false;
}

void TfrmCustomReport::FormClose() {
  // Anything but OK leaves the template untouched.
  if (!FOK || !FTemplate) return;
  FTemplate->SetCaption(edtTitle->GetText());
  for (const TBox& box : Boxes()) {
    // The tick and the enabled state are stored apart: on a mob page a ticked Start Cover is saved
    // as selected but not enabled, so the choice is kept for a farm page.
    box.Field->SetSelected(box.Box->isChecked());
    // A box is enabled exactly when its group is.
    box.Field->SetEnabled(box.Box->isEnabled());
  }
}

bool TfrmCustomReport::Execute() {
  // FormShow has just cleared FOK, so it must be set again here before FormClose tests it. The
  // close box runs neither button handler, and its result leaves FOK false.
  FormShow();
  // The result also stands for the buttons when the runner answers without showing the dialog.
  FOK = ShowModal() == TModalResult::mrOK;
  FormClose();
  return FOK;
}

void TfrmCustomReport::btnOKClick() {
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmCustomReport::btnCancelClick() {
  FOK = false;
  done(static_cast<int>(TModalResult::mrCancel));
}
