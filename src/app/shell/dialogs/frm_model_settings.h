#pragma once

#include <QWidget>

class QCheckBox;
class QCloseEvent;
class TFarm;
class TFarmData;
class TEditPanel;
class TListPanel;
class TNumPanel;

// "Model Settings": the constants of the Australian sheep energy model in a small tool window that stays on top of the
// main window and has no OK step. Every change is written to its setting at once and marks the derived data of the
// farm the window was shown for; the settings are program-wide. The main window makes it once, hidden, shows it for
// the current farm on demand and closes it with itself; each showing reloads the controls, and closing stores the
// window's place under "ModelSettings".
class TfrmModelSettings : public QWidget {
public:
  static constexpr int kClientWidth = 337;   // pixels
  static constexpr int kClientHeight = 181;  // pixels

  // Looks AFarms up for the shown farm, which may be closed while the window stays; AFarms outlives the window.
  explicit TfrmModelSettings(TFarmData& AFarms, QWidget* AParent = nullptr);

  // Places the window as stored, loads the controls and shows it for AFarm, without waiting.
  void ShowFor(TFarm* AFarm);
  // The farm the window was last shown for; null when none or when it has been closed since.
  TFarm* Farm() const;

  void LoadControls();
  void cbxAusModelClick();
  // A list or number field validated: its value written to the setting of its name.
  void FieldValidate(TEditPanel& AField, const char* AKey);

  QCheckBox* cbxAusModel;  // owned by the window
  TListPanel* edtSteepness;
  TListPanel* edtMilkProd;
  TNumPanel* edtKm;
  TNumPanel* edtKl;
  TNumPanel* edtMatWt;
  TNumPanel* edtKg;
  TNumPanel* edtKgLact;
  TNumPanel* edtKgMilk;

protected:
  void closeEvent(QCloseEvent* AEvent) override;

private:
  // The two lists and six numbers enabled with the Australian model.
  void EnableFields();
  void TouchFarm();

  TFarmData& FFarms;
  TFarm* FFarm = nullptr;  // checked against the open farms before every use
};
