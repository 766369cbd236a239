/*
 * Fills the cells of a price schedule page and writes edits back to the model, with the display
 * status choosing the rows, month keys and editable cells. Update comes first: it stores the price
 * set, group, status and lock that the cell, edit and command methods read. Month columns resolve
 * in two ways: the current view turns a column into a month code of the display range, the
 * long-term views into a calendar month. StoreEdit asks EditElement whether a cell takes an edit,
 * then converts the value and calls the matching setter on the group, a class or the charges.
 */
#include "reports/finance/prices/schedule_group_view.h"

#include "common/month_code.h"
#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/price.h"
#include "model/finance/sale_charge_item.h"
#include "model/finance/sale_charges.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_price_group.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kScheduleWhite = 0xFFFFFF;
constexpr const char kScheduleInitials[] = "JFMAMJJASOND";

// The calendar month of the AIndex-th long-term column from 0: October, November ... September.
int LongTermCalMonth(int AIndex) {
  // Index 0 gives 10 (October), index 3 gives 13 - 12 = 1 (January) and index 11 gives 21 - 12 = 9
  // (September). One subtraction is enough for the twelve columns of a year.
  const int month = AIndex + 10;
  return month > 12 ? month - 12 : month;
}

// Column 4, the killing charge, is a single value and not a purchase/store/works item, so it gives
// nullptr here. Callers deal with that column themselves. The pointer refers into ACharges and is
// for immediate use.
TSaleChargeItem* ChargeItemOfCol(TSaleCharges& ACharges, int ACol) {
  switch (ACol) {
    case 1: return &ACharges.GetTransport();
    case 2: return &ACharges.GetCommission();
    case 3: return &ACharges.GetHeadage();
    default: return nullptr;
  }
}

// The row order, purchases, store sales, then works sales, has to match the row labels in
// ChargeCell and the setters chosen in StoreEdit.
float ChargeOfRow(const TSaleChargeItem& AItem, int ARow) {
  switch (ARow) {
    case 0: return AItem.GetPurchase();
    case 1: return AItem.GetStore();
    default: return AItem.GetWorks();
  }
}

}  // namespace

TDisplayStatus ScheduleDisplayStatus(bool ALongTermOnly, bool AIsLongTerm) {
  if (ALongTermOnly) return dsSimple;
  return AIsLongTerm ? dsLongTerm : dsCurrent;
}

// A group is kept only together with a price set, so a non-null FGroup implies a non-null FPrice.
// The pointers are borrowed, so Update has to run again when the model objects change.
void TScheduleGroupView::Update(TPrice* APrice, TStockPriceGroup* AGroup, TDisplayStatus AStatus, bool ALocked) {
  FPrice = APrice;
  FGroup = APrice ? AGroup : nullptr;
  FStatus = AStatus;
  FLocked = ALocked;
  // If there is no farm, or the object found is not a TFarm, the context stays null and DollarSign
  // and WorksLabel fall back to "$" and "Works".
  const auto* farm = APrice ? dynamic_cast<const TFarm*>(TFarmObject::FindFarm(APrice)) : nullptr;
  FContext = farm ? &farm->GetContext() : nullptr;
}

const TMonthRange* TScheduleGroupView::Display() const {
  return FPrice ? &FPrice->GetPriceCal().GetDisplay() : nullptr;
}

int TScheduleGroupView::MaxCol() const { return Display() ? Display()->GetCount() : 0; }

// Row 0 holds the headings and row 1 the seasonal percentages. The simple view adds an indicator
// row, the current view a market row and an indicator row, and the long-term view nothing more.
// IndicatorCell and EditElement depend on this numbering.
int TScheduleGroupView::IndicatorRows() const {
  switch (FStatus) {
    case dsSimple: return 3;
    case dsLongTerm: return 2;
    default: return 4;
  }
}

int TScheduleGroupView::ClassRows() const { return FGroup ? FGroup->GetRowCount() : 0; }

int TScheduleGroupView::CalMonthOfIndicatorCol(int ACol) { return LongTermCalMonth(ACol - 2); }

