#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/acquire.h"

class TPurchase;
class TRemoteMob;
class TUndoByte;
class TUndoSingle;

// Animals arriving from another mob (the counterpart of that mob's transfer out) or from off the farm. Type 12, sort
// order 40. Children after the acquisition's (index, tag): UpdatedPricePerHead 20/19 (the price the transfer out
// set), SaleSource 21/20 (the transfer out's source group), SourceEvent 22/21 (the reference to the source, prefix
// "Source"; its parent is the mob). Legacy record after the acquisition's: the source reference, UpdatedPricePerHead,
// a 4-byte reserved integer and, but in the 6.3.71 layout, SaleSource.
class TTransferIn : public TAcquire {
  UNDO_CLASS(TTransferIn, TAcquire)
public:
  explicit TTransferIn(TUndoObject* AParent);
  ~TTransferIn() override;

  TRemoteMob& GetSourceEvent() const { return *FSourceEvent; }
  float GetUpdatedPricePerHead() const;
  void SetUpdatedPricePerHead(float AValue);
  uint8_t GetSaleSource() const;
  void SetSaleSource(uint8_t AValue);
  bool UpdatedFlag = false;
  // Set when read from a file of version 6311 or older whose source is off the farm.
  bool CouldBeDodgy = false;

  // When the source resolves to a transfer out that prices the stock: its class price for this month and the adults'
  // live weight, as a transfer. The price is derived: it is kept without an undo record or a change notice, and true
  // tells that it moved, when the caller marks the money results that read it stale (and only those).
  bool UpdatePrice();
  // Takes over a purchase's date, comment, base number, both age groups and both reproductive states.
  void CopyFromPurchase(const TPurchase& APurchase);
  // Another transfer in of the mob has the same day, number and source name.
  bool GetIsDuplicate() const;
  // The transfer out this one comes from lets go of it.
  void AboutToBeDeleted() override;

  TMobEventType GetEventType() const override { return etTransferIn; }
  std::string GetCaption() const override;
  std::string GetShortCaption() const override;
  std::string GetDescription() const override { return "Transfer In"; }
  int GetSortOrder() const override { return 40; }
  bool GetAny() const override { return true; }
  // Only a transfer from off the farm, or one whose source no longer resolves, may be deleted.
  bool GetCanDelete() const override;
  // From off the farm: the schedule's price without charges; else the price the transfer out set.
  float BasePricePerHead() const override;
  std::string SourceAsString() const override;
  TRemoteMob* GetRemote() const override { return FSourceEvent.get(); }

  int GetChildCount() const override { return TAcquire::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FUpdatedPricePerHead;
  std::unique_ptr<TUndoByte> FSaleSource;
  std::unique_ptr<TRemoteMob> FSourceEvent;
  int32_t FFutureExpansion = 0;
};
