/*
 * Keeps the arriving side of a transfer: a reference by names to where the animals came from, and
 * the price per head they carry. The transfer out usually writes both, along with the numbers and
 * weights, while UpdatePrice can work the price out again from the resolved source. The
 * constructor hooks up the lookups; the mob is sought in the resolved enterprise and the event in
 * the resolved mob. Deletion makes the transfer out look up its destination anew. Reading follows
 * the file's version, and writing uses one layout with an optional last field.
 */
#include "model/events/transfer_in.h"

#include "common/persist/derived_writes.h"
#include "common/persist/memory_stream.h"
#include "common/persist/suppressed_notices.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_enterprise_query.h"
#include "model/events/mob_owner_query.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_out.h"
#include "model/events/transfer_resolve.h"
#include "model/events/wean_in.h"

TTransferIn::TTransferIn(TUndoObject* AParent)
    : TAcquire(AParent),
      FUpdatedPricePerHead(std::make_unique<TUndoSingle>(this)),
      FSaleSource(std::make_unique<TUndoByte>(this)),
      FSourceEvent(std::make_unique<TRemoteMob>(RemoteParentOfEvent(this))) {
  FSourceEvent->SetPrefix("Source");
  FSourceEvent->GetFarm().SetOnGetTarget(
      [this](TResolveObject* APart, TUndoObject*& ATarget) { ATarget = ResolveTransferFarm(*this, *APart, false); });
  FSourceEvent->GetEnterprise().SetOnGetTarget(
      [this](TResolveObject*, TUndoObject*& ATarget) { ATarget = ResolveTransferEnterprise(*this, *FSourceEvent); });
  // The name is looked up as of this event's month, since a mob's name can differ by month. An
  // empty name or an unresolved enterprise leaves the mob unresolved.
  FSourceEvent->GetMobPart().SetOnGetTarget([this](TResolveObject* APart, TUndoObject*& ATarget) {
    auto* enterprise = dynamic_cast<TMobEnterpriseQuery*>(FSourceEvent->GetEnterprise().GetTarget());
    ATarget = enterprise && !APart->GetName().empty()
                  ? MobObject(enterprise->FindMobByName(APart->GetName(), GetMonthCode()))
                  : nullptr;
  });
  // The event part is found by matching this transfer against the source mob's events, not by a
  // name.
  FSourceEvent->GetEvent().SetOnGetTarget([this](TResolveObject*, TUndoObject*& ATarget) {
    TMobOwnerQuery* mob = ResolvedRemoteMob(*FSourceEvent);
    TEventList* events = mob ? mob->GetMobEvents() : nullptr;
    ATarget = events ? events->GetAll().FindMatchingTransferOut(*this) : nullptr;
  });
}

TTransferIn::~TTransferIn() = default;

float TTransferIn::GetUpdatedPricePerHead() const { return FUpdatedPricePerHead->GetValue(); }

void TTransferIn::SetUpdatedPricePerHead(float AValue) { FUpdatedPricePerHead->SetValue(AValue); }

uint8_t TTransferIn::GetSaleSource() const { return FSaleSource->GetValue(); }

void TTransferIn::SetSaleSource(uint8_t AValue) { FSaleSource->SetValue(AValue); }

// False means either that no transfer out with pricing was reached or that the price stayed the
// same; the stored price is left alone in the first case.
bool TTransferIn::UpdatePrice() {
  const TMobEvent* source = LiveRemoteEvent(*FSourceEvent);
  if (!source || !source->InheritsFrom(TTransferOut::ClassInfo())) return false;
  const auto* out = static_cast<const TTransferOut*>(source);
  const TMobOwnerQuery* mob = out->GetMob();
  if (!mob || !mob->GetPricing()) return false;
  // The weight and month are those of the arrival, so a changed arrival weight can move the price
  // although the transfer out did not change.
  const float price = out->ClassPricePerHead(GetAdult().GetLiveWt(), GetMonthCode());
  const float before = GetUpdatedPricePerHead();
  // The price is derived: no undo record, and no notice, which would mark the stock results stale as well.
  const TDerivedWrites derived;
  const TSuppressedNotices quiet(*FUpdatedPricePerHead);
  SetUpdatedPricePerHead(price);
  // Compares the value read back from the field, not the local price. A NaN equals nothing, so it
  // counts as moved.
  return !(GetUpdatedPricePerHead() == before);
}

void TTransferIn::CopyFromPurchase(const TPurchase& APurchase) {
  SetEventDate(APurchase.GetEventDate());
  SetComment(APurchase.GetComment());
  SetBaseNumber(APurchase.GetBaseNumber());
  // The copies go through the tagged stream, which the program's own version reads.
  TStreamVersionGuard version(ProgramVersion);
  GetAdult().Assign(APurchase.GetAdult());
  GetOffspring().Assign(APurchase.GetOffspring());
  GetPreg().Assign(APurchase.GetPreg());
  GetLact().Assign(APurchase.GetLact());
}

