/*
 * Turns a series of day entries into the answers the rest of the model asks for: the unit on a
 * day, the units found in a range, and a painted bar of the days. Reads of the series pass through
 * GetUnits, which runs the owner's handler once after TouchAll. The two caches are derived from
 * that series and share one builder, so whatever changes the series also touches them. Painting
 * walks the entries, cuts the days into pieces and leaves each piece to PaintSegment.
 */
#include "model/core/allocation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/series/daily_byte.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan_query.h"
#include "platform/canvas/painter.h"

TAllocation::TAllocation() : FUnits(std::make_unique<TDailyByte>(nullptr)) { FUnits->SetCarryFwd(true); }

TAllocation::~TAllocation() = default;

// Without a handler, a stale series is taken as it stands and counts as intact.
TDailyByte& TAllocation::GetUnits() {
  if (!FIntact) {
    FIntact = true;
    if (FOnUpdate) FOnUpdate(*this);
  }
  return *FUnits;
}

TAllocationCache& TAllocation::GetAll() { return Build(FAll, true); }

TAllocationCache& TAllocation::GetDisplay() { return Build(FDisplay, false); }

TAllocationCache& TAllocation::Build(TAllocationCache& ACache, bool ARun) {
  if (ACache.GetIntact()) return ACache;
  if (!FCal || !FPlan) throw std::logic_error("An allocation's caches need its calendar and plan");
  const TMonthRange& range = ARun ? FCal->GetRun() : FCal->GetDisplay();
  const int32_t d1 = range.GetStartDateInt();
  const int32_t d2 = range.GetEndDateInt();
  ACache.Clear();
  // Units are stored as bytes: a count beyond 256 is clamped rather than wrapped.
  const int n = std::min(FPlan->GetFarmletData()->Count(), 256);
  // The handler run here may call Clear, which touches both caches, so the cache is marked intact
  // only after the loop. A throw on the way leaves it stale.
  TDailyByte& units = GetUnits();
  for (int u = 0; u < n; ++u)
    if (units.GetIncludes(static_cast<uint8_t>(u), d1, d2)) ACache.Include(static_cast<uint8_t>(u));
  ACache.SetIntact(true);
  return ACache;
}

uint8_t TAllocation::GetByDate(int32_t ADay) { return GetUnits().GetValueAt(ADay); }

uint8_t TAllocation::GetByMonth(int32_t ACode) { return GetUnits().GetByMonth(ACode, 0); }

uint8_t TAllocation::GetByMonth1(int32_t ACode, int ASub) { return GetUnits().GetByMonth(ACode, ASub); }

// Only days 1, 11 and 21 are compared. With unit 2 up to day 14 and unit 3 from day 15, the parts
// give 2, 2 and 3, so the result is true.
bool TAllocation::GetHasMultiple(int32_t ACode, int ASub) {
  if (ASub > 0) return false;
  const uint8_t first = GetByMonth1(ACode, 1);
  return GetByMonth1(ACode, 2) != first || GetByMonth1(ACode, 3) != first;
}

void TAllocation::Clear() {
  FUnits->Clear();
  FAll.Touch();
  FDisplay.Touch();
}

// Only marks: the handler runs at the next read, so several touches in a row cost one rebuild.
void TAllocation::TouchAll() {
  FIntact = false;
  FAll.Touch();
  FDisplay.Touch();
}

void TAllocation::AdjustForDeletion(int AUnit) {
  // The series as it stands, not rebuilt first: a stale one is rebuilt from the owner's renumbered data on its next
  // read. Stored units are 0-255; no other number can have been stored.
  if (AUnit >= 0 && AUnit <= 255) FUnits->RemoveIndex(static_cast<uint8_t>(AUnit));
  FDisplay.Touch();
  FAll.Touch();
}

void TAllocation::FillWithColors(TPainter& APainter, const TRect& ARect, int32_t ASd, int32_t AEd, bool AVertical,
                                 bool AFaint) {
  TDailyByte& units = GetUnits();
  int32_t start = ASd;
  // The unit in force on ASd may come from an entry before it, so it is looked up by date; the
  // loop then takes only entries after the current start and before AEd.
  uint8_t unit = GetByDate(ASd);
  for (int i = 0; i < units.GetCount(); ++i) {
    const int32_t t = units.GetItem(i)->GetDate();
    if (start < t && t < AEd) {
      PaintSegment(APainter, ARect, ASd, AEd, start, t, unit, AVertical, AFaint);
      start = t;
      unit = units.GetItem(i)->GetValue();
    }
  }
  if (start < AEd) PaintSegment(APainter, ARect, ASd, AEd, start, AEd, unit, AVertical, AFaint);
}

void TAllocation::PaintSegment(TPainter& APainter, const TRect& ARect, int32_t ASd, int32_t AEd, int32_t AFrom,
                               int32_t ATo, uint8_t AUnit, bool AVertical, bool AFaint) {
  const double days = static_cast<double>(AEd) - ASd + 1;
  const TFarmlet* farmlet = FPlan ? FPlan->GetFarmletData()->GetUnit(AUnit) : nullptr;
  if (!farmlet) throw std::logic_error("An allocation paints with its plan's farmlet colours");
  // The product is formed before the one division, so that a pixel edge that falls on a half is seen as one.
  const int length = AVertical ? ARect.Height() : ARect.Width();
  // For ASd 100, AEd 109 and a length of 200, days is 10 and day 105 lands at 5 * 200 / 10 = 100.
  // A piece ending there gets Right 101 and the next one Left 100, so neighbours share one pixel
  // column.
  const auto at = [&](int32_t ADay) {
    return static_cast<int>(std::nearbyint((static_cast<double>(ADay) - ASd) * length / days));
  };
  TRect piece = ARect;
  if (AVertical) {
    piece.Top = ARect.Top + at(AFrom);
    piece.Bottom = ARect.Top + at(ATo) + 1;
  } else {
    piece.Left = ARect.Left + at(AFrom);
    piece.Right = ARect.Left + at(ATo) + 1;
  }
  APainter.SetBrushColour(AFaint ? farmlet->TreeColor() : farmlet->GetColor());
  APainter.FillRect(piece);
  if (AFaint) return;
  APainter.SetPenColour(0x000000);
  const auto line = [&APainter](int AX1, int AY1, int AX2, int AY2) {
    APainter.MoveTo(AX1, AY1);
    APainter.LineTo(AX2, AY2);
  };
  // A run that began before ASd gets no line at its leading end, so it reads as going on past the
  // edge.
  const bool leading = GetByDate(AFrom - 1) != AUnit;
  const bool trailing = GetByDate(ATo + 1) != AUnit;
  if (AVertical) {
    if (leading) line(piece.Left, piece.Top, piece.Right, piece.Top);
    if (trailing) line(piece.Left, piece.Bottom - 1, piece.Right, piece.Bottom - 1);
    line(piece.Left, piece.Top, piece.Left, piece.Bottom);
    line(piece.Right - 1, piece.Top, piece.Right - 1, piece.Bottom);
  } else {
    if (leading) line(piece.Left, piece.Top, piece.Left, piece.Bottom);
    if (trailing) line(piece.Right - 1, piece.Top, piece.Right - 1, piece.Bottom);
    line(piece.Left, piece.Top, piece.Right, piece.Top);
    line(piece.Left, piece.Bottom - 1, piece.Right, piece.Bottom - 1);
  }
}
