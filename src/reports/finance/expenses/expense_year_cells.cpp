/*
 * Draws the expense year grid and writes ticked model use and typed amounts back to the year's
 * fields. Load sets the year, plan, reference code and lock first. DataCell then finds the field
 * of a row, derives from its model state and denominator which figures to show, and asks ButtonAt
 * where a dialog button belongs. The denominator also decides which form of the amount is bold.
 * AfterEdit repeats the lock and total checks itself instead of relying on the cell's state.
 */
#include "reports/finance/expenses/expense_year_cells.h"

#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "reports/finance/cell_number.h"

namespace {

// A group label of column 0: its first row, the rows it spans and its text.
struct TGroupLabel {
  int Row, Span;
  const char* Text;
};
// Together with the boxes and the wide rows 32 to 34, these ranges cover rows 0 to 41 once each.
// Moving a row means adjusting the neighbouring ranges, the fixed rows in WideLabel and ButtonAt,
// and the interest row as well.
constexpr TGroupLabel kLabels[] = {
    {0, 3, "Wages"}, {3, 4, "Stock"}, {14, 4, "Fertiliser"}, {27, 5, "Standing"}, {35, 7, "Other"}};

// The two boxed blocks: their rows, and their two text lines on rows Text1 and Text1 + 1.
struct TBox {
  int First, Last, Text1;
  const char* Line1;
  const char* Line2;
};
// A box is not one merged cell: its rows stay separate and only the borders between them are
// hidden, so its caption needs two rows of its own, such as 9 and 10.
constexpr TBox kBoxes[] = {{7, 13, 9, "Feed, Crops", "& Grazing"}, {18, 26, 21, "Other Farm", "Working"}};

// Rows 32-34 show their own label over columns 0-1.
const char* WideLabel(int ARow) {
  switch (ARow) {
    case 32: return "Total Farm Working Expense";
    case 33: return "Depreciation";
    case 34: return "Total Farm Expenses";
    default: return nullptr;
  }
}

constexpr int kInterestRow = 36;

std::string InParentheses(const std::string& AText) {
  std::string text = "(";
  text += AText;
  text += ")";
  return text;
}

}  // namespace

// Keeps the pointers without copying anything, so the objects must live as long as the grid uses
// them. A null year leaves the data cells untouched and makes AfterEdit refuse.
void TExpenseYearCells::Load(TExpenseYear* AYear, TExpensePlan* AExp, TExpensePlanQuery* APlan,
                             const TFarmContext* AContext, int ARefCode, bool ALocked) {
  FYear = AYear;
  FExp = AExp;
  FPlan = APlan;
  FContext = AContext;
  FRefCode = ARefCode;
  FLocked = ALocked;
}

// Either flag is enough: a system year under an ordinary plan is read-only, and so is an ordinary
// year under a benchmark plan.
bool TExpenseYearCells::ReadOnlyYear() const {
  return (FYear && FYear->GetSystem()) || (FExp && FExp->GetSystemBL());
}

// Looks at the plan's flags and not at the year's, so a system year alone does not block the start
// year, although it does block the values.
bool TExpenseYearCells::StartYearEditable() const {
  return !FLocked && !(FExp && (FExp->GetSystem() || FExp->GetSystemBL()));
}

bool TExpenseYearCells::ValuesEditable() const { return !FLocked && !ReadOnlyYear(); }

std::string TExpenseYearCells::Dollar() const { return FContext ? FContext->GetDollarSign() : "$"; }

void TExpenseYearCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  TCellFrame& frame = ACell.Frame();
  // Column 8 is the last one, so its right side carries the grid's outer edge in the header as
  // well as in the data rows.
  if (col == 8) frame.Right().Shadow();
  static const double kWidths[kColCount] = {1.5, 2.0, 1.0, 0.3, 0.3, 1.0, 1.0, 1.0, 1.0};
  ACell.SetColWidth(kWidths[col]);
  if (row == 0) {
    switch (col) {
      case 0:
        ACell.SetText(InParentheses(Dollar() + "/year"));
        ACell.SetColSpan(2);
        ACell.SetRowSpan(2);
        break;
      case 2:
        ACell.SetText("Model");
        ACell.SetColSpan(3);
        // The border is hidden here and again as the top of the second header row, so "Model" and
        // "(tick to use)" read as one cell. Columns 7 and 8 do the same with their captions and
        // figures.
        frame.Bottom().Hide();
        break;
      case 5:
        ACell.SetText("Timing");
        ACell.SetRowSpan(2);
        break;
      case 6:
        ACell.SetText(Dollar() + " Total");
        ACell.SetRowSpan(2);
        break;
      case 7:
        ACell.SetText(Dollar() + " / ha");
        frame.Bottom().Hide();
        break;
      case 8:
        ACell.SetText(Dollar() + " / SU");
        frame.Bottom().Hide();
        break;
      default:
        break;
    }
    return;
  }
  if (col == 2) {
    ACell.SetText("(tick to use)");
    ACell.SetColSpan(3);
    ACell.SetBold(false);
    frame.Top().Hide();
  } else if (col >= 5) {
    ACell.SetItalic(true);
    ACell.SetBold(false);
    ACell.SetSize(9);
    frame.Top().Hide();
    // Shows the area that DataCell divides by for fields on the model; column 8 does the same with
    // the SU figure.
    if (col == 7) ACell.SetText(InParentheses(FormatPattern(TExpensePlanList::GetArea(FPlan), "0")));
    if (col == 8) ACell.SetText(InParentheses(FormatPattern(TExpensePlanList::GetSU(FRefCode, FPlan), "0")));
  }
}

