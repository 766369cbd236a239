#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/modify/modify_class.h"
#include "model/core/farm_data.h"

class TModify;
class TPlan;

// The Modify dialog apart from its widgets: the undo protocol around one search of one tool on a plan, the list's
// ticks and selection, and the texts the dialog shows. The dialog calls Begin before it shows, lets the user tick
// rows through ListClick and the pop-up commands, calls Go, Finished when the tool's OnFinished has reached the GUI
// thread, then OK or Cancel, and End when its modal loop ends.
//
// Begin: the undo-log entry (element the undo string) begun at the session's moment and ratified at once, a snapshot
// of the plan's farm, the covers question when the plan's cover log holds a record in the display range (Cancel:
// Begin is false and the dialog does not show; OK deletes every record of that log), the tool with its items listed
// and refreshed, and the change notice of the set of open farms detached. End puts the notice back and calls it once,
// then frees the tool. Cancel stops and joins a running search, undoes the farm to the session's moment (deleted
// covers included) and removes the undo-log entries made since. OK sets the plan's JustOptimised flag to the display
// range's feasibility. The dialog may not close while the search runs.
//
// Main thread only; the tool's worker only changes the plan and raises the tool's events.
class TModifySession {
public:
  TModifySession(TPlan& APlan, TModifyKind AKind);
  ~TModifySession();
  TModifySession(const TModifySession&) = delete;
  TModifySession& operator=(const TModifySession&) = delete;

  TPlan& GetPlan() const { return FPlan; }
  const TModifySetup& Setup() const { return FSetup; }
  bool GetMultiple() const { return FSetup.AllowMultipleObjects; }
  // The tool, from Begin to End.
  TModify* GetTool() const { return FTool.get(); }
  bool GetRunning() const { return FRunning; }
  bool GetFinished() const { return FFinished; }
  double GetTimeStamp() const { return FTimeStamp; }

  bool Begin();
  void End();

  // The list-click logic, on the rows' check boxes and the selected row (−1: none), both adjusted in place. While
  // running or finished the boxes show the items' ticks again. Before the search, in single-choice mode, the
  // selected row is ticked, and a row newly ticked becomes the selected row with every other row unticked. Then the
  // items take the rows' ticks. The item of the selected row is the one plotted.
  void ListClick(std::vector<bool>& AChecks, int& ASelected);
  // The pop-up commands, on the rows' check boxes: every row, or every mob of the selected row's mob's enterprise
  // (nothing without a selected row). The list-click logic runs after each.
  void SetAll(std::vector<bool>& AChecks, int& ASelected, bool ATicked);
  void SetEnterprise(std::vector<bool>& AChecks, int& ASelected, bool ATicked);
  // The enterprise commands are offered for mob tools only; their captions end in this name ("" without a row).
  bool GetMobTool() const { return FSetup.ObjectName == "mob"; }
  std::string EnterpriseName(int ARow) const;

  // The row plotted (−1: none) and whether "Go" is enabled (the tool's AnySelected).
  int GetSelected() const { return FSelected; }
  bool GoEnabled() const;

  // "Go": the search starts on the worker; Finished: the worker has ended (joined here), its recorded notices are
  // given back to the set; CanClose: not while running.
  void Go();
  void Finished();
  bool CanClose() const { return !FRunning; }
  void OK();
  void Cancel();

  // The help texts: ready (multiple-choice mode; the single-choice dialog words its own), working and finished.
  std::string ReadyHelp() const;
  std::string WorkingHelp() const;
  std::string FinishedHelp() const;

private:
  TFarmData* Set() const;
  bool DisplayFeasible() const;
  void StopAndJoin();

  TPlan& FPlan;
  TModifyClass FClass;
  TModifySetup FSetup;
  std::unique_ptr<TModify> FTool;
  bool FBegun = false;
  bool FRunning = false;
  bool FFinished = false;
  double FTimeStamp = 0;
  double FLogBegan = 0;
  int FSelected = -1;
  TFarmData::TNotifyEvent FTmpEvent;
};
