#pragma once

#include <memory>

#include "model/periods/intake_field.h"
#include "model/periods/simple_field.h"

// Feed eaten by stock split into pasture, supplement and the unmet part of the demand (deficit), with pasture plus
// supplement (Total) and net pasture standard dry matter (NetX) derived on reading, and the shares of the dry matter
// eaten that was main feed (MainPct) and of the supplement that was bought in (BoughtPct), kept when combined. It has
// no children in the node sense: paths and combinations handle its parts by name.
class TDietField : public TDataNode {
public:
  explicit TDietField(TDataNodeParent AParent);
  ~TDietField() override;

  TIntakeField& GetPasture() const { return *FPasture; }
  TIntakeField& GetSupplement() const { return *FSupplement; }
  TIntakeField& GetDeficit() const { return *FDeficit; }
  // Pasture plus supplement (not the deficit), made on first reading and recomputed on every reading.
  TIntakeField& GetTotal() const;
  // Pasture eaten standard dry matter, not below 0; made on first reading and recomputed on every reading.
  TSimpleField& GetNetX() const;

  float GetMainPct() const { return FMainPct; }
  void SetMainPct(float AValue) { FMainPct = AValue; }
  float GetBoughtPct() const { return FBoughtPct; }
  void SetBoughtPct(float AValue) { FBoughtPct = AValue; }

  // Dry matter eaten (kg): pasture plus supplement; its main-feed share; supplement; its bought share. Daily or total.
  float GetTotDMEaten(bool ADaily) const;
  float GetMainDMEaten(bool ADaily) const;
  float GetTotSuppDM(bool ADaily) const;
  float GetBoughtSuppDM(bool ADaily) const;

  // The deficit's four parts := the matching pasture totals × (1 − ADemandMet).
  void CalculateDeficits(float ADemandMet);

  void SetDays(float ADays) override;
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

  // "PASTURE", "SUPPLEMENT", "DEFICIT", "TOTAL" or "NET" (without case), then the part's own path.
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

private:
  void UpdateShares(const TDietField& ASource, bool ADaily);

  TInnerNode<TIntakeField> FPasture;
  TInnerNode<TIntakeField> FSupplement;
  mutable std::unique_ptr<TIntakeField> FTotal;
  TInnerNode<TIntakeField> FDeficit;
  mutable std::unique_ptr<TSimpleField> FNet;
  float FMainPct = 0;
  float FBoughtPct = 0;
};
