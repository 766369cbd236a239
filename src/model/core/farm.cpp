/*
 * Builds a farm from its parts, keeps them consistent, answers questions about them and moves the
 * whole to and from three forms: the legacy stream, the tagged stream and JSON. Each reader holds
 * notices back, marks the farm as loading, fills the parts and then repairs what older files lack;
 * only a converted predecessor file leaves before the repair. The last plan in the list is the one
 * in use, while the in-use queries walk every plan. Edits end in Change, which clears Saved, and a
 * rename outside a load carries the transfers of other farms along.
 */
#include "model/core/farm.h"

#include <algorithm>

#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "common/app/feature_set.h"
#include "common/app/product_info.h"
#include "common/app/undo_log.h"
#include "common/app/version_info.h"
#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/notice_hold.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_string.h"
#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/core/contact_list.h"
#include "model/core/corp_farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/feed/mob_intake.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/land/block.h"
#include "model/land/block_group.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/undeveloped_block_group.h"
#include "model/stock/transfer_rename.h"
#include "platform/prompt/message_prompt.h"
#include "model/core/farm_defaults.h"
#include "model/core/farm_file_head.h"
#include "model/core/farm_set_rules.h"
#include "model/core/farm_image.h"
#include "model/core/farm_names.h"
#include "model/core/forecast.h"
#include "model/core/general.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/feed/unit_intake.h"
#include "model/core/predecessor_converter.h"
#include "model/core/tovrel_header.h"
#include "model/events/birth_spread_list.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement_list.h"
#include "model/finance/annual_financial.h"
#include "model/finance/contract_lists.h"
#include "model/finance/dairy_share_list.h"
#include "model/finance/dressing_out.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/local_prices.h"
#include "model/finance/milk_contract_list.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/note_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_site_list.h"
#include "model/land/pasture_list.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "model/land/utilisation_list.h"
#include "model/stock/exclusions.h"
#include "model/stock/farm_settings.h"
#include "model/stock/tax_year_list.h"
#include "platform/clock/clock.h"
#include "platform/cursor/busy_cursor.h"

namespace {

// One value for the whole process, not one for each farm; the two static accessors below are its
// only users.
bool gReadOnlySession = false;

// 5 minutes of the 1440 in a day: 5 / 1440 = 0.0034722.
constexpr double kFiveMinutes = 0.003472222222222222;  // days

// Ends a read of the farm, however it ends: the farm is no longer loading and the stream version is the program's.
class TReadGuard {
public:
  // Keeps a reference to the farm's flag, so the guard must not outlive the farm.
  explicit TReadGuard(bool& ALoading) : FLoading(ALoading) { FLoading = true; }
  // Runs on a return and on an exception alike. Both values are set outright and not put back to
  // what they were, so two guards on one farm must not nest.
  ~TReadGuard() {
    FLoading = false;
    SetStreamVersion(ProgramVersion);
  }
  // A copy would end the loading state at its own destruction, while the read was still going on.
  TReadGuard(const TReadGuard&) = delete;
  TReadGuard& operator=(const TReadGuard&) = delete;

private:
  bool& FLoading;
};

// Mobs of files older than 6120 leave read steps that need their run, which can run only once the farm is whole.
void ApplyPendingMobReadSteps(const TPlanList& APlans) {
  for (int p = 0; p < APlans.GetCount(); ++p) {
    const TEnterpriseList& enterprises = APlans.GetPlan(p)->GetEnterprises();
    for (int i = 0; i < enterprises.GetMobCount(); ++i)
      if (TMob* mob = enterprises.GetMob(i); mob->GetHasPendingReadSteps()) mob->ApplyPendingReadSteps();
  }
}

}  // namespace

// The children in their fixed order: index, tagged id, name, whether JSON carries it.
const TFarm::TChildSlot TFarm::kChildren[kChildCount] = {
    {26, "SavedBy", true, [](const TFarm& f) -> TUndoObject* { return f.FSavedBy.get(); }},
    {0, "Name", true, [](const TFarm& f) -> TUndoObject* { return f.GetNameLeaf(); }},
    {1, "Cal", true, [](const TFarm& f) -> TUndoObject* { return f.FCal.get(); }},
    {2, "Prices", true, [](const TFarm& f) -> TUndoObject* { return f.FPrices.get(); }},
    {3, "Schedules", true, [](const TFarm& f) -> TUndoObject* { return f.FSchedules.get(); }},
    {4, "TaxYears", true, [](const TFarm& f) -> TUndoObject* { return f.FTaxYears.get(); }},
    {5, "Exclusions", true, [](const TFarm& f) -> TUndoObject* { return f.FExclusions.get(); }},
    {6, "MilkContracts1", false, [](const TFarm& f) -> TUndoObject* { return f.FMilkContracts1.get(); }},
    {7, "Utilisations", true, [](const TFarm& f) -> TUndoObject* { return f.FUtilisations.get(); }},
    {8, "ExpensePlans", true, [](const TFarm& f) -> TUndoObject* { return f.FExpensePlans.get(); }},
    {9, "BirthSpreads", false, [](const TFarm& f) -> TUndoObject* { return f.FBirthSpreads.get(); }},
    {10, "Cloud", true, [](const TFarm& f) -> TUndoObject* { return f.FCloud.get(); }},
    {11, "Contacts", false, [](const TFarm& f) -> TUndoObject* { return f.FContacts.get(); }},
    {12, "Contracts", true, [](const TFarm& f) -> TUndoObject* { return f.FContracts.get(); }},
    {13, "General", true, [](const TFarm& f) -> TUndoObject* { return f.FGeneral.get(); }},
    {14, "DressingOut", true, [](const TFarm& f) -> TUndoObject* { return f.FDressingOut.get(); }},
    {15, "Feeds", true, [](const TFarm& f) -> TUndoObject* { return f.FFeeds.get(); }},
    {16, "FarmClass", true, [](const TFarm& f) -> TUndoObject* { return f.FFarmClass.get(); }},
    {17, "FileName", true, [](const TFarm& f) -> TUndoObject* { return f.FFileName.get(); }},
    {18, "FileNameWithPath", true, [](const TFarm& f) -> TUndoObject* { return f.FFileNameWithPath.get(); }},
    {19, "HideMinCover", true, [](const TFarm& f) -> TUndoObject* { return f.FHideMinCover.get(); }},
    {119, "Import", true, [](const TFarm& f) -> TUndoObject* { return f.FImport.get(); }},
    {21, "Forecast", false, [](const TFarm& f) -> TUndoObject* { return f.FForecast.get(); }},
    {22, "Pastures", true, [](const TFarm& f) -> TUndoObject* { return f.FPastures.get(); }},
    {23, "PriceRegion", true, [](const TFarm& f) -> TUndoObject* { return f.FPriceRegion.get(); }},
    {24, "Plan", true, [](const TFarm& f) -> TUndoObject* { return f.FPlans.get(); }},
    {25, "Saved", true, [](const TFarm& f) -> TUndoObject* { return f.FSaved.get(); }},
    {27, "ScenarioName", true, [](const TFarm& f) -> TUndoObject* { return f.FScenarioName.get(); }},
    {28, "Target", true, [](const TFarm& f) -> TUndoObject* { return f.FTarget.get(); }},
    {29, "Notes", true, [](const TFarm& f) -> TUndoObject* { return f.FNotes.get(); }},
    {30, "Context", true, [](const TFarm& f) -> TUndoObject* { return f.FContext.get(); }},
    {31, "PastureCurves", true, [](const TFarm& f) -> TUndoObject* { return f.FPastureCurves.get(); }},
    {32, "LastSelectedID", false, [](const TFarm& f) -> TUndoObject* { return f.FLastSelectedID.get(); }},
    {33, "ShowFarmlets", true, [](const TFarm& f) -> TUndoObject* { return f.FShowFarmlets.get(); }},
    {34, "Settings", false, [](const TFarm& f) -> TUndoObject* { return f.FSettings.get(); }},
    {35, "PastureTypes", true, [](const TFarm& f) -> TUndoObject* { return f.FPastureTypes.get(); }},
    {36, "Reference", true, [](const TFarm& f) -> TUndoObject* { return f.FReference.get(); }},
    {37, "ShowStockGroups", true, [](const TFarm& f) -> TUndoObject* { return f.FShowSpecies.get(); }},
    {38, "ShowBlockGroups", true, [](const TFarm& f) -> TUndoObject* { return f.FShowBlockGroups.get(); }},
    // Held by the farm from the start but only in an older legacy layout, so every other save lost the schemes: a
    // child of its own, with an id no older reader knows (it skips it).
    {120, "DairyShares1", true, [](const TFarm& f) -> TUndoObject* { return f.FDairyShares1.get(); }},
};

