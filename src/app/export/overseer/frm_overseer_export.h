#pragma once

#include <memory>

#include "controls/small/modal_form.h"

class QPushButton;
class TFrameOverseerGrid;
class TOverseerFile;
class TPlan;

// "Export to Overseer": loads an Overseer project file as a template, fills it from the plan, shows every value it
// will write in the field grid, where each can be changed, and saves it under a new name. Owns its project file and
// grid; the plan is the caller's. Fresh: Load enabled, Save disabled, grid empty; loaded: Load disabled, Save
// enabled; a confirmed save closes it. A cancelled open leaves it fresh; an error while reading, updating or writing
// is shown and leaves it as it was.
class TfrmOverseerExport : public TModalForm {
public:
  explicit TfrmOverseerExport(QWidget* AParent = nullptr);
  ~TfrmOverseerExport() override;

  void SetPlan(TPlan* APlan) { FPlan = APlan; }
  TPlan* GetPlan() const { return FPlan; }
  TOverseerFile& GetOverseerFile() const { return *FFile; }
  TFrameOverseerGrid& Grid() const { return *FGrid; }

  void btnLoadClick();
  void btnSaveClick();

  QPushButton* btnLoad = nullptr;
  QPushButton* btnSave = nullptr;

private:
  TPlan* FPlan = nullptr;
  std::unique_ptr<TOverseerFile> FFile;
  TFrameOverseerGrid* FGrid = nullptr;  // a child widget
};
