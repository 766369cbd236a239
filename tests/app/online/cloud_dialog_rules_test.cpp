/*
 * Exercises the rules behind the cloud file dialog and its small companions without a window. A
 * test sets selection flags, roles and locks on the farm, folder, model and file tree in
 * Scene.Data, calls a rules object, and compares the rows, panel or menu states it hands back. The
 * selection lives in that tree and not in the rules object, so a choice made after the object is
 * built still counts at its next call. Questions and refusals are read from the scripted prompt,
 * and lock traffic from the scene's recorded requests. Two further fixtures extend the base tree,
 * one with a farm for the status dialog and one with cached copies and the cloud link that opening
 * and saving need.
 */
#include "app/online/cloud_dialog_rules.h"

#include <gtest/gtest.h>

#include "app/online/cloud_small_dialog_rules.h"
#include "model/links/cloud_info.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/open_farm_list.h"
#include "cloud/cloud_farm_link.h"
#include "common/app/persist_list.h"
#include "common/app/tovrel_persist.h"
#include "model/core/general.h"
#include "support/cloud_sync_scene.h"

namespace {

// The dialog's scene: "Hill" 812 (consultant, created by the user), "Downs" 900 (associate) and "Old" 901
// (inactive); Hill's folders Monitoring, Plans, Scenarios and the private "\CReview" with the models 77 "Actual"
// (monitoring, locked by the user, February 2024, ready for review), 78 "Plan" locked by Bob, 79 "Plan B" (long-term)
// and 80 "Plan B (JS 12 Mar 21)"; Downs holds a monitoring model 90 and a private folder.
class CloudDialogRulesTest : public ::testing::Test {
protected:
  // Role 2 reads as consultant and 3 as associate in the panel texts. User id 42 is the scene's
  // own user, which the new-farm test relies on when it compares the creator of "Ridge". Changing
  // a name, role or id here shifts expectations throughout the derived fixtures as well.
  CloudDialogRulesTest() {
    TCloudData& data = Scene.Data;
    Hill = &cloud_tree::AddFarm(data, 812, "Hill");
    Hill->SetUserRole(2);
    Hill->SetCreatedBy(42);
    Downs = &cloud_tree::AddFarm(data, 900, "Downs");
    Downs->SetUserRole(3);
    Old = &cloud_tree::AddFarm(data, 901, "Old");
    Old->SetUserRole(2);
    Old->SetActive(false);
    Actual = &cloud_tree::AddModel(*Hill, "Monitoring", 77, "Actual");
    Actual->SetIsMonitoring(true);
    Actual->SetLocked(true);
    // The user's own lock is given the id -1 and Bob's the id 7. Opening depends on the
    // difference: 77 can be opened for editing, while 78 opens read-only and keeps Bob's name on
    // its lock.
    Actual->SetLockID(-1);
    Actual->SetLockName("me");
    TCloudFile& actualFile = *Actual->GetFiles().GetCurrent();
    actualFile.SetMonthCode(202402);
    actualFile.SetStatusID(1);
    actualFile.SetNoteHeader("Ann");
    actualFile.SetNoteContent("Fed out");
    Plan = &cloud_tree::AddModel(*Hill, "Plans", 78, "Plan");
    Plan->SetLocked(true);
    Plan->SetLockID(7);
    Plan->SetLockName("Bob");
    PlanB = &cloud_tree::AddModel(*Hill, "Scenarios", 79, "Plan B");
    PlanB->GetFiles().GetCurrent()->SetLongTerm(true);
    Contention = &cloud_tree::AddModel(*Hill, "Scenarios", 80, "Plan B (JS 12 Mar 21)");
    // The database name carries the prefix "\C" that marks a private folder, while the menus show
    // the plain name "Review". The pointer is kept because the tests identify the folder's row by
    // it.
    Review = Hill->GetFolders().FindOrCreateByDBName("\\CReview");
    TCloudModel& downsActual = cloud_tree::AddModel(*Downs, "Monitoring", 90, "Actual");
    downsActual.SetIsMonitoring(true);
    downsActual.GetFiles().GetCurrent()->SetMonthCode(202402);
    Downs->GetFolders().FindOrCreateByDBName("\\CReview");
    cloud_tree::AddModel(*Old, "Scenarios", 95, "Old Plan");
    data.SetHideInactive(false);
    for (TCloudFolder* folder : {Folder("Monitoring"), Folder("Plans"), Folder("Scenarios"), Review})
      folder->SetExpanded(true);
    data.GetFarms().Sort();
  }

  // Searches Hill alone, and afresh on each call, so it follows renames and deletions: after
  // "Second Look" is renamed, Folder("Winter") finds the same folder, and after the delete it
  // gives null.
  TCloudFolder* Folder(const std::string& AName) const { return Hill->GetFolders().FindByName(AName); }
  // The pointer leads into ARows, so it must not be kept once that variable is assigned a newly
  // loaded list. Null means the farm is not listed, which is how the inactive farm is shown to be
  // hidden.
  TCloudFarmRow* Row(TCloudFarmRows& ARows, const std::string& AName) {
    for (auto& row : ARows.Rows)
      if (row.Name == AName) return &row;
    return nullptr;
  }
  static std::vector<std::string> Captions(const TCloudFileRows& ARows) {
    std::vector<std::string> out;
    for (const auto& row : ARows.Rows) out.push_back(row.Caption);
    return out;
  }
  // The kind is tested before Model is read, so folder headers and contention copy lines are
  // passed over and cannot match an id. Null means that the model has no file row in this list.
  static const TCloudFileRow* FileRow(const TCloudFileRows& ARows, int32_t AID) {
    for (const auto& row : ARows.Rows)
      if (row.Kind == TCloudRowKind::File && row.Model->GetID() == AID) return &row;
    return nullptr;
  }
  // A farm of the open set linked to the model.
  TFarm& OpenLinked(TCloudModel& AModel) {
    // No content is loaded here. The id and the pointer in the link are enough for the rules to
    // treat the model as open in the program, and the farm stays owned by the scene's open set.
    TFarm& farm = Scene.Env.Set().AddFarm();
    farm.GetCloud().SetModelID(AModel.GetID());
    farm.GetCloud().SetModel(&AModel);
    return farm;
  }

