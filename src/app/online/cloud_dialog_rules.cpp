/*
 * Holds the decisions of the cloud file dialog apart from its widgets: what the lists, panel and
 * menus show, and what each command does. The selection is kept as flags on the farms, folders and
 * models of TCloudData, not here. LoadFarmList and LoadFileList read those flags and also correct
 * them, so the farm list has to be loaded before the file list that depends on it. UpdateFilePanel
 * and UpdateMenus then derive their states from the same flags, and OKCommand opens, saves or
 * downloads according to FMode. The rows point to objects of the cloud lists and must be rebuilt
 * when those change.
 */
#include "app/online/cloud_dialog_rules.h"

#include <algorithm>
#include <cmath>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/cloud_text.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "common/app/feature_set.h"
#include "common/app/persist_list.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/undo_date13.h"
#include "common/text/text_utils.h"
#include "import/farmiq/import_data.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/lifetime_id.h"
#include "model/core/farm_defaults.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/core/open_farm_list.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr int32_t kCloudRowGrey = 0x808080;
constexpr int32_t kCloudRowBlue = 0xFF0000;  // 0xBBGGRR
constexpr int32_t kCloudRowWhite = 0xFFFFFF;

// " \"name\"" for a selected thing, empty for none.
std::string CloudRulesQuoted(bool AHas, const std::string& AName) { return AHas ? " \"" + AName + "\"" : std::string(); }

// The first match decides: an inactive farm shows 12 even when the user is its associate or
// consultant.
int CloudFarmIcon(const TCloudFarm& AFarm) {
  if (AFarm.GetInactive()) return 12;
  if (AFarm.GetIsAssociate()) return 11;
  if (AFarm.GetIsConsultant()) return 0;
  return 9;
}

}  // namespace

int CloudModelIcon(const TCloudModel& AModel) {
  // The const is cast away to call the model's getters; the model is not changed here.
  TCloudModel& model = const_cast<TCloudModel&>(AModel);
  int icon;
  if (model.GetIsMonitoring()) {
    // Later tests override earlier ones, so the strongest state comes last. A monitoring file
    // locked by this user passes through 1 and 6 and ends at 8.
    icon = 1;
    if (model.GetLocked()) icon = 6;
    if (model.GetLockedByMe()) icon = 8;
  } else {
    icon = 2;
    // A long-term file has its own icon only while it is unlocked, since either lock test below
    // replaces it.
    if (model.GetFiles().GetCurrent()->GetLongTerm()) icon = 10;
    if (model.GetLocked()) icon = 6;
    if (model.GetLockedByMe()) icon = 7;
  }
  return icon;
}

// Neither the cloud data nor the open farms are owned. AOpenFarms may be null, and the methods
// that open or save files then do nothing with farms.
TCloudDialogRules::TCloudDialogRules(TCloudData& AData, TCloudDialogMode AMode, TFarmData* AOpenFarms)
    : FData(AData), FMode(AMode), FOpen(AOpenFarms) {}

std::string TCloudDialogRules::GetCaption() const {
  std::string caption;
  switch (FMode) {
    case dtWelcome: caption = "Welcome"; break;
    case dtOpen:
    case dtAdd: caption = "Open"; break;
    case dtSave: caption = "Save As"; break;
    case dtSelect: caption = "Import From:"; break;
  }
  // The connection's suffix is added in every mode.
  return caption + FData.GetConnect()->Suffix();
}

std::string TCloudDialogRules::GetActionLabel() const {
  if (FMode == dtSave) return "Save";
  if (FMode == dtSelect) return "Select";
  return "Open";
}

std::string TCloudDialogRules::GetCancelCaption() const { return FMode == dtWelcome ? "Close" : "Cancel"; }

std::string TCloudDialogRules::GetDatabaseLabel() const {
  switch (FData.GetConnect()->GetTargetDB()) {
    case 1: return "Using Staging DB";
    case 2: return "Using Test DB";
    case 3: return "Using Local DB";
    default: return {};
  }
}

// At a width of 1000 the right column is 300 wide and starts at 700, so OK at 826 and Cancel at
// 906 fit. At 500 it is 150 wide and starts at 350, but OK would be at 326; the buttons then share
// the column, each 70 wide, at 350 and 425.
TCloudDialogLayout TCloudDialogRules::Layout(int AClientWidth) {
  TCloudDialogLayout layout;
  layout.LeftWidth = static_cast<int>(std::lround(AClientWidth * 2.0 / 5));
  layout.RightWidth = static_cast<int>(std::lround(AClientWidth * 1.5 / 5));
  layout.CancelLeft = AClientWidth - 94;
  layout.OKLeft = AClientWidth - 174;
  const int rightLeft = AClientWidth - layout.RightWidth;
  if (layout.OKLeft < rightLeft) {
    layout.ButtonWidth = layout.RightWidth / 2 - 5;
    layout.OKLeft = rightLeft;
    layout.CancelLeft = rightLeft + layout.RightWidth / 2;
  }
  return layout;
}

const char* TCloudDialogRules::ColumnCaption(int AColumn) {
  static const char* const kCaptions[] = {"Farm", "Month", "Status", "Edited"};
  return AColumn >= 0 && AColumn < 4 ? kCaptions[AColumn] : "";
}

void TCloudDialogRules::SortBy(int AColumn) {
  // Choosing the current sort column again turns the order round; another column starts in forward
  // order.
  if (AColumn == FSortCol) FSortReverse = !FSortReverse;
  else {
    FSortCol = AColumn;
    FSortReverse = false;
  }
  FData.GetFarms().SetSortColumn(FSortCol);
  FData.GetFarms().SetSortReverse(FSortReverse);
  FData.GetFarms().Sort();
}

bool TCloudDialogRules::IsOpen(const TCloudModel* AModel) const {
  return FOpen && FOpen->GetFarms().IncludesCloudModel(AModel);
}

