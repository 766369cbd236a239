/*
 * Asks for a base farm and a name for a new scenario, and only collects the answers: creating the
 * scenario is left to the caller. The constructor fills the list from the open farms, ShowModal
 * records how the form was closed, and Base and Name read the controls afterwards. List positions
 * and farm positions must stay the same, because Base turns one straight into the other.
 */
#include "app/shell/dialogs/frm_new_scenario.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "app/shell/new_scenario.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"

namespace {

constexpr int kScenarioMargin = 8;          // pixels
constexpr int kScenarioLabelWidth = 110;    // pixels
constexpr int kScenarioRowHeight = 22;      // pixels
constexpr int kScenarioButtonWidth = 75;    // pixels
constexpr int kScenarioButtonHeight = 25;   // pixels

}  // namespace

TfrmNewScenario::TfrmNewScenario(TFarmData& AFarms, QWidget* AParent)
    : TModalForm("TfrmNewScenario", AParent), FFarms(AFarms) {
  setWindowTitle("New Scenario");
  setWindowFlag(Qt::Tool);
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  setFixedSize(kClientWidth, kClientHeight);

  const int fieldLeft = kScenarioMargin + kScenarioLabelWidth;
  // The fields take what the labels leave: fieldLeft = 8 + 110 = 118, so the width is 300 - 118 -
  // 8 = 174.
  const int fieldWidth = kClientWidth - fieldLeft - kScenarioMargin;
  (new QLabel("Base Scenario", this))->setGeometry(kScenarioMargin, kScenarioMargin, kScenarioLabelWidth, kScenarioRowHeight);
  edtBase = new QComboBox(this);
  edtBase->setObjectName("edtBase");
  edtBase->setGeometry(fieldLeft, kScenarioMargin, fieldWidth, kScenarioRowHeight);
  (new QLabel("New Scenario Name", this))->setGeometry(kScenarioMargin, 2 * kScenarioMargin + kScenarioRowHeight, kScenarioLabelWidth, kScenarioRowHeight);
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  edtName->setGeometry(fieldLeft, 2 * kScenarioMargin + kScenarioRowHeight, fieldWidth, kScenarioRowHeight);

  const int buttonTop = kClientHeight - kScenarioMargin - kScenarioButtonHeight;
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  // Two button-and-margin steps from the right edge: 300 - 2 * (75 + 8) = 134, with Cancel one
  // step in at 217.
  btnOK->setGeometry(kClientWidth - 2 * (kScenarioButtonWidth + kScenarioMargin), buttonTop, kScenarioButtonWidth, kScenarioButtonHeight);
  btnOK->setDefault(true);
  btnOK->setEnabled(false);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setGeometry(kClientWidth - kScenarioButtonWidth - kScenarioMargin, buttonTop, kScenarioButtonWidth, kScenarioButtonHeight);
  QObject::connect(btnOK, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::mrOK)); });
  QObject::connect(btnCancel, &QPushButton::clicked, this,
                   [this] { done(static_cast<int>(TModalResult::mrCancel)); });
  // The name starts empty and textChanged fires only on a change, so OK has to start disabled and
  // follows the text from there.
  QObject::connect(edtName, &QLineEdit::textChanged, this,
                   [this](const QString& AText) { btnOK->setEnabled(!AText.isEmpty()); });

  const TOpenFarmList& farms = FFarms.GetFarms();
  std::vector<std::string> scenarios;
  for (int i = 0; i < farms.GetCount(); ++i) {
    TFarm& farm = *farms.GetFarm(i);
    edtBase->addItem(QString::fromStdString(farm.GetNamePlusScenario()));
    scenarios.push_back(farm.GetScenarioName());
  }
  // The scenario names were gathered in the order of the entries, so the result serves as a
  // position in the list. With no farm open the call is skipped and the box stays without a
  // choice.
  if (!scenarios.empty()) edtBase->setCurrentIndex(FirstScenarioBase(scenarios));
}

TModalResult TfrmNewScenario::ShowModal() {
  CentreOnOwner();
  const TModalResult result = TModalForm::ShowModal();
  // Set from each showing, so a Cancel after an earlier OK turns it back to false.
  FOK = result == TModalResult::mrOK;
  return result;
}

TFarm* TfrmNewScenario::Base() const {
  const int index = edtBase->currentIndex();
  const TOpenFarmList& farms = FFarms.GetFarms();
  // An empty box has index -1. The upper bound is tested against the list as it is now, which may
  // be shorter than when the box was filled.
  return index >= 0 && index < farms.GetCount() ? farms.GetFarm(index) : nullptr;
}

std::string TfrmNewScenario::Name() const { return ScenarioNameAsTyped(edtName->text().toStdString()); }