bool TFarm::GetReadOnlySession() { return gReadOnlySession; }

void TFarm::SetReadOnlySession(bool AValue) { gReadOnlySession = AValue; }

// FSaved and FSavedBy are made without a parent, unlike the other parts, so they have no way up to
// the farm to report a change; Change itself sets FSaved.
TFarm::TFarm(TUndoObject* AParent)
    : TFarmObject(AParent),
      FSaved(std::make_unique<TUndoBoolean>(nullptr)),
      FSavedBy(std::make_unique<TUndoString>(nullptr)),
      FScenarioName(std::make_unique<TUndoString>(this)),
      FCorp(std::make_unique<TCorpFarm>(this)),
      FCloud(std::make_unique<TCloudInfo>(this)),
      FCal(std::make_unique<TCalendar>(this)),
      FContacts(std::make_unique<TContactList>(this)),
      FDressingOut(std::make_unique<TDressingOut>(this)),
      FDairyRegion(std::make_unique<TUndoByte>(this)),
      FDairyShares1(std::make_unique<TDairyShareList>(this)),
      FExpensePlans(std::make_unique<TExpensePlanList>(this)),
      FFarmClass(std::make_unique<TUndoInteger>(this)),
      FFileName(std::make_unique<TUndoString>(this)),
      FFileNameWithPath(std::make_unique<TUndoString>(this)),
      FForecast(std::make_unique<TForecast>(this)),
      FPriceRegion(std::make_unique<TUndoInteger>(this)),
      FTovrel(std::make_unique<TTovrelHeader>(this)),
      FHideMinCover(std::make_unique<TUndoBoolean>(this)),
      FImport(std::make_unique<TImportFarmID>(this)),
      FPlans(std::make_unique<TPlanList>(this)),
      FGeneral(std::make_unique<TGeneral>(this)),
      FNotes(std::make_unique<TNoteList>(this)),
      FReference(std::make_unique<TUndoBoolean>(this)),
      FTerrain(std::make_unique<TUndoByte>(this)),
      FUtilisations(std::make_unique<TUtilisationList>(this)),
      FBirthSpreads(std::make_unique<TBirthSpreadList>(this)),
      FPastureTypes(std::make_unique<TPastureTypeList>(this)),
      FPastureCurves(std::make_unique<TPastureSiteList>(this)),
      FPastures(std::make_unique<TPastureList>(this)),
      FTarget(std::make_unique<TTarget>(this)),
      FFutureExpansion2(std::make_unique<TUndoInteger>(this)),
      FContext(std::make_unique<TFarmContext>(this)),
      FContracts(std::make_unique<TContractLists>(this)),
      FPrices(std::make_unique<TLocalPrices>(this)),
      FSchedules(std::make_unique<TPriceList>(this)),
      FLastSelectedID(std::make_unique<TUndoString>(this)),
      FShowFarmlets(std::make_unique<TUndoBoolean>(this)),
      FShowSpecies(std::make_unique<TUndoBoolean>(this)),
      FShowBlockGroups(std::make_unique<TUndoBoolean>(this)),
      FSettings(std::make_unique<TFarmSettings>(this)),
      FTaxYears(std::make_unique<TTaxYearList>(this)),
      FExclusions(std::make_unique<TExclusions>(this)),
      FFeeds(std::make_unique<TFeedList>(this)),
      FMilkContracts1(std::make_unique<TMilkContractList>(this)) {
  // The unchecked cast holds only while the sender is the integer leaf the callback is set on.
  FFarmClass->SetOnGetLabel([](TUndoObject* ASender, std::string& ALabel) {
    FarmClassLabel(static_cast<TUndoInteger*>(ASender)->GetValue(), ALabel);
  });
  FPriceRegion->SetOnGetLabel([](TUndoObject* ASender, std::string& ALabel) {
    PriceRegionLabel(static_cast<TUndoInteger*>(ASender)->GetValue(), ALabel);
  });
  // The set is found through the parent, so a farm made on its own skips this and keeps the
  // calendar's own start month.
  if (const TFarmData* set = GetFarmSet(); set && set->GetTempUK()) {
    FCal->GetRun().SetStart1Month(1);
    FCal->GetDisplay().SetStart1Month(1);
  }
  // These lists ask the farm whether an item is in use; the queries further down answer by walking
  // the plans.
  FPastureTypes->SetUseQuery(this);
  FUtilisations->SetUseQuery(this);
  FSchedules->SetStockUserQuery(this);
  FContracts->SetStockUserQuery(this);
  FExpensePlans->SetUseQuery(this);
  // Hooked up after the start months above, so setting those does not call CalendarRangeChanged.
  // The lambdas hold a bare pointer to the farm, which owns the calendar.
  FCal->GetRun().SetOnChange([this](TMonthRange*) { CalendarRangeChanged(); });
  FCal->GetDisplay().SetOnChange([this](TMonthRange*) { CalendarRangeChanged(); });
  FExpanded = true;
  // The notice of AutoRun makes the farm unsaved; a new farm is saved, so Saved comes after it.
  SetAutoRun(true);
  SetSaved(true);
  // Set directly: the setter calls Change when the value differs, which would clear the Saved flag
  // set on the line before.
  FIncludeInReports = true;
}

// Defaulted in this file because the full types of the parts are included here, as unique_ptr
// needs to delete them.
TFarm::~TFarm() = default;

// Empties the farm for new contents and puts the built-in contracts, tax years and milk contracts
// back after clearing their lists. The context is not cleared, and its UK setting decides the
// start month; the cloud link and the file names are not touched either.
void TFarm::Clear() {
  // The defaults come first, since they would otherwise overwrite the UK start month set below.
  FCal->SetToDefault();
  if (FContext->GetUK()) {
    FCal->GetRun().SetStart1Month(1);
    FCal->GetDisplay().SetStart1Month(1);
  }
  FContacts->Clear();
  FContracts->Clear();
  FContracts->AddDefaultContracts();
  FConverted = false;
  FPlans->Clear();
  FExpensePlans->Clear();
  FGeneral->Clear();
  FNotes->Clear();
  FPastureTypes->Clear();
  FPastures->Clear();
  FPastureCurves->Clear();
  FTarget->Clear();
  FPrices->Clear();
  FSchedules->Clear();
  FSavedBy->SetValue("");
  FScenarioName->SetValue("");
  FSettings->Clear();
  FExclusions->Clear();
  FFeeds->Clear();
  FTaxYears->Clear();
  FTaxYears->AddDefaultYears();
  FMilkContracts1->Clear();
  FMilkContracts1->AddDefaultContracts();
  FFarmClass->SetValue(0);
  FPriceRegion->SetValue(0);
  // Comes after the plans are cleared, so the walk over mobs in SetName finds none of the old ones
  // and the rename has no transfers of theirs to carry along.
  SetName("");
  FPlans->Normalise(false);
}

