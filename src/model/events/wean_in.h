#pragma once

#include <string>

#include "model/events/transfer_in.h"

// Weaned young arriving in their new mob. Type 6, sort order 25. The 6.3.71 layout writes only the acquisition's
// record (no source reference, no price), which readers below version 6377 expect.
class TWeanIn : public TTransferIn {
  UNDO_CLASS(TWeanIn, TTransferIn)
public:
  explicit TWeanIn(TUndoObject* AParent) : TTransferIn(AParent) {}

  TMobEventType GetEventType() const override { return etWeanIn; }
  std::string GetCaption() const override { return "Wean " + std::to_string(GetAdult().GetNumber()); }
  std::string GetShortCaption() const override { return GetCaption(); }
  std::string GetDescription() const override { return "Wean In"; }
  int GetSortOrder() const override { return 25; }
  void WriteStream(TMemoryStream& AStream) const override;
};
