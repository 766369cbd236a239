/*
 * Carries out the commands that open, reopen, save and export farms, as local files or through the
 * cloud link. An open command takes its paths from a dialog or the recent list, brings a farm
 * forward if its file is open already, and otherwise reads it into a new farm, splits its plans
 * and resolves transfers. Saving goes to the cloud cache, to a file chosen earlier in this run, or
 * to a dialog. FChosenFiles holds which file a farm may be written to without asking, and must be
 * pruned before farms are added. FSavedOK carries a save's outcome to SaveChangesFirst.
 */
#include "app/files/parvolin_filer.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "app/files/save_changes_question.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "common/app/app_log.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/persist_list.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/suppressed_notices.h"
#include "import/farmiq/import_data.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/farm_path.h"
#include "model/core/general.h"
#include "model/core/group_index.h"
#include "model/core/open_farm_list.h"
#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "platform/clock/clock.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/prompt/message_prompt.h"

namespace fs = std::filesystem;

namespace {

const char* const kOpenFilter =
    "Tovrel files (*.tvx;*.tvd;*.pvl;*.tvxi;*.tvxg;*.pvg;*.json;*.zip) "
    "|*.tvx;*.tvd;*.pvl;*.tvxi;*.tvxg;*.pvg;*.json;*.zip";
// The same patterns with *.tvm added, offered by OpenLocal while the diagnostic feature is active.
const char* const kOpenFilterDiagnostic =
    "Tovrel files (*.tvx;*.tvd;*.pvl;*.tvxi;*.tvxg;*.pvg;*.json;*.zip;*.tvm) "
    "|*.tvx;*.tvd;*.pvl;*.tvxi;*.tvxg;*.pvg;*.json;*.zip;*.tvm";
const char* const kSaveFilter = "Tovrel files (*.tvx;*.tvd;*.pvl;*.tvxi;*.tvxg;*.pvg) |*.tvx;*.tvd;*.pvl;*.tvxi;*.tvxg;*.pvg";

// Plain ASCII letters only: the bytes of an accented UTF-8 letter fall outside a to z and pass
// through Upper unchanged, so raising a name's letters cannot break its encoding.
bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
char Upper(char c) { return IsLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string AText) {
  for (char& c : AText) c = Upper(c);
  return AText;
}

// The folder of a path, with its trailing separator; empty for a name alone.
std::string Folder(const std::string& APath) { return PathPart(APath); }

// The path with the extension of its file name replaced by AExtension (".json", ".json.zip", ".xml").
std::string WithExtension(const std::string& APath, const std::string& AExtension) {
  return RemoveExtension(APath) + AExtension;
}

// The length is tested first, since the subtraction is unsigned and would wrap round for a text
// shorter than the tail. "North.TVX" ends with ".tvx" here.
bool EndsWithNoCase(const std::string& AText, const std::string& ATail) {
  return AText.size() >= ATail.size() && UpperAscii(AText.substr(AText.size() - ATail.size())) == UpperAscii(ATail);
}

}  // namespace

namespace {

// The FarmIQ import in its automatic form (not a test, no file), through the program's cloud connection.
void RunAutomaticImport(TFarm& AFarm) {
  // Uses FindFarmData and tests each step, so the import is quietly left out when there is no farm
  // data, cloud data or connection.
  TFarmData* set = FindFarmData();
  TCloudData* cloud = set ? set->GetCloud() : nullptr;
  if (!cloud || !cloud->GetConnect()) return;
  TImportData import(*cloud->GetConnect());
  import.Execute(AFarm, false, true, "");
}

}  // namespace

// The automatic import is held as a replaceable callback; ReopenFromCloud tests that it is set
// before calling it.
TParvolinFiler::TParvolinFiler(TFarmData& AFarms) : FFarms(AFarms), FOnAutoImport(RunAutomaticImport) {}

TParvolinFiler::TParvolinFiler() : TParvolinFiler(GetFarmData()) {}