// An event outside a list has no duplicates. The type test comes before the cast, which relies on
// it.
bool TTransferIn::GetIsDuplicate() const {
  const TEventList* list = GetList();
  if (!list) return false;
  for (const TMobEvent* e : list->GetAll().GetEvents()) {
    if (e == this || e->GetEventType() != etTransferIn) continue;
    const auto* other = static_cast<const TTransferIn*>(e);
    if (other->GetDateInt() == GetDateInt() && other->GetNumber() == GetNumber() &&
        other->GetSourceEvent().GetName() == FSourceEvent->GetName())
      return true;
  }
  return false;
}

// The transfer out itself stays. Touching its destination drops the resolved target, which would
// otherwise still point at this event.
void TTransferIn::AboutToBeDeleted() {
  TMobEvent* source = LiveRemoteEvent(*FSourceEvent);
  if (source && source->InheritsFrom(TTransferOut::ClassInfo()))
    static_cast<TTransferOut*>(source)->GetDest().Touch();
}

std::string TTransferIn::GetCaption() const { return "Transfer In " + std::to_string(GetAdult().GetNumber()); }

std::string TTransferIn::GetShortCaption() const { return "Tfr In " + std::to_string(GetAdult().GetNumber()); }

// While the whole source resolves, deleting would achieve nothing lasting: the transfer out's next
// update would create the event again.
bool TTransferIn::GetCanDelete() const {
  TRemoteMob& source = *FSourceEvent;
  return source.GetOffFarm() || source.GetFarm().GetNotFound() || source.GetEnterprise().GetNotFound() ||
         source.GetMobPart().GetNotFound() || source.GetEvent().GetNotFound();
}

float TTransferIn::BasePricePerHead() const {
  if (FSourceEvent->GetOffFarm()) return ScheduledPricePerHead(true);
  return GetUpdatedPricePerHead();
}

std::string TTransferIn::SourceAsString() const { return FSourceEvent->GetName(); }

// Indexes count on from the acquisition's children. With 20 of those, 21 gives case 1, the sale
// source, while 5 gives -15 and falls through to the base class. The order must agree with kNames.
TUndoObject* TTransferIn::GetChild(int AIndex) const {
  switch (AIndex - TAcquire::GetChildCount()) {
    case 0:
      return FUpdatedPricePerHead.get();
    case 1:
      return FSaleSource.get();
    case 2:
      return FSourceEvent.get();
    default:
      return TAcquire::GetChild(AIndex);
  }
}

std::string TTransferIn::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"UpdatedPricePerHead", "SaleSource", "SourceEvent"};
  const int i = AIndex - TAcquire::GetChildCount();
  return i >= 0 && i < 3 ? kNames[i] : TAcquire::GetChildName(AIndex);
}

void TTransferIn::ReadStream(TMemoryStream& AStream) {
  TAcquire::ReadStream(AStream);
  const int v = GetStreamVersion();
  // Wean-ins of these versions have no fields of this class in the stream, so reading must stop
  // here or it would eat into the next record.
  if (v < 6377 && InheritsFrom(TWeanIn::ClassInfo())) {
    FSourceEvent->SetName("");
    CouldBeDodgy = false;
    return;
  }
  // Values of old layouts are read only to move past them. Version 6200 skips one integer; version
  // 6307 skips two integers, a single and a byte.
  if (v > 6127 && v < 6309) AStream.ReadInt32();
  if (v > 6302 && v < 6309) AStream.ReadInt32();
  if (v > 6305 && v < 6309) {
    AStream.ReadSingle();
    AStream.ReadByte();
  }
  if (v < 6309)
    FSourceEvent->SetName(GetLegacyName());
  else
    FSourceEvent->ReadStream(AStream);
  if (v > 6310) {
    FUpdatedPricePerHead->ReadStream(AStream);
    FFutureExpansion = AStream.ReadInt32();
  }
  // Has to come after the source reference is read, because it asks that reference.
  CouldBeDodgy = v <= 6311 ? FSourceEvent->GetOffFarm() : false;
  if (v > 6385) FSaleSource->ReadStream(AStream);
}

// The order must match what ReadStream expects of the newest version. The reserved integer goes
// back as it was read.
void TTransferIn::WriteStream(TMemoryStream& AStream) const {
  TAcquire::WriteStream(AStream);
  FSourceEvent->WriteStream(AStream);
  FUpdatedPricePerHead->WriteStream(AStream);
  AStream.WriteInt32(FFutureExpansion);
  if (!GetLegacyLayout6371()) FSaleSource->WriteStream(AStream);
}
