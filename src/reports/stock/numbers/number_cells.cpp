/*
 * Turns a mob, its rows and the options into the texts, widths, numbers and edit rights of a stock
 * numbers table. A row index leads to a month code and sub-code, and these to the mob's event set
 * and whole-farm period set; Count then picks the column's figure, for a single row as for the
 * total. SetSource must come first, as the lookups answer null without a mob and rows. SetValue
 * asks GetEditable before it writes to the events, and nothing is cached here, so the next read
 * goes back to the model.
 */
#include "reports/stock/numbers/number_cells.h"

#include <cmath>

#include "common/app/undo_log.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farm_data.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/events/unit_move2.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/ownership.h"
#include "reports/stock/common/mob_name_column.h"
#include "reports/stock/numbers/number_data.h"

namespace {

// One bit per event type, so that a set of types fits in a 64-bit mask; the shift needs AType from
// 0 to 63.
constexpr uint64_t Bit(int AType) { return uint64_t{1} << AType; }

// The order matters: GetValue and GetTotal accept kColOpen to kColClose as one range,
// GetHasEmptyEvent accepts kColBorn to kColOut, and kTitles is indexed by the same numbers.
enum : int {
  kColOpen = 4,
  kColBorn = 5,
  kColWean = 6,
  kColDie = 7,
  kColBuy = 8,
  kColSell = 9,
  kColIn = 10,
  kColOut = 11,
  kColClose = 12,
};

const char* EnterCaption(int ACol) {
  switch (ACol) {
    case kColOpen:
      return "Initials";
    case kColBorn:
      return "Births";
    case kColWean:
      return "Weanings";
    case kColDie:
      return "Deaths";
    case kColBuy:
      return "Purchases";
    case kColSell:
      return "Sales";
    case kColIn:
      return "Transfers In";
    case kColOut:
      return "Transfers Out";
    default:
      return "";
  }
}

}  // namespace

void TNumberCells::SetSource(TMob* AMob, const TNumberData* AData, const TOptions& AOptions) {
  FMob = AMob;
  FData = AData;
  FOptions = AOptions;
}

bool TNumberCells::GetCanGiveBirth() const {
  const TCalendar* cal = FMob ? FMob->GetCal() : nullptr;
  return cal && FMob->GetCanGiveBirth(cal->GetDisplay().GetEndDate());
}

float TNumberCells::GetWeanW() const {
  const TCalendar* cal = FMob ? FMob->GetCal() : nullptr;
  if (!cal) return 0;
  const bool weaned = FMob->GetCanBeWeaned(cal->GetDisplay().GetStartDate(), false) ||
                      (!FMob->GetMixedAge() && FMob->GetStartAge() <= 0);
  return weaned ? 1 : 0;
}

bool TNumberCells::GetShowNames() const {
  const TCalendar* cal = FMob ? FMob->GetCal() : nullptr;
  return cal && MobNameVaries(FMob->GetNames(), cal->GetDisplay());
}

float TNumberCells::GetColWidth(int ACol) const {
  switch (ACol) {
    case 0:
      // The strip takes its 0.1 from the date column, which drops from 1 to 0.9, so the two add up
      // to 1 with or without colours.
      return FOptions.ShowColors ? 0.1f : 0;
    case 1:
      return GetShowNames() ? 0.5f : 0;
    case 2:
      return FOptions.ShowColors ? 0.9f : 1;
    case 3:
      return 0.5f;
    case kColBorn:
      return GetBirthW();
    case kColWean:
      return GetWeanW();
    default:
      return ACol >= 0 && ACol <= kMaxCol ? 1 : 0;
  }
}

std::string TNumberCells::GetTitle(int ARow, int ACol) {
  static constexpr const char* kTitles[kCols] = {"",     "Date", "Date", "Age",      "Open", "Born", "Wean",
                                                 "Die",  "Buy",  "Sell", "Transfer", "",     "Close"};
  if (ACol < 0 || ACol > kMaxCol) return "";
  // Row 1 has its own text just for the age and transfer columns; the others give the same title
  // in both rows, so "Open" comes back for row 0 and row 1 alike.
  if (ARow == 1) {
    if (ACol == 3) return "(m)";
    if (ACol == kColIn) return "In";
    if (ACol == kColOut) return "Out";
  }
  return kTitles[ACol];
}

