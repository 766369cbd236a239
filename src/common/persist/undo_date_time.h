#pragma once

#include "common/persist/undo_date.h"

// A date and time of day; 0 = none. Text "yyyy-mm-dd hh:mm:ss". Reading JSON takes the time too; a date alone
// reads as midnight; a bad date or time raises TConvertError.
class TUndoDateTime : public TUndoDate {
  UNDO_CLASS(TUndoDateTime, TUndoDate)
public:
  explicit TUndoDateTime(TUndoObject* AParent) : TUndoDate(AParent) {}
  // Made holding AValue, which is no change: no notice, no record.
  TUndoDateTime(TUndoObject* AParent, double AValue) : TUndoDate(AParent, AValue) {}

  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
};
