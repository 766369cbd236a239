#pragma once

#include <string>

class TFarmObject;

enum TStableLevel { slStable, slNearEnough, slUnstable };

// Whether one aspect of a cluster run has settled in the current pass. Each comparison overwrites the level, so the
// level after a pass is that of the last comparison (or of MakeUnstable) made on it.
class TStableItem {
public:
  // Stable when the magnitudes of the expected value AA and the value the pass produced AB differ by less than 1
  // (one head, one kilogram or one percentage point), compared in single precision; unstable otherwise. The mob, date
  // and caption identify the comparison for the caller and do not affect the result.
  void AnalyseDifference(const TFarmObject* AMob, double ADate, const std::string& ACaption, float AA, float AB);
  void MakeStable() { FLevel = slStable; }
  void MakeUnstable() { FLevel = slUnstable; }
  TStableLevel GetLevel() const { return FLevel; }
  bool Stable() const { return FLevel == slStable; }
  bool Unstable() const { return FLevel == slUnstable; }

private:
  TStableLevel FLevel = slStable;
};

// The five aspects of a cluster run that must settle before the run ends: ageing, transfers, weaning, sales and
// weighings. It owns its items.
class TStability {
public:
  TStableItem& GetAgeing() { return FAgeing; }
  TStableItem& GetTransfers() { return FTransfers; }
  TStableItem& GetWeaning() { return FWeaning; }
  TStableItem& GetSales() { return FSales; }
  TStableItem& GetWeights() { return FWeights; }

  void MakeStable();
  void MakeUnstable();
  // All five stable.
  bool Stable() const;
  // Any of the five unstable.
  bool Unstable() const;
  // Ageing, transfers, weaning or sales unstable; weighings are not consulted.
  bool UnstableApartFromWeights() const;
  // A letter for every item that is not stable, in order: "A", "T", "W", "S", "K"; empty when all are.
  std::string AsString() const;

private:
  TStableItem FAgeing;
  TStableItem FTransfers;
  TStableItem FWeaning;
  TStableItem FSales;
  TStableItem FWeights;
};
