#pragma once

#include <functional>
#include <string>
#include <vector>

class TFarm;
class TFarmData;

// The file commands of the main window: opening, adding, reopening and saving farms, groups, cache and cloud copies,
// the question about unsaved changes and the recent-file list, with one application-log line per action. Works on a
// set of open farms (the program's own by default) through the file dialogs, the dialog runner and the message
// prompt, so it needs no display of its own; the menus call it and reload the window afterwards.
//
// Reading goes through the farm's load; an error while a file is read closes the farm added for it and passes on
// (files after it are not read, the recent list is not updated). Saving writes a new file beside the target and
// renames it into place, so a failed save leaves the previous file whole. Opening and saving purge the undo history
// up to that moment.
//
// The cloud commands go through the installed cloud link (farm_cloud_link.h): its dialog, cache, models and
// synchronisation. With no link installed (no cloud layer in the program) the connection is offline, "Open..." and
// "Add..." open local files, a farm is "saved" by storing it locally through the save dialog, and a plain Save
// writes without a dialog only to the file the farm alone was read from or that the user chose for it in this run (a
// farm split from a file of several plans goes through the dialog, so the file of several plans is never replaced by
// one plan). With a link installed but the service out of reach, a save the cloud cannot take is offered as a local
// file (SaveAsToCloud); every other save takes the cloud path.
class TParvolinFiler {
public:
  explicit TParvolinFiler(TFarmData& AFarms);
  // On the program's set of open farms.
  TParvolinFiler();

  // The outcome of the last save through the cloud path (Save, SaveAs, and SaveAsLocal's cancel); true at first.
  bool GetSavedOK() const { return FSavedOK; }

  // Asks about each unsaved farm in list order (only the current one with AOnlyCurrent): save, discard or cancel.
  // False when the user cancelled or a save did not complete; the farms after it are not asked.
  bool SaveChangesFirst(bool AOnlyCurrent);
  // Open Local File: the chosen farm files join the open farms; a group index (".tvxi", ".pvg") or a group file
  // (".tvxg") replaces them without a question. A chosen file that is already open is not read a second time: when
  // every chosen file is open, the farm of the last one becomes the current farm (GetBroughtForward), nothing is
  // purged and no farm changes. True when a farm was read or brought forward.
  bool OpenLocal();
  // Open Local File's reading of the files chosen (in its dialog's order); false, doing nothing, for none.
  bool OpenLocalFiles(const std::vector<std::string>& AFiles);
  // Closes every farm and reads the group index or group file AFileName in their place: a group index's members are
  // read editable, a member whose file is missing gives "File <path> not found." and is skipped.
  void OpenGroup(const std::string& AFileName);
  // Opens a file of the cloud cache folder (read with the cache's padding) to join the open farms. Without a cache
  // folder (no cloud layer) says so and returns false.
  bool OpenFromCache();
  // Reads AFileName into AFarm, which the caller has added: with padding, as the cloud cache stores files. The farm
  // is then a local, saved farm whose last-used file name ends ".tvx" for a ".tvd" file; read-only with AReadOnly.
  // True on return; read errors pass on (the caller closes the farm).
  bool OpenFileInto(const std::string& AFileName, TFarm& AFarm, bool APadding, bool AReadOnly);
  // Reopens entry AIndex of the recent-file list; it joins the open farms and moves to the end of the list. An entry
  // whose file is already open brings that farm forward instead. False, doing nothing, for an index outside the list.
  bool ReopenLocal(int AIndex);
  // ATag > 0 reopens the cloud model of that id, else entry AIndex locally.
  void Reopen(int AIndex, int ATag);
  // The same choice made from the entry's text: "<id>::<name> | <model>" with a whole number before "::" is a
  // cloud model; any other text reopens entry AIndex locally (nothing for -1 and an empty name).
  void Reopen1(int AIndex, const std::string& AName);
  // The save-changes question for all farms, then the cloud dialog (welcome or open mode), whose chosen models
  // replace the farms; then plans split, transfers resolved and every cloud farm updated from its linked data.
  // Without a cloud layer: Open Local File after the question.
  void OpenFromCloud(bool AWelcome);
  void InitialOpen() { OpenFromCloud(true); }
  // As OpenFromCloud in add mode, without the question: the chosen models join the open farms. Without a cloud
  // layer: Open Local File, no question.
  void AddFromCloud();
  void Add() { AddFromCloud(); }
  // Reopens the cloud model AModelID into a new farm, marked saved; a model no longer listed (always, without a
  // cloud layer) or a declined read-only copy does nothing; a cache file that cannot be read closes the farm added
  // for it and offers the cloud open dialog. A farm of a monitoring model, opened for editing, whose user's import
  // account imports automatically takes its FarmIQ records (the automatic import) before the link brings it up to
  // date from the model's linked data. A model already open is not read again (nor locked again): its farm is
  // brought forward.
  void ReopenFromCloud(int AModelID);
  // The automatic import of a reopened farm: by default the FarmIQ import in its automatic form, through the cloud
  // connection of the program's set of open farms (nothing without one). A test may put its own there.
  using TAutoImportEvent = std::function<void(TFarm& AFarm)>;
  void SetOnAutoImport(TAutoImportEvent AEvent) { FOnAutoImport = std::move(AEvent); }

