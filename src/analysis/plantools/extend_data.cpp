/*
 * Gathers the blocks and stocked mobs of a farm about to be extended into rows by name, pairs each
 * row with a template from a source plan, and writes the pairing back to the farm. FillFromFarm
 * makes the rows, SetDefaultTemplates fills those still without a template, ChooseTemplate changes
 * one row, and UpdateFarm comes last. SetDefaultTemplates works from the plan passed to it, while
 * the choices and UpdateFarm read FSrcPlan, so FillFromSource has to be given the same plan. Rows
 * keep plain pointers into both farms.
 */
#include "analysis/plantools/extend_data.h"

#include "common/series/monthly_string.h"
#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/feed/supplement_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/target.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

constexpr const char* kNoTemplate = "<None>";
// A run touching 2023 and 2024 gives the range 2013 to 2034; a number outside it, such as a tag or
// a weight, is left as it stands.
constexpr int kNameYearReach = 10;  // years either side of the run whose numbers in a name count as years

const TMonthList& RunMonths(const TFarm& AFarm) { return AFarm.GetCalendar().GetRun().GetMonths(); }

// The month code after the run's last month.
int CodeAfterRun(const TFarm& AFarm) {
  // A run ending in 202406 gives 202407. A run with no months has no last month, so its own start
  // code serves instead.
  const TMonth* last = RunMonths(AFarm).GetLast();
  return last ? last->GetNextCode() : AFarm.GetCalendar().GetRun().GetStart1Code();
}

const TFarm* FarmOf(const TPlan& APlan) { return dynamic_cast<const TFarm*>(APlan.GetFarm()); }

// The cast is unchecked, so this is for mob rows only: a block row's list holds blocks, and
// callers must rule those out first.
TMob* FirstMob(const TExtendItem& AItem) {
  return AItem.GetList().empty() ? nullptr : static_cast<TMob*>(AItem.GetList().front());
}

// The name a template shows in its row's template cell and the new name a mob row follows.
std::string SourceName(const TExtendItem& AItem) {
  if (!AItem.GetSource()) return {};
  return AItem.GetIsBlock() ? AItem.GetSource()->GetName() : static_cast<TMob*>(AItem.GetSource())->GetName();
}

}  // namespace

void TExtendItem::IncNewNameYear(int AFirstYear, int ALastYear) {
  FNewName = IncYearsInText(FNewName, AFirstYear, ALastYear);
}

TExtendItem& TExtendGroup::AddItem(const std::string& AName) {
  // Rows sit behind unique_ptr, so the reference returned here stays valid when later rows make
  // the vector grow.
  FList.push_back(std::make_unique<TExtendItem>(AName, FIsBlocks));
  return *FList.back();
}

TExtendItem& TExtendGroup::FindOrCreateItemByName(const std::string& AName) {
  // The match is on the exact text, which is how same-named objects of several plans end up in one
  // row.
  for (const auto& item : FList)
    if (item->GetName() == AName) return *item;
  return AddItem(AName);
}

TExtendItem* TExtendGroup::GetItem(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}

TExtendData::TExtendData() : FBlocks("Blocks", true) {}

TExtendData::~TExtendData() = default;

TExtendGroup* TExtendData::GetGroup(int AIndex) const {
  return AIndex >= 0 && AIndex < GroupCount() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}

TExtendGroup& TExtendData::FindOrCreateGroupByName(const std::string& AName) {
  for (const auto& group : FList)
    if (group->GetName() == AName) return *group;
  FList.push_back(std::make_unique<TExtendGroup>(AName, false));
  return *FList.back();
}

void TExtendData::FillFromFarm(const TFarm& AFarm) {
  FList.clear();
  const TPlanList& plans = AFarm.GetPlans();
  for (int p = 0; p < plans.GetCount(); ++p) {
    const TPlan& plan = *plans.GetPlan(p);
    const TPastoralBlockList& blocks = plan.GetPastoralBlocks();
    for (int b = 0; b < blocks.GetCount(); ++b) {
      TPastoralBlock& block = *blocks.GetBlock(b);
      FBlocks.FindOrCreateItemByName(block.GetName()).Add(block);
    }
    const TEnterpriseList& enterprises = plan.GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      const TEnterprise& enterprise = *enterprises.GetEnterprise(e);
      // The group is made before its mobs are tested, so an enterprise whose mobs all end the run
      // empty leaves a group with no rows. The header step below and GetRow both pass over such a
      // group.
      TExtendGroup& group = FindOrCreateGroupByName(enterprise.GetName());
      const TMobList& mobs = enterprise.GetMobs();
      for (int m = 0; m < mobs.GetCount(); ++m) {
        TMob& mob = *mobs.GetMob(m);
        // A mob that ends the run empty has nothing to carry into the new months.
        if (!mob.GetMobPeriods().GetAllUnits()->GetAll().AnyAtClose()) continue;
        group.FindOrCreateItemByName(mob.GetName()).Add(mob);
      }
    }
  }
  // Headers wait until every plan has been read, because the span is the final row count. In a
  // group of three rows the first gets span 3 and the other two stay at 0.
  if (TExtendItem* first = FBlocks.GetItem(0)) {
    first->SetHeader(FBlocks.GetName());
    first->SetSpan(FBlocks.Count());
  }
  for (const auto& group : FList)
    if (TExtendItem* first = group->GetItem(0)) {
      first->SetHeader(group->GetName());
      first->SetSpan(group->Count());
    }
}

