#pragma once

#include "common/persist/undo_word.h"

// A date as whole days since 30 December 1899 in 16 bits (up to 6 June 2079); 0 = no date. Text forms as
// TUndoIntDate.
class TUndoWordDate : public TUndoWord {
  UNDO_CLASS(TUndoWordDate, TUndoWord)
public:
  explicit TUndoWordDate(TUndoObject* AParent) : TUndoWord(AParent) {}

  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
  std::string JSONContent() const override;
};
