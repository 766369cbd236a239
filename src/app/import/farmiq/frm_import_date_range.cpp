/*
 * Lets the user pick a start and an end date for the import. Both date fields share one pair of
 * limits, which the setters write to the two together and the getters read from the start field.
 * ShowModal clears FOK, and the OK button sets it before ending the dialog.
 */
#include "app/import/farmiq/frm_import_date_range.h"

#include <QLabel>
#include <QPushButton>

#include "controls/fields/date_panel.h"

namespace {

constexpr int kDateRangeMargin = 10;       // pixels
constexpr int kDateRangeLabelWidth = 70;   // pixels
constexpr int kDateRangeFieldWidth = 110;  // pixels
constexpr int kDateRangeRowHeight = 22;    // pixels
constexpr int kDateRangeButtonWidth = 75;  // pixels
constexpr int kDateRangeButtonHeight = 25; // pixels

// Puts a caption and its date field on one row, the field starting at 10 + 70 = 80 pixels. The
// parent owns both widgets.
TDatePanel* DateRangeField(QWidget* AParent, const char* AName, const char* ACaption, int ATop) {
  auto* label = new QLabel(ACaption, AParent);
  label->setGeometry(kDateRangeMargin, ATop, kDateRangeLabelWidth, kDateRangeRowHeight);
  auto* field = new TDatePanel(AParent);
  field->setObjectName(AName);
  field->SetFormat("dd mmm yy");
  field->setGeometry(kDateRangeMargin + kDateRangeLabelWidth, ATop, kDateRangeFieldWidth, kDateRangeRowHeight);
  return field;
}

}  // namespace

TfrmImportDateRange::TfrmImportDateRange(QWidget* AParent) : TModalForm("TfrmImportDateRange", AParent) {
  setWindowTitle("Import from FarmIQ");
  SetToolDialogLook(kClientWidth, kClientHeight);
  auto* label = new QLabel("Only include events which fall within this date range:", this);
  label->setGeometry(kDateRangeMargin, 6, kClientWidth - 2 * kDateRangeMargin, kDateRangeRowHeight);
  edtDate1 = DateRangeField(this, "edtDate1", "Start Date", 32);
  edtDate2 = DateRangeField(this, "edtDate2", "End Date", 58);
  // 120 - 10 - 25 = 85, which leaves 5 pixels below the end date row that ends at 58 + 22 = 80.
  const int buttonTop = kClientHeight - kDateRangeMargin - kDateRangeButtonHeight;
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  // OK starts at 300 - 2 * 85 = 130 and Cancel at 300 - 85 = 215, one margin apart.
  btnOK->setGeometry(kClientWidth - 2 * (kDateRangeButtonWidth + kDateRangeMargin), buttonTop,
                     kDateRangeButtonWidth, kDateRangeButtonHeight);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setGeometry(kClientWidth - kDateRangeButtonWidth - kDateRangeMargin, buttonTop,
                         kDateRangeButtonWidth, kDateRangeButtonHeight);
  QObject::connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  QObject::connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

double TfrmImportDateRange::GetDate1() const { return edtDate1->GetDate(); }
void TfrmImportDateRange::SetDate1(double ADate) { edtDate1->SetDate(ADate); }
double TfrmImportDateRange::GetDate2() const { return edtDate2->GetDate(); }
void TfrmImportDateRange::SetDate2(double ADate) { edtDate2->SetDate(ADate); }
double TfrmImportDateRange::GetMinDate() const { return edtDate1->GetMin(); }
double TfrmImportDateRange::GetMaxDate() const { return edtDate1->GetMax(); }

void TfrmImportDateRange::SetMinDate(double ADate) {
  for (TDatePanel* field : {edtDate1, edtDate2}) {
    // The latest date is raised before the earliest is written, so the range is not inverted in
    // between. With limits 10 to 20, an earliest of 25 first gives 10 to 25, then 25 to 25.
    if (field->GetMax() < ADate) field->SetMax(ADate);
    field->SetMin(ADate);
  }
}

void TfrmImportDateRange::SetMaxDate(double ADate) {
  for (TDatePanel* field : {edtDate1, edtDate2}) {
    // The mirror case: with limits 10 to 20, a latest of 5 first gives 5 to 20, then 5 to 5.
    if (field->GetMin() > ADate) field->SetMin(ADate);
    field->SetMax(ADate);
  }
}

TModalResult TfrmImportDateRange::ShowModal() {
  // Cleared on each run, so a window shown again and closed by Escape does not report the OK of
  // the run before.
  FOK = false;
  CentreOnOwner();
  return TModalForm::ShowModal();
}

void TfrmImportDateRange::btnOKClick() {
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmImportDateRange::btnCancelClick() {
  FOK = false;
  done(static_cast<int>(TModalResult::mrCancel));
}
