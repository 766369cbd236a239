/*
 * Holds the figures of a diet as plain leaf values and builds node objects over them only when a
 * caller needs nodes. Once the part nodes exist they carry the current values, so code working on
 * the plain leaves pulls from them first and pushes changes back. Total and net are derived again
 * from the pasture and supplement figures on each request. The main and bought fractions sit
 * beside the leaves and are blended by dry matter whenever two diets are combined.
 */
#include "model/periods/diet_field.h"

#include <cstring>

#include "model/periods/simple_field1.h"

TDietField::TDietField(TDataNodeParent AParent) : TDataNode(AParent) {}

TDietField::~TDietField() = default;

TDietField::TMade& TDietField::Made() const {
  if (!FMade) FMade = std::make_unique<TMade>();
  return *FMade;
}

TDietField::TParts& TDietField::Parts() const {
  if (!GetPartsMade()) {
    // Const readers can trigger the making of the parts, yet the parts need a writable parent,
    // hence the cast.
    Made().Parts.emplace(const_cast<TDietField*>(this));
    // Gives the new nodes the values held so far, so it has to follow the emplace.
    Leaves().Push();
  }
  return *FMade->Parts;
}

// The index counts the part in fours, removed in twos and dry matter in ones: 7 is supplement (4
// to 7), removed (7 / 2 = 3, odd) and DM (odd). The parts must already be made, since FMade is not
// checked here.
TSimpleField1& TDietField::LeafNode(int AIndex) const {
  const TParts& parts = *FMade->Parts;
  const TIntakeField& part = AIndex < 4 ? *parts.Pasture : AIndex < 8 ? *parts.Supplement : *parts.Deficit;
  const TIntakeSubField& sub = (AIndex / 2) % 2 ? part.GetRemoved() : part.GetEaten();
  return AIndex % 2 ? sub.GetDM() : sub.GetME();
}

// The cast is unchecked, so ARecord must really be a TDietField with its parts made.
TSimpleField1& TDietField::LeafNodeOf(const TDataNode& ARecord, int AIndex) {
  return static_cast<const TDietField&>(ARecord).LeafNode(AIndex);
}

// Keeps the energy and changes the dry matter to fit: 550 MJ at a quality of 11 becomes 50 kg, for
// eaten and removed alike.
void TDietField::SetPartQual(TDietPart APart, float AValue) {
  // Written as a negation so that a NaN is turned away along with 0 and negative values.
  if (!(AValue > 0)) return;
  for (TIntakeUtil util : {iuEaten, iuRemoved})
    SetPartTotal(APart, util, icDM, static_cast<float>(static_cast<double>(GetPartTotal(APart, util, icME)) / AValue));
}

// Removed energy is eaten energy over utilisation: 80 MJ at 0.8 gives 100 MJ. Only the energy is
// set here; a SetPartQual call afterwards derives the removed dry matter from it.
void TDietField::SetPartUtil(TDietPart APart, float AValue) {
  if (AValue > 0)
    SetPartTotal(APart, iuRemoved, icME,
                 static_cast<float>(static_cast<double>(GetPartTotal(APart, iuEaten, icME)) / AValue));
}

// Copies the four leaves of one part, at 4 × APart to 4 × APart + 3. The main and bought fractions
// remain this diet's own.
void TDietField::CopyPartFrom(TDietPart APart, const TDietField& ASource) {
  const leaf_value::TRecordLeaves<kLeafCount> leaves = Leaves(), from = ASource.Leaves();
  // The other parts' values are pushed back as they are.
  leaves.Pull();
  leaf_value::CopyFrom(leaves, from, [APart](std::size_t, auto&& ALeafStep) {
    for (int i = APart * 4; i < APart * 4 + 4; ++i) ALeafStep(i);
  });
}

