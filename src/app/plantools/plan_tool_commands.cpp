/*
 * These commands run the plan tools against the current farm of the set or the selected mob. The
 * commands that change the run look up the farm, ask or show the wizard, make the change, select
 * the farm, and finish in AfterRunChange, which brings the plans, the tax year and the shown frame
 * up to date. The drops and the wrap record an undo entry and a snapshot before they change
 * anything. A command returns without effect when its farm or mob is missing.
 */
#include "app/plantools/plan_tool_commands.h"

#include <QWidget>

#include <memory>

#include "analysis/plantools/farm_generator.h"
#include "analysis/plantools/standard_enterprise_kinds.h"
#include "app/plantools/frm_extend.h"
#include "app/plantools/frm_strip_actuals.h"
#include "app/plantools/frm_vernashow1.h"
#include "common/app/app_log.h"
#include "common/app/undo_log.h"
#include "common/persist/derived_writes.h"
#include "common/day_number.h"
#include "frames/navigation/selection.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/stock/mob.h"
#include "model/stock/tax_year_list.h"
#include "platform/clock/clock.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr int kToolYear = 12;           // months
constexpr int kToolTwoYears = 24;       // months
constexpr int kToolQuarterYear = 3;     // months

const TMonthList& ToolRunMonths(const TFarm& AFarm) { return AFarm.GetCalendar().GetRun().GetMonths(); }

// "(July 2025 - June 2026)": the run months AFirst to AFirst + 11.
std::string ToolYearSpan(const TFarm& AFarm, int AFirst) {
  const TMonthList& months = ToolRunMonths(AFarm);
  // GetMonth may give null, so each end is tested on its own and a missing month leaves its side
  // of the dash blank.
  const TMonth* first = months.GetMonth(AFirst);
  const TMonth* last = months.GetMonth(AFirst + kToolYear - 1);
  std::string text = "(";
  if (first) text += first->GetAsString2();
  text += " - ";
  if (last) text += last->GetAsString2();
  text += ')';
  return text;
}

bool ToolConfirmed(const std::string& AQuestion) {
  return GetMessagePrompt().Show(AQuestion, TPromptKind::Confirmation, {TPromptButton::OK, TPromptButton::Cancel}) ==
         TPromptButton::OK;
}

int ToolThisYear() {
  int year = 0;
  int month = 0;
  int day = 0;
  DecodeDate(GetClock().Now(), year, month, day);
  return year;
}

}  // namespace

TPlanToolCommands::TPlanToolCommands(TFarmData& AFarms, TSelection& ASel, QWidget* AParent, TPlanToolHooks AHooks)
    : FFarms(AFarms), FSel(ASel), FParent(AParent), FHooks(std::move(AHooks)) {}

std::string TPlanToolCommands::DropFirstQuestion(const TFarm& AFarm) {
  return "Drop the first " + ToolYearSpan(AFarm, 0) + " year from this farm?";
}

std::string TPlanToolCommands::DropLastQuestion(const TFarm& AFarm) {
  const int count = ToolRunMonths(AFarm).GetCount();
  // A 24-month run has just two years, so its last is called the second and spans months 12 to 23;
  // a 36-month run gives "final" and months 24 to 35.
  const std::string which = count == kToolTwoYears ? "second" : "final";
  return "Drop the " + which + " " + ToolYearSpan(AFarm, count - kToolYear) + " year from this farm?";
}

void TPlanToolCommands::AfterRunChange(TFarm& AFarm) {
  const TPlanList& plans = AFarm.GetPlans();
  // The frame is refreshed last, so that it draws from plans and a tax year that already know the
  // new run.
  for (int p = 0; p < plans.GetCount(); ++p) plans.GetPlan(p)->DisplayRangeChanged();
  AFarm.GetTaxYears().TouchCurrentYear();
  if (FHooks.RefreshFrame) FHooks.RefreshFrame();
}

void TPlanToolCommands::itmExtendClick() { Extend(kToolYear); }

