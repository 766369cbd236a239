#pragma once

#include <string>

#include "frames/properties/corvith/model/row_type.h"

class TCrop;
class TEnterprise;
class TGridGroup;
class TGridSubGroup;
class TMob;
class TPlan;
class TSupplement;

// One row of the monthly planning grid: what it is (RowType), how it reads (caption, units, decimals, blank zeros)
// and whether a typed value is taken. It reads its value for a month from the plan and writes an entered one back
// through the model's setters; every read and write is of a whole month (sub-code 0). A row refers to model objects
// (its sub-group's crop, mob or supplement, its own enterprise) that stay valid only until the grid's next Reload.
class TGridRow {
public:
  TGridRow(TGridSubGroup* AParent, int AIndex);
  TGridRow(const TGridRow&) = delete;
  TGridRow& operator=(const TGridRow&) = delete;

  TGridSubGroup* Parent() const { return FParent; }
  TGridGroup* Group() const;
  // The row's position in its sub-group, from 0.
  int Index() const { return FIndex; }

  // The value of month AMonthCode; 0 for a month outside the plan's run range.
  float GetMonthData(int AMonthCode);
  // Writes a value entered for month AMonthCode; row types that take none ignore it.
  void SetMonthData(int AMonthCode, float AValue);
  // The mob's events of the month hold one other than births and the month and part bounds.
  bool GetHasTransactions(int AMonthCode) const;
  // The plan's cover log holds a cover point dated in the month.
  bool GetHasCovers(int AMonthCode) const;
  // The mob of a mob row holds animals in some period of the month (all units); true for rows of no mob.
  bool GetMobHasPeriod(int AMonthCode) const;

  // Layout read by the view.
  std::string SubGroupCaption() const;
  int RowSpanGroup() const;
  int RowSpanSubGroup() const;
  bool FrameTopSubGroup() const;
  bool FrameBottomSubGroup() const;

  TPlan* Plan() const;
  TMob* Mob() const;
  TCrop* Crop() const;
  TSupplement* Supp() const;
  TEnterprise* Enterprise() const { return FEnterprise; }
  void SetEnterprise(TEnterprise* AEnterprise) { FEnterprise = AEnterprise; }

  bool BlankZero = true;  // a zero shows as an empty cell
  std::string Caption;
  int Decimals = 0;
  bool Editable = false;
  TRowType RowType = rtArea;
  std::string Units;

private:
  TGridSubGroup* FParent;
  int FIndex;
  TEnterprise* FEnterprise = nullptr;  // the enterprise of an enterprise demand row
};
