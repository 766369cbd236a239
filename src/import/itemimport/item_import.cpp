/*
 * Copies chosen objects out of a privately loaded farm into the current one. Load shifts the
 * source's years and builds the entries, whose pointers lead into that private farm; Rename edits
 * those objects in place and Import reads them, so Load comes first and the private set has to
 * outlive the entries. Each chosen item passes through ImportOne, which adds a copy to the
 * matching list and then replaces the references that came over as mere positions. Import takes a
 * snapshot before its first change, so that a refused area check can take back the whole run.
 */
#include "import/itemimport/item_import.h"

#include <algorithm>
#include <set>
#include <utility>

#include "common/app/undo_log.h"
#include "common/persist/store_list.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/suspend_guard.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/purchase.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/land/block_area_check.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/livestock_species.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/tax_year_list.h"
#include "platform/clock/clock.h"
#include "platform/prompt/message_prompt.h"

namespace {

std::string& ItemImportLastFolder() {
  static std::string folder;
  return folder;
}

// The pictures of the dialog's icon list, by index.
constexpr int kIconBlock = 6;
constexpr int kIconSchedule = 8;
constexpr int kIconAutoSchedule = 9;
constexpr int kIconContract = 10;
constexpr int kIconPastureType = 11;
constexpr int kIconTaxYear = 12;
constexpr int kIconExpensePlan = 18;

int ItemImportEnterpriseIcon(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep: return 7;
    case spDeer: return 1;
    case spBeef:
    case spDairy: return 0;
  }
  return 0;
}

// Calf feed shares the plain feed's picture, 4, through the return below the switch; FillEntries
// passes calf feeds by, so the list does not show it.
int ItemImportFeedIcon(TFeedClass AClass) {
  switch (AClass) {
    case fcConserved: return 2;
    case fcCashCrop: return 3;
    case fcFeed: return 4;
    case fcBought: return 5;
    case fcForage: return 16;
    case fcCalfFeed: break;
  }
  return 4;
}

// These kinds live inside a plan, so Import has to settle a destination plan before
// DestinationList can answer for them.
bool ItemImportIsPlanKind(TItemImportKind AKind) { return AKind == ikBlock || AKind == ikEnterprise; }

}  // namespace

TItemImport::TItemImport(TFarm& ACurrent) : FCurrent(ACurrent) {}

TItemImport::~TItemImport() = default;

const std::string& TItemImport::GetLastFolder() { return ItemImportLastFolder(); }

void TItemImport::SetLastFolder(std::string AFolder) { ItemImportLastFolder() = std::move(AFolder); }

void TItemImport::Load(const std::string& AFileName, int32_t APadding) {
  // The entries point into the farm that FSet owns, so they are dropped before FSet is replaced
  // and that farm freed. FSource stays null until the file has been read, so a load that throws
  // leaves no half-read farm behind GetSource.
  FEntries.clear();
  FSource = nullptr;
  FSet = std::make_unique<TFarmData>(nullptr);
  FSet->SetTemporary(true);
  TFarm& source = FSet->AddFarm();
  if (APadding > 0)
    source.LoadFromFileWithPadding(AFileName, "", APadding);
  else
    source.LoadFromFile(AFileName);
  FSource = &source;
  source.SetSilent(true);
  source.GetGeneral().SetLongTerm(FCurrent.GetLongTerm());

  // The source's dates move by whole years onto the current farm's first run year, so that what is copied lands in
  // the current farm's run.
  TCalendar& sourceCal = source.GetCalendar();
  TCalendar& currentCal = FCurrent.GetCalendar();
  // Read before SetStart1Year overwrites it, because MoveYear needs the difference: a source run
  // starting in 2019 and a current run starting in 2023 move the source by 4 years. Equal years
  // skip the whole step.
  const int year = sourceCal.GetRun().GetStart1Year();
  const int target = currentCal.GetRun().GetStart1Year();
  if (year != target) {
    sourceCal.GetRun().SetStart1Year(target);
    sourceCal.GetDisplay().SetStart1Year(target);
    source.MoveYear(target - year);
    source.GetTaxYears().TouchCurrentYear();
  }
  // The start years agree by now, so the month is what can still differ; Import uses the answer
  // for its warning.
  FSameStartMonth = sourceCal.GetRun().GetStart1Month() == currentCal.GetRun().GetStart1Month();
  const TMonthList& months = sourceCal.GetRun().GetMonths();
  FSourceStartMonth = months.GetCount() > 0 ? months.GetMonth(0)->GetAsString1() : std::string();
  FCaption = std::string(kCaptionHead) + source.GetName() + ")";
  FillEntries();
}