void TPlanToolCommands::itmExtend3MonthsClick() { Extend(kToolQuarterYear); }

void TPlanToolCommands::Extend(int AMonths) {
  TFarm* farm = FFarms.GetCurrent();
  if (!farm) return;
  FFarms.GetAppLog().LogToFile("Extend");
  {
    // The inner block destroys the wizard before the farm's plans and the frame are updated.
    TfrmExtend wizard(FParent);
    wizard.SetFarm(farm);
    wizard.SetMonths(AMonths);
    wizard.ShowModal();
    if (wizard.GetOK()) {
      FSel.SetSelObject(farm);
      farm->UpdatePrices();
    }
  }
  // Runs after a cancelled wizard too; only the selection and the price update depend on its OK.
  AfterRunChange(*farm);
}

void TPlanToolCommands::itmDropFirstClick() {
  TFarm* farm = FFarms.GetCurrent();
  // The null test must come first, as the question dereferences the farm. Cancelling here leaves
  // no undo entry and no snapshot.
  if (!farm || !ToolConfirmed(DropFirstQuestion(*farm))) return;
  // The cut reads the figures at the new first month, and the page shows the cut farm: those runs are the edit's, and
  // its undo takes back what they derived.
  const TEditRuns editRuns;
  {
    const TBusyCursorGuard busy;
    GetUndoLog().Add("Drop", "First Year", "");
    // The snapshot has to precede the cut, since it holds the farm as it was with its first year.
    farm->SaveSnapshot();
    farm->DropFirstYear(kToolYear);
    FSel.SetSelObject(farm);
  }
  AfterRunChange(*farm);
}

void TPlanToolCommands::itmDropLastClick(const std::string& ACaption) {
  TFarm* farm = FFarms.GetCurrent();
  if (!farm || !ToolConfirmed(DropLastQuestion(*farm))) return;
  // Declared outside the block below so that it also spans AfterRunChange, while the busy cursor
  // ends with the block.
  const TEditRuns editRuns;
  {
    const TBusyCursorGuard busy;
    GetUndoLog().Add("", ACaption, "");
    farm->SaveSnapshot();
    farm->DropLastYear(kToolYear);
    // Prices are updated after the cut, so they are worked out on the shortened run.
    farm->UpdatePrices();
    FSel.SetSelObject(farm);
  }
  AfterRunChange(*farm);
}

void TPlanToolCommands::itmWrapClick() {
  // Exists is asked before Code, and the code before Mob, so the mob is requested only when the
  // selection is one.
  if (!FSel.Exists() || FSel.Code() != 'M') return;
  TMob* mob = FSel.Mob();
  if (!mob) return;
  GetUndoLog().Add("Wrap", "", mob->GetName());
  mob->SaveSnapshot();
  mob->Wrap();
}

void TPlanToolCommands::itmStripActualsClick() {
  TFarm* farm = FFarms.GetCurrent();
  if (!farm) return;
  TfrmStripActuals dialog(FParent);
  dialog.SetPlan(farm->GetPlan());
  dialog.ShowModal();
}

void TPlanToolCommands::itmStandardEnterpriseClick(int AKind) {
  TFarm* farm = FFarms.GetCurrent();
  if (!farm) return;
  TFarmGenerator generator;
  generator.AddStandardEnterprise(*farm, AKind, StandardBaseCount(AKind), ToolThisYear());
}

void TPlanToolCommands::itmAddStandardFarmClick() {
  const int year = ToolThisYear();
  TFarmGenerator generator;
  generator.FillStandardFarm(FFarms.AddFarm(), year);
}

void TPlanToolCommands::itmVernashowClick() {
  // A hook that is not set counts as consent. A cancelled question stops here, before a farm is
  // closed or the cloud is contacted.
  if (FHooks.SaveChangesFirst && !FHooks.SaveChangesFirst()) return;
  if (FHooks.CloseAllFarms) FHooks.CloseAllFarms();
  FarmCloudSynchronise(false, false, true);
  TfrmVernashow1 window(FFarms, FParent);
  window.ShowModal();
}