// Cuts the farm loose from its names, its file and its cloud record but, unlike Clear, keeps the
// plans, lists and calendar.
void TFarm::ClearMetadata() {
  // Loading, so that the renaming leaves transfers alone.
  struct TLoading {
    // A local guard resets the flag even if a setter throws. Unlike TReadGuard it leaves the
    // stream version alone, as nothing is read here.
    bool& Flag;
    explicit TLoading(bool& AFlag) : Flag(AFlag) { Flag = true; }
    ~TLoading() { Flag = false; }
  } loading(FLoading);
  SetName("");
  FScenarioName->SetValue("");
  FGeneral->SetTovvrelID("");
  FFileName->SetValue("");
  FFileNameWithPath->SetValue("");
  FCloud->SetFarmID(0);
  FCloud->SetModelID(0);
  FCloud->SetMonthCode(0);
  FCloud->SetStatus(0);
  FCloud->SetIsMonitoring(false);
  FCloud->SetIsCloud(false);
  FCloud->GetPricesUpdated().SetToZero();
}

// Made at the first request and kept, so later calls return the same object.
TAnnualFinancial& TFarm::GetAnnualFinancial() {
  if (!FAnnualFinancial) FAnnualFinancial = std::make_unique<TAnnualFinancial>();
  return *FAnnualFinancial;
}

// Adds a plan to a farm that has none, so a call can change the farm. Code that must not do so
// checks the count first or uses FindPlan.
TPlan* TFarm::GetPlan() {
  if (FPlans->GetCount() == 0) return FPlans->AddPlan();
  return FindPlan();
}

// With three plans this is the one at index 2; without plans it is nullptr, which the caller must
// handle.
TPlan* TFarm::FindPlan() const { return FPlans->GetCount() > 0 ? FPlans->GetPlan(FPlans->GetCount() - 1) : nullptr; }

// Renames in three steps: find the transfers that name this farm, store the new name, then point
// the found counterparts at it. The search has to come first, while the transfers can still be
// matched with the old name. A farm that is loading, or not the active one of its name and
// scenario, changes only its own name.
void TFarm::SetName(std::string_view AValue) {
  // An equal name returns before the default-name flag is cleared, so setting the default name
  // again leaves it a default.
  if (AValue == GetName()) return;
  FHasDefaultName = false;
  // Transfers name other farms by their names: those on loaded farms follow the new name, those on farms not loaded
  // would break, which the user is warned of first.
  const bool check = GetActive() && !FLoading;
  TTransferRename found;
  if (check) {
    // Mobs of all plans are gathered, not just those of the plan in use, since a transfer can
    // stand in any of them.
    std::vector<TMob*> mobs;
    for (int p = 0; p < FPlans->GetCount(); ++p) {
      const TEnterpriseList& enterprises = FPlans->GetPlan(p)->GetEnterprises();
      for (int i = 0; i < enterprises.GetMobCount(); ++i) mobs.push_back(enterprises.GetMob(i));
    }
    found = FindTransfersToRename(mobs, false);
    if (!found.UnloadedFarms.empty() && !WarningOKCancel(RenameTransfersWarning(found.UnloadedFarms, "farm"))) {
      // The name stays as it was, but Change still sends its notice and marks the farm unsaved.
      Change();
      return;
    }
  }
  // The base class stores the name; this method adds only the work around it.
  TFarmObject::SetName(AValue);
  if (check)
    for (TMobEvent* counterpart : found.Counterparts) {
      // A counterpart may have an owning mob, a remote mob, both or neither, so each is tested by
      // itself.
      if (TMobOwnerQuery* mob = counterpart->GetMob()) mob->TouchMob();
      if (TRemoteMob* remote = counterpart->GetRemote()) {
        // The counterpart holds the farm's name as well as a direct pointer to it; both are set so
        // that they agree.
        remote->GetFarm().SetName(AValue);
        remote->GetFarm().SetTarget(this);
      }
    }
  // During a read the plans and the other farms may not be in place yet, so nothing is resolved.
  // Otherwise the whole set is resolved, because the new name may match transfers that found no
  // farm before.
  if (FLoading) return;
  if (TFarmData* set = GetFarmSet()) set->ResolveAllTransfers();
}

// The set stands two levels up: the farm's parent is the list, and the list's parent is the set.
// It is nullptr for a farm without a parent or in a list that belongs to something else, so
// callers test it.
TFarmData* TFarm::GetFarmSet() const {
  TUndoObject* list = GetParent();
  return list ? dynamic_cast<TFarmData*>(list->GetParent()) : nullptr;
}

// Goes to the set and not to this farm alone, because alignment compares the start years of its
// farms. A farm outside a set has nothing to align with.
void TFarm::CalendarRangeChanged() {
  if (TFarmData* set = GetFarmSet()) set->AlignCalendars();
}

// How far the farm's month codes lie ahead of those of the earliest farm when the set aligns
// years. A year is 100 in a month code, so a farm starting in 2023 in a set whose earliest start
// is 2021 gets 100 * (2023 - 2021) = 200. It is 0 without a set or without alignment.
int TFarm::GetCalDelta() const {
  const TFarmData* set = GetFarmSet();
  if (!set || !set->GetAlignYears()) return 0;
  // Worked out in 64 bits and then clamped, so an extreme year cannot overflow the int.
  return ClampToInt(100 * (int64_t{MonthCodeYear(FCal->GetRun().GetStart1Code())} - set->EarliestStartYear()));
}

// A farm without a set above it falls back on FindFarmData; when that finds nothing either, the
// answer is false. The readers pass the result to the file code check.
bool TFarm::GetDiagnostic() const {
  const TFarmData* set = GetFarmSet();
  if (!set) set = FindFarmData();
  return set && set->GetFeatures().Diagnostic().GetActive();
}

// The closing step of all three readers, run once every list is in. ATaggedOrJSON is true for the
// tagged stream and JSON and false for the legacy stream, whose plans come after the schemes and
// need no second resolving here.
void TFarm::RepairAfterRead(bool ATaggedOrJSON) {
  FFeeds->SortByFeedClass();
  // The tagged stream holds the schemes after the plans that point at them.
  if (ATaggedOrJSON)
    for (int i = 0; i < FPlans->GetCount(); ++i) FPlans->GetPlan(i)->GetSharingPointer().Resolve();
  // The cloud link must have been read by now, as it decides whether the farmlets may stay shown.
  if (ATaggedOrJSON && !FarmCloudAllowsUnits(*this)) SetShowFarmlets(false);
  // A plan that fixes substitution has no use for a fixed energy density. The plan in use is the last; a farm read
  // without plans gains none here.
  if (FPlans->GetCount() > 0 && FPlans->GetPlan(FPlans->GetCount() - 1)->GetFixSubstitution())
    FSettings->SetFixedMD(false);
  // A file that holds only the older pasture list: the types are rebuilt from it and it is emptied.
  if (FPastureTypes->GetCount() == 0 && FPastures->GetCount() > 0) {
    // The copy must come before the clearing, as the older list is the only source. Emptying it
    // leaves one list in charge; SyncPastures fills it again for a write.
    FPastureTypes->CopyFrom(*FPastures);
    FPastures->ClearWithoutUndo();
  }
  // Last, since the blocks look up their types in the list that may just have been rebuilt. The
  // count is tested because GetPlan would add a plan to a farm without one.
  if (FPlans->GetCount() > 0) GetPlan()->GetPastoralBlocks().ResolvePastureTypes();
}

// Turns the monthly cover targets of old files into dated covers of the plan in use. A target of 0
// or less counts as not set. With 2400 for month 5, the log gets a cover of 2400 on the day month
// 5 of the run ends.
void TFarm::ConvertOldTargetCovers() {
  TPlan* plan = GetPlan();
  const TMonthRange& run = FCal->GetRun();
  for (int m = 1; m <= 12; ++m) {
    const float cover = FGeneral->GetTargetEndCoverM(m);
    // An empty run has no months to look up; a month the run does not hold gives nullptr and is
    // passed over.
    const TMonth* month = run.GetCount() > 0 ? run.GetCalMonth(m) : nullptr;
    // Finding before creating keeps one cover a day: a cover already on that date takes the new
    // mass and is not doubled.
    if (cover > 0 && month) plan->GetCovers().FindOrCreateOn(month->GetEndDateInt())->SetMass(cover);
  }
  if (run.GetCount() == 0) return;
  // The start target has no month end to be dated by, so the one for the run's first month becomes
  // the initial cover of the blocks.
  const float start = FGeneral->GetTargetStartCoverM(run.GetStart1Month());
  if (start > 0) plan->GetPastoralBlocks().SetInitialCover(start);
}

