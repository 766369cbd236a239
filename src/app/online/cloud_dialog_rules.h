#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/core/farm_cloud_link.h"

class TCloudData;
class TCloudFarm;
class TCloudFolder;
class TCloudModel;
class TFarmData;

// The cloud file dialog apart from its widgets: what its lists, file panel, menus and buttons show over the manifest
// (TCloudData) and the set of open farms, and the changes its commands make given the user's answers. The selection
// lives in the manifest (the farms', folders' and models' Selected), so it survives the dialog and the
// synchronisations; the form shows the rows and panel these rules build and feeds the user's clicks back. Questions
// whose answer is a yes or no go through the message prompt; names are asked by the form and handed in.
//
// Colours are 0x00BBGGRR, as the manifest keeps them.

// One row of the farm list: the row's cells, its first cell's icon (an index of the dialog's image list), grey cells
// for an inactive farm, and whether it is selected.
struct TCloudFarmRow {
  TCloudFarm* Farm = nullptr;
  std::string Name, Month, Status, Edited;
  int Icon = 9;
  bool Grey = false;
  bool Selected = false;
};

// The farm list as LoadFarmList leaves it, with what it decides of the controls around it.
struct TCloudFarmRows {
  std::vector<TCloudFarmRow> Rows;
  std::string Header;          // the user's display name
  bool ListVisible = false;    // otherwise "Click on the New Farm button to get started..." shows
  bool NewFileEnabled = false;
  bool FolderEnabled = false;  // also the file search box
  bool ClearFileSearch = false;
};

enum class TCloudRowKind { Folder, File, ContentionCopy, ContentionLink };

// One row of the file list: a folder header, a file item, or one of a contention copy's two lines.
struct TCloudFileRow {
  TCloudRowKind Kind = TCloudRowKind::File;
  TCloudFolder* Folder = nullptr;
  TCloudModel* Model = nullptr;
  std::string Caption;
  int Icon = -1;
  int32_t Color = 0;       // header: the folder colour; link: blue
  int32_t TextColor = 0;   // header: white
  int32_t BackColor = 0;
  bool Selectable = true;
  bool Expandable = false;
  bool Expanded = false;
  bool Enabled = true;
  bool Draggable = false;
  bool Selected = false;
  bool Underlined = false;
  int LeftMargin = 0;
  double RelSize = 1.0;
};

struct TCloudFileRows {
  std::vector<TCloudFileRow> Rows;
  std::string Header;      // "&" doubled, or "2 Farms"
  bool MultiSelect = false;
  int32_t ListColor = -1;  // -1: the list's own colour
};

// The right column as UpdateFilePanel leaves it.
struct TCloudFilePanel {
  bool InfoVisible = false, MonitoringVisible = false, NewFileVisible = false, CommentVisible = false,
       SaveWarningVisible = false;
  std::string FileHeader, LockLine, PriceCodeLine, ModifiedLine, ByLine, RoleLine;
  std::string Month, Status, NoteCaption, NoteText, SaveWarningLine;
  bool StatusEnabled = false;
  bool FileEnabled = false, FolderEnabled = false;
  bool OKEnabled = false;
  std::string OKCaption;
  bool NameReadOnly = false;
  bool SetName = false;  // the name box takes NameText
  std::string NameText;
};

struct TCloudMenuItem {
  bool Enabled = false;
  bool Visible = true;
  std::string Caption;
};

// Every item of the Farm, Folder and File menus, with the buttons the menus govern. Twin items of the folder-and-file
// menu take their namesakes' enabled states; their visibility is in Both and their captions are as designed.
struct TCloudMenuStates {
  TCloudMenuItem NewFarm, DeactivateFarm, ShowInactive;
  TCloudMenuItem NewFolder, RenameFolder, DeleteFolder, MakePrivate, MakePublic;
  TCloudMenuItem NewFile, DuplicateFile, RenameFile, DeleteFile, LockFile, UnlockFile, OpenReadOnly;
  std::string InactiveButton;  // "Show Inactive" or "Hide Inactive"
  struct {
    bool RenameFolder = false, DeleteFolder = false, MakePrivate = false, MakePublic = false;
    bool DuplicateFile = false, RenameFile = false, DeleteFile = false, OpenReadOnly = false;
  } Both;
};

// The columns and the two buttons of the dialog at a client width.
struct TCloudDialogLayout {
  int LeftWidth = 0, RightWidth = 0;
  int OKLeft = 0, CancelLeft = 0, ButtonWidth = 75;
};

// The answers of the new-farm dialog.
struct TCloudNewFarmAnswer {
  std::string Name;
  int32_t RegionID = 0;
  int32_t DistrictID = 0;
  float Area = 0;
  bool IsReal = true;
  std::string GSTNumber;
};

class TCloudDialogRules {
public:
  TCloudDialogRules(TCloudData& AData, TCloudDialogMode AMode, TFarmData* AOpenFarms);

  TCloudData& Data() const { return FData; }
  TCloudDialogMode GetMode() const { return FMode; }
  // dtWelcome, dtOpen and dtAdd.
  bool GetOpenMode() const { return FMode == dtWelcome || FMode == dtOpen || FMode == dtAdd; }
  std::string GetCaption() const;       // with the connection's suffix
  std::string GetActionLabel() const;
  std::string GetCancelCaption() const;
  std::string GetDatabaseLabel() const;
  static TCloudDialogLayout Layout(int AClientWidth);

