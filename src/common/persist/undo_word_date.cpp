/*
 * Gives the word date texts and leaves storing and undo to TUndoWord; a 0 is empty in XML, which
 * JSONContent turns into null.
 */
#include "common/persist/undo_word_date.h"

#include "common/persist/value_text.h"

char TUndoWordDate::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  // A null keeps the current date.
  if (content != "null") SetValue(static_cast<int64_t>(value_text::ParseDate(content)));
  return delimiter;
}

std::string TUndoWordDate::XMLContent() const {
  return FValue == 0 ? std::string() : value_text::FormatDate(FValue);
}

std::string TUndoWordDate::JSONContent() const {
  const std::string text = XMLContent();
  return text.empty() ? "null" : value_text::InQuotes(text);
}
