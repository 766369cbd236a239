#pragma once

class TCalendar;
class TStockPriceClass;

// What a price group asks of the object that owns it (the stock prices of a price set): the price calendar whose
// display range is the window of the price pages, whether the group lies inside a price set (only then is its old
// history pruned on saving), and, for the old reader of the prime group, the dairy group's bobby calf class of the
// same price set. A group whose parent does not implement it has no price calendar and lies in no price set.
class TPriceGroupOwner {
public:
  virtual ~TPriceGroupOwner() = default;

  // The price calendar; nullptr when there is none. InitialiseWithData sets its ranges.
  virtual TCalendar* GetPriceCal() const = 0;
  virtual bool GetInPriceSet() const = 0;
  // nullptr when the owner has no dairy group.
  virtual TStockPriceClass* GetDairyBobby() const = 0;
};
