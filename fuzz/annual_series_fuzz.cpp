// Outside bytes through the readers of an annual series (a value for every day of the typical year): the first byte
// picks the form (0 legacy, 1 tagged, 2 JSON), the rest is the input. After a read that succeeded or failed half way,
// the series answers and changes as views use it, and writes every form again, since steps read from outside need
// be neither in day order nor inside the year. Only the read error may escape.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_object.h"
#include "common/series/annual_single.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

// A root with the series as its one child, named "Series", so that JSON is read the way a file holds it.
class TAnnualFuzzRoot : public TUndoObject {
public:
  TAnnualFuzzRoot() : TUndoObject(nullptr), FSeries(this) {}
  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int) const override { return const_cast<TAnnualSingle*>(&FSeries); }
  std::string GetChildName(int) const override { return "Series"; }
  TAnnualSingle& Series() { return FSeries; }

private:
  TAnnualSingle FSeries;
};

void ExerciseAnnual(TAnnualSingle& ASeries) {
  ASeries.GetAsString();
  ASeries.GetMin();
  ASeries.GetMax();
  ASeries.GetByMonth(3, 1);
  ASeries.GetByMonthAndDay(2, 29);
  ASeries.GetDailyBetween(300, 20);
  ASeries.GetTotalBetween(1, 365);
  // One span write of each kind of pass; each costs time in proportion to the steps, which slows every input.
  ASeries.SetDailyBetween(40, 60, 1.5f);
  ASeries.SetByMonth(12, 0, 3);
  TMemoryStream out;
  ASeries.WriteStream(out);
  ASeries.WriteStream2(out);
  ASeries.WriteJSON(out, "", "", "", "");
  ASeries.WriteXML(out, "Series", "", "");
}

}  // namespace

FUZZ_TARGET(annual_series)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 1) return 0;
  TAnnualFuzzRoot root;
  TAnnualSingle& series = root.Series();
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    switch (data[0] % 3) {
      case 0:
        series.ReadStream(stream);
        break;
      case 1:
        series.ReadStream2(stream);
        break;
      default:
        root.ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
  }
  ExerciseAnnual(series);
  return 0;
}
