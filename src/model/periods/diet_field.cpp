#include "model/periods/diet_field.h"

namespace {

float Value(const TSimpleField& AField, bool ADaily) { return ADaily ? AField.GetDaily() : AField.GetTotal(); }

void SumPart(TSimpleField1& ATotal, const TSimpleField1& A, const TSimpleField1& B) {
  ATotal.SetTotal(static_cast<float>(static_cast<double>(A.GetTotal()) + B.GetTotal()));
  ATotal.SetStoredPerGrazeHa1(static_cast<float>(static_cast<double>(A.GetPerGrazeHa1()) + B.GetPerGrazeHa1()));
}

}  // namespace

TDietField::TDietField(TDataNodeParent AParent)
    : TDataNode(AParent),
      FPasture(this),
      FSupplement(this),
      FDeficit(this) {}

TDietField::~TDietField() = default;

TIntakeField& TDietField::GetTotal() const {
  if (!FTotal) {
    FTotal = std::make_unique<TIntakeField>(const_cast<TDietField*>(this));
    FTotal->SetDays(GetDays());
  }
  for (TIntakeUtil util : {iuEaten, iuRemoved}) {
    TIntakeSubField& total = *FTotal->GetByCode(util);
    const TIntakeSubField& pasture = *FPasture->GetByCode(util);
    const TIntakeSubField& supplement = *FSupplement->GetByCode(util);
    SumPart(total.GetME(), pasture.GetME(), supplement.GetME());
    SumPart(total.GetDM(), pasture.GetDM(), supplement.GetDM());
  }
  FTotal->SetDays(GetDays());
  return *FTotal;
}

TSimpleField& TDietField::GetNetX() const {
  if (!FNet) {
    FNet = std::make_unique<TSimpleField>(const_cast<TDietField*>(this));
    FNet->SetDays(GetDays());
  }
  const float net = FPasture->GetEaten().GetStdDM().GetTotal();
  FNet->SetTotal(net < 0 ? 0.0f : net);
  return *FNet;
}

float TDietField::GetTotDMEaten(bool ADaily) const {
  return static_cast<float>(static_cast<double>(Value(FPasture->GetEaten().GetDM(), ADaily)) +
                            Value(FSupplement->GetEaten().GetDM(), ADaily));
}

float TDietField::GetMainDMEaten(bool ADaily) const {
  return static_cast<float>(static_cast<double>(FMainPct) * GetTotDMEaten(ADaily));
}

float TDietField::GetTotSuppDM(bool ADaily) const { return Value(FSupplement->GetEaten().GetDM(), ADaily); }

float TDietField::GetBoughtSuppDM(bool ADaily) const {
  return static_cast<float>(static_cast<double>(FBoughtPct) * GetTotSuppDM(ADaily));
}

void TDietField::CalculateDeficits(float ADemandMet) {
  const double unmet = 1.0 - ADemandMet;
  for (TIntakeUtil util : {iuEaten, iuRemoved}) {
    const TIntakeSubField& pasture = *FPasture->GetByCode(util);
    TIntakeSubField& deficit = *FDeficit->GetByCode(util);
    deficit.GetME().SetTotal(static_cast<float>(pasture.GetME().GetTotal() * unmet));
    deficit.GetDM().SetTotal(static_cast<float>(pasture.GetDM().GetTotal() * unmet));
  }
}

void TDietField::SetDays(float ADays) {
  TDataNode::SetDays(ADays);
  if (!GetDaysHeldBelow()) return;
  FPasture->SetDays(ADays);
  FSupplement->SetDays(ADays);
  FDeficit->SetDays(ADays);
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
  FPasture->AddShare(*source.FPasture, APass);
  FSupplement->AddShare(*source.FSupplement, APass);
  FDeficit->AddShare(*source.FDeficit, APass);
}

void TDietField::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TDietField>(ASource);
  UpdateShares(source, false);
  FPasture->AddAdjacent(*source.FPasture, AIsFirst, AIsLast);
  FSupplement->AddAdjacent(*source.FSupplement, AIsFirst, AIsLast);
  FDeficit->AddAdjacent(*source.FDeficit, AIsFirst, AIsLast);
}

void TDietField::Clear() {
  FPasture->Clear();
  FSupplement->Clear();
  FDeficit->Clear();
}

void TDietField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TDietField>(ASource);
  FPasture->CopyFrom(*source.FPasture);
  FSupplement->CopyFrom(*source.FSupplement);
  FDeficit->CopyFrom(*source.FDeficit);
  FMainPct = source.FMainPct;
  FBoughtPct = source.FBoughtPct;
}

void TDietField::KeepFirst(float ADays) {
  FPasture->KeepFirst(ADays);
  FSupplement->KeepFirst(ADays);
  FDeficit->KeepFirst(ADays);
}

void TDietField::KeepLast(float ADays) {
  FPasture->KeepLast(ADays);
  FSupplement->KeepLast(ADays);
  FDeficit->KeepLast(ADays);
}

void TDietField::ScaleBy(float AFactor) {
  FPasture->ScaleBy(AFactor);
  FSupplement->ScaleBy(AFactor);
  FDeficit->ScaleBy(AFactor);
}

bool TDietField::StringByName(std::string_view APath, std::string& AOutput) const {
  if (TDataNode::StringByName(APath, AOutput)) return true;
  std::string first, rest;
  SplitString(APath, first, rest);
  const std::string part = node_text::Upper(first);
  if (part == "PASTURE") return FPasture->StringByName(rest, AOutput);
  if (part == "SUPPLEMENT") return FSupplement->StringByName(rest, AOutput);
  if (part == "DEFICIT") return FDeficit->StringByName(rest, AOutput);
  if (part == "TOTAL") return GetTotal().StringByName(rest, AOutput);
  if (part == "NET") return GetNetX().StringByName(rest, AOutput);
  return false;
}

void TDietField::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                bool AHelp) const {
  FPasture->ListAllColumns(AFile, APrefix + ".Pasture", AFilter, AHelp);
  FSupplement->ListAllColumns(AFile, APrefix + ".Supplement", AFilter, AHelp);
  FDeficit->ListAllColumns(AFile, APrefix + ".Deficit", AFilter, AHelp);
  GetTotal().ListAllColumns(AFile, APrefix + ".Total", AFilter, AHelp);
  GetNetX().ListAllColumns(AFile, APrefix + ".Net", AFilter, AHelp);
}