// The row's codes, not its index, select the set, so FData should hold rows built from this mob's
// calendar. A missing mob, missing rows or an index out of range gives null, and the callers here
// stop on it.
TEventSet* TNumberCells::GetEvents(int ARow) const {
  if (!FMob || !FData || ARow < 0 || ARow >= FData->Count()) return nullptr;
  const TNumberRow& row = FData->GetRow(ARow);
  return FMob->GetEvents().GetMonthByCode(row.MonthCode, row.SubCode);
}

TMobPeriodSet* TNumberCells::GetPeriods(int ARow) const {
  if (!FMob || !FData || ARow < 0 || ARow >= FData->Count()) return nullptr;
  const TNumberRow& row = FData->GetRow(ARow);
  TMobPeriodList* periods = FMob->GetMobPeriods().GetByUnit(-1);
  return periods ? periods->GetMonthByCode(row.MonthCode, row.SubCode) : nullptr;
}

// Shared by GetValue and GetTotal: the event set covers one row's period or the whole display
// range, and the period set gives the head at its start and end. AItalic is written in the births
// case only, so the caller must initialise it.
int32_t TNumberCells::Count(const TEventSet& AEvents, const TMobPeriodSet* APeriods, int ACol, int AAge,
                            bool ATailing, bool& AItalic) const {
  const bool young = AAge == saMinor;
  switch (ACol) {
    case kColOpen:
      return !APeriods ? 0 : young ? APeriods->StartNumberOffspring() : APeriods->StartNumber();
    case kColBorn: {
      if (!young) return 0;
      const int32_t births = AEvents.BirthNumber();
      // Recorded births win; tailing stands in only when there are none and ATailing allows it.
      // With 0 births and 45 tailed a row shows 45 in italics, while the total, which passes
      // false, stays at 0.
      if (births != 0 || !ATailing) return births;
      const int32_t tailed = AEvents.TailNumber();
      AItalic = tailed != 0;
      return tailed;
    }
    case kColWean:
      return young ? 0 : AEvents.WeanNumber();
    case kColDie:
      // Lost animals count as deaths until they are found: 5 deaths, 3 lost and 2 found give 6.
      // The figure goes below zero when the found outnumber the other two together.
      return AEvents.DeathNumber1(AAge) + AEvents.LostNumber(AAge) - AEvents.FoundNumber(AAge);
    case kColBuy:
      return AEvents.PurchaseNumber(AAge);
    case kColSell:
      return AEvents.SaleNumber(AAge);
    case kColIn:
      return AEvents.TransferInNumber1(AAge);
    case kColOut:
      return AEvents.TransferOutNumber1(AAge);
    case kColClose:
      return !APeriods ? 0 : young ? APeriods->EndNumberOffspring() : APeriods->EndNumber();
    default:
      return 0;
  }
}

TNumberValue TNumberCells::GetValue(int ARow, int ACol, int AAge) const {
  TNumberValue value;
  const TEventSet* events = GetEvents(ARow);
  if (!events || ACol < kColOpen || ACol > kColClose) return value;
  value.Number = Count(*events, GetPeriods(ARow), ACol, AAge, true, value.Italic);
  return value;
}

int32_t TNumberCells::GetTotal(int ACol, int AAge) const {
  if (!FMob || ACol < kColOpen || ACol > kColClose) return 0;
  TMobPeriodList* periods = FMob->GetMobPeriods().GetByUnit(-1);
  bool italic = false;
  return Count(FMob->GetEvents().GetDisplay(), periods ? &periods->GetDisplay() : nullptr, ACol, AAge, false, italic);
}

std::string TNumberCells::GetAgeText(int ARow) const {
  if (!FMob || !FData || ARow < 0 || ARow >= FData->Count()) return "";
  const TNumberRow& row = FData->GetRow(ARow);
  if (row.RowType != 0) return "";
  if (FMob->GetMixedAge()) return "MA";
  return std::to_string(FMob->GetAge1(row.MonthCode));
}

