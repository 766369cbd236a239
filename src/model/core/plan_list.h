#pragma once

#include <string>

#include "model/core/farm_list.h"

class TPlan;

// The plans of one farm (the farm's child "Plan"). A farm in use has one plan; files of older versions held two, a
// planned and an actual one, which are split into two farms when opened. The list names its plans by their number,
// and JSON carries only its first plan, as one object rather than an array. Its legacy and tagged forms are the
// undoable list's.
class TPlanList : public TFarmList {
  UNDO_CLASS(TPlanList, TFarmList)
public:
  explicit TPlanList(TUndoObject* AParent);

  // Adds a plan named "Plan".
  TUndoObject* AddItem() override;
  TPlan* AddPlan();
  TPlan* GetPlan(int AIndex) const;

  // Removes and frees the last plan.
  void DeleteLast();
  // Removes and frees the first plan until one is left.
  void KeepLast();
  void LockAll(bool AValue);
  // Adds a plan when there is none, then UpdateNames. The argument has no effect.
  void Normalise(bool AEnsureBothExist);
  // One plan is named "Farm"; two are "Plan" and "Actual"; any other count keeps its names.
  void UpdateNames();
  // The largest start or finish cover (kg DM/ha) of the whole run of any plan's all-units model periods, filling
  // them first; 0 when none is above 0.
  float GetMaxCover() const;
  float GetMaxPGR() const { return 100; }
  // While set, the tagged form holds the last plan alone. Splitting a farm copies it this way, with the one plan the
  // copy keeps rather than with every plan it would drop at once, which made opening a file of many plans quadratic.
  void SetWriteLastOnly(bool AValue) { FWriteLastOnly = AValue; }

  int GetSize() const override;
  void WriteStream2(TMemoryStream& AStream) const override;

  // Both add a plan when there is none; the first plan alone is written and read.
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;

private:
  // The plan the tagged form holds when only the last is written; nullptr when the whole list is written.
  const TUndoObject* LastOnly() const;

  bool FWriteLastOnly = false;
};