  // A farm linked to a cloud model is written into the model's cache file; another goes through SaveAsToCloud.
  // Without a cloud layer: writes the farm to the file it alone was read from or the user chose for it in this run,
  // else goes through SaveAsToCloud. SavedOK is the result.
  bool Save(TFarm& AFarm) { return SaveToCloud(AFarm); }
  bool SaveAs(TFarm& AFarm) { return SaveAsToCloud(AFarm); }
  bool SaveToCloud(TFarm& AFarm);
  // The cloud dialog in save mode stores the farm as a cloud model. Without a cloud layer: the farm is stored through
  // the save dialog of SaveAsLocal. While the service cannot be reached and the dialog has nowhere to store it
  // (FarmCloudCanStoreNewModel false, before the dialog or after it stored nothing), the user is told so and offered
  // a local file instead, the farm's own file proposed (the save dialog asks before replacing it). Either way the
  // farm is marked saved exactly when it was stored: unlike SaveAsLocal's copy, that local file counts as the save,
  // or the close question would ask again for ever.
  bool SaveAsToCloud(TFarm& AFarm);
  // A copy of the farm in the file chosen, as a zip of the tagged stream; the farm's saved flag stays as it was.
  bool SaveAsLocal(TFarm& AFarm);
  // ACode: "" plain JSON, "D" daily, "M" monthly.
  bool SaveAsJSON(TFarm& AFarm, const std::string& ACode);
  bool SaveAsZippedJSON(TFarm& AFarm, const std::string& ACode);
  bool SaveAsXML(TFarm& AFarm);

  // The open farm that the last open or reopen made current instead of reading its file a second time; nullptr
  // when that command read its farms (or did nothing), or once that farm has closed. The window selects it.
  TFarm* GetBroughtForward() const;
  // The open farm whose file is APath (the same file on disk, or, for a farm read from a ".tvd" file, its path with
  // the extension made new); nullptr when none is. A farm without a file (a scenario copy, the plan split from a
  // file of several plans) is no file's.
  TFarm* FindOpenFile(const std::string& APath) const;

  // The path without its folders, a trailing ".tvd" (any case) made ".tvx".
  static std::string ShortFileName(const std::string& APath);
  // "<Name With Capitals>[ (<scenario>)]<code>.tvx" without ".", "|", "/" and "\"; empty for a farm without a name.
  static std::string DefaultFileName(const TFarm& AFarm, const std::string& ACode);
  // The name the save-changes question shows for a farm: its file name, else its name.
  static std::string SaveChangesName(const TFarm& AFarm);
  // The question shown when the cloud cannot take the farm named AFarmName (empty: "this farm"): Yes saves locally.
  static std::string UnreachableQuestion(const std::string& AFarmName);

private:
  // Adds a farm, reads AFileName into it as a local file (with the cache's padding) and closes it again when the
  // read fails.
  TFarm& ReadNewFarm(const std::string& AFileName, bool APadding = false);
  // AFarm becomes the current farm in place of a second copy of its file.
  void BringForward(TFarm& AFarm);
  // Transfers between all open farms resolved, then the cloud synchronisation.
  void AfterOpen();
  // After the cloud dialog opened or added models: plans split, transfers resolved, cloud farms updated.
  void AfterCloudDialog();
  void Purge(bool AWholeSet, TFarm* AFarm);
  // The save dialog's path for AFarm, the farm renamed and capitalised as chosen; empty when cancelled. With
  // AInSourceForm the proposal is the farm's own file as a ".tvx" (a file of another form keeps its name, not its
  // extension), in the folder of the last open when the farm has none.
  std::string ChooseLocalFile(TFarm& AFarm, bool AInSourceForm);
  // Writes AFarm to APath as SaveAsLocal does: the zip of the tagged stream, the file chosen for later saves, the
  // description and converted flag cleared, the recent list updated, the farm's undo history purged.
  void WriteLocalFile(TFarm& AFarm, const std::string& APath);
  // The cloud cannot take the farm: the question, then the local save; true when the file was written.
  bool SaveLocalWhileUnreachable(TFarm& AFarm);
  // The JSON and XML saves: the dialog of AExtension, then AWrite; empty when cancelled.
  std::string ChooseExportFile(TFarm& AFarm, const std::string& ACode, const std::string& AExtension,
                               const std::string& ATitle, const std::string& ADefaultExt, const std::string& AFilter);
  void Log(const std::string& AText);
  // The file a save may write without a dialog: held by farm, for the farms still open only (records of closed
  // farms are dropped before any farm is made, so a new farm never takes one over).
  void PruneChosenFiles();
  void SetChosenFile(const TFarm& AFarm, const std::string& APath);
  std::string ChosenFile(const TFarm& AFarm);

  struct TChosenFile {
    const TFarm* Farm;  // an open farm of FFarms
    std::string Path;
  };

  TFarmData& FFarms;
  TAutoImportEvent FOnAutoImport;
  bool FSavedOK = true;
  TFarm* FBroughtForward = nullptr;  // compared with FFarms' farms before use; cleared at every open and reopen
  std::vector<TChosenFile> FChosenFiles;
};
