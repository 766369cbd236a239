#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

class TCanvas;
class TLabelRectListSet;
class TLegend;
class TMob;
class TMobRowList;
class TPlan;
class TTextBoxCanvas;
class TUndoObject;

// The legend entry of grazed-off animals: white, drawn hatched.
inline constexpr const char* kOffFarmCaption = "Off-Farm";
inline constexpr int32_t kOffFarmTag = 1;

// The rows of the mob-sizes page for the selection (ASelected: the plan's enterprise or species group shown, or
// anything else for the whole plan) and the selected unit (-1 the whole farm): per enterprise of the plan, in order,
// that is shown, a heading row and a row per visible mob whose display allocation includes the unit and that has
// animals in the display range. An enterprise is shown when it is visible for the unit and one of its mobs is
// listed; the selected enterprise is always shown. The legend, for the whole farm only, names the units any listed
// mob visits in the display range, in the units' order and tree colours (none for a single unit), and "Off-Farm"
// when a listed mob is grazed off.
void BuildMobRows(TPlan& APlan, const TUndoObject* ASelected, int AUnit, TMobRowList& ARows, TLegend& ALegend);

// One display period of a mob's band: its days, head, the colour of the unit the mob is in at its start and the
// mob's name then.
struct TMobBandPeriod {
  int Days = 0;
  int32_t Number = 0;
  TColour Color = 0;
  std::string Name;
};
// The mob's display periods for the unit, in order.
std::vector<TMobBandPeriod> MobBandPeriods(TMob& AMob, int AUnit);

// Draws a mob's band in ARect over ADisplayDays days: centred on the middle row, its half-height 0.3 of the row at
// the largest head (0 head in every period draws nothing), filled in each period's unit colour, hatched grey on white
// for grazed-off animals, outlined in black with a step where the head changes, closed where the mob empties, and
// one name label (at 8 points, where it fits in the band) per run of periods under one name.
void DrawMobBand(TCanvas& ACanvas, TTextBoxCanvas& AText, TLabelRectListSet& ALabels, const TRect& ARect,
                 const std::vector<TMobBandPeriod>& APeriods, bool AGrazedOff, int ADisplayDays);