  // Declared ahead of the pointers because it owns what they point to. None of them is deleted
  // here, and they are valid only as long as the scene's tree keeps the node.
  TCloudSyncScene Scene;
  TCloudFarm* Hill = nullptr;
  TCloudFarm* Downs = nullptr;
  TCloudFarm* Old = nullptr;
  TCloudModel* Actual = nullptr;
  TCloudModel* Plan = nullptr;
  TCloudModel* PlanB = nullptr;
  TCloudModel* Contention = nullptr;
  TCloudFolder* Review = nullptr;
};

TEST_F(CloudDialogRulesTest, ModesGiveCaptionsLabelsAndLayout) {
  struct TCase {
    TCloudDialogMode Mode;
    const char* Caption;
    const char* Action;
    const char* Cancel;
    bool Open;
  };
  // Welcome, Open and Add count as open modes, Save As and Import do not, and the read-only item
  // is visible in exactly the open ones.
  for (const TCase& c : {TCase{dtWelcome, "Welcome", "Open", "Close", true}, TCase{dtOpen, "Open", "Open", "Cancel", true},
                         TCase{dtAdd, "Open", "Open", "Cancel", true}, TCase{dtSave, "Save As", "Save", "Cancel", false},
                         TCase{dtSelect, "Import From:", "Select", "Cancel", false}}) {
    TCloudDialogRules rules(Scene.Data, c.Mode, &Scene.Env.Set());
    EXPECT_EQ(rules.GetCaption(), c.Caption);
    EXPECT_EQ(rules.GetActionLabel(), c.Action);
    EXPECT_EQ(rules.GetCancelCaption(), c.Cancel);
    EXPECT_EQ(rules.GetOpenMode(), c.Open);
    EXPECT_EQ(rules.UpdateMenus().OpenReadOnly.Visible, c.Open);
  }
  // Goes offline after the loop because the connection is shared by the rules objects built on
  // Scene.Data: done earlier, the "(Offline)" suffix would turn up in the captions compared above.
  Scene.Data.GetConnect()->GoOffline();
  EXPECT_EQ(TCloudDialogRules(Scene.Data, dtOpen, nullptr).GetCaption(), "Open (Offline)");
  const char* labels[] = {"", "Using Staging DB", "Using Test DB", "Using Local DB"};
  for (int db = 0; db < 4; ++db) {
    Scene.Data.GetConnect()->SetTargetDB(db);
    EXPECT_EQ(TCloudDialogRules(Scene.Data, dtOpen, nullptr).GetDatabaseLabel(), labels[db]);
  }
  // At width 1000 the side columns take 400 and 300, leaving 300 between them. OK spans 826 to
  // 901, Cancel starts 5 further on at 906 and ends at 981, which leaves 19 to the right edge.
  const TCloudDialogLayout layout = TCloudDialogRules::Layout(1000);
  EXPECT_EQ(layout.LeftWidth, 400);
  EXPECT_EQ(layout.RightWidth, 300);
  EXPECT_EQ(layout.OKLeft, 826);
  EXPECT_EQ(layout.CancelLeft, 906);
  EXPECT_EQ(layout.ButtonWidth, 75);
}

TEST_F(CloudDialogRulesTest, FarmListSortsSearchesAndSelects) {
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  TCloudFarmRows rows = rules.LoadFarmList();
  ASSERT_EQ(rows.Rows.size(), 3u);
  EXPECT_EQ(rows.Rows[0].Name, "Downs");
  EXPECT_EQ(rows.Rows[1].Name, "Hill");
  EXPECT_EQ(rows.Rows[2].Name, "Old");
  EXPECT_EQ(Row(rows, "Downs")->Icon, 11);
  EXPECT_EQ(Row(rows, "Hill")->Icon, 0);
  EXPECT_EQ(Row(rows, "Old")->Icon, 12);
  EXPECT_TRUE(Row(rows, "Old")->Grey);
  EXPECT_FALSE(Row(rows, "Hill")->Grey);
  EXPECT_EQ(Row(rows, "Hill")->Status, "Consultant");
  // Being inactive takes precedence over the role: Old has role 2 just as Hill does, yet its
  // status reads "Inactive" where Hill's reads "Consultant".
  EXPECT_EQ(Row(rows, "Old")->Status, "Inactive");
  // Month codes are the year times 100 plus the month, so the 202402 of Hill's monitoring file
  // becomes "February 2024" on the farm's row.
  EXPECT_EQ(Row(rows, "Hill")->Month, "February 2024");
  // The first row is selected in an open mode, its reserved folders made.
  EXPECT_TRUE(rows.Rows[0].Selected);
  EXPECT_EQ(Scene.Data.GetSelFarm(), Downs);
  // Downs was built with Monitoring and the private folder alone, so finding "Plans" proves that
  // loading the list has a side effect on the tree: it creates the reserved folders of the farm it
  // selects.
  EXPECT_NE(Downs->GetFolders().FindByName("Plans"), nullptr);

  // Column 0 is already the sort column, so choosing it again reverses the order and puts Old
  // first. Choosing another column, as with 1 below, starts in forward order again.
  rules.SortBy(0);
  EXPECT_TRUE(rules.GetSortReverse());
  rows = rules.LoadFarmList();
  EXPECT_EQ(rows.Rows[0].Name, "Old");
  rules.SortBy(1);
  EXPECT_EQ(rules.GetSortColumn(), 1);
  EXPECT_FALSE(rules.GetSortReverse());

  // The search ignores case and matches inside the name: "OW" is found in "Downs" and in neither
  // "Hill" nor "Old". Hill, filtered out, must not stay selected, or a command could act on a farm
  // the user cannot see.
  rules.FarmSearch = "OW";
  rows = rules.LoadFarmList();
  ASSERT_EQ(rows.Rows.size(), 1u);
  EXPECT_EQ(rows.Rows[0].Name, "Downs");
  EXPECT_FALSE(Hill->GetSelected());

  rules.FarmSearch.clear();
  rules.ToggleInactive();
  rows = rules.LoadFarmList();
  EXPECT_EQ(Row(rows, "Old"), nullptr);
  EXPECT_EQ(rules.UpdateMenus().InactiveButton, "Show Inactive");
  EXPECT_EQ(rules.UpdateMenus().ShowInactive.Caption, "Show Inactive Farms");
}

TEST_F(CloudDialogRulesTest, SaveModeSelectsOnlyTheCurrentFarmsCloudFarm) {
  TFarm& farm = Scene.Env.Set().AddFarm();
  // The link ids steer what Save As preselects: 812 picks Hill although Downs sorts first, and 79
  // makes the file list choose Plan B. Without them an open mode would have taken the first row.
  farm.GetCloud().SetFarmID(812);
  farm.GetCloud().SetModelID(79);
  TCloudDialogRules rules(Scene.Data, dtSave, &Scene.Env.Set());
  TCloudFarmRows rows = rules.LoadFarmList();
  EXPECT_TRUE(Row(rows, "Hill")->Selected);
  EXPECT_FALSE(Row(rows, "Downs")->Selected);
  rules.LoadFileList();
  EXPECT_EQ(Scene.Data.GetSelModel(), PlanB);
  // On 79 OK is enabled with its warning, on 78 (locked by Bob) disabled and the warning hidden.
  TCloudFilePanel panel = rules.UpdateFilePanel();
  EXPECT_TRUE(panel.OKEnabled);
  EXPECT_TRUE(panel.SaveWarningVisible);
  EXPECT_EQ(panel.SaveWarningLine, "Saving over Hill Plan B");
  Plan->SelectExclusively();
  panel = rules.UpdateFilePanel();
  EXPECT_FALSE(panel.OKEnabled);
  EXPECT_FALSE(panel.SaveWarningVisible);
  // A folder header: the new-file box, OK only while it holds text.
  Folder("Scenarios")->SelectExclusively();
  panel = rules.UpdateFilePanel();
  EXPECT_TRUE(panel.NewFileVisible);
  EXPECT_FALSE(panel.OKEnabled);
  int caret = 4;
  rules.TypeNewFileName("plan for winter", caret);
  EXPECT_EQ(rules.NewFileName, "Plan For Winter");
  // Capitalising the words leaves the length at 15, so the caret stays at 4, just behind "Plan",
  // and the user can go on typing in the middle of the name.
  EXPECT_EQ(caret, 4);
  EXPECT_TRUE(rules.UpdateFilePanel().OKEnabled);
  // The Monitoring folder holding its file hides the box; an empty one reads "Monitoring", read-only.
  Folder("Monitoring")->SelectExclusively();
  EXPECT_FALSE(rules.UpdateFilePanel().NewFileVisible);
  // This finds the existing Monitoring folder with model 90 in it. Downs is then raised from
  // associate to consultant so that a file may be created there, and once model 90 is deleted the
  // folder counts as empty for the panel.
  TCloudFolder& empty = *Downs->GetFolders().FindOrCreateByName("Monitoring");
  Downs->SetUserRole(2);
  Downs->SelectExclusively();
  empty.GetModels().GetModel(0)->Delete();
  empty.SelectExclusively();
  panel = rules.UpdateFilePanel();
  EXPECT_TRUE(panel.NewFileVisible);
  EXPECT_TRUE(panel.SetName);
  EXPECT_EQ(panel.NameText, "Monitoring");
  EXPECT_TRUE(panel.NameReadOnly);
}

TEST_F(CloudDialogRulesTest, EmptyManifestShowsTheGetStartedLabel) {
  // Neither a connection nor a set of open farms is passed, so loading the list has to manage
  // without both. The stale search text is given on purpose to show that an empty manifest clears
  // it.
  TCloudData empty(nullptr, false);
  TCloudDialogRules rules(empty, dtOpen, nullptr);
  rules.FileSearch = "x";
  const TCloudFarmRows rows = rules.LoadFarmList();
  EXPECT_FALSE(rows.ListVisible);
  EXPECT_FALSE(rows.NewFileEnabled);
  EXPECT_FALSE(rows.FolderEnabled);
  EXPECT_TRUE(rules.FileSearch.empty());
}

TEST_F(CloudDialogRulesTest, FileListShowsFoldersIconsAndContention) {
  Hill->SelectExclusively();
  // The ampersand is there to test the header text: it must come out doubled, since a single one
  // in a label or button caption is taken as the mark of a shortcut letter.
  Hill->SetName("Hill & Sons");
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  TCloudFileRows rows = rules.LoadFileList();
  EXPECT_EQ(rows.Header, "Hill && Sons");
  EXPECT_TRUE(rows.MultiSelect);
  const TCloudFileRow& first = rows.Rows.front();
  EXPECT_EQ(first.Kind, TCloudRowKind::Folder);
  EXPECT_EQ(first.Caption, Folder("Monitoring")->GetCaptionWithCount());
  EXPECT_EQ(first.Color, 0x85A5BA);
  EXPECT_EQ(first.TextColor, 0xFFFFFF);
  for (const auto& row : rows.Rows)
    if (row.Kind == TCloudRowKind::Folder && row.Folder == Review) EXPECT_EQ(row.Color, 0x8080FF);
  EXPECT_EQ(FileRow(rows, 77)->Icon, 8);
  EXPECT_EQ(FileRow(rows, 78)->Icon, 6);
  EXPECT_EQ(FileRow(rows, 79)->Icon, 10);
  // The monitoring file is fixed in its folder. The row says so here, and MoveModel refuses the
  // same model in the drag test, so the two must be kept in step.
  EXPECT_FALSE(FileRow(rows, 77)->Draggable);
  EXPECT_TRUE(FileRow(rows, 79)->Draggable);
  // The contention copy's two lines follow its item.
  size_t at = 0;
  while (rows.Rows[at].Model != Contention) ++at;
  // Both lines that belong to the contention copy are read by index below, so there must be two
  // more rows behind its own before they can be looked at.
  ASSERT_LT(at + 2, rows.Rows.size());
  EXPECT_EQ(rows.Rows[at + 1].Kind, TCloudRowKind::ContentionCopy);
  EXPECT_DOUBLE_EQ(rows.Rows[at + 1].RelSize, 2.0);
  const TCloudFileRow& link = rows.Rows[at + 2];
  EXPECT_EQ(link.Caption, "Contention warning");
  EXPECT_EQ(link.Color, 0xFF0000);
  EXPECT_TRUE(link.Underlined);
  EXPECT_FALSE(link.Selectable);
  // No file selected: the first file item is.
  EXPECT_EQ(Scene.Data.GetSelModel(), Actual);

  // An open file is listed disabled with icon 5 and deselected.
  OpenLinked(*PlanB);
  // Selected on purpose after the link is made, so that the reload has a selection to take away: a
  // file already open must not remain chosen in an open mode.
  PlanB->SelectExclusively();
  rows = rules.LoadFileList();
  EXPECT_FALSE(FileRow(rows, 79)->Enabled);
  EXPECT_EQ(FileRow(rows, 79)->Icon, 5);
  EXPECT_FALSE(PlanB->GetSelected());

  // A search lists matching files only; the private folder is not listed where the user is no consultant.
  rules.FileSearch = " plan b ";
  rows = rules.LoadFileList();
  EXPECT_EQ(FileRow(rows, 77), nullptr);
  EXPECT_NE(FileRow(rows, 80), nullptr);
  Downs->SelectExclusively();
  rules.FileSearch.clear();
  rows = rules.LoadFileList();
  // Folder captions carry a count after the name, so the test looks for "Review" at position 0
  // instead of comparing whole captions.
  for (const auto& row : rows.Rows) EXPECT_NE(row.Caption.find("Review"), 0u) << row.Caption;

  // Two farms selected: the count as the header, single selection.
  Hill->SetSelected(true);
  rows = rules.LoadFileList();
  EXPECT_EQ(rows.Header, "2 Farms");
  EXPECT_FALSE(rows.MultiSelect);
  // Expanding a header stores the folder's state.
  rules.SetExpanded(*Folder("Plans"), false);
  EXPECT_FALSE(Folder("Plans")->GetExpanded());
  EXPECT_TRUE(Folder("Plans")->GetSelected());
}

TEST_F(CloudDialogRulesTest, FilePanelShowsTheSelectedFile) {
  Hill->SelectExclusively();
  Actual->SelectExclusively();
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  TCloudFilePanel panel = rules.UpdateFilePanel();
  EXPECT_EQ(panel.LockLine, Actual->GetLockCaption());
  // A monitoring model is shown as "Monitoring" and not under its own name "Actual". The suggested
  // name for a duplicate follows the same rule.
  EXPECT_EQ(panel.FileHeader, "Monitoring");
  EXPECT_EQ(panel.RoleLine, "You are a Consultant for this farm.");
  EXPECT_EQ(panel.Month, "February 2024");
  EXPECT_EQ(panel.Status, "Ready for review.");
  EXPECT_TRUE(panel.MonitoringVisible);
  EXPECT_TRUE(panel.StatusEnabled);
  EXPECT_EQ(panel.NoteText, "Fed out");
  EXPECT_TRUE(panel.OKEnabled);
  EXPECT_FALSE(panel.SaveWarningVisible);
  Downs->SelectExclusively();
  Downs->GetFolders().FindByName("Monitoring")->GetModels().GetModel(0)->SelectExclusively();
  panel = rules.UpdateFilePanel();
  EXPECT_EQ(panel.RoleLine, "You are an Associate for this farm.");
  // The selected file is again a monitoring one, so it is the associate role on Downs that turns
  // the status control off here.
  EXPECT_FALSE(panel.StatusEnabled);
  // An open file cannot be chosen in an open mode.
  Hill->SelectExclusively();
  Actual->SelectExclusively();
  OpenLinked(*Actual);
  EXPECT_FALSE(rules.UpdateFilePanel().OKEnabled);
}

TEST_F(CloudDialogRulesTest, MenusFollowRoleFileAndOpenFarms) {
  Hill->SelectExclusively();
  PlanB->SelectExclusively();
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  TCloudMenuStates s = rules.UpdateMenus();
  EXPECT_TRUE(s.NewFarm.Enabled);
  EXPECT_TRUE(s.DeactivateFarm.Enabled);
  // The captions are compared exactly: farm and folder names follow two spaces, file names one. No
  // folder was selected directly, so "Scenarios" in the next line comes from the folder of the
  // selected file.
  EXPECT_EQ(s.DeactivateFarm.Caption, "Deactivate Farm  \"Hill\"");
  EXPECT_EQ(s.RenameFolder.Caption, "Rename Folder  \"Scenarios\"");
  EXPECT_EQ(s.DuplicateFile.Caption, "Duplicate File \"Plan B\"");
  EXPECT_EQ(s.OpenReadOnly.Caption, "Open \"Plan B\" Read-Only");
  EXPECT_EQ(s.ShowInactive.Caption, "Hide Inactive Farms");
  EXPECT_TRUE(s.RenameFolder.Enabled);
  EXPECT_TRUE(s.NewFile.Enabled);
  EXPECT_TRUE(s.RenameFile.Enabled);
  EXPECT_TRUE(s.DeleteFile.Enabled);
  EXPECT_TRUE(s.LockFile.Enabled);
  EXPECT_FALSE(s.UnlockFile.Enabled);
  EXPECT_TRUE(s.MakePrivate.Enabled);  // the command itself refuses Scenarios
  EXPECT_FALSE(s.Both.RenameFolder);
  EXPECT_TRUE(s.Both.OpenReadOnly);
  // The private folder: Make Public, captioned with its name.
  Review->SelectExclusively();
  s = rules.UpdateMenus();
  EXPECT_TRUE(s.MakePublic.Enabled);
  EXPECT_EQ(s.MakePublic.Caption, "Make Folder  \"Review\" Public");
  EXPECT_TRUE(s.DeleteFolder.Enabled);
  // Associate and inactive farms: nothing that creates, while the lock items follow the file.
  for (TCloudFarm* farm : {Downs, Old}) {
    farm->SelectExclusively();
    // Each farm's own file, 90 or 95, is selected first. The create, rename and delete items then
    // have something to act on, so their being disabled is due to the associate role or the
    // inactive farm and not to an empty selection.
    Scene.Data.GetFarms().GetModelByID(farm == Downs ? 90 : 95)->SelectExclusively();
    s = rules.UpdateMenus();
    for (const TCloudMenuItem* item : {&s.DeactivateFarm, &s.NewFolder, &s.RenameFolder, &s.DeleteFolder, &s.MakePrivate,
                                       &s.NewFile, &s.DuplicateFile, &s.RenameFile, &s.DeleteFile})
      EXPECT_FALSE(item->Enabled) << farm->GetName() << " " << item->Caption;
    EXPECT_TRUE(s.LockFile.Enabled) << farm->GetName();
    EXPECT_TRUE(s.OpenReadOnly.Enabled);
  }
  // A file open in the program cannot be deleted, renamed, locked or unlocked.
  Hill->SelectExclusively();
  PlanB->SelectExclusively();
  OpenLinked(*PlanB);
  s = rules.UpdateMenus();
  EXPECT_FALSE(s.DeleteFile.Enabled);
  EXPECT_FALSE(s.RenameFile.Enabled);
  EXPECT_FALSE(s.LockFile.Enabled);
  // An open file can still be duplicated, because the duplicate becomes a model of its own and
  // leaves the open one as it is.
  EXPECT_TRUE(s.DuplicateFile.Enabled);
  // Offline and not in training New Farm is disabled.
  Scene.Data.GetConnect()->GoOffline();
  EXPECT_FALSE(rules.UpdateMenus().NewFarm.Enabled);
}

TEST_F(CloudDialogRulesTest, FolderCommandsCheckNames) {
  Hill->SelectExclusively();
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  // The name is trimmed and each word capitalised before it is stored, so "  second look " becomes
  // "Second Look". The second argument asks for a private folder.
  EXPECT_TRUE(rules.NewFolder("  second look ", true));
  TCloudFolder* made = Folder("Second Look");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->GetIsPrivate());
  EXPECT_TRUE(made->GetSelected());
  struct TCase {
    const char* Name;
    const char* Message;
  };
  // The comparison with existing folders ignores case, and a reserved name is refused even though
  // no such folder exists. Each refusal must add exactly one prompt, which the count taken before
  // the call checks.
  for (const TCase& c : {TCase{"scenarios", "There is already a folder called Scenarios"},
                         TCase{"invisible", "The folder name Invisible is reserved."},
                         TCase{"monitoring", "There is already a folder called Monitoring"}}) {
    const size_t before = Scene.Prompt.Shown().size();
    EXPECT_FALSE(rules.NewFolder(c.Name, false)) << c.Name;
    ASSERT_EQ(Scene.Prompt.Shown().size(), before + 1);
    EXPECT_EQ(Scene.Prompt.Shown().back().Text, c.Message);
  }
  // A name that is blank after trimming is refused as well, so no folder without a name can arise.
  EXPECT_FALSE(rules.NewFolder("   ", false));
  // Rename logs and sorts; Make Private of Scenarios is refused.
  Folder("Second Look")->SelectExclusively();
  EXPECT_TRUE(rules.RenameFolder("winter"));
  EXPECT_TRUE(Scene.Logged("Rename folder from Second Look to Winter"));
  Folder("Scenarios")->SelectExclusively();
  EXPECT_FALSE(rules.MakePrivate());
  EXPECT_EQ(Scene.Prompt.Shown().back().Text, "The Scenarios folder cannot be made private.");
  Folder("Winter")->SelectExclusively();
  EXPECT_TRUE(rules.MakePublic());
  EXPECT_EQ(Scene.Prompt.Shown().back().Text, "Folder will be visible to all Hill users.");
  EXPECT_FALSE(Folder("Winter")->GetIsPrivate());
  Scene.Prompt.Answer(TPromptButton::OK);
  EXPECT_TRUE(rules.DeleteFolder());
  EXPECT_EQ(Folder("Winter"), nullptr);
  EXPECT_TRUE(Scene.Logged("Delete folder Winter"));
}

