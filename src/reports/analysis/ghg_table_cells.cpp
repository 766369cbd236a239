/*
 * Fills the header, data and total cells of the monthly greenhouse-gas tables with captions,
 * rules, shading and numbers. A shape table indexed by group decides which groups are tables and
 * how large they are. HeaderCell deals with the name and month columns 0 and 1 and leaves the rest
 * to Captions; DataCell does the same, picks the period that belongs to the row and leaves its
 * figures to Values. Captions and figures are matched by column number alone, so a column has to
 * change in both places. The page record is borrowed and only read.
 */
#include "reports/analysis/ghg_table_cells.h"

#include <string>

#include "analysis/gh_data.h"
#include "analysis/gh_period.h"
#include "analysis/gh_period_data.h"
#include "analysis/gh_period_list.h"
#include "common/draw/color_utils.h"
#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "reports/analysis/ghg_page_data.h"
#include "reports/stock/common/mob_name_column.h"

namespace {

using G = TGHPeriodData;

constexpr TColour kGHGPartRule = 0x808080;  // grey (128, 128, 128): the rules between a month's ten-day rows

// Cols counts the name and month columns too, so 13 leaves eleven columns of figures, numbered 2
// to 12.
struct TTableShape {
  int Cols;
  int HeaderRows;
  bool Total;
};
// Indexed by the group's number, so the entries must keep the order of the groups. The first two
// groups are not tables and have empty shapes.
constexpr TTableShape kShapes[kGHGGroupCount] = {
    {0, 0, false},  {0, 0, false},  {13, 3, true}, {12, 3, true}, {14, 1, false},
    {10, 2, true},  {12, 2, false}, {12, 2, true}, {12, 2, true}, {12, 2, true},
};

// Guards the lookups in kShapes: a group outside the range gets 0 columns, 0 header rows and no
// total instead of a read past the array.
bool IsTable(int AGroup) { return AGroup >= ggSource && AGroup < kGHGGroupCount; }

bool In(int AValue, std::initializer_list<int> AList) {
  for (int v : AList)
    if (v == AValue) return true;
  return false;
}

// The vertical rules of the two summary tables, shared by their headers and their data.
void SummaryRules(int AGroup, TReportCell& ACell) {
  // An inner rule is shown from both sides, as the right of one cell and the left of the next, so
  // the two lists go together. Other groups get nothing here.
  const int col = ACell.Col();
  if (AGroup == ggSource) {
    // The rules part the columns into pairs, 2 and 3 up to 10 and 11, with the total alone in
    // column 12.
    if (In(col, {0, 1, 3, 5, 7, 9, 11})) ACell.Frame().Right().Show();
    if (In(col, {0, 1, 2, 4, 6, 8, 10, 12})) ACell.Frame().Left().Show();
  } else if (AGroup == ggPathway) {
    // The blocks are methane in columns 2 to 5, nitrous oxide in 6 to 9, then carbon dioxide and
    // the total in one column each.
    if (In(col, {0, 1, 5, 9, 10})) ACell.Frame().Right().Show();
    if (In(col, {0, 1, 2, 6, 10, 11})) ACell.Frame().Left().Show();
  }
}

void ShowGrey(TFrameSide& ASide) {
  ASide.Show();
  ASide.SetColor(kGHGPartRule);
}

// Gives the amount for the whole object. The methane and nitrous oxide detail tables use it, so
// the page's denominator doesn't affect them.
double Total(const G& AData, G::TChild AChild, bool ACO2E) {
  return AData.Field(AChild).ByCode(ACO2E).GetTotal();
}

}  // namespace

int TGHGTableCells::ColCount(int AGroup) { return IsTable(AGroup) ? kShapes[AGroup].Cols : 0; }
int TGHGTableCells::HeaderRowCount(int AGroup) { return IsTable(AGroup) ? kShapes[AGroup].HeaderRows : 0; }
bool TGHGTableCells::HasTotal(int AGroup) { return IsTable(AGroup) && kShapes[AGroup].Total; }

