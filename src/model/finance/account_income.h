#pragma once

#include "model/finance/account_section.h"

class TAccountItem;

// The income of an account, 7 lines. Model values from the plan's whole-run results: Sheep, Beef and Deer their
// species' net sales; Wool and Velvet the stock's; Feed the income of the conserved, cash-crop, feed-crop and bought
// feed; Other none.
class TAccountIncome : public TAccountSection {
  UNDO_CLASS(TAccountIncome, TAccountSection)
public:
  enum TIncomeLine { ilSheep, ilBeef, ilDeer, ilWool, ilVelvet, ilFeed, ilOther, ilLineCount };

  explicit TAccountIncome(TUndoObject* AParent);

  TAccountItem& Get(TIncomeLine ALine) const { return *GetByIndex(ALine); }
  TAccountItem& GetSheep() const { return Get(ilSheep); }
  TAccountItem& GetBeef() const { return Get(ilBeef); }
  TAccountItem& GetDeer() const { return Get(ilDeer); }
  TAccountItem& GetWool() const { return Get(ilWool); }
  TAccountItem& GetVelvet() const { return Get(ilVelvet); }
  TAccountItem& GetFeed() const { return Get(ilFeed); }
  TAccountItem& GetOther() const { return Get(ilOther); }
};
