#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/core/allocation_cache.h"
#include "platform/canvas/canvas.h"

class TCalendar;
class TDailyByte;
class TPainter;
class TPlanQuery;

// The farmlet that a mob or block belongs to, day by day: a series of unit numbers (a day holds the value last set on
// or before it; 0 before the first entry), with the units that occur over the calendar's run range (All) and display
// range (Display) cached. Neither stored nor undoable: the owner stores what it is built from and rebuilds it in
// OnUpdate whenever the series is read after TouchAll. The owner sets Cal and Plan right after creating it; the
// caches need both (std::logic_error without).
class TAllocation {
public:
  using TUpdateEvent = std::function<void(TAllocation& ASender)>;

  TAllocation();
  ~TAllocation();
  TAllocation(const TAllocation&) = delete;
  TAllocation& operator=(const TAllocation&) = delete;

  const TUpdateEvent& GetOnUpdate() const { return FOnUpdate; }
  void SetOnUpdate(TUpdateEvent AEvent) { FOnUpdate = std::move(AEvent); }
  TCalendar* GetCal() const { return FCal; }
  void SetCal(TCalendar* ACal) { FCal = ACal; }
  TPlanQuery* GetPlan() const { return FPlan; }
  void SetPlan(TPlanQuery* APlan) { FPlan = APlan; }

  // The series, rebuilt first when stale: the allocation counts as intact before OnUpdate runs, so that the handler
  // may read and write it through Units.
  TDailyByte& GetUnits();
  TAllocationCache& GetAll();
  TAllocationCache& GetDisplay();

  uint8_t GetByDate(int32_t ADay);
  // The unit on the first day of month ACode (0 for code 0).
  uint8_t GetByMonth(int32_t ACode);
  // The unit on the first day of part ASub of month ACode (1 from day 1, 2 from day 11, 3 from day 21).
  uint8_t GetByMonth1(int32_t ACode, int ASub);
  // Whether month ACode is split between units: false for any ASub above 0; else whether its three parts do not all
  // start in the same unit.
  bool GetHasMultiple(int32_t ACode, int ASub);

  // Empties the series and touches both caches; the intact flag stays (the handler starts with it).
  void Clear();
  void TouchAll();
  void TouchDisplay() { FDisplay.Touch(); }
  // After farmlet AUnit is deleted: its days become unit 0 and every higher unit drops by one.
  void AdjustForDeletion(int AUnit);

  // Paints days ASd to AEd into ARect, cut into one piece per run of days in one unit. Each piece is filled with its
  // farmlet's colour (TreeColor when AFaint; a unit with no farmlet takes the whole farm's); unless AFaint it is
  // outlined in black along its two long sides and at each end where the neighbouring day is in another unit. Piece
  // edges are placed at the nearest pixel, halves to even; the trailing and bottom edges lie on the piece's last
  // column and row. AVertical runs the days downwards.
  void FillWithColors(TPainter& APainter, const TRect& ARect, int32_t ASd, int32_t AEd, bool AVertical, bool AFaint);

private:
  TAllocationCache& Build(TAllocationCache& ACache, bool ARun);
  void PaintSegment(TPainter& APainter, const TRect& ARect, int32_t ASd, int32_t AEd, int32_t AFrom, int32_t ATo,
                    uint8_t AUnit, bool AVertical, bool AFaint);

  std::unique_ptr<TDailyByte> FUnits;
  TAllocationCache FAll;
  TAllocationCache FDisplay;
  bool FIntact = false;
  TUpdateEvent FOnUpdate;
  TCalendar* FCal = nullptr;  // not owned
  TPlanQuery* FPlan = nullptr;  // not owned
};
