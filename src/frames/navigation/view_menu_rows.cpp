/*
 * Turns the current selection into the ordered rows of the view menu. A builder made for one call
 * picks a menu by the selection's code letter, and that menu's method appends its rows through a
 * single gate that drops hidden or switched-off ones. A header also sets the colour that later
 * reports and dividers take, so the order of calls fixes colour as well as position. Captions
 * double as page names, so the helpers at the end strip, match and refresh the count that the gate
 * appends.
 */
#include "frames/navigation/view_menu_rows.h"

#include "frames/navigation/selection.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet_data.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/mating_list.h"
#include "model/feed/crop_list.h"
#include "model/land/nitrogen_list.h"
#include "model/land/note_list.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"

namespace {

constexpr int kReportImage = 38;

int NoteCount(const TFarm& AFarm) { return AFarm.GetNotes().GetCount(); }
// Crops and nitrogen count just the visible entries of their lists, whereas notes and paddocks
// count the whole list.
int CropCount(const TPastoralBlock& ABlock) { return ABlock.GetCrops().GetVisible().GetCount(); }
int NitrogenCount(const TPastoralBlock& ABlock) { return ABlock.GetNitrogen().GetVisible().GetCount(); }
int PaddockCount(const TPastoralBlock& ABlock) { return ABlock.GetPaddocks().GetCount(); }

// Adds the rows of one menu; AddMenuItem is the menu's one way of making a row.
class TRowBuilder {
public:
  // Keeps references, not copies, so the selection and the switches must outlive the builder.
  TRowBuilder(const TSelection& ASel, const TViewMenuSwitches& ASwitches) : FSel(ASel), FSwitches(ASwitches) {}

  // Moves the finished rows out of the builder, so it is meant to be called once per builder.
  std::vector<TViewMenuRow> Build();

private:
  // Nothing, and no row, when AVisible is false or the row is a diagnostic (science) view with that switch off.
  TViewMenuRow* AddMenuItem(const std::string& ACaption, int AColour, int AKind, int AImage, bool AVisible = true,
                            bool AEnabled = true, int ACount = 0);
  // Takes the input colour directly and leaves FReportColour alone, so input rows may stand
  // anywhere without changing the colour of later reports.
  void Input(const std::string& ACaption, int AImage, bool AVisible = true, bool AEnabled = true, int ACount = 0) {
    AddMenuItem(ACaption, vcInput, vkView, AImage, AVisible, AEnabled, ACount);
  }
  // Colour comes from the last Header. The kind matters beyond looks: a diagnostic or science kind
  // makes the row depend on its switch as well as on AVisible.
  void Report(const std::string& ACaption, int AKind = vkView, bool AVisible = true, bool AEnabled = true) {
    AddMenuItem(ACaption, FReportColour, AKind, kReportImage, AVisible, AEnabled);
  }
  // A divider can't be selected even when enabled. Its kind passes the switch tests in
  // AddMenuItem, so a divider over switched rows needs the switch in AVisible.
  void Divider(const std::string& ACaption, bool AVisible = true, bool AEnabled = true) {
    AddMenuItem(ACaption, FReportColour, vkDivider, -1, AVisible, AEnabled);
  }
  // Sets the colour for the reports and dividers that follow, up to the next header. The returned
  // pointer points into FRows and is good just until another row is added, as the vector may then
  // move its rows.
  TViewMenuRow* Header(const std::string& ACaption, int AColour) {
    FReportColour = AColour;
    return AddMenuItem(ACaption, AColour, vkHeader, -1);
  }
  // The header row is made even when the group is closed, so there is still something to open it
  // with. The rows below it are left out by their own AVisible arguments, which callers must pass.
  void CollapsibleHeader(const std::string& ACaption, int AColour, bool AExpanded) {
    if (TViewMenuRow* row = Header(ACaption, AColour)) {
      row->Expandable = true;
      row->Expanded = AExpanded;
    }
  }

