#pragma once

#include <cstdint>
#include <string>

#include "common/persist/undo_list.h"

class TCloudConnect;
class TCloudFarm;
class TCloudModel;

// The user's cloud farms in the manifest (items TCloudFarm, owned): look-ups, counts of pending work, the cloud
// dialog's selection, sorting and visibility, and the merge's helpers. The legacy form is the list's own.
class TCloudFarmList : public TUndoList {
  UNDO_CLASS(TCloudFarmList, TUndoList)
public:
  explicit TCloudFarmList(TUndoObject* AParent);

  TCloudFarm* Add();
  TCloudFarm* GetFarm(int AIndex) const;
  TCloudConnect* GetConnect() const;
  TCloudFarm* FindByID(int32_t AID) const;
  TCloudFarm* FindOrCreateByID(int32_t AID);
  // The first active farm of that name, else the first of any state.
  TCloudFarm* FindByName(const std::string& AName) const;
  std::string UniqueName(const std::string& AName) const;
  // GET "farms/by-name/<letters and digits>": the number of farms of that name on the service; -1 offline, in
  // training mode or on any failure (the dialog only for a failed request).
  int FarmCountByName(const std::string& AName);
  // The number the reply to FarmCountByName stands for: the document element's element children, -1 unreadable.
  static int CountFromReply(const std::string& AReply);
  TCloudModel* GetModelByID(int32_t AID) const;
  int GetDownloadCount(bool AIncludeNonContention) const;
  TCloudFarm* FirstSelected() const;
  int SelCount() const;
  int UKSelCount() const;
  // The ids of the selected farms, comma-separated; writing selects exactly the farms listed.
  std::string GetSelFarms() const;
  void SetSelFarms(const std::string& AIDs);
  // The same for the selected models over all farms and folders.
  std::string GetSelModels() const;
  void SetSelModels(const std::string& AIDs);
  void ClearSelections();
  bool SelectionIsReadOnly(const std::string& AFolderDBName, const std::string& AModelName) const;
  // With several farms selected, the first selected farm shows only the folders and models all of them have.
  void UpdateVisibility();
  void ExpandMonitoringFolders();
  int GetSortColumn() const { return FSortColumn; }
  void SetSortColumn(int AValue) { FSortColumn = AValue; }
  bool GetSortReverse() const { return FSortReverse; }
  void SetSortReverse(bool AValue) { FSortReverse = AValue; }
  // By the sort column (0 name, 1 month then status, 2 status then month, 3 modification date; others keep the
  // order), reversed on request, ties kept; then every farm's folders.
  void Sort();
  void MarkAllFarms();
  void MarkAllModels();
  // Keeps the marked farms that are newly created or hold a model; frees the other marked ones.
  void DeleteMarkedFarms();
  void DeleteMarkedModels();
  void DeleteSpareFolders();
  // Every stored file status above 9 less 10.
  void UpdateFileStatus();

  int CreatedCount() const;
  int CreatedModelCount() const;
  int ModifiedModelCount() const;
  int DeletedModelCount() const;
  int UpdatedFileCount() const;

private:
  bool AllSelectedHaveFolder(const std::string& ADBName) const;
  bool AllSelectedHaveModel(const std::string& ADBName, const std::string& AModelName) const;

  int FSortColumn = 0;
  bool FSortReverse = false;
};