void TParvolinFiler::Log(const std::string& AText) { FFarms.GetAppLog().LogToFile(AText); }

// The time is read once, so the undo log, the set and the farm are purged against the same moment.
// The undo log is purged on every call, the other two only when asked for; a null AFarm means no
// single farm.
void TParvolinFiler::Purge(bool AWholeSet, TFarm* AFarm) {
  const double now = GetClock().Now();
  GetUndoLog().Purge(now);
  if (AWholeSet) FFarms.Purge(now);
  if (AFarm) AFarm->Purge(now);
}

// The files chosen in this run.

void TParvolinFiler::PruneChosenFiles() {
  // Compares addresses only, because a record's farm may have been closed and its pointer must not
  // be followed. A record left behind could match a later farm at the same address, and
  // SaveToCloud would then take that farm's file as already chosen.
  std::erase_if(FChosenFiles, [this](const TChosenFile& AChosen) {
    for (int i = 0; i < FFarms.GetFarms().GetCount(); ++i)
      if (FFarms.GetFarms().GetFarm(i) == AChosen.Farm) return false;
    return true;
  });
}

// Keeps at most one record for a farm: the old one goes before the new one is added. An empty path
// just removes the record, after which a save without a cloud link asks for a file.
void TParvolinFiler::SetChosenFile(const TFarm& AFarm, const std::string& APath) {
  PruneChosenFiles();
  std::erase_if(FChosenFiles, [&AFarm](const TChosenFile& AChosen) { return AChosen.Farm == &AFarm; });
  if (!APath.empty()) FChosenFiles.push_back({&AFarm, APath});
}

std::string TParvolinFiler::ChosenFile(const TFarm& AFarm) {
  PruneChosenFiles();
  for (const TChosenFile& chosen : FChosenFiles)
    if (chosen.Farm == &AFarm) return chosen.Path;
  return {};
}

// A file already open.

TFarm* TParvolinFiler::FindOpenFile(const std::string& APath) const {
  // Returns the open farm that stands for this file, or null. An empty path matches nothing, and
  // farms without a file name are passed over.
  if (APath.empty()) return nullptr;
  const fs::path wanted = fs::path(MendOldFarmExtension(APath)).lexically_normal();
  const TOpenFarmList& farms = FFarms.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i) {
    TFarm* farm = farms.GetFarm(i);
    const std::string own = farm->GetFileNameWithPath();
    if (own.empty()) continue;
    // With the error code these calls report failure instead of throwing, so a path that cannot be
    // reached counts as no match and the search goes on to the comparison by name.
    std::error_code error;
    if (fs::equivalent(APath, own, error)) return farm;
    // A farm read from a ".tvd" file is named after the ".tvx" it will be saved as, which need not exist yet.
    if (!fs::exists(own, error) && fs::path(own).lexically_normal() == wanted) return farm;
  }
  return nullptr;
}

// Looks the remembered pointer up among the open farms before giving it out, so a farm closed
// since then yields null and not a dangling pointer.
TFarm* TParvolinFiler::GetBroughtForward() const {
  const TOpenFarmList& farms = FFarms.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i)
    if (farms.GetFarm(i) == FBroughtForward) return FBroughtForward;
  return nullptr;
}

void TParvolinFiler::BringForward(TFarm& AFarm) {
  FFarms.SetCurrent(&AFarm);
  FBroughtForward = &AFarm;
}

// Names.

std::string TParvolinFiler::ShortFileName(const std::string& APath) {
  // The folder's length is where the name begins: in "farms/North.tvx" the folder "farms/" takes 6
  // characters, which leaves "North.tvx".
  return MendOldFarmExtension(APath.substr(PathPart(APath).size()));
}