  void AllFarms();
  void Farm();
  void Plan();
  void Block();
  void EnterpriseReports(TSpecies ASpecies);
  void Enterprise();
  void Mob();

  // True from two farmlets up; without a plan it is false. It is a separate question from
  // ShowsFarmlets, which reads the plan's display setting, and the two may differ.
  bool AnyFarmlets() const { return FSel.Plan() && FSel.Plan()->GetFarmlets().Count() > 1; }
  bool ShowsFarmlets() const { return FSel.Plan() && FSel.Plan()->GetShowFarmlets(); }

  const TSelection& FSel;
  const TViewMenuSwitches& FSwitches;
  std::vector<TViewMenuRow> FRows;
  // Starts as the report colour for menus that add reports without a header first.
  int FReportColour = vcReport;
};

TViewMenuRow* TRowBuilder::AddMenuItem(const std::string& ACaption, int AColour, int AKind, int AImage,
                                       bool AVisible, bool AEnabled, int ACount) {
  // A row must pass both its own visibility and, for the two switched kinds, the matching switch.
  // Returning null here is why callers that set further fields test the pointer first.
  if (!AVisible) return nullptr;
  if (AKind == vkDiagnostic && !FSwitches.DgnReports) return nullptr;
  if (AKind == vkScience && !FSwitches.Science) return nullptr;
  TViewMenuRow& row = FRows.emplace_back();
  // A count of 0 leaves the caption bare, so uncounted rows can use the default argument.
  row.Caption = TViewMenuRows::CountCaption(ACaption, ACount);
  row.ColourGroup = AColour;
  row.Kind = AKind;
  row.Image = AImage;
  row.Enabled = AEnabled;
  return &row;
}

std::vector<TViewMenuRow> TRowBuilder::Build() {
  switch (FSel.Code()) {
    case 'A': AllFarms(); break;
    case 'F': Farm(); break;
    case 'P': Plan(); break;
    case 'W': Input("Properties", 3); break;
    case 'B': Block(); break;
    case 'G':
      // This menu has no header to set the colour, so it is set here before the shared reports are
      // added.
      FReportColour = vcReport;
      // The cast is unchecked: it relies on the code 'G' going with a selected object that is a
      // TSpeciesGroup.
      EnterpriseReports(static_cast<TSpeciesGroup*>(FSel.GetSelObject())->GetSpecies());
      break;
    case 'E': Enterprise(); break;
    case 'M': Mob(); break;
    default: break;
  }
  // FRows is a member, so a plain return would copy it; the move hands the rows over instead.
  return std::move(FRows);
}

// Trailing spaces in these captions are significant. "Profit & Loss " under the compare header and
// "Profit & Loss" under the combined one are different page names, and SanitiseName keeps the
// spaces, so trimming them would make ReselectIndex confuse the two.
void TRowBuilder::AllFarms() {
  Input("Properties", 3);
  Header("Compare Reports", vcCompare);
  Report("Profit & Loss ");
  Report("Gross Margin ");
  Report("Sales");
  Report("Physical Summary");
  Report("QA Summary", vkScience);
  Divider("");
  Report("Supply");
  Report("Demand ");
  Report("Supply-Demand");
  Report("Cover ");
  Report("Greenhouse Gas ", vkNew);
  Divider("");
  Report("Farm ");
  Report("Pasture  ");
  Report("Stock");
  Report("Supply/Demand   ");
  Header("Combined Reports", vcCompare);
  Divider("Financial");
  Report("Profit & Loss");
  Report("Cash Forecast");
  Report("Gross Margin");
  Report("Capital Value");
  Divider("Farm");
  Report("Cover");
  Report("Supply/Demand");
  Report("Min. Cover");
  Report("Greenhouse Gas", vkNew);
  Report("Annual Report");
  Divider("Pasture");
  Report("Land Use");
  Report("Pasture Growth");
  Report("PGR Diagnostic", vkDiagnostic);
  Report("Quality");
  Divider("Stock");
  Report("Stock Rec.");
  Report("Intake");
  // The divider takes the same switch as its two reports, so the heading doesn't stand alone when
  // they are hidden.
  Divider("Calderhay Agriculture", FSwitches.CaReports);
  Report("Weekly Sales", vkView, FSwitches.CaReports);
  Report("Weekly Purchases", vkView, FSwitches.CaReports);
}

// Each of the groups is closed by passing its open flag as AVisible to every row below the header.
// A row added to a group must pass that flag too, combined with any condition of its own, or it
// would stay visible under a closed header.
void TRowBuilder::Farm() {
  TFarm& farm = *FSel.Farm();
  const TFarmContext& context = farm.GetContext();
  const bool input = FSwitches.InputExpanded;
  CollapsibleHeader("Data Input", vcInput, input);
  Input("Properties", 3, input);
  Input("Exclusions", 0, input && FSwitches.ShowExclusions);
  Input("Corvith", 17, input);
  Input("Notes", 4, input, true, NoteCount(farm));
  Divider("Prices", input);
  // This caption comes from the farm's context, so the row's page name follows that label and is
  // not a constant of the menu.
  Input(context.GetLabelSchedule(true), 5, input);
  Input("Contracts", 6, input);
  Input("Tax Values", 19, input);
  Input("Wool & Velvet", 44, input);
  // No row of the menu leads to these two pages; their captions are the page names the controller maps.
  AddMenuItem("Store", vcInput, vkDiagnostic, 5, input);
  AddMenuItem("Animal Health", vcInput, vkDiagnostic, 5, input);
  Input("Expenses", 25, input);
  Divider("Databases", input);
  Input("Crops & Feeds", 7, input);
  Input("Pasture Types", 8, input);
  Input("Utilisation Patterns", 8, input);
  Input("Dressing Out", 9, input);
  Divider("", input);
  Input("Pasture Covers", 41, input);
  Input(context.GetLabelSupplement(true), 7, input);
  // The Science switch is tested here because AddMenuItem doesn't apply it to dividers; otherwise
  // a blank divider would remain above two missing rows.
  Divider("", input && FSwitches.Science);
  AddMenuItem("Overseer", vcInput, vkScience, 40, input);
  AddMenuItem("QA Summary", vcInput, vkScience, 31, input);

  if (ShowsFarmlets()) {
    const bool compare = FSwitches.CompareExpanded;
    // Switches the running colour to compare; the "Reports" header further down switches it back
    // for the rows after it.
    CollapsibleHeader("Compare Farmlets", vcCompare, compare);
    Report("Gross Margin ", vkView, compare);
    Report("Physical Summary ", vkView, compare);
    Divider("", compare);
    Report("Supply", vkView, compare);
    Report("Demand ", vkView, compare);
    Report("Supply-Demand", vkView, compare);
    Report("Cover ", vkView, compare);
    Report("Greenhouse Gas ", vkNew, compare);
  }

  const bool reports = FSwitches.ReportsExpanded;
  const bool containers = FSwitches.ReportContainers;
  CollapsibleHeader("Reports", vcReport, reports);
  if (containers) {
    // With containers on, one arrow row stands in for the divider and the four financial reports.
    // The pointer is null while the group is closed, hence the test.
    if (TViewMenuRow* row = AddMenuItem("Financial", vcReport, vkView, 47, reports)) row->Arrow = true;
  } else {
    Divider("Financial", reports);
    Report("Profit & Loss", vkView, reports);
    Report("Cash Forecast", vkView, reports);
    Report("Gross Margin", vkView, reports);
    Report("Capital Value", vkView, reports);
  }
  Divider("Farm", reports);
  Report("Pasture Growth", vkView, reports);
  Report("PGR Diagnostic", vkDiagnostic, reports);
  Report("PGR Targets", vkDiagnostic, reports);
  Report("Model Days", vkDiagnostic, reports);
  Report("Intake", vkView, reports);
  Report("Farm Demand", vkDiagnostic, reports);
  Report("Production", vkView, reports);
  Report("Greenhouse Gas", vkNew, reports);
  Report("Supply/Demand", vkView, reports);
  Report("Cover", vkView, reports);
  Report("Cover-Block Mean", vkDiagnostic, reports);
  Report("Min. Cover", vkView, reports);
  Report("Physical Summary", vkView, reports);
  Divider("Pasture", reports);
  Report("Land Use", vkView, reports);
  Report("Compare Growth", vkView, reports);
  Report("Quality", vkView, reports);
  Divider("Stock", reports);
  // The two conditions are opposites, so an open group shows exactly one of these rows: "Mob
  // Sizes" with one farmlet or none, "Mobs/Farmlets" from two up.
  Report("Mobs/Farmlets", vkView, reports && AnyFarmlets());
  Report("Mob Sizes", vkView, reports && !AnyFarmlets());
  Report("Stock Rec.", vkView, reports);
  Report("Sales", vkView, reports);
  Report("Transactions", vkView, reports);
  Report("Allocation", vkView, reports);
  Report("Weight Rec.", vkView, reports);
  Report("Production Rec.", vkView, reports);
  Report("Shearings", vkView, reports && farm.GetAnyBySpecies(SpeciesSetOf({spSheep})));
  Divider("Other", reports);
  // The container form of the summaries sits here, near the top of "Other"; the spelled-out form
  // comes after "Custom" under a divider of its own. The same setting picks one or the other.
  if (containers)
    if (TViewMenuRow* row = AddMenuItem("Summaries", vcReport, vkView, 47, reports)) row->Arrow = true;
  Report("KPIs", vkView, reports);
  Report("DB KPIs", vkDiagnostic, reports);
  Report("Event Dump", vkDiagnostic, reports);
  Report("Oresvane", vkDiagnostic, reports);
  Report("YTD Test", vkDiagnostic, reports);
  Report("Annual Report", vkView, reports);
  Report("ZELK KPIs", vkView, reports);
  Report("QA", vkView, reports);
  Report("Last Import", vkView, reports);
  Report("Custom", vkView, reports);
  if (!containers) {
    Divider("Summaries", reports);
    Report("Farm ", vkView, reports);
    Report("Pasture  ", vkView, reports);
    Report("Stock", vkView, reports);
    Report("Supply/Demand   ", vkView, reports);
    // Closes the summaries list, so that "Mob Linkages" doesn't read as one of them.
    Divider("", reports);
  }
  Report("Mob Linkages", vkView, reports);
}

// Unlike the farm menu, the groups here don't collapse, so the rows pass no open flag.
void TRowBuilder::Plan() {
  Header("Data Input", vcInput);
  Input("Properties", 3);
  Input(FSel.Context().GetLabelSupplement(true), 7);
  Header("Reports", vcReport);
  Divider("Financial");
  Report("Gross Margin");
  Report("Capital Value");
  Divider("Farm");
  Report("Pasture Growth");
  Report("PGR Diagnostic", vkDiagnostic);
  Report("PGR Targets", vkDiagnostic);
  Report("Intake");
  Report("Farm Demand", vkDiagnostic);
  Report("Supply/Demand");
  Report("Cover");
  Report("Production");
  Report("Greenhouse Gas");
  Report("Min. Cover");
  Report("Physical Summary");
  Divider("Pasture");
  Report("Land Use");
  Report("Quality");
  Divider("Stock");
  Report("Mob Sizes", vkView, !AnyFarmlets());
  Report("Mobs/Farmlets", vkView, AnyFarmlets());
  Report("Stock Rec.");
  Report("Sales");
  Report("Transactions");
  Report("Allocation");
  Report("Shearings");
  Divider("");
  Report("Mob Linkages");
}

// A block that isn't pastoral gets just the two headers and "Properties"; the pointer also guards
// the counts, which read the pastoral block's lists.
void TRowBuilder::Block() {
  const TPastoralBlock* pastoral = FSel.PastoralBlock();
  const bool farmlets = ShowsFarmlets();
  Header("Data Input", vcInput);
  Input("Properties", 3);
  if (pastoral) {
    Input("Pasture Growth ", 10);
    // With three visible crops the caption is "Crops (3)", with none it is "Crops". UpdateCount
    // must use the same word and count for its refresh to agree with a rebuild.
    Input("Crops", 11, true, true, CropCount(*pastoral));
    Input("Nitrogen", 12, true, true, NitrogenCount(*pastoral));
    Input("Pasture Covers", 41, farmlets);
    Input("Paddocks", 26, true, true, PaddockCount(*pastoral));
    AddMenuItem("Overseer", vcInput, vkScience, 40);
  }
  Header("Reports", vcReport);
  // The header is already added at this point, so such a block ends with "Reports" and no rows
  // under it.
  if (!pastoral) return;
  // These reports are offered per block just while the plan shows farmlets; the two after the
  // divider are offered either way.
  if (farmlets) {
    Report("Pasture Growth");
    Report("PGR Diagnostic", vkDiagnostic);
    Report("PGR Targets", vkDiagnostic);
    Report("Intake");
    Report("Supply/Demand");
    Report("Cover");
    Report("Quality", vkDiagnostic);
    Divider("");
  }
  Report("Land Use");
  Report("Greenhouse Gas", vkNew);
}

// Shared by the species group and the single enterprise, so both offer the same reports. It adds
// no header: the caller must have set the running colour. The species decides on "Shearings"
// (sheep) and "Velvet" (deer).
void TRowBuilder::EnterpriseReports(TSpecies ASpecies) {
  Divider("Financial");
  Report("Gross Margin");
  Report("Capital Value");
  Divider("Intake");
  Report("Allocation");
  Report("Intake");
  Report("Production");
  Report("Greenhouse Gas", vkNew);
  Report("Min. Cover");
  Divider("Transactions");
  Report("Mob Sizes", vkView, !AnyFarmlets());
  Report("Mobs/Farmlets", vkView, AnyFarmlets());
  Report("Stock Rec.");
  Report("Shearings", vkView, ASpecies == spSheep);
  Report("Velvet", vkView, ASpecies == spDeer);
  Report("Weight Rec.");
  Report("Transactions", vkDiagnostic);
  Report("Sales");
  Report("Purchases");
  Report("Deaths");
  Report("Transfers");
  Report("Custom");
  Divider("Reproduction");
  Report("Reproduction");
  Divider("");
  Report("Mob Linkages");
}

void TRowBuilder::Enterprise() {
  Header("Data Input", vcInput);
  Input("Properties", 3);
  Input("Numbers", 0);
  Header("Reports", vcReport);
  EnterpriseReports(FSel.Enterprise()->GetSpecies());
}

// Rows that don't suit the species are hidden, while rows that suit it but have nothing to act on
// are shown disabled, which keeps the menu's shape steady from mob to mob.
void TRowBuilder::Mob() {
  TMob& mob = *FSel.Mob();
  const TSpecies species = mob.GetSpecies();
  const bool uk = FSel.Context().GetUK();
  const TFarm* farm = FSel.Farm();
  const TCalendar* cal = FSel.Cal();
  TMatingList* matings = mob.GetMatings();
  const int matingCount = matings ? matings->Count() : 0;
  // Matings already entered keep the page open even if the mob can't be mated at the end of the
  // displayed period. With two matings and no calendar, for instance, the first part is false but
  // the count still enables the row.
  const bool canMate = (cal && mob.GetCanBeMated(cal->GetDisplay().GetEndDate())) || matingCount > 0;
  // Stricter than canMate: it needs a visible mating and a mob not excluded from reproduction, so
  // a mob may have "Mating" enabled and its reproduction report disabled.
  const bool reproduction = matings && matings->VisibleCount() > 0 && !mob.GetExcludeRepro();
  Header("Data Input", vcInput);
  Input("Properties", 3);
  Input("Numbers", 0);
  Input("Mating", 15, true, canMate);
  Input("Shearing", 42, species == spSheep);
  // Shown for any deer mob but enabled for stags alone.
  Input("Velvet", 42, species == spDeer, mob.GetMobSex() == sxStag);
  Input("Housing", 45, uk);
  Input("Performance", 14, uk);
  // With the UK setting, "Performance" appears above and this row drops to a diagnostic one, seen
  // just with that switch on.
  AddMenuItem("Live Weights", vcInput, uk ? vkDiagnostic : vkView, 14);
  Input("Events", 16);
  Header("Reports", vcReport);
  Report("Demand");
  Report("Intake");
  Report("Production");
  Report("Greenhouse Gas", vkNew);
  Report("Min. Cover");
  Divider("Transactions");
  Report("Shearings", vkView, species == spSheep);
  Report("Transactions", vkDiagnostic);
  Report("Sales");
  Report("Purchases");
  Report("Deaths");
  Report("Transfers");
  // Hidden for a long-term farm; without a farm the row is shown.
  Report("Mgt. Events", vkView, !(farm && farm->GetLongTerm()));
  Report("Contract");
  Report("Custom");
  Report("Profile");
  // Disabled together with its report, so the heading doesn't look live above a dead row.
  Divider("Reproduction", true, reproduction);
  Report("Reproduction", vkView, true, reproduction);
}

}  // namespace

