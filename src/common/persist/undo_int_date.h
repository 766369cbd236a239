#pragma once

#include "common/persist/undo_integer.h"

// A date as whole days since 30 December 1899; 0 = no date. Text form "yyyy-mm-dd"; 0 is an empty XML element and
// JSON null.
class TUndoIntDate : public TUndoInteger {
  UNDO_CLASS(TUndoIntDate, TUndoInteger)
public:
  explicit TUndoIntDate(TUndoObject* AParent) : TUndoInteger(AParent) {}

  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
  std::string JSONContent() const override;
};
