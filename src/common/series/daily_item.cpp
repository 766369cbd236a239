/*
 * Converts a step's date to and from yyyymmdd text, and presents the date and value leaves as
 * children 0 and 1 and as stream fields in that order. The value is reached through FValueLeaf,
 * which is null until the kind calls SetValueLeaf, so streaming needs a fully built kind.
 */
#include "common/series/daily_item.h"

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"
#include "common/series/undo_daily.h"

TDailyItem::TDailyItem(TUndoObject* AParent) : TUndoObject(AParent), FDate(this) {}

TDailyItem::~TDailyItem() = default;

std::string TDailyItem::GetDateAsString() const {
  int year = 0, month = 0, day = 0;
  DecodeDate(GetDate(), year, month, day);
  // Year 987, month 3, day 5 gives 9870305, padded below to "09870305".
  std::string s = std::to_string(static_cast<int64_t>(year) * 10000 + month * 100 + day);
  // Years below 1000 keep eight digits.
  while (s.size() < 8) s.insert(s.begin(), '0');
  return s;
}

void TDailyItem::SetDateAsString(std::string_view AText) {
  const int32_t n = value_text::ParseInteger(AText);
  double date = 0;
  // 20240229 splits into 2024, 2 and 29; a refused date throws before SetDate, leaving the step
  // unchanged.
  if (!TryEncodeDate(n / 10000, n % 10000 / 100, n % 100, date))
    throw TConvertError(value_text::Quoted(AText) + " is not a valid date.");
  SetDate(static_cast<int32_t>(date));
}

TUndoObject* TDailyItem::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      // A part of the item; a caller that holds it const still reaches it to walk the tree.
      return const_cast<TUndoIntDate*>(&FDate);
    case 1:
      return FValueLeaf;
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TDailyItem::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "Date";
    case 1:
      return "Value";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

void TDailyItem::ReadStream(TMemoryStream& AStream) {
  // Must read in the order WriteStream writes, as nothing in the stream marks the fields.
  FDate.ReadStream(AStream);
  FValueLeaf->ReadStream(AStream);
}

void TDailyItem::WriteStream(TMemoryStream& AStream) const {
  FDate.WriteStream(AStream);
  FValueLeaf->WriteStream(AStream);
}

void TDailyItem::ChangeSeries() {
  if (TUndoDaily* series = GetAncestor<TUndoDaily>()) series->Change();
}
