/*
 * Builds and owns the rows of the transfers report by copying dates, names and numbers out of the
 * mobs' events. The plan, group and enterprise fills work down to FillFromMob, which filters the
 * events and adds the rows. Fills append in walking order, and purging and sorting are separate
 * steps left to the caller. Totals and longest texts are worked out from whatever rows are present
 * when they are called.
 */
#include "reports/stock/events/transfer_data.h"

#include <algorithm>

#include "common/series/monthly_string.h"
#include "common/text/date_time_format.h"
#include "model/core/allocation.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "reports/stock/events/longest_text.h"

namespace {

// AGet picks the number to add, so the four totals share one loop. Without rows the result is 0.
template <typename TGet>
int32_t Sum(const std::vector<std::unique_ptr<TTransferRow>>& ARows, TGet AGet) {
  int32_t total = 0;
  for (const auto& row : ARows) total += AGet(*row);
  return total;
}

// Any species other than sheep and deer gets "Calves".
const char* OffspringWord(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep:
      return "Lambs";
    case spDeer:
      return "Fawns";
    default:
      return "Calves";
  }
}

}  // namespace

std::string TTransferRow::DateAsString() const { return FormatDateTime("dd mmm yy", Date); }

// Each row is a heap object of its own, so the returned reference stays valid while further rows
// are added. It ends when Clear or PurgeEmptyRows removes the row.
TTransferRow& TTransferData::Add() { return *FRows.emplace_back(std::make_unique<TTransferRow>()); }

void TTransferData::PurgeEmptyRows() {
  std::erase_if(FRows, [](const std::unique_ptr<TTransferRow>& ARow) { return ARow->Empty(); });
}

void TTransferData::Sort() {
  // Only the pointers change places; the rows themselves stay where they are in memory.
  std::stable_sort(FRows.begin(), FRows.end(),
                   [](const std::unique_ptr<TTransferRow>& A, const std::unique_ptr<TTransferRow>& B) {
                     if (A->Date != B->Date) return A->Date < B->Date;
                     // The whole text is compared. With enterprise names in front of the mob, rows
                     // of one date are therefore ordered by enterprise name first.
                     return A->Mob < B->Mob;
                   });
}

int32_t TTransferData::TotEwesIn() const {
  return Sum(FRows, [](const TTransferRow& ARow) { return ARow.EwesIn; });
}

int32_t TTransferData::TotEwesOut() const {
  return Sum(FRows, [](const TTransferRow& ARow) { return ARow.EwesOut; });
}

int32_t TTransferData::TotLambsIn() const {
  return Sum(FRows, [](const TTransferRow& ARow) { return ARow.LambsIn; });
}

int32_t TTransferData::TotLambsOut() const {
  return Sum(FRows, [](const TTransferRow& ARow) { return ARow.LambsOut; });
}

std::string TTransferData::LongestMob() const {
  // The reference return type must stay spelled out in these lambdas. Without it they would return
  // a copy, and LongestText would keep a pointer to a string that is gone after the loop step.
  return LongestText(FRows, [](const TTransferRow& ARow) -> const std::string& { return ARow.Mob; });
}

std::string TTransferData::LongestSource() const {
  return LongestText(FRows, [](const TTransferRow& ARow) -> const std::string& { return ARow.Source; });
}

std::string TTransferData::LongestDest() const {
  return LongestText(FRows, [](const TTransferRow& ARow) -> const std::string& { return ARow.Dest; });
}

void TTransferData::FillFromMob(TMob& AMob, int AUnit, bool AEnterpriseNames) {
  // Set before the events are looked at, so a mob without transfers also changes the word: a sheep
  // mob followed by a deer mob leaves "Fawns".
  FOffspringName = OffspringWord(AMob.GetSpecies());
  for (TMobEvent* event : AMob.GetEvents().GetDisplay().GetEvents()) {
    if (event->GetIsNull()) continue;
    if (AUnit >= 0 && AMob.GetAllocation().GetByDate(event->GetDateInt()) != AUnit) continue;
    const TMobEventType type = event->GetEventType();
    // The reported type decides here, ahead of the casts below, so an event that reports another
    // type adds no row whatever its class.
    if (type != etTransferOut && type != etTransferIn) continue;
    TTransferRow& row = Add();
    row.Date = event->GetEventDate();
    // The name is looked up for the event's month, so the rows of a renamed mob can carry
    // different names.
    row.Mob = AMob.GetNames().GetMostRecent(event->GetMonthCode());
    if (AEnterpriseNames) {
      const TEnterprise* enterprise = AMob.GetEnterprise();
      // A mob without an enterprise still gets the separator, so "Ewes" becomes ": Ewes".
      row.Mob = (enterprise ? enterprise->GetName() : std::string()) + ": " + row.Mob;
    }
    // Fills one direction only: an event out sets the numbers out and the destination, an event in
    // sets the numbers in and the source.
    if (const auto* out = dynamic_cast<const TTransferOut*>(event)) {
      row.EwesOut = out->GetAdult().GetNumber();
      row.LambsOut = out->GetOffspring().GetNumber();
      row.Dest = out->GetDest().GetName();
    } else if (const auto* in = dynamic_cast<const TTransferIn*>(event)) {
      row.EwesIn = in->GetAdult().GetNumber();
      row.LambsIn = in->GetOffspring().GetNumber();
      row.Source = in->GetSourceEvent().GetName();
    }
  }
}

void TTransferData::FillFromEnterprise(TEnterprise& AEnterprise, int AUnit, bool AEnterpriseNames) {
  const TMobList& mobs = AEnterprise.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) FillFromMob(*mobs.GetMob(i), AUnit, AEnterpriseNames);
}

void TTransferData::FillFromGroup(TSpeciesGroup& AGroup, int AUnit) {
  // Rows filled from a group carry plain mob names, as false is passed for the enterprise prefix.
  for (int i = 0; i < AGroup.GetCount(); ++i) FillFromEnterprise(*AGroup.GetEnterprise(i), AUnit, false);
}

void TTransferData::FillFromPlan(TPlan& APlan, int AUnit, bool AEnterpriseNames) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  // List order matters twice: it is the order that ties keep in Sort, and the last mob walked sets
  // the offspring word.
  for (int i = 0; i < enterprises.GetCount(); ++i)
    FillFromEnterprise(*enterprises.GetEnterprise(i), AUnit, AEnterpriseNames);
}
