/*
 * Turns a meter's summary into records by going over the same pieces twice: first for the version,
 * then for the rows. The list and its error are cleared before that, so a refusal or an exception
 * leaves no earlier records behind.
 */
#include "import/covers/cdax_summary.h"

#include <charconv>
#include <string>
#include <vector>

#include "common/comma_text.h"
#include "common/persist/read_error.h"
#include "import/covers/cdax_record_list.h"

namespace {

// A signed decimal integer, the whole text; 0 for anything else, one beyond 32 bits included.
int32_t MeterItemToInt(const std::string& AText) {
  int32_t value = 0;
  const char* first = AText.data();
  const char* last = first + AText.size();
  // from_chars takes a minus sign but no plus, so a plus is stepped over first.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last && first != last ? value : 0;
}

}  // namespace

void ReadCDaxSummary(std::string_view AText, TCDAXRecordList& ARecords) {
  ARecords.Clear();
  ARecords.SetError("");
  const std::vector<std::string> pieces = SplitDelimitedText(AText, '|');
  std::string major = "  ", minor = "  ";
  // Starts at 1 because the name is read from the piece before the "=", which must be a piece of
  // its own.
  for (size_t i = 1; i < pieces.size(); ++i) {
    if (pieces[i] != "=") continue;
    if (i + 1 == pieces.size()) throw TReadError("The pasture meter's summary ends in \"=\".");
    if (pieces[i - 1] == "MAJOR") major = pieces[i + 1];
    if (pieces[i - 1] == "MINOR") minor = pieces[i + 1];
  }
  // Major "03" passes only with a minor whose second character is "0": "10" is read, "12" or a
  // missing minor is refused. Without a major the summary is read.
  if (major == "03" && (minor.size() < 2 || minor[1] != '0')) {
    ARecords.SetError(kCDaxRefusedVersion);
    return;
  }
  for (const std::string& piece : pieces) {
    const std::vector<std::string> items = SplitCommaText(piece);
    if (items.size() <= 6 || items[0] == "SESSION") continue;
    TCDAXRecord& record = ARecords.Add();
    record.Session = MeterItemToInt(items[0]);
    record.FarmID = MeterItemToInt(items[1]);
    record.PaddockID = MeterItemToInt(items[2]);
    record.RecordCount = MeterItemToInt(items[3]);
    record.Height = static_cast<float>(MeterItemToInt(items[4]));
    record.Intercept = static_cast<float>(MeterItemToInt(items[5]));
    // The slope comes in tenths: 186 becomes 18.6.
    record.Slope = static_cast<float>(MeterItemToInt(items[6])) / 10;
    if (items.size() > 7) record.Downloads = MeterItemToInt(items[7]);
  }
}
