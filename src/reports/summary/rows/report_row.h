#pragma once

#include <array>
#include <string>

class TReportFarm;

// One row of a table report that is collected before it is drawn: up to three levels of caption (1 to 3; an empty
// caption means none at that level), the group (category) it belongs to, one number with its decimals and a second
// accumulated one (kg DM in the gross margin), and how frames treat it: a heading, a total (bold), deletable when its
// value is 0. Tag is free for the fill, which keeps the row's place in its table there. The row belongs to a row set
// (its parent, not owned), which appends it; a new row is all zero, false and empty.
class TReportRow {
public:
  explicit TReportRow(TReportFarm* AParent) : FParent(AParent) {}

  // Levels 1 to 3; any other level reads as empty and is not written.
  const std::string& GetCaption(int ALevel) const;
  void SetCaption(int ALevel, std::string ACaption);

  float GetValue() const { return FValue; }
  void SetValue(float AValue) { FValue = AValue; }
  float GetDM() const { return FDM; }
  void SetDM(float AValue) { FDM = AValue; }
  void Inc(float AValue) { FValue += AValue; }
  void IncDM(float AValue) { FDM += AValue; }
  bool GetIsHeader() const { return FIsHeader; }
  void SetIsHeader(bool AValue) { FIsHeader = AValue; }
  bool GetIsTotal() const { return FIsTotal; }
  void SetIsTotal(bool AValue) { FIsTotal = AValue; }
  bool GetCanDelete() const { return FCanDelete; }
  void SetCanDelete(bool AValue) { FCanDelete = AValue; }
  int GetCategory() const { return FCategory; }
  void SetCategory(int AValue) { FCategory = AValue; }
  int GetDecimals() const { return FDecimals; }
  void SetDecimals(int AValue) { FDecimals = AValue; }
  bool GetNA() const { return FNA; }
  void SetNA(bool AValue) { FNA = AValue; }
  int GetTag() const { return FTag; }
  void SetTag(int AValue) { FTag = AValue; }
  TReportFarm* GetParent() const { return FParent; }

  // Removable: deletable and exactly 0. Totals, headings and spacers are never empty.
  bool Empty() const { return FCanDelete && FValue == 0.0f; }

  // How many of the three caption columns the caption of a level covers: level 1 takes the second and third columns
  // too while their captions are empty, level 2 the third; level 3 (or any other) covers its own.
  int GetColSpan(int ALevel) const;
  // How many rows, from this one on, share the caption of a level (empty captions count as equal), never running past
  // the span of the level above from this row. 1 for a row without a parent.
  int GetRowSpan(int ALevel) const;

private:
  TReportFarm* FParent;  // not owned
  std::array<std::string, 3> FCaption;
  float FValue = 0;
  float FDM = 0;  // kg DM
  bool FIsHeader = false;
  bool FIsTotal = false;
  bool FCanDelete = false;
  int FCategory = 0;
  int FDecimals = 0;
  bool FNA = false;
  int FTag = 0;
};