TEST_F(CloudDialogRulesTest, FarmCommands) {
  Hill->SelectExclusively();
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  // The scripted Cancel serves a single prompt. The second call, with nothing scripted, is
  // accepted and carries out the deactivation, so the order of these two calls matters.
  Scene.Prompt.Answer(TPromptButton::Cancel);
  EXPECT_FALSE(rules.DeactivateFarm());
  EXPECT_TRUE(Hill->GetActive());
  EXPECT_TRUE(rules.DeactivateFarm());
  EXPECT_EQ(Scene.Prompt.Shown().back().Text.rfind("Deactivate Farm Hill?\r\rThis will make the farm inactive", 0), 0u);
  EXPECT_TRUE(Scene.Logged("Deactivated farm [812 | Hill]"));
  EXPECT_FALSE(Hill->GetActive());
  EXPECT_TRUE(Hill->GetDeactivated());

  // New Farm: a consultant farm, created on the service at once, selected.
  TCloudNewFarmAnswer answer;
  answer.Name = "Ridge";
  answer.RegionID = 8;
  answer.DistrictID = 2;
  answer.Area = 120.5f;
  // The leftover search "zz" would filter "Ridge" out of the list. NewFarm has to clear it, or the
  // farm just created and selected would not be seen.
  rules.FarmSearch = "zz";
  EXPECT_TRUE(rules.NewFarm(answer));
  TCloudFarm* ridge = Scene.Data.GetFarms().FindByName("Ridge");
  ASSERT_NE(ridge, nullptr);
  EXPECT_EQ(ridge->GetUserRole(), 2);
  EXPECT_EQ(ridge->GetCreatedBy(), 42);
  EXPECT_TRUE(ridge->GetSelected());
  // The test asks only that the two flags differ and leaves open which of them is set.
  EXPECT_NE(ridge->GetNewlyCreated(), ridge->GetRenamed());
  EXPECT_FLOAT_EQ(ridge->GetEstArea(), 120.5f);
  EXPECT_TRUE(rules.FarmSearch.empty());
  EXPECT_FALSE(Scene.Requests().empty());
  EXPECT_EQ(Scene.Requests().back(), "POST " + TCloudSyncScene::Path("farms"));
}