void TGHGTableCells::HeaderCell(int AGroup, TReportCell& ACell) const {
  if (!FData || !IsTable(AGroup)) return;
  const int col = ACell.Col();
  const int row = ACell.Row();
  const int rows = HeaderRowCount(AGroup);
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  // Hides all sides first; the lines below bring back just the ones this cell needs.
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (rows == 3 && row == 2) frame.Bottom().Show();
  // The source table is left out because SummaryRules already shows the left side of its column 0.
  if (col == 0 && AGroup != ggSource) frame.Left().Show();
  if (AGroup == ggSource || AGroup == ggPathway) SummaryRules(AGroup, ACell);
  if (col == ColCount(AGroup) - 1) frame.Right().Shadow();
  ACell.SetShrinkText(false);
  ACell.SetColWidth(1);
  if (col == 0) {
    // The name column has no width unless the mob's name changes within the display range; then it
    // takes half a width and the month caption starts here, spanning both columns.
    ACell.SetColWidth(0);
    if (rows == 2) ACell.SetRowSpan(2);
    if (FData->MobNameVaries()) {
      ACell.SetColWidth(0.5);
      if (row == 0) {
        ACell.SetText("Month");
        ACell.SetOwnerDraw(true);
        frame.Bottom().Show();
        ACell.SetColSpan(2);
        ACell.SetRowSpan(rows == 3 ? 3 : 1);
      }
    }
    return;
  }
  // With the name column collapsed, this cell is the one that shows the month caption.
  if (col == 1 && row == 0) {
    ACell.SetText("Month");
    ACell.SetOwnerDraw(true);
    frame.Bottom().Show();
    frame.Right().Show();
    // The inputs table has a single header row, so a span of 2 would run into its data.
    ACell.SetRowSpan(AGroup == ggInputs ? 1 : 2);
    return;
  }
  Captions(AGroup, ACell);
}

