#pragma once

#include <string>

#include "common/persist/undo_list.h"

class TCloudFolder;

// The folders of one cloud farm (items TCloudFolder, owned). Name comparisons are exact. The legacy form is the
// list's own.
class TCloudFolderList : public TUndoList {
  UNDO_CLASS(TCloudFolderList, TUndoList)
public:
  explicit TCloudFolderList(TUndoObject* AParent);

  TCloudFolder* Add();
  TCloudFolder* GetFolder(int AIndex) const;
  bool AnyHidden() const;
  bool AnyNonReserved() const;
  TCloudFolder* FirstSelected() const;
  TCloudFolder* Last() const;
  // A new folder is expanded when named "Monitoring"; the list is sorted after one is made.
  TCloudFolder* FindOrCreateByName(const std::string& AName);
  TCloudFolder* FindByName(const std::string& AName) const;
  TCloudFolder* FindByDBName(const std::string& AName) const;
  // By the name the service gives: "\C" and a name (at most 99 characters kept) make a private folder.
  TCloudFolder* FindOrCreateByDBName(const std::string& AName);
  bool GetNameExists(const std::string& AName) const { return FindByName(AName) != nullptr; }
  bool GetDBNameExists(const std::string& AName) const { return FindByDBName(AName) != nullptr; }
  // "Monitoring", "Plans" and "Annual Report" when the farm has a monitoring model; "Scenarios" when no folder is
  // unreserved.
  void EnsureReservedFoldersExist();
  void ExpandMonitoringFolders();
  // Drops (undoably) each empty folder whose name another folder has; of two such the first goes.
  void DeleteSpares();
  void ShowAll();
  // By reserved index, then sort name by character code, ties kept; then each folder's models.
  void Sort();
};
