#pragma once

#include "frames/base/frame_report.h"
#include "reports/finance/grossmargin/system_mob_table.h"

class TCustomPanel;
class TFarmContext;
class TMobSystem;
class TNumPanel;
class TPlan;
class TStringPanel;

// The editor of one mob system (the selected object, code "K"): its name and area (ha) above a table of its mobs,
// whose last row adds a mob by enterprise and then mob, and whose close boxes take a mob out again. Each edit goes
// straight into the model (undoable); a locked page shows the name read-only and ignores the table.
class TFrameSystem : public TFrameReport {
public:
  explicit TFrameSystem(QWidget* AOwner = nullptr);
  ~TFrameSystem() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSystemClass();

  void Refresh() override;
  // Keeps a name typed but not yet confirmed.
  void TidyUp() override;

  void edtNameValidate();
  void edtAreaValidate();

  TMobSystem* GetSystem() const { return FSystem; }
  const TSystemMobTable& GetTable() const { return FTable; }
  // The grid's after-edit and click rules, as the grid calls them.
  void DataAfterEdit(int ACol, int AItemIndex);
  void DataClick(int ACol, int ARow);

  TCustomPanel* Panel1;
  TStringPanel* edtName;
  TNumPanel* edtArea;

private:
  void Apply(TSystemMobTable::TResult AResult);

  TMobSystem* FSystem = nullptr;     // the model's
  TPlan* FPlan = nullptr;            // the model's
  TFarmContext* FContext = nullptr;  // the model's
  TSystemMobTable FTable;
};