// Builds the name a save dialog proposes. A farm "north farm no.2" with scenario "Dry" and no code
// loses its dot, gets a capital after each space and becomes "North Farm No2 (Dry).tvx". The
// scenario "Base", in upper or lower case, is not added. Slashes are dropped last, so those in the
// scenario or the code go too and cannot turn the name into a path. A farm without a name gives an
// empty result.
std::string TParvolinFiler::DefaultFileName(const TFarm& AFarm, const std::string& ACode) {
  const std::string name = AFarm.GetName();
  if (name.empty()) return {};
  std::string result;
  for (const char c : name)
    if (c != '.' && c != '|') result += c;
  for (size_t i = 0; i < result.size(); ++i)
    if (i == 0 || result[i - 1] == ' ') result[i] = Upper(result[i]);
  const std::string scenario = AFarm.GetScenarioName();
  if (!scenario.empty() && UpperAscii(scenario) != "BASE") result += " (" + scenario + ")";
  result += ACode;
  std::string clean;
  for (const char c : result)
    if (c != '/' && c != '\\') clean += c;
  return clean + ".tvx";
}

std::string TParvolinFiler::SaveChangesName(const TFarm& AFarm) {
  const std::string fileName = AFarm.GetFileName();
  return fileName.empty() ? AFarm.GetName() : fileName;
}

// Unsaved changes.

bool TParvolinFiler::SaveChangesFirst(bool AOnlyCurrent) {
  // True means the caller may go on: nothing was open, or each farm was saved already, has now
  // been saved, or may lose its changes. The farms are listed before the first question, so the
  // loop does not walk the open list while saves run.
  if (FFarms.None()) return true;
  std::vector<TFarm*> farms;
  if (AOnlyCurrent) {
    if (TFarm* current = FFarms.GetCurrent()) farms.push_back(current);
  } else {
    for (int i = 0; i < FFarms.GetFarms().GetCount(); ++i) farms.push_back(FFarms.GetFarms().GetFarm(i));
  }
  for (TFarm* farm : farms) {
    if (farm->GetSaved()) continue;
    switch (AskSaveChanges(SaveChangesName(*farm))) {
      case 0:
        Save(*farm);
        // A save can end without writing, for instance when its file dialog is cancelled. Going on
        // then would lose the changes the user asked to keep, so this counts as a cancel.
        if (!FSavedOK) return false;
        break;
      case 1: break;  // the closing command closes it with its changes
      default: return false;
    }
  }
  return true;
}

// Opening.

bool TParvolinFiler::OpenFileInto(const std::string& AFileName, TFarm& AFarm, bool APadding, bool AReadOnly) {
  {
    // The inner block ends the suppression right after the load, so notices are back on for the
    // steps below.
    const TSuppressedNotices suppressed(FFarms);
    if (APadding)
      AFarm.LoadFromFileWithPadding(AFileName, "", 1);
    else
      AFarm.LoadFromFile(AFileName);
  }
  const std::string lastUsed = MendOldFarmExtension(AFileName);
  AFarm.GetGeneral().SetLastUsedFileName(lastUsed);
  AFarm.GetCloud().SetIsCloud(false);
  if (AReadOnly) AFarm.SetReadOnly(true);
  // A file of one plan is this farm's alone: a later Save may write it again without asking. The split below moves
  // the farm made of the other plans to another name, and the copy of the last plan does not take the mark.
  SetChosenFile(AFarm, EndsWithNoCase(lastUsed, ".tvx") ? lastUsed : std::string());
  FFarms.SplitPlans(false);
  // Set after the load, the name and the split, so that none of these steps leaves the farm
  // counting as changed.
  AFarm.SetSaved(true);
  return true;
}

TFarm& TParvolinFiler::ReadNewFarm(const std::string& AFileName, bool APadding) {
  // Records of farms closed since are dropped before a farm is made, which may take a closed farm's place.
  PruneChosenFiles();
  TFarm& farm = FFarms.AddFarm();
  try {
    OpenFileInto(AFileName, farm, APadding, false);
  } catch (...) {
    // CloseCurrent acts on the current farm, so the half-read one is made current first. It is
    // closed before the exception goes on, and the caller finds no partial farm in the set.
    FFarms.SetCurrent(&farm);
    FFarms.CloseCurrent();
    throw;
  }
  farm.GetCloud().SetIsCloud(false);
  return farm;
}