int TScheduleGroupView::CalMonthOfClassCol(int ACol) { return LongTermCalMonth(ACol - 1); }

// A code of 0 means that the column has no month. The current-view cell and edit code tests for it
// before reading or storing a month's value.
int TScheduleGroupView::DisplayCode(int AIndex) const {
  const TMonth* month = Display() ? Display()->GetMonths().GetMonth(AIndex) : nullptr;
  return month ? month->GetCode() : 0;
}

// The offset is the number of label columns: column 2 of the indicator grid and column 1 of a
// class grid both become month index 0.
int TScheduleGroupView::CodeOfCol(int ACol, int AColOffset) const { return DisplayCode(ACol - AColOffset); }

// Callers pass both keys and the status decides which one counts: the current view looks only at
// ACode, the long-term views only at ACalMonth.
std::string TScheduleGroupView::Heading(int ACalMonth, int ACode) const {
  if (FStatus == dsCurrent) {
    const TMonth* month = Display() ? Display()->GetMonthByCode(ACode) : nullptr;
    return month ? month->GetInitial() : "";
  }
  const TMonth* month = Display() ? Display()->GetCalMonth(ACalMonth) : nullptr;
  if (month) return month->GetInitial();
  // The long-term columns show all twelve months even when the display range lacks one, so the
  // letter then comes from the fixed initials: month 10 reads position 9, "O". The range check
  // keeps the position inside the string.
  return ACalMonth >= 1 && ACalMonth <= 12 ? std::string(1, kScheduleInitials[ACalMonth - 1]) : "";
}

// The test for a price set comes before GetAuto, so a page without one is simply not editable.
bool TScheduleGroupView::CanEdit() const { return !FLocked && FPrice && !FPrice->GetAuto(); }

void TScheduleGroupView::EditableLook(TReportCell& ACell, bool AEditable) const {
  if (AEditable) {
    ACell.SetColor(kScheduleWhite);
    ACell.SetState(csEditable);
  } else {
    ACell.SetState(csSelectable);
  }
}

std::string TScheduleGroupView::DollarSign() const { return FContext ? FContext->GetDollarSign() : "$"; }

std::string TScheduleGroupView::WorksLabel() const { return FContext ? FContext->GetLabelWorks() : "Works"; }

// The indicator grid.

void TScheduleGroupView::IndicatorHeaderCell(TReportCell& ACell) const {
  FLooks.Header1(ACell);
  if (ACell.Col() == 0) {
    // The title spans the two label columns and the month columns: with 12 months in the display
    // range, 12 + 2 = 14.
    ACell.SetColSpan(MaxCol() + 2);
    ACell.SetColWidth(1.5);
    const TStockPriceClass* indicator = FGroup ? FGroup->GetIndicatorClass() : nullptr;
    ACell.SetText("Indicator Price -- " + (indicator ? indicator->GetCaption() : std::string()));
  } else if (ACell.Col() == 1) {
    ACell.SetColWidth(2);
  }
}

