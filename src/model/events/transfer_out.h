#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/dispose_event.h"

class TMissingSingle;
class TMobOwnerQuery;
class TRemoteMob;
class TResolveObject;
class TSale;
class TTransferCache;
class TTransferIn;
class TUndoBoolean;
class TUndoByte;
class TUndoInteger;

// Animals leaving for another mob: of this enterprise, of another one, of another open farm, or off the farm. The
// transfer out owns the relation: on every run of its mob it finds or creates its counterpart in the destination mob
// (a TTransferIn, or a TWeanIn for a weaning of the offspring) and copies into it what the run has just drafted. The
// destination (Dest, prefix "Target") is a reference by names, resolved on first use after a touch. The numbers and
// weights passed last are kept in two caches (adults, offspring), which the file stores. Type 11; sort order 31
// (offspring), 33 (offspring, all but those kept), 51 (a generated offspring transfer), 36 or 38 for adults.
//
// Children after the stock-out event's 23 (index/tag): ActualInternalPrice 23/22 (legacy), TargetNotUsed 24/23 (not in
// JSON), Dest 25/24, UserField 26/25 (the legacy price's unit), CacheMain 27/26, CacheOffspring 28/27, Status 29/28.
// Legacy record after the stock-out event's, read by version: the offspring ActualNum (6388-6393), three identifiers
// (6303-6308), Dest (from 6303), ActualInternalPrice (from 6301; a bare single up to 6355), an enterprise index
// (6300-6302) and a mob index (below 6303), TargetNotUsed (from 6128), UserField (from 6309), CacheMain (from 6310), a
// reserved integer (from 6311), an ignore-reproduction flag (from 6402). Below 6394 the adult actual price and its unit
// are taken from the legacy price. Written: Dest, ActualInternalPrice, TargetNotUsed, UserField, CacheMain, the
// reserved integer and, but in the 6.3.71 layout, the flag. CacheOffspring is kept only in the tagged and JSON forms.
class TTransferOut : public TDisposeEvent {
  UNDO_CLASS(TTransferOut, TDisposeEvent)
public:
  explicit TTransferOut(TUndoObject* AParent);
  ~TTransferOut() override;

  TRemoteMob& GetDest() const { return *FDest; }
  TTransferCache& GetCacheMain() const { return *FCacheMain; }
  TTransferCache& GetCacheOffspring() const { return *FCacheOffspring; }
  TMissingSingle& GetActualInternalPrice() const { return *FActualInternalPrice; }
  uint8_t GetUserField1() const;
  void SetUserField1(uint8_t AValue);
  int32_t GetTargetNotUsed() const;
  uint8_t GetStatus() const;

  // The offspring number for an offspring source, else the adult number.
  int32_t GetTransferred() const;
  // The adults' live weight per head (kg).
  float GetTransferWt() const;
  // Whether the run ignores the transfer: an owned mob's transfer off the farm while the setting "OffFarmTransfers"
  // is off. Asks the settings store.
  bool GetDeadEvent() const;
  // The price per head of the mob's stock at the event's month (or at ACode) for a live weight, as a transfer (no
  // charges): the price class of the enterprise's schedule for the mob's sex, age and age class. 0 when the mob has no
  // prices to ask or no class prices it.
  float ClassPricePerHead(float AWeight) const;
  float ClassPricePerHead(float AWeight, int ACode) const;
  // The drafted group's class price at its live weight; 0 when it has no weight or no head.
  float BasePricePerHead() const override;
  // Takes over a sale's adult actual live and carcass weights and wool weight, date, comment, rule type and Sell rule.
  void CopyFromSale(const TSale& ASale);
  // The position of this transfer among the transfers out of its month (the list's month set, which must be current)
  // on the same day to the same farm, enterprise and mob names from the same source, from 0.
  int GetSameDayIndex() const;

  // The counterpart: the resolved destination event, or one made now in the destination mob (a wean-in for an
  // offspring source), making the destination mob first when the name asks for a new one ("<Create", placed in the
  // unit named after "(Create in "). None when the destination does not resolve. DestFound tells whether it existed.
  TTransferIn* FindOrCreateDestEvent();
  // Brings the counterpart up to date with what the run has drafted: date, flags, source names, reproductive state,
  // numbers and weights from the caches (filled first when not initialised), comment, actual prices and the transfer
  // price. A counterpart deleted since it was resolved is found or made again once; a second failure drops the update.
  void UpdateDestEvent();
  // Fills the caches from an existing counterpart.
  void UpdateFromDestEvent();
  // Deletes the counterpart (when the destination mob resolves) and resets the destination reference.
  void AboutToBeDeleted() override;
  // The tagged and JSON forms keep the actual number only of the offspring of an offspring transfer.
  void EndStoredRead() override;

  // Not stored.
  bool UnitTransfer = false;
  int32_t DestUnit = 0;
  bool IsWeanFemale = false;
  bool IsWeanMale = false;
  bool IsCalving = false;
  bool CacheInitialised = false;
  bool DestFound = false;
  bool Loading = false;
  bool Updating = false;
  bool ResolveByID = false;

  std::string GetCaption() const override;
  std::string GetShortCaption() const override;
  std::string GetDescription() const override { return "Transfer Out"; }
  TMobEventType GetEventType() const override { return etTransferOut; }
  int GetSortOrder() const override;
  TRemoteMob* GetRemote() const override { return FDest.get(); }

  int GetChildCount() const override { return TDisposeEvent::GetChildCount() + 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TUndoObject* ResolveDestMob(TResolveObject& APart);
  TUndoObject* ResolveDestEvent();
  TMobOwnerQuery* CreateDestMob();
  bool PrepareDestEvent(TTransferIn*& AEvent);
  // Names this farm, enterprise, mob and event as the counterpart's source (empty names for the same farm and
  // enterprise) and sets their targets.
  void FillSourceReference(TTransferIn& AEvent, TMobOwnerQuery* ADestMob);

  std::unique_ptr<TMissingSingle> FActualInternalPrice;
  std::unique_ptr<TUndoInteger> FTargetNotUsed;
  std::unique_ptr<TRemoteMob> FDest;
  std::unique_ptr<TUndoByte> FUserField;
  std::unique_ptr<TTransferCache> FCacheMain;
  std::unique_ptr<TTransferCache> FCacheOffspring;
  std::unique_ptr<TUndoByte> FStatus;
  int32_t FFutureExpansion = 0;
  // Read from old files only; nothing reads them.
  bool FIgnoreRepro = false;
  bool FPre6311 = false;
};
