/*
 * Collects livestock sales from the sale events of mobs into one row per stock class and species,
 * with store and works sales kept apart. FillFromPlan walks the enterprises and their mobs, and
 * FillFromMob adds each matching sale to a row found or made for its class. Rows hold sums;
 * averages per head are worked out only when a figure is read, so merged rows stay correctly
 * weighted. ReplicateRows copies those sums along with the rows, so totals must be added or read
 * before it, or each class would count three times.
 */
#include "reports/summary/sales/sales_farm.h"

#include <algorithm>

#include "common/number_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/sale.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/sex_object.h"

namespace {

std::string DollarSign(const TFarmContext* AContext) { return AContext ? AContext->GetDollarSign() : "$"; }

const char* PreWeanCaption(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep:
      return "Pre-Wean Lambs";
    case spDeer:
      return "Pre-Wean Fawns";
    default:
      return "Pre-Wean Calves";
  }
}

// The figure of a sum of head, money and total weight.
float FigureOf(int32_t ANumber, float ADollars, float AWeight, TFieldCode ACode) {
  // Guards the divisions below. With 20 head, $1500 and 800 kg the figures are 20, a weight of 40
  // and a price of 75.
  if (ANumber <= 0) return 0;
  switch (ACode) {
    case fcNum:
      return static_cast<float>(ANumber);
    case fcWt:
      return AWeight / static_cast<float>(ANumber);
    default:
      return ADollars / static_cast<float>(ANumber);
  }
}

std::string FigureString(int32_t ANumber, float AValue, TFieldCode ACode) {
  // No head gives an empty text, not a zero, so an unsold class shows as blank.
  if (ANumber <= 0) return std::string();
  switch (ACode) {
    case fcNum:
      return FormatPattern(AValue, "0");
    case fcWt:
      return SalesWeightAsString(AValue);
    default:
      return FormatPattern(AValue, "0.00");
  }
}

}  // namespace

// The unrounded weight picks the pattern, so 99.96 still takes the one with a decimal.
std::string SalesWeightAsString(float AWeight) { return FormatPattern(AWeight, AWeight < 100 ? "0.0" : "0"); }

void TSalesSubRow::AddFrom(const TSalesSubRow& AOther) {
  Number += AOther.Number;
  Dollars += AOther.Dollars;
  Weight += AOther.Weight;
}

void TSalesSubRow::Clear() {
  Number = 0;
  Dollars = 0;
  Weight = 0;
}

std::string TSalesSubRow::WeightAsString() const {
  return Number == 0 ? std::string() : SalesWeightAsString(Weight / static_cast<float>(Number));
}

float TSalesSubRow::GetReportVal(TFieldCode ACode) const { return FigureOf(Number, Dollars, Weight, ACode); }

std::string TSalesSubRow::GetReportString(TFieldCode ACode) const {
  return FigureString(Number, GetReportVal(ACode), ACode);
}

std::string TSalesSubRow::GetReportStringAll() const {
  return std::to_string(Number) + " / " + WeightAsString() + "kg / " + DollarSign(Context) +
         FormatPattern(GetPricePerHead(), "0.00");
}

void TSalesRow::AddFrom(const TSalesRow& AOther) {
  Store.AddFrom(AOther.Store);
  Works.AddFrom(AOther.Works);
}

void TSalesRow::Clear() {
  Store.Clear();
  Works.Clear();
}

void TSalesRow::CopyFrom(const TSalesRow& AOther) {
  // AddFrom accumulates, so the old sums must go first. AOther has to be a different row, as
  // clearing would wipe the source too. The context is not copied; the row keeps the one it was
  // made with.
  Clear();
  AddFrom(AOther);
  IsTotal = AOther.IsTotal;
  IsPreWean = AOther.IsPreWean;
  Species = AOther.Species;
  StockClass = AOther.StockClass;
  FieldCode = AOther.FieldCode;
  Sex = AOther.Sex;
  Age = AOther.Age;
}

// A total's class stays empty, so its caption comes from the species.
std::string TSalesRow::Caption() const { return IsTotal ? "All " + SpeciesAsString() : StockClass; }

std::string TSalesRow::SpeciesAsString() const {
  switch (Species) {
    case spSheep:
      return "Sheep";
    case spBeef:
      return "Beef";
    case spDeer:
      return "Deer";
    default:
      return std::string();
  }
}