TEST_F(CloudDialogRulesTest, FileCommandsAndDrag) {
  Hill->SelectExclusively();
  Actual->SelectExclusively();
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  // New File from a menu on a Monitoring file goes to Scenarios.
  TCloudFolder* target = rules.NewFileTarget();
  ASSERT_EQ(target, Folder("Scenarios"));
  EXPECT_EQ(rules.NewFileSuggestion(*target), "New File");
  // Adding takes " new file " and stores it trimmed and capitalised. The name is then in use, so
  // the next suggestion moves from "New File" to "New File 1". A blank name gives null and adds
  // nothing.
  TCloudModel* made = rules.AddNewModel(*target, " new file ", true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "New File");
  EXPECT_TRUE(made->GetCreated());
  EXPECT_TRUE(made->GetMoved());
  EXPECT_TRUE(made->GetFiles().GetCurrent()->GetStatusChanged());
  EXPECT_EQ(made->GetFiles().GetCurrent()->GetModifiedName(), "Ann Lee");
  EXPECT_EQ(rules.NewFileSuggestion(*target), "New File 1");
  EXPECT_EQ(rules.AddNewModel(*target, "  ", true), nullptr);
  // Duplicate of the monitoring file lands in Scenarios under its own name.
  Actual->SelectExclusively();
  EXPECT_EQ(rules.DuplicateTarget(), Folder("Scenarios"));
  EXPECT_EQ(rules.DuplicateSuggestion(*Folder("Scenarios")), "Monitoring");
  // Rename and delete.
  PlanB->SelectExclusively();
  EXPECT_TRUE(rules.RenameFile("plan b2"));
  // Renaming a file keeps the case as typed, unlike new files and folders, whose names are
  // capitalised. The delete question below quotes the new name in the same way.
  EXPECT_EQ(PlanB->GetName(), "plan b2");
  EXPECT_TRUE(PlanB->GetRenamed());
  EXPECT_TRUE(rules.DeleteFile());
  EXPECT_EQ(Scene.Prompt.Shown().back().Text, "Delete File plan b2 from Hill?");
  EXPECT_TRUE(PlanB->GetDeleted());
  // Drag of 80 onto Plans moves it; onto Monitoring or its own folder nothing happens.
  EXPECT_FALSE(rules.MoveModel(Contention, Folder("Monitoring")));
  EXPECT_FALSE(rules.MoveModel(Contention, Folder("Scenarios")));
  // The target Plans would take a file, as the move of 80 shows next. It is the monitoring model
  // being dragged that is refused here.
  EXPECT_FALSE(rules.MoveModel(Actual, Folder("Plans")));
  ASSERT_TRUE(rules.MoveModel(Contention, Folder("Plans")));
  TCloudModel* moved = Folder("Plans")->GetModels().FindByID(80);
  ASSERT_NE(moved, nullptr);
  EXPECT_TRUE(moved->GetMoved());
  EXPECT_TRUE(moved->GetSelected());
  // Checked from the source side as well, since a model left in both folders would pass the checks
  // on Plans alone.
  EXPECT_EQ(Folder("Scenarios")->GetModels().FindByID(80), nullptr);
  EXPECT_TRUE(Scene.Logged("Move model [80 | Hill | Plan B (JS 12 Mar 21)] to folder Plans"));
}

