/*
 * Converts between a day count and "mm-dd" text by way of real dates in 2001, so month lengths
 * come from the calendar functions rather than a table here.
 */
#include "common/persist/undo_day_of_year.h"

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"

char TUndoDayOfYear::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  // Also the result for JSON null, whose four characters miss the length test below.
  int32_t day = 1;
  if (content.size() == 5) {
    int32_t month = 0, dayOfMonth = 0;
    double date = 0;
    if (!TryParseInt32(content.substr(0, 2), month) || !TryParseInt32(content.substr(3, 2), dayOfMonth) ||
        !TryEncodeDate(2001, month, dayOfMonth, date))
      throw TConvertError(value_text::Quoted(content) + " is not a valid day of the year.");
    // "03-01" lies 59 days after 1 January, so it becomes day 60.
    day = static_cast<int32_t>(date - EncodeDate(2001, 1, 1)) + 1;
  }
  SetValue(day);
  return delimiter;
}

std::string TUndoDayOfYear::XMLContent() const {
  // Day 60 gives "2001-03-01", and dropping the first five characters leaves "03-01".
  const std::string date = value_text::FormatDate(EncodeDate(2001, 1, 1) + FValue - 1);
  return date.empty() ? date : date.substr(5);
}

std::string TUndoDayOfYear::JSONContent() const {
  const std::string text = XMLContent();
  return text.empty() ? "null" : value_text::InQuotes(text);
}
