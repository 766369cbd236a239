#pragma once

#include <memory>
#include <vector>

#include "reports/summary/qa/qa_group.h"

// The QA summary: key inputs of a farm model gathered for checking in four groups (owned), "Prices", "Feeds",
// "Land" and "Animals", rebuilt whole for the selected object on every refresh of its view.
class TQASummary {
public:
  void Build(TUndoObject* ASelObject, const TFarmContext& AContext);
  void Clear() { FList.clear(); }

  int GroupCount() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside 0 to GroupCount − 1.
  TQAGroup& GetGroup(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The longest group's row count; 0 without groups.
  int MaxRowCount() const;

private:
  std::vector<std::unique_ptr<TQAGroup>> FList;
};
