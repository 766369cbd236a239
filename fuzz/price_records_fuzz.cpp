// The price schedules' records (the five price groups with their classes, the old works schedules, a list of
// carcass-weight bands) read from outside bytes in each stored form at the file versions their legacy readers tell
// apart, then asked for prices over a span of months and written again in every form. The input's head (record,
// form, version) is laid out in tests/support/price_records.h. Only the read error may escape; anything else is a
// finding.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "../tests/support/price_records.h"
#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/stock_price_class.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

void ExercisePriceRecord(TUndoObject& ARecord) {
  if (auto* group = dynamic_cast<TStockPriceGroup*>(&ARecord)) {
    for (int code = 202301; code <= 202512; code = NextMonthCode(code)) {
      group->GetIndicator(code);
      group->GetRawMarket(code);
      group->GetMarket(code);
      for (int i = 0; i < group->GetCount(); ++i) group->GetClassByIndex(i)->PricePerHead(code, 30, false, false);
    }
    group->GetAvgIndicator1();
    group->GetQAString();
    group->GetSampleString();
    group->GetFirstRelativityMonth();
  }
  if (auto* schedules = dynamic_cast<TOldSchedules*>(&ARecord)) {
    TOldSchedule& cow = schedules->GetCow();
    for (int band = 1; band <= TOldSchedule::kBands; ++band) cow.GetRangeLabel(band);
    cow.IndexForCwt(300);
    cow.GetLwt2(cow.GetRange(), sxHeifer, 30, false);
  }
  if (auto* list = dynamic_cast<TScheduleIncrementList*>(&ARecord)) {
    list->EnsureMinWtsAreInOrder();
    list->FindByCwt(250);
    for (int i = 0; i < list->GetCount(); ++i) list->GetIncrement(i)->GetRangeLabel();
  }
}

}  // namespace

FUZZ_TARGET(price_records)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 2) return 0;
  const auto kind = static_cast<TPriceRecordKind>((data[0] / 3) % PriceRecordKinds);
  const int form = data[0] % 3;
  TPriceRecordHolder holder(kind);
  TUndoObject* record = &holder.Record();
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  try {
    TStreamVersionGuard version(PriceRecordVersions[data[1] % std::size(PriceRecordVersions)]);
    if (form == 0) record->ReadStream(stream);
    if (form == 1) record->ReadStream2(stream);
    if (form == 2) record->ReadJSON(stream);
  } catch (const TReadError&) {
    return 0;
  }
  ExercisePriceRecord(*record);
  TMemoryStream out;
  record->WriteStream(out);
  record->WriteStream2(out);
  record->WriteJSON(out, "", "", "", "");
  record->WriteXML(out, "Root", "", "");
  return 0;
}