void TParvolinFiler::OpenGroup(const std::string& AFileName) {
  // A group replaces whatever is open. Nothing is asked here, so unsaved changes must have been
  // dealt with before the call.
  FFarms.CloseAll();
  PruneChosenFiles();
  const TBusyCursorGuard busy;
  if (IsGroupFile(AFileName)) {
    {
      const TSuppressedNotices suppressed(FFarms);
      FFarms.GetFarms().LoadFromFile(AFileName);
    }
    FFarms.SplitPlans(false);
    return;
  }
  // An index only lists paths, and each becomes a farm of its own. An absent member is reported
  // and skipped, so the rest of the group still opens, whereas a member that fails to read throws
  // and ends the loop.
  for (const std::string& member : ReadGroupIndex(AFileName)) {
    std::error_code error;
    if (member.empty() || !fs::is_regular_file(member, error)) {
      GetMessagePrompt().Show("File " + member + " not found.", TPromptKind::Warning, {TPromptButton::OK});
      continue;
    }
    ReadNewFarm(member);
  }
}

void TParvolinFiler::AfterOpen() {
  // Called once after the last file has been read, so that transfers are resolved with all the new
  // farms in the set.
  FFarms.ResolveAllTransfers();
  FarmCloudSynchronise(false, false, true);
}

void TParvolinFiler::AfterCloudDialog() {
  // The split comes first, because it can add farms, and the two steps after it must reach those
  // as well. This runs however the dialog ended, as its callers do not look at its result.
  FFarms.SplitPlans(false);
  FFarms.ResolveAllTransfers();
  for (int i = 0; i < FFarms.GetFarms().GetCount(); ++i) FarmCloudUpdateFromDataLinker(*FFarms.GetFarms().GetFarm(i));
}

bool TParvolinFiler::OpenLocal() {
  TFileDialogOptions options;
  options.Title = "Open";
  options.InitialDir = FFarms.GetLastUsedDir();
  options.MultiSelect = true;
  options.DefaultExt = "tvx";
  options.Filter = FFarms.GetFeatures().Diagnostic().GetActive() ? kOpenFilterDiagnostic : kOpenFilter;
  return OpenLocalFiles(GetFileDialogs().Open(options));
}

bool TParvolinFiler::OpenLocalFiles(const std::vector<std::string>& AFiles) {
  const std::vector<std::string>& files = AFiles;
  if (files.empty()) return false;

  FBroughtForward = nullptr;
  const std::string& first = files.front();
  Log("Open Local File " + first);
  GetPersist().SetAsString("DataDir", Folder(first));
  // The first file alone decides whether this is a group, and in a group only that file is read,
  // whatever else was chosen with it.
  const bool group = IsGroupIndexFile(first) || IsGroupFile(first);
  // A file already open is not read into a second farm (two copies of one farm, both to be saved): when nothing
  // else was chosen, the open one comes forward as it stands, its changes and their undo history kept.
  std::vector<std::string> unread;
  // In a group no file counts as open already, since OpenGroup closes the whole set before it
  // reads.
  TFarm* open = nullptr;
  for (const std::string& file : files) {
    if (TFarm* farm = group ? nullptr : FindOpenFile(file))
      open = farm;
    else
      unread.push_back(file);
  }
  // At least one file was chosen and none is left to read, so each matched an open farm and open
  // cannot be null; it is the last match. With a mixed choice the open ones are passed over and
  // only the others are read.
  if (unread.empty()) {
    BringForward(*open);
    GetPersist().Recent().UpdateWith(open->GetGeneral().GetLastUsedFileName());
    return true;
  }
  Purge(true, nullptr);

  bool read = false;
  if (group) {
    OpenGroup(first);
    read = FFarms.Any();
  } else {
    for (const std::string& file : unread) {
      ReadNewFarm(file);
      read = true;
    }
  }
  AfterOpen();
  if (TFarm* current = FFarms.GetCurrent()) GetPersist().Recent().UpdateWith(current->GetGeneral().GetLastUsedFileName());
  return read;
}

