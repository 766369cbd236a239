// The whole FarmIQ import: requests, reading, matching, application and the summary, in order.
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "common/persist/undo_date13.h"
#include "common/app/undo_log.h"
#include "common/day_number.h"
#include "import/farmiq/farmiq_account.h"
#include "import/farmiq/farmiq_dialogs.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "platform/clock/clock.h"

namespace {

// Null means that the console dialogs are used. The pointer is borrowed: nothing here deletes it,
// so the object set must outlive its use.
TFarmIQDialogs* gFarmIQDialogs = nullptr;

constexpr int32_t kFarmIQActivity = 118;

}  // namespace

TFarmIQDialogs& GetFarmIQDialogs() {
  static TConsoleFarmIQDialogs console;
  return gFarmIQDialogs ? *gFarmIQDialogs : console;
}

void SetFarmIQDialogs(TFarmIQDialogs* ADialogs) { gFarmIQDialogs = ADialogs; }

// Offers a range inside the run and stores it only if the dialog is confirmed. With a run of days
// 100 to 200 and today 150, the end offered is 150; a stored start of 170 lies after it, so 100 is
// offered.
bool TImportData::AskDateRange(TFarm& AFarm) {
  const TMonthRange& run = AFarm.GetCalendar().GetRun();
  const double runStart = run.GetStartDate();
  const double runEnd = run.GetEndDate();
  const double today = WholeDay(GetClock().Now());
  double end = today < runStart || today > runEnd ? runEnd : today;
  double start = AFarm.GetImport().GetStartDate();
  if (start < runStart || start > end) start = runStart;
  if (!GetFarmIQDialogs().AskDateRange("Import from FarmIQ", runStart, runEnd, start, end)) return false;
  AFarm.GetImport().SetStartDate(start);
  AFarm.GetImport().SetEndDate(end);
  return true;
}

bool TImportData::Execute(TFarm& AFarm, bool ATest, bool /*AAuto*/, const std::string& AFileName) {
  // Handed to AFarm.Undo on failure or on request, so it is taken before anything changes.
  const double started = GetClock().Now();
  if (TUndoLog* log = FindUndoLog()) log->Add("Import", "FarmIQ", "");
  FError.clear();
  AFarm.SaveSnapshot();
  FDiagnostic = AFarm.GetDiagnostic();
  if (!ATest && !AskDateRange(AFarm)) return false;
  // A run that fails leaves nothing in the farm, not even the date range it was asked for.
  const auto fail = [&] {
    AFarm.Undo(started);
    return false;
  };

  std::string reply;
  // With a file name no request is sent, and ReadReply gets an empty reply together with the name.
  if (AFileName.empty()) {
    TImportFarmID& record = AFarm.GetImport();
    TImportUserID& account = record.Current();
    const int32_t farmID = AFarm.GetCloudFarmID();
    RequestToken(farmID, account.GetUserName(), FarmIQPassword(AFarm, account), account.GetFarmRef(),
                 record.GetLastSerial());
    if (!GetTransactions(farmID, record.GetStartDate(), record.GetEndDate(), ATest, reply)) return fail();
  }
  if (!ReadReply(reply, AFileName, ATest)) return fail();
  // A test ends once the reply has been read, before the plan is touched.
  if (ATest) return true;
  TPlan* plan = AFarm.GetPlan();
  if (!plan) return fail();
  if (FarmCloudHasModel(AFarm)) FarmCloudLogActivity(AFarm, kFarmIQActivity);

  FNum.Clear();
  PrepareEvents(AFarm);
  ClearBalances(*plan);
  bool anyChanges = false;
  for (int age = imAdult; age <= imOffspring; ++age) {
    TImportMobList& incoming = *FImportMobs->GetByAge(age);
    // Has to come before the merge, which takes matched groups and their lines off the incoming
    // list.
    DeleteMovedEvents(*plan, incoming, age);
    // With nothing left unmatched, the user is not asked about this age.
    if (MergeMatchedGroups(*plan, age) == 0) continue;
    bool matched = false;
    if (!GetFarmIQDialogs().MatchMobs(AFarm, false, age, incoming, matched)) return fail();
    anyChanges = anyChanges || matched;
  }
  DeleteRemovedTransactions(*plan);
  UpdateGroupNames(*plan);
  // Transfers name their destination as text, so they are resolved only once the events, and the
  // grazed-off mobs made for them, exist.
  if (ApplyAllEvents(AFarm))
    if (TFarmData* set = AFarm.GetFarmSet()) set->ResolveAllTransfers();
  ApplyPastureCovers(AFarm);
  CountStatuses(*plan);
  if (TStockPeriodListSet* periods = plan->GetStockPeriods())
    if (TStockPeriodList* all = periods->GetAllUnits()) all->ForceRun(false);

  const TFarmIQDialogs::TSummary summary = GetFarmIQDialogs().Summary(
      anyChanges, FNum.GetIncomingString1(), FNum.GetDiagnosticString(), FNum.GetAnyIncoming());
  // Undo and OK are separate answers: without OK the serial number and last date stay unrecorded,
  // whether or not the changes were undone.
  if (summary.Undo) AFarm.Undo(started);
  if (!summary.OK) return false;
  TImportFarmID& record = AFarm.GetImport();
  // An empty or 0 serial keeps the earlier one, which RequestToken is given on the next run.
  if (!FSerialNumber.empty() && FSerialNumber != "0") record.SetLastSerial(FSerialNumber);
  record.GetLastDate().SetToNow();
  record.SetLastSource(TImportFarmID::kSourceFarmIQ);
  return true;
}