// A feed is listed by its caption and the other kinds by their name; Rename makes the same choice
// when it builds the caption again, so the two have to stay alike.
void TItemImport::AddEntry(TItemImportKind AKind, TStoreObject& AObject, int AIcon, TPlan* APlan,
                           const std::string& APrefix) {
  TItemImportEntry entry;
  entry.Kind = AKind;
  entry.Object = &AObject;
  entry.Icon = AIcon;
  entry.Plan = APlan;
  entry.Prefix = APrefix;
  entry.Caption = APrefix + (AKind == ikFeed ? AObject.GetCaption() : AObject.GetName());
  FEntries.push_back(std::move(entry));
}

// The order of the loops here is the order of FEntries. It therefore fixes the indices that Rename
// and Import take, and the order in which Import copies.
void TItemImport::FillEntries() {
  TFarm& source = *FSource;
  const TPlanList& plans = source.GetPlans();
  for (int p = 0; p < plans.GetCount(); ++p) {
    TPlan& plan = *plans.GetPlan(p);
    // With a single plan the prefix is empty. With two, a block "Hill" of a plan "Actual" is
    // listed as "Actual:Hill", which keeps blocks of the same name in different plans apart.
    const std::string prefix = plans.GetCount() > 1 ? plan.GetName() + ":" : std::string();
    const TPastoralBlockList& blocks = plan.GetPastoralBlocks();
    for (int i = 0; i < blocks.GetCount(); ++i) AddEntry(ikBlock, *blocks.GetStoreItem(i), kIconBlock, &plan, prefix);
    const TEnterpriseList& enterprises = plan.GetEnterprises();
    for (int i = 0; i < enterprises.GetCount(); ++i) {
      TEnterprise& enterprise = *enterprises.GetEnterprise(i);
      AddEntry(ikEnterprise, enterprise, ItemImportEnterpriseIcon(enterprise.GetSpecies()), &plan, prefix);
    }
  }
  const TPriceList& schedules = source.GetSchedules();
  for (int i = 0; i < schedules.GetCount(); ++i) {
    TPrice& price = *schedules.GetPrice(i);
    AddEntry(ikSchedule, price, price.GetAuto() ? kIconAutoSchedule : kIconSchedule, nullptr, "");
  }
  const TContractLists& contracts = source.GetContracts();
  const std::pair<TItemImportKind, const TContractList*> contractKinds[] = {
      {ikContractByAge, &contracts.GetByAge()},
      {ikContractByMonth, &contracts.GetByMonth()},
      {ikContractByDMAge, &contracts.GetByDMAge()},
      {ikContractByDMMonth, &contracts.GetByDMMonth()},
      {ikContractByWeightGain, &contracts.GetByWeightGain()}};
  for (const auto& [kind, list] : contractKinds)
    for (int i = 0; i < list->GetCount(); ++i) AddEntry(kind, *list->GetStoreItem(i), kIconContract, nullptr, "");
  const TTaxYearList& taxYears = source.GetTaxYears();
  for (int i = 0; i < taxYears.GetCount(); ++i)
    AddEntry(ikTaxYear, *taxYears.GetStoreItem(i), kIconTaxYear, nullptr, "");
  const TExpensePlanList& expensePlans = source.GetExpensePlans();
  for (int i = 0; i < expensePlans.GetCount(); ++i)
    AddEntry(ikExpensePlan, *expensePlans.GetStoreItem(i), kIconExpensePlan, nullptr, "");
  // The feeds by class (the private copy may be reordered); calf feeds are not offered.
  TFeedList& feeds = source.GetFeeds();
  feeds.SortByFeedClass();
  for (int i = 0; i < feeds.GetCount(); ++i) {
    TFeed& feed = *feeds.GetFeed(i);
    if (feed.GetFeedClass() == fcCalfFeed) continue;
    AddEntry(ikFeed, feed, ItemImportFeedIcon(feed.GetFeedClass()), nullptr, "");
  }
  const TPastureTypeList& types = source.GetPastureTypes();
  for (int i = 0; i < types.GetCount(); ++i)
    AddEntry(ikPastureType, *types.GetStoreItem(i), kIconPastureType, nullptr, "");
}