// The temporary builder lives until the end of this statement, and both arguments outlast it, so
// its references stay valid.
std::vector<TViewMenuRow> TViewMenuRows::Build(const TSelection& ASel, const TViewMenuSwitches& ASwitches) {
  return TRowBuilder(ASel, ASwitches).Build();
}

std::string TViewMenuRows::SanitiseName(const std::string& ACaption) {
  // Without " (" find gives npos and substr keeps the whole caption. "Crops (3)" becomes "Crops",
  // and "Supply/Demand   " becomes "SupplyDemand   " with its three spaces kept.
  const std::string head = ACaption.substr(0, ACaption.find(" ("));
  std::string name;
  for (const char c : head)
    if (c != '/' && c != ':') name += c;
  return name;
}

// ALastView must already be in SanitiseName's form, as just the row's side is converted here.
// Counts are stripped before comparing, so going from "Notes (2)" to "Notes (3)" keeps the
// selection. If two rows share a page name the upper one wins, and a disabled match is passed over
// in favour of the first selectable row.
int TViewMenuRows::ReselectIndex(const std::vector<TViewMenuRow>& ARows, const std::string& ALastView) {
  int first = -1;
  for (size_t i = 0; i < ARows.size(); ++i) {
    if (!ARows[i].CanSelect()) continue;
    if (SanitiseName(ARows[i].Caption) == ALastView) return static_cast<int>(i);
    if (first < 0) first = static_cast<int>(i);
  }
  return first;
}

