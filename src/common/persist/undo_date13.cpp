/*
 * Stores one date-time and lets four zone views read and set it. Local times go in through FLocal
 * so that they are converted to the stored zone, XML text goes through FNative, and zeros and JSON
 * values go straight to SetValue.
 */
#include "common/persist/undo_date13.h"

#include "common/persist/value_text.h"
#include "common/text/xml_date_time.h"
#include "platform/clock/clock.h"

TUndoDate13::TUndoDate13(TUndoObject* AParent)
    : TUndoDate(AParent),
      FNative(std::make_unique<TDateZone>(this, ztNative)),
      FUTC(std::make_unique<TDateZone>(this, ztUTC)),
      FSimple(std::make_unique<TDateZone>(this, ztSimple)),
      FLocal(std::make_unique<TDateZone>(this, ztLocal)) {}

TUndoDate13::~TUndoDate13() = default;

void TUndoDate13::SetToNow() { FLocal->SetValue(GetClock().Now()); }

// A second call would take the converted value as local time and convert it again.
void TUndoDate13::ConvertFromLocal() { FLocal->SetValue(FValue); }

std::string TUndoDate13::GetXMLString() const { return DateTimeToXML(FValue); }

// "2024-01-15T10:30:00+13:00" is cut at position 19, leaving "2024-01-15T10:30:00"; without a "+",
// find gives npos and the whole text is parsed.
void TUndoDate13::SetXMLString(const std::string& AText) {
  if (AText.empty() || AText.compare(0, 10, "0001-01-01") == 0) {
    SetValue(0);
    return;
  }
  // The service writes the stored zone's own time followed by "+13:00"; the time before the suffix is kept as it is.
  FNative->SetValue(XMLToDateTime(AText.substr(0, AText.find('+'))));
}

std::string TUndoDate13::TaggedXMLString(const std::string& ATag) const {
  return "<" + ATag + ">" + GetXMLString() + "</" + ATag + ">";
}

char TUndoDate13::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  // Here null stores 0, where TUndoDate keeps the old value. Parsing ends before SetValue starts,
  // so a throw changes nothing.
  SetValue(content == "null" ? 0 : XMLToDateTime(content));
  return delimiter;
}

std::string TUndoDate13::JSONContent() const {
  return FValue == 0 ? "null" : value_text::InQuotes(GetXMLString());
}
