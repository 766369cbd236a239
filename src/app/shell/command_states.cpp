/*
 * Compute turns one snapshot of the program into the state of the window's entries, held in a map
 * by object name. The rules run in order and later ones overwrite earlier ones: a reset, then the
 * selection's rules, then the year, undo and edit entries, and last the limits of a read-only
 * session. File menu entries copy the toolbar buttons, so they must be set after the buttons they
 * follow. The final pass over ALanded only meets entries that some rule has named, and it leaves
 * panels alone.
 */
#include "app/shell/command_states.h"

namespace {

constexpr int kFileCloseImage = 18;
constexpr int kFileCloseAllImage = 19;
constexpr int kSmallestScreenText = 8;   // points
constexpr int kLargestScreenText = 12;   // points
constexpr int kRunYear = 12;          // months
constexpr int kLongestExtendedRun = 60;    // months, with Science or Diagnostic
constexpr int kLongestPlainExtendRun = 24;  // months

}  // namespace

// AMonths is the run before the extension, so 24 months gives "to 3 years" (24 + 12 = 36). A run
// of another length gets the plain caption.
std::string TCommandStates::ExtendCaption(int AMonths) {
  switch (AMonths) {
    case 24: return "Extend One Year (to 3 years)";
    case 36: return "Extend One Year (to 4 years)";
    case 48: return "Extend One Year (to 5 years)";
    default: return "Extend One Year";
  }
}

const TCommandState& TCommandStates::Get(const std::string& AName) const {
  // Static, because the caller receives a reference that must outlive this call. The lookup uses
  // find, so asking for an unknown name adds no entry to the map.
  static const TCommandState kDefault;
  const auto found = FStates.find(AName);
  return found == FStates.end() ? kDefault : found->second;
}

