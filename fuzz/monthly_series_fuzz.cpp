// Outside bytes through the readers of monthly series and values that may be missing: the legacy stream (as a current
// and as an old file), the tagged stream and JSON, each tried on the same input. Only the read error may escape;
// anything else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "common/series/monthly_single.h"
#include "common/series/monthly_string.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

// Whatever was read must write again and answer queries.
void ExerciseMonthly(const TUndoObject& ATarget) {
  TMemoryStream out;
  ATarget.WriteStream(out);
  ATarget.WriteStream2(out);
  ATarget.WriteJSON(out, "v", "", "", "");
  ATarget.WriteXML(out, "v", "", "");
}

void Query(TMonthlySingle& ASeries) {
  for (int type = dtRate; type <= dtMaxRate; ++type) {
    ASeries.SetDataType(static_cast<TDataType>(type));
    ASeries.GetByCode(ASeries.GetEarliestNonEmptyCode());
    ASeries.GetByCode1(ASeries.GetLatestNonEmptyCode(), 2);
  }
  ASeries.MoveYear(1);
  ASeries.GetByCode(202301);
}

void Query(TMonthlyString& ASeries) {
  const int first = ASeries.GetEarliestNonEmptyCode();
  ASeries.GetMostRecent(ASeries.GetLatestNonEmptyCode());
  ASeries.GetInitial();
  // Month ranges are walked month by month: keep them short.
  if (first > 0 && first < 300000) ASeries.GetComboString(first, first + 200);
}

void Query(TMissingObject& AValue) { AValue.GetAsString(); }

template <class T>
void ReadEveryForm(const std::vector<uint8_t>& ABytes) {
  for (int form = 0; form < 4; ++form) {
    T target(nullptr);
    TMemoryStream s(ABytes);
    try {
      if (form == 0) target.ReadStream(s);
      if (form == 1) {
        const TStreamVersionGuard old(6000);
        target.ReadStream(s);
      }
      if (form == 2) target.ReadStream2(s);
      if (form == 3) target.ReadJSON(s);
    } catch (const TReadError&) {
      continue;
    }
    ExerciseMonthly(target);
    Query(target);
  }
}

}  // namespace

FUZZ_TARGET(monthly_series)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::vector<uint8_t> bytes(data, data + size);
  ReadEveryForm<TMonthlySingle>(bytes);
  ReadEveryForm<TMonthlyString>(bytes);
  ReadEveryForm<TMissingSingle>(bytes);
  ReadEveryForm<TMissingInteger>(bytes);
  return 0;
}