void TItemImport::Rename(int AIndex, std::string_view ACaption) {
  if (AIndex < 0 || AIndex >= static_cast<int>(FEntries.size())) return;
  TItemImportEntry& entry = FEntries[static_cast<size_t>(AIndex)];
  std::string_view name = ACaption;
  // With the prefix "Actual:", both "Actual:Flat" and "Flat" name the object "Flat", while
  // "Actual:" alone leaves nothing and is ignored by the next test. The prefix is taken off once
  // only, so it never becomes part of the object's name by being left in front.
  if (!entry.Prefix.empty() && name.starts_with(entry.Prefix)) name.remove_prefix(entry.Prefix.size());
  if (name.empty()) return;
  entry.Object->SetName(name);
  entry.Caption = entry.Prefix + (entry.Kind == ikFeed ? entry.Object->GetCaption() : entry.Object->GetName());
}

// Null means that the item has nowhere to go, as for a block or an enterprise without a plan;
// Import then passes the entry by.
TStoreList* TItemImport::DestinationList(TItemImportKind AKind, TPlan* APlan) const {
  switch (AKind) {
    case ikBlock: return APlan ? &APlan->GetPastoralBlocks() : nullptr;
    case ikEnterprise: return APlan ? &APlan->GetEnterprises() : nullptr;
    case ikSchedule: return &FCurrent.GetSchedules();
    case ikContractByAge: return &FCurrent.GetContracts().GetByAge();
    case ikContractByMonth: return &FCurrent.GetContracts().GetByMonth();
    case ikContractByDMAge: return &FCurrent.GetContracts().GetByDMAge();
    case ikContractByDMMonth: return &FCurrent.GetContracts().GetByDMMonth();
    case ikContractByWeightGain: return &FCurrent.GetContracts().GetByWeightGain();
    case ikTaxYear: return &FCurrent.GetTaxYears();
    case ikExpensePlan: return &FCurrent.GetExpensePlans();
    case ikFeed: return &FCurrent.GetFeeds();
    case ikPastureType: return &FCurrent.GetPastureTypes();
  }
  return nullptr;
}