void TExpenseYearCells::GroupLabel(TReportCell& ACell) const {
  const int row = ACell.Row();
  TCellFrame& frame = ACell.Frame();
  for (const TGroupLabel& label : kLabels)
    if (row >= label.Row && row < label.Row + label.Span) {
      if (row == label.Row) {
        ACell.SetText(label.Text);
        ACell.SetRowSpan(label.Span);
      }
      // This cell starts at row 35 and spans down to row 41, so the bottom shadow must be set on
      // the starting cell; a test for the last row alone would miss it.
      if (label.Row == 35) frame.Bottom().Shadow();
      return;
    }
  for (const TBox& box : kBoxes)
    if (row >= box.First && row <= box.Last) {
      if (row != box.First) frame.Top().Hide();
      if (row != box.Last) frame.Bottom().Hide();
      if (row == box.Text1) ACell.SetText(box.Line1);
      if (row == box.Text1 + 1) ACell.SetText(box.Line2);
      return;
    }
}

void TExpenseYearCells::DataCell(TReportCell& ACell) const {
  if (!FYear) return;
  const int col = ACell.Col();
  const int row = ACell.Row();
  TExpenseField* field = FYear->GetReportField(FRefCode, row);
  if (!field) return;
  TCellFrame& frame = ACell.Frame();
  if (col == 8) frame.Right().Shadow();
  if (row == TExpenseYear::kReportCount - 1) frame.Bottom().Shadow();
  const bool total = field->GetIsTotal();
  const bool model = field->GetModelState() != emNone;
  // A field may have a model value without using it: it then shows an empty tick box and takes its
  // amounts from its own getters.
  const bool onModel = model && field->GetDenom() == edModel;
  if (total) ACell.SetBold(true);
  // Remembered before the editable white is applied, so that the timing column can go back to it
  // when the model supplies the amount.
  const TColour before = ACell.Color();
  // Set ahead of the switch so that the column cases can override it; totals are left out because
  // AfterEdit refuses them.
  if (col >= 5 && !total && ValuesEditable()) {
    ACell.SetColor(kWhite);
    ACell.SetState(csEditable);
  }
  switch (col) {
    case 0:
      ACell.SetColWidth(1.5);
      if (const char* wide = WideLabel(row)) {
        ACell.SetText(wide);
        ACell.SetColSpan(2);
        ACell.SetAlignment(caCenterLeft);
      } else {
        GroupLabel(ACell);
      }
      break;
    case 1:
      ACell.SetColWidth(2.0);
      ACell.SetAlignment(caCenterLeft);
      ACell.SetText(field->GetCaption());
      break;
    case 2:
      ACell.SetColWidth(1.0);
      ACell.SetState(csSelectable);
      if (model) {
        ACell.SetBold(onModel);
        ACell.SetAlignment(caCenterRight);
        ACell.SetAsFloat(field->GetModelValue(0, -1));
        frame.Right().Hide();
      } else {
        // With no model value there is nothing to tick, so the cell takes over columns 3 and 4. On
        // the interest row it also carries the button that ButtonAt reports for column 2.
        ACell.SetColSpan(3);
        if (row == kInterestRow) {
          ACell.SetEllipsis(true);
          if (!FLocked) ACell.SetState(csEditable);
        }
      }
      break;
    case 3:
      ACell.SetColWidth(0.3);
      frame.Left().Hide();
      frame.Right().Hide();
      if (model) {
        ACell.SetStyle(csCheckBox);
        ACell.SetAsBoolean(onModel);
        // Ticking changes the field, so it needs an editable year, while the dialog buttons in
        // column 4 are blocked here by the lock alone.
        ACell.SetState(ValuesEditable() ? csEditable : csSelectable);
      }
      break;
    case 4: {
      ACell.SetColWidth(0.3);
      frame.Left().Hide();
      ACell.SetState(csSelectable);
      if (ButtonAt(4, row) != ebNone) {
        ACell.SetEllipsis(true);
        if (!FLocked) ACell.SetState(csEditable);
      }
      break;
    }
    case 5:
      ACell.SetColWidth(1.0);
      ACell.SetShrinkText(false);
      if (onModel) {
        ACell.SetText("As Incurred");
        ACell.SetColor(before);
        ACell.SetState(csSelectable);
      } else if (!total) {
        ACell.SetText(field->GetTiming().AsString());
        ACell.SetState(csSelectable);
        ACell.SetEllipsis(true);
      }
      break;
    default: {
      // A field on the model shows the model's annual value in all three forms: the field's own total reads the
      // reference month's amount alone.
      const float area = TExpensePlanList::GetArea(FPlan);
      const float su = TExpensePlanList::GetSU(FRefCode, FPlan);
      const float annual = onModel ? field->GetModelValue(0, -1) : 0;
      ACell.SetAlignment(caCenterRight);
      if (col == 6) {
        ACell.SetBold(total || field->GetDenom() == edTotal);
        ACell.SetAsFloat(onModel ? annual : field->GetTotal(FRefCode));
      } else if (col == 7) {
        ACell.SetDecimals(2);
        ACell.SetBold(total || field->GetDenom() == edPerHa);
        // A model value of 12000 on an area of 200 shows 60; an area of zero shows 0 instead of
        // dividing by it. The SU column follows the same rule.
        ACell.SetAsFloat(onModel ? (area > 0 ? annual / area : 0) : field->GetPerHa(FRefCode));
      } else {
        ACell.SetDecimals(2);
        ACell.SetBold(total || field->GetDenom() == edPerSU);
        ACell.SetAsFloat(onModel ? (su > 0 ? annual / su : 0) : field->GetPerSU(FRefCode));
      }
      break;
    }
  }
  // Comes after the switch to withdraw the editable state given earlier: the model supplies these
  // amounts, so they can be selected but not typed over.
  if (onModel && col >= 6) ACell.SetState(csSelectable);
}

