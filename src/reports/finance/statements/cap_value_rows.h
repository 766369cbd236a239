#pragma once

#include <string>
#include <vector>

class TEnterprise;
class TFarmContext;
class TFarmData;
class TPlan;
class TSpeciesGroup;

// One line of the capital value page: a label and the capital value at the opening and at the close of the display
// range ($), with the change between them. A farm of the farm set whose run misses the first or last display month
// has no value there (and so no change).
struct TCapValueLine {
  std::string Label;
  float Open = 0;    // $
  float Close = 0;   // $
  float Change = 0;  // $
  bool HasOpen = true;
  bool HasClose = true;
  bool HasChange = true;
};

// The rows of the capital value page, built from the model on every refresh: per open farm (the farm set), per
// visible mob of an enterprise, per enterprise of a plan with a supplement line, or per enterprise of a species group,
// with the total line. Unit codes as the period lists': -1 all farmlets. The mob lines of an enterprise are always for
// all farmlets; every other line and the totals follow AUnit.
class TCapValueRows {
public:
  void Clear();
  // Each open farm's stock and feed capital value in the set's first and last display months, each month looked up
  // with the farm's year offset and only where it lies in the farm's run and holds a period.
  void FillFarmSet(TFarmData& ASet, int AUnit);
  // Each visible mob's opening and closing value over all farmlets; the total is the whole mob list's for AUnit, so
  // hidden mobs count in it.
  void FillEnterprise(TEnterprise& AEnterprise, int AUnit);
  // Each enterprise's mobs summed, then the plan's supplements ("Supplements", for a UK farm "Forage & Feeds").
  void FillPlan(TPlan& APlan, int AUnit);
  // Each enterprise of the group, as under a plan.
  void FillGroup(TSpeciesGroup& AGroup, int AUnit);

  int Count() const { return static_cast<int>(FLines.size()); }
  const TCapValueLine& GetLine(int AIndex) const { return FLines.at(static_cast<size_t>(AIndex)); }
  const TCapValueLine& GetTotal() const { return FTotal; }
  // The longest label; a later label replaces an earlier one only when it has more characters.
  std::string GetWideStr() const;

private:
  void AddEnterprise(TEnterprise& AEnterprise, int AUnit);
  // The total as the sum of the lines' values where they have them.
  void SumLines();

  std::vector<TCapValueLine> FLines;
  TCapValueLine FTotal;
};
