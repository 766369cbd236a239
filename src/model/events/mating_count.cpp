/*
 * Decides which of two head counts callers see, the user's entry or the run's result. A run clears
 * the accumulator with Reset and adds to it, and UpdateCount then moves the total into the model
 * count. An entry of 0 still counts as the user's, while a negative one means none.
 */
#include "model/events/mating_count.h"

#include "common/number_format.h"
#include "common/persist/undo_integer.h"
#include "model/events/mating.h"
#include "model/events/mob_owner_query.h"

TMatingCount::TMatingCount(TUndoObject* AParent)
    : TUndoObject(AParent), FUserCount(std::make_unique<TUndoInteger>(this)) {}

TMatingCount::~TMatingCount() = default;

int32_t TMatingCount::GetUserCount() const { return FUserCount->GetValue(); }

void TMatingCount::SetUserCount(int32_t AValue) { FUserCount->SetValue(AValue); }

void TMatingCount::SetModelCount(int32_t AValue) {
  if (AValue >= 0) FModelCount = AValue;
}

void TMatingCount::SetMatedCount(int32_t AValue) {
  if (AValue == FMatedCount) return;
  // Reported before the assignment, while FMatedCount still holds the old value.
  if (TMating* mating = GetAncestor<TMating>())
    if (TMobOwnerQuery* mob = mating->GetMob())
      mob->ReportWeaningDifference(mating->GetMateDate(), "Mating Num", static_cast<float>(AValue),
                                   static_cast<float>(FMatedCount));
  FMatedCount = AValue;
}

// With 40 entered and 35 modelled this gives 40 until the count is known, then 35.
int32_t TMatingCount::GetCount() const { return IsDefault() ? FModelCount : GetUserCount(); }

bool TMatingCount::IsDefault() const { return GetUserCount() < 0 || FCountKnown; }

void TMatingCount::Clear() {
  FModelCount = 0;
  SetUserCount(-1);
  FCountKnown = false;
}

void TMatingCount::Reset() {
  FTempCount = 0;
  FCountKnown = false;
}

void TMatingCount::SetToDefault() { SetUserCount(-1); }

// A total below 0 leaves the earlier model count standing.
void TMatingCount::UpdateCount() { SetModelCount(FTempCount); }

void TMatingCount::Scale(double AFactor) {
  // Scaling -1 by 0.4 would round to 0 and turn no entry into an entry.
  if (GetUserCount() >= 0) SetUserCount(RoundToInt32(GetUserCount() * AFactor));
}

// Takes the effective count, so a modelled number becomes a user entry here.
void TMatingCount::CopyFrom(const TMatingCount& ASource) { SetUserCount(ASource.GetCount()); }

TUndoObject* TMatingCount::GetChild(int AIndex) const { return AIndex == 0 ? FUserCount.get() : nullptr; }

std::string TMatingCount::GetChildName(int AIndex) const {
  return AIndex == 0 ? "UserCount" : TUndoObject::GetChildName(AIndex);
}

void TMatingCount::ReadStream(TMemoryStream& AStream) { FUserCount->ReadStream(AStream); }

void TMatingCount::WriteStream(TMemoryStream& AStream) const { FUserCount->WriteStream(AStream); }
