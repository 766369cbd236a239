/*
 * Dresses and fills the grid cells of the transaction pages: the list of single transactions, the
 * monthly sales and purchases tables with their totals, and the footnotes. Each cell method takes
 * its position from the cell and its content from FContext, so the cells can be asked for in
 * whatever order the grid needs. The list reads FContext.Data, where summary rows call the class
 * sums, while the monthly tables read the mob's event sets instead. Column numbers are written out
 * in the header, data, frame and figure methods alike, so a column can only be moved by changing
 * them together.
 */
#include "reports/finance/transactions/transaction_cells.h"

#include "common/draw/color_utils.h"
#include "common/month_code.h"
#include "common/palette.h"
#include "common/text/date_time_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/sale.h"
#include "model/stock/mob.h"

namespace {

constexpr TColour kTextColor = 0x000000;

void Shade(TReportCell& ACell, bool AOdd) {
  ACell.SetColor(AOdd ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
}

// A float shown with ADecimals, the suffix after it when the value shows.
void SetFloat(TReportCell& ACell, double AValue, int ADecimals, const std::string& ASuffix = std::string()) {
  ACell.SetDecimals(ADecimals);
  ACell.SetAsFloat(AValue);
  // The suffix is added to the text already formatted, and only for a positive value, so that a
  // blanked zero does not leave a lone "lw" or "cw".
  if (!ASuffix.empty() && AValue > 0) ACell.SetText(ACell.Text() + ASuffix);
}

std::string MonthCaption(int ACode) { return FormatDateTime("mmm yy", SubMonthStartDay(ACode, 0)); }

}  // namespace

// Columns 0 to 3 are captions and 4 to 8 the figures of the first part. With young in their own
// sub-row, 9 to 13 repeat the figures for them and 14 totals both.
int TTransactionCells::ListColCount() const { return FContext.Data && FContext.Data->AnyLambs() ? 15 : 9; }

int TTransactionCells::ListRowCount() const { return FContext.Data ? FContext.Data->Count() : 0; }

// A selection other than 'M' has the list alone. With 'M' there are two groups, and a third when
// monitoring, except for purchases.
int TTransactionCells::GroupCount() const {
  if (FContext.SelCode != 'M') return 1;
  return FContext.IsMonitoring && FContext.Kind != ttPurchases ? 3 : 2;
}

// With 'M' each group gets one note. Otherwise the only note is the key to the weight suffixes,
// needed when a sales list mixes carcass and live weights.
int TTransactionCells::FootNoteRowCount(int AGroupCount) const {
  if (FContext.Kind == ttPurchases) return 0;
  if (FContext.SelCode == 'M') return AGroupCount;
  const bool both = FContext.Data && FContext.Data->AnyCwt() && FContext.Data->AnyLwt();
  return both && FContext.Kind == ttSales ? 1 : 0;
}

std::string TTransactionCells::WeightCaption() const {
  const bool cwt = FContext.Data && FContext.Data->AnyCwt();
  const bool lwt = FContext.Data && FContext.Data->AnyLwt();
  // With both kinds in one column the caption names neither, and WeightSuffix marks the single
  // values instead.
  if (cwt && lwt) return "Weight kg";
  if (cwt) return "Carc. Wt. kg";
  return "Live Wt. kg";
}

std::string TTransactionCells::SummaryLabel(TSaleType AType) const {
  switch (AType) {
    case stStore:
      // Death rows are all classed stStore, so this is the label their total gets.
      return FContext.Kind == ttDeaths ? "Total Deaths" : "Total Store";
    case stWorks:
      return "Total Works";
    case stInternal:
      return "Total Internal";
    default:
      return FContext.Kind == ttPurchases ? "Total All Purchases" : "Total All Sales";
  }
}

std::string TTransactionCells::WeightSuffix(TSaleType AType) const {
  if (!FContext.Data) return std::string();
  // A suffix is given only when the other kind of weight is listed too. A list of works sales
  // alone shows plain figures under "Carc. Wt. kg".
  if (AType == stWorks) return FContext.Data->AnyLwt() ? " cw" : "";
  return FContext.Data->AnyCwt() ? " lw" : "";
}

// Finds the mob whose setting decides the weight decimals. A summary row has none, so the last row
// that has a mob stands in. The result is null when no row has one. FContext.Data must not be
// null.
const TMob* TTransactionCells::DecimalsMob(int ARow) const {
  const TSaleData& data = *FContext.Data;
  if (data.GetRow(ARow).Mob()) return data.GetRow(ARow).Mob();
  for (int i = data.Count() - 1; i >= 0; --i)
    if (data.GetRow(i).Mob()) return data.GetRow(i).Mob();
  return nullptr;
}

void TTransactionCells::ListFrame(TReportCell& ACell, int ARow, bool AHeader) const {
  const int c = ACell.Col();
  const int last = ListColCount() - 1;
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (c == 0) frame.Left().Show();
  // The borders between the captions, the two figure parts and the grand total are drawn from both
  // sides, as the right of one column and the left of the next.
  if (c == 3 || c == 8 || c == 13) frame.Right().Show();
  if (c == 4 || c == 9 || c == 14) frame.Left().Show();
  // This comes after the group borders, so in the list of 9 columns the last one, column 8, ends
  // with the shadow edge instead of a plain line.
  if (c == last) frame.Right().Shadow();
  // A header returns before the data is touched, so it can be drawn without any.
  if (AHeader) {
    frame.Top().Show();
    frame.Bottom().Show();
    return;
  }
  const TSaleData& data = *FContext.Data;
  const bool summary = data.GetRow(ARow).GroupType == stTotal;
  // The test for row 0 comes first, so the row before it is never asked for.
  const bool firstSummary = summary && (ARow == 0 || data.GetRow(ARow - 1).GroupType != stTotal);
  // The last data row draws the line above the summaries too, matching the top line of the first
  // summary.
  const bool aboveSummary = !summary && ARow + 1 < data.Count() && data.GetRow(ARow + 1).GroupType == stTotal;
  if (ARow == 0 || firstSummary) frame.Top().Show();
  if (aboveSummary) frame.Bottom().Show();
  if (ARow == data.Count() - 1) frame.Bottom().Shadow();
}

void TTransactionCells::ListHeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  ListFrame(ACell, 0, true);
  // Width 0 hides the enterprise when the selection is one enterprise or one mob, and the mob name
  // when it is one mob. ListDataCell sets the same widths, and the two must agree.
  if (c == 1) ACell.SetColWidth(FContext.SelCode == 'E' || FContext.SelCode == 'M' ? 0 : 2);
  if (c == 2) ACell.SetColWidth(FContext.SelCode == 'M' ? 0 : 2);
  if (c == 3) ACell.SetColWidth(2);
  if (c <= 3) ACell.SetAlignment(caLeft);
  switch (c) {
    case 0:
      ACell.SetText("Date");
      break;
    case 1:
      ACell.SetText("Enterprise");
      break;
    case 2:
      ACell.SetText("Mob");
      break;
    case 3:
      ACell.SetText(FContext.Kind == ttSales ? "Destination" : FContext.Kind == ttPurchases ? "Source" : "Reason");
      break;
    case 4:
      ACell.SetText("Number");
      break;
    case 5:
    case 10:
      ACell.SetText(WeightCaption());
      break;
    case 6:
    case 11:
      ACell.SetText(FContext.Dollar + " per kg");
      break;
    case 7:
    case 12:
      ACell.SetText(FContext.Dollar + " per hd");
      break;
    case 9:
      // The young's head count is headed by their name, which tells the second block of figures
      // from the first.
      ACell.SetText(FContext.LambName);
      break;
    // Columns 8, 13 and 14 come here: the total of each part and of both together.
    default:
      ACell.SetText(FContext.Dollar + " Total");
      break;
  }
}