bool TParvolinFiler::OpenFromCache() {
  const std::string cache = FarmCloudCacheDir();
  if (cache.empty()) {
    GetMessagePrompt().Show("The cloud cache is not available in this build.", TPromptKind::Information,
                            {TPromptButton::OK});
    return false;
  }
  TFileDialogOptions options;
  options.Title = "Open";
  options.InitialDir = cache;
  options.Filter = "All files|*.*";
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  // Cleared before the cancel test, so a cancelled dialog does not leave a farm from an earlier
  // command to be reported as brought forward.
  FBroughtForward = nullptr;
  if (files.empty()) return false;
  Log("Open Cache File " + files.front());
  if (TFarm* open = FindOpenFile(files.front())) {
    BringForward(*open);
    return true;
  }
  Purge(true, nullptr);
  // Only the first chosen file is read. The flag makes OpenFileInto load it with padding, unlike
  // the other local opens.
  ReadNewFarm(files.front(), true);
  AfterOpen();
  return true;
}

bool TParvolinFiler::ReopenLocal(int AIndex) {
  TPersistList& recent = GetPersist().Recent();
  if (AIndex < 0 || AIndex >= recent.Count()) return false;
  FBroughtForward = nullptr;
  // Held as a copy, so the later UpdateWith calls work from the text and not from a place in the
  // list they are changing.
  const std::string entry = recent.GetItem(AIndex);
  if (TFarm* open = FindOpenFile(entry)) {
    BringForward(*open);
    recent.UpdateWith(entry);
    return true;
  }
  // A failed read throws from here, so the entry is moved up in the recent list only after its
  // file was really opened.
  ReadNewFarm(entry);
  recent.UpdateWith(entry);
  AfterOpen();
  return true;
}

// A tag above 0 is a cloud model's number; otherwise the index picks an entry of the recent list.
void TParvolinFiler::Reopen(int AIndex, int ATag) {
  if (ATag > 0)
    ReopenFromCloud(ATag);
  else
    ReopenLocal(AIndex);
}

void TParvolinFiler::Reopen1(int AIndex, const std::string& AName) {
  const size_t mark = AName.find("::");
  if (mark != std::string::npos && mark > 0) {
    // Only a whole number before "::" names a cloud model; any other text (an entry edited by hand) is a path.
    const std::string id = AName.substr(0, mark);
    // Nine digits are at most 999999999, which fits a 32-bit int, so stoi below cannot overflow
    // and throw. "123::North" reopens model 123, while "old::North" goes on to ReopenLocal.
    bool digits = id.size() <= 9;
    for (const char c : id) digits = digits && c >= '0' && c <= '9';
    if (digits) {
      ReopenFromCloud(std::stoi(id));
      return;
    }
  }
  ReopenLocal(AIndex);
}

void TParvolinFiler::OpenFromCloud(bool AWelcome) {
  FBroughtForward = nullptr;
  // Asks about every open farm, not just the current one, and a cancel ends the command before any
  // dialog. AddFromCloud adds to the set and asks nothing.
  if (!SaveChangesFirst(false)) return;
  if (!GetFarmCloudLink()) {
    OpenLocal();
    return;
  }
  FarmCloudShowDialog(AWelcome ? dtWelcome : dtOpen, FFarms, nullptr);
  AfterCloudDialog();
}

void TParvolinFiler::AddFromCloud() {
  FBroughtForward = nullptr;
  if (!GetFarmCloudLink()) {
    OpenLocal();
    return;
  }
  Log("Cloud Add");
  FarmCloudShowDialog(dtAdd, FFarms, nullptr);
  AfterCloudDialog();
}