std::string TSalesRow::FieldAsString() const {
  switch (FieldCode) {
    case fcNum:
      return "Number Sold";
    case fcWt:
      return "Weight (kg)";
    default:
      return DollarSign(Context) + "/head";
  }
}

TSalesRow& TSalesFarm::AddRow(const std::string& AStockClass, TSpecies ASpecies, TFieldCode ACode) {
  TSalesRow& row = *FRows.emplace_back(std::make_unique<TSalesRow>(FContext));
  row.StockClass = AStockClass;
  row.Species = ASpecies;
  row.FieldCode = ACode;
  return row;
}

TSalesRow* TSalesFarm::FindRow(const std::string& AStockClass, TSpecies ASpecies) const {
  // The first match wins. After ReplicateRows three lines share a class and species, and any of
  // them will do, because each holds the same sums and the report methods take the field code as
  // an argument.
  for (const auto& row : FRows)
    if (row->Species == ASpecies && row->StockClass == AStockClass) return row.get();
  return nullptr;
}

TSalesRow& TSalesFarm::FindOrCreateRow(const std::string& AStockClass, TSpecies ASpecies) {
  if (TSalesRow* row = FindRow(AStockClass, ASpecies)) return *row;
  return AddRow(AStockClass, ASpecies, fcNum);
}

void TSalesFarm::FillFromMob(const TCalendar& ACal, TMob& AMob, bool AIsOffset, int AUnit) {
  if (TMobPeriodList* all = AMob.GetMobPeriods().GetAllUnits()) all->ForceRun(false);
  for (TMobEvent* event : AMob.GetEvents().GetAll().GetEvents()) {
    // Only sale events get past this test, which is what makes the unchecked cast to TSale below
    // valid.
    if (!event || event->GetIsNull() || event->GetEventType() != etSale) continue;
    // The farmlet is the one the mob was allocated to on the day of the event, so a mob that moves
    // splits its sales between farmlets. This uses the event's own date, while the range test
    // below uses the date that AIsOffset can shift.
    if (AUnit >= 0 && AMob.GetAllocation().GetByDate(event->GetDateInt()) != AUnit) continue;
    if (!ACal.GetDisplay().GetDateInRange(event->GetEventDateOffset(AIsOffset))) continue;
    const auto& sale = static_cast<const TSale&>(*event);
    const bool works = sale.GetDest() == sdWorks;
    const auto add = [&](TSalesRow& ARow, const TDisposeAge& APart) {
      // Sex and age are overwritten by each sale, so a class sold from several mobs is sorted by
      // the last one added.
      ARow.Sex = static_cast<uint8_t>(AMob.GetMobClass().GetSex().GetSex());
      ARow.Age = AMob.GetAge1(event->GetMonthCode());
      TSalesSubRow& sub = works ? ARow.Works : ARow.Store;
      sub.Number += APart.GetNumber();
      sub.Dollars += APart.GetPriceTotal();
      // Carcass and live weights go to separate sub rows, so the two are never summed together.
      sub.Weight += works ? APart.GetTotalCarcWt() : APart.GetTotalLiveWt();
    };
    // One sale can hold both adults and offspring and then feeds two rows. The adult class is
    // asked for by month, so the sales of one mob can fall into several classes.
    if (sale.GetAdult().GetAny())
      add(FindOrCreateRow(AMob.GetNewStockClass(event->GetMonthCode()), AMob.GetSpecies()), sale.GetAdult());
    if (sale.GetOffspring().GetAny()) {
      // The offspring of all mobs of a species share one row, whatever the class of the mob.
      TSalesRow& row = FindOrCreateRow(PreWeanCaption(AMob.GetSpecies()), AMob.GetSpecies());
      row.IsPreWean = true;
      add(row, sale.GetOffspring());
    }
  }
}

void TSalesFarm::FillFromPlan(const TCalendar& ACal, TPlan& APlan, bool AIsOffset, int AUnit) {
  // FillFromMob only adds, so without this a second fill would double the figures.
  Clear();
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) FillFromMob(ACal, *mobs.GetMob(m), AIsOffset, AUnit);
  }
}

void TSalesFarm::Sort() {
  std::stable_sort(FRows.begin(), FRows.end(), [](const std::unique_ptr<TSalesRow>& A, const std::unique_ptr<TSalesRow>& B) {
    // Species must come first: AddTotals closes a block wherever the species changes.
    if (A->Species != B->Species) return A->Species < B->Species;
    // True when only B is pre-wean, which puts A ahead of it.
    if (A->IsPreWean != B->IsPreWean) return B->IsPreWean;
    if (A->Sex != B->Sex) return A->Sex < B->Sex;
    if (A->Age != B->Age) return A->Age < B->Age;
    if (A->StockClass != B->StockClass) return A->StockClass < B->StockClass;
    return A->FieldCode < B->FieldCode;
  });
}