// Refills the older pasture list from the pasture types, which are the ones edited, just before a
// write or a size count. It can be const because only the pointer is const here, not the list
// behind it.
void TFarm::SyncPastures() const {
  // Suppressed just for the copy, so that writing or measuring a farm is not taken for an edit of
  // it.
  FPastures->SetSuppressed(true);
  FPastureTypes->CopyTo(*FPastures);
  FPastures->SetSuppressed(false);
}

std::string TFarm::GetFileName() const { return FFileName->GetValue(); }

void TFarm::SetFileName(std::string_view AValue) { FFileName->SetValue(AValue); }

std::string TFarm::GetFileNameWithPath() const { return FFileNameWithPath->GetValue(); }

void TFarm::SetFileNameWithPath(std::string_view AValue) { FFileNameWithPath->SetValue(AValue); }

std::string TFarm::GetFileSafeName() const { return FarmFileSafeName(GetName(), GetScenarioName()); }

// Not const: a name that still holds the scenario inside it is split once, and the two parts are
// stored.
std::string TFarm::GetNamePlusScenario() {
  std::string name = GetName();
  std::string scenario = GetScenarioName();
  if (SplitOldScenarioName(name, scenario)) {
    // The base class's setter is called on purpose: it passes over the transfer search, the
    // warning and the default-name flag of this class's SetName.
    TFarmObject::SetName(name);
    FScenarioName->SetValue(scenario);
  }
  return NamePlusScenario(GetName(), GetScenarioName());
}

std::string TFarm::GetScenarioName() const { return FScenarioName->GetValue(); }

void TFarm::SetScenarioName(std::string_view AValue) { FScenarioName->SetValue(AValue); }

std::string TFarm::GetSavedBy() const { return FSavedBy->GetValue(); }

void TFarm::SetSavedBy(std::string_view AValue) { FSavedBy->SetValue(AValue); }

int32_t TFarm::GetSavedByAsInt() const { return SavedByToInt(GetSavedBy()); }

// A read-only farm counts as saved whatever the leaf holds, since its changes are not to be
// written.
bool TFarm::GetSaved() const { return FSaved->GetValue() || GetReadOnly(); }

void TFarm::SetSaved(bool AValue) { FSaved->SetValue(AValue); }

bool TFarm::SameNameAndScenario(const TFarm& AOther) const {
  return AOther.GetName() == GetName() && AOther.GetScenarioName() == GetScenarioName();
}

// Of the farms in the list with the same name and scenario, exactly one is active: the first that
// carries FActive, or the first in list order when none does. With A and B alike and no flag set,
// A is active; once B is flagged, the loop passes A and answers for B. A farm outside a list is
// active.
bool TFarm::GetActive() const {
  const auto* list = dynamic_cast<const TUndoList*>(GetParent());
  if (!list) return true;
  const TFarm* first = nullptr;
  for (int i = 0; i < list->GetCount(); ++i) {
    const auto* farm = dynamic_cast<const TFarm*>(list->GetItem(i));
    if (!farm || !SameNameAndScenario(*farm)) continue;
    if (farm->FActive) return farm == this;
    if (!first) first = farm;
  }
  // Nothing was flagged. An empty first means that no farm in the list matched, so nothing
  // competes with this one.
  return !first || first == this;
}

// Does nothing when the farm is active already, even if only by standing first without a flag.
void TFarm::Activate() {
  auto* list = dynamic_cast<TUndoList*>(GetParent());
  if (!list || GetActive()) return;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* farm = dynamic_cast<TFarm*>(list->GetItem(i));
    if (!farm) continue;
    // This farm is in the list too and loses its own flag here, so the flag is set only after the
    // loop.
    if (SameNameAndScenario(*farm)) farm->FActive = false;
    // The icon depends on GetActive, so those of all farms in the list are marked to be drawn
    // again.
    farm->TouchImage();
  }
  FActive = true;
}

// Compares names alone: two scenarios of one farm are not unique, though each may be active.
bool TFarm::GetIsUnique() const {
  const auto* list = dynamic_cast<const TUndoList*>(GetParent());
  if (!list) return true;
  for (int i = 0; i < list->GetCount(); ++i) {
    const auto* farm = dynamic_cast<const TFarm*>(list->GetItem(i));
    if (farm && farm != this && farm->GetName() == GetName()) return false;
  }
  return true;
}

int32_t TFarm::GetFarmClass() const { return FFarmClass->GetValue(); }

void TFarm::SetFarmClass(int32_t AValue) {
  if (AValue != FFarmClass->GetValue()) FFarmClass->SetValue(AValue);
}

std::string TFarm::GetFarmClassAsString() const {
  std::string label;
  FarmClassLabel(GetFarmClass(), label);
  return label;
}

int TFarm::GetSlope() const { return FarmClassSlope(GetFarmClass()); }

int32_t TFarm::GetPriceRegion() const { return FPriceRegion->GetValue(); }

void TFarm::SetPriceRegion(int32_t AValue) { FPriceRegion->SetValue(AValue); }

bool TFarm::GetHideMinCover() const { return FHideMinCover->GetValue(); }

void TFarm::SetHideMinCover(bool AValue) { FHideMinCover->SetValue(AValue); }

bool TFarm::GetAnyEnterprises() const {
  for (int p = 0; p < FPlans->GetCount(); ++p)
    if (FPlans->GetPlan(p)->GetEnterprises().GetCount() > 0) return true;
  return false;
}

bool TFarm::GetAnyBySpecies(const TSpeciesSet& ASpecies) const {
  for (int p = 0; p < FPlans->GetCount(); ++p) {
    const TEnterpriseList& enterprises = FPlans->GetPlan(p)->GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e)
      if (SpeciesSetHas(ASpecies, enterprises.GetEnterprise(e)->GetSpecies())) return true;
  }
  return false;
}

bool TFarm::GetShowFarmlets() const { return FShowFarmlets->GetValue(); }

void TFarm::SetShowFarmlets(bool AValue) { FShowFarmlets->SetValue(AValue); }

bool TFarm::GetShowSpecies() const { return FShowSpecies->GetValue(); }

void TFarm::SetShowSpecies(bool AValue) { FShowSpecies->SetValue(AValue); }

bool TFarm::GetShowBlockGroups() const { return FShowBlockGroups->GetValue(); }

void TFarm::SetShowBlockGroups(bool AValue) { FShowBlockGroups->SetValue(AValue); }

bool TFarm::GetReference() const { return FReference->GetValue(); }

void TFarm::SetReference(bool AValue) { FReference->SetValue(AValue); }

uint8_t TFarm::GetTerrain() const { return FTerrain->GetValue(); }

void TFarm::SetTerrain(uint8_t AValue) { FTerrain->SetValue(AValue); }

uint8_t TFarm::GetDairyRegion() const { return FDairyRegion->GetValue(); }

void TFarm::SetDairyRegion(uint8_t AValue) { FDairyRegion->SetValue(AValue); }

// Turning it on calls Change even when it was on already, which also marks the farm unsaved;
// turning it off does neither.
void TFarm::SetAutoRun(bool AValue) {
  FAutoRun = AValue;
  if (AValue) Change();
}

// Unlike SetAutoRun, gives a notice only when the value differs, but does so in both directions.
void TFarm::SetIncludeInReports(bool AValue) {
  if (AValue == FIncludeInReports) return;
  FIncludeInReports = AValue;
  Change();
}