void TTransactionCells::ListDataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  if (!FContext.Data || r < 0 || r >= FContext.Data->Count()) return;
  const TSaleData& data = *FContext.Data;
  const TSaleRow& row = data.GetRow(r);
  const int c = ACell.Col();
  const bool summary = row.GroupType == stTotal;
  ListFrame(ACell, r, false);
  ACell.SetAlignment(caCenter);
  ACell.SetBlankZero(true);
  ACell.SetTextColor(row.IsDuplicate ? kDuplicateColor : kTextColor);
  Shade(ACell, r % 2 == 1);
  if (summary) ACell.SetBold(true);
  if (c == 1) ACell.SetColWidth(FContext.SelCode == 'E' || FContext.SelCode == 'M' ? 0 : 2);
  if (c == 2) ACell.SetColWidth(FContext.SelCode == 'M' ? 0 : 2);
  if (c == 3) ACell.SetColWidth(2);
  if (c <= 3) ACell.SetAlignment(caLeft);
  if (c >= 1 && c <= 3) ACell.SetShrinkText(false);

  // Column 11 becomes part 6 of the Lambs sub-row, their income per kg. Column 14 keeps its own
  // number, and its case adds both parts itself.
  const TAgeType age = c >= 9 ? atLamb : atEwe;
  const int part = c >= 9 && c <= 13 ? c - 5 : c;  // the column of the Ewes part with the same figure
  const TMob* decimalsMob = DecimalsMob(r);
  // Without any mob in the list, weights are shown as whole kilograms.
  const int wtDecimals = decimalsMob ? decimalsMob->GetDisplayLwtDecimals() : 0;
  switch (part) {
    case 4:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("0000");
      break;
    case 6:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("0.00");
      break;
    case 7:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("000.00");
      break;
    case 8:
    case 14:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("000000");
      break;
    default:
      break;
  }

  if (!summary) {
    const TSaleSubRow& sub = *row.SubRows(age);
    switch (part) {
      case 0:
        if (row.Event) ACell.SetText(FormatDateTime("dd mmm yy", row.Event->GetEventDate()));
        break;
      case 1:
        ACell.SetText(row.EntName());
        break;
      case 2:
        ACell.SetText(row.MobName);
        break;
      case 3:
        ACell.SetText(row.DestName());
        break;
      case 4:
        ACell.SetAsInteger(sub.Number);
        break;
      case 5:
        // A mixed list shows " cw" after a works row's weight and " lw" after a store or internal
        // one.
        SetFloat(ACell, sub.Weight, wtDecimals, WeightSuffix(row.GroupType));
        break;
      case 6:
        SetFloat(ACell, sub.GetIncomePerKg(), 2);
        break;
      case 7:
        SetFloat(ACell, sub.GetIncomePerHead(), 2);
        break;
      case 8:
        SetFloat(ACell, sub.Income, 0);
        break;
      case 14:
        SetFloat(ACell, row.Ewes.Income + row.Lambs.Income, 0);
        break;
      default:
        break;
    }
    return;
  }

  const TSaleType type = row.RowType;
  // Carcass and live kilograms cannot be averaged together, so the row for all classes leaves
  // weight and income per kg blank once works sales are in it. Income per head and the totals
  // still hold.
  const bool allWithWorks = type == stTotal && data.AnyCwt();
  switch (part) {
    case 0:
      ACell.SetText(data.GetMeanDateAsString(type));
      break;
    case 1:
    case 2:
    case 3: {
      // The label starts in the first caption column that shows.
      const int from = FContext.SelCode == 'M' ? 3 : FContext.SelCode == 'E' ? 2 : 1;
      ACell.SetAlignment(caLeft);
      if (c == from) {
        // The label runs to column 3: three columns from column 1, two from column 2, and only its
        // own from column 3.
        ACell.SetColSpan(4 - from);
        ACell.SetText(SummaryLabel(type));
      }
      break;
    }
    case 4:
      ACell.SetAsInteger(data.GetNumber(type, age));
      break;
    case 5:
      // Summary figures are worked out from the class's total head, weight and income, not as a
      // mean of the rows' means.
      if (!allWithWorks) SetFloat(ACell, data.GetWeight(type, age), wtDecimals, WeightSuffix(type));
      break;
    case 6:
      if (!allWithWorks) SetFloat(ACell, data.GetIncomePerKg(type, age), 2);
      break;
    case 7:
      SetFloat(ACell, data.GetIncomePerHead(type, age), 2);
      break;
    case 8:
      SetFloat(ACell, data.GetIncome(type, age), 0);
      break;
    case 14:
      SetFloat(ACell, data.GetIncome(type, atEwe) + data.GetIncome(type, atLamb), 0);
      break;
    default:
      break;
  }
}

