/*
 * Works out the Tools menu's states in a single pass over the input. An entry is copied from
 * ARefreshed when first named and edited in place after that, so fields without a rule keep their
 * refreshed value. Later assignments win, which is why the block that disables entries stands at
 * the end.
 */
#include "app/shell/tools_menu.h"

#include <string_view>

namespace {

constexpr int kOneYearRun = 12;       // months
constexpr int kTwoYearRun = 24;    // months

}  // namespace

TMenuStates ToolsMenuStates(const TToolsMenuInput& AInput, const TCommandStates& ARefreshed) {
  TMenuStates states;
  const auto entry = [&](const std::string& AName) -> TCommandState& {
    // try_emplace inserts only a new name, so naming an entry again returns the state already
    // edited, not a fresh copy.
    return states.try_emplace(AName, ARefreshed.Get(AName)).first->second;
  };
  const bool farm = AInput.AnyFarm;

  TCommandState& hidePlan = entry("itmHidePlan");
  hidePlan.Visible = farm && AInput.CurrentPlans > 1;
  hidePlan.Caption = AInput.HidePlan ? "Show Plan" : "Hide Plan";
  // A run of 36 months gives "Drop Final Year"; exactly 24 gives "Drop Second Year".
  entry("itmDropFinalYear").Caption = farm && AInput.RunMonths > kTwoYearRun ? "Drop Final Year" : "Drop Second Year";
  entry("itmExtend3Months").Visible = AInput.Diagnostic;
  entry("itmUpdateDB").Visible = false;
  entry("itmAusTest").Visible = false;
  entry("itmAddStandardEnterprise").Enabled = farm;
  TCommandState& resetCache = entry("itmResetCache");
  resetCache.Visible = true;
  resetCache.Enabled = !farm;

  entry("itmImport").Enabled = farm;
  TCommandState& crs = entry("itmImportfromCRS");
  crs.Visible = farm;
  crs.Enabled = farm;
  TCommandState& farmIQ = entry("itmImportfromFarmIQ");
  farmIQ.Visible = farm;
  farmIQ.Enabled = farm && (AInput.Monitoring || AInput.Diagnostic);

  TCommandState& convert = entry("itmConvert");
  convert.Enabled = farm;
  // A long-term farm may convert at any run length, a short-term one only at exactly 12 months.
  // The read-only rule at the end can still disable either.
  if (farm && AInput.LongTerm) {
    convert.Caption = "Convert to Short Term";
  } else {
    convert.Caption = "Convert to Long Term";
    convert.Enabled = farm && AInput.RunMonths == kOneYearRun;
  }

  entry("itmOverseerExport").Visible = AInput.Science;
  entry("itmOverseerBulkExport").Visible = AInput.Science;
  entry("itmDataDump").Visible = true;
  for (const char* name : {"itmPGFUpload", "itmPGFDownload"}) {
    entry(name).Visible = false;
    entry(name).Enabled = false;
  }
  entry("itmStripActuals").Enabled = true;

  // Unlike the entries above, this depends on the selection's code alone, not on a farm being
  // open.
  const bool dumpable =
      AInput.Code != '?' && std::string_view("BEFMP").find(AInput.Code) != std::string_view::npos;
  entry("itmDataDump").Enabled = dumpable;
  entry("itmOverseerExport").Enabled = dumpable;
  entry("itmOverseerBulkExport").Enabled = true;

  // Shown until the selection first holds an object, hidden from then on.
  entry("itmImportVuru").Visible = !AInput.ObjectShown;

  for (const char* name : {"itmPastureMap", "itmResetEventSources", "itmImportLocal"})
    entry(name).Visible = AInput.Diagnostic;

  TCommandState& wrap = entry("itmWrap");
  wrap.Visible = farm && AInput.Code == 'M' && AInput.SelMixedAge && AInput.SelFarmLongTerm;
  // The caption is rewritten only while the entry shows; a hidden one keeps its refreshed text.
  if (wrap.Visible) wrap.Caption = "Wrap (copy end to start) " + AInput.SelName;

  // Two of these names, itmExtendOneYear and itmDropFirstYear, appear in no earlier rule, so the
  // result holds them only when this block runs.
  if (!farm || AInput.ReadOnly)
    for (const char* name : {"itmConvert", "itmExtendOneYear", "itmExtend3Months", "itmDropFirstYear",
                             "itmDropFinalYear", "itmImport", "itmImportfromCRS", "itmImportfromFarmIQ",
                             "itmStripActuals"})
      entry(name).Enabled = false;
  return states;
}
