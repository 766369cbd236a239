#pragma once

#include <memory>

#include "model/periods/land_data.h"
#include "model/periods/period_set.h"

class TLandPeriod;

// A set of land periods with their results summed (Data, owned): worked out on the first read after the set was
// cleared, and kept.
class TLandPeriodSet : public TPeriodSet {
public:
  explicit TLandPeriodSet(TPeriodList* AParentList);
  ~TLandPeriodSet() override;

  TLandData& GetData() const;
  TLandPeriod* GetPeriod(int AIndex) const;
  TLandPeriod* First() const;
  TLandPeriod* Last() const;

  void Clear() override;
  void SetDays(int ADays) override;

private:
  std::unique_ptr<TLandData> FData;
};
