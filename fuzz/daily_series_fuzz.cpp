// Feeds outside text and bytes to the readers of a daily series: the AsString setter, the JSON reader and the
// tagged and legacy stream readers, for each kind. The first byte picks the reader (value % 4) and the kind
// (value / 4 % 3); the rest is the input. After a read that succeeded or failed half way, the series is read and
// written over a few spans, since a series read from outside need not be in date order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_object.h"
#include "common/series/daily_boolean.h"
#include "common/series/daily_byte.h"
#include "common/series/daily_single.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

// A root with the series as its one child, named "Series", so that JSON is read the way a file holds it.
class TDailyFuzzRoot : public TUndoObject {
public:
  TDailyFuzzRoot(int AKind) : TUndoObject(nullptr) {
    if (AKind == 0)
      FSeries = std::make_unique<TDailyBoolean>(this);
    else if (AKind == 1)
      FSeries = std::make_unique<TDailySingle>(this);
    else
      FSeries = std::make_unique<TDailyByte>(this);
  }
  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int) const override { return FSeries.get(); }
  std::string GetChildName(int) const override { return "Series"; }
  TUndoDaily& Series() { return *FSeries; }

private:
  std::unique_ptr<TUndoDaily> FSeries;
};

void ExerciseDaily(TUndoDaily& ASeries) {
  const int count = ASeries.GetCount();
  const int32_t first = count > 0 ? ASeries.GetItem(0)->GetDate() : 40000;
  const int32_t anchor = first > INT32_MAX - 100 || first < INT32_MIN + 100 ? 40000 : first;
  ASeries.GetAsString();
  ASeries.GetIndexOnOrBefore(anchor + 5, 0, count - 1);
  if (auto* b = dynamic_cast<TDailyBoolean*>(&ASeries)) {
    b->GetValueBetween(anchor - 3, anchor + 40);
    b->SetValueBetween(anchor + 2, anchor + 9, true);
    b->GetByMonth(202302, 3);
  } else if (auto* f = dynamic_cast<TDailySingle*>(&ASeries)) {
    f->GetTotalBetween(anchor - 3, anchor + 40);
    f->SetDailyBetween(anchor + 2, anchor + 9, 1.5f);
    f->ApplyDeltaBetween(anchor, anchor + 20, 2);
    f->GetDailyByMonth(2, 0);
  } else if (auto* y = dynamic_cast<TDailyByte*>(&ASeries)) {
    y->GetValueBetween(anchor - 3, anchor + 40);
    y->SetValueBetween(anchor + 2, anchor + 9, 3);
    y->GetIncludes(3, anchor, anchor + 30);
    y->GetOnlyIncludes(0, anchor, anchor + 30);
    y->GetUniformBetween(anchor - 10, anchor + 10);
    y->RemoveIndex(1);
  }
  ASeries.DropAfter(202312);
}

}  // namespace

FUZZ_TARGET(daily_series)(const uint8_t* AData, size_t ASize) {
  const TFuzzGlobals globals;
  if (ASize == 0) return 0;
  const int reader = AData[0] % 4;
  TDailyFuzzRoot root(AData[0] / 4 % 3);
  TUndoDaily& series = root.Series();
  const std::string input(reinterpret_cast<const char*>(AData + 1), ASize - 1);
  try {
    TMemoryStream stream(input);
    switch (reader) {
      case 0:
        series.SetAsString(input);
        break;
      case 1:
        root.ReadJSON(stream);
        break;
      case 2:
        series.ReadStream2(stream);
        break;
      default:
        series.ReadStream(stream);
        break;
    }
  } catch (const TReadError&) {
  }
  try {
    ExerciseDaily(series);
  } catch (const TReadError&) {
  }
  return 0;
}