// DataCell draws its column 2 and 4 buttons for the same rows as listed here. The timing test
// repeats DataCell's own condition, no total and not on the model, so the two must change
// together.
TExpenseYearCells::TButton TExpenseYearCells::ButtonAt(int ACol, int ARow) const {
  if (!FYear) return ebNone;
  TExpenseField* field = FYear->GetReportField(FRefCode, ARow);
  if (!field) return ebNone;
  if (ACol == 2 && ARow == kInterestRow) return ebInterest;
  if (ACol == 4) switch (ARow) {
      case 3: return ebHealth;
      case 4: return ebShear;
      case 5: return DialogsLocked() ? ebNone : ebVelvet;
      case 11: return DialogsLocked() ? ebNone : ebRegrass;
      case 15: return ebNitrogen;
      default: return ebNone;
    }
  if (ACol == 5 && !field->GetIsTotal() &&
      !(field->GetModelState() != emNone && field->GetDenom() == edModel))
    return ebTiming;
  return ebNone;
}

bool TExpenseYearCells::AfterEdit(TReportCellEdit& ACell) {
  if (!FYear || FLocked || ReadOnlyYear()) return false;
  TExpenseField* field = FYear->GetReportField(0, ACell.Row());
  if (!field || field->GetIsTotal()) return false;
  const int col = ACell.Col();
  if (col == 3) {
    // Only a field with a model value can be switched to the model, matching the rows where
    // DataCell draws a tick box.
    if (field->GetModelState() == emNone) return false;
    if (ACell.AsBoolean())
      field->SetDenom(edModel);
    else  // back to the form used before the model; a field that was never off the model takes a total
      field->SetDenom(field->GetLastDenom() == edModel ? edTotal : field->GetLastDenom());
    return true;
  }
  // Leaves before the text is read, so names, labels and timing texts are not taken for faulty
  // numbers.
  if (col < 6 || col > 8) return false;
  float value = 0;
  if (!ReadCellNumber(ACell, value)) return false;
  // The column decides which form receives the number: 50 typed in column 7 is stored as 50 per
  // hectare, not converted to a total here.
  if (col == 6)
    field->SetTotal(value);
  else if (col == 7)
    field->SetPerHa(value);
  else
    field->SetPerSU(value);
  return true;
}
