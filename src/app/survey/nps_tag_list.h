#pragma once

#include <memory>
#include <vector>

#include "app/survey/nps_tag.h"

// An owning list of survey tags laid out on a grid of ColCount columns, filled row by row.
class TNPSTagList {
public:
  static constexpr int ColCount = 4;

  int Count() const { return static_cast<int>(FTags.size()); }
  bool Any() const { return !FTags.empty(); }
  // (Count - 1) div ColCount + 1; 1 for an empty list.
  int RowCount() const { return (Count() - 1) / ColCount + 1; }

  // Appends a new tag, not selected, and answers it.
  TNPSTag& Add();
  // Appends the custom tag "Something else...".
  TNPSTag& AddCustom();
  void Clear() { FTags.clear(); }
  TNPSTag& GetTag(int AIndex) const { return *FTags.at(static_cast<size_t>(AIndex)); }
  // The tag at index ACol + ARow * ColCount, or nullptr when that index is outside the list.
  TNPSTag* GetByColRow(int ACol, int ARow) const;

private:
  std::vector<std::unique_ptr<TNPSTag>> FTags;
};
