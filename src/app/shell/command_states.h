#pragma once

#include <map>
#include <set>
#include <string>

// What the window's command states depend on, taken from the program at one moment: the open farms, the selection,
// the feature switches, the settings, the undo log, the session and the cloud connection. Plain values, so that the
// rules below are tested without a window.
struct TCommandSnapshot {
  int FarmsOpen = 0;
  bool AllSaved = true;
  bool CurrentSaved = true;          // the current farm's saved flag (true with none)
  char Code = '?';                   // the selected object's code; '?' for nothing selected
  bool SelHasFarm = false;           // the selected object belongs to a farm
  std::string SelFarmName;
  bool SelFarmSaved = true;
  bool SelFarmLongTerm = false;
  int SelFarmRunMonths = 0;          // the selected farm's run
  bool SelLocked = false;            // its plan is locked, or for a farm the farm is read-only
  bool SelCanDelete = false;
  bool SelCanDuplicate = false;
  bool SelCanRename = false;
  bool SelCanScale = false;
  bool ReadOnlySession = false;
  bool Diagnostic = false;
  bool Science = false;
  int ScreenText = 8;                // points
  bool RecentAny = false;
  int UndoCount = 0;                 // confirmed undo-log entries
  std::string LastUndoMessage;
  bool Offline = true;
  std::string CaptionSuffix = " (Offline)";  // the cloud connection's suffix to the window caption
  std::string LoneFileName;          // the file name of the only open farm; empty otherwise
  bool AllReadOnly = false;          // farms are open and every one of them is read-only
  int HelpButtonWidth = 80;          // pixels
};

// The state of one entry of the window (a menu entry, a toolbar button or a panel).
struct TCommandState {
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;  // empty: the entry keeps its own
  std::string Hint;     // empty: none
  int Image = -1;       // -1: the entry keeps its own
  int Width = -1;       // pixels; -1: the entry keeps its own
};

// The states a menu sets on its entries as it opens, by the entries' object names.
using TMenuStates = std::map<std::string, TCommandState>;

// The command states of the main window, by the entries' object names ("btnSave1", "itmSaveAs", "itmExtendOneYear",
// "pnlToolsBack" ...), and the window's caption. Compute applies the rules in their order; with ALanded, a menu entry
// or button whose command the program does not have yet (its name not among ALanded) is disabled at the end, so
// nothing pretends to work.
class TCommandStates {
public:
  static TCommandStates Compute(const TCommandSnapshot& ASnap, const std::set<std::string>* ALanded = nullptr);
  // Whether the entry named AName is a menu entry or a toolbar button, which ALanded decides.
  static bool IsCommand(const std::string& AName) { return AName.rfind("itm", 0) == 0 || AName.rfind("btn", 0) == 0; }

  // The entry's state; an entry no rule named keeps the defaults (shown and enabled).
  const TCommandState& Get(const std::string& AName) const;
  const std::map<std::string, TCommandState>& All() const { return FStates; }
  // The window's caption: the program, the only open farm's file name, "(Read Only)" when no open farm can be
  // changed, and the cloud connection's suffix.
  const std::string& Caption() const { return FCaption; }
  // The caption with Qt's window-modified placeholder "[*]" after the program or file name, where the window shows
  // its unsaved mark.
  const std::string& WindowTitle() const { return FWindowTitle; }

  // The caption of the Extend One Year entry for a run of AMonths.
  static std::string ExtendCaption(int AMonths);

private:
  TCommandState& Set(const std::string& AName) { return FStates[AName]; }

  std::map<std::string, TCommandState> FStates;
  std::string FCaption;
  std::string FWindowTitle;
};