// The codes of the run and display ranges are moved back onto the common calendar of an aligned
// set. With a delta of 200, a start code of 202307 becomes 202107. Without alignment the delta is
// 0 and the codes are the farm's own.
int TFarm::GetRunCode1() const { return FCal->GetRun().GetStart1Code() - GetCalDelta(); }

int TFarm::GetRunCode2() const { return DateToMonthCode(FCal->GetRun().GetEndDate()) - GetCalDelta(); }

int TFarm::GetDisplayCode1() const { return FCal->GetDisplay().GetStart1Code() - GetCalDelta(); }

int TFarm::GetDisplayCode2() const { return DateToMonthCode(FCal->GetDisplay().GetEndDate()) - GetCalDelta(); }

// Both ends belong to the range. ACode must already be on the common calendar, or an aligned farm
// tests the wrong year.
bool TFarm::GetInRunRange(int ACode) const { return GetRunCode1() <= ACode && ACode <= GetRunCode2(); }

bool TFarm::GetInDisplayRange(int ACode) const { return GetDisplayCode1() <= ACode && ACode <= GetDisplayCode2(); }

std::string TFarm::GetLastSelectedID() const { return FLastSelectedID->GetValue(); }

void TFarm::SetLastSelectedID(std::string_view AValue) { FLastSelectedID->SetValue(AValue); }

// Looks for the stored ID in the plan in use only: the plan itself, then its blocks by group, then
// each enterprise followed by its mobs. An ID that is gone, or belongs to another plan, falls back
// on the farm, so the result is never nullptr.
TUndoObject* TFarm::GetLastSelectedObject() {
  TPlan* plan = GetPlan();
  const std::string id = GetLastSelectedID();
  if (plan->GetIDString() == id) return plan;
  const TBlocks& blocks = plan->GetBlocks();
  // The casts give the braced list a single element type; the loop could not deduce one from three
  // different pointer types.
  for (const TBlockGroup* group : {static_cast<const TBlockGroup*>(&blocks.GetPastoral()),
                                   static_cast<const TBlockGroup*>(&blocks.GetForestry()),
                                   static_cast<const TBlockGroup*>(&blocks.GetUndeveloped())})
    for (int i = 0; i < group->GetCount(); ++i)
      if (TBlock* block = group->GetBlock(i); block->GetIDString() == id) return block;
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise* ent = enterprises.GetEnterprise(i);
    if (ent->GetIDString() == id) return ent;
    const TMobList& mobs = ent->GetMobs();
    for (int j = 0; j < mobs.GetCount(); ++j)
      if (TMob* mob = mobs.GetMob(j); mob->GetIDString() == id) return mob;
  }
  return this;
}

// Resets the plan in use only; the enterprises and mobs of other plans keep their counts.
void TFarm::ClearTreeViewCounts() {
  const TEnterpriseList& enterprises = GetPlan()->GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise* ent = enterprises.GetEnterprise(i);
    ent->SetTreeViewCount(0);
    const TMobList& mobs = ent->GetMobs();
    for (int j = 0; j < mobs.GetCount(); ++j) mobs.GetMob(j)->SetTreeViewCount(0);
  }
}

// Draws on demand and keeps the picture while FImageIntact holds. It shows the long-term, active
// and read-only states, so code that changes one of them must mark the image stale, as Activate
// does with TouchImage. The reference is to the farm's own copy, which the next drawing replaces.
const TBitmap& TFarm::GetImage() {
  if (!FImageIntact) {
    FImage = DrawFarmImage(GetLongTerm(), GetActive(), GetReadOnly());
    FImageIntact = true;
  }
  return FImage;
}

void TFarm::RebuildIcons() {
  TouchImage();
  const TPlan* plan = GetPlan();
  if (!plan) return;
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) enterprises.GetMob(m)->RebuildIcons();
}

// The clock is read once and counts in days, so the undo log and the farm are purged up to the
// same moment. SaveSnapshot calls this each time.
void TFarm::PurgeOlderThanFiveMinutes() {
  const double before = GetClock().Now() - kFiveMinutes;
  if (TUndoLog* log = FindUndoLog()) log->Purge(before);
  Purge(before);
}

bool TFarm::GetLongTerm() const { return FGeneral->GetLongTerm(); }

bool TFarm::GetCloudMonitoring() const { return FCloud->GetIsMonitoring(); }

int32_t TFarm::GetCloudFarmID() const { return FCloud->GetFarmID(); }

void TFarm::UpdatePrices() { FarmCloudUpdatePrices(*this); }

void TFarm::TouchAll() {
  for (int i = 0; i < FPlans->GetCount(); ++i) FPlans->GetPlan(i)->TouchAll();
}

namespace {

// Whether some pastoral block of some plan of APlans answers true to AWhether.
template <class TWhether>
bool AnyPastoralBlock(const TPlanList& APlans, TWhether AWhether) {
  // Stops at the first block that answers true; a farm without plans or blocks gives false.
  for (int i = 0; i < APlans.GetCount(); ++i) {
    const TPastoralBlockList& blocks = APlans.GetPlan(i)->GetPastoralBlocks();
    for (int b = 0; b < blocks.GetCount(); ++b)
      if (AWhether(*blocks.GetBlock(b))) return true;
  }
  return false;
}

}  // namespace

// Searches the plans for a use of this very feed, by address and not by name, so an equal copy
// does not count. The intakes of the whole farm and its units come first, then the supplements and
// the mobs, and last the crops on the blocks.
bool TFarm::GetFeedInUse(const TFeed& AFeed) const {
  for (int i = 0; i < FPlans->GetCount(); ++i) {
    const TFarmletData& units = FPlans->GetPlan(i)->GetFarmlets();
    if (units.GetWholeFarm().GetIntake().GetInUse(&AFeed)) return true;
    for (int u = 0; u < units.Count(); ++u)
      if (units.GetUnit(u)->GetIntake().GetInUse(&AFeed)) return true;
    if (FPlans->GetPlan(i)->GetSupps().FindByFeed(&AFeed)) return true;
    // Enterprise by enterprise: a mob found by its place in the whole plan is a walk of the enterprises each time.
    const TEnterpriseList& enterprises = FPlans->GetPlan(i)->GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      const TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
      for (int m = 0; m < mobs.GetCount(); ++m)
        if (mobs.GetMob(m)->GetIntake().GetInUse(&AFeed)) return true;
    }
  }
  // The feeds grown as crops.
  return AnyPastoralBlock(*FPlans, [&AFeed](const TPastoralBlock& ABlock) {
    const TCropList& crops = ABlock.GetCrops();
    for (int c = 0; c < crops.GetCount(); ++c)
      if (crops.GetCrop(c)->GetFeed() == &AFeed) return true;
    return false;
  });
}

// Only enterprises point at a price set, so their mobs need no look. As for feeds, the match is by
// address.
bool TFarm::GetScheduleInUse(const TPrice& APrice) const {
  for (int i = 0; i < FPlans->GetCount(); ++i) {
    const TEnterpriseList& enterprises = FPlans->GetPlan(i)->GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e)
      if (enterprises.GetEnterprise(e)->GetSchedule() == &APrice) return true;
  }
  return false;
}

// Contracts hang on the mobs, not on the enterprises, hence the walk over every mob of every plan.
bool TFarm::GetContractInUse(const TContract& AContract) const {
  for (int i = 0; i < FPlans->GetCount(); ++i) {
    const TEnterpriseList& enterprises = FPlans->GetPlan(i)->GetEnterprises();
    for (int m = 0; m < enterprises.GetMobCount(); ++m)
      if (enterprises.GetMob(m)->GetContractPointer().GetObject() == &AContract) return true;
  }
  return false;
}

