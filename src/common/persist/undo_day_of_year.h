#pragma once

#include "common/persist/undo_integer.h"

// A day of a non-leap year: 1 = 1 January, 365 = 31 December. Text form "mm-dd" of that day in 2001 (a value too
// far out for any date writes an empty element and JSON null).
class TUndoDayOfYear : public TUndoInteger {
  UNDO_CLASS(TUndoDayOfYear, TUndoInteger)
public:
  explicit TUndoDayOfYear(TUndoObject* AParent) : TUndoInteger(AParent) {}

  // A text of other than 5 characters reads as 1; a day that 2001 lacks ("02-29") raises TConvertError.
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
  std::string JSONContent() const override;
};