// The branches run from the most special cell to the most general: the base indicator, then labels
// and headings, then month data. Each returns when done, so a later branch may assume that the
// earlier ones did not apply.
void TScheduleGroupView::IndicatorCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  const bool longTerm = FStatus != dsCurrent;
  // This has to come before the label branch below, which would otherwise take column 0 and make
  // the cell display-only.
  if (col == 0 && row == 2 && FStatus == dsSimple) {
    // The base indicator: editable also for an automatic set.
    FLooks.Data(ACell);
    ACell.SetColWidth(1.5);
    ACell.SetDecimals(2);
    ACell.SetBold(true);
    EditableLook(ACell, !FLocked && FGroup);
    if (FGroup) ACell.SetAsFloat(FGroup->GetBaseIndicator());
    return;
  }
  if (col <= 1 || row == 0) {
    FLooks.Header2(ACell);
    ACell.SetState(csDisplay);
    if (col == 0) {
      ACell.SetColWidth(1.5);
      ACell.SetBold(true);
      // "Season" over "Average" reads as one block.
      if (row == 0) ACell.Frame().Bottom().Hide();
      if (row == 1) {
        ACell.Frame().Top().Hide();
        if (FStatus == dsLongTerm) ACell.Frame().Bottom().Hide();
      }
      switch (row) {
        case 0: ACell.SetText(FStatus == dsLongTerm ? "Long Term" : "Season"); break;
        case 1: ACell.SetText(FStatus == dsLongTerm ? "(default)" : "Average"); break;
        // Row 3 exists only in the current view, where the average indicator stands under the
        // "Average" label as a display-only figure.
        case 3:
          ACell.SetDecimals(2);
          if (FGroup) ACell.SetAsFloat(FGroup->GetAvgIndicator1());
          break;
        default: break;
      }
      return;
    }
    if (col == 1) {
      ACell.SetColWidth(2);
      const std::string indicator = "Indicator (" + DollarSign() + "/kg)";
      switch (row) {
        case 0:
          ACell.SetBold(true);
          ACell.SetText("Adjust");
          break;
        case 1:
          ACell.SetAlignment(caCenterRight);
          ACell.SetText("Seasonal (%)");
          break;
        case 2:
          // The simple view has no market row, so its row 2 is already the indicator row and takes
          // the label that the current view shows in row 3.
          ACell.SetAlignment(FStatus == dsSimple ? caCenter : caCenterRight);
          ACell.SetText(FStatus == dsSimple ? indicator : "Market (%)");
          break;
        default: ACell.SetText(indicator); break;
      }
      return;
    }
    ACell.SetText(Heading(CalMonthOfIndicatorCol(col), CodeOfCol(col, 2)));
    return;
  }
  FLooks.Data(ACell);
  ACell.SetBlankZero(true);
  if (!FGroup) return;
  if (longTerm) {
    const int month = CalMonthOfIndicatorCol(col);
    if (row == 1) {
      ACell.SetDecimals(0);
      EditableLook(ACell, CanEdit());
      // Factors are stored as fractions and shown as percentages: 1.05 appears as 105. StoreEdit
      // divides by 100 to reverse this.
      ACell.SetAsFloat(FGroup->GetLTSeasonal(month) * 100.0);
    } else if (row == 2) {
      ACell.SetDecimals(2);
      ACell.SetState(csSelectable);
      // The month's indicator is derived here and is not stored, so the cell can be selected but
      // not edited. A base of 6.00 with a factor of 1.05 shows 6.30.
      ACell.SetAsFloat(static_cast<double>(FGroup->GetBaseIndicator()) * FGroup->GetLTSeasonal(month));
    }
    return;
  }
  const int code = CodeOfCol(col, 2);
  if (code == 0) return;
  // An own indicator affects all three data rows: it makes the two percentages read-only and turns
  // the indicator itself bold.
  const bool ownIndicator = FGroup->GetHasIndicator(code);
  switch (row) {
    case 1:
    case 2: {
      const bool own = row == 1 ? FGroup->GetHasSeasonal(code) : FGroup->GetHasMarket(code);
      ACell.SetDecimals(0);
      ACell.SetAsFloat((row == 1 ? FGroup->GetSeasonal(code) : FGroup->GetMarket(code)) * 100.0);
      if (ownIndicator) {
        // Fixed by the month's own indicator.
        ACell.SetState(csSelectable);
        ACell.SetTextColor(clGrayText);
        return;
      }
      EditableLook(ACell, CanEdit());
      // Bold marks a value set for this very month, grey text one that the month does not hold
      // itself. The indicator row and the class grids use the same convention.
      ACell.SetBold(own);
      if (!own) ACell.SetTextColor(clGrayText);
      return;
    }
    case 3:
      ACell.SetDecimals(2);
      ACell.SetAsFloat(FGroup->GetIndicator(code));
      EditableLook(ACell, CanEdit());
      ACell.SetBold(ownIndicator);
      if (!ownIndicator) ACell.SetTextColor(clGrayText);
      return;
    default: return;
  }
}

