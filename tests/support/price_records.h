#pragma once

// The price schedules' records as the price_records fuzz target and its seed writer see them. An input is a kind
// byte (the record: its value divided by 3, modulo PriceRecordKinds; the form: its remainder, 0 legacy, 1 tagged, 2
// JSON), a version byte (an index into PriceRecordVersions, modulo its size: the file version the legacy readers
// consult) and the bytes of the record. Each record is made under a price-group owner inside a price set on a farm
// whose run starts in July 2023, so that the readers and the tagged writer reach the calendar, the owner and the
// farm; the owner's dairy bobby class is a dairy group of its own.
#include <cstdint>
#include <iterator>
#include <memory>

#include "fake_price_group_owner.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/finance/bull_prices.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/old_schedules.h"
#include "model/finance/prime_prices.h"
#include "model/finance/schedule_increment_list.h"
#include "model/finance/sheep_prices.h"

enum class TPriceRecordKind { Sheep, Prime, Bull, Deer, Dairy, OldSchedules, Increments };
inline constexpr int PriceRecordKinds = 7;

// The thresholds of the version-dependent readers, and versions past them all.
inline constexpr uint16_t PriceRecordVersions[] = {5536, 5537, 5551, 5552, 6130, 6131, 6208, 6209, 6210, 6211,
                                                   6334, 6335, 6338, 6339, 6353, 6354, 6357, 6358, 6359, 6360,
                                                   8002};

inline std::unique_ptr<TUndoObject> MakePriceRecord(TPriceRecordKind AKind, TUndoObject* AParent) {
  switch (AKind) {
    case TPriceRecordKind::Sheep:
      return std::make_unique<TSheepPrices>(AParent);
    case TPriceRecordKind::Prime:
      return std::make_unique<TPrimePrices>(AParent);
    case TPriceRecordKind::Bull:
      return std::make_unique<TBullPrices>(AParent);
    case TPriceRecordKind::Deer:
      return std::make_unique<TDeerPrices>(AParent);
    case TPriceRecordKind::Dairy:
      return std::make_unique<TDairyPrices>(AParent);
    case TPriceRecordKind::OldSchedules:
      return std::make_unique<TOldSchedules>(AParent);
    case TPriceRecordKind::Increments:
      break;
  }
  return std::make_unique<TScheduleIncrementList>(AParent);
}

// A farm, an owner under it and one record of AKind under the owner; a price group gets its default data.
class TPriceRecordHolder {
public:
  explicit TPriceRecordHolder(TPriceRecordKind AKind) : FFarm(nullptr), FOwner(&FFarm), FDairy(&FOwner) {
    for (TMonthRange* range : {&FFarm.GetCalendar().GetRun(), &FFarm.GetCalendar().GetDisplay()}) {
      range->SetStart1Code(202307);
      range->SetCount(12);
    }
    FOwner.GetPriceCal()->GetDisplay().SetStart1Code(202307);
    FOwner.Bobby = &FDairy.GetBobby();
    FRecord = MakePriceRecord(AKind, &FOwner);
    if (auto* group = dynamic_cast<TStockPriceGroup*>(FRecord.get())) group->InitialiseWithData();
  }
  ~TPriceRecordHolder() { FRecord.reset(); }
  TPriceRecordHolder(const TPriceRecordHolder&) = delete;
  TPriceRecordHolder& operator=(const TPriceRecordHolder&) = delete;

  TUndoObject& Record() const { return *FRecord; }

private:
  TFarm FFarm;
  TFakePriceGroupOwner FOwner;
  TDairyPrices FDairy;
  std::unique_ptr<TUndoObject> FRecord;
};

inline uint8_t PriceRecordKindByte(TPriceRecordKind AKind, int AForm) {
  return static_cast<uint8_t>(static_cast<int>(AKind) * 3 + AForm);
}

// The index of AVersion in PriceRecordVersions; the last one when it is not there.
inline uint8_t PriceRecordVersionByte(uint16_t AVersion) {
  for (size_t i = 0; i < std::size(PriceRecordVersions); ++i)
    if (PriceRecordVersions[i] == AVersion) return static_cast<uint8_t>(i);
  return static_cast<uint8_t>(std::size(PriceRecordVersions) - 1);
}
