#pragma once

#include <string>

#include "model/events/acquire.h"

// A purchase (or, by its source, a transfer recorded as one, or the mob's opening numbers). Type 1, sort order 40.
class TPurchase : public TAcquire {
  UNDO_CLASS(TPurchase, TAcquire)
public:
  explicit TPurchase(TUndoObject* AParent) : TAcquire(AParent) {}

  TMobEventType GetEventType() const override { return etPurchase; }
  // "Buy", "Transfer" or "Initial" by the source (nothing for the unused source), a blank and the adult number.
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Purchase"; }
  int GetSortOrder() const override { return 40; }
  bool GetCutsToMatureWt() const override { return true; }
};
