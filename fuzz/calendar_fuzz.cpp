// A calendar read from outside bytes in each stored form, then walked as views walk it. The first byte picks the form
// (0 legacy, 1 tagged, 2 JSON). Only the read error may escape; anything else (a crash, a sanitizer report, another
// exception, a hang building months) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/calendar/calendar.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

void Walk(const TMonthRange& ARange) {
  if (ARange.GetCount() < 1 || ARange.GetCount() > TMonthRange::kMaxMonths) return;
  try {
    const TMonthList& parts = ARange.GetSubMonths();
    for (int i = 0; i < parts.GetCount(); ++i) {
      const TMonth* month = parts.GetMonth(i);
      month->GetEndDate();
      month->GetShortCaption();
      month->GetEra();
    }
    parts.GetDateByWidth(parts.GetWidthByDate(ARange.GetStartDate() + 40));
    ARange.GetCaption();
    ARange.GetYearLabel();
  } catch (const TReadError&) {
  }
}

}  // namespace

FUZZ_TARGET(calendar)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 1) return 0;
  TCalendar cal(nullptr);
  cal.SetMonitoring(true);
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    switch (data[0] % 3) {
      case 0:
        cal.ReadStream(stream);
        break;
      case 1:
        cal.ReadStream2(stream);
        break;
      default:
        cal.ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
    return 0;
  }
  cal.SetExpanded(cal.GetRun().GetStart1Code(), true);
  Walk(cal.GetRun());
  Walk(cal.GetDisplay());
  TMemoryStream out;
  cal.WriteStream(out);
  cal.WriteStream2(out);
  cal.WriteJSON(out, "", "", "", "");
  return 0;
}