bool TNumberCells::GetEditable(int ARow, int ACol) const {
  if (FOptions.Locked || !FMob || !FData || ARow < 0 || ARow >= FData->Count()) return false;
  const TNumberRow& row = FData->GetRow(ARow);
  // A single-age mob whose age in the row's month is negative takes no typed numbers; a mixed-age
  // mob skips the test.
  if (!FMob->GetMixedAge() && FMob->GetAge1(row.MonthCode) < 0) return false;
  const TOwnership ownership = FMob->GetOwnership();
  switch (ACol) {
    case kColOpen: {
      const TCalendar* cal = FMob->GetCal();
      const TMonth* first = cal ? cal->GetDisplay().GetMonths().GetFirst() : nullptr;
      const TMonth* runFirst = cal ? cal->GetRun().GetMonths().GetFirst() : nullptr;
      // Only the first row qualifies, and only when the display range begins with the run's first
      // month, because SetValue writes the number to the mob's initial event and not to the row's
      // own event set.
      return FMob->GetOpenState() == osNone && ARow == 0 && first && runFirst &&
             first->GetCode() == runFirst->GetCode();
    }
    case kColDie:
    case kColOut:
      return true;
    case kColBuy:
    case kColSell:
      return ownership == osNormal;
    case kColIn:
      // An osNormal mob takes transfers in only with OffFarmTransfers on; under other ownership
      // they can be typed while purchases and sales cannot.
      return ownership != osNormal || FOptions.OffFarmTransfers;
    default:
      return false;
  }
}

std::string TNumberCells::GetEditElement(int ARow, int ACol) const {
  if (ACol == kColOpen) return "Initial Number";
  if (!FData || ARow < 0 || ARow >= FData->Count() || !FMob || !FMob->GetCal()) return "";
  const TMonth* month = FMob->GetCal()->GetRun().GetMonthByCode(FData->GetRow(ARow).MonthCode);
  const std::string caption = month ? month->GetShortCaption() : "";
  switch (ACol) {
    case kColDie:
      return caption + " Deaths";
    case kColBuy:
      return caption + " Purchases";
    case kColSell:
      return caption + " Sales";
    case kColIn:
      return caption + " Transfers In";
    case kColOut:
      return caption + " Transfers Out";
    default:
      return "";
  }
}

std::string TNumberCells::GetEnterElement(int ARow, int ACol) const {
  if (!FData || ARow < 0 || ARow >= FData->Count() || !FMob || !FMob->GetCal()) return "";
  const TMonth* month = FMob->GetCal()->GetRun().GetMonthByCode(FData->GetRow(ARow).MonthCode);
  return (month ? month->GetShortCaption() : "") + " " + EnterCaption(ACol);
}

bool TNumberCells::SetValue(int ARow, int ACol, int32_t AValue) {
  // The refusals come before the log and the snapshot, so a rejected number leaves no undo entry
  // behind.
  if (!GetEditable(ARow, ACol)) return false;
  const TNumberRow& row = FData->GetRow(ARow);
  const int age = row.RowType == 1 ? saMinor : saMain;
  // GetEditable does not look at the row type, and the opening number goes to the adult part of
  // the initial event, so a young row has to be turned down here.
  if (ACol == kColOpen && age == saMinor) return false;
  TEventSet* events = GetEvents(ARow);
  if (!events) return false;
  if (TUndoLog* log = FindUndoLog()) log->Add("", GetEditElement(ARow, ACol), FMob->GetName());
  // Taken before the write, so the snapshot holds the figures as they were before the edit.
  if (TFarmData* farms = FindFarmData()) farms->SaveSnapshot();
  switch (ACol) {
    case kColOpen:
      FMob->GetEvents().GetInitialEvent().GetAdult().SetNumber(AValue);
      break;
    case kColDie:
      events->SetDeathNumber1(age, AValue);
      break;
    case kColBuy:
      events->SetPurchaseNumber(age, AValue);
      break;
    case kColSell:
      events->SetSaleNumber(age, AValue);
      break;
    case kColIn:
      events->SetTransferInNumber1(age, AValue);
      break;
    case kColOut:
      events->SetTransferOutNumber1(age, AValue);
      break;
    default:
      // Not reached after the check above, since GetEditable lets through just the six columns
      // handled here.
      return false;
  }
  return true;
}