std::string TViewMenuRows::CountCaption(const std::string& AWord, int ACount) {
  return ACount > 0 ? AWord + " (" + std::to_string(ACount) + ")" : AWord;
}

std::string TViewMenuRows::UpdateCount(const std::string& ACaption, const TSelection& ASel) {
  // Matches by prefix because the caption may still carry its old count.
  const auto startsWith = [&ACaption](const std::string& AWord) { return ACaption.compare(0, AWord.size(), AWord) == 0; };
  if (startsWith("Notes")) {
    // The code is tested before the farm is dereferenced; a notes caption under another selection
    // is returned unchanged.
    if (ASel.Code() != 'F') return ACaption;
    return CountCaption("Notes", NoteCount(*ASel.Farm()));
  }
  const TPastoralBlock* block = ASel.PastoralBlock();
  if (!block) return ACaption;
  // Built from the bare word, not from the old caption, so the new count replaces the old: "Crops
  // (3)" becomes "Crops (4)", or "Crops" when none are left.
  if (startsWith("Crops")) return CountCaption("Crops", CropCount(*block));
  if (startsWith("Nitrogen")) return CountCaption("Nitrogen", NitrogenCount(*block));
  if (startsWith("Paddocks")) return CountCaption("Paddocks", PaddockCount(*block));
  return ACaption;
}
