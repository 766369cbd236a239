#include "model/periods/diet_field.h"

#include <cassert>
#include <cmath>
#include <stdexcept>

#include "model/periods/simple_field1.h"

namespace {

[[maybe_unused]] bool SameArea(float A, float B) { return A == B || (std::isnan(A) && std::isnan(B)); }

// A total per grazed area (ha) as a leaf works it out: 0 unless the area is positive.
float PerGrazeArea(float ATotal, double AArea) { return AArea > 0 ? static_cast<float>(ATotal / AArea) : 0.0f; }

}  // namespace

TDietField::TDietField(TDataNodeParent AParent) : TDataNode(AParent) {}

TDietField::~TDietField() = default;

int TDietField::LeafIndex(TDietPart APart, TIntakeUtil AUtil, TIntakeCode ACode) {
  assert(ACode == icME || ACode == icDM);
  return APart * 4 + AUtil * 2 + (ACode == icDM ? 1 : 0);
}

TDietField::TParts& TDietField::Parts() const {
  if (!FParts) {
    FParts = std::make_unique<TParts>(const_cast<TDietField*>(this));
    for (int i = 0; i < kLeafCount; ++i) {
      TSimpleField1& leaf = LeafNode(i);
      leaf.SetTotal(FLeaves[i].Total);
      leaf.SetStoredPerGrazeHa1(FLeaves[i].PerGrazeHa1);
    }
  }
  return *FParts;
}

TSimpleField1& TDietField::LeafNode(int AIndex) const {
  const TParts& parts = *FParts;
  const TIntakeField& part = AIndex < 4 ? *parts.Pasture : AIndex < 8 ? *parts.Supplement : *parts.Deficit;
  const TIntakeSubField& sub = (AIndex / 2) % 2 ? part.GetRemoved() : part.GetEaten();
  return AIndex % 2 ? sub.GetDM() : sub.GetME();
}

void TDietField::Pull() const {
  if (!FParts) return;
  for (int i = 0; i < kLeafCount; ++i) {
    const TSimpleField1& leaf = LeafNode(i);
    FLeaves[i] = {leaf.GetTotal(), leaf.GetStoredPerGrazeHa1()};
  }
}

void TDietField::Push() const {
  if (!FParts) return;
  for (int i = 0; i < kLeafCount; ++i) {
    TSimpleField1& leaf = LeafNode(i);
    leaf.SetTotal(FLeaves[i].Total);
    leaf.SetStoredPerGrazeHa1(FLeaves[i].PerGrazeHa1);
  }
}

float TDietField::GetPartTotal(TDietPart APart, TIntakeUtil AUtil, TIntakeCode ACode) const {
  const int index = LeafIndex(APart, AUtil, ACode);
  return FParts ? LeafNode(index).GetTotal() : FLeaves[index].Total;
}

void TDietField::SetPartTotal(TDietPart APart, TIntakeUtil AUtil, TIntakeCode ACode, float AValue) {
  const int index = LeafIndex(APart, AUtil, ACode);
  if (FParts)
    LeafNode(index).SetTotal(AValue);
  else
    FLeaves[index].Total = AValue;
}

void TDietField::SetPartQual(TDietPart APart, float AValue) {
  if (!(AValue > 0)) return;
  for (TIntakeUtil util : {iuEaten, iuRemoved})
    SetPartTotal(APart, util, icDM, static_cast<float>(static_cast<double>(GetPartTotal(APart, util, icME)) / AValue));
}

void TDietField::SetPartUtil(TDietPart APart, float AValue) {
  if (AValue > 0)
    SetPartTotal(APart, iuRemoved, icME,
                 static_cast<float>(static_cast<double>(GetPartTotal(APart, iuEaten, icME)) / AValue));
}

void TDietField::CopyPartFrom(TDietPart APart, const TDietField& ASource) {
  Pull();
  ASource.Pull();
  for (int i = APart * 4; i < APart * 4 + 4; ++i) {
    TLeaf& from = ASource.FLeaves[i];
    FLeaves[i].Total = from.Total;
    FLeaves[i].PerGrazeHa1 = ASource.PerGrazeHa1(from);
  }
  Push();
  ASource.Push();
}

float TDietField::Daily(const TLeaf& ALeaf) const {
  const double days = GetDays();
  return days > 0 ? static_cast<float>(ALeaf.Total / days) : 0.0f;
}

float TDietField::PerGrazeHa1(TLeaf& ALeaf) const {
  if (GetIsSinglePeriod()) ALeaf.PerGrazeHa1 = PerGrazeArea(ALeaf.Total, GetGrazeArea(ppMean));
  return ALeaf.PerGrazeHa1;
}