// Empties each mob's pointer to this contract, in all plans, so that none is left pointing at it
// when it is deleted. Afterwards GetContractInUse is false for it.
void TFarm::DetachContract(const TContract& AContract) {
  for (int i = 0; i < FPlans->GetCount(); ++i) {
    const TEnterpriseList& enterprises = FPlans->GetPlan(i)->GetEnterprises();
    for (int m = 0; m < enterprises.GetMobCount(); ++m) {
      TUndoObjectPointer& contract = enterprises.GetMob(m)->GetContractPointer();
      // Tested first so that mobs with another contract are neither changed nor notified.
      if (contract.GetObject() == &AContract) contract.SetObject(nullptr);
    }
  }
}

// The overload is chosen by the argument's type: pasture types and utilisations are looked up on
// the blocks, expense plans on the plans themselves.
bool TFarm::GetIsInUse(const TPastureType& AType) const {
  return AnyPastoralBlock(*FPlans,
                          [&AType](const TPastoralBlock& ABlock) { return ABlock.GetPastureType() == &AType; });
}

bool TFarm::GetIsInUse(const TExpensePlan& APlan) const {
  for (int i = 0; i < FPlans->GetCount(); ++i)
    if (FPlans->GetPlan(i)->GetExpensePlan() == &APlan) return true;
  return false;
}

bool TFarm::GetIsInUse(const TUtilisation& AProfile) const {
  return AnyPastoralBlock(*FPlans,
                          [&AProfile](const TPastoralBlock& ABlock) { return ABlock.GetUtilisation() == &AProfile; });
}

void TFarm::TouchFinancial() {
  for (int i = 0; i < FPlans->GetCount(); ++i) FPlans->GetPlan(i)->TouchFinancial();
}

float TFarm::GetDenom(char ACode, int ADate1, int ADate2, int AFarmlet) {
  return GetPlan()->GetDenom(ACode, ADate1, ADate2, AFarmlet);
}

// Any change ends here and makes the farm unsaved, so code that wants it saved must call
// SetSaved(true) last. FSaved has no parent, so setting it does not lead back into Change.
void TFarm::Change() {
  TFarmObject::Change();
  FSaved->SetValue(false);
}

// An index is a place in the table, not an ID: index 0 is SavedBy with ID 26, and index 21 is
// Import with ID 119. The base class is not asked, since the table holds its Name child as well.
TUndoObject* TFarm::GetChild(int AIndex) const {
  if (AIndex < 0 || AIndex >= kChildCount) return nullptr;
  return kChildren[AIndex].Get(*this);
}

// IDs are what the tagged stream stores, so an entry may be added with a new ID, but an existing
// one must keep its own.
int TFarm::GetChildID(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kChildren[AIndex].ID : TFarmObject::GetChildID(AIndex);
}

std::string TFarm::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kChildren[AIndex].Name : TFarmObject::GetChildName(AIndex);
}

// MilkContracts1, BirthSpreads, Contacts, Forecast, LastSelectedID and Settings are marked in the
// table as left out of JSON.
bool TFarm::GetIncludeChildInJSON(int AIndex) const {
  // The farm's name is written even when empty, unlike other named objects'.
  return AIndex >= 0 && AIndex < kChildCount && kChildren[AIndex].InJSON;
}

// Old history goes first, so the purge never has to deal with the snapshot about to be taken.
void TFarm::SaveSnapshot() {
  PurgeOlderThanFiveMinutes();
  TFarmObject::SaveSnapshot();
}

// The legacy stream in the 7011 layout:
//   padding (4 bytes a word), version word 7011 (16 bits), signature (12 bytes), file code (32 bits),
//   FutureExpansion2 (written as 0), SavedBy, reserved (32 bits, 0), Cal, FarmClass, PriceRegion, Contracts,
//   Utilisations, ExpensePlans (in the current and 6.3.71 layouts), DairyShares1 (only in the 6.3.71 layout; read from versions 6337-6404), General,
//   Pastures (refreshed from the pasture types first), Schedules, Feeds, DressingOut, BirthSpreads (only in the
//   6.3.71 layout; read from versions 6313-6404), Plans, Target, Notes, Prices (local prices), TaxYears,
//   MilkContracts1 (only in the 6.3.71 layout; read and then emptied from versions 6325-6404), Exclusions,
//   Contacts, DairyRegion, HideMinCover, two reserved bytes (0), FutureExpansion2, Terrain, FileName,
//   FileNameWithPath, ScenarioName, Corp, Forecast, Cloud (the cloud link), Import (the import record).
// Files of versions 6321-6336 hold DairyShares1 between DairyRegion and HideMinCover instead.
// In the 6.3.71 layout ScenarioName and Corp are left out; in the 6.4.6, 6.4.5 and 6.3.71 layouts the stream ends
// before Forecast.
void TFarm::WriteStream(TMemoryStream& AStream) const {
  WriteFarmPadding(AStream, FPadding);
  AStream.WriteUInt16(static_cast<uint16_t>(kLegacyFarmVersion));
  AStream.Write(kFarmSignature, sizeof kFarmSignature);
  AStream.WriteInt32(TProductInfo::GetFileCode());
  // One leaf serves both reserved places of the stream, so a single reset covers this write and
  // the one after HideMinCover. It also discards whatever an earlier read left in it.
  FFutureExpansion2->SetValue(0);
  FFutureExpansion2->WriteStream(AStream);
  FSavedBy->WriteStream(AStream);
  // ReadStream seeks past these four bytes, and past the two single bytes further down; their
  // sizes must stay the same.
  AStream.WriteInt32(0);
  FCal->WriteStream(AStream);
  FFarmClass->WriteStream(AStream);
  FPriceRegion->WriteStream(AStream);
  FContracts->WriteStream(AStream);
  FUtilisations->WriteStream(AStream);
  // The 6.4.5 and 6.4.6 layouts hold no expense plans; the 6.3.71 layout holds the first plan's years.
  if (GetLegacyLayout6371() || (!GetLegacyLayout645() && !GetLegacyLayout646())) FExpensePlans->WriteStream(AStream);
  if (GetLegacyLayout6371()) FDairyShares1->WriteStream(AStream);
  FGeneral->WriteStream(AStream);
  SyncPastures();
  FPastures->WriteStream(AStream);
  FSchedules->WriteStream(AStream);
  FFeeds->WriteStream(AStream);
  FDressingOut->WriteStream(AStream);
  if (GetLegacyLayout6371()) FBirthSpreads->WriteStream(AStream);
  FPlans->WriteStream(AStream);
  FTarget->WriteStream(AStream);
  FNotes->WriteStream(AStream);
  FPrices->WriteStream(AStream);
  FTaxYears->WriteStream(AStream);
  if (GetLegacyLayout6371()) FMilkContracts1->WriteStream(AStream);
  FExclusions->WriteStream(AStream);
  FContacts->WriteStream(AStream);
  FDairyRegion->WriteStream(AStream);
  FHideMinCover->WriteStream(AStream);
  AStream.WriteByte(0);
  AStream.WriteByte(0);
  FFutureExpansion2->WriteStream(AStream);
  FTerrain->WriteStream(AStream);
  FFileName->WriteStream(AStream);
  FFileNameWithPath->WriteStream(AStream);
  if (!GetLegacyLayout6371()) {
    FScenarioName->WriteStream(AStream);
    FCorp->WriteStream(AStream);
  }
  if (GetLegacyLayout646()) return;
  FForecast->WriteStream(AStream);
  FCloud->WriteStream(AStream);
  FImport->WriteStream(AStream);
}

