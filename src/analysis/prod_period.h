#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/prod_field.h"
#include "model/periods/data_node.h"

class TProdData;
class TProdPeriodList;

// One period of a production tree: a month (SubCode 0), a ten-day part of one (1: days 1-10, 2: 11-20, 3: 21 to the
// end) or the display range (the tree's Display, whose dates and codes stay 0). Six fields, in child order: LiveWt,
// CarcWt, WoolWt, VelvWt, Weight (what the tree's Code chooses) and Number (head); the weights are kilograms.
class TProdPeriod : public TDataNode {
public:
  static constexpr int kFieldCount = 6;

  // Owned by a list, or (the display period) by the tree itself.
  explicit TProdPeriod(TProdPeriodList* AList);
  explicit TProdPeriod(TProdData* AData);
  ~TProdPeriod() override;

  // The tree whose switches the derived amounts read.
  TProdData* GetOwner() const;

  int32_t StartDate = 0;  // day number of the first day
  int32_t EndDate = 0;    // day number of the last day, inclusive
  int32_t MonthCode = 0;  // year × 100 + month
  int32_t SubCode = 0;

  int GetChildCount() const override { return kFieldCount; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;
  double GetStartDate() const override { return StartDate; }
  double GetEndDate() const override { return EndDate; }

  TProdField& GetLiveWt() const { return FFields[0]; }
  TProdField& GetCarcWt() const { return FFields[1]; }
  TProdField& GetWoolWt() const { return FFields[2]; }
  TProdField& GetVelvWt() const { return FFields[3]; }
  TProdField& GetWeight() const { return FFields[4]; }
  TProdField& GetNumber() const { return FFields[5]; }

  // Adds every field of AFrom (see TProdField::IncFrom).
  void IncFrom(const TProdPeriod& AFrom, bool AIsFirst, bool AIsLast);

private:
  TProdPeriodList* FList = nullptr;
  TProdData* FData = nullptr;
  mutable std::array<TProdField, kFieldCount> FFields{this, this, this, this, this, this};
};
