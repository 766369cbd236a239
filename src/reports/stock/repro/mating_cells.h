#pragma once

#include <string>

class TMating;
class TMob;
class TReportCell;

// The cells of the reproduction page of one mob: a table per visible mating (the cell's group is the index of the
// mating among the mob's visible matings) that follows it through mating, scanning, birth, tailing and weaning, then
// the performance indicators. The headers' dam and offspring words come from the mob's first visible mating, the
// dates from the group's own. The ratios per kilogram of dam divide by the dams' mating weight, for beef cattle by
// their weight at weaning, and stay blank without that weight. Every value is read from the mating when the cell is
// asked for; with no mob, or a group beyond the visible matings, the cells keep only their look.
class TMatingCells {
public:
  void SetMob(TMob* AMob) { FMob = AMob; }
  TMob* GetMob() const { return FMob; }

  // The mob's visible mating of a group, or null.
  TMating* GroupMating(int AGroup) const;
  // "Mating " and the mating's month, "mmm yy".
  static std::string GroupCaption(TMating& AMating);
  // The dams' weight the ratios are per kilogram of (kg).
  static float DamWeight(TMating& AMating);
  // The day weight of the indicators and its label by species: 90 days for sheep, 115 for deer, 200 for cattle.
  static float DayWeight(TMating& AMating);
  static const char* DayWeightLabel(TMating& AMating);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  void DataBorders(TReportCell& ACell) const;
  void StageCell(TReportCell& ACell, TMating& AMating) const;
  void IndicatorCell(TReportCell& ACell, TMating& AMating) const;

  TMob* FMob = nullptr;
};