// Works in three steps: a new item is added to the list and assigned from the source, it is
// renamed if its name was taken, and then the kinds with references or settings tied to the source
// farm are adjusted. The returned copy belongs to AList.
TStoreObject& TItemImport::ImportOne(const TItemImportEntry& AEntry, TStoreList& AList) {
  const TStoreObject& source = *AEntry.Object;
  const std::string name = source.GetName();
  // Asked before AddItem puts the copy into the same list, so the copy itself cannot count as the
  // holder of the name.
  const bool taken = AList.ContainsThisName(name);
  auto& copy = dynamic_cast<TStoreObject&>(*AList.AddItem());
  if (AEntry.Kind == ikBlock) {
    auto& block = static_cast<TPastoralBlock&>(copy);
    // The importing flag is up only during the assignment and the setting of the lifetime ids; the
    // name, pasture type and crops are set with it down.
    block.SetImporting(true);
    block.Assign(source);
    TLifetimeID::InitialiseAll(&block);
    block.SetImporting(false);
  } else if (AEntry.Kind == ikEnterprise) {
    copy.Assign(source);
    TLifetimeID::InitialiseAll(&copy);
  } else {
    copy.Assign(source);
  }
  // A name that was free is kept as it stands; only a clash asks the list for a unique one.
  if (taken) copy.SetName(AList.UniqueName(copy.GetName(), true));

  // Contracts, tax years, expense plans, feeds and pasture types get nothing beyond the assignment
  // above.
  switch (AEntry.Kind) {
    case ikBlock: {
      auto& block = static_cast<TPastoralBlock&>(copy);
      const auto& from = static_cast<const TPastoralBlock&>(source);
      block.CopyArraysByMonth();
      // Its pasture type came over as a position in the current farm's list: the type of the source's name is
      // taken where the current farm has one.
      if (const TPastureType* type = from.GetPastureType())
        if (auto* like = dynamic_cast<TPastureType*>(FCurrent.GetPastureTypes().FindByName(type->GetName(), false)))
          block.SetPastureType(like);
      // A crop grows the current farm's like feed (a copy of the source's when there is none), its yield kept.
      const TCropList& crops = block.GetCrops();
      const TCropList& fromCrops = from.GetCrops();
      // Copied and source crops are paired by index, which holds because the copy was assigned
      // from this source; the double bound stops at the shorter list.
      for (int i = 0; i < crops.GetCount() && i < fromCrops.GetCount(); ++i) {
        TCrop& crop = *crops.GetCrop(i);
        const TFeed* feed = fromCrops.GetCrop(i)->GetFeed();
        if (!feed) continue;
        // Taken from the source and written after SetFeed, so the yield stands whatever the change
        // of feed does to it.
        const float yield = fromCrops.GetCrop(i)->GetRawYieldPerHa();
        crop.SetFeed(&FCurrent.GetFeeds().FindOrCreateMatch(*feed));
        crop.SetRawYieldPerHa(yield);
      }
      block.Touch();
      break;
    }
    case ikEnterprise: {
      auto& enterprise = static_cast<TEnterprise&>(copy);
      const auto& from = static_cast<const TEnterprise&>(source);
      // The copy's references into the source's lists came over as positions, which name other items in the
      // current farm's lists: its price schedule and its mobs' grazing contracts are the current farm's of the same
      // name (and kind), or none.
      const auto* fromPrice = dynamic_cast<const TPrice*>(from.GetSchedulePointer().GetObject());
      // No match still sets null. Leaving the call out would keep the copied position, and with it
      // whichever schedule stands there.
      enterprise.SetSchedule(
          fromPrice ? dynamic_cast<TPrice*>(FCurrent.GetSchedules().FindByName(fromPrice->GetName(), false)) : nullptr);
      const TMobList& mobs = enterprise.GetMobs();
      const TMobList& fromMobs = from.GetMobs();
      for (int i = 0; i < mobs.GetCount() && i < fromMobs.GetCount(); ++i) {
        TMob& mob = *mobs.GetMob(i);
        const auto* fromContract = dynamic_cast<const TContract*>(fromMobs.GetMob(i)->GetContractPointer().GetObject());
        mob.GetContractPointer().SetObject(FCurrent.GetContracts().FindLike(fromContract));
        mob.CopyArraysByMonth(*fromMobs.GetMob(i));
        TEventList& events = mob.GetEvents();
        // The opening event and then the others are brought into the current year before
        // RefreshSets runs, so that the sets are refreshed from the final dates.
        events.GetInitialEvent().EnsureDateIsWithinCurrentYear();
        for (int e = 0; e < events.GetCount(); ++e)
          if (TMobEvent* event = events.GetEvent(e); event && !event->GetIsNull())
            event->EnsureDateIsWithinCurrentYear();
        events.RefreshSets();
      }
      enterprise.TouchAll();
      break;
    }
    case ikSchedule: {
      // An imported schedule keeps its values: it is never overwritten from the service's prices.
      auto& price = static_cast<TPrice&>(copy);
      // The name is read before SetAuto and put back after it, so the schedule keeps the name
      // settled above, including one made unique, whatever SetAuto does to it.
      const std::string kept = price.GetName();
      price.SetAuto(false);
      price.SetName(kept);
      break;
    }
    default: break;
  }
  return copy;
}

