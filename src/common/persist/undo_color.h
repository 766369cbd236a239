#pragma once

#include "common/persist/undo_integer.h"

// A Windows colour: red + 256 x green + 65536 x blue. Text form "#RRGGBB" (upper case, the three low bytes).
class TUndoColor : public TUndoInteger {
  UNDO_CLASS(TUndoColor, TUndoInteger)
public:
  explicit TUndoColor(TUndoObject* AParent) : TUndoInteger(AParent) {}

  // Anything but exactly 7 characters reads as 0 (black); a bad hexadecimal pair raises TConvertError.
  char ReadJSON(TMemoryStream& AStream) override;
  std::string XMLContent() const override;
  std::string JSONContent() const override;
};
