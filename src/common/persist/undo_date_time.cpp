/*
 * Extends the date's text form with a time of day. Reading parses the date first, then adds the
 * time as a fraction of a day; storage, undo and JSON quoting are inherited.
 */
#include "common/persist/undo_date_time.h"

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"

char TUndoDateTime::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  if (content == "null") return delimiter;
  double value = value_text::ParseDate(content);
  if (content.size() > 10) {
    int32_t hour = 0, minute = 0, second = 0;
    double time = 0;
    // The length test must come first: it keeps the indexing and the substr calls after it within
    // the text.
    if (content.size() != 19 || content[10] != ' ' || content[13] != ':' || content[16] != ':' ||
        !TryParseInt32(content.substr(11, 2), hour) || !TryParseInt32(content.substr(14, 2), minute) ||
        !TryParseInt32(content.substr(17, 2), second) || !TryEncodeTime(hour, minute, second, 0, time))
      throw TConvertError(value_text::Quoted(content) + " is not a valid date and time.");
    // Day numbers before 1899-12-30 carry the time of day as a negative fraction.
    value = value < 0 ? value - time : value + time;
  }
  // "1899-12-29 06:00:00" arrives here as -1 - 0.25 = -1.25. A bad time has thrown before this
  // point, leaving the old value.
  SetValue(value);
  return delimiter;
}

std::string TUndoDateTime::XMLContent() const {
  return FValue == 0 ? std::string() : value_text::FormatDateTime(FValue);
}
