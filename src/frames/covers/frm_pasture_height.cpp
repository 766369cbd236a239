/*
 * Edits the straight line that converts pasture height to mass, using two number fields. The
 * fields are the only storage: the setters fill them and the getters read them back, so a caller
 * must look at GetOK before using the values. The intercept field shows the mass at 1 cm while the
 * accessors work at 0 cm, which ties both of them to the slope field's present content.
 */
#include "frames/covers/frm_pasture_height.h"

#include <QLabel>
#include <QPushButton>

#include "controls/fields/num_panel.h"
#include "frames/covers/cover_frame_rules.h"

namespace {

constexpr int kPastureHeightWidth = 420;   // pixels
constexpr int kPastureHeightHeight = 150;  // pixels

// The form becomes the Qt parent and deletes the field. It ends at x = 206, just left of the
// notes, which start at 214.
TNumPanel* AddPastureHeightField(QWidget& AForm, const char* ACaption, const char* ASuffix, int ATop) {
  auto* field = new TNumPanel(&AForm);
  field->setGeometry(16, ATop, 190, 21);
  field->SetCaption(ACaption);
  field->SetSuffix(ASuffix);
  field->SetDecimals(1);
  field->SetFieldWidth(110);
  return field;
}

QLabel* AddPastureHeightNote(QWidget& AForm, const char* AText, int ATop) {
  auto* label = new QLabel(QString::fromUtf8(AText), &AForm);
  label->setGeometry(214, ATop, 200, 21);
  return label;
}

}  // namespace

TfrmPastureHeight::TfrmPastureHeight(QWidget* AParent) : TModalForm("TfrmPastureHeight", AParent) {
  setWindowTitle(QStringLiteral("Slope and Intercept"));
  SetToolDialogLook(kPastureHeightWidth, kPastureHeightHeight);
  lblIntro = new QLabel(QStringLiteral("Slope and Intercept are used to convert between pasture mass and pasture height."),
                        this);
  lblIntro->setGeometry(16, 10, 390, 30);
  lblIntro->setWordWrap(true);
  edtSlope = AddPastureHeightField(*this, "Slope", "kg/cm", 48);
  lblSlope = AddPastureHeightNote(*this, "Mass per cm height (above 1 cm).", 48);
  edtIntercept = AddPastureHeightField(*this, "Intercept", "kg", 76);
  lblIntercept = AddPastureHeightNote(*this, "Mass at 1 cm height.", 76);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setGeometry(126, 113, 75, 25);
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnCancel->setGeometry(218, 113, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

float TfrmPastureHeight::GetSlope() { return edtSlope->GetValue(); }

void TfrmPastureHeight::SetSlope(float AValue) { edtSlope->SetValue(AValue); }

// With a slope of 250 and 750 in the field, the mass at 0 cm is 500.
float TfrmPastureHeight::GetIntercept() {
  float slope = 0, intercept = 0;
  PastureHeightFromFields({edtSlope->GetValue(), edtIntercept->GetValue()}, slope, intercept);
  return intercept;
}

// An intercept of 500 with slope 250 puts 750 in the field. A later SetSlope leaves that 750 alone
// and so changes the intercept read back.
void TfrmPastureHeight::SetIntercept(float AValue) { edtIntercept->SetValue(AValue + GetSlope()); }

void TfrmPastureHeight::btnOKClick() {
  // Set before accept closes the dialog, so the caller finds it true.
  FOK = true;
  accept();
}

void TfrmPastureHeight::btnCancelClick() { reject(); }
