#pragma once

#include <cstdint>

#include "model/periods/data_node.h"

// A leaf holding one total over the node's days (Total); daily, per-area and per-head values are derived on reading,
// and any division by 0 (days, area, count, denominator) gives 0. Position says where areas and counts are taken for
// the values that ask for one.
class TSimpleField : public TDataNode {
public:
  // The value of such a field, as a record that keeps it without the field's node holds it.
  struct TValues {
    float Total = 0;
  };

  explicit TSimpleField(TDataNodeParent AParent) : TDataNode(AParent) {}

  float GetTotal() const { return FTotal; }
  void SetTotal(float AValue) { FTotal = AValue; }
  TValues GetValues() const { return {FTotal}; }
  void SetValues(const TValues& AValues) { FTotal = AValues.Total; }

  // The field's combinations on values, for a record that keeps them: ADays are the days of the receiver (the node
  // that holds AInto), ASourceDays those of the source. The splits raise std::logic_error unless ADays is positive.
  static void AddShare(TValues& AInto, const TValues& ASource, const TAddFromPass& APass, float ADays,
                       float ASourceDays);
  static void AddAdjacent(TValues& AInto, const TValues& ASource);
  static void KeepFirst(TValues& AValues, float AKeep, float ADays);
  static void KeepLast(TValues& AValues, float AKeep, float ADays) { KeepFirst(AValues, AKeep, ADays); }
  static void ScaleBy(TValues& AValues, float AFactor);
  TPeriodPos GetPosition() const { return static_cast<TPeriodPos>(FPosition); }
  void SetPosition(TPeriodPos AValue) { FPosition = static_cast<std::uint8_t>(AValue); }

  bool GetAny() const { return FTotal > 0; }
  float GetDaily() const;
  float GetMean() const { return GetDaily(); }

  // Total per denominator; per day and denominator; the daily form when ADaily.
  float GetByCode(char ACode) const;
  float GetDailyByCode(char ACode) const;
  float GetByCode1(char ACode, bool ADaily) const;
  float GetPer(float ADenom) const;
  float GetDailyPer(float ADenom) const;

  float GetDailyPerTotalHa() const { return GetDailyByCode('A'); }
  float GetDailyPerFarmHa() const { return GetDailyByCode('F'); }
  float GetDailyPerEffectiveHa() const { return GetDailyByCode('E'); }
  float GetDailyPerGrazeHa() const { return GetDailyByCode('G'); }
  float GetDailyPerHead() const { return GetDailyByCode('H'); }
  float GetDailyPerMilker() const { return GetDailyByCode('M'); }
  float GetDailyPerMaxMilker() const { return GetDailyByCode('X'); }
  float GetDailyPerNetMilker() const { return GetDailyByCode('N'); }
  float GetDailyPerCurrentMilker() const;
  float GetDailyPerKelbrim() const;
  float GetPerTotalHa() const { return GetByCode('A'); }
  float GetPerFarmHa() const { return GetByCode('F'); }
  float GetPerEffectiveHa() const { return GetByCode('E'); }
  // Total per grazed area at Position (from the tree, not the owner's "G").
  float GetPerGrazeHa() const;
  float GetPerHead() const { return GetByCode('H'); }
  float GetPerMilker() const { return GetByCode('M'); }
  float GetPerMaxMilker() const { return GetByCode('X'); }
  float GetPerNetMilker() const { return GetByCode('N'); }
  float GetPerCurrentMilker() const;
  float GetPerKelbrim() const;

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

  // The whole path is a value word, compared without case: "", "total", "daily", "mean", "[daily]per..." (see the
  // listing and the milker words).
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

protected:
  // A node's step as its value step: AStep on ANode's values, which ANode then keeps.
  template <class TNode, class TStep>
  static void StepValues(TNode& ANode, TStep&& AStep) {
    auto values = ANode.GetValues();
    AStep(values);
    ANode.SetValues(values);
  }
  // Total per grazed area AArea (ha); 0 unless the area is positive.
  float PerGrazeArea(double AArea) const;
  // Raises std::logic_error unless the node has a positive day count (a split needs one).
  float DaysForSplit() const { return static_cast<float>(SplitDays(GetDays())); }
  // ADays, the days of a node being split; raises std::logic_error unless they are positive.
  static double SplitDays(float ADays);

private:
  // One byte, declared first, so that it takes room the base node leaves unused at its end: leaves are most of a
  // result tree.
  std::uint8_t FPosition = ppMean;
  float FTotal = 0;
};