// Builds the farm rows and repairs the selection on the way: it selects the current file's farm
// when saving, falls back to the first listed farm in the other modes, and deselects farms that
// are not listed.
TCloudFarmRows TCloudDialogRules::LoadFarmList() {
  TCloudFarmRows result;
  result.Header = FData.GetUserDisplayName();
  TCloudFarmList& farms = FData.GetFarms();
  const bool hide = FData.GetHideInactive();
  // The one test of whether a farm is listed, used both for the preselection and for the rows: it
  // matches the search, passes the inactive filter and is not deleted.
  auto listed = [&](const TCloudFarm& AFarm) {
    return AFarm.FilterMatch(FarmSearch) && AFarm.ActiveMatch(hide) && !AFarm.GetDeleted();
  };
  if (FMode == dtSave && FOpen && FOpen->GetFarms().GetCount() > 0) {
    TFarm* current = FOpen->GetCurrent();
    // Without a current farm the ID is 0.
    const int32_t farmID = current ? current->GetCloud().GetFarmID() : 0;
    for (int i = 0; i < farms.GetCount(); ++i) {
      TCloudFarm& farm = *farms.GetFarm(i);
      if (listed(farm) && farm.GetID() == farmID) farm.SetSelected(true);
    }
  }
  for (int i = 0; i < farms.GetCount(); ++i) {
    TCloudFarm& farm = *farms.GetFarm(i);
    if (!listed(farm)) continue;
    TCloudFarmRow row;
    row.Farm = &farm;
    row.Name = farm.GetName();
    row.Month = farm.GetMonthAsString();
    row.Status = farm.GetStatusAsString();
    row.Edited = farm.GetModifiedAsString();
    row.Icon = CloudFarmIcon(farm);
    row.Grey = farm.GetInactive();
    row.Selected = farm.GetSelected();
    result.Rows.push_back(row);
  }
  const bool anySelected = std::any_of(result.Rows.begin(), result.Rows.end(), [](const auto& r) { return r.Selected; });
  // Saving gets no fallback, so that a destination farm is not picked without the user's choice.
  if (!anySelected && farms.GetCount() > 0 && FMode != dtSave && !result.Rows.empty()) {
    result.Rows.front().Farm->SelectExclusively();
    // The rows were copied before the selection changed, so their flags have to be brought into
    // line with the farms.
    for (auto& row : result.Rows) row.Selected = row.Farm == result.Rows.front().Farm;
    result.Rows.front().Farm->GetFolders().EnsureReservedFoldersExist();
  }
  // A farm hidden by the search or the inactive filter loses its selection, so a later command
  // cannot act on a farm the user does not see.
  for (int i = 0; i < farms.GetCount(); ++i) {
    TCloudFarm* farm = farms.GetFarm(i);
    if (std::none_of(result.Rows.begin(), result.Rows.end(), [&](const auto& r) { return r.Farm == farm; }))
      farm->SetSelected(false);
  }
  const bool selected = std::any_of(result.Rows.begin(), result.Rows.end(), [](const auto& r) { return r.Selected; });
  result.FolderEnabled = selected;
  if (!selected) {
    // The search text is cleared here, and the flag tells the dialog to empty its edit box as
    // well.
    result.ClearFileSearch = true;
    FileSearch.clear();
  }
  result.ListVisible = !result.Rows.empty();
  result.NewFileEnabled = result.ListVisible;
  return result;
}

// Builds the folder and file rows of the first selected farm and settles which file is selected.
// The order matters: files already open are deselected, a save selects its current file, the rows
// are made, a fallback selection follows, and last the selected files that do not match the search
// are dropped.
TCloudFileRows TCloudDialogRules::LoadFileList() {
  TCloudFileRows result;
  // A file already open should not stay the choice. When saving, the current farm's own file is
  // selected again below, since it is a valid destination.
  if (TCloudModel* sel = FData.GetSelModel(); sel && IsOpen(sel)) sel->SetSelected(false);
  TCloudFarmList& farms = FData.GetFarms();
  TCloudFarm* farm = farms.FirstSelected();
  if (!farm) return result;
  const int selCount = farms.SelCount();
  result.Header = selCount > 1 ? std::to_string(selCount) + " Farms" : DoubleAmpersands(farm->GetName());
  // Several files can be picked only when opening from a single farm; with more farms OKCommand
  // looks for the same file in each.
  result.MultiSelect = GetOpenMode() && selCount == 1;
  if (FMode == dtSave && FOpen && FOpen->GetFarms().GetCount() > 0) {
    TFarm* current = FOpen->GetCurrent();
    const int32_t modelID = current ? current->GetCloud().GetModelID() : 0;
    TCloudFolderList& folders = farm->GetFolders();
    for (int f = 0; f < folders.GetCount(); ++f)
      if (TCloudModel* model = folders.GetFolder(f)->GetModels().FindByID(modelID)) {
        // An ID of 0 belongs to no stored file, so a match on it selects nothing.
        if (modelID > 0) {
          model->SelectExclusively();
          // Shown, so that the first listed file does not take its place.
          folders.GetFolder(f)->SetExpanded(true);
        }
        break;
      }
  }
  TCloudFolderList& folders = farm->GetFolders();
  if (folders.GetCount() > 0) result.ListColor = folders.Last()->GetBackColor();
  const std::string search = TrimBlanks(FileSearch);
  const bool searching = !search.empty();
  bool anySelected = false;
  for (int f = 0; f < folders.GetCount(); ++f) {
    TCloudFolder& folder = *folders.GetFolder(f);
    // The filters run before the header is made, so a folder left out has no row and its files
    // have none. Private folders need a consultant, hidden ones appear only during a search, and
    // "Invisible" never appears.
    if (folder.GetIsPrivate() && !farm->GetIsConsultant()) continue;
    if (folder.GetIsHidden() && !searching) continue;
    if (!folder.Visible || folder.GetName() == "Invisible") continue;
    if (searching && !folder.FilterMatch(search)) continue;
    TCloudFileRow header;
    header.Kind = TCloudRowKind::Folder;
    header.Folder = &folder;
    header.Caption = folder.GetCaptionWithCount();
    header.Color = folder.GetColor();
    header.TextColor = kCloudRowWhite;
    header.BackColor = folder.GetBackColor();
    header.Expandable = folder.GetModels().AnyVisible();
    header.Expanded = header.Expandable && folder.GetExpanded();
    // A folder counts as selected only while no file is, so that the list does not highlight both.
    header.Selected = folder.GetSelected() && !FData.GetSelModel();
    // A search opens the folders it finds in the rows alone; the folder's own expanded state is
    // unchanged and returns when the search is cleared.
    const bool showFiles = folder.GetExpanded() || searching;
    if (searching) header.Expanded = true;
    anySelected = anySelected || header.Selected;
    result.Rows.push_back(header);
    // The files of a collapsed folder are not looked at, so a file selected in one does not set
    // anySelected and the fallback below may replace it.
    if (!showFiles) continue;
    TCloudModelList& models = folder.GetModels();
    for (int m = 0; m < models.GetCount(); ++m) {
      TCloudModel& model = *models.GetModel(m);
      if (!model.FilterMatch(search) || model.GetDeleted() || !model.Visible) continue;
      TCloudFileRow item;
      item.Kind = TCloudRowKind::File;
      item.Folder = &folder;
      item.Model = &model;
      item.Caption = model.GetName();
      item.LeftMargin = 10;
      item.BackColor = folder.GetBackColor();
      item.Icon = CloudModelIcon(model);
      item.Draggable = !model.GetIsMonitoring();
      item.Selected = model.GetSelected();
      // A file open in the program is greyed with icon 5, unless it is the selected one, as the
      // current file is when saving.
      item.Enabled = item.Selected || !IsOpen(&model);
      if (!item.Enabled) item.Icon = 5;
      anySelected = anySelected || item.Selected;
      result.Rows.push_back(item);
      if (model.GetIsContention()) {
        // A file in contention gets two more rows that cannot be selected: a double-height copy of
        // its own row and the warning link. Both keep the model pointer, so a click on the link
        // can be traced to its file.
        TCloudFileRow copy = item;
        copy.Kind = TCloudRowKind::ContentionCopy;
        copy.Selectable = false;
        copy.Selected = false;
        copy.Draggable = false;
        copy.RelSize = 2.0;
        result.Rows.push_back(copy);
        TCloudFileRow link;
        link.Kind = TCloudRowKind::ContentionLink;
        link.Folder = &folder;
        link.Model = &model;
        link.Caption = "Contention warning";
        link.Color = kCloudRowBlue;
        link.Underlined = true;
        link.Selectable = false;
        link.RelSize = 1.0;
        result.Rows.push_back(link);
      }
    }
  }
  // With no folder or file selected in the rows, the first file row is chosen, and both the row
  // and its model are marked so that they agree.
  if (!anySelected)
    for (auto& row : result.Rows)
      if (row.Kind == TCloudRowKind::File) {
        row.Selected = true;
        row.Model->SelectExclusively();
        break;
      }
  // Covers all the selected farms, not just the one listed. OKCommand gathers files by their
  // selected flag, so a file left selected behind the search would be opened with the others.
  for (int i = 0; i < farms.GetCount(); ++i) {
    TCloudFarm& each = *farms.GetFarm(i);
    if (!each.GetSelected()) continue;
    TCloudFolderList& list = each.GetFolders();
    for (int f = 0; f < list.GetCount(); ++f) {
      TCloudModelList& models = list.GetFolder(f)->GetModels();
      for (int m = 0; m < models.GetCount(); ++m) {
        TCloudModel& model = *models.GetModel(m);
        if (!model.FilterMatch(search) || model.GetDeleted()) model.SetSelected(false);
      }
    }
  }
  return result;
}

