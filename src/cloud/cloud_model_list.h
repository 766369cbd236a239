#pragma once

#include <cstdint>
#include <string>

#include "common/persist/undo_list.h"

class TCloudModel;

// The models of one cloud folder (items TCloudModel, owned). The legacy form is the list's own.
class TCloudModelList : public TUndoList {
  UNDO_CLASS(TCloudModelList, TUndoList)
public:
  explicit TCloudModelList(TUndoObject* AParent);

  TCloudModel* Add();
  TCloudModel* GetModel(int AIndex) const;
  // Some model is not deleted.
  bool Any() const;
  bool AnyVisible() const;
  int VisibleCount() const;
  TCloudModel* FirstSelected() const;
  TCloudModel* FindByID(int32_t AID) const;
  TCloudModel* GetByID(int32_t AID) const { return FindByID(AID); }
  TCloudModel* FindOrCreateByID(int32_t AID);
  // By the name as read ("Monitoring" for a monitoring model stored as "Actual"), exactly.
  TCloudModel* FindByName(const std::string& AName) const;
  bool GetNameExists(const std::string& AName) const { return FindByName(AName) != nullptr; }
  // The name, or the name + " " + the smallest counter from 1 that no model has.
  std::string UniqueName(const std::string& AName) const;
  // An undoable removal; a model not in the list is ignored.
  void Remove(TCloudModel* AModel);
  // By name, by character code; ties keep their order.
  void Sort();
  // Drops for good the models a merge left marked, except those created here; their cached copies go to the archive
  // as "disappeared".
  void DeleteMarked();
  void ClearSelections();
  void SetAllVisible(bool AValue);
};
