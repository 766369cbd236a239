#pragma once

#include <memory>
#include <vector>

#include "analysis/zelk_group.h"

class TPlan;
struct TZelkFigures;

// The ZELK KPI cards of one plan: up to sixteen cards in the groups "Whole Farm", "Cattle", "Sheep" and "Deer", laid
// out for the card grid. A card stands only in columns 2, 5, 8, 11 and 14 and covers 4 columns and 5 rows from its
// top-left cell: a group's first band of cards takes columns 2, 8 and 14, its second band, 7 rows lower, columns 5
// and 11. Groups cover consecutive rows in list order from row 0; MaxRow is the number of data rows the grid shows.
// The set owns its groups.
class TZelkData {
public:
  TZelkData() = default;
  ~TZelkData() { Clear(); }
  TZelkData(const TZelkData&) = delete;
  TZelkData& operator=(const TZelkData&) = delete;

  // Appends an empty group shaded as the screen's report rows (GetRowShadingColor), from the installed settings store.
  TZelkGroup& AddGroup();
  // Frees the groups, last first. MaxRow is left as the last fill set it.
  void Clear();
  int Count() const { return static_cast<int>(FGroups.size()); }
  TZelkGroup& GetGroup(int AIndex) const { return *FGroups.at(static_cast<size_t>(AIndex)); }
  int GetMaxRow() const { return FMaxRow; }

  // The first group whose MaxRow is at or after ARow (a row before the first group gives the first group); nullptr
  // beyond the last group.
  TZelkGroup* GetGroupByRow(int ARow) const;
  // The card whose top-left cell is (ACol, ARow); nullptr for any other cell, and at once for a column that is not a
  // card column (the column is taken as unsigned, so a negative one is no card column either).
  TZelkKpi* GetByPos(int ACol, int ARow) const;

  // Rebuilds the set from the plan over its calendar's display range: forces the plan's model run and money and
  // changes none of its inputs. ADiagnostic changes nothing. The caller values the capital at tax values and holds
  // the plan's change notices (TTaxValueGuard) for the call. A plan that belongs to no farm raises
  // std::runtime_error and leaves the set as it was.
  void Fill(TPlan& APlan, bool ADiagnostic);
  // Rebuilds the set from figures already gathered.
  void Fill(const TZelkFigures& AFigures);

private:
  std::vector<std::unique_ptr<TZelkGroup>> FGroups;
  int FMaxRow = 0;
};