bool TItemImport::Import(const std::vector<int>& ASelected, const TChooseDestination& AChoose) {
  // The set both sorts and drops duplicates: a selection of 5, 2, 5 imports entry 2 and then entry
  // 5. Indices outside the list are left out next, so a selection made of those alone counts as
  // empty.
  const std::set<int> chosen(ASelected.begin(), ASelected.end());
  std::vector<const TItemImportEntry*> entries;
  for (int index : chosen)
    if (index >= 0 && index < static_cast<int>(FEntries.size()))
      entries.push_back(&FEntries[static_cast<size_t>(index)]);
  // Returns before the log entry and the snapshot, so an empty choice leaves no undo step behind.
  if (entries.empty()) return false;

  // Taken before the log entry is added and the snapshot saved, because both Undo calls at the end
  // go back to this moment; a later time would not cover the whole run.
  const double began = GetClock().Now();
  if (TUndoLog* log = FindUndoLog()) log->Add(FCaption, "", "");
  TFarmData* set = FCurrent.GetFarmSet();
  // Suspension and undo act on the whole farm set when the farm belongs to one, and on the farm
  // itself otherwise.
  TUndoObject& undoRoot = set ? static_cast<TUndoObject&>(*set) : static_cast<TUndoObject&>(FCurrent);
  FCurrent.SaveSnapshot();

  TPlan* destination = nullptr;
  bool destinationFound = false;
  // Each block replaces the one before, so the area check runs once, with the last block, however
  // many were imported.
  TPastoralBlock* lastBlock = nullptr;
  bool anyEnterprise = false;
  {
    // The views hear of the import once, when every item is in.
    const TSuspendGuard suspended(&undoRoot);
    for (const TItemImportEntry* entry : entries) {
      // The destination is settled at the first block or enterprise and kept for the rest of the
      // run. The chooser is thus asked at most once, and not at all when only farm-wide items were
      // chosen.
      if (ItemImportIsPlanKind(entry->Kind) && !destinationFound) {
        destinationFound = true;
        const TPlanList& plans = FCurrent.GetPlans();
        // A single plan is taken without asking. With several, the answer false takes the first
        // plan; the answer true, or the lack of a chooser, takes what GetPlan gives, as does a
        // farm without plans.
        if (plans.GetCount() == 1)
          destination = plans.GetPlan(0);
        else if (plans.GetCount() > 1 && AChoose && !AChoose())
          destination = plans.GetPlan(0);
        else
          destination = FCurrent.GetPlan();
      }
      TStoreList* list = DestinationList(entry->Kind, destination);
      if (!list) continue;
      TStoreObject& copy = ImportOne(*entry, *list);
      if (entry->Kind == ikBlock) lastBlock = static_cast<TPastoralBlock*>(&copy);
      if (entry->Kind == ikEnterprise) anyEnterprise = true;
    }
    // Still inside the guard's scope, so this touch is held back together with the changes of the
    // items.
    if (destination) destination->TouchAll();
  }

  // Needs both an enterprise among the imported items and differing start months. The message only
  // informs, and the run goes on after it.
  if (anyEnterprise && !FSameStartMonth)
    GetMessagePrompt().Show(std::string(kStartMonthHead) + FSourceStartMonth + std::string(kStartMonthTail),
                            TPromptKind::Information, {TPromptButton::OK});
  // A refused check takes back every item of the run, not the block alone, and the undo log goes
  // back along with the farm.
  if (lastBlock && !TBlockAreaCheck::Execute(TBlockAreaCheck::kImportBlock, *lastBlock)) {
    undoRoot.Undo(began);
    if (TUndoLog* log = FindUndoLog()) log->Undo(began);
    return false;
  }
  return true;
}
