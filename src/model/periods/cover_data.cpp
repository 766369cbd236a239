/*
 * Combines, splits, scales and copies a cover that holds three pools besides its own two parts.
 * Each operation first calls TCoverPool for the whole cover's DM and ME, then applies the matching
 * TCompoundField operation to both parts of each pool through FPools. The cover's own days and
 * pass share serve the pools too, so the pools are never asked for theirs.
 */
#include "model/periods/cover_data.h"

TCoverData::TCoverData(TDataNodeParent AParent) : TCoverPool(AParent) {}

TCoverData::~TCoverData() = default;

std::string TCoverData::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 2: return "Green";
    case 3: return "Stem";
    case 4: return "Dead";
    default: return TCoverPool::GetChildName(AIndex);
  }
}

TDataNode* TCoverData::GetChild(int AIndex) const {
  // Positions 0 and 1 belong to the base class, so the pool number is AIndex less 2: child 3 is
  // pool 1, poStem.
  if (AIndex >= 2 && AIndex < 2 + kPoolCount) return FPools.Child(*this, AIndex - 2, GetPassingDays());
  return TCoverPool::GetChild(AIndex);
}

void TCoverData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  TCoverPool::AddShare(ASource, APass);
  const auto& source = SameShape<TCoverData>(ASource);
  // The pools have the cover's days, so one share serves all six parts, three pools of two.
  const TCompoundField::TShare share = TCompoundField::ShareOf(APass, GetDays(), source.GetDays());
  FPools.Combine(source.FPools, [&](TValues& AInto, const TValues& AFrom) {
    EachPart(AInto, AFrom, [&](TCompoundField::TValues& APart, const TCompoundField::TValues& AFromPart) {
      TCompoundField::AddShare(APart, AFromPart, share);
    });
  });
}

void TCoverData::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  TCoverPool::AddAdjacent(ASource, AIsFirst, AIsLast);
  const auto& source = SameShape<TCoverData>(ASource);
  const float days = GetDays(), sourceDays = source.GetDays();
  FPools.Combine(source.FPools, [&](TValues& AInto, const TValues& AFrom) {
    EachPart(AInto, AFrom, [&](TCompoundField::TValues& APart, const TCompoundField::TValues& AFromPart) {
      TCompoundField::AddAdjacent(APart, AFromPart, days, sourceDays, AIsFirst, AIsLast);
    });
  });
}

void TCoverData::Clear() {
  TCoverPool::Clear();
  FPools.Clear();
}

void TCoverData::CopyFrom(const TDataNode& ASource) {
  TCoverPool::CopyFrom(ASource);
  FPools.CopyFrom(SameShape<TCoverData>(ASource).FPools);
}

void TCoverData::KeepFirst(float ADays) {
  TCoverPool::KeepFirst(ADays);
  // The base call cuts values without setting the cover's days, so this is still the length before
  // the cut, which the pools' split needs.
  const float days = GetDays();
  FPools.Change([&](TValues& AValues) {
    EachPart(AValues, [&](TCompoundField::TValues& APart) { TCompoundField::KeepFirst(APart, ADays, days); });
  });
}

void TCoverData::KeepLast(float ADays) {
  TCoverPool::KeepLast(ADays);
  const float days = GetDays();
  FPools.Change([&](TValues& AValues) {
    EachPart(AValues, [&](TCompoundField::TValues& APart) { TCompoundField::KeepLast(APart, ADays, days); });
  });
}

void TCoverData::ScaleBy(float AFactor) {
  TCoverPool::ScaleBy(AFactor);
  FPools.Change([&](TValues& AValues) {
    EachPart(AValues, [&](TCompoundField::TValues& APart) { TCompoundField::ScaleBy(APart, AFactor); });
  });
}
