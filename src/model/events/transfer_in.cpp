#include "model/events/transfer_in.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "model/events/remote_mob.h"
#include "model/events/wean_in.h"

namespace {

// The remote reference's parent: the mob that holds the event's list, so that a changed name reaches the mob.
TUndoObject* RemoteParentOf(TUndoObject* AEvent) {
  TUndoObject* list = AEvent->GetParent();
  TUndoObject* mob = list ? list->GetParent() : nullptr;
  return mob ? mob : AEvent;
}

}  // namespace

TTransferIn::TTransferIn(TUndoObject* AParent)
    : TAcquire(AParent),
      FUpdatedPricePerHead(std::make_unique<TUndoSingle>(this)),
      FSaleSource(std::make_unique<TUndoByte>(this)),
      FSourceEvent(std::make_unique<TRemoteMob>(RemoteParentOf(this))) {
  FSourceEvent->SetPrefix("Source");
}

TTransferIn::~TTransferIn() = default;

float TTransferIn::GetUpdatedPricePerHead() const { return FUpdatedPricePerHead->GetValue(); }

void TTransferIn::SetUpdatedPricePerHead(float AValue) { FUpdatedPricePerHead->SetValue(AValue); }

uint8_t TTransferIn::GetSaleSource() const { return FSaleSource->GetValue(); }

void TTransferIn::SetSaleSource(uint8_t AValue) { FSaleSource->SetValue(AValue); }

std::string TTransferIn::GetCaption() const { return "Transfer In " + std::to_string(GetAdult().GetNumber()); }

std::string TTransferIn::GetShortCaption() const { return "Tfr In " + std::to_string(GetAdult().GetNumber()); }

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
  if (v < 6377 && InheritsFrom(TWeanIn::ClassInfo())) {
    FSourceEvent->SetName("");
    CouldBeDodgy = false;
    return;
  }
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
  CouldBeDodgy = v <= 6311 ? FSourceEvent->GetOffFarm() : false;
  if (v > 6385) FSaleSource->ReadStream(AStream);
}

void TTransferIn::WriteStream(TMemoryStream& AStream) const {
  TAcquire::WriteStream(AStream);
  FSourceEvent->WriteStream(AStream);
  FUpdatedPricePerHead->WriteStream(AStream);
  AStream.WriteInt32(FFutureExpansion);
  if (!GetLegacyLayout6371()) FSaleSource->WriteStream(AStream);
}
