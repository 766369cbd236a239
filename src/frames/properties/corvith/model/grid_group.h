#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frames/properties/corvith/model/group_button.h"
#include "frames/properties/corvith/model/grid_sub_group.h"

class TEnterprise;
class TGridData;

// A block of rows of the monthly planning grid that the user shows or hides with one tool-bar button: the land, one
// enterprise, the supplements or the summary (Code 'L', 'E', 'P', 'S'). It owns its sub-groups and its button's
// state; the button's Down state is the group's visibility, taken from the farm's planning flags (or the
// enterprise's) on every Load. Its rows are indexed once per change of its sub-groups, not walked per look-up.
class TGridGroup {
public:
  explicit TGridGroup(TGridData* AParent);
  ~TGridGroup();
  TGridGroup(const TGridGroup&) = delete;
  TGridGroup& operator=(const TGridGroup&) = delete;

  TGridData* Parent() const { return FParent; }
  TGridSubGroup& Add();
  void Clear();
  // Rebuilds the sub-groups by Code; any other code builds nothing.
  void Load();
  int Count() const { return static_cast<int>(FSubGroups.size()); }
  TGridSubGroup* GetItem(int AIndex) const;
  // The rows of the sub-groups that are not suppressed, in order; GetRow past the end is none.
  int RowCount() const;
  TGridRow* GetRow(int AIndex) const;

  const std::string& Caption() const { return FCaption; }
  // Also the button's caption, whose auto-hiding is switched off.
  void SetCaption(const std::string& ACaption);
  TColour Color() const { return FColor; }
  // Also the button's down colour.
  void SetColor(TColour AColor);
  void UpdateButtonText() { FButton.DownColor = FColor; }
  const TGroupButton& Button() const { return FButton; }
  void SetButtonWidth(int AWidth) { FButton.Width = AWidth; }
  // The view's button click: the group shows or hides (the caller writes the farm's flag).
  void SetDown(bool AValue);
  bool Visible() const { return FButton.Down; }

  char16_t Code = 0;
  TEnterprise* Enterprise = nullptr;

  bool Suppress() const { return FSuppress; }
  void SetSuppress(bool AValue);

  // The row index is stale: a sub-group gained rows or its Suppress changed.
  void RowsChanged();

private:
  void LoadLand();
  void LoadEnterprise();
  void LoadSupplements();
  void LoadSummary();
  void IndexRows() const;

  TGridData* FParent;
  std::vector<std::unique_ptr<TGridSubGroup>> FSubGroups;
  std::string FCaption;
  TColour FColor = 0xFFFFFF;
  TGroupButton FButton;
  bool FSuppress = false;
  mutable std::vector<TGridRow*> FRows;
  mutable bool FRowsIntact = false;
};
