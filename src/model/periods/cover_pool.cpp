/*
 * Holds the DM and ME of one pool and runs each combination on both parts as values, through
 * FParts. Since the parts share the pool's days, the days and the pass share are read once per
 * operation and captured by the step applied to each part. Another node passes through Source
 * before its parts are used, which rejects one with a different number of children.
 */
#include "model/periods/cover_pool.h"

#include <cassert>

#include "model/periods/intake_types.h"
#include "model/periods/source_range.h"

namespace {

// Zero or negative dry matter gives kStdQuality, so the division never sees a zero. Otherwise
// 22000 MJ over 2000 kg gives 11.
float PoolQuality(double AME, double ADM) { return ADM > 0 ? static_cast<float>(AME / ADM) : static_cast<float>(kStdQuality); }

}  // namespace

TCoverPool::TCoverPool(TDataNodeParent AParent) : TDataNode(AParent) {}

TCoverPool::~TCoverPool() = default;

// The child count is virtual: a whole cover answers 5 and a plain pool 2. The cast alone would
// accept a cover as a pool, because TCoverData derives from TCoverPool, and with NDEBUG defined it
// checks nothing.
const TCoverPool& TCoverPool::Source(const TDataNode& ASource) const {
  // A whole cover and a pool differ in their children.
  if (ASource.GetChildCount() != GetChildCount()) ShapeMismatch();
  return SameShape<TCoverPool>(ASource);
}

TCompoundField::TValues TCoverPool::GetPart(TPart APart) const { return FParts.Get(APart); }

void TCoverPool::SetPart(TPart APart, const TCompoundField::TValues& AValues) { FParts.Set(APart, AValues); }

void TCoverPool::SetValues(const TValues& AValues) {
  for (int part = 0; part < kPartCount; ++part) FParts.Set(part, AValues.Parts[part]);
}

// Qualities are worked out from the current parts on each call, so no combination has to average
// them. After pools are added, the result is weighted by dry matter of its own accord.
float TCoverPool::GetQual() const { return PoolQuality(GetPart(cpME).Total, GetPart(cpDM).Total); }
float TCoverPool::GetQualStart() const { return PoolQuality(GetPart(cpME).Start, GetPart(cpDM).Start); }
float TCoverPool::GetQualFinish() const { return PoolQuality(GetPart(cpME).Finish, GetPart(cpDM).Finish); }

std::string TCoverPool::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "DM";
    case 1: return "ME";
    default: return std::string();
  }
}

TDataNode* TCoverPool::GetChild(int AIndex) const {
  // TCoverData sends every index outside its pools here, so this also answers null for its
  // out-of-range positions.
  if (AIndex < 0 || AIndex >= kPartCount) return nullptr;
  return FParts.Child(*this, AIndex, FPassingDays);
}

void TCoverPool::SetDays(float ADays) {
  // The base walks down through the virtual GetChild, which hands this flag to the part and pool
  // holders. It must be down again afterwards, so that ordinary child requests are not taken for
  // part of a day change.
  FPassingDays = true;
  TDataNode::SetDays(ADays);
  FPassingDays = false;
}

void TCoverPool::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const TCoverPool& source = Source(ASource);
  assert(HasPassDates(*this, source, APass));
  const TCompoundField::TShare share = TCompoundField::ShareOf(APass, GetDays(), source.GetDays());
  FParts.Combine(source.FParts, [&](TCompoundField::TValues& AInto, const TCompoundField::TValues& AFrom) {
    TCompoundField::AddShare(AInto, AFrom, share);
  });
}

void TCoverPool::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const TCoverPool& source = Source(ASource);
  const float days = GetDays(), sourceDays = source.GetDays();
  FParts.Combine(source.FParts, [&](TCompoundField::TValues& AInto, const TCompoundField::TValues& AFrom) {
    TCompoundField::AddAdjacent(AInto, AFrom, days, sourceDays, AIsFirst, AIsLast);
  });
}

void TCoverPool::Clear() { FParts.Clear(); }

// Source runs before the copy starts, so a node with another child count raises while this pool is
// still unchanged.
void TCoverPool::CopyFrom(const TDataNode& ASource) { FParts.CopyFrom(Source(ASource).FParts); }

void TCoverPool::KeepFirst(float ADays) {
  // Both parts have the pool's days: a split refused is refused before either part changes.
  const float days = GetDays();
  FParts.Change([&](TCompoundField::TValues& APart) { TCompoundField::KeepFirst(APart, ADays, days); });
}

void TCoverPool::KeepLast(float ADays) {
  // Both parts have the pool's days: a split refused is refused before either part changes.
  const float days = GetDays();
  FParts.Change([&](TCompoundField::TValues& APart) { TCompoundField::KeepLast(APart, ADays, days); });
}

void TCoverPool::ScaleBy(float AFactor) {
  FParts.Change([&](TCompoundField::TValues& APart) { TCompoundField::ScaleBy(APart, AFactor); });
}