TEST(CloudSmallDialogRulesTest, NewFarmRules) {
  TCloudNewFarmRules rules;
  std::vector<std::string> names;
  std::vector<int32_t> ids;
  for (const auto& region : rules.Regions()) {
    names.push_back(region.Name);
    ids.push_back(region.ID);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"", "Northland", "Waikato", "Bay of Plenty", "Taranaki",
                                             "Lower North Island", "West Coast-Tasman", "Marlborough-Canterbury",
                                             "Otago-Southland", "Australia", "UK", "International"}));
  // Position and id part company after the eighth region: there is no id 9, so index 9, Australia,
  // has id 10. Code that stores a region must take the id from the list and not the index.
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}));
  rules.Name = "Hills Farm 2";
  rules.RegionIndex = 8;  // Otago-Southland
  rules.Area = 0.1f;
  // Districts and the enabled flags are derived in Refresh, so it has to follow each change to the
  // fields before they are read. Otago-Southland requires a district, hence the disabled Create
  // until one is chosen.
  rules.Refresh();
  EXPECT_TRUE(rules.DistrictEnabled);
  EXPECT_EQ(rules.Districts.size(), 9u);
  EXPECT_FALSE(rules.CreateEnabled);
  rules.DistrictIndex = 3;
  rules.Refresh();
  EXPECT_TRUE(rules.CreateEnabled);
  // An area of 0.1 is accepted and 0.05 is not, with name, region and district unchanged, so the
  // area alone switches Create off here.
  rules.Area = 0.05f;
  rules.Refresh();
  EXPECT_FALSE(rules.CreateEnabled);
  rules.RegionIndex = 9;  // Australia
  rules.Area = 0.1f;
  rules.Refresh();
  // Australia has no districts to choose from, so Create needs only the name, the region and the
  // area there.
  EXPECT_FALSE(rules.DistrictEnabled);
  EXPECT_TRUE(rules.CreateEnabled);
  // The apostrophe and the # are dropped while letters, digits and spaces stay, which turns
  // "Hill's Farm #2" into "Hills Farm 2".
  EXPECT_EQ(TCloudNewFarmRules::FilterName("Hill's Farm #2"), "Hills Farm 2");
  // The second argument is the outcome of the name check: 1 means the name is taken, -1 that the
  // server was not reached, and 0 that it is free, which gives an empty message.
  EXPECT_EQ(TCloudNewFarmRules::NameCheckMessage("Hills Farm 2", 1),
            "There is already a Tovrel farm called Hills Farm 2.\r\rTry adding more information to the name (e.g. "
            "district or owner) to make it unique.");
  EXPECT_EQ(TCloudNewFarmRules::NameCheckMessage("X", -1), "Problem creating farm - unable to connect to the server.");
  EXPECT_EQ(TCloudNewFarmRules::NameCheckMessage("X", 0), "");
  EXPECT_EQ(TCloudNewFarmRules::AreaText(12.34f), "12.3 ha");
  EXPECT_EQ(TCloudNewFarmRules::AreaText(5), "5.0 ha");
  EXPECT_EQ(CloudNewFolderPublicCaption("Hill"), "Public (visible to all Hill users)");
  EXPECT_EQ(CloudNewFolderPrivateCaption("Hill"), "Private (visible to Hill consultants only)");
}

