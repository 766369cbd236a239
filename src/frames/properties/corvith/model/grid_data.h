#pragma once

#include <memory>
#include <vector>

#include "frames/properties/corvith/model/grid_group.h"

class TCorvithInfo;
class TPlan;

// The row tree of the monthly planning grid for one plan: groups of sub-groups of rows. Load makes the groups (land,
// each enterprise that has mobs, supplements, summary) and Reload fills them again from the plan; the view calls Load
// once per farm and Reload on every refresh. The table's data rows are the rows of the visible, unsuppressed groups
// in order: they are indexed once per Reload or change of visibility, so GetRow does not walk the tree. Rows and the
// model objects they name are valid until the next Reload.
class TGridData {
public:
  TGridData() = default;
  ~TGridData();
  TGridData(const TGridData&) = delete;
  TGridData& operator=(const TGridData&) = delete;

  TPlan* ThePlan = nullptr;

  void Clear();
  TGridGroup& Add();
  void Load();
  void Reload();
  void UpdateButtonText();
  int GroupCount() const { return static_cast<int>(FGroups.size()); }
  TGridGroup* GetGroup(int AIndex) const;
  int RowCount() const;
  TGridRow* GetRow(int AIndex) const;

  // The farm's planning flags; a plan without a farm reads the defaults.
  const TCorvithInfo& Flags() const;
  void RowsChanged() { FRowsIntact = false; }

private:
  void IndexRows() const;

  std::vector<std::unique_ptr<TGridGroup>> FGroups;
  mutable std::unique_ptr<TCorvithInfo> FDefaultFlags;
  mutable std::vector<TGridRow*> FRows;
  mutable bool FRowsIntact = false;
};