// Three header rows over 11 columns: the date, five columns for works sales and five for store
// sales. Within each five come the number, then two weights and two prices, each pair split into
// model and override.
void TTransactionCells::SalesMonthHeaderCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  const int c = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.Top().SetVisible(r == 0);
  frame.Bottom().SetVisible(r == 2);
  if (c == 0) frame.Left().Show();
  if (c == 0 || c == 5) frame.Right().Show();
  if (c == 1 || c == 6) frame.Left().Show();
  if (c == 10) frame.Right().Shadow();
  std::string text;
  if (r == 0) {
    if (c == 0) {
      text = "Date";
      // The date covers all three rows, so rows 1 and 2 set no text in column 0.
      ACell.SetRowSpan(3);
    } else if (c == 1 || c == 6) {
      text = c == 1 ? FContext.WorksLabel : "Store";
      ACell.SetColSpan(5);
    }
    frame.Bottom().Show();
  } else if (r == 1) {
    if (c == 1 || c == 6) {
      text = "Number";
      ACell.SetRowSpan(2);
    } else if (c == 2 || c == 7) {
      text = c == 2 ? "Avg. Carc. Wt" : "Avg. Live Wt";
      ACell.SetColSpan(2);
    } else if (c == 4 || c == 9) {
      text = "Avg. " + FContext.Dollar + "/head";
      ACell.SetColSpan(2);
    }
    frame.Bottom().Show();
  } else if (c >= 2 && c != 6) {
    text = (c == 2 || c == 4 || c == 7 || c == 9) ? "Model" : FContext.OverrideLabel;
  }
  ACell.SetText(text);
}