TEST_F(CloudDialogRulesTest, NewModelRulesOfferWritableFarmsAndNoMonitoring) {
  TCloudNewModelRules rules(Scene.Data);
  Downs->SelectExclusively();
  rules.LoadFarms();
  // Downs is left out because the user is an associate there, and Old because it is inactive. The
  // selection of Downs therefore cannot carry over, and the choice falls on Hill.
  ASSERT_EQ(rules.Farms().size(), 1u);
  EXPECT_EQ(rules.SelFarm, Hill);
  rules.LoadFolders();
  for (TCloudFolder* folder : rules.Folders()) EXPECT_NE(folder->GetName(), "Monitoring");
  EXPECT_EQ(rules.SelFolder, Folder("Scenarios"));
  rules.SuggestName();
  EXPECT_EQ(rules.SelName, "New File");
  EXPECT_TRUE(rules.OKEnabled);
  rules.EditName("   ");
  EXPECT_FALSE(rules.OKEnabled);
  // A farm without folders gets "Scenarios" as soon as it is chosen.
  TCloudFarm& bare = cloud_tree::AddFarm(Scene.Data, 950, "Bare");
  bare.SetUserRole(2);
  rules.LoadFarms();
  // Bare was appended to the manifest after its sort, so it follows Hill in the list and has index
  // 1.
  rules.ChooseFarm(1);
  EXPECT_EQ(rules.SelFarm, &bare);
  ASSERT_NE(bare.GetFolders().FindByName("Scenarios"), nullptr);
  EXPECT_EQ(rules.SelFolder, bare.GetFolders().FindByName("Scenarios"));
}

// The status dialog over the monitoring model 77 with a farm whose run is July 2023 - June 2024 and current month
// ACurrent.
class CloudStatusRulesTest : public CloudDialogRulesTest {
protected:
  // Positions in the month list count from the start of this run: July 2023 is 0, March 2024 is 8
  // and June 2024 is 11.
  TFarm& RunFarm(int ACurrent) {
    TFarm& farm = Scene.DemoFarm(Scene.Env.Set());
    farm.GetCloud().SetIsMonitoring(true);
    farm.GetCal()->GetRun().SetStart1Code(202307);
    farm.GetCal()->GetRun().SetCount(12);
    farm.GetCal()->SetCurrent1Code(ACurrent);
    return farm;
  }
};

TEST_F(CloudStatusRulesTest, FarmerAsksTheConsultantToReview) {
  Hill->SetUserRole(1);
  Actual->GetFiles().GetCurrent()->SetStatusID(0);
  TCloudStatusRules rules(*Actual, &RunFarm(202402));
  EXPECT_FALSE(rules.GetConsultant());
  EXPECT_EQ(rules.GetMonthText(), "February 2024");
  EXPECT_EQ(rules.Months().front(), "Jul 23");
  EXPECT_EQ(rules.MonthCodeOf("Mar 24"), 202403);
  // A month outside the run has no code: "Mar 24" gives 202403, while "Mar 25", a year later,
  // gives 0.
  EXPECT_EQ(rules.MonthCodeOf("Mar 25"), 0);
  // The month after the file's February 2024 is preselected. The assertion also guards the
  // subscript in the next line.
  ASSERT_EQ(rules.MonthIndex, 8);
  EXPECT_EQ(rules.Months()[8], "Mar 24");
  EXPECT_FALSE(rules.VerifiedEnabled);
  rules.ClickUpdated(true);
  EXPECT_TRUE(rules.Email);
  EXPECT_EQ(rules.EmailCaption, "Send email to Consultant");
  EXPECT_TRUE(rules.EmailEnabled);
  EXPECT_FALSE(rules.VerifiedEnabled);
  // For a farmer, ticking Updated turns status 0 into 11 on the current version. No version is
  // added, as the count at the end of the test shows; that happens in the consultant's review
  // below.
  EXPECT_EQ(rules.ApplyStatus(), 11);
  TCloudFile& file = *Actual->GetFiles().GetCurrent();
  EXPECT_EQ(file.GetStatusID(), 11);
  EXPECT_TRUE(file.GetStatusChanged());
  EXPECT_TRUE(Scene.Logged("Updated status; New code 11 for Model 77"));
  EXPECT_EQ(Actual->GetFiles().GetCount(), 1);
}

TEST_F(CloudStatusRulesTest, ConsultantsReviewStartsTheNextMonth) {
  Actual->GetFiles().GetCurrent()->SetStatusID(2);
  TFarm& farm = RunFarm(202402);
  TCloudStatusRules rules(*Actual, &farm);
  EXPECT_TRUE(rules.Updated);
  EXPECT_TRUE(rules.Verified);
  EXPECT_FALSE(rules.UpdatedEnabled);
  EXPECT_TRUE(rules.MonthEnabled);
  EXPECT_EQ(rules.ApplyStatus(), 2);
  // Applying a completed review closes one version and opens another. The old one keeps status 2
  // at index 0, and the new current one takes the next month, 202403, with status 0. The farm's
  // calendar moves to the same month, so farm and manifest agree.
  ASSERT_EQ(Actual->GetFiles().GetCount(), 2);
  EXPECT_EQ(Actual->GetFiles().GetFile(0)->GetStatusID(), 2);
  TCloudFile& next = *Actual->GetFiles().GetCurrent();
  EXPECT_EQ(next.GetMonthCode(), 202403);
  EXPECT_EQ(next.GetStatusID(), 0);
  EXPECT_TRUE(next.GetStatusChanged());
  EXPECT_EQ(farm.GetCal()->GetCurrent1Code(), 202403);
  EXPECT_FALSE(next.GetNoFile());
}

TEST_F(CloudStatusRulesTest, LastMonthAddsNoVersionAndAnUnreadableCopyLeavesCancel) {
  Actual->GetFiles().GetCurrent()->SetStatusID(2);
  Actual->GetFiles().GetCurrent()->SetMonthCode(202406);
  TCloudStatusRules rules(*Actual, &RunFarm(202406));
  // June 2024 is the last month of the run, so the preselection stays on index 11 and applying the
  // status has no following month to start a version for.
  EXPECT_EQ(rules.MonthIndex, 11);
  rules.ApplyStatus();
  EXPECT_EQ(Actual->GetFiles().GetCount(), 1);

  // A null farm stands for a cached copy that could not be read. Without its run there are no
  // months to offer, so the controls go off together and OK with them.
  TCloudStatusRules none(*Actual, nullptr);
  EXPECT_TRUE(none.GetDisabled());
  EXPECT_FALSE(none.OKEnabled);
  EXPECT_FALSE(none.UpdatedEnabled || none.VerifiedEnabled || none.MonthEnabled || none.EmailEnabled);
  EXPECT_EQ(none.EmailCaption, "Send email");
}

