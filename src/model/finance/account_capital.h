#pragma once

#include "model/finance/account_section.h"

class TAccountItem;

// The opening (IsOpen) or closing capital of an account, 8 lines. Model values from the plan's whole-run results:
// Sheep, Beef and Deer their species' opening or closing capital value, Feed that of all feed; the other lines have
// none. IsOpen is set by the account and not stored.
class TAccountCapital : public TAccountSection {
  UNDO_CLASS(TAccountCapital, TAccountSection)
public:
  enum TCapitalLine { clLand, clPlant, clSheep, clBeef, clDeer, clFeed, clOtherAssets, clLiabilities, clLineCount };

  explicit TAccountCapital(TUndoObject* AParent);

  bool GetIsOpen() const { return FIsOpen; }
  void SetIsOpen(bool AValue) { FIsOpen = AValue; }

  TAccountItem& Get(TCapitalLine ALine) const { return *GetByIndex(ALine); }
  TAccountItem& GetLand() const { return Get(clLand); }
  TAccountItem& GetPlant() const { return Get(clPlant); }
  TAccountItem& GetSheep() const { return Get(clSheep); }
  TAccountItem& GetBeef() const { return Get(clBeef); }
  TAccountItem& GetDeer() const { return Get(clDeer); }
  TAccountItem& GetFeed() const { return Get(clFeed); }
  TAccountItem& GetOtherAssets() const { return Get(clOtherAssets); }
  TAccountItem& GetLiabilities() const { return Get(clLiabilities); }

private:
  bool FIsOpen = false;
};