// Derives the right-hand panel from the selection. OKCommand asks for this panel again and stops
// unless OKEnabled is set, so the rules here decide the command as well as the button.
TCloudFilePanel TCloudDialogRules::UpdateFilePanel() const {
  TCloudFilePanel panel;
  TCloudModel* model = FData.GetSelModel();
  TCloudFarm* farm = FData.GetSelFarm();
  TCloudFolder* folder = FData.GetSelFolder();
  // File details show only for a single selected farm, because with several the chosen file stands
  // for one in each.
  const bool one = FData.GetFarms().SelCount() == 1;
  panel.OKCaption = GetActionLabel();
  if (model) {
    TCloudFile& file = *model->GetFiles().GetCurrent();
    panel.InfoVisible = one;
    panel.LockLine = model->GetLockCaption();
    panel.PriceCodeLine = "Price Code " + std::to_string(model->GetFarmPriceCode());
    panel.FileHeader = model->GetName();
    panel.ModifiedLine = file.GetModifiedAsString1();
    panel.ByLine = "by " + file.GetModifiedName1();
    TCloudFarm* first = FData.GetFarms().FirstSelected();
    // Role 3 turns "a" into "an" before the role's name.
    if (first)
      panel.RoleLine = std::string("You are a") + (first->GetUserRole() == 3 ? "n" : "") + " " + first->GetRoleName() +
                       " for this farm.";
    panel.MonitoringVisible = model->GetIsMonitoring() && one;
    panel.Month = file.GetMonthAsString();
    panel.Status = file.GetStatusAsString1();
    panel.StatusEnabled = !model->GetLockedByOther() && farm && !farm->GetReadOnly();
    panel.CommentVisible = one;
    panel.NoteCaption = file.GetNoteCaption();
    panel.NoteText = file.GetNoteContent();
    panel.FileEnabled = panel.FolderEnabled = one;
    panel.OKEnabled = true;
    // A file that is already open cannot be opened a second time.
    if (GetOpenMode() && IsOpen(model)) panel.OKEnabled = false;
    if (FMode == dtSave) {
      // Saving over a file needs a farm that is active and writable, and a file nobody else has
      // locked.
      if (model->GetLockedByOther() || !farm || farm->GetReadOnly() || farm->GetInactive()) panel.OKEnabled = false;
      panel.SaveWarningLine = "Saving over " + (farm ? farm->GetName() : std::string()) + " " + model->GetName();
      // The warning appears only when OK would really overwrite the file.
      panel.SaveWarningVisible = panel.OKEnabled;
    }
    return panel;
  }
  // From here no file is selected: the panel describes the folder and, when saving, offers a new
  // file in it.
  panel.NewFileVisible = FMode == dtSave && folder;
  // A new file needs an active farm, a folder and a name that is not blank.
  if (FMode == dtSave)
    panel.OKEnabled = farm && farm->GetActive() && folder && !TrimBlanks(NewFileName).empty();
  if (folder) panel.FileHeader = folder->GetName();
  panel.FileEnabled = panel.FolderEnabled = true;
  if (folder && folder->GetName() == "Monitoring") {
    // The Monitoring folder takes one file: with a file present no new one is offered, and an
    // empty folder fixes the name, so the typed name no longer matters for OK.
    if (folder->GetModels().Any()) panel.NewFileVisible = false;
    else {
      panel.SetName = true;
      panel.NameText = "Monitoring";
      panel.NameReadOnly = true;
      if (FMode == dtSave) panel.OKEnabled = farm && farm->GetActive();
    }
  }
  return panel;
}

void TCloudDialogRules::TypeNewFileName(const std::string& AText, int& ACaret) {
  NewFileName = CapitaliseWords(AText);
  // Capitalising may change the text's length, so the caret is kept between 0 and the end of the
  // new name.
  ACaret = std::clamp(ACaret, 0, static_cast<int>(NewFileName.size()));
}

