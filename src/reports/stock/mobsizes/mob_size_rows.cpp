/*
 * Prepares and draws the mob-sizes page. BuildMobRows picks the enterprises and mobs to list and
 * fills the legend, MobBandPeriods reduces one mob to lengths, numbers, colours and names, and
 * DrawMobBand paints that list without reading the model. A negative unit stands for all units,
 * and only then does the legend name the units. The label set passed to DrawMobBand is working
 * storage: it is emptied at the start, at each name change and at the end.
 */
#include "reports/stock/mobsizes/mob_size_rows.h"

#include <algorithm>
#include <cmath>

#include "common/draw/draw_utils.h"
#include "common/series/monthly_string.h"
#include "model/core/allocation.h"
#include "model/core/allocation_cache.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "platform/canvas/system_colors.h"
#include "reports/stock/mobsizes/mob_row_list.h"
#include "reports/summary/labels/label_rect_list_set.h"
#include "reports/summary/labels/legend.h"

namespace {

constexpr TColour kOffFarmColor = 0xFFFFFF;
constexpr TColour kBandHatch = 0x808080;
constexpr TColour kBandHatchBack = 0xFFFFFF;

bool PassesMobTest(TMob& AMob, int AUnit) {
  return AMob.GetAllocation().GetDisplay().GetIncludes(AUnit) && AMob.AnyDisplay();
}

// Under the default rounding mode, halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
int RoundPixel(double AValue) { return static_cast<int>(std::nearbyint(AValue)); }

}  // namespace

// A selected enterprise (code E) limits the page to itself and keeps its heading even when it has
// no listed mobs or is not visible for the unit. A selected group (code G) limits the page to its
// members, which must still pass the visibility and mob tests. Other selections, or none, do not
// filter. Rows and legend are replaced, so references to old rows must not be kept.
void BuildMobRows(TPlan& APlan, const TUndoObject* ASelected, int AUnit, TMobRowList& ARows, TLegend& ALegend) {
  ARows.Clear();
  ALegend.Clear();
  int enterpriseCounter = -1;
  bool grazedOff = false;
  const char code = ASelected ? ASelected->GetCode() : ' ';
  const auto* group = code == 'G' ? dynamic_cast<const TSpeciesGroup*>(ASelected) : nullptr;
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    const bool selected = code == 'E' && ASelected == &enterprise;
    if (code == 'E' && !selected) continue;
    if (group && group->IndexOf(&enterprise) < 0) continue;
    if (!selected && !enterprise.GetVisibleForUnit(AUnit)) continue;
    TAuxMobList& visible = enterprise.GetMobs().GetVisible();
    // The mobs are collected before any row is added, because the heading comes first and depends
    // on whether there is a mob to list.
    std::vector<TMob*> listed;
    for (int m = 0; m < visible.GetCount(); ++m)
      if (TMob* mob = visible.GetMob(m); mob && PassesMobTest(*mob, AUnit)) listed.push_back(mob);
    if (listed.empty() && !selected) continue;
    // Advanced only for enterprises that are shown, so the shading alternates without gaps. If the
    // enterprises at places 0 and 2 are shown, they get FIndex 0 and 1 but keep FEnt 0 and 2.
    ++enterpriseCounter;
    TMobRow& heading = ARows.AddRow();
    heading.FIsHeader = true;
    heading.FEntName = enterprise.GetName();
    heading.FEnt = e;
    heading.FIndex = enterpriseCounter;
    for (TMob* mob : listed) {
      TMobRow& row = ARows.AddRow();
      row.FMob = mob;
      row.FEnt = e;
      row.FIndex = enterpriseCounter;
      if (mob->GetOwnership() == osGrazedOff) grazedOff = true;
    }
  }
  if (AUnit < 0) {
    const TFarmletData& units = APlan.GetFarmlets();
    for (int u = 0; u < units.Count(); ++u) {
      const TFarmlet* unit = units.GetUnit(u);
      if (!unit) continue;
      for (int r = 0; r < ARows.Count(); ++r) {
        TMob* mob = ARows.GetRow(r).FMob;
        // Heading rows have no mob and are passed over. One mob in the unit is enough, and the
        // break keeps the unit from being added again for the next.
        if (!mob || !mob->GetAllocation().GetDisplay().GetIncludes(u)) continue;
        ALegend.Add(unit->GetName(), unit->TreeColor());
        break;
      }
    }
    // A single unit needs no key to tell colours apart. This must run before the grazed-off entry
    // is added, or that entry would be counted as a unit or cleared with it.
    if (ALegend.Count() == 1) ALegend.Clear();
  }
  if (grazedOff) ALegend.Add(kOffFarmCaption, kOffFarmColor).SetTag(kOffFarmTag);
}