  // The search boxes' texts and the new-file name box.
  std::string FarmSearch;
  std::string FileSearch;
  std::string NewFileName;

  int GetSortColumn() const { return FSortCol; }
  bool GetSortReverse() const { return FSortReverse; }
  // A click on a header cell: the same column flips the direction, another sorts ascending; the farms are sorted.
  void SortBy(int AColumn);
  static const char* ColumnCaption(int AColumn);

  TCloudFarmRows LoadFarmList();
  TCloudFileRows LoadFileList();
  TCloudFilePanel UpdateFilePanel() const;
  TCloudMenuStates UpdateMenus() const;

  // Selection changes fed back from the lists: the farms take their rows' states (then the visibility of several
  // farms and the reserved folders of the selected one); a header selects its folder exclusively; a file item selects
  // its model exclusively (or joins the selection with AAdd). Expanding a header stores the folder's state.
  void SelectFarms(const std::vector<TCloudFarm*>& AFarms);
  void SelectFolder(TCloudFolder& AFolder);
  void SelectModel(TCloudModel& AModel, bool AAdd = false);
  void SetExpanded(TCloudFolder& AFolder, bool AExpanded);
  // The new-file name box: capitalised, the caret kept where it was.
  void TypeNewFileName(const std::string& AText, int& ACaret);

  // The commands, given the user's answers. Each is false when it changed nothing.
  bool NewFarm(const TCloudNewFarmAnswer& AAnswer);
  std::string DeactivateQuestion() const;
  bool DeactivateFarm();
  void ToggleInactive();
  bool NewFolder(const std::string& AName, bool APrivate);
  bool RenameFolder(const std::string& AName);
  bool DeleteFolder();
  // Make Private shows the refusal for "Scenarios" itself and asks the confirmation through the message prompt.
  bool MakePrivate();
  bool MakePublic();
  // The folder and suggested name of New File from a menu item (the folder "Scenarios" made when it is needed).
  TCloudFolder* NewFileTarget() const;
  std::string NewFileSuggestion(TCloudFolder& AFolder) const;
  TCloudFolder* DuplicateTarget() const;
  std::string DuplicateSuggestion(TCloudFolder& AFolder) const;
  // Adds the model of New File (its name capitalised) or Duplicate File (as typed) to the folder, set up as a new
  // file; nullptr for a blank name.
  TCloudModel* AddNewModel(TCloudFolder& AFolder, const std::string& AName, bool ACapitalise);
  bool RenameFile(const std::string& AName);
  bool DeleteFile();
  void LockFile();
  void UnlockFile();
  // A drag of ASource onto ATarget's folder.
  bool MoveModel(TCloudModel* ASource, TCloudFolder* ATarget);

  // New File's empty farm (long-term, named after the cloud farm, defaults, a block of the farm's area) and
  // Duplicate File's copy of the selected model's current version, each written as AModel's first version. False
  // when nothing was written.
  bool WriteEmptyFarm(TCloudModel& AModel);
  bool WriteCopy(TCloudModel& ASource, TCloudModel& AModel);

  // The start of a showing: OK false, the monitoring folders expanded.
  void BeginShow();
  // The OK command (nothing while OK is disabled, as the panel says): opens the selected files (open modes), saves
  // the current farm (dtSave) or downloads the choice (dtSelect). The outcome is GetOK; an automatic import may be
  // due afterwards, which the form runs (RunAutoImport) once it has hidden the dialog.
  void OKCommand();
  bool GetOK() const { return FOK; }
  void Cancel() { FOK = false; }
  bool GetAutoImportDue() const { return FAutoImport; }
  void RunAutoImport();
  // Opens the model's current version as a new farm of the open set. Failures show "Could not open file.".
  bool OpenModel(TCloudModel& AModel, bool AClearFirst, bool ATakeLock);
  // Open Read-Only: the dialog's OK stays false; the form closes the dialog.
  void OpenReadOnly();
  // Saves the set's current farm into the selected file, or a new one in the selected folder.
  bool SaveToCloud();
  bool GetHadSaveWarning() const { return FHadSaveWarning; }
  // The close query: in dtSave after no save and no refusal the user is asked; false keeps the dialog open.
  bool CanClose();

  // The select mode's choice as the manifest holds it; false without a selected model.
  bool GetSelection(TCloudSelection& ASelection) const;

  // A selected model is open in the set of open farms.
  bool IsOpen(const TCloudModel* AModel) const;

private:
  void Log(const std::string& ALine) const;
  TCloudData& FData;
  TCloudDialogMode FMode;
  TFarmData* FOpen;
  int FSortCol = 0;
  bool FSortReverse = false;
  bool FOK = false;
  bool FHadSaveWarning = false;
  bool FAutoImport = false;
  // The open step of one chosen file, read-only where it must be; notes whether an automatic import is due.
  void OpenChosen(TCloudModel& AModel, bool AClearFirst);
};

// The icon of a model's file item (before the open-file rule).
int CloudModelIcon(const TCloudModel& AModel);