bool TDietField::SameValues(const TDietField& AOther) const {
  const leaf_value::TRecordLeaves<kLeafCount> leaves = Leaves(), other = AOther.Leaves();
  leaves.Pull();
  other.Pull();
  // Compares bits, not numbers: 0 and −0 count as different, while two NaNs with the same bits
  // count as equal.
  const auto same = [](float A, float B) { return std::memcmp(&A, &B, sizeof(float)) == 0; };
  for (int i = 0; i < kLeafCount; ++i) {
    if (!same(FLeaves[i].Total, AOther.FLeaves[i].Total)) return false;
    // Values per grazed hectare matter only when this diet is not a single period.
    if (!GetIsSinglePeriod() && !same(FLeaves[i].PerGrazeHa1, AOther.FLeaves[i].PerGrazeHa1)) return false;
  }
  return same(FMainPct, AOther.FMainPct) && same(FBoughtPct, AOther.FBoughtPct);
}

void TDietField::CopyValuesFrom(const TDietField& ASource) {
  const leaf_value::TRecordLeaves<kLeafCount> leaves = Leaves(), from = ASource.Leaves();
  // The source's nodes may hold newer values than its plain leaves. This diet needs no pull of its
  // own, as all its leaves are overwritten.
  from.Pull();
  for (int i = 0; i < kLeafCount; ++i) FLeaves[i] = ASource.FLeaves[i];
  leaves.Push();
  FMainPct = ASource.FMainPct;
  FBoughtPct = ASource.FBoughtPct;
}

// Reads one leaf without making nodes; where the parts are made, their node is the one to ask.
float TDietField::Value(int AIndex, bool ADaily) const {
  if (GetPartsMade()) {
    const TSimpleField1& leaf = LeafNode(AIndex);
    return ADaily ? leaf.GetDaily() : leaf.GetTotal();
  }
  return ADaily ? leaf_value::Daily(FLeaves[AIndex], *this) : FLeaves[AIndex].Total;
}

// Returns the same node on each call with its figures worked out again, so values written to it
// last only until the next request. Only pasture and supplement are added; the deficit is not feed
// eaten and stays out.
TIntakeField& TDietField::GetTotal() const {
  std::optional<TIntakeField>& made = Made().Total;
  if (!made) {
    made.emplace(const_cast<TDietField*>(this));
    made->SetDays(GetDays());
  }
  const leaf_value::TRecordLeaves<kLeafCount> leaves = Leaves();
  leaves.Pull();
  for (TIntakeUtil util : {iuEaten, iuRemoved}) {
    TIntakeSubField& total = *made->GetByCode(util);
    for (TIntakeCode code : {icME, icDM}) {
      TLeafValue& pasture = FLeaves[LeafIndex(dpPasture, util, code)];
      TLeafValue& supplement = FLeaves[LeafIndex(dpSupplement, util, code)];
      TSimpleField1& sum = code == icME ? total.GetME() : total.GetDM();
      sum.SetTotal(static_cast<float>(static_cast<double>(pasture.Total) + supplement.Total));
      // Reading a value per grazed hectare can refresh the one kept in the leaf, which is why the
      // leaves are pushed back after the loop.
      const double pasturePerHa = leaf_value::PerGrazeHa1(pasture, *this);
      sum.SetStoredPerGrazeHa1(static_cast<float>(pasturePerHa + leaf_value::PerGrazeHa1(supplement, *this)));
    }
  }
  leaves.Push();
  // SetDays passes new days to this node only while days are held below, so they are brought up to
  // date here.
  made->SetDays(GetDays());
  return *made;
}

TSimpleField& TDietField::GetNetX() const {
  std::optional<TSimpleField>& made = Made().Net;
  if (!made) {
    made.emplace(const_cast<TDietField*>(this));
    made->SetDays(GetDays());
  }
  made->SetTotal(GetNetXTotal());
  return *made;
}

