/*
 * Gathers the rows of the deaths report from the events of mobs and orders, sums and measures
 * them. The fills narrow from plan or group to enterprise to mob, and all end in FillFromMob, the
 * one place where events become records. They append without clearing or sorting, so a caller
 * starting afresh clears first and sorts after the last fill.
 */
#include "reports/stock/events/death_record_list.h"

#include <algorithm>

#include "common/text/date_time_format.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_data.h"
#include "model/events/event_data_set.h"
#include "model/events/event_display_set.h"
#include "model/events/found.h"
#include "model/events/lost.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "reports/stock/events/longest_text.h"

std::string TDeathRecord::DateAsString() const { return FormatDateTime("dd mmm yy", Date); }

// Records are held by pointer, so the reference returned stays good while more are added, until
// the list is cleared.
TDeathRecord& TDeathRecordList::Add() { return *FRecords.emplace_back(std::make_unique<TDeathRecord>()); }

void TDeathRecordList::Sort() {
  std::stable_sort(FRecords.begin(), FRecords.end(),
                   [](const std::unique_ptr<TDeathRecord>& A, const std::unique_ptr<TDeathRecord>& B) {
                     if (A->Date != B->Date) return A->Date < B->Date;
                     // The index counts within one enterprise, so the first mobs of two
                     // enterprises tie on the same day. The stable sort then leaves them in the
                     // order they were filled.
                     return A->MobIndex < B->MobIndex;
                   });
}

int32_t TDeathRecordList::Total() const {
  int32_t total = 0;
  // Deaths of 4, a loss of 2 and a find of 3 add up to 4 + 2 − 3 = 3.
  for (const auto& record : FRecords) total += record->Number;
  return total;
}

std::string TDeathRecordList::LongestName() const {
  return LongestText(FRecords, [](const TDeathRecord& ARecord) -> const std::string& { return ARecord.MobName; });
}

std::string TDeathRecordList::LongestComment() const {
  return LongestText(FRecords, [](const TDeathRecord& ARecord) -> const std::string& { return ARecord.Comment; });
}

void TDeathRecordList::FillFromMob(TMob& AMob, int AUnit, bool ALongNames) {
  const TEnterprise* enterprise = AMob.GetEnterprise();
  // A mob without an enterprise sorts as if it were first in a list.
  const int mobIndex = enterprise ? enterprise->GetMobs().IndexOf(&AMob) : 0;
  TEventData* view = AMob.GetEventData()->GetByUnit(AUnit);
  if (!view) return;
  for (TMobEvent* event : view->GetDisplay().GetEvents()) {
    if (event->GetIsNull()) continue;
    // Stays 0 for an event of any other kind, which the test after the casts then drops.
    int32_t adults = 0;
    int sign = 1;
    std::string comment = event->GetComment();
    if (const auto* death = dynamic_cast<const TDeath*>(event)) {
      adults = death->GetDied(0);
    } else if (const auto* lost = dynamic_cast<const TLost*>(event)) {
      adults = lost->GetAdult().GetNumber();
      comment = "Lost " + comment;
    } else if (const auto* found = dynamic_cast<const TFound*>(event)) {
      adults = found->GetAdult().GetNumber();
      comment = "Found " + comment;
      sign = -1;
    }
    // Tested before the sign is applied, so finds are kept; an event that touched no adults adds
    // no row.
    if (adults <= 0) continue;
    TDeathRecord& record = Add();
    record.Date = event->GetDateInt();
    record.MobName = ALongNames ? AMob.LongName() : AMob.GetName();
    record.MobIndex = mobIndex;
    record.Number = sign * adults;
    // The text is moved out, so comment must not be read after this line.
    record.Comment = std::move(comment);
  }
}

void TDeathRecordList::FillFromEnterprise(TEnterprise& AEnterprise, int AUnit, bool ALongNames) {
  const TMobList& mobs = AEnterprise.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) FillFromMob(*mobs.GetMob(i), AUnit, ALongNames);
}

void TDeathRecordList::FillFromGroup(TSpeciesGroup& AGroup, int AUnit, bool ALongNames) {
  for (int i = 0; i < AGroup.GetCount(); ++i) FillFromEnterprise(*AGroup.GetEnterprise(i), AUnit, ALongNames);
}

void TDeathRecordList::FillFromPlan(TPlan& APlan, int AUnit) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  // Passes long names because mobs of different enterprises are mixed in one list here.
  for (int i = 0; i < enterprises.GetCount(); ++i) FillFromEnterprise(*enterprises.GetEnterprise(i), AUnit, true);
}