// The class grids.

void TScheduleGroupView::ClassHeaderCell(TReportCell& ACell, int AGroup) const {
  FLooks.Header1(ACell);
  if (ACell.Col() != 0) return;
  // The class grids have one label column before the months, so the span is one more than the
  // month count, where the indicator grid needs two.
  ACell.SetColSpan(MaxCol() + 1);
  ACell.SetColWidth(3.5);
  ACell.SetText(AGroup == 0 ? "Prices / kg" : "Relativities");
}

void TScheduleGroupView::ClassCell(TReportCell& ACell, int AGroup) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  // A row without a class is a heading row. Without a group that is true of every row, so the grid
  // then shows headings only.
  TStockPriceClass* stockClass = FGroup ? FGroup->GetRowClass(row) : nullptr;
  if (!stockClass) {
    FLooks.Header1(ACell);
    if (col == 0) {
      ACell.SetColWidth(3.5);
      ACell.SetBold(true);
      // Row 0 heads the works classes, and any later row without a class heads the store classes.
      const bool works = row == 0;
      if (AGroup == 0)
        ACell.SetText(works ? WorksLabel() + "  ( " + DollarSign() + "/kg Cwt )"
                            : "Store  ( " + DollarSign() + "/kg Lwt )");
      else
        ACell.SetText(works ? WorksLabel() + "  ( /kg Cwt )" : "Store  ( /kg Lwt )");
    } else {
      ACell.SetText(Heading(CalMonthOfClassCol(col), CodeOfCol(col, 1)));
    }
    return;
  }
  if (col == 0) {
    FLooks.Header2(ACell);
    ACell.SetColWidth(3.5);
    ACell.SetText(stockClass->GetCaption());
    if (AGroup == 0 && stockClass->GetIsWorks()) ACell.SetEllipsis(true);
    return;
  }
  FLooks.Data(ACell);
  ACell.SetBlankZero(true);
  ACell.SetDecimals(2);
  const int month = CalMonthOfClassCol(col);
  const int code = CodeOfCol(col, 1);
  // Only the current view needs a month code. The long-term views read by calendar month and go on
  // even when the code is 0.
  if (FStatus == dsCurrent && code == 0) return;
  if (AGroup == 0) {
    // Prices per kg: editable also for an automatic set; the long-term view of a group with current prices has none.
    if (FStatus == dsLongTerm) {
      ACell.SetState(csSelectable);
      return;
    }
    const bool simple = FStatus == dsSimple;
    // The simple view reads prices and overrides by calendar month, the current view by month
    // code. The two keys are not interchangeable.
    ACell.SetAsFloat(simple ? stockClass->GetLTPricePerKg(month) : stockClass->GetPricePerKg(code));
    const bool own = simple ? stockClass->GetHasLTPriceOverride(month) : stockClass->GetHasPriceOverride(code);
    EditableLook(ACell, !FLocked);
    ACell.SetBold(own);
    if (!own) ACell.SetTextColor(clGrayText);
  } else if (FStatus == dsCurrent) {
    ACell.SetAsFloat(stockClass->GetRelativity(code));
    // While the month has a price override, its relativity stays visible but cannot be edited.
    // Clearing the price cell, which stores -1, removes the override.
    if (stockClass->GetHasPriceOverride(code)) {
      ACell.SetState(csSelectable);
      ACell.SetTextColor(clBlack);
    } else {
      EditableLook(ACell, CanEdit());
      const bool own = stockClass->GetHasRelativity(code);
      ACell.SetBold(own);
      if (!own) ACell.SetTextColor(clGrayText);
    }
  } else {
    ACell.SetAsFloat(stockClass->GetLTRelativity(month));
    // A long-term price override blocks the relativity only in the simple view, the one long-term
    // view whose price cells take edits.
    if (FStatus == dsSimple && stockClass->GetHasLTPriceOverride(month)) {
      ACell.SetState(csSelectable);
      ACell.SetTextColor(clBlack);
    } else {
      EditableLook(ACell, CanEdit());
    }
  }
  // This has to stay last, because it replaces the state, text colour and bold that the branches
  // above have just set for the row.
  if (row == 1) {
    // The first works class prices as the indicator itself.
    FLooks.Data(ACell);
    ACell.SetState(csSelectable);
    ACell.SetTextColor(clBlack);
    ACell.SetBold(false);
  }
}