uint64_t TNumberCells::GetFilter(int ACol) const {
  const bool tenDaily = FOptions.TenDaily;
  const uint64_t units = FOptions.ShowColors ? Bit(etUnitMove2) : 0;
  switch (ACol) {
    case kColOpen:
      return Bit(etMonthInitial) | (tenDaily ? Bit(etSubMonthInitial) : 0);
    case kColBorn:
      return Bit(etBirth3) | Bit(etTail3);
    case kColWean:
      return Bit(etWeanIn);
    case kColDie:
      return Bit(etDeath) | Bit(etLost) | Bit(etFound);
    case kColBuy:
      return Bit(etPurchase);
    case kColSell:
      return Bit(etSale);
    case kColIn:
      return Bit(etTransferIn) | units;
    case kColOut:
      return Bit(etTransferOut) | units;
    case kColClose:
      return Bit(etMonthFinal) | (tenDaily ? Bit(etSubMonthFinal) : 0);
    default:
      // Columns without a count pass every event type, as all 64 bits are set.
      return ~uint64_t{0};
  }
}

bool TNumberCells::GetHasEmptyEvent(int ARow, int ACol) const {
  const TEventSet* events = GetEvents(ARow);
  if (!events || ACol < kColBorn || ACol > kColOut) return false;
  // Unit moves are masked out, so an empty one does not mark a transfer cell even when GetFilter
  // lists them there.
  const uint64_t kinds = ACol == kColBorn ? Bit(etBirth3) | Bit(etTail3) : GetFilter(ACol) & ~Bit(etUnitMove2);
  for (int i = 0; i < events->GetCount(); ++i) {
    const TMobEvent& event = *events->GetEvent(i);
    if ((kinds & Bit(event.GetEventType())) && event.GetEmpty()) return true;
  }
  return false;
}

bool TNumberCells::GetUnbalanced() const {
  if (!FMob || !FMob->GetMixedAge()) return false;
  const TFarm* farm = FMob->GetAncestor<TFarm>();
  if (!farm || !farm->GetLongTerm()) return false;
  TMobPeriodList* periods = FMob->GetMobPeriods().GetByUnit(-1);
  if (!periods) return false;
  const TMobPeriodSet& shown = periods->GetDisplay();
  return shown.StartNumber() != shown.EndNumber();
}

bool TNumberCells::GetRowDays(int ARow, int32_t& AStart, int32_t& AEnd) const {
  if (!FMob || !FMob->GetCal() || !FData || ARow < 0 || ARow >= FData->Count()) return false;
  const TNumberRow& row = FData->GetRow(ARow);
  const TMonth* month = FMob->GetCal()->GetRun().GetMonthByCode(row.MonthCode);
  if (!month) return false;
  AStart = month->GetStartDateInt();
  AEnd = month->GetEndDateInt();
  if (row.SubCode >= 1 && row.SubCode <= 3) {
    // For a month starting on day 100, sub-code 2 gives 110 to 119, and sub-code 3 gives 120 to
    // the month's last day, so the third part varies in length. Sub-code 0 skips this block and
    // keeps the whole month.
    const int32_t first = month->GetStartDateInt() + 10 * (row.SubCode - 1);
    AEnd = row.SubCode == 3 ? AEnd : first + 9;
    AStart = first;
  }
  return true;
}

bool TNumberCells::GetPresentBorder(int ARow, int ACol) const {
  const TCalendar* cal = FMob ? FMob->GetCal() : nullptr;
  if (!cal || cal->GetCurrentIsNull() || !FData || ARow < 0 || ARow >= FData->Count()) return false;
  const TNumberRow& row = FData->GetRow(ARow);
  if (row.MonthCode != cal->GetCurrent1Code()) return false;
  return ACol <= 2 || row.SubCode == 0 || row.SubCode == 3;
}

bool TNumberCells::GetUnitMarker(int ARow, int ACol, TColour& AColor) const {
  const TEventSet* events = GetEvents(ARow);
  if (!FOptions.ShowColors || !events || (ACol != kColIn && ACol != kColOut)) return false;
  for (int i = 0; i < events->GetCount(); ++i) {
    const auto* move = dynamic_cast<const TUnitMove2*>(events->GetEvent(i));
    if (!move) continue;
    // A move with no unit on the wanted side is passed over and the first that has one decides, so
    // several moves in one period still give a single colour.
    if (const TFarmlet* unit = ACol == kColIn ? move->GetDest() : move->GetSource()) {
      AColor = unit->GetColor();
      return true;
    }
  }
  return false;
}
