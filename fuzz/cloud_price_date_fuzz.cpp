// The reply to a price file's update-time request, outside bytes, read as the synchronisation reads it: the text of
// its "UpdatedDate" element, stored as the price file's service date through the date's XML form. A text that is no
// date is a read error, which the synchronisation takes as no date; afterwards a stored date writes an XML text that
// reads back to itself. Anything else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cloud/cloud_price.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_date13.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(cloud_price_date)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::string reply(reinterpret_cast<const char*>(data), size);
  const std::string text = ReadUpdatedDate(reply);
  TUndoDate13 date(nullptr);
  try {
    date.SetXMLString(text);
  } catch (const TReadError&) {
    return 0;
  }
  if (text.empty() && date.GetValue() != 0) std::abort();
  if (date.GetValue() != 0) {
    TUndoDate13 again(nullptr);
    again.SetXMLString(date.GetXMLString());
    if (again.GetXMLString() != date.GetXMLString()) std::abort();
  }
  return 0;
}