// The OK action over cached copies of 77, 78 and 79, with the cloud link installed as the program installs it.
class CloudDialogOKTest : public CloudDialogRulesTest {
protected:
  CloudDialogOKTest() {
    for (TCloudModel* model : {Actual, Plan, PlanB}) {
      // The set is local to each pass: its farm serves only as content for the cache file, and it
      // never appears among the open farms the tests count.
      TFarmData set(nullptr);
      TFarm& farm = Scene.DemoFarm(set);
      farm.GetCloud().SetIsMonitoring(model->GetIsMonitoring());
      // The run July 2023 to June 2024 has to contain 77's February 2024, since the Monitoring
      // folder demands that its month lies in the file's date range.
      if (model == Actual) {
        farm.GetCal()->GetRun().SetStart1Code(202307);
        farm.GetCal()->GetRun().SetCount(12);
      }
      EXPECT_TRUE(model->GetFiles().GetCurrent()->SaveToCache(farm, false));
    }
    Actual->GetFiles().GetCurrent()->SetMonthCode(202402);  // the save took the farm's month
    SetFarmCloudLink(&Link);
  }
  // The installed link is global and points at a member of this fixture, so it is taken out before
  // that member is destroyed. Otherwise the next user of the link would reach a dead object.
  ~CloudDialogOKTest() override { SetFarmCloudLink(nullptr); }
  TOpenFarmList& Open() const { return Scene.Env.Set().GetFarms(); }
  // Counts the model updates sent to the service whose body sets the lock to AValue: "true" for
  // taking a lock, "false" for giving one up. The count runs over the whole test and not from the
  // last action.
  int LockRequests(const std::string& AValue) const {
    int n = 0;
    for (const auto& r : Scene.Server.Records())
      if (r.Target.find("models/update-model/") != std::string::npos &&
          r.Body.find("<Locked>" + AValue + "</Locked>") != std::string::npos)
        ++n;
    return n;
  }
  TCloudFarmLink Link{Scene.Data};
};

TEST_F(CloudDialogOKTest, OpeningReplacesTheFarmsAndLocksTheFile) {
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  // Opening 77 first gives the dialog an open farm to replace and a lock to release. The user
  // already holds that lock, so no request is sent for it, which is why exactly one "true" is
  // counted later, for 79.
  ASSERT_TRUE(rules.OpenModel(*Actual, false, true));
  EXPECT_TRUE(Actual->GetLockedByMe());
  Hill->SelectExclusively();
  PlanB->SelectExclusively();
  const size_t before = Scene.Server.Records().size();
  rules.OKCommand();
  EXPECT_TRUE(rules.GetOK());
  ASSERT_EQ(Open().GetCount(), 1);
  TFarm& opened = *Open().GetFarm(0);
  EXPECT_EQ(opened.GetCloud().GetModel(), PlanB);
  EXPECT_FALSE(opened.GetReadOnly());
  EXPECT_FALSE(Actual->GetLocked());
  EXPECT_TRUE(PlanB->GetLockedByMe());
  EXPECT_TRUE(PlanB->NeedsUpdate);
  EXPECT_GT(Scene.Server.Records().size(), before);
  EXPECT_EQ(LockRequests("false"), 1);  // 77's, which the user held
  EXPECT_EQ(LockRequests("true"), 1);
  const TPersistList& recent = GetPersist().Recent();
  ASSERT_TRUE(recent.Any());
  // The newest entry stands last, and its text joins the model's id and its shown name with "::".
  EXPECT_EQ(recent.GetItem(recent.Count() - 1), "79::Hill | Plan B");
  EXPECT_TRUE(Scene.Logged("Load Model [79 | Hill | Plan B]"));
  EXPECT_FALSE(rules.GetAutoImportDue());

  // 78, locked by Bob, opens read-only and without a lock; dtAdd keeps the open farm.
  TCloudDialogRules add(Scene.Data, dtAdd, &Scene.Env.Set());
  Plan->SelectExclusively();
  add.OKCommand();
  ASSERT_EQ(Open().GetCount(), 2);
  EXPECT_TRUE(Open().GetFarm(1)->GetReadOnly());
  EXPECT_EQ(Plan->GetLockName(), "Bob");
  EXPECT_EQ(LockRequests("true"), 1);
}

TEST_F(CloudDialogOKTest, AnUnreadableFileIsClosedAndTheOthersOpen) {
  // Overwrites the cached copy of 78 with text that is no farm file, so reading fails while its
  // manifest entry stays intact.
  std::ofstream(Plan->GetFiles().GetCurrent()->GetFilePath(), std::ios::binary | std::ios::trunc) << "broken";
  Hill->SelectExclusively();
  Plan->SelectExclusively();
  // Added to the selection of 78 so that one OK has two files to open. The failure of the first
  // must neither stop the second nor leave an empty farm in the set, and the dialog still ends
  // with OK.
  PlanB->SetSelected(true);
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  rules.OKCommand();
  EXPECT_TRUE(rules.GetOK());
  ASSERT_EQ(Open().GetCount(), 1);
  EXPECT_EQ(Open().GetFarm(0)->GetCloud().GetModel(), PlanB);
  EXPECT_EQ(Scene.Prompt.Shown().back().Text, "Could not open file.");
  EXPECT_TRUE(Scene.LoggedStart("Problem opening file [78 | Hill | Plan]"));
}

TEST_F(CloudDialogOKTest, SelectLeavesTheChoiceInTheManifest) {
  Hill->SelectExclusively();
  PlanB->SelectExclusively();
  TCloudDialogRules rules(Scene.Data, dtSelect, &Scene.Env.Set());
  rules.OKCommand();
  EXPECT_TRUE(rules.GetOK());
  EXPECT_EQ(Open().GetCount(), 0);
  TCloudSelection selection;
  // Select hands over a description of the file instead of opening it: the path is that of the
  // cached copy, and no farm is added to the open set.
  ASSERT_TRUE(rules.GetSelection(selection));
  EXPECT_EQ(selection.PseudoFileName1, "Hill | Plan B");
  EXPECT_EQ(selection.FilePath, PlanB->GetFiles().GetCurrent()->GetFilePath());
  EXPECT_EQ(selection.FarmName, "Hill");
  EXPECT_FALSE(FarmCloudSelectModel(selection));  // the plain link shows no dialog
}

