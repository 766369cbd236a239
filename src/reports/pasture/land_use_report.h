#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

class TAreaData;
class TCalendar;
class TLandPeriodList;
class TUndoObject;

// A legend entry of the land use plot.
struct TLandUseLegendEntry {
  std::string Caption;
  TColour Colour = 0;
  bool operator==(const TLandUseLegendEntry&) const = default;
};

// The land use colours, red in the low byte.
inline constexpr TColour kLandOther = 0x54A6E5;
inline constexpr TColour kLandForestry = 0x4FB054;
inline constexpr TColour kLandPasture = 0xB9D7C5;
inline constexpr TColour kLandNitrogen = 0xDDECDD;
inline constexpr TColour kLandConservation = 0x80FFFF;
inline constexpr TColour kLandCashCrop = 0x7DDFFF;
inline constexpr TColour kLandFeedCrop = 0x84B6BD;

// The seven layers of the land use plot in drawing order, each a step area from 0 up to its top that covers the lower
// part of the ones before it, so that the visible bands are: undeveloped land, forestry, pasture without nitrogen,
// pasture receiving nitrogen, conservation, cash crops and feed crops.
inline constexpr std::array<TColour, 7> kLandUseLayerColours = {kLandOther,        kLandForestry,  kLandPasture,
                                                                kLandNitrogen,     kLandConservation,
                                                                kLandCashCrop,     kLandFeedCrop};
// The tops (ha): Total, Total − Undeveloped, Pastoral, Crop + Nitrogen, Crop, Crop − Conservation, FeedCrop.
std::array<float, 7> LandUseLayerTops(const TAreaData& AAreas);

// The legend of areas above 0 in AAreas, in the order Other, Forestry, Pasture, Pasture + N, Conservation, Cash Crop,
// Feed Crop.
std::vector<TLandUseLegendEntry> LandUseLegend(const TAreaData& AAreas);

// The area (ha) of table column ACol (1 Pasture, 2 Nitrogen, 3 Conservation, 4 Feed Crop, 5 Cash Crop, 6 Forestry,
// 7 Other, 8 Graze, 9 Effective, 10 Farm, 11 Total); 0 for another column.
float LandUseColumnArea(const TAreaData& AAreas, int ACol);

// What the land use page shows of its selection over the display range: the farm set ("A", combined), a pastoral
// block ("B", all units), a farm ("F", its current plan) or a plan ("P"), for the selected unit. Model objects are
// borrowed; another selection leaves no periods.
class TLandUseReport {
public:
  // AShowEffective: the setting "ShowEffectiveArea".
  void Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily, bool AShowEffective);

  char FCode = '?';
  TLandPeriodList* FPeriods = nullptr;
  TCalendar* FCal = nullptr;
  bool FRangeWarning = false;
  bool FIsOffset = false;
  bool FTenDaily = false;
  bool FShowUndev = true;  // the "Other" column: the display range holds undeveloped land
  bool FShowEffec = true;  // the "Effective" column
  int FMaxRow = 11;
  std::vector<TLandUseLegendEntry> FLegend;
  static constexpr int kMaxCol = 11;

  // The areas of the set of data row ARow; null without periods or beyond the display range.
  const TAreaData* RowAreas(int ARow) const;
  // The areas of the whole display range (the average row); null without periods.
  const TAreaData* DisplayAreas() const;
  // A column's relative width: "Other" and "Effective" hidden when not shown.
  double ColWidth(int ACol) const;
  // The left axis's top: the largest Total over the display periods; none when there is no land in range, so that
  // the axis keeps its scale.
  std::optional<float> AxisMax() const;
  float AxisDays() const;
};