void TParvolinFiler::ReopenFromCloud(int AModelID) {
  FBroughtForward = nullptr;
  // Read again, the model would be locked a second time and stand in the tree twice.
  const TOpenFarmList& farms = FFarms.GetFarms();
  // A number of 0 or less matches no farm, so farms without a model of their own are not taken for
  // the one wanted.
  for (int i = 0; i < farms.GetCount(); ++i)
    if (AModelID > 0 && farms.GetFarm(i)->GetCloud().GetModelID() == AModelID) {
      BringForward(*farms.GetFarm(i));
      return;
    }
  TCloudReopen reopened;
  {
    const TBusyCursorGuard busy;
    PruneChosenFiles();
    reopened = FarmCloudReopenModel(AModelID, FFarms);
    if (reopened == TCloudReopen::Opened) {
      // The import runs before the update, and only for a farm that is not read-only, is monitored
      // and has automatic import switched on. The saved mark follows both, so neither leaves the
      // farm counting as changed.
      if (TFarm* farm = FFarms.GetCurrent()) {
        if (FOnAutoImport && !farm->GetReadOnly() && FarmCloudIsMonitoring(*farm) &&
            farm->GetImport().Current().GetAutoImport())
          FOnAutoImport(*farm);
        FarmCloudUpdateReopenedFarm(*farm);
      }
      Log("Cloud Reopen");
      if (TFarm* farm = FFarms.GetCurrent()) farm->SetSaved(true);
      FFarms.SplitPlans(false);
      FFarms.ResolveAllTransfers();
      return;
    }
  }
  // The busy cursor ended with the block above, so the dialog opens with the normal one. An
  // outcome other than Opened or ReadFailed leaves the set as it is and shows nothing.
  if (reopened == TCloudReopen::ReadFailed) {
    // Nothing half-read stays open: the farm added for the model goes before the dialog is offered.
    FFarms.CloseCurrent();
    OpenFromCloud(false);
  }
}

// Saving.

bool TParvolinFiler::SaveToCloud(TFarm& AFarm) {
  // Saves without a dialog where the target is known, and otherwise hands over to SaveAsToCloud.
  // Whichever way is taken, the outcome is both returned and left in FSavedOK.
  bool result;
  const std::string lastUsed = AFarm.GetGeneral().GetLastUsedFileName();
  if (GetFarmCloudLink() && FarmCloudHasModel(AFarm)) {
    // Into the model's cache file; the synchronisation uploads it later.
    const TBusyCursorGuard busy;
    result = FarmCloudSaveToCache(AFarm, true);
    if (result) {
      Log("Cloud Save");
      Purge(false, &AFarm);
      AFarm.SetSaved(true);
    }
  } else if (!GetFarmCloudLink() && ChosenFile(AFarm) == lastUsed && !lastUsed.empty()) {
    // Without a cloud link the farm is written in place only if its last used name is the file
    // recorded for it in this run. Two empty names would compare equal too, hence the test for an
    // empty one.
    const TBusyCursorGuard busy;
    AFarm.SaveToFile(lastUsed);
    Purge(false, &AFarm);
    AFarm.SetSaved(true);
    result = true;
  } else {
    result = SaveAsToCloud(AFarm);
  }
  FSavedOK = result;
  return result;
}

// Asks for a new place: the cloud dialog when the service can be reached, a local file when it
// cannot or when there is no cloud link. Only a completed save purges the farm and marks it saved.
bool TParvolinFiler::SaveAsToCloud(TFarm& AFarm) {
  bool result;
  if (GetFarmCloudLink()) {
    if (!FarmCloudCanStoreNewModel()) {
      result = SaveLocalWhileUnreachable(AFarm);
    } else {
      result = FarmCloudShowDialog(dtSave, FFarms, &AFarm);
      if (result)
        Log("Cloud Save As");
      else if (!FarmCloudCanStoreNewModel())
        // The service went out of reach while the dialog was open: nothing was stored, so the local file is offered.
        result = SaveLocalWhileUnreachable(AFarm);
    }
  } else {
    result = SaveAsLocal(AFarm);
  }
  if (result) {
    Purge(false, &AFarm);
    AFarm.SetSaved(true);
  }
  FSavedOK = result;
  return result;
}