TEST_F(CloudDialogOKTest, SavingRefusesAndAsks) {
  TCloudDialogRules rules(Scene.Data, dtSave, &Scene.Env.Set());
  Hill->SelectExclusively();
  TFarm& farm = Scene.DemoFarm(Scene.Env.Set());
  farm.GetCloud().SetIsMonitoring(true);
  struct TCase {
    bool LongTerm;
    int Start, Current;
    const char* Message;
  };
  // The long-term check needs no months, so Current is 0 there. In the second case the run from
  // 202407 covers July 2024 to June 2025 and so misses February 2024, the month of file 77.
  for (const TCase& c : {TCase{true, 202307, 0, "Can't save a long-term file into Monitoring."},
                         TCase{false, 202407, 202408,
                               "The Monitoring file for February 2024 must include February 2024 in its date range."}}) {
    farm.GetGeneral().SetLongTerm(c.LongTerm);
    farm.GetCal()->GetRun().SetStart1Code(c.Start);
    farm.GetCal()->GetRun().SetCount(12);
    farm.GetCal()->SetCurrent1Code(c.Current);
    Actual->SelectExclusively();
    EXPECT_FALSE(rules.SaveToCloud());
    EXPECT_EQ(Scene.Prompt.Shown().back().Text, c.Message);
  }
  EXPECT_TRUE(rules.GetHadSaveWarning());
  // A refused save counts as a warning already given, so the dialog closes without asking again.
  // Where nothing was tried, as in the next test, closing does ask.
  EXPECT_TRUE(rules.CanClose());

  // Over 79 from a farm linked to 77: the question; Cancel saves nothing, OK moves the lock.
  farm.GetGeneral().SetLongTerm(false);
  farm.GetCloud().SetModel(Actual);
  farm.GetCloud().SetFarmID(812);
  // The user holds 77's lock before saving so that its release can be seen: accepting the question
  // must free 77, lock 79 and relink the farm to 79, while cancelling leaves the link on 77.
  Actual->Lock();
  PlanB->SelectExclusively();
  Scene.Prompt.Answer(TPromptButton::Cancel);
  EXPECT_FALSE(rules.SaveToCloud());
  EXPECT_EQ(Scene.Prompt.Shown().back().Text, "Replace the Hill Plan B file with this file?");
  EXPECT_EQ(farm.GetCloud().GetModel(), Actual);
  Scene.Prompt.Answer(TPromptButton::OK);
  ASSERT_TRUE(rules.SaveToCloud());
  EXPECT_FALSE(Actual->GetLocked());
  EXPECT_TRUE(PlanB->GetLockedByMe());
  EXPECT_EQ(farm.GetCloud().GetModelID(), 79);
  EXPECT_TRUE(Scene.Logged("Saving file [79 | Hill | Plan B]"));
}

TEST_F(CloudDialogOKTest, SavingAsANewFile) {
  // The farm starts out linked to a third cloud farm, so the 812 expected after saving can come
  // only from the save into Hill.
  TCloudFarm& other = cloud_tree::AddFarm(Scene.Data, 777, "Elsewhere");
  other.SetUserRole(2);
  TCloudDialogRules rules(Scene.Data, dtSave, &Scene.Env.Set());
  TFarm& farm = Scene.DemoFarm(Scene.Env.Set());
  farm.GetCloud().SetFarmID(777);
  farm.GetCal()->SetCurrent1Code(202508);
  Hill->SelectExclusively();
  // Closing before any save asks.
  Scene.Prompt.Answer(TPromptButton::Cancel);
  EXPECT_FALSE(rules.CanClose());
  EXPECT_EQ(Scene.Prompt.Shown().back().Text, "File was not saved to new location.\rAre you sure you would like to exit?");

  // The empty Monitoring folder of a farm asks first.
  TCloudFolder& monitoring = *Downs->GetFolders().FindByName("Monitoring");
  Downs->SetUserRole(2);
  Downs->SelectExclusively();
  monitoring.GetModels().GetModel(0)->Delete();
  monitoring.SelectExclusively();
  Scene.Prompt.Answer(TPromptButton::Cancel);
  EXPECT_FALSE(rules.SaveToCloud());
  EXPECT_EQ(Scene.Prompt.Shown().back().Text, "Save this file as the Downs monitoring file?");

  Hill->SelectExclusively();
  Folder("Scenarios")->SelectExclusively();
  int caret = 0;
  rules.TypeNewFileName("plan c", caret);
  const size_t before = Scene.Server.Records().size();
  const int recent = GetPersist().Recent().Count();
  ASSERT_TRUE(rules.SaveToCloud());
  TCloudModel* made = Folder("Scenarios")->GetModels().FindByName("Plan C");
  ASSERT_NE(made, nullptr);
  // A model not yet known to the service has the id 0. It therefore gets no lock request and no
  // entry in the recent list, whose entries begin with the id.
  EXPECT_EQ(made->GetID(), 0);
  EXPECT_TRUE(made->GetCreated());
  EXPECT_TRUE(made->GetMoved());
  EXPECT_FALSE(made->GetIsMonitoring());
  EXPECT_TRUE(made->GetFiles().GetCurrent()->GetStatusChanged());
  EXPECT_FALSE(made->GetFiles().GetCurrent()->GetNoFile());
  // The current month 202508 set above is reset to 0, because a file saved outside Monitoring does
  // not follow a monitoring month.
  EXPECT_EQ(farm.GetCal()->GetCurrent1Code(), 0);
  EXPECT_EQ(farm.GetCloud().GetModel(), made);
  EXPECT_EQ(farm.GetCloud().GetFarmID(), 812);
  EXPECT_TRUE(farm.GetCloud().GetIsCloud());
  EXPECT_TRUE(Scene.Logged("Saving file [0 | Hill | Plan C]"));
  EXPECT_EQ(GetPersist().Recent().Count(), recent);
  EXPECT_EQ(Scene.Server.Records().size(), before);  // no lock request for a file without an id
}

TEST_F(CloudDialogOKTest, NewAndDuplicatedFilesGetTheirFirstVersion) {
  Hill->SetRegionID(11);
  Hill->SetEstArea(250);
  Hill->SelectExclusively();
  Actual->SelectExclusively();
  TCloudDialogRules rules(Scene.Data, dtOpen, &Scene.Env.Set());
  TCloudModel* made = rules.AddNewModel(*rules.NewFileTarget(), "new file", true);
  ASSERT_NE(made, nullptr);
  // Adding a model creates only its manifest entry; its content is written in this separate step.
  // Reading it back into a separate set checks the stored file itself: long-term, named after the
  // cloud farm, with one pastoral block.
  ASSERT_TRUE(rules.WriteEmptyFarm(*made));
  TFarmData check(nullptr);
  TFarm& farm = check.AddFarm();
  ASSERT_TRUE(made->GetFiles().GetCurrent()->LoadFromCache(farm, false));
  EXPECT_TRUE(farm.GetGeneral().GetLongTerm());
  EXPECT_EQ(farm.GetName(), "Hill");
  ASSERT_EQ(farm.GetPlan()->GetPastoralBlockCount(), 1);

  Actual->SelectExclusively();
  TCloudModel* copy = rules.AddNewModel(*rules.DuplicateTarget(), rules.DuplicateSuggestion(*Folder("Scenarios")), false);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Monitoring");
  EXPECT_EQ(copy->GetFolder(), Folder("Scenarios"));
  // The copy's content comes from 77's cached version. Afterwards the new model must no longer be
  // flagged as having no file.
  EXPECT_TRUE(rules.WriteCopy(*Actual, *copy));
  EXPECT_FALSE(copy->GetFiles().GetCurrent()->GetNoFile());
}

}  // namespace