float TDietField::Value(int AIndex, bool ADaily) const {
  if (FParts) {
    const TSimpleField1& leaf = LeafNode(AIndex);
    return ADaily ? leaf.GetDaily() : leaf.GetTotal();
  }
  return ADaily ? Daily(FLeaves[AIndex]) : FLeaves[AIndex].Total;
}

TIntakeField& TDietField::GetTotal() const {
  if (!FTotal) {
    FTotal = std::make_unique<TIntakeField>(const_cast<TDietField*>(this));
    FTotal->SetDays(GetDays());
  }
  Pull();
  for (TIntakeUtil util : {iuEaten, iuRemoved}) {
    TIntakeSubField& total = *FTotal->GetByCode(util);
    for (TIntakeCode code : {icME, icDM}) {
      TLeaf& pasture = FLeaves[LeafIndex(dpPasture, util, code)];
      TLeaf& supplement = FLeaves[LeafIndex(dpSupplement, util, code)];
      TSimpleField1& sum = code == icME ? total.GetME() : total.GetDM();
      sum.SetTotal(static_cast<float>(static_cast<double>(pasture.Total) + supplement.Total));
      const double pasturePerHa = PerGrazeHa1(pasture);
      sum.SetStoredPerGrazeHa1(static_cast<float>(pasturePerHa + PerGrazeHa1(supplement)));
    }
  }
  Push();
  FTotal->SetDays(GetDays());
  return *FTotal;
}

TSimpleField& TDietField::GetNetX() const {
  if (!FNet) {
    FNet = std::make_unique<TSimpleField>(const_cast<TDietField*>(this));
    FNet->SetDays(GetDays());
  }
  float net;
  if (FParts) {
    net = FParts->Pasture->GetEaten().GetStdDM().GetTotal();
  } else {
    // As the pasture's eaten standard dry matter reads it (which brings the ME's value per grazed hectare up to
    // date).
    TLeaf& me = FLeaves[LeafIndex(dpPasture, iuEaten, icME)];
    net = static_cast<float>(me.Total / kStdQuality);
    PerGrazeHa1(me);
  }
  FNet->SetTotal(net < 0 ? 0.0f : net);
  return *FNet;
}

float TDietField::GetTotDMEaten(bool ADaily) const {
  return static_cast<float>(static_cast<double>(Value(LeafIndex(dpPasture, iuEaten, icDM), ADaily)) +
                            Value(LeafIndex(dpSupplement, iuEaten, icDM), ADaily));
}

float TDietField::GetMainDMEaten(bool ADaily) const {
  return static_cast<float>(static_cast<double>(FMainPct) * GetTotDMEaten(ADaily));
}

float TDietField::GetTotSuppDM(bool ADaily) const { return Value(LeafIndex(dpSupplement, iuEaten, icDM), ADaily); }

float TDietField::GetBoughtSuppDM(bool ADaily) const {
  return static_cast<float>(static_cast<double>(FBoughtPct) * GetTotSuppDM(ADaily));
}

void TDietField::CalculateDeficits(float ADemandMet) {
  const double unmet = 1.0 - ADemandMet;
  for (TIntakeUtil util : {iuEaten, iuRemoved})
    for (TIntakeCode code : {icME, icDM})
      SetPartTotal(dpDeficit, util, code, static_cast<float>(GetPartTotal(dpPasture, util, code) * unmet));
}

void TDietField::SetDays(float ADays) {
  TDataNode::SetDays(ADays);
  if (!GetDaysHeldBelow()) return;
  if (FParts) {
    FParts->Pasture->SetDays(ADays);
    FParts->Supplement->SetDays(ADays);
    FParts->Deficit->SetDays(ADays);
  }
  if (FNet) FNet->SetDays(ADays);
  if (FTotal) FTotal->SetDays(ADays);
}

void TDietField::UpdateShares(const TDietField& ASource, bool ADaily) {
  const double dm = static_cast<double>(GetTotDMEaten(ADaily)) + ASource.GetTotDMEaten(ADaily);
  if (dm > 0)
    FMainPct = static_cast<float>((static_cast<double>(GetMainDMEaten(ADaily)) + ASource.GetMainDMEaten(ADaily)) / dm);
  const double supp = static_cast<double>(GetTotSuppDM(ADaily)) + ASource.GetTotSuppDM(ADaily);
  if (supp > 0)
    FBoughtPct =
        static_cast<float>((static_cast<double>(GetBoughtSuppDM(ADaily)) + ASource.GetBoughtSuppDM(ADaily)) / supp);
}

