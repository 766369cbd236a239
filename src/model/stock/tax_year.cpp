/*
 * Looks up what an animal is worth in a given tax year, from groups of values chosen by species
 * and indexed by sex, age and breeding. The year has no number of its own: GetYear works it out
 * from the name at each call, so renaming the object changes the year. Whether the year is in use
 * is decided by the list that holds it. The legacy streams, the child indexes and the child names
 * each spell out the groups in one shared order.
 */
#include "model/stock/tax_year.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/core/lifetime_id.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year_list.h"

TTaxYear::TTaxYear(TUndoObject* AParent)
    : TFarmObject(AParent),
      FSheep(std::make_unique<TTaxValueGroup>(this)),
      FBeef(std::make_unique<TTaxValueGroup>(this)),
      FFriesian(std::make_unique<TTaxValueGroup>(this)),
      FJersey(std::make_unique<TTaxValueGroup>(this)),
      FRedDeer(std::make_unique<TTaxValueGroup>(this)),
      FWapiti(std::make_unique<TTaxValueGroup>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)) {}

TTaxYear::~TTaxYear() = default;

int TTaxYear::GetYear() const {
  int64_t year = 0;
  bool anyDigit = false;
  for (const char c : GetName()) {
    if (c < '0' || c > '9') continue;
    anyDigit = true;
    year = year * 10 + (c - '0');
    // Tested after each digit, so the 64-bit total stays far from overflow however long the name
    // is.
    if (year > std::numeric_limits<int32_t>::max()) return 0;
  }
  return anyDigit ? static_cast<int>(year) : 0;
}

// The name and the identity stamp are left as they are.
void TTaxYear::Clear() {
  FSheep->Clear();
  FBeef->Clear();
  FFriesian->Clear();
  FJersey->Clear();
  FRedDeer->Clear();
  FWapiti->Clear();
}

bool TTaxYear::GetIsInUse() const {
  // The cast gives null when the parent is not a tax year list, and such a year is not in use.
  const auto* list = dynamic_cast<const TTaxYearList*>(GetParent());
  return list && list->CurrentYear() == this;
}

float TTaxYear::CapitalValue(TSexType ASex, float AAgeMonths, bool ABreeding, TBreedType ADamBreed) const {
  // Whole months decide the class: 11.9 counts as 11 and is still young, 23.9 counts as 23 and is
  // rising two.
  const double age = std::trunc(static_cast<double>(AAgeMonths));
  const bool young = age < 12;
  const bool risingTwo = age >= 12 && age < 24;
  // Chosen before the sex is known; only the deer cases use it, so the dam's breed has no effect
  // on sheep or beef.
  const TTaxValueGroup& deer = ADamBreed == brRedDeer ? *FRedDeer : *FWapiti;
  switch (ASex) {
    case sxEwe:
      if (young) return FSheep->GetByIndex(0);
      if (risingTwo) return FSheep->GetByIndex(2);
      // Ewes from 24 to 47 months take index 3 and from 48 to 998 index 4; from 999 months on they
      // fall back to index 3.
      return FSheep->GetByIndex(age >= 48 && age <= 998 ? 4 : 3);
    case sxRam:
      // Breeding counts only from 12 months: a ram of 10 months takes index 1 either way, one of
      // 14 months index 6 or 5.
      return FSheep->GetByIndex(young ? 1 : ABreeding ? 6 : 5);
    case sxWether:
    case sxMixedSheep:
      return FSheep->GetByIndex(young ? 1 : 5);
    case sxHeifer:
      return FBeef->GetByIndex(young ? 0 : risingTwo ? 1 : 2);
    case sxBull:
      return FBeef->GetByIndex(young ? 3 : risingTwo ? 4 : ABreeding ? 6 : 5);
    case sxSteer:
    case sxMixedBeef:
      return FBeef->GetByIndex(young ? 3 : risingTwo ? 4 : 5);
    case sxHind:
      return deer.GetByIndex(young ? 0 : risingTwo ? 1 : 2);
    // Stags have no rising-two value, so one of 14 months is already priced as an adult.
    case sxStag:
      return deer.GetByIndex(young ? 3 : ABreeding ? 5 : 4);
    case sxMixedDeer:
      return deer.GetByIndex(young ? 3 : 4);
    default:
      return 0;
  }
}

TUndoObject* TTaxYear::GetChild(int AIndex) const {
  // These positions must agree with kNames below and with the seven that GetChildCount adds.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FSheep.get();
    case 1:
      return FBeef.get();
    case 2:
      return FFriesian.get();
    case 3:
      return FJersey.get();
    case 4:
      return FRedDeer.get();
    case 5:
      return FWapiti.get();
    case 6:
      return FLifetimeID.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TTaxYear::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Sheep", "Beef", "Friesian", "Jersey", "RedDeer", "Wapiti", "LifetimeID"};
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < 7) return kNames[i];
  return TFarmObject::GetChildName(AIndex);
}

void TTaxYear::ReadStream(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream(AStream);
  FSheep->ReadStream(AStream);
  FBeef->ReadStream(AStream);
  FFriesian->ReadStream(AStream);
  FJersey->ReadStream(AStream);
  FRedDeer->ReadStream(AStream);
  FWapiti->ReadStream(AStream);
}

void TTaxYear::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  FSheep->WriteStream(AStream);
  FBeef->WriteStream(AStream);
  FFriesian->WriteStream(AStream);
  FJersey->WriteStream(AStream);
  FRedDeer->WriteStream(AStream);
  FWapiti->WriteStream(AStream);
}

void TTaxYear::ReadStream2(TMemoryStream& AStream) {
  // The clearing has to come before the base read; afterwards it would wipe a stamp that had just
  // been read.
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
}

char TTaxYear::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}