// The charges grid.

void TScheduleGroupView::ChargeHeaderCell(TReportCell& ACell) const {
  FLooks.Header1(ACell);
  ACell.SetColWidth(1.5);
  ACell.SetBlankZero(true);
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (row == 0) {
    if (col == 0) {
      ACell.SetColSpan(5);
      ACell.SetText("Charges");
    }
    return;
  }
  if (col == 0) {
    // The corner cell covers both heading rows. In the other columns rows 1 and 2 hide the border
    // between them, so that the name and its unit read as one heading.
    if (row == 1) ACell.SetRowSpan(2);
    return;
  }
  if (row == 1) {
    static const char* const kHeads[] = {"Transport", "Commission", "Headage", "Killing"};
    ACell.Frame().Bottom().Hide();
    // Columns 1 to 4 map to entries 0 to 3, and column 0 has already returned above.
    ACell.SetText(kHeads[col - 1]);
    return;
  }
  ACell.Frame().Top().Hide();
  ACell.SetBold(false);
  const std::string perHead = DollarSign() + "/head";
  ACell.SetText(col == 2 ? "% of gross" : perHead);
}

void TScheduleGroupView::ChargeCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (col == 0) {
    FLooks.Header2(ACell);
    ACell.SetColWidth(1.5);
    static const char* const kRows[] = {"Purchases", "Store Sales"};
    ACell.SetText(row < 2 ? kRows[row] : WorksLabel() + " Sales");
    return;
  }
  FLooks.Data(ACell);
  ACell.SetColWidth(1.5);
  ACell.SetBlankZero(true);
  ACell.SetDecimals(2);
  // The killing charge applies to works sales alone, so its purchase and store cells are shaded.
  // EditElement refuses the same two cells.
  if (col == 4 && row < 2) {
    ACell.SetShaded(true);
    ACell.SetState(csSelectable);
    return;
  }
  EditableLook(ACell, CanEdit());
  if (!FGroup) return;
  TSaleCharges& charges = FGroup->GetCharges();
  if (col == 4)
    ACell.SetAsFloat(charges.GetKillCharge());
  else if (const TSaleChargeItem* item = ChargeItemOfCol(charges, col))
    ACell.SetAsFloat(ChargeOfRow(*item, row));
}

// The sample line.

std::string TScheduleGroupView::SampleText() const { return FGroup ? FGroup->GetSampleString() : ""; }

// The price is worked out afresh on each call from the group's sample class and month and the
// class's sample weight, so it follows edits without any stored result.
std::string TScheduleGroupView::SamplePriceText() const {
  const TStockPriceClass* sample = FGroup ? FGroup->GetSampleClass() : nullptr;
  if (!sample) return {};
  // As a sale: neither a purchase nor a transfer.
  const float perHead = sample->PricePerHead(FGroup->GetSampleMonthCode(), sample->GetSampleWt(), false, false);
  return DollarSign() + " " + FormatPattern(perHead, ",0.00") + " / head";
}

void TScheduleGroupView::SampleCell(TReportCell& ACell) const {
  FLooks.Data(ACell);
  ACell.SetState(csDisplay);
  switch (ACell.Col()) {
    case 0:
      ACell.SetBold(true);
      ACell.SetAlignment(caCenterLeft);
      ACell.SetText("Net Sample Price");
      break;
    case 1:
      ACell.SetColWidth(2);
      ACell.SetAlignment(caCenter);
      ACell.SetText(SampleText());
      break;
    default:
      ACell.SetBold(true);
      ACell.SetAlignment(caCenterRight);
      ACell.SetText(SamplePriceText());
      break;
  }
}

