// The reproduction tabs of the annual report: "Repro" and "Repro(diag)", read from the plan's mating period groups.
#include "controls/grid/report_cell.h"
#include "model/core/plan.h"
#include "model/events/mating_period_group.h"
#include "model/events/mating_period_list.h"
#include "model/events/mating_period_set.h"
#include "reports/summary/annual/annual_cell_kit.h"

using mating_report::TMatingPeriodGroup;
using mating_report::TMatingPeriodSet;

namespace annual_kit {
namespace {

// Selects which animals of a species the figures cover; mpAll is a set of its own in the group,
// not a sum made here.
enum TMatingPick { mpAll, mpHogget, mpAdult };

// Returns the display set inside the plan's mating group, which the caller neither owns nor frees.
// Null means no plan or no group for the species and does not depend on the pick, but callers
// still test each result.
TMatingPeriodSet* Display(const TAnnualSource& ASource, TSpecies ASpecies, TMatingPick APick) {
  if (!ASource.Plan) return nullptr;
  TMatingPeriodGroup* group = ASource.Plan->GetMatingPeriods(ASpecies);
  if (!group) return nullptr;
  switch (APick) {
    case mpAll: return &group->GetAll().GetDisplay();
    case mpHogget: return &group->GetHogget().GetDisplay();
    default: return &group->GetAdult().GetDisplay();
  }
}

// Reads the adult sheep set, except that row 7 also draws on the set of all sheep and row 9 on the
// hoggets. The row numbers must match the sheep captions in ReproTabCell.
void SheepValue(TReportCell& ACell, int ARow, const TAnnualSource& ASource) {
  TMatingPeriodSet* adult = Display(ASource, spSheep, mpAdult);
  if (!adult) return;
  const TMatingPeriodSet& s = *adult;
  switch (ARow) {
    case 0: Value(ACell, s.MateWt(), 1); break;
    case 1: ACell.SetText(s.BirthDateAsString()); break;
    case 2: Value(ACell, s.PregPct(), 0); break;
    case 3: Value(ACell, s.ScanningIndex(), 2); break;
    case 4: Value(ACell, s.LossesPregToTail(), 1); break;
    case 5: Value(ACell, s.TailPct(), 0); break;
    case 6: Value(ACell, s.LossesTailToWean(), 1); break;
    case 7:
      // The overall weaning figure counts the young weaned from all sheep against adult ewes only:
      // 1,250 weaned for 1,000 mated adults shows 125. The test prevents division by zero and
      // leaves the cell empty instead.
      if (s.WeanMatedNum() >= 1)
        if (TMatingPeriodSet* all = Display(ASource, spSheep, mpAll))
          Value(ACell, all->WeanNum() * 100.0 / s.WeanMatedNum(), 0);
      break;
    case 8: Value(ACell, s.WeanPct(), 0); break;
    case 9:
      if (TMatingPeriodSet* hogget = Display(ASource, spSheep, mpHogget)) Value(ACell, hogget->WeanPct(), 0);
      break;
    case 10: Value(ACell, s.Survival(), 1); break;
    case 11: Value(ACell, s.WeanStdWt(), 1); break;
    // Growth is turned from kg to grams a day to suit the caption, so 0.25 shows as 250.
    case 12: Value(ACell, s.WeanGrowth() * 1000.0, 0); break;
    case 13: Value(ACell, s.EweEfficiency(), 0); break;
    default: break;
  }
}

// Beef (ASpecies spBeef) or deer: rows 0 to 6.
void DamValue(TReportCell& ACell, int ARow, TSpecies ASpecies, const TAnnualSource& ASource) {
  TMatingPeriodSet* adult = Display(ASource, ASpecies, mpAdult);
  if (!adult) return;
  const TMatingPeriodSet& s = *adult;
  const bool beef = ASpecies == spBeef;
  // Rows 7 to 13 exist only for sheep, so here they fall through to the default and stay empty.
  switch (ARow) {
    case 0: ACell.SetText(s.BirthDateAsString()); break;
    case 1: Value(ACell, s.PregPct(), 0); break;
    case 2: Value(ACell, s.LossesPregToWean(), 1); break;
    case 3: Value(ACell, s.WeanPct(), 0); break;
    case 4: Value(ACell, s.WeanStdWt(), 0); break;
    case 5:
      // Beef growth stays in kg a day with one decimal, while deer is shown in whole grams, as
      // their captions say.
      if (beef)
        Value(ACell, s.WeanGrowth(), 1);
      else
        Value(ACell, s.WeanGrowth() * 1000.0, 0);
      break;
    case 6: Value(ACell, s.DamEfficiency(), 1); break;
    default: break;
  }
}

// Six columns form three pairs, sheep, beef and deer, with the caption in the even column and the
// value in the odd one. The tables differ in length, sheep having 14 rows and the others 7.
void ReproTabCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  const int r = ACell.Row(), c = ACell.Col();
  if (ABand == abHeader) {
    // Only the even columns of row 0 carry text; each spans its pair and both header rows, so c /
    // 2 gives the species.
    if (r == 0 && c % 2 == 0) {
      static const char* const kSpecies[] = {"Sheep", "Beef", "Deer"};
      ACell.SetText(kSpecies[c / 2]);
      ACell.SetColSpan(2);
      ACell.SetRowSpan(2);
      ACell.SetColWidth(2);
    }
    Side(ACell, 'T');
    Side(ACell, 'B');
    if (c == 0) Side(ACell, 'L');
    // The deer header starts in column 4 and spans to column 5, so the right edge belongs to this
    // cell.
    if (c == 4) Side(ACell, 'R', 2);
    return;
  }
  ACell.SetBlankZero(true);
  OuterSides(ACell, 14, 6, 2);
  // Closes each pair after its value column, with the heavier line at the table's edge. The left
  // sides set on columns 2 and 4 next are the other half of the same dividers.
  if (c % 2 == 1) Side(ACell, 'R', c == 5 ? 2 : 1);
  if (c == 2 || c == 4) Side(ACell, 'L');
  if (c % 2 == 0) {
    static const char* const kSheep[] = {
        "Tupping Body Wt (kg)", "Average Birth Date", "Scanning %", "Scanning Index", "Losses (Scanning-Tailing)", "",
        "Losses (Tailing-Weaning)", "Weaning % - Overall", "Weaning % - Ewes tailing", "Weaning % - Hogget tailing",
        "Survival (Scanning-Weaning)", "90 Day Weaning Wt", "Avg. Growth to Weaning (g/d)", "Ewe Efficiency"};
    static const char* const kBeef[] = {"Average Birth Date",         "Pregnancy (Preg. Test) %",
                                        "Losses (Pregnancy-Weaning)", "Weaning %",
                                        "200 Day Weaning Wt",         "Avg. Growth to Weaning (kg/d)",
                                        "Cow Efficiency"};
    static const char* const kDeer[] = {"Average Birth Date",         "Pregnancy (Scanning) Test %",
                                        "Losses (Pregnancy-Weaning)", "Weaning %",
                                        "115 Day Weaning Wt",         "Avg. Growth to Weaning (g/d)",
                                        "Hind Efficiency"};
    std::string text;
    if (c == 0)
      text = r == 5 ? ASource.Tailing + " %" : r < 14 ? kSheep[r] : "";
    else if (r < 7)
      text = c == 2 ? kBeef[r] : kDeer[r];
    Caption(ACell, text, 2);
    return;
  }
  // Only columns 1, 3 and 5 reach this point.
  if (c == 1)
    SheepValue(ACell, r, ASource);
  else
    DamValue(ACell, r, c == 3 ? spBeef : spDeer, ASource);
}

// Shows the head counts behind the percentages, with one column for each group of animals. The
// header cells span both header rows.
void ReproDiagCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  const int r = ACell.Row(), c = ACell.Col();
  if (ABand == abHeader) {
    if (r == 0) {
      static const char* const kColumns[] = {"", "Hgts", "Ewes", "Sheep", "Beef", "Deer"};
      ACell.SetText(kColumns[c]);
      ACell.SetRowSpan(2);
      if (c == 0) ACell.SetColWidth(2);
    }
    Side(ACell, 'T');
    Side(ACell, 'B');
    if (c == 0) Side(ACell, 'L');
    if (c == 5) Side(ACell, 'R', 2);
    return;
  }
  ACell.SetBlankZero(true);
  OuterSides(ACell, 6, 6, 2);
  if (c == 0) {
    static const char* const kCaptions[] = {"Number Mated",  "Number Unborn", "Number Tailed",
                                            "Mated Number at Tailing", "Number Weaned", "Mated Number at Weaning"};
    Caption(ACell, r < 6 ? kCaptions[r] : "", 2);
    return;
  }
  // This list and the next are read together by c - 1: column 1 is sheep with hoggets, column 2
  // sheep with adults, column 3 all sheep. They must stay in the order of the header's names.
  static const TSpecies kSpecies[] = {spSheep, spSheep, spSheep, spBeef, spDeer};
  static const TMatingPick kPicks[] = {mpHogget, mpAdult, mpAll, mpAll, mpAll};
  TMatingPeriodSet* set = Display(ASource, kSpecies[c - 1], kPicks[c - 1]);
  if (!set) return;
  int value = 0;
  switch (r) {
    case 0: value = set->MateNum(); break;
    case 1: value = set->PregNum(); break;
    case 2: value = set->TailNum(); break;
    case 3: value = set->TailMatedNum(); break;
    case 4: value = set->WeanNum(); break;
    case 5: value = set->WeanMatedNum(); break;
    // Leaves a row beyond the six counts empty and does not pass on a zero.
    default: return;
  }
  Value(ACell, value, 0);
}

}  // namespace

// Any group other than agRepro gets the diagnostic layout, so the caller must pass only the two
// reproduction tabs.
void ReproCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  if (ACell.Group() == agRepro)
    ReproTabCell(ABand, ACell, ASource);
  else
    ReproDiagCell(ABand, ACell, ASource);
}

}  // namespace annual_kit