// Works out every command from the selected farm, folder and file, any of which may be null. The
// null tests come first in each condition because the later terms dereference the pointer.
TCloudMenuStates TCloudDialogRules::UpdateMenus() const {
  TCloudMenuStates s;
  TCloudFarm* p = FData.GetSelFarm();
  TCloudFolder* d = FData.GetSelFolder();
  TCloudModel* m = FData.GetSelModel();
  TCloudConnect& connect = *FData.GetConnect();
  const bool writable = p && !p->GetReadOnly();
  const bool consultant = p && p->GetIsConsultant();
  s.NewFarm.Enabled = connect.Online() || TCloudData::GetTrainingFeature();
  s.NewFarm.Caption = "New Farm";
  s.DeactivateFarm.Enabled = writable && p->GetIsCreator();
  s.DeactivateFarm.Caption = "Deactivate Farm " + CloudRulesQuoted(p != nullptr, p ? p->GetName() : "");
  s.ShowInactive.Enabled = true;
  s.ShowInactive.Caption = FData.GetHideInactive() ? "Show Inactive Farms" : "Hide Inactive Farms";
  s.InactiveButton = FData.GetHideInactive() ? "Show Inactive" : "Hide Inactive";
  s.NewFolder.Enabled = writable;
  s.NewFolder.Caption = "New Folder...";
  s.RenameFolder.Enabled = d && writable && !d->GetReserved();
  // Only an empty folder that is not reserved can be deleted.
  s.DeleteFolder.Enabled = d && writable && !d->GetModels().Any() && !d->GetReserved();
  s.MakePrivate.Enabled = d && writable && consultant && !d->GetIsPrivate() && !d->GetReserved();
  s.MakePublic.Enabled = d && writable && consultant && d->GetIsPrivate();
  // At most one of the two privacy commands is visible, since they need opposite states of the
  // folder.
  s.MakePrivate.Visible = s.MakePrivate.Enabled;
  s.MakePublic.Visible = s.MakePublic.Enabled;
  const std::string ds = CloudRulesQuoted(d != nullptr, d ? d->GetName() : "");
  s.RenameFolder.Caption = "Rename Folder " + ds;
  s.DeleteFolder.Caption = "Delete Folder " + ds;
  s.MakePrivate.Caption = "Make Folder " + ds + " Private";
  s.MakePublic.Caption = "Make Folder " + ds + " Public";
  s.NewFile.Enabled = d && writable && !d->GetIsMonitoring();
  s.NewFile.Caption = "New File...";
  s.DuplicateFile.Enabled = m && writable && !m->GetLockedByOther();
  s.RenameFile.Enabled = m && writable && !m->GetIsMonitoring();
  // Deleting is refused under any lock, this user's own included, while duplicating is refused
  // only under another user's.
  s.DeleteFile.Enabled = m && writable && !m->GetIsMonitoring() && !m->GetLocked();
  s.LockFile.Enabled = m && !m->GetLocked();
  s.UnlockFile.Enabled = m && m->GetLockedByMe();
  s.OpenReadOnly.Enabled = m != nullptr;
  // A file open in this program overrides the states set above. The comparison is by ID, so it
  // does not depend on the open farm pointing to this same model object.
  if (m && FOpen && FOpen->GetFarms().IncludesCloudModelID(m->GetID()))
    s.DeleteFile.Enabled = s.RenameFile.Enabled = s.LockFile.Enabled = s.UnlockFile.Enabled = false;
  const std::string ms = CloudRulesQuoted(m != nullptr, m ? m->GetName() : "");
  s.DuplicateFile.Caption = "Duplicate File" + ms;
  s.RenameFile.Caption = "Rename File" + ms;
  s.DeleteFile.Caption = "Delete File" + ms;
  s.LockFile.Caption = "Lock File";
  s.UnlockFile.Caption = "Unlock File";
  s.OpenReadOnly.Caption = GetActionLabel() + ms + " Read-Only";
  s.OpenReadOnly.Visible = GetOpenMode();
  // Folder commands join the combined menu only when no file is selected, so that a right click on
  // a file does not offer to delete its folder.
  s.Both.RenameFolder = s.Both.DeleteFolder = d && !m;
  s.Both.MakePrivate = s.MakePrivate.Enabled;
  s.Both.MakePublic = s.MakePublic.Enabled;
  s.Both.DuplicateFile = s.Both.RenameFile = s.Both.DeleteFile = m != nullptr;
  s.Both.OpenReadOnly = m && GetOpenMode();
  return s;
}

void TCloudDialogRules::SelectFarms(const std::vector<TCloudFarm*>& AFarms) {
  TCloudFarmList& farms = FData.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i) {
    TCloudFarm* farm = farms.GetFarm(i);
    // Each farm's flag is set one way or the other, so farms missing from AFarms are deselected
    // and an empty list clears the selection.
    farm->SetSelected(std::find(AFarms.begin(), AFarms.end(), farm) != AFarms.end());
  }
  farms.UpdateVisibility();
  if (TCloudFarm* farm = FData.GetSelFarm()) farm->GetFolders().EnsureReservedFoldersExist();
}

void TCloudDialogRules::SelectFolder(TCloudFolder& AFolder) { AFolder.SelectExclusively(); }

void TCloudDialogRules::SelectModel(TCloudModel& AModel, bool AAdd) {
  // Adding keeps the files already selected; otherwise this one replaces them.
  if (AAdd) AModel.SetSelected(true);
  else AModel.SelectExclusively();
}

void TCloudDialogRules::SetExpanded(TCloudFolder& AFolder, bool AExpanded) {
  // Opening or closing a folder also selects it, which takes the selection away from any file.
  AFolder.SelectExclusively();
  AFolder.SetExpanded(AExpanded);
}

void TCloudDialogRules::Log(const std::string& ALine) const { FData.GetConnect()->Log(ALine); }

// Adds the farm to the local list, gives it its reserved folders and selects it before trying the
// server, so the farm exists in the dialog even if the server cannot create it.
bool TCloudDialogRules::NewFarm(const TCloudNewFarmAnswer& AAnswer) {
  TCloudFarm& farm = *FData.GetFarms().Add();
  farm.SetActive(true);
  farm.SetName(AAnswer.Name);
  farm.SetRegionID(AAnswer.RegionID);
  farm.SetDistrictID(AAnswer.DistrictID);
  farm.SetEstArea(AAnswer.Area);
  farm.SetIsReal(AAnswer.IsReal);
  farm.SetGSTNumber(AAnswer.GSTNumber);
  farm.SetUserRole(2);
  farm.SetNewlyCreated(true);
  farm.GetCreatedOn().SetToNow();
  farm.SetCreatedBy(FData.GetConnect()->GetUserID());
  farm.GetFolders().EnsureReservedFoldersExist();
  farm.SelectExclusively();
  // The farm stays marked as newly created when the server refuses it or the training feature
  // skips the call; success clears the mark.
  if (!TCloudData::GetTrainingFeature() && farm.CreateOnServer()) {
    farm.SetNewlyCreated(false);
    farm.SetRenamed(true);
  }
  // A search that would hide the new farm is dropped, since LoadFarmList would otherwise deselect
  // the farm at once.
  if (!farm.FilterMatch(FarmSearch)) FarmSearch.clear();
  FData.GetFarms().Sort();
  return true;
}