// The long-term view changes only the sample class and leaves the sample month alone, since its
// columns stand for defaults and not for a dated month.
void TScheduleGroupView::SelectSample(int ACol, int ARow) const {
  if (!FGroup || ACol < 1) return;
  if (FStatus == dsSimple) {
    // The calendar month is looked up in the display range to get a dated code. If the range lacks
    // that month, the previous sample month stays.
    const TMonth* month = Display() ? Display()->GetCalMonth(CalMonthOfClassCol(ACol)) : nullptr;
    if (month) FGroup->SetSampleMonthCode(month->GetCode());
  } else if (FStatus == dsCurrent) {
    if (const int code = CodeOfCol(ACol, 1)) FGroup->SetSampleMonthCode(code);
  }
  FGroup->SetSampleClass(FGroup->GetRowClass(ARow));
}

// Edits.

std::string TScheduleGroupView::EditElement(TScheduleGrid AGrid, int ACol, int ARow) const {
  if (!FGroup) return {};
  switch (AGrid) {
    case sgIndicator:
      if (ACol == 0) return ARow == 2 && FStatus == dsSimple ? "Seasonal Average" : "";
      if (ACol < 2) return {};
      if (ARow == 1) return FStatus == dsLongTerm ? "LT Seasonal %" : "Seasonal %";
      // In the long-term views the seasonal row is the only month row that takes an edit, so
      // everything below this line is for the current view.
      if (FStatus != dsCurrent) return {};
      if (ARow == 2) return "Market %";
      if (ARow == 3) return "Indicator " + DollarSign();
      return {};
    case sgPrices:
      if (ACol < 1 || !FGroup->GetRowClass(ARow) || FStatus == dsLongTerm) return {};
      return "Price";
    case sgRelativities:
      if (ACol < 1 || !FGroup->GetRowClass(ARow)) return {};
      return FStatus == dsCurrent ? "Relativity" : "LT Relativity";
    case sgCharges:
      if (ARow < 0 || ARow > 2) return {};
      switch (ACol) {
        case 1: return "Transport Charge";
        case 2: return "Commission";
        case 3: return "Headage";
        case 4: return ARow == 2 ? "Kill Charge" : "";
        default: return {};
      }
  }
  return {};
}

void TScheduleGroupView::StoreEdit(TScheduleGrid AGrid, int ACol, int ARow, double AValue, bool AEmpty) const {
  // Passing this gate proves that there is a group, that a price or relativity row has a class,
  // and that a charge cell lies in columns 1 to 4 and rows 0 to 2. The code below dereferences
  // without further checks on that basis.
  if (EditElement(AGrid, ACol, ARow).empty()) return;
  const auto value = static_cast<float>(AValue);
  switch (AGrid) {
    case sgIndicator: {
      if (ACol == 0) {
        FGroup->SetBaseIndicator(value);
        return;
      }
      if (FStatus != dsCurrent) {
        // A typed 105 is stored as 1.05. The division is done in double and only the result is
        // narrowed to float.
        FGroup->SetLTSeasonal(CalMonthOfIndicatorCol(ACol), static_cast<float>(AValue / 100));
        return;
      }
      const int code = CodeOfCol(ACol, 2);
      if (code == 0) return;
      if (ARow == 1) {
        FGroup->SetSeasonal(code, static_cast<float>(AValue / 100));
      } else if (ARow == 2) {
        FGroup->SetMarket(code, static_cast<float>(AValue / 100));
      } else {
        FGroup->SetIndicator(code, value);
        // The month keeps the seasonal factor it was priced with, whatever its calendar month's factor becomes.
        if (!FGroup->GetHasSeasonal(code)) FGroup->SetSeasonal(code, FGroup->GetSeasonal(code));
      }
      return;
    }
    case sgPrices: {
      TStockPriceClass* stockClass = FGroup->GetRowClass(ARow);
      // Emptiness matters only for prices: a blank cell stores -1, no override, while a typed 0 is
      // stored as a price of 0. Elsewhere AValue is used as it comes.
      const float price = AEmpty ? -1.0f : value;
      if (FStatus == dsSimple)
        stockClass->SetLTPriceOverride(CalMonthOfClassCol(ACol), price);
      else if (const int code = CodeOfCol(ACol, 1))
        stockClass->SetPriceOverride(code, price);
      return;
    }
    case sgRelativities: {
      TStockPriceClass* stockClass = FGroup->GetRowClass(ARow);
      if (FStatus != dsCurrent)
        stockClass->SetLTRelativity(CalMonthOfClassCol(ACol), value);
      else if (const int code = CodeOfCol(ACol, 1))
        stockClass->SetRelativity(code, value);
      return;
    }
    case sgCharges: {
      TSaleCharges& charges = FGroup->GetCharges();
      // Column 4 has to be handled first, because ChargeItemOfCol returns nullptr for it and the
      // item is used below without a test.
      if (ACol == 4) {
        charges.SetKillCharge(value);
        return;
      }
      TSaleChargeItem* item = ChargeItemOfCol(charges, ACol);
      if (ARow == 0)
        item->SetPurchase(value);
      else if (ARow == 1)
        item->SetStore(value);
      else
        item->SetWorks(value);
      return;
    }
  }
}

