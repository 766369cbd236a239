#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/stock/repro/report_mating.h"

class TEnterprise;
class TMob;
class TPlan;
class TSpeciesGroup;

// The matings the reproduction report shows, owned rows in the order added: one per mating year of each mob filled
// whose weaning falls in the display range (in a long-term plan every year of a mixed-age mob), moved back year by
// year until the weaning is no later than the display range's end. The fills read the model and change nothing but
// the matings' years-back markers. The totals are worked out on every read from the rows, in single precision: sums,
// and means weighted by a number (0 when the weights sum to 0 or less), dates and the mating weight rounded to whole
// days and kilograms, halves to even.
class TReportMatingList {
public:
  int GetCount() const { return static_cast<int>(FItems.size()); }
  const TReportMating& GetItem(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }
  void Clear() { FItems.clear(); }
  // The longest mob name of any row since the list was made; Clear keeps it.
  const std::string& LongestMobName() const { return FLongestMobName; }
  // Keeps AName when it has more characters than the longest so far.
  void UpdateLongestName(const std::string& AName);

  // None of the fills clears the list first. A mob marked to be left out of reproduction adds nothing.
  void FillFromMob(TMob& AMob);
  // The enterprise's mobs visible in the display range, in order.
  void FillFromEnterprise(TEnterprise& AEnterprise);
  void FillFromGroup(TSpeciesGroup& AGroup);
  void FillFromPlan(TPlan& APlan);

  // Totals. Weighted means name their weight: "by mated" the dams mated at that stage.
  double MateDate() const;      // by mated at mating
  int MateNum() const;
  float MateWt() const;         // by mated at mating, whole kilograms
  double ScanDate() const;      // by mated at mating, over the scanned rows only
  int PregNum() const;
  float PregPct() const;        // pregnant per 100 mated at mating
  double BirthDate() const;     // by tailed
  double TailDate() const;      // by tailed
  int TailMateNum() const;
  float TailLoss() const;       // by mated at tailing
  int TailNum() const;
  float TailPct() const;        // tailed per 100 mated at tailing
  float BirthWt() const;        // by tailed
  double WeanDate() const;      // by mated at weaning
  float LactDays() const;       // by mated at weaning, not rounded
  int WeanMateNum() const;
  int WeanNum() const;
  float WeanWt() const;         // by weaned
  float WeanPct() const;        // weaned per 100 mated at weaning
  float WeanLoss() const;       // by mated at weaning
  float WeanDamWt() const;      // by mated at weaning
  float LactLWG() const;        // kg a day, by weaned
  float NinetyDayWt() const;    // by weaned
  float OneOneFiveDayWt() const;
  float TwoHundredDayWt() const;

private:
  std::vector<std::unique_ptr<TReportMating>> FItems;
  std::string FLongestMobName;
};