namespace {

// The sales figures of one month group cell from an event set (AToDate: the actual figures only).
void SalesFigure(TReportCell& ACell, const TEventSequence& ASet, bool AToDate, bool ASheep) {
  const int c = ACell.Col();
  if (c < 1 || c > 10) return;
  const int dest = c <= 5 ? sdWorks : sdStore;
  // Folds the store columns onto the works ones: column 8 becomes 3, the second weight figure.
  const int k = c <= 5 ? c : c - 5;  // 1 number, 2-3 weight, 4-5 price
  // The event set numbers its weight and price figures from 0, with the to-date pair at 2 and 3.
  // Column 8 thus asks for store weight 1 by month and 0 + 2 + 3 - 2 = 3 to date.
  const int base = AToDate ? 2 : 0;
  switch (k) {
    case 1:
      ACell.SetAsInteger(ASet.GetSaleNumber1(dest, AToDate ? 2 : 0));
      break;
    case 2:
    case 3:
      SetFloat(ACell, ASet.GetAvgSaleWt(dest, base + k - 2), ASheep ? 1 : 0);
      break;
    default:
      SetFloat(ACell, ASet.GetAvgSalePrice(dest, base + k - 4), 2);
      break;
  }
}

}  // namespace

void TTransactionCells::SalesMonthDataCell(TReportCell& ACell, bool AToDate) const {
  const int r = ACell.Row();
  const int c = ACell.Col();
  if (r < 0 || r >= FContext.MonthCount) return;
  int code = FContext.FirstMonthCode;
  // Stepping month by month carries over the year end: with 202211 as the first month, row 2 is
  // 202301.
  for (int i = 0; i < r; ++i) code = NextMonthCode(code);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (c == 0) frame.Left().Show();
  if (c == 0 || c == 5) frame.Right().Show();
  if (c == 1 || c == 6) frame.Left().Show();
  if (c == 10) frame.Right().Shadow();
  if (r == 0) frame.Top().Show();
  if (r == FContext.MonthCount - 1) frame.Bottom().Show();
  ACell.SetBlankZero(true);
  ACell.SetAlignment(caCenter);
  Shade(ACell, r % 2 == 1);
  // Set before the date column returns, so the month's caption takes the era colour as well as its
  // figures.
  ACell.SetTextColor(EraTextColor(MonthEra(code)));
  if (c == 0) {
    ACell.SetText(MonthCaption(code));
    return;
  }
  if (!FContext.Mob) return;
  const TEventSet* set = FContext.Mob->GetEvents().GetMonthByCode(code, 0);
  // A month without an event set keeps its frame and shading but shows no figures.
  if (set) SalesFigure(ACell, *set, AToDate, FContext.Mob->GetSpecies() == spSheep);
}