void TGHGTableCells::Captions(int AGroup, TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  TCellFrame& frame = ACell.Frame();
  // With "/Farm ha" and equivalents this reads "kg/Farm ha (CO2E)". Just the source and pathway
  // tables use it, since they alone divide by the denominator.
  const std::string unitCaption = "kg" + FData->DenomCaption + (FData->ShowCO2E ? " (CO2E)" : "");
  const std::string gas = FData->ShowCO2E ? "CO2E" : "CH4";
  // A caption with its span and the sides shown ("t" top, "b" bottom, "l" left, "r" right, "s" right shadowed).
  const auto caption = [&](const std::string& AText, int ASpan, const char* ASides) {
    ACell.SetText(AText);
    if (ASpan > 1) ACell.SetColSpan(ASpan);
    for (const char* s = ASides; *s; ++s) switch (*s) {
        case 't': frame.Top().Show(); break;
        case 'b': frame.Bottom().Show(); break;
        case 'l': frame.Left().Show(); break;
        case 'r': frame.Right().Show(); break;
        case 's': frame.Right().Shadow(); break;
        default: break;
      }
  };
  switch (AGroup) {
    case ggSource:
      // The dairy pair gets no width but keeps its column numbers, so everything from column 10 on
      // stays in place. Values does the same for the data cells.
      if (col == 8 || col == 9) ACell.SetColWidth(0);
      if (row == 0 && col == 2) caption(unitCaption, 11, "bs");
      if (row == 1) {
        static const char* const kSpecies[] = {"Sheep", "Beef", "Deer", "Dairy", "Fertiliser"};
        // The even columns 2 to 10 pick the names in turn: column 6 gives index 2, "Deer". Each
        // caption spans its pair of columns.
        if (col >= 2 && col <= 10 && col % 2 == 0) caption(kSpecies[(col - 2) / 2], 2, "t");
        if (col == 12) {
          caption("Total", 1, "t");
          ACell.SetRowSpan(2);
        }
      }
      if (row == 2) {
        // The two gases alternate up to column 9. The fertiliser pair differs: nitrous oxide in
        // column 10 and carbon dioxide in column 11.
        if (In(col, {2, 4, 6, 8})) caption("CH4", 1, "");
        if (In(col, {3, 5, 7, 9, 10})) caption("N2O", 1, "");
        if (col == 11) caption("CO2", 1, "");
      }
      break;
    case ggPathway:
      if (row == 0 && col == 2) caption(unitCaption, 10, "bs");
      if (row == 1) {
        if (col == 2) caption("Methane", 4, "t");
        if (col == 6) caption("Nitrous Oxide", 4, "t");
        if (col == 10) caption("CO2 (Urea", 1, "t");
        if (col == 11) caption("Total", 1, "t");
      }
      if (row == 2) {
        // "Hydrolysis)" closes the bracket opened by "CO2 (Urea" in the row above. The last entry
        // is empty because the total's caption stands in that row too.
        static const char* const kPaths[] = {"Enteric", "Manure",     "Anaerobic", "Total",      "Manure",
                                             "Anaerobic", "Fertiliser", "Total",   "Hydrolysis)", ""};
        if (col >= 2 && col <= 11) caption(kPaths[col - 2], 1, "");
      }
      break;
    case ggInputs: {
      static const char* const kInputs[] = {"Species", "Lamb",   "Month",  "Year",   "Days",   "HeadCount",
                                            "MEEaten", "DMEaten", "LWGain", "FWGain", "VWGain", "Milk Protein"};
      // Values narrows the same four columns, so header and data stay aligned.
      if (col >= 3 && col <= 6) ACell.SetColWidth(0.7);
      if (row == 0 && col >= 2 && col <= 13) caption(kInputs[col - 2], 1, "");
      break;
    }
    case ggCH4:
      if (row == 0) {
        if (col == 2) caption("Enteric", 1, "r");
        // This block is dry matter, not gas, so its caption doesn't change with the units as the
        // manure block's does.
        if (col == 3) caption("Faecal DM", 3, "lr");
        if (col == 6) caption("Manure " + gas, 3, "lr");
        if (col == 9) caption("Total", 1, "ls");
      } else {
        if (col == 2) caption(gas, 1, "r");
        if (col == 3 || col == 6) caption("Pasture", 1, "l");
        if (col == 4 || col == 7) caption("Lagoon", 1, "");
        if (col == 5 || col == 8) caption("Total", 1, "r");
        if (col == 9) caption(gas, 1, "ls");
      }
      break;
    case ggNitrogen:
      if (row == 0) {
        if (col == 2) caption("Intake", 1, "r");
        if (col == 3) caption("Retained", 2, "lr");
        if (col == 5) caption("Excreted", 4, "lr");
        if (col == 9) caption("Fertiliser", 3, "ls");
      } else {
        // Both arrays start with a placeholder for column 2, which has no caption in the lower
        // row, so that col - 2 can index them.
        static const char* const kLower[] = {"", "LWG", "Product", "Urine", "Dung", "Lagoon",
                                             "Total", "Urea", "Non-Urea", "Total"};
        static const char* const kSides[] = {"", "l", "r", "l", "", "", "r", "l", "", "s"};
        if (col >= 3 && col <= 11) caption(kLower[col - 2], 1, kSides[col - 2]);
      }
      break;
    case ggN2OPasture:
    case ggN2OManure:
    case ggN2OFert:
      if (row == 0) {
        static const char* const kFirst[] = {"Dung", "Lagoon", "Urea"};
        static const char* const kSecond[] = {"Urine", "Organic Fertiliser", "Non-Urea"};
        static const char* const kTotal[] = {"Total Pasture", "Total Manure", "Total Fertiliser"};
        // Gives 0 for pasture, 1 for manure and 2 for fertiliser, which relies on the three groups
        // being numbered consecutively in that order.
        const int t = AGroup - ggN2OPasture;
        if (col == 2) caption(kFirst[t], 3, "lr");
        if (col == 5) caption(kSecond[t], 3, "lr");
        if (col == 8) caption(kTotal[t], 4, "ls");
      } else {
        // Direct, volatilisation and leaching repeat for the first source, the second source and
        // their total, starting at columns 2, 5 and 8. Column 11 is the sum of it all.
        if (In(col, {2, 5, 8})) caption("Direct", 1, "l");
        if (In(col, {3, 6, 9})) caption("Volatilisation", 1, "");
        if (col == 4 || col == 7) caption("Leaching", 1, "r");
        if (col == 10) caption("Leaching", 1, "");
        if (col == 11) caption("Total", 1, "s");
      }
      break;
    default: break;
  }
}