std::string TCloudDialogRules::DeactivateQuestion() const {
  TCloudFarm* farm = FData.GetSelFarm();
  return "Deactivate Farm " + (farm ? farm->GetName() : std::string()) + "?" + "\r\r" +
         "This will make the farm inactive to all its users. " + "\r" +
         "Users will still be able to view the files associated with this farm (by selecting 'Show Inactive Farms') " +
         "\r" + "but will not be able to edit them. " + "\r\r" + "To reactivate a farm, contact the Helpdesk.";
}

bool TCloudDialogRules::DeactivateFarm() {
  TCloudFarm* farm = FData.GetSelFarm();
  // Without a farm the method returns before asking, so the question never appears with an empty
  // name.
  if (!farm || !WarningOKCancel(DeactivateQuestion())) return false;
  Log("Deactivated farm " + farm->GetLogName());
  farm->Deactivate();
  return true;
}

void TCloudDialogRules::ToggleInactive() { FData.SetHideInactive(!FData.GetHideInactive()); }

namespace {

// The checks of a new or renamed folder's name: false, with the message shown, when it is taken or reserved.
bool CloudFolderNameFree(TCloudFarm& AFarm, const std::string& AName) {
  if (AFarm.GetFolders().GetNameExists(AName)) {
    MessageOK("There is already a folder called " + AName);
    return false;
  }
  if (AName == "Monitoring" || AName == "Invisible") {
    MessageOK("The folder name " + AName + " is reserved.");
    return false;
  }
  return true;
}

}  // namespace

bool TCloudDialogRules::NewFolder(const std::string& AName, bool APrivate) {
  TCloudFarm* farm = FData.GetSelFarm();
  const std::string trimmed = TrimBlanks(AName);
  if (!farm || trimmed.empty()) return false;
  // Capitalised before the check, so the name tested against the existing and reserved ones is the
  // name that will be stored.
  const std::string name = CapitaliseWords(trimmed);
  if (!CloudFolderNameFree(*farm, name)) return false;
  TCloudFolder& folder = *farm->GetFolders().Add();
  folder.SetName(name);
  folder.SetIsPrivate(APrivate);
  folder.SelectExclusively();
  farm->GetFolders().Sort();
  return true;
}

bool TCloudDialogRules::RenameFolder(const std::string& AName) {
  TCloudFarm* farm = FData.GetSelFarm();
  TCloudFolder* folder = FData.GetSelFolder();
  const std::string trimmed = TrimBlanks(AName);
  // An unchanged name ends here, before the check for duplicates, which would find the folder
  // itself.
  if (!farm || !folder || trimmed.empty() || trimmed == folder->GetName()) return false;
  const std::string name = CapitaliseWords(trimmed);
  if (name.empty() || !CloudFolderNameFree(*farm, name)) return false;
  // Logged before the rename, while the old name can still be read.
  Log("Rename folder from " + folder->GetName() + " to " + name);
  folder->Rename(name);
  farm->GetFolders().Sort();
  return true;
}

bool TCloudDialogRules::DeleteFolder() {
  TCloudFarm* farm = FData.GetSelFarm();
  TCloudFolder* folder = FData.GetSelFolder();
  if (!farm || !folder || !WarningOKCancel("Delete Folder " + folder->GetName() + "?")) return false;
  // The folder's name is needed for the log, so this comes before DeleteItem removes the folder.
  Log("Delete folder " + folder->GetName());
  TCloudFolderList& folders = farm->GetFolders();
  folders.DeleteItem(folders.IndexOf(folder));
  return true;
}

bool TCloudDialogRules::MakePrivate() {
  TCloudFarm* farm = FData.GetSelFarm();
  TCloudFolder* folder = FData.GetSelFolder();
  if (!farm || !folder) return false;
  // Scenarios has to stay visible to all users; NewFileTarget and DuplicateTarget also fall back
  // on it.
  if (folder->GetName() == "Scenarios") {
    MessageOK("The Scenarios folder cannot be made private.");
    return false;
  }
  if (!WarningOKCancel("Folder will only be visible to " + farm->GetName() + " consultants.")) return false;
  folder->ChangePrivacy(true);
  return true;
}

bool TCloudDialogRules::MakePublic() {
  TCloudFarm* farm = FData.GetSelFarm();
  TCloudFolder* folder = FData.GetSelFolder();
  if (!farm || !folder || !WarningOKCancel("Folder will be visible to all " + farm->GetName() + " users."))
    return false;
  folder->ChangePrivacy(false);
  return true;
}

// Gives the folder a new file will go into, or null without a farm or folder. Monitoring,
// Invisible and a folder of another farm are replaced by the farm's Scenarios folder, which is
// created if missing, so asking for the target can itself change the farm.
TCloudFolder* TCloudDialogRules::NewFileTarget() const {
  TCloudFarm* farm = FData.GetSelFarm();
  TCloudFolder* folder = FData.GetSelFolder();
  if (!farm || !folder) return nullptr;
  if (folder->GetName() == "Monitoring" || folder->GetName() == "Invisible" || folder->GetFarmID() != farm->GetID())
    return farm->GetFolders().FindOrCreateByName("Scenarios");
  return folder;
}

std::string TCloudDialogRules::NewFileSuggestion(TCloudFolder& AFolder) const {
  return AFolder.GetModels().UniqueName("New File");
}

TCloudFolder* TCloudDialogRules::DuplicateTarget() const {
  TCloudFarm* farm = FData.GetSelFarm();
  TCloudFolder* folder = FData.GetSelFolder();
  if (!farm || !folder) return nullptr;
  if (folder->GetName() == "Monitoring") return farm->GetFolders().FindOrCreateByName("Scenarios");
  return folder;
}

std::string TCloudDialogRules::DuplicateSuggestion(TCloudFolder& AFolder) const {
  TCloudModel* model = FData.GetSelModel();
  return model ? AFolder.GetModels().UniqueName(model->GetName()) : std::string();
}