TCommandStates TCommandStates::Compute(const TCommandSnapshot& ASnap, const std::set<std::string>* ALanded) {
  TCommandStates s;
  const bool anyFarm = ASnap.FarmsOpen > 0;
  const bool selected = ASnap.Code != '?';

  s.Set("pnlButtonsRight").Visible = anyFarm;
  s.Set("pnlOffline").Visible = ASnap.Offline;
  // Text size moves between 8 and 12 points: at 8 only Larger is enabled, at 12 only Smaller.
  s.Set("itmSmaller").Enabled = ASnap.ScreenText > kSmallestScreenText;
  s.Set("itmLarger").Enabled = ASnap.ScreenText < kLargestScreenText;
  s.Set("itmCalculateNow").Visible = false;
  s.Set("itmFileReopen").Enabled = ASnap.RecentAny;
  for (const char* name : {"itmAdd", "itmAddNew", "btnClose1", "btnCloseAll"}) s.Set(name).Enabled = anyFarm;
  s.Set("itmClearUndoBuffer").Visible = ASnap.Diagnostic;
  s.Set("itmClearUndoBuffer").Enabled = anyFarm;

  // The reset that the selection's rules below build on.
  TCommandState& close = s.Set("btnClose1");
  // These references stay valid while later Set calls add entries, because std::map does not move
  // its elements on insertion. Another container could break them.
  TCommandState& closeAll = s.Set("btnCloseAll");
  TCommandState& save = s.Set("btnSave1");
  TCommandState& saveAll = s.Set("btnSaveAll");
  close.Hint = "Close";
  save.Hint = "Save";
  save.Enabled = false;
  saveAll.Hint = "Save All";
  saveAll.Enabled = false;
  TCommandState& saveAs = s.Set("itmSaveAs");
  saveAs.Hint = "Save As...";
  saveAs.Enabled = false;
  const char* const kOldSaves[] = {"itmSaveAs6371", "itmSaveAs645", "itmSaveAs646"};
  for (const char* name : kOldSaves) s.Set(name).Visible = false;

  for (const char* name : {"itmAddStandardFarm", "itmAddStandardEnterprise", "itmVernashow"})
    s.Set(name).Visible = ASnap.Diagnostic;

  // Each pair shows exactly one button: Close All and Save All for code 'A', Close and Save for
  // everything else, including no selection.
  closeAll.Visible = selected && ASnap.Code == 'A';
  saveAll.Visible = closeAll.Visible;
  close.Visible = !closeAll.Visible;
  save.Visible = !saveAll.Visible;

  // With a button width of 80 the back panel is 402 pixels wide and each front panel 160.
  s.Set("pnlToolsBack").Width = 5 * ASnap.HelpButtonWidth + 2;
  s.Set("pnlToolsFront1").Width = 2 * ASnap.HelpButtonWidth;
  s.Set("pnlToolsFront2").Width = 2 * ASnap.HelpButtonWidth;

  // The two arrays run in parallel: the ending at an index belongs to the entry name at the same
  // index, so extend or reorder them together.
  const char* const kSaveAsNames[] = {"itmSaveAs", "itmSaveAs6371", "itmSaveAs645", "itmSaveAs646"};
  const char* const kSaveAsEnds[] = {" As...", " As 6.3.71...", " As 6.4.5...", " As 6.4.6..."};
  if (selected && ASnap.Code == 'A') {
    closeAll.Enabled = true;
    // The Save button is hidden for this selection, but its hint still matters: it becomes the
    // caption of File > Save further down.
    save.Hint = "Save All";
    save.Enabled = !ASnap.AllSaved;
    saveAll.Enabled = !ASnap.AllSaved;
    for (int i = 0; i < 4; ++i) {
      TCommandState& entry = s.Set(kSaveAsNames[i]);
      entry.Caption = std::string("Save") + kSaveAsEnds[i];
      entry.Enabled = false;
    }
  } else if (selected && ASnap.SelHasFarm) {
    // The farm is named only when there are several to tell apart; with one open, the plain hints
    // of the reset remain.
    if (ASnap.FarmsOpen > 1) {
      close.Hint = "Close " + ASnap.SelFarmName;
      save.Hint = "Save " + ASnap.SelFarmName;
    }
    close.Enabled = true;
    save.Enabled = !ASnap.SelFarmSaved;
    for (int i = 0; i < 4; ++i) {
      TCommandState& entry = s.Set(kSaveAsNames[i]);
      // Built on the hint set just above: for a farm called Hill among several this reads "Save
      // Hill As...", and for a lone farm "Save As...".
      entry.Caption = save.Hint + kSaveAsEnds[i];
      entry.Enabled = !ASnap.ReadOnlySession;
    }
  }

  // File > Close follows the close button that shows.
  TCommandState& fileClose = s.Set("itmClose");
  TCommandState& keepLocked = s.Set("itmCloseKeepLocked");
  const TCommandState& shownClose = closeAll.Visible ? closeAll : close;
  fileClose.Enabled = shownClose.Enabled;
  fileClose.Caption = closeAll.Visible ? "Close All" : close.Hint;
  fileClose.Image = closeAll.Visible ? kFileCloseAllImage : kFileCloseImage;
  keepLocked.Enabled = fileClose.Enabled;
  keepLocked.Caption = closeAll.Visible ? "Close All but keep locked" : "Close but keep locked";
  keepLocked.Image = fileClose.Image;

  s.Set("itmSaveGroup").Enabled = false;
  s.Set("itmSaveGroup").Visible = false;
  // No command stands behind Local > Save Local Group: it stays hidden.
  s.Set("itmSaveLocalGroup").Enabled = false;
  s.Set("itmSaveLocalGroup").Visible = false;

  // The year operations need a farm of a short-term run.
  const bool yearFarm = selected && ASnap.Code != 'A' && ASnap.SelHasFarm && !ASnap.SelFarmLongTerm;
  // Either switch raises the limit. A 24-month run can be extended to 36 with one of them, but not
  // without.
  const int longest = ASnap.Science || ASnap.Diagnostic ? kLongestExtendedRun : kLongestPlainExtendRun;
  TCommandState& extend = s.Set("itmExtendOneYear");
  extend.Enabled = yearFarm && ASnap.SelFarmRunMonths < longest;
  // A disabled entry falls back to the plain caption, so it does not promise a length the run
  // cannot reach.
  extend.Caption = extend.Enabled ? ExtendCaption(ASnap.SelFarmRunMonths) : "Extend One Year";
  // Strictly more than 12 months, so that dropping a year always leaves part of the run.
  s.Set("itmDropFirstYear").Enabled = yearFarm && ASnap.SelFarmRunMonths > kRunYear;
  s.Set("itmDropFinalYear").Enabled = yearFarm && ASnap.SelFarmRunMonths > kRunYear;

  TCommandState& undo = s.Set("btnUndo1");
  undo.Enabled = ASnap.UndoCount > 0;
  undo.Hint = undo.Enabled ? "Undo " + ASnap.LastUndoMessage : "Undo";

  // Disabled up front so that it stays off when the block below is skipped, that is, with nothing
  // selected or code 'b'.
  s.Set("itmRename").Enabled = false;
  if (selected && ASnap.Code != 'b') {
    // A lock overrides what the object itself would allow, here and for the next three entries.
    s.Set("itmDelete").Enabled = ASnap.SelCanDelete && !ASnap.SelLocked;
    s.Set("itmDuplicate").Enabled = ASnap.SelCanDuplicate && !ASnap.SelLocked;
    s.Set("itmRename").Enabled = ASnap.SelCanRename && !ASnap.SelLocked;
    s.Set("itmScale").Enabled = ASnap.SelCanScale && !ASnap.SelLocked;
    s.Set("itmTouch").Visible = false;
    s.Set("itmTouch").Enabled = ASnap.Code == 'M';
  }

  // Save is decided again by the current farm; a read-only session saves nothing.
  if (anyFarm) save.Enabled = !ASnap.ReadOnlySession && !ASnap.CurrentSaved;
  // Must follow the selection's rules, which may have enabled Save All. Only Enabled changes, so
  // captions stay as set.
  if (ASnap.ReadOnlySession) {
    saveAll.Enabled = false;
    for (const char* name : kSaveAsNames) s.Set(name).Enabled = false;
  }
  // Copied only now, once the button's enabled state and hint are final.
  TCommandState& fileSave = s.Set("itmSave");
  fileSave.Enabled = save.Enabled;
  fileSave.Caption = save.Hint;
  s.Set("itmRecover").Enabled = !ASnap.ReadOnlySession;

  std::string name = "Tovrel Quenlar";
  // For a lone read-only file north while offline, the caption becomes "Tovrel Quenlar - north
  // (Read Only) (Offline)", and the title has "[*]" directly after "north".
  if (ASnap.FarmsOpen == 1 && !ASnap.LoneFileName.empty()) name += " - " + ASnap.LoneFileName;
  std::string after = ASnap.AllReadOnly && ASnap.FarmsOpen > 0 ? " (Read Only)" : "";
  after += ASnap.CaptionSuffix;
  s.FCaption = name + after;
  s.FWindowTitle = name + "[*]" + after;

  // Nothing pretends to work: an entry without its command stays disabled.
  if (ALanded)
    for (auto& [name, state] : s.FStates)
      if (IsCommand(name) && !ALanded->contains(name)) state.Enabled = false;
  return s;
}
