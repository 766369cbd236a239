#pragma once

#include <stdexcept>

#include "model/calendar/calendar.h"
#include "model/core/farm_object.h"
#include "model/finance/price_group_owner.h"

// The owner of price groups in tests, standing where a price set's stock prices stand: a farm object placed under a
// farm (a TFarm, for its Reference switch and context), with a price calendar of its own, a switch for whether it is
// inside a price set (which, with InPriceSetFails, throws std::runtime_error when asked) and the dairy bobby calf
// class it answers.
class TFakePriceGroupOwner : public TFarmObject, public TPriceGroupOwner {
  UNDO_CLASS(TFakePriceGroupOwner, TFarmObject)
public:
  explicit TFakePriceGroupOwner(TUndoObject* AParent) : TFarmObject(AParent), FPriceCal(this) {}

  TCalendar* GetPriceCal() const override { return &FPriceCal; }
  bool GetInPriceSet() const override {
    if (InPriceSetFails) throw std::runtime_error("The price set cannot be found.");
    return InPriceSet;
  }
  TStockPriceClass* GetDairyBobby() const override { return Bobby; }

  bool InPriceSet = true;
  bool InPriceSetFails = false;
  TStockPriceClass* Bobby = nullptr;

private:
  mutable TCalendar FPriceCal;
};
