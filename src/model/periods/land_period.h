#pragma once

#include <memory>

#include "model/periods/land_data.h"
#include "model/periods/period.h"

class TPeriodList;

// A period of a land period list with its land results (Data, owned, which follows the period's days).
class TLandPeriod : public TPeriod {
public:
  explicit TLandPeriod(TPeriodList* AParent);
  ~TLandPeriod() override;

  TLandData& GetData() const { return *FData; }
  void SetDays(int ADays) override;
  // Keeps the days before ADay; AInto (a new period) takes ADay to the old end, with the results shared by days.
  void Split(int ADay, TLandPeriod& AInto);

private:
  std::unique_ptr<TLandData> FData;
};
