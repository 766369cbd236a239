#pragma once

#include <memory>
#include <string>

#include "common/app/feature.h"

class TTovrelPersist;

// The six feature switches, owned by the set, in index order: Diagnostic, DgnReports, Science, Corporate, UK1 (the
// settings dialog labels it "UK") and Training. Their states are kept as comma text of "1" and "0" in index order
// ("0,1,0,0,0,0" with only DgnReports on) under the text setting "FeatureSet".
class TFeatureSet {
public:
  TFeatureSet();
  ~TFeatureSet();

  TFeature& Diagnostic() const { return *FDiagnostic; }
  TFeature& DgnReports() const { return *FDgnReports; }
  TFeature& Science() const { return *FScience; }
  TFeature& Corporate() const { return *FCorporate; }
  TFeature& UK1() const { return *FUK; }
  TFeature& Training() const { return *FTraining; }

  int GetCount() const { return 6; }
  // The i-th switch, 0 to 5; nullptr for any other index.
  TFeature* GetByIndex(int i) const;
  bool GetAnyVisible() const;

  std::string GetAsString() const;
  // Sets switch i from item i of the comma text for every i below both 6 and the number of items; switches beyond
  // the last item keep their state.
  void SetAsString(const std::string& AText);
  std::string GetIniKey() const { return "FeatureSet"; }

  // Applies the stored text (empty when none is stored).
  void Load(TTovrelPersist& AStore);
  // Raises TIniWriteError when the settings file cannot be written.
  void Save(TTovrelPersist& AStore) const;

private:
  std::unique_ptr<TFeature> FDiagnostic;
  std::unique_ptr<TFeature> FDgnReports;
  std::unique_ptr<TFeature> FScience;
  std::unique_ptr<TFeature> FCorporate;
  std::unique_ptr<TFeature> FUK;
  std::unique_ptr<TFeature> FTraining;
};
