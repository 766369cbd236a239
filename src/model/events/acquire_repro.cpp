#include "model/events/acquire_repro.h"

#include "common/number_format.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"

TAcquireRepro::TAcquireRepro(TUndoObject* AParent)
    : TUndoObject(AParent),
      FExists(std::make_unique<TUndoBoolean>(this)),
      FPct(std::make_unique<TUndoSingle>(this)),
      FScanned(std::make_unique<TUndoBoolean>(this)),
      FDries(std::make_unique<TUndoInteger>(this)),
      FSingles(std::make_unique<TUndoInteger>(this)),
      FTwins(std::make_unique<TUndoInteger>(this)),
      FTriplets(std::make_unique<TUndoInteger>(this)) {}

TAcquireRepro::~TAcquireRepro() = default;

float TAcquireRepro::GetPct() const {
  float result = 0;
  if (!FExists->GetValue()) {
    result = DefPct;
  } else if (FScanned->GetValue()) {
    const int64_t total = static_cast<int64_t>(FDries->GetValue()) + FSingles->GetValue() + FTwins->GetValue() +
                          FTriplets->GetValue();
    const int64_t foetuses = static_cast<int64_t>(FSingles->GetValue()) + 2LL * FTwins->GetValue() +
                             3LL * FTriplets->GetValue();
    result = total > 0 ? static_cast<float>(static_cast<double>(foetuses) * 100 / static_cast<double>(total)) : 0;
  } else {
    result = FPct->GetValue() * 100;
  }
  return result < 0 ? 0 : result;
}

void TAcquireRepro::SetPct(float AValue) {
  FPct->SetValue(AValue / 100);
  FScanned->SetValue(false);
}

bool TAcquireRepro::GetMissing() const { return !FExists->GetValue(); }

void TAcquireRepro::SetMissing(bool AValue) { FExists->SetValue(!AValue); }

bool TAcquireRepro::GetScanned() const { return FScanned->GetValue(); }

void TAcquireRepro::SetScanned(bool AValue) { FScanned->SetValue(AValue); }

int32_t TAcquireRepro::GetDries() const { return FDries->GetValue(); }

int32_t TAcquireRepro::GetSingles() const { return FSingles->GetValue(); }

int32_t TAcquireRepro::GetTwins() const { return FTwins->GetValue(); }

int32_t TAcquireRepro::GetTriplets() const { return FTriplets->GetValue(); }

void TAcquireRepro::SetCounts(int32_t ADries, int32_t ASingles, int32_t ATwins, int32_t ATriplets) {
  FDries->SetValue(ADries);
  FSingles->SetValue(ASingles);
  FTwins->SetValue(ATwins);
  FTriplets->SetValue(ATriplets);
}

bool TAcquireRepro::GetShowPct() const { return GetPct() > 0 || FShowPct; }

void TAcquireRepro::SetShowPct(bool AValue) {
  if (AValue != FShowPct) {
    FShowPct = AValue;
    Change();
  }
  if (!AValue) SetPct(0);
}

std::string TAcquireRepro::GetPctAsString() const { return FormatPattern(GetPct(), "0.0") + "%"; }

TUndoObject* TAcquireRepro::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FExists.get();
    case 1:
      return FPct.get();
    case 2:
      return FScanned.get();
    case 3:
      return FDries.get();
    case 4:
      return FSingles.get();
    case 5:
      return FTwins.get();
    case 6:
      return FTriplets.get();
    default:
      return nullptr;
  }
}

std::string TAcquireRepro::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Exists", "Pct", "Scanned", "Dries", "Singles", "Twins", "Triplets"};
  return AIndex >= 0 && AIndex < 7 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TAcquireRepro::ReadStream(TMemoryStream& AStream) {
  FExists->ReadStream(AStream);
  FPct->ReadStream(AStream);
}

void TAcquireRepro::WriteStream(TMemoryStream& AStream) const {
  FExists->WriteStream(AStream);
  FPct->WriteStream(AStream);
}