// Adds a file entry to the folder and returns it, or null for a blank name. The folder's list
// holds the model. No content is written here: WriteEmptyFarm or WriteCopy can fill the cache file
// for the returned model.
TCloudModel* TCloudDialogRules::AddNewModel(TCloudFolder& AFolder, const std::string& AName, bool ACapitalise) {
  std::string name = TrimBlanks(AName);
  if (name.empty()) return nullptr;
  if (ACapitalise) name = CapitaliseWords(name);
  TCloudModel& model = *AFolder.GetModels().Add();
  model.SetName(name);
  TCloudFile& file = *model.GetFiles().GetCurrent();
  file.GetModifiedDate().SetToNow();
  file.SetModifiedName(FData.GetUserName());
  // The same three marks that SaveToCloud puts on a model it adds: created, moved and status
  // changed.
  model.SetCreated(true);
  model.SetMoved(true);
  file.SetStatusChanged(true);
  // The search is dropped when it would hide the new file.
  if (!model.FilterMatch(FileSearch)) FileSearch.clear();
  AFolder.GetModels().Sort();
  AFolder.SetExpanded(true);
  return &model;
}

bool TCloudDialogRules::RenameFile(const std::string& AName) {
  TCloudModel* model = FData.GetSelModel();
  const std::string name = TrimBlanks(AName);
  if (!model || name.empty()) return false;
  model->Rename(name);
  // The list is in name order, so a new name may need a new place.
  if (TCloudFolder* folder = model->GetFolder()) folder->GetModels().Sort();
  return true;
}

bool TCloudDialogRules::DeleteFile() {
  TCloudModel* model = FData.GetSelModel();
  TCloudFarm* farm = FData.GetSelFarm();
  if (!model || !farm || !WarningOKCancel("Delete File " + model->GetName() + " from " + farm->GetName() + "?"))
    return false;
  model->Delete();
  return true;
}

void TCloudDialogRules::LockFile() {
  if (TCloudModel* model = FData.GetSelModel()) model->Lock();
}

void TCloudDialogRules::UnlockFile() {
  if (TCloudModel* model = FData.GetSelModel()) model->Unlock();
}

// Moves a file by adding a copy to the target folder and removing the original from its own.
// Monitoring files cannot be moved, the Monitoring folder accepts none, and a move to the same
// folder does nothing.
bool TCloudDialogRules::MoveModel(TCloudModel* ASource, TCloudFolder* ATarget) {
  if (!ASource || !ATarget || ASource->GetIsMonitoring()) return false;
  TCloudFolder* own = ASource->GetFolder();
  if (ATarget == own || ATarget->GetName() == "Monitoring") return false;
  TCloudModel& copy = *ATarget->GetModels().Add();
  copy.Assign(*ASource);
  // Assign has to come first, because it reads the source. Callers should not use ASource after a
  // successful move.
  if (own) own->GetModels().Remove(ASource);
  ATarget->SetExpanded(true);
  ATarget->GetModels().Sort();
  ATarget->SelectExclusively();
  // Set after Assign, so the copy is marked as moved whatever the source's mark was.
  copy.SetMoved(true);
  Log("Move model " + copy.GetLogName() + " to folder " + ATarget->GetName());
  // The last selection wins: the moved file, not the folder selected above.
  copy.SelectExclusively();
  return true;
}

// Builds a farm with default content for the model's region and district in a temporary farm set,
// saves it to the model's cache file and lets the set go on return. False means the model has no
// farm or the save failed.
bool TCloudDialogRules::WriteEmptyFarm(TCloudModel& AModel) {
  TCloudFarm* cloudFarm = AModel.GetFarm();
  if (!cloudFarm) return false;
  TFarmData temp(nullptr);
  temp.SetTempUK(cloudFarm->GetRegionID() == 11);
  TFarm& farm = temp.AddFarm();
  TFarmContext& context = farm.GetContext();
  // The casts keep only the low 8 bits, so region and district IDs have to lie within 0 to 255.
  context.SetRegion(static_cast<uint8_t>(cloudFarm->GetRegionID()));
  context.SetDistrict(static_cast<uint8_t>(cloudFarm->GetDistrictID()));
  context.SetGSTNumber(cloudFarm->GetGSTNumber());
  context.SetIsReal(cloudFarm->GetIsReal());
  farm.Clear();
  farm.GetGeneral().SetLongTerm(true);
  farm.SetName(AModel.GetFarmName());
  FillFarmDefaults(farm);
  farm.GetGeneral().SetLastUsedFileName("");
  TPlan& plan = *farm.GetPlan();
  // The farm must have at least one block to work with. If the defaults made none, a single block
  // takes the whole estimated area.
  if (plan.GetPastoralBlockCount() == 0) {
    auto& block = *static_cast<TPastoralBlock*>(plan.GetPastoralBlocks().AddItem());
    block.SetName("Block 1");
    block.SetArea(cloudFarm->GetEstArea());
  }
  farm.SetConverted(false);
  farm.SetSaved(false);
  TCloudInfo& link = farm.GetCloud();
  link.SetIsCloud(true);
  link.SetIsMonitoring(false);
  link.SetFarmID(cloudFarm->GetID());
  link.SetModelID(AModel.GetID());
  link.SetModel(&AModel);
  const bool written = AModel.GetFiles().GetCurrent()->SaveToCache(farm, true);
  // The link to the model is needed only for the save and is dropped before the temporary farm is
  // destroyed.
  link.SetModel(nullptr);
  return written;
}

bool TCloudDialogRules::WriteCopy(TCloudModel& ASource, TCloudModel& AModel) {
  // The cache may lack the source's current content, so it is fetched before being read.
  ASource.DownloadIfNeeded();
  TFarmData temp(nullptr);
  TFarm& farm = temp.AddFarm();
  // Loaded without taking the lock, since the source is only read; if it cannot be read, nothing
  // is written.
  if (!ASource.GetFiles().GetCurrent()->LoadFromCache(farm, false)) return false;
  farm.GetPlan()->ResetEventSources();
  // The loaded farm is still linked to its source. It must point to the new model before the save,
  // or the copy would carry the source's identity.
  farm.GetCloud().SetModel(&AModel);
  farm.GetCloud().SetModelID(AModel.GetID());
  const bool written = AModel.GetFiles().GetCurrent()->SaveToCache(farm, true);
  farm.GetCloud().SetModel(nullptr);
  return written;
}