// Commands.

TScheduleGroupView::TCommandStates TScheduleGroupView::CommandStates() const {
  TCommandStates states;
  if (!FGroup || MaxCol() == 0) return states;
  const int first = DisplayCode(0);
  const int last = DisplayCode(MaxCol() - 1);
  // A data month of 0 means no data and leaves the flags false. With 202307 to 202406 on display
  // and data from 202304 to 202406, the first-month and clear-before flags become true, while the
  // last-month and clear-after flags stay false. Data that starts after the first displayed month
  // sets the first-month flag but leaves nothing to clear before it.
  const auto fill = [&](int AFirstData, int ALastData, bool& AFirst, bool& ALast, bool& ABefore, bool& AAfter) {
    AFirst = AFirstData > 0 && AFirstData != first;
    ABefore = AFirstData > 0 && AFirstData < first;
    ALast = ALastData > 0 && ALastData != last;
    AAfter = last < ALastData;
  };
  fill(FGroup->GetFirstIndicatorMonth(), FGroup->GetLastIndicatorMonth(), states.FirstInd, states.LastInd,
       states.ClearBeforeInd, states.ClearAfterInd);
  fill(FGroup->GetFirstRelativityMonth(), FGroup->GetLastRelativityMonth(), states.FirstRel, states.LastRel,
       states.ClearBeforeRel, states.ClearAfterRel);
  // Clearing changes the schedule, so a locked page or an automatic set turns off just the four
  // clear flags and leaves the first and last flags as computed.
  if (FLocked || (FPrice && FPrice->GetAuto()))
    states.ClearBeforeInd = states.ClearAfterInd = states.ClearBeforeRel = states.ClearAfterRel = false;
  return states;
}

std::string TScheduleGroupView::ClearBeforeCaption() const {
  const TMonth* month = Display() ? Display()->GetMonths().GetFirst() : nullptr;
  return "Clear all &before " + (month ? month->GetLongCaption() : std::string());
}

std::string TScheduleGroupView::ClearAfterCaption() const {
  const TMonth* month = Display() ? Display()->GetMonths().GetLast() : nullptr;
  return "Clear all &after " + (month ? month->GetLongCaption() : std::string());
}

// Subtracting 100 from a month code goes back one year: 202406 becomes 202306, and the month after
// it is 202307, which starts a twelve-month range.
int TScheduleGroupView::StartEndingOn(int ALastCode) { return NextMonthCode(ALastCode - 100); }

TStockPriceClass* TScheduleGroupView::WorksClassOfRow(int ARow) const {
  TStockPriceClass* stockClass = FGroup ? FGroup->GetRowClass(ARow) : nullptr;
  return stockClass && stockClass->GetIsWorks() ? stockClass : nullptr;
}
