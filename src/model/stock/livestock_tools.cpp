/*
 * Works out the season, age class and gender of a mob and draws its icon. The half-month functions
 * find the farm by different routes and share one shift; SeasonAgeClass builds on SeasonAge, and
 * OverseerAgeBand on OverseerAge. Nothing here changes the mob.
 */
#include "model/stock/livestock_tools.h"

#include <algorithm>

#include "common/draw/bitmap_painter.h"
#include "common/draw/flood_fill.h"
#include "common/palette.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/stock/mob.h"
#include "model/stock/sex_object.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kMobIconYellow = RGBColor(255, 255, 0);
constexpr int kMobIconSize = 16;

}  // namespace

bool OnUKFarm(const TFarmObject* AObject) {
  const TFarmContext* context = FindFarmContext(AObject);
  return context && context->GetUK();
}

namespace {

int ShiftedHalfMonth(int AHalfMonth, bool AOnUKFarm) {
  if (!AOnUKFarm) return AHalfMonth;
  // Wraps within 1 to 24: half-month 3 becomes 15, 12 becomes 24, and 13 becomes 25 and so 1.
  const int shifted = AHalfMonth + 12;
  return shifted > 24 ? shifted - 24 : shifted;
}

}  // namespace

int SeasonalHalfMonth(int AHalfMonth, const TFarmObject* AObject) {
  return ShiftedHalfMonth(AHalfMonth, OnUKFarm(AObject));
}

int SeasonalHalfMonth(int AHalfMonth, const TMob& AMob) {
  const TFarm* farm = AMob.GetOwnerFarm();
  return ShiftedHalfMonth(AHalfMonth, farm && farm->GetContext().GetUK());
}

int SeasonAge(const TMob& AMob, int ACode, int& AMonthsFromOctober) {
  // The last two digits of the code are the month. March gives 3 - 9 = -6, so 6, and a mob aged 20
  // months then has a season age of 14.
  int m = ACode % 100 - 9;
  if (m < 1) m += 12;
  AMonthsFromOctober = m;
  return std::clamp(AMob.GetAge1(ACode) - m, 0, 30);
}

int OverseerAge(const TMob& AMob) {
  const TCalendar* cal = AMob.GetCal();
  // Ages are whole months already: rounding them (halves to even) leaves them as they are.
  return AMob.GetAge1(cal ? cal->GetDisplay().GetStart1Code() : 0);
}

int OverseerAgeBand(const TMob& AMob) {
  const int age = OverseerAge(AMob);
  return age <= 0 ? 0 : age <= 5 ? 1 : age <= 17 ? 2 : age <= 50 ? 3 : 4;
}

int SeasonAgeClass(const TMob& AMob, int ACode) {
  // Tested before the age, which says nothing useful about a mob of mixed ages.
  if (AMob.GetMixedAge()) return 3;
  int fromOctober = 0;
  const int age = SeasonAge(AMob, ACode, fromOctober);
  return age <= 5 ? 1 : age <= 17 ? 2 : 3;
}

TGender GenderOfSex(const TSexObject& ASex) {
  // Must come first, or a neuter or mixed class would fall through to male or female.
  if (ASex.IsNeuter() || ASex.IsMixed()) return gndNeuter;
  return ASex.IsMale() ? gndMale : gndFemale;
}

TBitmap DrawMobIcon(const TMob& AMob, std::initializer_list<TPoint> AOutline) {
  TBitmap bitmap(kMobIconSize, kMobIconSize);
  TBitmapPainter painter(bitmap);
  painter.SetBrushColour(static_cast<TColour>(GetTreeViewFaceColor()));
  painter.FillRect({0, 0, kMobIconSize, kMobIconSize});
  const TColour pen = AMob.GetDisplayUnstable() ? clRed : clBlack;
  painter.SetPenColour(pen);
  // The outline needs at least one point, as the first is read without a check.
  const TPoint* first = AOutline.begin();
  painter.MoveTo(first->X, first->Y);
  for (const TPoint* p = first + 1; p != AOutline.end(); ++p) painter.LineTo(p->X, p->Y);
  TColour brush = clSilver;
  if (AMob.GetOwnership() == osGrazedOn) brush = clBlue;
  if (AMob.GetOwnership() == osGrazedOff) brush = kMobIconYellow;
  // The fill is bounded by the pen colour, so the outline has to be closed around (8, 8) and drawn
  // before this.
  FloodFillToBorder(bitmap, 8, 8, pen, brush);
  return bitmap;
}