// Reads the records that each version holds, in the order of the 7011 layout (see WriteStream): version V is the
// version word, and a record missing from older files keeps or takes its default. Files of versions 4000-4999 go to
// the predecessor converter once the head is read, and the read ends there.
void TFarm::ReadStream(TMemoryStream& AStream) {
  TNoticeHold hold(*this);  // ends after the guard, once the farm no longer reads
  TReadGuard guard(FLoading);
  FConverted = false;
  // The legacy form stores no settings: an old file runs as it did with them all on.
  FSettings->MakeCompatible();
  SkipFarmPadding(AStream, FPadding);
  const int v = ReadFarmVersion(AStream);
  // The parts' ReadStream methods take no version, so it reaches them through this shared setting,
  // which the guard resets at the end.
  SetStreamVersion(static_cast<uint16_t>(v));
  // Checked before anything is cleared, so a version refused here leaves the plans and pasture
  // types as they were.
  CheckLegacyFarmVersion(v);
  FPlans->Clear();
  // The legacy form holds the pasture types only in the older list, from which RepairAfterRead rebuilds them.
  FPastureTypes->Clear();
  // Only skipped: the version word has already told that the signature is there.
  if (v >= 6310) AStream.Seek(sizeof kFarmSignature);
  int32_t fileCode = 0;
  if (v >= 6306) {
    fileCode = AStream.ReadInt32();
    FFutureExpansion2->ReadStream(AStream);
  }
  // Files before 6306 hold no code and are checked with 0.
  CheckFarmFileCode(fileCode, GetDiagnostic(), false);
  if (v >= 6338) FSavedBy->ReadStream(AStream);
  // The reserved word is older than SavedBy: a 6303 file has it without a SavedBy in front.
  if (v >= 6303) AStream.Seek(4);
  if (v >= 6136) FCal->ReadStream(AStream);
  if (v >= 6208)
    FFarmClass->ReadStream(AStream);
  else
    FFarmClass->SetValue(0);
  if (v >= 6305) {
    FPriceRegion->ReadStream(AStream);
  } else {
    // Older files derive the region from the farm class: 0 and 2 to 4 give region 0, while 1 and 5
    // to 8 give region 1. A 6250 file of class 6 gets region 1; a file before 6208 was given class
    // 0 above and so gets region 0. A class outside 0 to 8 leaves the region as it stood.
    const int farmClass = GetFarmClass();
    if (farmClass == 0 || (farmClass >= 2 && farmClass <= 4))
      FPriceRegion->SetValue(0);
    else if (farmClass == 1 || (farmClass >= 5 && farmClass <= 8))
      FPriceRegion->SetValue(1);
  }
  if (v >= 6300)
    FContracts->ReadStream(AStream);
  else
    FContracts->Clear();
  if (v >= 6336)
    FUtilisations->ReadStream(AStream);
  else
    AddDefaultUtilisations(*this);
  // Files of 6405 and 6406 (and those before 6337) hold no expense plans.
  if ((v >= 6337 && v <= 6404) || v > 6406) {
    FExpensePlans->ReadStream(AStream);
  } else {
    FExpensePlans->Clear();
    FExpensePlans->AddDefaultPlans();
  }
  // Files of 6321-6336 hold the schemes further on, read over the default there.
  if (v >= 6337 && v <= 6404) {
    FDairyShares1->ReadStream(AStream);
  } else {
    FDairyShares1->Clear();
    FDairyShares1->AddDefaultScheme();
  }
  if (v < 5000) {
    const TPredecessorConverter& convert = GetPredecessorConverter();
    // RefusePredecessorFile must not return, because the empty converter would be called further
    // down.
    if (!convert) RefusePredecessorFile();
    TBusyCursorGuard cursor;
    TPlan* plan = FPlans->AddPlan();
    plan->SetName("Plan");
    const TPredecessorResult result = convert(AStream, *this, *plan);
    FGeneral->SetFarmDesc(result.Description);
    FGeneral->SetAutoRun(true);
    FGeneral->SetLongTerm(result.LongTerm);
    // A month outside 1 to 12 means none was found, and the calendar keeps its start.
    if (result.StartMonth >= 1 && result.StartMonth <= 12) FCal->GetRun().SetStart1Month(result.StartMonth);
    FConverted = true;
    // Leaves before the normalising, the repair and the pending mob steps, so the converter has to
    // hand over a finished plan. The guards still end the loading.
    return;
  }
  if (v >= 5600) {
    // A record of versions 5600 to 6135 only; skipping it would shift everything behind it.
    if (v <= 6135) FTovrel->ReadStream(AStream);
    FGeneral->ReadStream(AStream);
    if (v >= 6112) {
      FPastures->ReadStream(AStream);
      FSchedules->ReadStream(AStream);
      FFeeds->ReadStream(AStream);
      FDressingOut->ReadStream(AStream);
      if (v >= 6313 && v <= 6404) FBirthSpreads->ReadStream(AStream);
      FPlans->ReadStream(AStream);
    } else {
      // A plan with neither pastoral blocks nor enterprises is dropped again.
      TPlan* plan = FPlans->AddPlan();
      plan->ReadStream(AStream);
      plan->SetLocked(false);
      plan->SetName("Plan");
      // Decided only after reading, since the plan's bytes have to be consumed in any case.
      if (plan->GetPastoralBlocks().GetCount() == 0 && plan->GetEnterprises().GetCount() == 0)
        FPlans->DeleteItem(FPlans->IndexOf(plan));
    }
  }
  // Files up to 6111 hold one more plan, which comes last and so becomes the plan in use. A 5800
  // file whose first plan was kept ends with "Plan" and "Actual"; if that one was dropped, or the
  // file is older than 5600, the count is 1 and this one is "Plan".
  if (v <= 6111) {
    TPlan* plan = FPlans->AddPlan();
    plan->ReadStream(AStream);
    plan->SetLocked(false);
    plan->SetName(FPlans->GetCount() > 1 ? "Actual" : "Plan");
    // Needs the general record read above for its targets and the plan just added to take the
    // covers.
    ConvertOldTargetCovers();
  }
  {
    // Makes sure that the normalising sees the file's version, whatever the reads of the plans
    // left set.
    TStreamVersionGuard keep(static_cast<uint16_t>(v));
    FPlans->Normalise(false);
  }
  if (v >= 6123) {
    FTarget->ReadStream(AStream);
  } else {
    // The old targets take the covers of the pastoral blocks of the plan in use.
    FTarget->SetCoverQuery(&GetPlan()->GetPastoralBlocks());
    FTarget->Convert();
    // Taken back at once, so that the target keeps no pointer to the blocks of a plan that may be
    // deleted later.
    FTarget->SetCoverQuery(nullptr);
  }
  if (v >= 6126)
    FNotes->ReadStream(AStream);
  else
    FNotes->Clear();
  if (v >= 6302)
    FPrices->ReadStream(AStream);
  else
    TakeOldLocalPrices();
  // Must follow the step above: for files before 6302 these per-set prices are the source the
  // farm's own are copied from.
  for (int i = 0; i < FSchedules->GetCount(); ++i) FSchedules->GetPrice(i)->FreeLocalPrices();
  if (v >= 6309) {
    FTaxYears->ReadStream(AStream);
  } else {
    // The file holds no tax years: the farm has the built-in one alone.
    FTaxYears->Clear();
    FTaxYears->AddDefaultYears();
  }
  // Files up to 6404 held milk prices the program then dropped: read past, whatever the layout.
  if (v <= 6404) {
    // The list is read only to move the stream on: 6354 to 6404 hold one layout, 6325 to 6353 an
    // older one and earlier files none. Whatever was read is then cleared.
    if (v >= 6354)
      FMilkContracts1->ReadStream(AStream);
    else if (v >= 6325)
      FMilkContracts1->ReadAndOrganisePriceYears(AStream);
    FMilkContracts1->Clear();
  }
  if (v >= 6304) FExclusions->ReadStream(AStream);
  if (v >= 6306) {
    FContacts->ReadStream(AStream);
    FDairyRegion->ReadStream(AStream);
    if (v >= 6321 && v <= 6336) FDairyShares1->ReadStream(AStream);
    FHideMinCover->ReadStream(AStream);
    // Passes the two reserved bytes that WriteStream writes as 0.
    AStream.Seek(2);
    FFutureExpansion2->ReadStream(AStream);
  }
  if (v >= 6344)
    FTerrain->ReadStream(AStream);
  else
    FTerrain->SetValue(0);
  // Comes before the file names are read below, so GetFileName still gives the name set before
  // this read, not the one stored in the file. A padded farm takes FTmpName instead. As the farm
  // is loading, SetName leaves the transfers alone.
  if (v <= 6306 || GetName().empty()) SetName(FPadding > 0 ? FTmpName : StripMonthYearSuffix(GetFileName()));
  if (v >= 6350) {
    FFileName->ReadStream(AStream);
    FFileNameWithPath->ReadStream(AStream);
  }
  if (v >= 6372) FScenarioName->ReadStream(AStream);
  if (v >= 6378) FCorp->ReadStream(AStream);
  if (v >= 6408) FForecast->ReadStream(AStream);
  if (v >= 6502) {
    FCloud->ReadStream(AStream);
    // Needs the price sets, read long before, and the cloud link, read just now.
    EnsureAutoPricesWhenMonitored();
  }
  if (v >= 7004) FImport->ReadStream(AStream);
  // Older files held the expense model's costs in the local prices, read above.
  if (v < 6409) FExpensePlans->UpdateModelPrices(*FPrices);
  RepairAfterRead(false);
  // Files up to 6111 kept references to feeds and pasture types the farm read after the plans. They resolve once
  // the repair above has rebuilt the pasture types from the older list: before it, a block finding no type would
  // install the default types in its place.
  if (v <= 6111)
    for (int i = 0; i < FPlans->GetCount(); ++i) FPlans->GetPlan(i)->ResolveFeedsEtc();
  ApplyPendingMobReadSteps(*FPlans);
}

