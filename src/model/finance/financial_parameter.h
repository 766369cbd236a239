#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "model/periods/data_node.h"

class TFinancialData;

// Which share of a money value: both together, the farm owner's or the sharemilker's (stored ordinals).
enum TSharePart : uint8_t { shTot = 0, shFarmer = 1, shMilker = 2 };

// One money value of a financial record ($), held as the farm owner's share (Farmer; a value without a share is held
// here whole) and the sharemilker's (Milker). It has no children, so the node's child-wise operations (AddFrom,
// AddAdjacent, Clear, CopyFrom, KeepFirst, KeepLast, ScaleBy) leave both shares alone; they change only through the
// operations below. Column words: "" or "Dollars" (both shares), "Farmer", "Milker", in any letter case. The record
// that owns it is its parent.
class TFinancialParameter : public TDataNode {
public:
  explicit TFinancialParameter(TFinancialData* AParent);

  float GetFarmer() const { return FFarmer; }
  void SetFarmer(float AValue) { FFarmer = AValue; }
  float GetMilker() const { return FMilker; }
  void SetMilker(float AValue) { FMilker = AValue; }
  float GetDollars() const;
  // The whole value to the farmer: Milker becomes 0.
  void SetDollars(float AValue) { SetValue(AValue); }
  float GetDM() const;  // the owning record's; 0 without one
  float GetDollarsPerKgDM() const;  // 0 when DM is not above 0
  float GetDollarsByShare(TSharePart AShare) const;
  float GetDollarsPerKgDMByShare(TSharePart AShare) const;

  // Each share adds the other's; AAdjacent (periods one after another, not side by side) matters to stock values.
  virtual void AddFrom(const TFinancialParameter& ASource, bool AAdjacent);
  using TDataNode::AddFrom;
  virtual bool GetAny() const;  // Dollars is not 0
  // Both shares to 0 (the node's own Clear, which reaches only children, leaves them).
  virtual void ClearValue();
  // Adds to the farmer's share and keeps the milker's.
  void AddValue(float ADollars);
  // AFarmShare: the farm owner's percent of ADollars.
  void AddValueByShare(float ADollars, float AFarmShare);
  void SetValue(float ADollars);
  void SetValueByShare(float ADollars, float AFarmShare);
  void AddValue1(const TFinancialParameter& AParam);
  // Copies the two shares only.
  void SetValue1(const TFinancialParameter& AParam);

  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  // With AHelp one line, the prefix and "[.Dollars]"; else the prefix, then the prefix and ".Dollars".
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

private:
  TFinancialData* FOwner;  // not owned
  float FFarmer = 0;  // $
  float FMilker = 0;  // $
};