void TExtendData::SetDefaultTemplates(const TPlan& ASrcPlan, const TFarm& AFarm) {
  const TPastoralBlockList& srcBlocks = ASrcPlan.GetPastoralBlocks();
  for (int i = 0; i < FBlocks.Count(); ++i) {
    TExtendItem& item = *FBlocks.GetItem(i);
    // A row that already has a template is skipped, so an earlier choice survives another call.
    if (item.GetSource()) continue;
    if (TPastoralBlock* same = srcBlocks.FindByName(item.GetName())) {
      item.SetSource(same);
      item.SetNewName(same->GetName());
    }
  }
  // Rows still empty here found no block of their own name. They keep that name as the new name,
  // and if the source plan has no blocks they stay without a template.
  for (int i = 0; i < FBlocks.Count(); ++i) {
    TExtendItem& item = *FBlocks.GetItem(i);
    if (item.GetSource() || srcBlocks.GetCount() == 0) continue;
    item.SetSource(srcBlocks.GetBlock(0));
    item.SetNewName(item.GetName());
  }

  // The names in force as the source run's last year starts.
  const TFarm* srcFarm = FarmOf(ASrcPlan);
  // Month codes are year times 100 plus month, so taking off 100 goes back one year: a source run
  // ending in 202406 gives 202407, then 202307. If the source plan belongs to no TFarm, the run of
  // AFarm is used.
  const int lastYearCode = (srcFarm ? CodeAfterRun(*srcFarm) : CodeAfterRun(AFarm)) - 100;
  const TMonthList& months = RunMonths(AFarm);
  const int firstYear = months.GetFirst() ? months.GetFirst()->GetYear() - kNameYearReach : 0;
  const int lastYear = months.GetLast() ? months.GetLast()->GetYear() + kNameYearReach : 0;
  for (const auto& group : FList)
    for (int i = 0; i < group->Count(); ++i) {
      TExtendItem& item = *group->GetItem(i);
      TMob* first = FirstMob(item);
      if (item.GetSource() || !first) continue;
      // The mob picks its own default first, and the next line reads that pick back; it may be
      // none, in which case the row's new name is left alone.
      first->SetDefaultExtendMob(ASrcPlan);
      TMob* templ = first->GetExtendTemplateMob();
      item.SetSource(templ);
      if (!templ) continue;
      // The name is taken as of the start of the source's last year and then moved on, so "Heifers
      // 2023" becomes "Heifers 2024".
      item.SetNewName(templ->GetNames().GetMostRecent1(lastYearCode));
      item.IncNewNameYear(firstYear, lastYear);
    }
}

void TExtendData::UpdateFarm(TFarm& AFarm) const {
  for (int i = 0; i < FBlocks.Count(); ++i) {
    const TExtendItem& item = *FBlocks.GetItem(i);
    for (TFarmObject* block : item.GetList())
      static_cast<TPastoralBlock*>(block)->SetExtendTemplate(static_cast<TPastoralBlock*>(item.GetSource()));
  }
  const int newCode = CodeAfterRun(AFarm);
  const int firstCode = AFarm.GetCalendar().GetRun().GetStart1Code();
  for (const auto& group : FList)
    for (int i = 0; i < group->Count(); ++i) {
      const TExtendItem& item = *group->GetItem(i);
      for (TFarmObject* object : item.GetList()) {
        auto* mob = static_cast<TMob*>(object);
        mob->SetExtendTemplate(static_cast<TMob*>(item.GetSource()));
        // The name is set first, so that the clean-up on the next line, which runs up to newCode,
        // takes in the new entry. It is written for rows without a template too.
        mob->GetNames().SetByCode(newCode, item.GetNewName());
        mob->GetNames().RemoveDuplicates(firstCode, newCode);
      }
    }
  const TPlanList& plans = AFarm.GetPlans();
  for (int p = 0; p < plans.GetCount(); ++p) {
    TPlan& plan = *plans.GetPlan(p);
    plan.SetExtendTemplate(FSrcPlan);
    plan.GetSupps().SetExtendTemplate(FSrcPlan ? &FSrcPlan->GetSupps() : nullptr);
  }
  // The target belongs to the farm and not to the plan, so it is reached through the source plan's
  // farm; without one, the template is cleared.
  const TFarm* srcFarm = FSrcPlan ? FarmOf(*FSrcPlan) : nullptr;
  AFarm.GetTarget().SetExtendTemplate(srcFarm ? &srcFarm->GetTarget() : nullptr);
}