bool TParvolinFiler::SaveLocalWhileUnreachable(TFarm& AFarm) {
  const std::string name = SaveChangesName(AFarm);
  Log("Cloud unreachable: local save offered");
  const TPromptButton answer = GetMessagePrompt().Show(UnreachableQuestion(name), TPromptKind::Warning,
                                                       {TPromptButton::Yes, TPromptButton::Cancel});
  // Any answer but Yes leaves the farm unsaved, and SaveAsToCloud passes that on through FSavedOK.
  if (answer != TPromptButton::Yes) return false;
  const std::string path = ChooseLocalFile(AFarm, true);
  if (path.empty()) return false;
  WriteLocalFile(AFarm, path);
  return true;
}

std::string TParvolinFiler::UnreachableQuestion(const std::string& AFarmName) {
  return "The Tovrel Cloud service cannot be reached, so " + (AFarmName.empty() ? std::string("this farm") : AFarmName) +
         " cannot be saved to the cloud now.\n\nSave it as a local file instead? Your changes are then kept in that "
         "file, and the farm counts as saved.";
}

// Asks for the file and moves the farm to that name, but writes nothing: WriteLocalFile has to
// follow. An empty result means the dialog was cancelled, and the farm's names are then untouched.
std::string TParvolinFiler::ChooseLocalFile(TFarm& AFarm, bool AInSourceForm) {
  TGeneral& general = AFarm.GetGeneral();
  const std::string lastUsed = general.GetLastUsedFileName();
  TFileDialogOptions options;
  // The starting proposal, which the cases below may replace. "farms/North.tvx" with the
  // description "Old" becomes "farms/North Old.tvx"; "farms/North.json" becomes "farms/North.tvx"
  // if AInSourceForm is set and there is no description.
  options.FileName = lastUsed.empty() ? DefaultFileName(AFarm, "") : lastUsed;
  // A farm converted from the predecessor's file proposes its description in the name.
  if (!general.GetFarmDesc().empty())
    options.FileName = RemoveExtension(lastUsed) + " " + general.GetFarmDesc() + ".tvx";
  // The file written is a farm file whatever the farm was read from: a JSON or predecessor source is not proposed
  // for replacing by a file of another form.
  else if (AInSourceForm && !lastUsed.empty() && !EndsWithNoCase(lastUsed, ".tvx"))
    options.FileName = WithExtension(lastUsed, ".tvx");
  options.Title = "Save As...";
  options.InitialDir = Folder(lastUsed);
  if (AInSourceForm && options.InitialDir.empty()) options.InitialDir = FFarms.GetLastUsedDir();
  options.DefaultExt = "tvx";
  options.Filter = kSaveFilter;
  const std::optional<std::string> chosen = GetFileDialogs().Save(options);
  if (!chosen) return {};
  GetPersist().SetAsString("DataDir", Folder(*chosen));
  // The file is written under exactly the name chosen: on a case-sensitive file system a name with its letters
  // raised would be another file, which the user could not find by the name given.
  const std::string path = *chosen;
  general.SetLastUsedFileName(path);
  AFarm.SetFileNameWithPath(path);
  AFarm.SetFileName(ShortFileName(path));
  Log("Save As Local File " + ShortFileName(path));
  // A farm still under its default name takes the file's name up to the first dot, so
  // "North.v2.tvx" gives "North". Clearing the mark keeps later saves under other names from
  // renaming it.
  if (AFarm.GetHasDefaultName()) {
    const std::string shortName = ShortFileName(path);
    AFarm.SetName(shortName.substr(0, shortName.find('.')));
    AFarm.SetHasDefaultName(false);
  }
  return path;
}