// The tagged form starts with the padding, the program's version and the file code, and has no
// signature, unlike the legacy one. The children follow by ID, so the older pasture list has to be
// filled first.
void TFarm::WriteStream2(TMemoryStream& AStream) const {
  SyncPastures();
  WriteFarmPadding(AStream, FPadding);
  AStream.WriteUInt16(ProgramVersion);
  AStream.WriteInt32(TProductInfo::GetFileCode());
  TFarmObject::WriteStream2(AStream);
}

int TFarm::GetSize() const {
  SyncPastures();  // as the tagged write will hold them
  // Must match what WriteStream2 puts out: 4 bytes for each padding word, 2 for the version and 4
  // for the file code, then the children. With a padding of 3 the head is 12 + 2 + 4 = 18 bytes. A
  // negative padding counts as 0.
  return 4 * std::max(FPadding, 0) + 2 + 4 + TFarmObject::GetSize();
}

// Makes ReadStream's version and file code checks on the first bytes alone, without changing the
// farm. A head too short to tell returns quietly and leaves the verdict to the real read.
void TFarm::CheckStreamHead(TMemoryStream& AHead) const {
  const size_t padding = 4 * static_cast<size_t>(std::max(FPadding, 0));
  if (AHead.Remaining() < padding + 2) return;
  SkipFarmPadding(AHead, FPadding);
  const int v = ReadFarmVersion(AHead);
  CheckLegacyFarmVersion(v);
  int32_t fileCode = 0;
  if (v >= 6306) {
    const size_t signature = v >= 6310 ? sizeof kFarmSignature : 0;
    // From 6310 on, the signature and the code need 12 + 4 = 16 bytes after the version; files of
    // 6306 to 6309 need only the 4 of the code.
    if (AHead.Remaining() < signature + 4) return;
    AHead.Seek(static_cast<int64_t>(signature));
    fileCode = AHead.ReadInt32();
  }
  CheckFarmFileCode(fileCode, GetDiagnostic(), false);
}

// The tagged counterpart of CheckStreamHead. It needs 6 bytes after the padding: 2 of version and
// 4 of file code.
void TFarm::CheckStream2Head(TMemoryStream& AHead) const {
  const size_t padding = 4 * static_cast<size_t>(std::max(FPadding, 0));
  if (AHead.Remaining() < padding + 6) return;
  SkipFarmPadding(AHead, FPadding);
  // Read only to get to the file code behind it; the version itself is not checked.
  AHead.ReadUInt16();
  CheckFarmFileCode(AHead.ReadInt32(), GetDiagnostic(), true);
}

// Puts defaults in place first, because a child the file does not hold keeps what the farm has.
// The base class then reads the children, and the name, the automatic price and the repairs
// follow, as they depend on what was read.
void TFarm::ReadStream2(TMemoryStream& AStream) {
  TNoticeHold hold(*this);  // ends after the guard, once the farm no longer reads
  TReadGuard guard(FLoading);
  SkipFarmPadding(AStream, FPadding);
  SetStreamVersion(AStream.ReadUInt16());
  CheckFarmFileCode(AStream.ReadInt32(), GetDiagnostic(), true);
  // A file that stores only some settings has the others on.
  FSettings->MakeCompatible();
  // Must be empty before the read: a file with only the older list leaves it so, and that is how
  // RepairAfterRead knows to rebuild it.
  FPastureTypes->Clear();
  ResetDairySharesForRead();
  TFarmObject::ReadStream2(AStream);
  NameAfterRead();
  EnsureAutoPricesWhenMonitored();
  RepairAfterRead(true);
}

// Follows the order of ReadStream2, but there is no head to check, so the number of known members
// decides whether this is a farm at all.
char TFarm::ReadJSON(TMemoryStream& AStream) {
  TNoticeHold hold(*this);  // ends after the guard, once the farm no longer reads
  TReadGuard guard(FLoading);
  FPastureTypes->Clear();
  ResetDairySharesForRead();
  int known = 0;
  const char result = ReadJSONMembers(AStream, known);
  // Any JSON object would otherwise read as a default farm.
  if (known == 0) throw TReadError("The file is not a " + TProductInfo::GetName() + " farm file.");
  // Takes the file name only: FTmpName belongs to the padded streams and plays no part here.
  if (GetName().empty()) SetName(StripMonthYearSuffix(GetFileName()));
  EnsureAutoPricesWhenMonitored();
  RepairAfterRead(true);
  return result;
}

// Stamps the farm with the running version before writing, through the leaf, which a const method
// may change. The two stream writers store SavedBy as it stands.
void TFarm::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                      const std::string& AComma, const std::string& ACode) const {
  FSavedBy->SetValue(GetVersionString());
  TFarmObject::WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

// A file that holds no schemes (written before they were stored) reads with the default one alone.
void TFarm::ResetDairySharesForRead() {
  // Cleared first, so that repeated reads into one farm do not pile up default schemes.
  FDairyShares1->Clear();
  FDairyShares1->AddDefaultScheme();
}

// The name is a child, so this can run only after the children are read. A stored name is kept.
void TFarm::NameAfterRead() {
  if (GetName().empty()) SetName(FPadding > 0 ? FTmpName : StripMonthYearSuffix(GetFileName()));
}

void TFarm::EnsureAutoPricesWhenMonitored() {
  // Must follow the reading of both the cloud link and the price sets; for a farm that is not
  // monitored it does nothing.
  if (FCloud->GetIsMonitoring()) FSchedules->EnsureAutoPriceExists();
}

// Files before 6302 kept local prices in every price set. The farm's are those of the set of the plan's first
// enterprise, else those of the first set.
void TFarm::TakeOldLocalPrices() {
  const TLocalPrices* source = nullptr;
  const TPlan* plan = FPlans->GetCount() > 0 ? GetPlan() : nullptr;  // none is added here
  if (plan && plan->GetEnterprises().GetCount() > 0)
    if (const TPrice* price = plan->GetEnterprises().GetEnterprise(0)->GetSchedule()) source = price->GetLocalPrices();
  // Reached also when the first enterprise has no price set, or one without local prices. If the
  // first set has none either, the farm's own local prices stay as they are.
  if (!source && FSchedules->GetCount() > 0) source = FSchedules->GetPrice(0)->GetLocalPrices();
  if (source) FPrices->CopyFrom(*source);
}