void TCloudDialogRules::BeginShow() {
  FOK = false;
  FData.GetFarms().ExpandMonitoringFolders();
}

bool TCloudDialogRules::OpenModel(TCloudModel& AModel, bool AClearFirst, bool ATakeLock) {
  if (!FOpen) return false;
  // Add mode keeps the open farms even when AClearFirst is true.
  if ((FMode == dtWelcome || FMode == dtOpen) && AClearFirst) FOpen->GetFarms().ClearAndUnlock();
  // The farm joins the open list before loading because LoadFromCache fills an existing farm; if
  // that fails, CloseItem below takes it out again.
  TFarm& farm = FOpen->AddFarm();
  AModel.DownloadIfNeeded();
  if (AModel.GetFiles().GetCurrent()->LoadFromCache(farm, ATakeLock)) {
    if (ATakeLock) AModel.NeedsUpdate = true;
    // A model without a server ID yet is kept out of the recent files.
    if (AModel.GetID() > 0) GetPersist().Recent().UpdateWith(AModel.GetPseudoFileName());
    // Reading a file may leave the farm marked as changed; it starts out as saved.
    farm.SetSaved(true);
    Log("Load Model " + AModel.GetLogName());
    return true;
  }
  TOpenFarmList& farms = FOpen->GetFarms();
  farms.CloseItem(farms.IndexOf(&farm));
  MessageOK("Could not open file.");
  Log("Problem opening file " + AModel.GetLogName());
  return false;
}

// Opens a file, without the lock and as read-only when another user holds it or the farm is
// read-only, and notes whether an automatic import should follow. FOpen must not be null, which
// OKCommand checks.
void TCloudDialogRules::OpenChosen(TCloudModel& AModel, bool AClearFirst) {
  TCloudFarm* farm = AModel.GetFarm();
  const bool readOnly = AModel.GetLockedByOther() || (farm && farm->GetReadOnly());
  const int before = FOpen->GetFarms().GetCount();
  const bool cleared = AClearFirst && (FMode == dtWelcome || FMode == dtOpen);
  OpenModel(AModel, AClearFirst, !readOnly);
  if (readOnly) {
    TOpenFarmList& farms = FOpen->GetFarms();
    // Marks just the farms this call added. With two farms open before, the new one has index 2;
    // if the list was cleared, it starts again from 0. After a failed load the count has not
    // grown, so no other farm is touched.
    for (int k = cleared ? 0 : before; k < farms.GetCount(); ++k) farms.GetFarm(k)->SetReadOnly(true);
  }
  // The import is only noted here and is left to RunAutoImport. It needs a monitoring file that
  // can be edited and whose farm asks for it.
  TFarm* current = FOpen->GetFarms().GetCount() > 0 ? FOpen->GetCurrent() : nullptr;
  if (current && !current->GetReadOnly() && current->GetImport().Current().GetAutoImport() && AModel.GetIsMonitoring())
    FAutoImport = true;
}

void TCloudDialogRules::OKCommand() {
  // Checks the state again, so a double click or Enter cannot pass where the button is disabled.
  if (!UpdateFilePanel().OKEnabled) return;
  FAutoImport = false;
  if (GetOpenMode()) {
    FOK = true;
    if (!FOpen) return;
    TCloudFarmList& farms = FData.GetFarms();
    const bool clear = FMode == dtWelcome || FMode == dtOpen;
    if (farms.SelCount() == 1) {
      // Cleared once before the loop, and OpenChosen gets false; clearing for each file would
      // close the one opened before it.
      if (clear) FOpen->GetFarms().ClearAndUnlock();
      TCloudFarm& farm = *farms.FirstSelected();
      // The files are gathered before the first is opened, so the walk does not depend on what
      // opening does to the lists.
      std::vector<TCloudModel*> chosen;
      TCloudFolderList& folders = farm.GetFolders();
      for (int f = 0; f < folders.GetCount(); ++f) {
        TCloudModelList& models = folders.GetFolder(f)->GetModels();
        for (int m = 0; m < models.GetCount(); ++m)
          if (models.GetModel(m)->GetSelected()) chosen.push_back(models.GetModel(m));
      }
      for (TCloudModel* model : chosen) OpenChosen(*model, false);
      return;
    }
    // With several farms selected, one file stands for all: each farm opens the file of the same
    // name in the folder of the same name. The check comes before the clearing, so a missing
    // selection leaves the open farms alone.
    TCloudModel* selected = FData.GetSelModel();
    if (!selected) return;
    const std::string name = selected->GetName();
    const std::string folderName = selected->GetFolderDBName();
    if (clear) FOpen->GetFarms().ClearAndUnlock();
    std::vector<TCloudModel*> chosen;
    bool first = true;
    for (int i = 0; i < farms.GetCount(); ++i) {
      TCloudFarm& farm = *farms.GetFarm(i);
      if (!farm.GetSelected()) continue;
      TCloudModel* model = nullptr;
      // The first selected farm uses the chosen model itself, the others are searched by name. A
      // farm without that folder or file is skipped: of three farms where one lacks the file, two
      // open.
      if (first) model = selected;
      else if (TCloudFolder* folder = farm.GetFolders().FindByDBName(folderName))
        model = folder->GetModels().FindByName(name);
      first = false;
      if (model) chosen.push_back(model);
    }
    for (TCloudModel* model : chosen) OpenChosen(*model, false);
    return;
  }
  if (FMode == dtSave) {
    FOK = SaveToCloud();
    return;
  }
  // Select mode opens nothing. It brings the cache up to date so that the path GetSelection
  // returns can be read.
  if (TCloudModel* model = FData.GetSelModel()) model->DownloadIfNeeded();
  FOK = true;
}

void TCloudDialogRules::RunAutoImport() {
  if (!FAutoImport || !FOpen || FOpen->GetFarms().GetCount() == 0) return;
  // Reset before the import runs, so one opening leads to one import even if this is called again.
  FAutoImport = false;
  TImportData import(*FData.GetConnect());
  import.Execute(*FOpen->GetCurrent(), false, true, "");
}

void TCloudDialogRules::OpenReadOnly() {
  TCloudModel* model = FData.GetSelModel();
  if (!model || !FOpen) return;
  // Cleared here, before the count is taken: OpenModel would also clear, and a count from before
  // that would make the loop below miss the new farm.
  if (FMode == dtWelcome || FMode == dtOpen) FOpen->GetFarms().ClearAndUnlock();
  const int before = FOpen->GetFarms().GetCount();
  // No lock is taken, so other users can go on editing the file.
  OpenModel(*model, true, false);
  TOpenFarmList& farms = FOpen->GetFarms();
  for (int k = before; k < farms.GetCount(); ++k) farms.GetFarm(k)->SetReadOnly(true);
}