void TTransactionCells::SalesMonthTotalCell(TReportCell& ACell, bool AToDate) const {
  const int c = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.Top().Show();
  frame.Bottom().Shadow();
  if (c == 0) frame.Left().Show();
  if (c == 0 || c == 5) frame.Right().Show();
  if (c == 1 || c == 6) frame.Left().Show();
  if (c == 10) frame.Right().Shadow();
  ACell.SetBlankZero(true);
  ACell.SetAlignment(caCenter);
  // The total stands just below the last month, so it takes the shading of row MonthCount and
  // carries on the alternation: after 12 months it is an even row.
  Shade(ACell, FContext.MonthCount % 2 == 1);
  if (c == 0) {
    ACell.SetText("Total");
    return;
  }
  if (!FContext.Mob) return;
  const TEventList& events = FContext.Mob->GetEvents();
  // The total is asked of the set for the whole display period rather than added up from the rows
  // above, which would not work for average weights and prices.
  SalesFigure(ACell, AToDate ? events.GetDisplaySoFar() : events.GetDisplay(), AToDate,
              FContext.Mob->GetSpecies() == spSheep);
}

void TTransactionCells::PurchasesMonthHeaderCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  const int c = ACell.Col();
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (c == 0) frame.Left().Show();
  if (c == 5) frame.Right().Shadow();
  else frame.Right().Show();
  // Number, month and total have a one-line caption that covers both header rows. The three
  // averages are split, with "Average" above and the unit below.
  const bool spanning = c == 0 || c == 1 || c == 5;
  if (r == 0) {
    frame.Top().Show();
    if (spanning) {
      ACell.SetRowSpan(2);
      // A spanning cell closes its own lower edge. The averages get no line here, so their two
      // halves read as one caption.
      frame.Bottom().Show();
    }
    static const char* const kTexts[] = {"Month", "Number", "Average Live", "Average", "Average", ""};
    ACell.SetText(c == 5 ? FContext.Dollar + " Total" : std::string(kTexts[c < 6 ? c : 5]));
  } else {
    frame.Bottom().Show();
    if (c == 2) ACell.SetText("Weight kg");
    if (c == 3) ACell.SetText(FContext.Dollar + " / kg");
    if (c == 4) ACell.SetText(FContext.Dollar + " / head");
  }
}

namespace {

// Shared by the month rows and the total row, so both show the same figure in the same column.
// Column 0 is handled by the callers.
void PurchaseFigure(TReportCell& ACell, const TEventSequence& ASet, bool ASheep) {
  switch (ACell.Col()) {
    case 1:
      ACell.SetAsInteger(ASet.PurchaseNumber(0));
      break;
    case 2:
      SetFloat(ACell, ASet.PurchaseWtPerHead(), ASheep ? 1 : 0);
      break;
    case 3:
      SetFloat(ACell, ASet.PurchaseCostPerKgLwt(), 2);
      break;
    case 4:
      SetFloat(ACell, ASet.PurchaseCostPerHead(), 2);
      break;
    case 5:
      SetFloat(ACell, ASet.PurchaseCost(), 0);
      break;
    default:
      break;
  }
}

}  // namespace

