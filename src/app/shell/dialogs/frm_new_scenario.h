#pragma once

#include <string>

#include "controls/small/modal_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TFarm;
class TFarmData;

// The "New Scenario" question: a small tool window centred on its parent with the list "Base Scenario" (edtBase, one
// entry per open farm in list order, each the farm's name with its scenario, the usual base chosen first) and the text
// "New Scenario Name" (edtName), "OK" (the default, enabled only while a name is typed) and "Cancel". Shown through the
// dialog runner as "TfrmNewScenario"; afterwards OK tells whether OK was pressed, Base the farm chosen and Name the
// name with its first letter a capital.
class TfrmNewScenario : public TModalForm {
public:
  static constexpr int kClientWidth = 300;   // pixels
  static constexpr int kClientHeight = 118;  // pixels

  // Lists the farms of AFarms, which outlives the form.
  explicit TfrmNewScenario(TFarmData& AFarms, QWidget* AParent = nullptr);

  // Centres the form on its parent and shows it; OK follows the result.
  TModalResult ShowModal();

  bool OK() const { return FOK; }
  // The open farm at the chosen list position; nullptr with none.
  TFarm* Base() const;
  std::string Name() const;

  QComboBox* edtBase;  // owned by the form
  QLineEdit* edtName;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  TFarmData& FFarms;
  bool FOK = false;
};
