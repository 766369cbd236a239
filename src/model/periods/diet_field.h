#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/periods/intake_field.h"
#include "model/periods/intake_types.h"
#include "model/periods/leaf_value.h"
#include "model/periods/simple_field.h"

// The three parts of a diet.
enum TDietPart : std::uint8_t { dpPasture, dpSupplement, dpDeficit };

// Feed eaten by stock split into pasture, supplement and the unmet part of the demand (deficit), with pasture plus
// supplement (Total) and net pasture standard dry matter (NetX) derived on reading, and the shares of the dry matter
// eaten that was main feed (MainPct) and of the supplement that was bought in (BoughtPct), kept when combined. It has
// no children in the node sense: paths and combinations handle its parts by name.
//
// A run holds two diets in every stock record of every period, and most are only filled and combined, never read
// part by part: the twelve values (ME and DM, eaten and removed, of each part) are kept in one array in the diet, and
// the parts' nodes are made on the first reading of a part (GetPasture, GetSupplement, GetDeficit, a path or a
// listing). From then on the nodes hold the values, and they live as long as the diet. Either way every answer and
// every combination is the same: the nodes' days, single-period flag and grazed areas are the diet's own.
class TDietField : public TDataNode {
public:
  explicit TDietField(TDataNodeParent AParent);
  ~TDietField() override;

  TIntakeField& GetPasture() const { return *Parts().Pasture; }
  TIntakeField& GetSupplement() const { return *Parts().Supplement; }
  TIntakeField& GetDeficit() const { return *Parts().Deficit; }
  // One stored total of a part (ACode icME or icDM, eaten or removed), read or written without making the parts'
  // nodes: what GetPasture().GetEaten().GetME().GetTotal() and the like read and SetTotal writes.
  // Inline: a period's fill writes and reads some eighty of them.
  float GetPartTotal(TDietPart APart, TIntakeUtil AUtil, TIntakeCode ACode) const {
    const int index = LeafIndex(APart, AUtil, ACode);
    return GetPartsMade() ? LeafNode(index).GetTotal() : FLeaves[index].Total;
  }
  void SetPartTotal(TDietPart APart, TIntakeUtil AUtil, TIntakeCode ACode, float AValue) {
    const int index = LeafIndex(APart, AUtil, ACode);
    if (GetPartsMade())
      LeafNode(index).SetTotal(AValue);
    else
      FLeaves[index].Total = AValue;
  }
  // A part's SetQual, SetUtil and CopyFrom (from the same part of ASource), without making the parts' nodes.
  void SetPartQual(TDietPart APart, float AValue);
  void SetPartUtil(TDietPart APart, float AValue);
  void CopyPartFrom(TDietPart APart, const TDietField& ASource);
  // Pasture plus supplement (not the deficit), made on first reading and recomputed on every reading.
  TIntakeField& GetTotal() const;
  // Pasture eaten standard dry matter, not below 0; made on first reading and recomputed on every reading.
  TSimpleField& GetNetX() const;
  // What GetNetX() answers as its total, daily value and daily value per head, read as it reads them (bringing the
  // pasture's eaten ME value per grazed hectare up to date) without making its node.
  float GetNetXTotal() const;
  float GetNetXDaily() const;
  float GetNetXDailyPerHead() const;

  float GetMainPct() const { return FMainPct; }
  void SetMainPct(float AValue) { FMainPct = AValue; }
  float GetBoughtPct() const { return FBoughtPct; }
  void SetBoughtPct(float AValue) { FBoughtPct = AValue; }

  // Dry matter eaten (kg): pasture plus supplement; its main-feed share; supplement; its bought share. Daily or total.
  float GetTotDMEaten(bool ADaily) const;
  float GetMainDMEaten(bool ADaily) const;
  float GetTotSuppDM(bool ADaily) const;
  float GetBoughtSuppDM(bool ADaily) const;

  // The twelve values, to the bit, and the two shares the same as AOther's; the values per grazed hectare only of a set
  // (a single period's are worked out again whenever they are read). The check of a record that stands in for another.
  bool SameValues(const TDietField& AOther) const;
  // Takes ASource's stored values as they stand, reading nothing else (no days, no areas): a record made to stand
  // for another that held the same values.
  void CopyValuesFrom(const TDietField& ASource);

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
  // The parts' nodes, once made.
  struct TParts {
    explicit TParts(TDietField* ADiet) : Pasture(ADiet), Supplement(ADiet), Deficit(ADiet) {}
    TInnerNode<TIntakeField> Pasture;
    TInnerNode<TIntakeField> Supplement;
    TInnerNode<TIntakeField> Deficit;
  };
  // The leaves in node order: part, then eaten and removed, then ME and DM.
  static constexpr int kLeafCount = 12;
  static int LeafIndex(TDietPart APart, TIntakeUtil AUtil, TIntakeCode ACode) {
    assert(ACode == icME || ACode == icDM);
    return APart * 4 + AUtil * 2 + (ACode == icDM ? 1 : 0);
  }

  // The nodes made so far, in one block made on the first reading of any: the parts, the total and the net, each made
  // on its own first reading. One pointer in the diet instead of three: a run holds millions of diets, and few are
  // read part by part.
  struct TMade {
    std::optional<TParts> Parts;
    std::optional<TIntakeField> Total;
    std::optional<TSimpleField> Net;
  };
  TMade& Made() const;
  bool GetPartsMade() const { return FMade && FMade->Parts; }
  // The parts' nodes, made from the array on the first call.
  TParts& Parts() const;
  TSimpleField1& LeafNode(int AIndex) const;
  static TSimpleField1& LeafNodeOf(const TDataNode& ARecord, int AIndex);
  // The array, with the parts' nodes once made.
  leaf_value::TRecordLeaves<kLeafCount> Leaves() const {
    return {FLeaves, *this, GetPartsMade() ? &LeafNodeOf : nullptr};
  }

  // A leaf's total or daily value, from its node once made.
  float Value(int AIndex, bool ADaily) const;

  void UpdateShares(const TDietField& ASource, bool ADaily);

  mutable std::unique_ptr<TMade> FMade;
  mutable TLeafValue FLeaves[kLeafCount];
  float FMainPct = 0;
  float FBoughtPct = 0;
};