// Pasture energy eaten, expressed as dry matter of standard quality and held at 0 from below. Both
// branches have to give the same figure, whether or not the nodes exist.
float TDietField::GetNetXTotal() const {
  float net;
  if (GetPartsMade()) {
    net = FMade->Parts->Pasture->GetEaten().GetStdDM().GetTotal();
  } else {
    // As the pasture's eaten standard dry matter reads it (which brings the ME's value per grazed hectare up to
    // date).
    TLeafValue& me = FLeaves[LeafIndex(dpPasture, iuEaten, icME)];
    net = static_cast<float>(me.Total / kStdQuality);
    leaf_value::PerGrazeHa1(me, *this);
  }
  return net < 0 ? 0.0f : net;
}

float TDietField::GetNetXDaily() const {
  // As the node reads it over its days, which are the diet's.
  const double days = GetDays();
  const float net = GetNetXTotal();
  return days > 0 ? static_cast<float>(net / days) : 0.0f;
}

float TDietField::GetNetXDailyPerHead() const {
  // As the node reads it, its head denominator asked of the diet.
  const float net = GetNetXTotal();
  // The product makes the result a rate per head and day: 100 kg over 10 days for 5 head is 2.
  const double denom = static_cast<double>(GetDays()) * GetDenom('H');
  return denom == 0 ? 0.0f : static_cast<float>(net / denom);
}

float TDietField::GetTotDMEaten(bool ADaily) const {
  return static_cast<float>(static_cast<double>(Value(LeafIndex(dpPasture, iuEaten, icDM), ADaily)) +
                            Value(LeafIndex(dpSupplement, iuEaten, icDM), ADaily));
}

float TDietField::GetMainDMEaten(bool ADaily) const {
  // Despite its name FMainPct is a fraction, not a number out of 100: 0.4 of 50 kg gives 20 kg.
  return static_cast<float>(static_cast<double>(FMainPct) * GetTotDMEaten(ADaily));
}

float TDietField::GetTotSuppDM(bool ADaily) const { return Value(LeafIndex(dpSupplement, iuEaten, icDM), ADaily); }

float TDietField::GetBoughtSuppDM(bool ADaily) const {
  return static_cast<float>(static_cast<double>(FBoughtPct) * GetTotSuppDM(ADaily));
}

// The deficit is scaled from pasture: with 0.8 of the demand met, 500 MJ eaten gives a deficit of
// about 100 MJ. Pasture itself is left alone, so a second call replaces the deficit instead of
// adding to it. A value above 1 gives a negative deficit.
void TDietField::CalculateDeficits(float ADemandMet) {
  const double unmet = 1.0 - ADemandMet;
  for (TIntakeUtil util : {iuEaten, iuRemoved})
    for (TIntakeCode code : {icME, icDM})
      SetPartTotal(dpDeficit, util, code, static_cast<float>(GetPartTotal(dpPasture, util, code) * unmet));
}

void TDietField::SetDays(float ADays) {
  TDataNode::SetDays(ADays);
  // Nodes made later take their days from the diet when they are made or read, so only existing
  // ones need telling.
  if (!GetDaysHeldBelow() || !FMade) return;
  if (FMade->Parts) {
    FMade->Parts->Pasture->SetDays(ADays);
    FMade->Parts->Supplement->SetDays(ADays);
    FMade->Parts->Deficit->SetDays(ADays);
  }
  if (FMade->Net) FMade->Net->SetDays(ADays);
  if (FMade->Total) FMade->Total->SetDays(ADays);
}