void TGHGTableCells::DataCell(int AGroup, TReportCell& ACell, bool ATotal) const {
  if (!FData || !FData->Tree || !FData->Cal || !IsTable(AGroup)) return;
  const int col = ACell.Col();
  const int row = ACell.Row();
  // The total row is one row even when the months are split into ten-day rows.
  const bool tenDaily = FData->TenDaily && !ATotal;
  // With ten-day rows, row 7 belongs to month 2 (counted from 0) and is its part 2. Part 0 stands
  // for a row that covers a whole month.
  const int month = tenDaily ? row / 3 : row;
  const int part = tenDaily ? row % 3 + 1 : 0;
  const TMonthRange& display = FData->Cal->GetDisplay();
  const TMonth* m = display.GetMonths().GetMonth(month);

  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (part == 1) ShowGrey(frame.Top());
  if (part == 3) ShowGrey(frame.Bottom());
  if (part != 0) {
    if (col == 1) frame.Right().Show();
    if (col == 2) frame.Left().Show();
  }
  if (row == 0) frame.Top().Show();
  if (!ATotal && row == FData->BottomRow) frame.Bottom().Show();
  if (col == 0 || col == 1) frame.Left().Show();
  // The same rules as in the header, so the column blocks run unbroken down the table.
  SummaryRules(AGroup, ACell);
  // Shading alternates by row, but with ten-day rows the name and month columns stay unshaded,
  // since their merged cells cover rows of both shades.
  const bool white = row % 2 == 0 || ((col == 0 || col == 1) && part != 0);
  ACell.SetColor(white ? kDataRowColor : GetRowShadingColor(ACell.Preview()));
  ACell.SetBlankZero(true);
  ACell.SetWideStr("00000");
  // The cell keeps its rules and shading but gets no text, not even the month, and no period is
  // looked up.
  if (FData->NoEnterprises) {
    if (ATotal) frame.Bottom().Shadow();
    return;
  }
  const TGHPeriod* period = nullptr;
  if (ATotal) {
    period = &FData->Tree->GetDisplay();
    frame.Bottom().Shadow();
  } else {
    // The row number is used directly as the index, so the chosen list must hold its periods in
    // row order, three per month for ten-day rows.
    period = (FData->TenDaily ? FData->Tree->GetSubMonths() : FData->Tree->GetMonths()).GetPeriod(row);
  }
  ACell.SetAlignment(caCenter);
  if (col == 0) {
    ACell.SetColWidth(0);
    // The names are dereferenced further down, and this test keeps that to a mob whose name
    // varies.
    if (!FData->MobNameVaries() || ATotal) return;
    ACell.SetColWidth(0.5);
    const TMobNameCell name = MobNameCellAt(*FData->MobNames, display, row, FData->TenDaily ? 3 : 1);
    // A name is written just in the row where it starts; its row span covers the rows that follow.
    if (!name.Starts) return;
    ACell.SetText(name.Name);
    ACell.SetRotateText(true);
    ACell.SetShrinkText(false);
    ACell.SetRowSpan(name.RowSpan);
    frame.Show();
    // Undoes the row shading, because a name can start on a shaded row and yet cover several.
    ACell.SetColor(kDataRowColor);
    return;
  }
  if (col == 1) {
    if (ATotal)
      ACell.SetText("Total");
    else if (m && part < 2)
      ACell.SetText(m->GetShortCaption());
    if (part == 1) ACell.SetRowSpan(3);
    frame.Right().Show();
    return;
  }
  // Without a period for the row the cell stays empty but keeps its look.
  if (period) Values(AGroup, ACell, period->GetData());
}