std::vector<TMobBandPeriod> MobBandPeriods(TMob& AMob, int AUnit) {
  std::vector<TMobBandPeriod> result;
  TMobPeriodList* list = AMob.GetMobPeriods().GetByUnit(AUnit);
  if (!list) return result;
  const TFarmletData* units = nullptr;
  if (const TPlan* plan = AMob.GetAncestor<TPlan>()) units = &plan->GetFarmlets();
  TMobPeriodSet& display = list->GetDisplay();
  result.reserve(static_cast<size_t>(display.GetCount()));
  for (int i = 0; i < display.GetCount(); ++i) {
    const TMobPeriod& period = *display.GetPeriod(i);
    TMobBandPeriod item;
    item.Days = period.GetDays();
    item.Number = period.GetNumber();
    // The unit holding the mob on the period's first day colours the whole period.
    const int unit = AMob.GetAllocation().GetByDate(period.GetStartDateInt());
    const TFarmlet* farmlet = units ? units->GetUnit(unit) : nullptr;
    // An allocation that matches no unit takes the whole farm's colour; the off-farm colour is
    // left for a mob that has no plan above it.
    if (!farmlet && units) farmlet = &units->GetWholeFarm();
    item.Color = farmlet ? farmlet->TreeColor() : kOffFarmColor;
    item.Name = AMob.GetNames().GetMostRecent(period.GetMonthCode());
    result.push_back(std::move(item));
  }
  return result;
}

// Draws a band centred on the row, its thickness proportional to the number of animals. The
// periods' days should add up to no more than ADisplayDays, or the band runs past the right of
// ARect.
void DrawMobBand(TCanvas& ACanvas, TTextBoxCanvas& AText, TLabelRectListSet& ALabels, const TRect& ARect,
                 const std::vector<TMobBandPeriod>& APeriods, bool AGrazedOff, int ADisplayDays) {
  if (ADisplayDays <= 0) return;
  const int width = ARect.Width();
  const int ymid = (ARect.Top + ARect.Bottom) / 2;
  // This is half the thickness of the band at its peak. In a row 40 pixels high it is 12, so with
  // a peak of 200 animals a period of 50 reaches 3 pixels above and below the middle.
  const int h0 = RoundPixel(0.3 * ARect.Height());
  int32_t most = 0;
  for (const TMobBandPeriod& period : APeriods) most = std::max(most, period.Number);
  // With no animals in any period the divisor becomes 1, which avoids dividing by zero.
  const double n = most > 0 ? most : 1;
  ALabels.Clear();
  std::string previousName;
  int previousH = 0;
  bool previousAny = false;
  int d0 = 0;
  for (const TMobBandPeriod& period : APeriods) {
    const int d1 = d0 + period.Days;
    // Edges come from the running day total, not from summed pixel widths, so rounding errors do
    // not build up and neighbouring periods share an edge. In a width of 300 over 365 days, day 31
    // falls at pixel 25.
    const int x1 = ARect.Left + RoundPixel(static_cast<double>(width) * d0 / ADisplayDays);
    const int x2 = ARect.Left + RoundPixel(static_cast<double>(width) * d1 / ADisplayDays);
    const int h = RoundPixel(h0 * period.Number / n);
    const bool any = period.Number > 0;
    // A new name ends the previous name's run: its label is placed over the run's periods alone.
    if (period.Name != previousName) {
      // With the previous height at 0, the outline below starts from the middle and draws a full
      // vertical line between the two names. For a period without animals the height is kept,
      // because the closing line needs it.
      if (any) previousH = 0;
      // The old run's label must be drawn before the points are cleared and before this period's
      // point is added.
      if (!previousName.empty()) ALabels.DrawLabel(ACanvas, AText, ARect.Top, ARect.Bottom, previousName);
      ALabels.Clear();
    }
    ALabels.AddPoint(x1, x2, static_cast<float>(period.Number / n));
    if (any) {
      const std::vector<TPoint> band{{x1, ymid - h}, {x2, ymid - h}, {x2, ymid + h}, {x1, ymid + h}};
      ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
      ACanvas.SetBrushColour(period.Color);
      // The fill has no outline of its own; the lines below add only the step from the previous
      // height and the top and bottom edges, leaving the right edge to the next period.
      ACanvas.SetPenStyle(TPenStyle::psClear);
      ACanvas.Polygon(band);
      if (AGrazedOff) DrawHatchedTriangle(ACanvas, TRect{x1, ymid - h, x2, ymid + h}, kBandHatch, kBandHatchBack);
      ACanvas.SetPenStyle(TPenStyle::psSolid);
      ACanvas.SetPenColour(0);
      ACanvas.SetPenWidth(1);
      ACanvas.MoveTo(x1, ymid + previousH);
      ACanvas.LineTo(x1, ymid + h);
      ACanvas.LineTo(x2, ymid + h);
      ACanvas.MoveTo(x1, ymid - previousH);
      ACanvas.LineTo(x1, ymid - h);
      ACanvas.LineTo(x2, ymid - h);
    } else if (previousAny) {
      ACanvas.SetPenStyle(TPenStyle::psSolid);
      ACanvas.SetPenColour(0);
      ACanvas.SetPenWidth(1);
      ACanvas.MoveTo(x1, ymid + previousH);
      ACanvas.LineTo(x1, ymid - previousH - 1);
    }
    previousAny = any;
    previousName = period.Name;
    // A period with no animals leaves 0 here, so the next band's outline opens from the middle.
    previousH = h;
    d0 = d1;
  }
  // The loop places a label only when the name changes, so the last run is still waiting for its
  // own.
  if (!previousName.empty()) ALabels.DrawLabel(ACanvas, AText, ARect.Top, ARect.Bottom, previousName);
  ALabels.Clear();
}