void TSalesFarm::AddTotals() {
  // A shorter list is left unsorted as well as without a total.
  if (GetCount() < 2) return;
  Sort();
  std::vector<std::unique_ptr<TSalesRow>> rows;
  auto total = std::make_unique<TSalesRow>(FContext);
  total->IsTotal = true;
  for (size_t i = 0; i < FRows.size(); ++i) {
    // Every row is summed, so the list must not hold totals yet; an earlier total would be counted
    // as another class.
    total->AddFrom(*FRows[i]);
    // Read before the row is moved out, since FRows[i] is null from then on.
    const TSpecies species = FRows[i]->Species;
    rows.push_back(std::move(FRows[i]));
    // The next row has not been moved yet, so its species can still be read. Two sheep rows and
    // one beef row become five: the two sheep rows, their total, the beef row and its total.
    if (i + 1 == FRows.size() || FRows[i + 1]->Species != species) {
      total->Species = species;
      rows.push_back(std::move(total));
      // Starts the next species from zero; the one made after the last species is simply dropped.
      total = std::make_unique<TSalesRow>(FContext);
      total->IsTotal = true;
    }
  }
  FRows = std::move(rows);
}

void TSalesFarm::ReplicateRows() {
  std::vector<std::unique_ptr<TSalesRow>> rows;
  for (auto& row : FRows) {
    row->FieldCode = fcNum;
    // Moving the pointer does not move the row, so this reference still serves the copies made
    // below.
    const TSalesRow& source = *row;
    rows.push_back(std::move(row));
    // The order number, weight, price is what lets a caption span three lines; 2 rows become 6.
    for (TFieldCode code : {fcWt, fcPrice}) {
      auto copy = std::make_unique<TSalesRow>(FContext);
      copy->CopyFrom(source);
      copy->FieldCode = code;
      rows.push_back(std::move(copy));
    }
  }
  FRows = std::move(rows);
}

float TSalesFarm::ReportVal(const std::string& AStockClass, TSpecies ASpecies, bool AWorks, TFieldCode ACode) const {
  const TSalesRow* row = FindRow(AStockClass, ASpecies);
  // A class this farm did not sell reads as 0, since the list of a comparison can name classes
  // found only in other farms.
  if (!row) return 0;
  return (AWorks ? row->Works : row->Store).GetReportVal(ACode);
}

float TSalesFarm::ReportValTot(TSpecies ASpecies, TFieldCode ACode, bool AWorks) const {
  TSalesSubRow sum(FContext);
  // Total rows are skipped, or each sale would count twice. Summing before dividing weights the
  // average by head: 10 head at $100 and 30 at $60 give 2800 / 40 = 70, not 80.
  for (const auto& row : FRows)
    if (row->Species == ASpecies && !row->IsTotal) sum.AddFrom(AWorks ? row->Works : row->Store);
  return sum.GetReportVal(ACode);
}

std::string TSalesFarm::ReportString(const std::string& AStockClass, TSpecies ASpecies, bool AWorks,
                                     TFieldCode ACode) const {
  const TSalesRow* row = FindRow(AStockClass, ASpecies);
  return row ? (AWorks ? row->Works : row->Store).GetReportString(ACode) : std::string();
}

std::string TSalesFarm::StoreString(const std::string& AStockClass, TSpecies ASpecies, TFieldCode ACode) const {
  return ReportString(AStockClass, ASpecies, false, ACode);
}

std::string TSalesFarm::WorksString(const std::string& AStockClass, TSpecies ASpecies, TFieldCode ACode) const {
  return ReportString(AStockClass, ASpecies, true, ACode);
}

std::string TSalesFarm::ReportStringTot(TSpecies ASpecies, TFieldCode ACode, bool AWorks) const {
  TSalesSubRow sum(FContext);
  // The same sum as in ReportValTot, but a species without head gives an empty text where that
  // gives 0.
  for (const auto& row : FRows)
    if (row->Species == ASpecies && !row->IsTotal) sum.AddFrom(AWorks ? row->Works : row->Store);
  return sum.GetReportString(ACode);
}