void TGHGTableCells::Values(int AGroup, TReportCell& ACell, const TGHPeriodData& AData) const {
  const int col = ACell.Col();
  const bool co2e = FData->ShowCO2E;
  const char denom = FData->DenomCode;
  TCellFrame& frame = ACell.Frame();
  // Used by the source and pathway tables, the two whose figures follow the page's denominator.
  const auto byDenom = [&](G::TChild AChild) {
    ACell.SetAsFloat(AData.Field(AChild).ByCode(co2e).GetByCode(denom));
  };
  const auto total = [&](G::TChild AChild) { return Total(AData, AChild, co2e); };
  const auto sum = [&](std::initializer_list<G::TChild> AChildren) {
    // Adds in double and narrows once at the end, which limits rounding when up to six parts are
    // summed.
    double s = 0;
    for (G::TChild c : AChildren) s += total(c);
    ACell.SetAsFloat(static_cast<float>(s));
  };
  // Applies to the methane and nitrous oxide detail tables; the two summary tables set their
  // decimals by the denominator instead.
  const int gasDecimals = co2e ? 0 : 2;
  switch (AGroup) {
    case ggSource: {
      ACell.SetDecimals(denom == 'T' ? 0 : 1);
      // The order must match the captions: column 2 takes the first entry, sheep methane, and
      // column 12 the last, the total.
      static const G::TChild kCols[] = {G::gcSheepCH4, G::gcSheepN2O, G::gcBeefCH4,       G::gcBeefN2O,
                                        G::gcDeerCH4,  G::gcDeerN2O,  G::gcDairyCH4,      G::gcDairyN2O,
                                        G::gcFertiliserN2O, G::gcHydrolysisCO2, G::gcTotal};
      if (col == 8 || col == 9) ACell.SetColWidth(0);
      if (col == 12) frame.Right().Shadow();
      if (col >= 2 && col <= 12) byDenom(kCols[col - 2]);
      break;
    }
    case ggPathway: {
      ACell.SetDecimals(denom == 'T' ? 0 : 1);
      // Four methane entries, four nitrous oxide entries, carbon dioxide and the total, in the
      // order of the captions in columns 2 to 11.
      static const G::TChild kCols[] = {G::gcEntericCH4, G::gcManureCH4,  G::gcAnaerobicCH4,  G::gcTotalCH4,
                                        G::gcManureN2O,  G::gcAnaerobicN2O, G::gcFertiliserN2O, G::gcTotalN2O,
                                        G::gcHydrolysisCO2, G::gcTotal};
      if (col == 11) frame.Right().Shadow();
      if (col >= 2 && col <= 11) byDenom(kCols[col - 2]);
      break;
    }
    case ggInputs: {
      ACell.SetDecimals(0);
      if (col >= 3 && col <= 6) ACell.SetColWidth(0.7);
      if (col == 13) frame.Right().Shadow();
      static const char* const kSpecies[] = {"Sheep", "Beef", "Deer", "Dairy"};
      switch (col) {
        case 2:
          // The range test keeps the index inside the names; a species outside it leaves the cell
          // blank.
          if (AData.Species >= spSheep && AData.Species <= spDairy) ACell.SetText(kSpecies[AData.Species]);
          break;
        case 3: ACell.SetText(AData.IsLamb ? "Y" : "N"); break;
        case 4: ACell.SetAsInteger(AData.Month); break;
        case 5: ACell.SetAsInteger(AData.Year); break;
        case 6: ACell.SetAsInteger(AData.Days); break;
        case 7: ACell.SetAsFloat(AData.HeadCount); break;
        case 8: ACell.SetAsFloat(AData.MEEaten); break;
        case 9: ACell.SetAsFloat(AData.DMEaten); break;
        case 10: ACell.SetAsFloat(AData.LWGain); break;
        case 11: ACell.SetAsFloat(AData.FWGain); break;
        case 12: ACell.SetAsFloat(AData.VWGain); break;
        case 13: ACell.SetAsFloat(AData.MilkProtein); break;
        default: break;
      }
      break;
    }
    case ggCH4:
      // Columns 3 to 5 hold dry matter, so they keep two decimals when the gas columns change to
      // whole numbers for equivalents.
      ACell.SetDecimals(col >= 3 && col <= 5 ? 2 : gasDecimals);
      switch (col) {
        case 2:
          ACell.SetAsFloat(total(G::gcEntericCH4));
          frame.Right().Show();
          break;
        case 3:
          // The pasture share is what remains after the lagoon: 100 kg in all with 15 anaerobic
          // shows 85, 15 and 100 across the three columns.
          ACell.SetAsFloat(static_cast<double>(AData.FaecalDM) - AData.FaecalDMAnaerobic);
          frame.Left().Show();
          break;
        case 4: ACell.SetAsFloat(AData.FaecalDMAnaerobic); break;
        case 5:
          ACell.SetAsFloat(AData.FaecalDM);
          frame.Right().Show();
          break;
        case 6:
          // Manure methane on pasture is also a remainder, so the columns add up. With a total of
          // 50, enteric 40 and anaerobic 2, this shows 8, the lagoon 2 and the manure total 10.
          ACell.SetAsFloat(total(G::gcTotalCH4) - total(G::gcEntericCH4) - total(G::gcAnaerobicCH4));
          frame.Left().Show();
          break;
        case 7: ACell.SetAsFloat(total(G::gcAnaerobicCH4)); break;
        case 8:
          ACell.SetAsFloat(total(G::gcTotalCH4) - total(G::gcEntericCH4));
          frame.Right().Show();
          break;
        case 9:
          ACell.SetAsFloat(total(G::gcTotalCH4));
          frame.Left().Show();
          frame.Right().Shadow();
          break;
        default: break;
      }
      break;
    case ggNitrogen: {
      ACell.SetDecimals(2);
      // Nine stored values for columns 2 to 10. The excreted total is read as stored, while the
      // fertiliser total in column 11 is added up from urea and non-urea.
      const float kValues[] = {AData.NIntake, AData.NLWG,    AData.NProduct, AData.NUrine,   AData.NDung,
                               AData.NLagoon, AData.NExcreted, AData.NUrea,  AData.NNonUrea};
      static const char* const kSides[] = {"r", "l", "r", "l", "", "", "r", "", "", "s"};
      if (col >= 2 && col <= 10) ACell.SetAsFloat(kValues[col - 2]);
      if (col == 11) ACell.SetAsFloat(static_cast<double>(AData.NUrea) + AData.NNonUrea);
      if (col >= 2 && col <= 11)
        for (const char* s = kSides[col - 2]; *s; ++s) {
          if (*s == 'l') frame.Left().Show();
          if (*s == 'r') frame.Right().Show();
          if (*s == 's') frame.Right().Shadow();
        }
      break;
    }
    case ggN2OPasture:
    case ggN2OManure:
    case ggN2OFert: {
      ACell.SetDecimals(gasDecimals);
      if (In(col, {2, 5, 8})) frame.Left().Show();
      if (col == 4 || col == 7) frame.Right().Show();
      if (col == 11) frame.Right().Shadow();
      // Manure has its own branch because its sources are uneven: the lagoon contributes
      // volatilisation alone, and a dash marks its direct and leaching columns.
      if (AGroup == ggN2OManure) {
        switch (col) {
          case 2:
          case 4: ACell.SetText("-"); break;
          case 3: sum({G::gcLagoonV}); break;
          case 5:
          case 8: sum({G::gcOrganicD}); break;
          case 6: sum({G::gcOrganicV}); break;
          case 7:
          case 10: sum({G::gcOrganicL}); break;
          // Only volatilisation has two sources to add. With organic direct 1, volatilised 2 and
          // leached 4 and lagoon volatilised 3, columns 8 to 11 show 1, 5, 4 and 10.
          case 9: sum({G::gcOrganicV, G::gcLagoonV}); break;
          case 11: sum({G::gcOrganicD, G::gcOrganicV, G::gcLagoonV, G::gcOrganicL}); break;
          default: break;
        }
        break;
      }
      const bool pasture = AGroup == ggN2OPasture;
      // Both arrays run direct, volatilised, leached, the order of the captions, so the offset
      // within a block of three columns is the index.
      const G::TChild a[3] = {pasture ? G::gcDungD : G::gcUreaD, pasture ? G::gcDungV : G::gcUreaV,
                              pasture ? G::gcDungL : G::gcUreaL};
      const G::TChild b[3] = {pasture ? G::gcUrineD : G::gcNonUreaD, pasture ? G::gcUrineV : G::gcNonUreaV,
                              pasture ? G::gcUrineL : G::gcNonUreaL};
      if (col >= 2 && col <= 4) sum({a[col - 2]});
      if (col >= 5 && col <= 7) sum({b[col - 5]});
      // The combined block pairs the same loss from both sources: column 9 adds the two
      // volatilised amounts.
      if (col >= 8 && col <= 10) sum({a[col - 8], b[col - 8]});
      if (col == 11) sum({a[0], a[1], a[2], b[0], b[1], b[2]});
      break;
    }
    default: break;
  }
}

void TGHGTableCells::AreaNoteCell(TReportCell& ACell) const {
  ACell.SetOpaque(true);
  ACell.Frame().SetVisible(false);
  // The look above applies to each cell of the note, the text to its first row alone.
  if (!FData || ACell.Row() != 0) return;
  const auto note = [&ACell](const char* AStart, float AArea, const char* AEnd) {
    // With a farm area of 123.4 the note begins "Farm Area (123.4 ha)".
    ACell.SetText(AStart + FormatPattern(AArea, "0.0") + AEnd);
  };
  switch (FData->DenomCode) {
    case 'A': note("Total Area (", FData->Areas.Total, " ha) includes forestry and other blocks."); break;
    case 'E': note("Effective Area (", FData->Areas.Effective, " ha) excludes cash crops."); break;
    case 'F': note("Farm Area (", FData->Areas.Farm, " ha) includes only pastoral blocks."); break;
    case 'G': note("Graze Area (", FData->Areas.Pasture, " ha) excludes all crops and conservation."); break;
    // Clears the text outright, since undivided figures have no area to explain; an unlisted code
    // leaves the cell's text untouched.
    case 'T': ACell.SetText(""); break;
    default: break;
  }
}