void TDietField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TDietField>(ASource);
  UpdateShares(source, true);
  Pull();
  source.Pull();
  // Each leaf's step as TSimpleField1 takes it. The days, single-period flags and grazed areas are the same for all
  // twelve, and nothing the leaves change enters the areas' answers, so they are read once.
  const float days = GetDays();
  const double sourceDays = source.GetDays();
  const bool single = GetIsSinglePeriod();
  const bool sourceSingle = source.GetIsSinglePeriod() && sourceDays > 0;
  const float area = single ? APass.ReceiverAreas->GetGrazeArea(ppMean) : 0;
  const float sourceArea = sourceSingle ? APass.SourceAreas->GetGrazeArea(ppMean) : 0;
  assert(!single || SameArea(area, GetGrazeArea(ppMean)));
  assert(!sourceSingle || SameArea(sourceArea, source.GetGrazeArea(ppMean)));
  for (int i = 0; i < kLeafCount; ++i) {
    TLeaf& leaf = FLeaves[i];
    TLeaf& from = source.FLeaves[i];
    const float daily = sourceDays > 0 ? static_cast<float>(from.Total / sourceDays) : 0.0f;
    leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) + static_cast<double>(daily) * days);
    if (single) leaf.PerGrazeHa1 = PerGrazeArea(leaf.Total, area);
    const double perHa = leaf.PerGrazeHa1;
    // The source's value is brought up to date only when it has days, as its daily value reads it.
    if (sourceSingle) from.PerGrazeHa1 = PerGrazeArea(from.Total, sourceArea);
    const float dailyPerHa = sourceDays > 0 ? static_cast<float>(from.PerGrazeHa1 / sourceDays) : 0.0f;
    leaf.PerGrazeHa1 = static_cast<float>(perHa + static_cast<double>(dailyPerHa) * days);
  }
  Push();
  source.Push();
}

void TDietField::AddAdjacent(const TDataNode& ASource, bool /*AIsFirst*/, bool /*AIsLast*/) {
  const auto& source = SameShape<TDietField>(ASource);
  UpdateShares(source, false);
  Pull();
  source.Pull();
  for (int i = 0; i < kLeafCount; ++i) {
    TLeaf& leaf = FLeaves[i];
    TLeaf& from = source.FLeaves[i];
    leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) + from.Total);
    const double perHa = PerGrazeHa1(leaf);
    leaf.PerGrazeHa1 = static_cast<float>(perHa + source.PerGrazeHa1(from));
  }
  Push();
  source.Push();
}

void TDietField::Clear() {
  for (TLeaf& leaf : FLeaves) leaf = TLeaf();
  Push();
}

void TDietField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TDietField>(ASource);
  source.Pull();
  for (int i = 0; i < kLeafCount; ++i) {
    TLeaf& from = source.FLeaves[i];
    FLeaves[i].Total = from.Total;
    FLeaves[i].PerGrazeHa1 = source.PerGrazeHa1(from);
  }
  Push();
  source.Push();
  FMainPct = source.FMainPct;
  FBoughtPct = source.FBoughtPct;
}

void TDietField::KeepFirst(float ADays) {
  // A split keeps the same share of each value, whichever end it keeps.
  Pull();
  for (TLeaf& leaf : FLeaves) {
    const double perHa = PerGrazeHa1(leaf);
    const float days = GetDays();
    if (!(days > 0)) {
      Push();
      throw std::logic_error("Only a node of at least one day can be split.");
    }
    leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) * ADays / days);
    leaf.PerGrazeHa1 = static_cast<float>(perHa * ADays / static_cast<double>(days));
  }
  Push();
}

void TDietField::KeepLast(float ADays) { KeepFirst(ADays); }

void TDietField::ScaleBy(float AFactor) {
  Pull();
  for (TLeaf& leaf : FLeaves) {
    leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) * AFactor);
    leaf.PerGrazeHa1 = static_cast<float>(static_cast<double>(leaf.PerGrazeHa1) * AFactor);
  }
  Push();
}

bool TDietField::StringByName(std::string_view APath, std::string& AOutput) const {
  if (TDataNode::StringByName(APath, AOutput)) return true;
  std::string first, rest;
  SplitString(APath, first, rest);
  const std::string part = node_text::Upper(first);
  if (part == "PASTURE") return GetPasture().StringByName(rest, AOutput);
  if (part == "SUPPLEMENT") return GetSupplement().StringByName(rest, AOutput);
  if (part == "DEFICIT") return GetDeficit().StringByName(rest, AOutput);
  if (part == "TOTAL") return GetTotal().StringByName(rest, AOutput);
  if (part == "NET") return GetNetX().StringByName(rest, AOutput);
  return false;
}

void TDietField::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                bool AHelp) const {
  GetPasture().ListAllColumns(AFile, APrefix + ".Pasture", AFilter, AHelp);
  GetSupplement().ListAllColumns(AFile, APrefix + ".Supplement", AFilter, AHelp);
  GetDeficit().ListAllColumns(AFile, APrefix + ".Deficit", AFilter, AHelp);
  GetTotal().ListAllColumns(AFile, APrefix + ".Total", AFilter, AHelp);
  GetNetX().ListAllColumns(AFile, APrefix + ".Net", AFilter, AHelp);
}