// Blends the fractions as means weighted by dry matter eaten, the main one by all of it and the
// bought one by supplement alone. With 30 kg at 1.0 and 10 kg at 0.2, the main fraction becomes
// (30 + 2) / 40 = 0.8.
void TDietField::UpdateShares(const TDietField& ASource, bool ADaily) {
  // Each diet's dry matter is read once: GetTotDMEaten, GetMainDMEaten, GetTotSuppDM and GetBoughtSuppDM, as they
  // work it out.
  const auto read = [ADaily](const TDietField& ADiet, float& ATotal, float& ASupp) {
    ASupp = ADiet.Value(LeafIndex(dpSupplement, iuEaten, icDM), ADaily);
    ATotal = static_cast<float>(static_cast<double>(ADiet.Value(LeafIndex(dpPasture, iuEaten, icDM), ADaily)) + ASupp);
  };
  float total = 0, supp = 0, sourceTotal = 0, sourceSupp = 0;
  read(*this, total, supp);
  read(ASource, sourceTotal, sourceSupp);
  const auto share = [](float APct, float AOf) { return static_cast<float>(static_cast<double>(APct) * AOf); };
  const double dm = static_cast<double>(total) + sourceTotal;
  // Without dry matter there is nothing to weight by, so the old fraction stays.
  if (dm > 0)
    FMainPct = static_cast<float>(
        (static_cast<double>(share(FMainPct, total)) + share(ASource.FMainPct, sourceTotal)) / dm);
  const double suppDM = static_cast<double>(supp) + sourceSupp;
  if (suppDM > 0)
    FBoughtPct = static_cast<float>(
        (static_cast<double>(share(FBoughtPct, supp)) + share(ASource.FBoughtPct, sourceSupp)) / suppDM);
}

void TDietField::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TDietField>(ASource);
  // Has to run before the leaves are added, because the weights are this diet's dry matter without
  // the source. Daily rates are the weights here, whereas AddAdjacent uses totals.
  UpdateShares(source, true);
  leaf_value::AddShare(Leaves(), source.Leaves(), APass);
}

void TDietField::AddAdjacent(const TDataNode& ASource, bool /*AIsFirst*/, bool /*AIsLast*/) {
  const auto& source = SameShape<TDietField>(ASource);
  UpdateShares(source, false);
  leaf_value::AddAdjacent(Leaves(), source.Leaves());
}

// The fractions are left as they are; a diet without dry matter gives them no weight in the next
// UpdateShares.
void TDietField::Clear() { leaf_value::Clear(Leaves()); }

void TDietField::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TDietField>(ASource);
  leaf_value::CopyFrom(Leaves(), source.Leaves());
  FMainPct = source.FMainPct;
  FBoughtPct = source.FBoughtPct;
}

void TDietField::KeepFirst(float ADays) { leaf_value::Split(Leaves(), ADays); }

// Which end is kept makes no difference to a diet; only the number of days counts.
void TDietField::KeepLast(float ADays) { KeepFirst(ADays); }

// The fractions are ratios, so they do not scale with the amounts.
void TDietField::ScaleBy(float AFactor) { leaf_value::ScaleBy(Leaves(), AFactor); }

bool TDietField::StringByName(std::string_view APath, std::string& AOutput) const {
  // The base class is asked first, so a name it knows wins over a part of the same name.
  if (TDataNode::StringByName(APath, AOutput)) return true;
  std::string_view first, rest;
  SplitString(APath, first, rest);
  // Only the first step of the path is put in upper case here; the rest goes on unchanged to the
  // chosen node.
  const std::string part = node_text::Upper(first);
  if (part == "PASTURE") return GetPasture().StringByName(rest, AOutput);
  if (part == "SUPPLEMENT") return GetSupplement().StringByName(rest, AOutput);
  if (part == "DEFICIT") return GetDeficit().StringByName(rest, AOutput);
  if (part == "TOTAL") return GetTotal().StringByName(rest, AOutput);
  if (part == "NET") return GetNetX().StringByName(rest, AOutput);
  return false;
}

// The suffixes match the names StringByName accepts, so a listed column can be read back by its
// path; a new part has to be added to both.
void TDietField::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                bool AHelp) const {
  GetPasture().ListAllColumns(AFile, APrefix + ".Pasture", AFilter, AHelp);
  GetSupplement().ListAllColumns(AFile, APrefix + ".Supplement", AFilter, AHelp);
  GetDeficit().ListAllColumns(AFile, APrefix + ".Deficit", AFilter, AHelp);
  GetTotal().ListAllColumns(AFile, APrefix + ".Total", AFilter, AHelp);
  GetNetX().ListAllColumns(AFile, APrefix + ".Net", AFilter, AHelp);
}
