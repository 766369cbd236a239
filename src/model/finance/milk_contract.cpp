/*
 * Holds a contract's pricing and a season list whose element class depends on that pricing.
 * GetYears makes the list on demand, so the pricing has to be settled before the first call: a
 * list once made keeps its season class until a read drops it. The three read methods each discard
 * the list, and CheckPricing turns an unknown pricing into a read error.
 */
#include "model/finance/milk_contract.h"

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "model/finance/full_milk_price_year.h"
#include "model/finance/milk_price_year_list.h"
#include "model/finance/simple_milk_price_year.h"

TMilkContract::TMilkContract(TUndoObject* AParent)
    : TFarmObject(AParent), FPricing(std::make_unique<TUndoByte>(this)) {
  // A contract starts with full pricing, so GetYears has a season class to work with even before
  // SetPricing is called.
  FPricing->SetValue(mpFull);
}

TMilkContract::~TMilkContract() = default;

int TMilkContract::GetPricing() const { return FPricing->GetValue(); }

void TMilkContract::SetPricing(int AValue) { FPricing->SetValue(AValue); }

TMilkPriceYearList* TMilkContract::GetYears() const {
  if (!FYears) {
    // A const object may still make its list: the list is part of it from the start, only made late.
    auto* self = const_cast<TMilkContract*>(this);
    if (GetPricing() == mpFull)
      FYears = std::make_unique<TMilkPriceYearList>(self, &TFullMilkPriceYear::ClassInfo());
    else if (GetPricing() == mpSimple)
      FYears = std::make_unique<TMilkPriceYearList>(self, &TSimpleMilkPriceYear::ClassInfo());
  }
  return FYears.get();
}

TUndoObject* TMilkContract::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FPricing.get();
    case 1:
      // Asking for this child makes the list if need be. It comes after Pricing, so a walk in
      // child order meets the pricing first.
      return GetYears();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TMilkContract::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Pricing";
    case 1:
      return "Years";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

void TMilkContract::CheckPricing() const {
  if (GetPricing() != mpFull && GetPricing() != mpSimple)
    throw TReadError("A milk contract has the unknown pricing " + std::to_string(GetPricing()) + ".");
}

// A contract is read whole: its season list is made again for the pricing read.
void TMilkContract::ReadStream(TMemoryStream& AStream) {
  TFarmObject::ReadStream(AStream);
  if (GetStreamVersion() > 6354)
    FPricing->ReadStream(AStream);
  else
    FPricing->SetValue(mpFull);
  // This must come before the list is read: for an unknown pricing GetYears returns nullptr, which
  // the last line would dereference.
  CheckPricing();
  // A list made earlier may be of the other season class.
  FYears.reset();
  GetYears()->ReadStream(AStream);
}

void TMilkContract::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  FPricing->WriteStream(AStream);
  if (const TMilkPriceYearList* years = GetYears()) {
    years->WriteStream(AStream);
  } else {
    AStream.WriteInt32(0);
  }
}

void TMilkContract::ReadStream2(TMemoryStream& AStream) {
  // Dropped before the base reads, so that the next GetYears makes the list for the pricing held
  // by then.
  FYears.reset();
  TFarmObject::ReadStream2(AStream);
  CheckPricing();
}

char TMilkContract::ReadJSON(TMemoryStream& AStream) {
  FYears.reset();
  const char result = TFarmObject::ReadJSON(AStream);
  CheckPricing();
  return result;
}
