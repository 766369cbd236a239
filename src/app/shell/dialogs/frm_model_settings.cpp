/*
 * Edits the settings behind the sheep energy model and marks the shown farm's derived data when
 * one changes. The constructor builds the controls and ties each field to a settings key; ShowFor
 * places the window, loads the controls and shows it. From then on a click or a validated field
 * writes its setting first and touches the farm second, so the new value is in place before the
 * farm is marked. The farm is held as a bare pointer and looked up among the open farms before it
 * is touched.
 */
#include "app/shell/dialogs/frm_model_settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QPalette>

#include <initializer_list>
#include <utility>

#include "common/app/tovrel_persist.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

constexpr const char* kModelSettingsLayout = "ModelSettings";
constexpr int kModelMargin = 8;          // pixels
constexpr int kModelRowTop = 34;         // pixels
constexpr int kModelRow = 26;            // pixels from one row to the next
constexpr int kModelFieldWidth = 156;    // pixels
constexpr int kModelCaptionWidth = 96;   // pixels
constexpr int kModelFieldHeight = 21;    // pixels

// Columns step by field width plus margin, rows by kModelRow. Column 1, row 3 lands at x = 8 + 1 *
// (156 + 8) = 172 and y = 34 + 3 * 26 = 112, so its right edge is at 328 of the 337 pixels.
template <class TField>
TField* ModelField(QWidget* AParent, const char* ACaption, int AColumn, int ARow) {
  auto* field = new TField(AParent);
  field->SetCaption(ACaption);
  field->setGeometry(kModelMargin + AColumn * (kModelFieldWidth + kModelMargin), kModelRowTop + ARow * kModelRow,
                     kModelFieldWidth, kModelFieldHeight);
  field->SetCaptionWidth(kModelCaptionWidth);
  field->SetColor(clWhite);
  return field;
}

}  // namespace

TfrmModelSettings::TfrmModelSettings(TFarmData& AFarms, QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::WindowStaysOnTopHint), FFarms(AFarms) {
  setObjectName("TfrmModelSettings");
  setWindowTitle("Model Settings");
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  resize(kClientWidth, kClientHeight);

  cbxAusModel = new QCheckBox("Use Australian Sheep Model", this);
  cbxAusModel->setGeometry(kModelMargin, kModelMargin, kClientWidth - 2 * kModelMargin, 20);
  connect(cbxAusModel, &QCheckBox::clicked, this, [this] { cbxAusModelClick(); });

  edtSteepness = ModelField<TListPanel>(this, "Steepness", 0, 0);
  edtSteepness->SetItems({"Flat", "Rolling", "Steep"});
  edtMilkProd = ModelField<TListPanel>(this, "Milk Production", 0, 1);
  edtMilkProd->SetItems({"None", "Low", "High"});
  edtKm = ModelField<TNumPanel>(this, "kMaint", 0, 2);
  edtKl = ModelField<TNumPanel>(this, "kLact", 0, 3);
  edtMatWt = ModelField<TNumPanel>(this, "Mature Wt", 1, 0);
  edtKg = ModelField<TNumPanel>(this, "kGain", 1, 1);
  edtKgLact = ModelField<TNumPanel>(this, "kGain (lactating)", 1, 2);
  edtKgMilk = ModelField<TNumPanel>(this, "kGain (milk)", 1, 3);
  for (TListPanel* list : {edtSteepness, edtMilkProd}) list->SetStyle(TListPanel::csDropDownList);
  for (TNumPanel* number : {edtKm, edtKl, edtKg, edtKgLact, edtKgMilk}) number->SetDecimals(2);
  edtMatWt->SetDecimals(0);

  // The pair type is spelled out because lists and number fields must both convert to TEditPanel*.
  // The lambda makes captures of its own from field and key, since structured bindings cannot be
  // captured directly before C++20; the keys are literals and outlive the window.
  for (auto [field, key] : std::initializer_list<std::pair<TEditPanel*, const char*>>{
           {edtSteepness, "Steepness"}, {edtMilkProd, "MilkProd"}, {edtKm, "Km"},           {edtKl, "Kl"},
           {edtMatWt, "MatWt"},         {edtKg, "Kg"},             {edtKgLact, "KgLact"}, {edtKgMilk, "KgMilk"}})
    field->SetOnValidate([this, field = field, key = key](QWidget&) { FieldValidate(*field, key); });
}

// Compares addresses only and never reads through FFarm, so the question can be asked after that
// farm has been closed and freed.
TFarm* TfrmModelSettings::Farm() const {
  const TOpenFarmList& farms = FFarms.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i)
    if (farms.GetFarm(i) == FFarm) return FFarm;
  return nullptr;
}

void TfrmModelSettings::ShowFor(TFarm* AFarm) {
  FFarm = AFarm;
  TQtFormWindow form(*this);
  GetPersist().LoadForm(form, kModelSettingsLayout);
  // Sets the fixed client size again after the stored layout is applied, whatever size that layout
  // carries.
  resize(kClientWidth, kClientHeight);
  LoadControls();
  show();
  raise();
}

// setChecked does not emit clicked, so loading the box neither writes the setting back nor touches
// a farm. EnableFields comes last because it reads the box.
void TfrmModelSettings::LoadControls() {
  TTovrelPersist& store = GetPersist();
  cbxAusModel->setChecked(store.GetAsBool("AusModel"));
  edtSteepness->SetItemIndex(store.GetAsInt("Steepness"));
  edtMilkProd->SetItemIndex(store.GetAsInt("MilkProd"));
  for (auto [field, key] : {std::pair{edtKm, "Km"}, {edtKl, "Kl"}, {edtMatWt, "MatWt"}, {edtKg, "Kg"},
                            {edtKgLact, "KgLact"}, {edtKgMilk, "KgMilk"}}) {
    field->SetValue(store.GetAsFloat(key));
    // Loaded values must not count as edits by the user.
    field->SetChanged(false);
  }
  EnableFields();
}

void TfrmModelSettings::EnableFields() {
  const bool enabled = cbxAusModel->isChecked();
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{edtSteepness, edtMilkProd, edtKm, edtKl, edtMatWt,
                                                               edtKg, edtKgLact, edtKgMilk})
    field->SetEnabled(enabled);
}

void TfrmModelSettings::TouchFarm() {
  // With no open farm to mark, the setting has still been written, as it does not belong to a
  // farm.
  if (TFarm* farm = Farm()) farm->TouchAll();
}

void TfrmModelSettings::cbxAusModelClick() {
  // Qt has already flipped the box when clicked arrives, so isChecked gives the new state.
  GetPersist().SetAsBool("AusModel", cbxAusModel->isChecked());
  TouchFarm();
  EnableFields();
}

void TfrmModelSettings::FieldValidate(TEditPanel& AField, const char* AKey) {
  // A list stores its position, a number field its value as a single, whatever its sign or size.
  if (auto* list = dynamic_cast<TListPanel*>(&AField))
    GetPersist().SetAsInt(AKey, list->GetItemIndex());
  else if (auto* number = dynamic_cast<TNumPanel*>(&AField))
    GetPersist().SetAsFloat(AKey, number->GetValue());
  TouchFarm();
}

void TfrmModelSettings::closeEvent(QCloseEvent* AEvent) {
  // A window that is already hidden can still receive a close event; its place is not saved then,
  // and the stored layout stays as it was.
  if (isVisible()) {
    TQtFormWindow form(*this);
    GetPersist().SaveForm(form, kModelSettingsLayout);
  }
  QWidget::closeEvent(AEvent);
}
