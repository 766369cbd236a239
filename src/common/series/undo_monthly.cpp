/*
 * Reads and writes a month-keyed series as JSON and writes it as XML. Both writers pass over
 * invalid entries, while the reader appends an entry for each object it meets and indexes it once
 * its code has been read, so that look-ups by month can find it.
 */
#include "common/series/undo_monthly.h"

#include <stdexcept>

#include "common/persist/memory_stream.h"

std::string TUndoMonthly::GetChildName(int /*AIndex*/) const { throw std::logic_error("Array GetChildName"); }

char TUndoMonthly::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  for (;;) {
    const char delimiter = ReadJSONItem(AStream, content);
    if (delimiter == ']') return '\0';
    // A null stands for a series without entries; the delimiter that followed it is passed back
    // because it belongs to the caller's text.
    if (content == "null") return delimiter;
    if (delimiter != '{') continue;
    // The entry is owned from the start and indexed under whatever code it read, also when its reading fails.
    FList.push_back(NewItem(this));
    TMonthKeyedItem* item = FList.back().get();
    char ended = '\0';
    try {
      ended = item->ReadJSON(AStream);
    } catch (...) {
      IndexItem(item);
      throw;
    }
    IndexItem(item);
    if (ended == '}') return '\0';
  }
}

void TUndoMonthly::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                             const std::string& AComma, const std::string& ACode) const {
  // Counted in advance so that the last valid entry gets no comma. With five entries of which
  // three are valid, the first two written get one and the third does not, whatever invalid
  // entries follow.
  const int count = GetValidCount();
  if (count == 0) {
    AStream.WriteString(AIndent + "\"" + ATag + "\": null" + AComma + "\r\n");
    return;
  }
  AStream.WriteString(AIndent + "\"" + ATag + "\": [\r\n");
  int written = 0;
  for (const auto& item : FList) {
    if (!item->GetValid()) continue;
    ++written;
    item->WriteJSON(AStream, "", AIndent + "  ", written < count ? "," : "", ACode);
  }
  AStream.WriteString(AIndent + "]" + AComma + "\r\n");
}

// Needs no count, as elements have no separators; a series without valid entries still writes its
// opening and closing tags.
void TUndoMonthly::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                            const std::string& AHeader) const {
  if (!AHeader.empty()) AStream.WriteString(AHeader + "\r\n");
  AStream.WriteString(AIndent + "<" + ATag + ">\r\n");
  for (const auto& item : FList)
    if (item->GetValid()) item->WriteXML(AStream, item->GetClass().ElementName(), AIndent + "  ", "");
  AStream.WriteString(AIndent + "</" + ATag + ">\r\n");
}
