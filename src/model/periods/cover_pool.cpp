#include "model/periods/cover_pool.h"

#include <cassert>

#include "model/periods/intake_types.h"
#include "model/periods/node_block.h"
#include "model/periods/source_range.h"

namespace {

float PoolQuality(double AME, double ADM) { return ADM > 0 ? static_cast<float>(AME / ADM) : static_cast<float>(kStdQuality); }

}  // namespace

struct TCoverPool::TPartNodes {
  explicit TPartNodes(TCoverPool* AOwner) {
    for (int i = 0; i < kPartCount; ++i) Block.Add<TCompoundField>(AOwner);
    assert(Block.GetFull());
  }
  TNodeBlockIn<kPartCount * TNodeBlock::Room<TCompoundField>(), kPartCount> Block;
};

TCoverPool::TCoverPool(TDataNodeParent AParent) : TDataNode(AParent) {}

TCoverPool::~TCoverPool() = default;

TCompoundField& TCoverPool::PartNode(TPart APart) const {
  if (!FPartNodes) {
    FPartNodes = std::make_unique<TPartNodes>(const_cast<TCoverPool*>(this));
    for (int i = 0; i < kPartCount; ++i) FPartNodes->Block.Get<TCompoundField>(i).SetValues(FParts[i]);
  }
  return FPartNodes->Block.Get<TCompoundField>(APart);
}

const TCoverPool& TCoverPool::Source(const TDataNode& ASource) const {
  // A whole cover and a pool differ in their children.
  if (ASource.GetChildCount() != GetChildCount()) ShapeMismatch();
  return SameShape<TCoverPool>(ASource);
}

void TCoverPool::Pull() const {
  if (!FPartNodes) return;
  for (int i = 0; i < kPartCount; ++i) FParts[i] = FPartNodes->Block.Get<TCompoundField>(i).GetValues();
}

void TCoverPool::Push() const {
  if (!FPartNodes) return;
  for (int i = 0; i < kPartCount; ++i) FPartNodes->Block.Get<TCompoundField>(i).SetValues(FParts[i]);
}

TCompoundField::TValues TCoverPool::GetPart(TPart APart) const {
  return FPartNodes ? PartNode(APart).GetValues() : FParts[APart];
}

void TCoverPool::SetPart(TPart APart, const TCompoundField::TValues& AValues) {
  if (FPartNodes)
    PartNode(APart).SetValues(AValues);
  else
    FParts[APart] = AValues;
}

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
  if (AIndex < 0 || AIndex >= kPartCount) return nullptr;
  // Days passed down skip the parts while their nodes are not made: they read them from here when they are.
  if (FPassingDays && !FPartNodes) return nullptr;
  return &PartNode(static_cast<TPart>(AIndex));
}

void TCoverPool::SetDays(float ADays) {
  FPassingDays = true;
  TDataNode::SetDays(ADays);
  FPassingDays = false;
}

void TCoverPool::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const TCoverPool& source = Source(ASource);
  assert(HasPassDates(*this, source, APass));
  Pull();
  source.Pull();
  for (int i = 0; i < kPartCount; ++i)
    TCompoundField::AddShare(FParts[i], source.FParts[i], APass, GetDays(), source.GetDays());
  Push();
}

void TCoverPool::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const TCoverPool& source = Source(ASource);
  Pull();
  source.Pull();
  for (int i = 0; i < kPartCount; ++i)
    TCompoundField::AddAdjacent(FParts[i], source.FParts[i], GetDays(), source.GetDays(), AIsFirst, AIsLast);
  Push();
}

void TCoverPool::Clear() {
  for (auto& part : FParts) part = TCompoundField::TValues();
  Push();
}

void TCoverPool::CopyFrom(const TDataNode& ASource) {
  const TCoverPool& source = Source(ASource);
  source.Pull();
  for (int i = 0; i < kPartCount; ++i) FParts[i] = source.FParts[i];
  Push();
}

void TCoverPool::KeepFirst(float ADays) {
  // Both parts have the pool's days: a split refused is refused before either part changes.
  Pull();
  for (auto& part : FParts) TCompoundField::KeepFirst(part, ADays, GetDays());
  Push();
}

void TCoverPool::KeepLast(float ADays) {
  // Both parts have the pool's days: a split refused is refused before either part changes.
  Pull();
  for (auto& part : FParts) TCompoundField::KeepLast(part, ADays, GetDays());
  Push();
}

void TCoverPool::ScaleBy(float AFactor) {
  Pull();
  for (auto& part : FParts) TCompoundField::ScaleBy(part, AFactor);
  Push();
}
