// Outside texts through the text routines that read them: digits from imported CSV cells, XML date-times from the
// cloud service (also through the zoned date-time), names from files. Only the read error may escape; anything else
// (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/persist/read_error.h"
#include "common/persist/undo_date13.h"
#include "common/text/text_utils.h"
#include "common/text/xml_date_time.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(text)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    DigitsToInt(text);
  } catch (const TReadError&) {
  }
  try {
    DateTimeToXML(XMLToDateTime(text));
  } catch (const TReadError&) {
  }
  TUndoDate13 date(nullptr);
  try {
    date.SetXMLString(std::string(text));
    date.GetXMLString();
    date.Native().DateTimeAsString(dsFormal);
  } catch (const TReadError&) {
  }
  IncYearsInText(text, 2019, 2021);
  SplitInTwoLines(text);
  StripMonthYearSuffix(text);
  MakeFileSafeName(text, false);
  CapitaliseWords(text);
  const size_t cut = text.find('\n');
  if (cut != std::string_view::npos) NaturalCompare(text.substr(0, cut), text.substr(cut + 1));
  MurmurHash2(text, 0x9747B28C);
  return 0;
}