bool TParvolinFiler::SaveAsLocal(TFarm& AFarm) {
  FSavedOK = true;
  const std::string path = ChooseLocalFile(AFarm, false);
  if (path.empty()) {
    FSavedOK = false;
    return false;
  }
  WriteLocalFile(AFarm, path);
  return true;
}

// The write comes first. If it throws, the chosen file, the description and the recent list stay
// as they were, and nothing is purged.
void TParvolinFiler::WriteLocalFile(TFarm& AFarm, const std::string& APath) {
  {
    const TBusyCursorGuard busy;
    AFarm.SaveToZipFile2(APath);
  }
  SetChosenFile(AFarm, APath);
  // Used up by this save: if it stayed, the next Save As would add it again and propose "North Old
  // Old.tvx".
  AFarm.GetGeneral().SetFarmDesc("");
  AFarm.SetConverted(false);
  GetPersist().Recent().UpdateWith(APath);
  Purge(false, &AFarm);
}

// Proposes the last used name with the export's extension, so "farms/North.tvx" gives
// "farms/North.json.zip". ACode enters the name only when there is no last used one. Unlike
// ChooseLocalFile it leaves the farm's own names alone, and a cancel gives an empty path and
// clears FSavedOK.
std::string TParvolinFiler::ChooseExportFile(TFarm& AFarm, const std::string& ACode, const std::string& AExtension,
                                             const std::string& ATitle, const std::string& ADefaultExt,
                                             const std::string& AFilter) {
  const std::string lastUsed = AFarm.GetGeneral().GetLastUsedFileName();
  TFileDialogOptions options;
  options.FileName = WithExtension(lastUsed.empty() ? DefaultFileName(AFarm, ACode) : lastUsed, AExtension);
  options.Title = ATitle;
  options.InitialDir = Folder(lastUsed);
  options.DefaultExt = ADefaultExt;
  options.Filter = AFilter;
  const std::optional<std::string> chosen = GetFileDialogs().Save(options);
  if (!chosen) FSavedOK = false;
  return chosen.value_or("");
}

bool TParvolinFiler::SaveAsJSON(TFarm& AFarm, const std::string& ACode) {
  const std::string path =
      ChooseExportFile(AFarm, ACode, ".json", "Save JSON As...", "json", "JSON files|*.json");
  if (path.empty()) return false;
  Log("Save As JSON File");
  {
    const TBusyCursorGuard busy;
    AFarm.SaveToJSONFile(path, ACode);
  }
  // The JSON file is treated as a save as far as the description, the converted mark, the recent
  // list and the purge go. It is not recorded as the farm's chosen file, so a later Save does not
  // write to it.
  AFarm.GetGeneral().SetFarmDesc("");
  AFarm.SetConverted(false);
  GetPersist().Recent().UpdateWith(path);
  Purge(false, &AFarm);
  return true;
}

bool TParvolinFiler::SaveAsZippedJSON(TFarm& AFarm, const std::string& ACode) {
  const std::string path = ChooseExportFile(AFarm, ACode, ".json.zip", "Save Zipped JSON As...", "json",
                                            "Zipped JSON files|*.json.zip");
  if (path.empty()) return false;
  Log("Save As JSON File");
  const TBusyCursorGuard busy;
  // A copy on the side: no recent entry, no purge, and the description and converted mark stay, as
  // in SaveAsXML.
  AFarm.SaveToZippedJSONFile(path, ACode);
  return true;
}

bool TParvolinFiler::SaveAsXML(TFarm& AFarm) {
  const std::string path = ChooseExportFile(AFarm, "", ".xml", "Save XML As...", "xml", "XML files|*.xml");
  if (path.empty()) return false;
  Log("Save As XML File");
  const TBusyCursorGuard busy;
  AFarm.SaveToXMLFile(path, "Farm");
  return true;
}
