#pragma once

#include <functional>
#include <string>

class QWidget;
class TFarm;
class TFarmData;
class TSelection;

// What the plan-tool commands need of the main window: the shown display frame refreshed (when there is one), the
// save question for every open farm (false: cancelled), and every farm closed with the window emptied.
struct TPlanToolHooks {
  std::function<void()> RefreshFrame;
  std::function<bool()> SaveChangesFirst;
  std::function<void()> CloseAllFarms;
};

// The Tools menu's plan tools on the current farm of the set: Extend One Year and Extend 3 Months (the wizard), the
// drop of the first or final year, Wrap of the selected mob, Strip Actuals, the standard enterprises and farm, and the
// show-day model. Each command that changes a farm adds its undo-log entry and takes a snapshot before the change;
// the year operations themselves belong to the farm, plan and mob. The set, the selection and the parent window are
// borrowed and outlive the commands.
class TPlanToolCommands {
public:
  TPlanToolCommands(TFarmData& AFarms, TSelection& ASel, QWidget* AParent, TPlanToolHooks AHooks);

  // The wizard for 12 or 3 months; then the farm selected and its prices updated when it extended, and in every case
  // its plans told of the display range, its tax year touched and the frame refreshed.
  void itmExtendClick();
  void itmExtend3MonthsClick();
  // "Drop First Year" and "Drop Final Year" after their confirmation. The final year's undo entry is the menu
  // entry's caption as it reads (ACaption).
  void itmDropFirstClick();
  void itmDropLastClick(const std::string& ACaption);
  // The selected mob's final state becomes its opening one; nothing unless a mob is selected.
  void itmWrapClick();
  // The strip dialog on the current farm's plan.
  void itmStripActualsClick();
  // The standard enterprise of kind AKind at its base size, dated in the year that starts in July of this year.
  void itmStandardEnterpriseClick(int AKind);
  // A new, current farm filled as the standard farm of this year.
  void itmAddStandardFarmClick();
  // The save question, every farm closed, the cloud synchronised and the show-day window on no farm.
  void itmVernashowClick();

  // The confirmations of the two drops for AFarm's run (more than 12 months).
  static std::string DropFirstQuestion(const TFarm& AFarm);
  static std::string DropLastQuestion(const TFarm& AFarm);

private:
  void Extend(int AMonths);
  // After a change of the run: the plans told their display range changed, the tax year touched, the frame
  // refreshed.
  void AfterRunChange(TFarm& AFarm);

  TFarmData& FFarms;
  TSelection& FSel;
  QWidget* FParent;
  TPlanToolHooks FHooks;
};