void TTransactionCells::PurchasesMonthDataCell(TReportCell& ACell) const {
  const int r = ACell.Row();
  const int c = ACell.Col();
  if (r < 0 || r >= FContext.MonthCount) return;
  int code = FContext.FirstMonthCode;
  for (int i = 0; i < r; ++i) code = NextMonthCode(code);
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  if (c == 0) frame.Left().Show();
  if (c == 5) frame.Right().Shadow();
  if (r == FContext.MonthCount - 1) frame.Bottom().Show();
  ACell.SetBlankZero(true);
  ACell.SetAlignment(caCenter);
  Shade(ACell, r % 2 == 1);
  if (c == 0) {
    ACell.SetText(MonthCaption(code));
    return;
  }
  if (!FContext.Mob) return;
  // As in the sales table, a month without events stays blank.
  if (const TEventSet* set = FContext.Mob->GetEvents().GetMonthByCode(code, 0))
    PurchaseFigure(ACell, *set, FContext.Mob->GetSpecies() == spSheep);
}

void TTransactionCells::PurchasesMonthTotalCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  frame.Top().Show();
  frame.Bottom().Shadow();
  if (c == 0) frame.Left().Show();
  if (c == 5) frame.Right().Shadow();
  ACell.SetBlankZero(true);
  ACell.SetAlignment(caCenter);
  // Continues the alternation of the month rows, as in the sales total.
  Shade(ACell, FContext.MonthCount % 2 == 1);
  if (c == 0) {
    ACell.SetText("Total");
    return;
  }
  if (FContext.Mob)
    PurchaseFigure(ACell, FContext.Mob->GetEvents().GetDisplay(), FContext.Mob->GetSpecies() == spSheep);
}

TMonthEra TTransactionCells::MonthEra(int AMonthCode) const {
  const int current = FContext.CurrentMonthCode;
  // Code 0 means no current month is set, and the months then get no era.
  if (current == 0) return meNone;
  // Codes hold the year before the month, so they compare in calendar order: 202212 is less than
  // 202301.
  if (AMonthCode < current) return mePast;
  return AMonthCode == current ? mePresent : meFuture;
}

TColour TTransactionCells::EraTextColor(TMonthEra AEra) {
  // The current month counts as actual, like the past. Future months and months without an era are
  // black.
  return AEra == mePast || AEra == mePresent ? static_cast<TColour>(GetActualDataColor()) : kTextColor;
}

std::string TTransactionCells::FootNoteText(int ARow) const {
  static const std::string kWeights = "(lw = Live Weight; cw = Carcass Weight)";
  // Without 'M' the key to the suffixes is the one note. It is returned for row 0 whatever the
  // data, since FootNoteRowCount decides whether that row exists.
  if (FContext.SelCode != 'M') return ARow == 0 ? kWeights : std::string();
  // The notes follow the order of the groups, so a page of two groups asks for rows 0 and 1 and
  // leaves out "TO DATE".
  switch (ARow) {
    case 0: {
      // The key joins the first note only when both kinds of weight occur, the same condition
      // under which WeightSuffix marks the values.
      const bool both = FContext.Data && FContext.Data->AnyCwt() && FContext.Data->AnyLwt();
      return std::string("SALES: Lists individual sale events.") + (both ? " " + kWeights : "");
    }
    case 1:
      return "BY MONTH: Includes all sales, using model data where there are no actuals.";
    case 2:
      return "TO DATE: Includes only historical sales for which actual data has been supplied.";
    default:
      return std::string();
  }
}

void TTransactionCells::FootNoteCell(TReportCell& ACell) const {
  ACell.Frame().SetVisible(false);
  ACell.SetColor(kFootNoteColor);
  ACell.SetAlignment(caLeft);
  ACell.SetText(FootNoteText(ACell.Row()));
}
