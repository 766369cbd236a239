/*
 * Holds a mob's breeds, sex, category and breeding flag as undoable child objects and derives
 * mature weights and breed scalers from them on each call, keeping no cached result. Setters and
 * getters pass straight to the children. A change goes up the tree and then to the owning mob,
 * whose weights depend on these values. Streaming visits the same children in its own order, which
 * is not that of their ids.
 */
#include "model/stock/mob_class.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob_class_owner.h"
#include "model/stock/sex_object.h"

namespace {

// Files before this version hold no category or breeding flag.
constexpr uint16_t kCategoryVersion = 6132;

}  // namespace

TMobClass::TMobClass(TUndoObject* AParent)
    : TUndoObject(AParent),
      FDamBreed(std::make_unique<TBreedObject>(this)),
      FIsBreeding(std::make_unique<TUndoBoolean>(this)),
      FSireBreed(std::make_unique<TBreedObject>(this)),
      FSex(std::make_unique<TSexObject>(this)),
      FCategory(std::make_unique<TUndoByte>(this)) {}

TMobClass::~TMobClass() = default;

TKestraneCategory TMobClass::GetCategory() const { return static_cast<TKestraneCategory>(FCategory->GetValue()); }
void TMobClass::SetCategory(TKestraneCategory AValue) { FCategory->SetValue(AValue); }
bool TMobClass::GetIsBreeding() const { return FIsBreeding->GetValue(); }
void TMobClass::SetIsBreeding(bool AValue) { FIsBreeding->SetValue(AValue); }

void TMobClass::SetDefaultCategory() {
  switch (FSex->GetSpecies()) {
    // Goes by the species of the sex object, so sex and both breeds must be set before this is
    // called.
    case spSheep: SetCategory(kcFlock); break;
    case spBeef: SetCategory(kcBeef); break;
    case spDeer:
      SetCategory(FDamBreed->GetBreed() == brWapiti || FSireBreed->GetBreed() == brWapiti ? kcWapiti : kcRed);
      break;
    // No category is written here, so a dairy class keeps whatever value the child already held.
    case spDairy: break;
  }
  SetIsBreeding(false);
}

std::string TMobClass::BreedAsString() const {
  if (FSireBreed->GetBreed() == FDamBreed->GetBreed()) return FSireBreed->GetName();
  return FSireBreed->GetShortName() + " x " + FDamBreed->GetShortName();
}

float TMobClass::FleeceScaler() const {
  // The sum is taken in double and narrowed once, after halving.
  return static_cast<float>((static_cast<double>(FSireBreed->WoolGrowthFactor()) + FDamBreed->WoolGrowthFactor()) / 2);
}

float TMobClass::LambPctScaler() const {
  return static_cast<float>((static_cast<double>(FSireBreed->FecundityFactor()) + FDamBreed->FecundityFactor()) / 2);
}

bool TMobClass::IsDairy() const {
  return FDamBreed->GetBreed() == brDairyCross || FSireBreed->GetBreed() == brDairyCross;
}

double TMobClass::HybridFactor() const {
  // Both conditions must hold: a beef or deer cross gets 1.0, as does a sheep mob of one breed.
  return FSireBreed->GetBreed() != FDamBreed->GetBreed() && FSex->GetSpecies() == spSheep ? 1.05 : 1.0;
}

float TMobClass::MatureWtUnadjusted() const {
  const auto weight = [this](const TBreedObject& ABreed) -> double {
    if (FSex->IsMale()) return ABreed.MatureWtMale();
    if (FSex->IsNeuter()) return ABreed.MatureWtNeuter();
    if (FSex->IsMixed()) return (static_cast<double>(ABreed.MatureWtFemale()) + ABreed.MatureWtMale()) / 2;
    // Females end here, as does a sex that answers to none of the tests above.
    return ABreed.MatureWtFemale();
  };
  // For a ewe class with breed weights of 50 and 70 kg: 1.05 * (50 + 70) / 2 = 63 kg.
  return static_cast<float>(HybridFactor() * (weight(*FDamBreed) + weight(*FSireBreed)) / 2);
}

float TMobClass::MatureWtFemaleUnadjusted() const {
  return static_cast<float>(HybridFactor() *
                            (static_cast<double>(FDamBreed->MatureWtFemale()) + FSireBreed->MatureWtFemale()) / 2);
}

bool TMobClass::IsLike(const TMobClass& AOther) const {
  const TSexObject& other = AOther.GetSex();
  if (FSex->IsFemale()) return other.IsFemale() || other.IsMixed();
  if (FSex->IsMale() || FSex->IsNeuter()) return !other.IsFemale();
  // A sex that is none of the four matches nothing.
  return FSex->IsMixed();
}

void TMobClass::Change() {
  TUndoObject::Change();
  // The cast gives null for a parent of another type or for no parent, and the notice is then
  // skipped.
  if (auto* owner = dynamic_cast<TMobClassOwner*>(GetParent())) owner->TouchMatureLwts();
}

TUndoObject* TMobClass::GetChild(int AIndex) const {
  // These ids must stay in step with GetChildName and the count of 5 in GetChildCount.
  switch (AIndex) {
    case 0: return FDamBreed.get();
    case 1: return FIsBreeding.get();
    case 2: return FSireBreed.get();
    case 3: return FSex.get();
    case 4: return FCategory.get();
    default: return nullptr;
  }
}

std::string TMobClass::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "DamBreed";
    case 1: return "IsBreeding";
    case 2: return "SireBreed";
    case 3: return "Sex";
    case 4: return "Category";
    default: return TUndoObject::GetChildName(AIndex);
  }
}

void TMobClass::ReadStream(TMemoryStream& AStream) {
  FDamBreed->ReadStream(AStream);
  FSireBreed->ReadStream(AStream);
  FSex->ReadStream(AStream);
  if (GetStreamVersion() >= kCategoryVersion) {
    FCategory->ReadStream(AStream);
    FIsBreeding->ReadStream(AStream);
  } else {
    // Works only because the breeds and sex were read first; it also leaves the breeding flag
    // false.
    SetDefaultCategory();
  }
}

void TMobClass::WriteStream(TMemoryStream& AStream) const {
  // Must match the order in ReadStream. The category and flag are written unconditionally, so the
  // output is always in the newer layout.
  FDamBreed->WriteStream(AStream);
  FSireBreed->WriteStream(AStream);
  FSex->WriteStream(AStream);
  FCategory->WriteStream(AStream);
  FIsBreeding->WriteStream(AStream);
}