int TExtendData::RowCount() const {
  int rows = FBlocks.Count();
  for (const auto& group : FList) rows += group->Count();
  return rows;
}

TExtendItem* TExtendData::GetRow(int AIndex) const {
  if (AIndex < 0) return nullptr;
  if (AIndex < FBlocks.Count()) return FBlocks.GetItem(AIndex);
  // From here the index counts within the groups. With 3 blocks and groups of 2 and 4 rows, row 6
  // becomes 3, then 1, which is the second row of the second group.
  AIndex -= FBlocks.Count();
  for (const auto& group : FList) {
    if (AIndex < group->Count()) return group->GetItem(AIndex);
    AIndex -= group->Count();
  }
  return nullptr;
}

std::string TExtendData::TemplateText(const TExtendItem& AItem) {
  if (!AItem.GetSource()) return kNoTemplate;
  return AItem.GetIsBlock() ? AItem.GetSource()->GetName() : static_cast<TMob*>(AItem.GetSource())->LongName();
}

std::vector<std::string> TExtendData::TemplateChoices(const TExtendItem& AItem) const {
  std::vector<std::string> choices{kNoTemplate};
  if (!FSrcPlan) return choices;
  if (AItem.GetIsBlock()) {
    const TPastoralBlockList& blocks = FSrcPlan->GetPastoralBlocks();
    for (int i = 0; i < blocks.GetCount(); ++i) choices.push_back(blocks.GetBlock(i)->GetName());
    return choices;
  }
  const TMob* first = FirstMob(AItem);
  if (!first) return choices;
  const TEnterpriseList& enterprises = FSrcPlan->GetEnterprises();
  // Long names are listed because ChooseTemplate finds the mob again by its long name.
  for (int i = 0; i < enterprises.GetMobCount(); ++i) {
    const TMob& mob = *enterprises.GetMob(i);
    if (mob.GetSpecies() == first->GetSpecies() && mob.GetMobClass().IsLike(first->GetMobClass()))
      choices.push_back(mob.LongName());
  }
  return choices;
}

void TExtendData::ChooseTemplate(TExtendItem& AItem, const std::string& AText) const {
  const bool none = AText == kNoTemplate || !FSrcPlan;
  if (AItem.GetIsBlock()) {
    AItem.SetSource(none ? nullptr : FSrcPlan->GetPastoralBlocks().FindByName(AText));
    return;
  }
  // This must be worked out before SetSource, since SourceName reads the old template. If template
  // and new name are both "Ewes", picking "Hoggets" renames the row; a typed "My ewes" stays.
  // Choosing none empties a name that followed, so the next choice is followed again.
  const bool keep = AItem.GetSource() ? AItem.GetNewName() == SourceName(AItem) : AItem.GetNewName().empty();
  AItem.SetSource(none ? nullptr : FSrcPlan->GetEnterprises().FindMobByLongName(AText));
  if (keep) AItem.SetNewName(SourceName(AItem));
}

std::string ExtendWizardCaption(const std::string& AFarmName) { return "Extend " + AFarmName + " One Year"; }

std::string ExtendHelpText(int ARunMonths) {
  static const struct {
    int Months;
    const char* Ordinal;
    const char* Ending;
  } kYears[] = {{12, "second", "'s first year."},
                {24, "third", "'s second year."},
                {36, "fourth", "'s third year."},
                {48, "fifth", "'s fourth year."}};
  const char* ordinal = "additional";
  const char* ending = ".";
  // The first entry that reaches the run's length wins, so the table must stay in ascending order.
  // A run of 18 months takes the 24 entry: "third year" and "second year". Above 48 months the
  // general wording set before the loop remains.
  for (const auto& year : kYears)
    if (ARunMonths <= year.Months) {
      ordinal = year.Ordinal;
      ending = year.Ending;
      break;
    }
  return std::string("Events etc. for the ") + ordinal + " year will be copied from each template" + ending;
}