namespace {

bool CloudConfirmSaveAs(const std::string& AText) {
  return GetMessagePrompt().Show(AText, TPromptKind::Confirmation, {TPromptButton::OK, TPromptButton::Cancel}) ==
         TPromptButton::OK;
}

}  // namespace

// Saves the current farm to the selected file, or to a new one in the selected folder. All
// questions and refusals come first, so a refused save has changed neither the farm nor the lists.
// After that the model is found or added, locks move from the old file to the new, the farm's link
// is filled, and the farm is written and locked.
bool TCloudDialogRules::SaveToCloud() {
  if (!FOpen || FOpen->GetFarms().GetCount() == 0) return false;
  TFarm& f = *FOpen->GetCurrent();
  TCloudModel* m = FData.GetSelModel();
  TCloudFolder* d = FData.GetSelFolder();
  TCloudFarm* p = FData.GetSelFarm();
  bool ok = true;
  // Stops the save and records that the user has been told, which keeps CanClose from asking
  // again. An empty message shows nothing.
  auto refuse = [&](const std::string& AMessage) {
    if (!AMessage.empty()) MessageOK(AMessage);
    ok = false;
    FHadSaveWarning = true;
  };
  static const char* const kLongTerm = "Can't save a long-term file into Monitoring.";
  if (m) {
    TCloudFile& file = *m->GetFiles().GetCurrent();
    if (m->GetIsMonitoring() && f.GetLongTerm()) refuse(kLongTerm);
    // The month is checked only when both the file and the farm's calendar have one. Without the
    // check a monitoring file could lose the month it stands for.
    if (ok && file.GetMonthCode() > 0 && m->GetIsMonitoring() && !f.GetCal()->GetRun().GetMonthCodeInRange(file.GetMonthCode()) &&
        f.GetCal()->GetCurrent1Code() > 0) {
      const std::string month = file.GetMonthAsString();
      refuse("The Monitoring file for " + month + " must include " + month + " in its date range.");
    }
    // Saving back to the farm's own file needs no question; replacing another file does.
    if (ok && f.GetCloud().GetModel() != m) {
      ok = CloudConfirmSaveAs("Replace the " + (p ? p->GetName() : std::string()) + " " + m->GetName() +
                              " file with this file?");
      FHadSaveWarning = true;
    }
  }
  if (d && !m && d->GetName() == "Monitoring") {
    // The empty refusal sets ok to false and records the warning. A long-term farm stays refused,
    // while for any other the answer below replaces ok.
    refuse({});
    if (f.GetLongTerm()) MessageOK(kLongTerm);
    else ok = CloudConfirmSaveAs("Save this file as the " + (p ? p->GetName() : std::string()) + " monitoring file?");
  }
  if (!p) ok = false;
  if (!ok) return false;
  if (FOpen->GetFeatures().Diagnostic().GetActive()) f.SetName(p->GetName());
  // The model is added only now that the checks have passed, so a cancelled save leaves no empty
  // file in the folder.
  if (d && !m) {
    m = d->GetModels().Add();
    m->SelectExclusively();
    m->SetCreated(true);
    m->SetMoved(true);
    m->GetFiles().GetCurrent()->SetStatusChanged(true);
    m->SetID(0);
    m->SetIsMonitoring(d->GetName() == "Monitoring");
    if (m->GetIsMonitoring()) {
      m->SetName("Monitoring");
      // A monitoring file needs a current month, so a farm without one takes the first month of
      // its run. Other files have theirs set to 0 below.
      if (f.GetCal()->GetCurrent1Code() == 0) f.GetCal()->SetCurrent1Code(f.GetCal()->GetRun().GetStart1Code());
    } else {
      m->SetName(NewFileName);
      f.GetCal()->SetCurrent1Code(0);
    }
  }
  // With neither a file nor a folder selected there is no destination.
  if (!m) return false;
  // Compared before the link is rewritten below, while it still names the old farm. A plan that
  // moves to another farm gets its lifetime IDs initialised anew.
  if (f.GetCloud().GetFarmID() != p->GetID()) TLifetimeID::InitialiseAll(f.GetPlan());
  TCloudModel* previous = f.GetCloud().GetModel();
  if (previous && previous != m) {
    // The file the farm came from is left unlocked when this user held it.
    if (previous->GetLockedByMe()) previous->Unlock();
    m->Unlock();
    // A farm opened read-only becomes editable once it is saved as a different file.
    f.SetReadOnly(false);
    f.TouchImage();
  }
  TCloudFile& file = *m->GetFiles().GetCurrent();
  TCloudInfo& link = f.GetCloud();
  // The link is filled before SaveToCache, so the farm is written with the identity of its new
  // file.
  link.SetModel(m);
  link.SetIsCloud(true);
  link.SetFarmID(p->GetID());
  link.SetModelID(m->GetID());
  link.SetIsMonitoring(m->GetIsMonitoring());
  link.SetMonthCode(file.GetMonthCode());
  link.SetStatus(static_cast<uint8_t>(file.GetStatusID()));
  if (!m->GetIsMonitoring()) f.GetPlan()->ResetEventSources();
  Log("Saving file " + m->GetLogName());
  file.SaveToCache(f, true);
  if (m->GetID() > 0) GetPersist().Recent().UpdateWith(m->GetPseudoFileName());
  link.SetModel(m);
  // The user goes on working in the saved file, so it ends up locked.
  m->Lock();
  return true;
}

bool TCloudDialogRules::CanClose() {
  // The question is asked only in save mode, when nothing was saved and no earlier message has
  // already dealt with the save.
  if (FMode != dtSave || FOK || FHadSaveWarning) return true;
  return CloudConfirmSaveAs("File was not saved to new location.\rAre you sure you would like to exit?");
}

bool TCloudDialogRules::GetSelection(TCloudSelection& ASelection) const {
  TCloudModel* model = FData.GetSelModel();
  if (!model) return false;
  // ASelection is filled only on success; without a selected file it is left as it was.
  ASelection.PseudoFileName1 = model->GetPseudoFileName1();
  ASelection.FilePath = model->GetFiles().GetCurrent()->GetFilePath();
  TCloudFarm* farm = FData.GetSelFarm();
  // The name comes from the selected farm, or from the model when no farm is selected.
  ASelection.FarmName = farm ? farm->GetName() : model->GetFarmName();
  return true;
}
