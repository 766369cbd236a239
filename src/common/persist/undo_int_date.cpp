/*
 * Gives an integer day number a date text form, with storage and undo inherited from TUndoInteger.
 */
#include "common/persist/undo_int_date.h"

#include "common/persist/value_text.h"

char TUndoIntDate::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  // ParseDate's result is cut to whole days; null leaves the held value unchanged.
  if (content != "null") SetValue(static_cast<int32_t>(value_text::ParseDate(content)));
  return delimiter;
}

std::string TUndoIntDate::XMLContent() const { return FValue == 0 ? std::string() : value_text::FormatDate(FValue); }

std::string TUndoIntDate::JSONContent() const {
  const std::string text = XMLContent();
  return text.empty() ? "null" : value_text::InQuotes(text);
}
