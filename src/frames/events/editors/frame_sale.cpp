/*
 * Builds the sale editor on top of the disposal editor, lays it out for each event and writes
 * typed values back to the sale. Refresh finds the sale, places the rows, calls LoadSaleDetails
 * for the values and then applies the locks; RefreshValues repeats the values alone. What is shown
 * and stored belongs to the age group that ShownGroup returns for the current view. The grades
 * table holds no text of its own: it asks GetGradeCell for each cell, which reads the sale through
 * GradeCellText. FSale and FContext are null until Refresh has found them, and the methods that
 * use them check first.
 */
#include "frames/events/editors/frame_sale.h"

#include <QLabel>

#include <string>
#include <utility>

#include "common/number_format.h"
#include "common/series/missing_single.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/sale_rules.h"
#include "frames/events/rules/transaction_view_rules.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/sale.h"
#include "model/events/sale_grades.h"
#include "model/stock/mob.h"

namespace {

constexpr int kSaleCaption = 46;   // pixels
constexpr int kSaleField = 62;     // pixels
constexpr int kSaleRow = 21;       // pixels
// Must agree with the headings and the column cases in GradeCellText, which run from 0 to 5.
constexpr int kGradeCols = 6;
constexpr TColour kGradeCream = 0xF0FBFF;
constexpr int kBottomRightHeight = 112;  // pixels: room for the withholding note

}  // namespace

TFrameSale::TFrameSale(QWidget* AOwner) : TFrameDispose(AOwner) {
  edtDraft->SetCaption("Draft");
  edtDest = AddListField(Panel3, 2, 66, 26, 151, "To");
  edtDest->SetOnValidate([this](QWidget&) { edtDestValidate(); });
  const int modelLeft = 2 + kSaleCaption;
  // With a caption of 46 and a field of 62, the model column starts at 48 and the actual one at 48
  // + 62 + 2 = 112. Refresh repeats this sum for the headings, so the two must change together.
  const int actualLeft = modelLeft + kSaleField + 2;
  lblModel = new QLabel(QStringLiteral("Model"), Panel3);
  lblModel->setAlignment(Qt::AlignCenter);
  lblOverride = new QLabel(QStringLiteral("Actual"), Panel3);
  lblOverride->setAlignment(Qt::AlignCenter);
  lblCarcass = new QLabel(QStringLiteral("Live"), Panel3);
  // The fields are made at height 0 because their row depends on where the sell rule ends; Refresh
  // moves them down and keeps the x given here.
  const auto addRow = [&](const char* ACaption, int ADecimals, TNumPanel*& AModel, TNumPanel*& AActual) {
    AModel = AddNumField(Panel3, 2, 0, kSaleCaption, kSaleField, ACaption, ADecimals);
    AModel->SetReadOnly(true);
    AActual = AddNumField(Panel3, actualLeft, 0, 0, kSaleField, "", ADecimals);
  };
  addRow("Weight", 1, edtSellWt, edtActualSellWt);
  edtSellWt->SetSuffix("kg");
  edtActualSellWt->SetSuffix("kg");
  addRow("$/kg", 2, edtSellPricePerKg, edtActualPricePerKg);
  addRow("$/head", 2, edtSellPricePerHead, edtActualPricePerHead);
  addRow("$ Total", 0, edtSellTotPrice, edtActualPriceTotal);
  // Lets a price be blank, which StoreActualPrice reads as no actual price. The weight is not
  // included: its handler stores a plain value with no missing state.
  for (TNumPanel* field : {edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal})
    field->SetAllowMissing(true);
  edtActualSellWt->SetOnValidate([this](QWidget&) { edtActualSellWtValidate(); });
  edtActualPricePerKg->SetOnValidate([this](QWidget&) { edtActualPricePerKgValidate(); });
  edtActualPricePerHead->SetOnValidate([this](QWidget&) { edtActualPricePerHeadValidate(); });
  edtActualPriceTotal->SetOnValidate([this](QWidget&) { edtActualPriceTotalValidate(); });
  lblPast1 = new QLabel(Panel3);
  lblPast1->setWordWrap(true);
  lblPast1->hide();
  pnlBottomRight->resize(pnlBottomRight->width(), kBottomRightHeight);
  lblWithholding = new QLabel(QStringLiteral("NB. Sale is in withholding period."), pnlBottomRight);
  // Ends at 93 + 16 = 109, inside the 112 pixels given to the panel above.
  lblWithholding->setGeometry(2, 93, 180, 16);
  lblWithholding->hide();
  btnGrades = new TPanelButton(pnlBottomRight);
  btnGrades->SetCaption("Grades");
  btnGrades->setGeometry(2, 1, 50, 16);
  btnGrades->SetOnClick([this](QWidget&) {
    // The button state is flipped before the handler runs, because btnGradesClick reads it to
    // decide which view to show.
    btnGrades->SetDown(!btnGrades->GetDown());
    btnGradesClick();
  });
  QuorReportGrades = new TQuorReport(PanelFront);
  QuorReportGrades->SetBorder(false);
  QuorReportGrades->SetReadOnly(true);
  QuorReportGrades->SetGroupCount(1);
  TQuorReportGroup& group = QuorReportGrades->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(kGradeCols);
  // A starting size; Refresh sets the real number of rows for a works sale. Rows beyond the grades
  // come out empty.
  group.Data().SetRowCount(10);
  group.Data().SetColCount(kGradeCols);
  group.Total().SetRowCount(1);
  group.Total().SetColCount(kGradeCols);
  group.FootNote().SetRowCount(0);
  // Cells are fetched when the table refreshes, so a change in the grades needs a Refresh of the
  // table to be seen.
  QuorReportGrades->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetGradeCell(ACell); };
  TAlignLayout::SetAlign(*QuorReportGrades, alClient);
  PanelFront->AlignLayout().addWidget(QuorReportGrades);
  QuorReportGrades->hide();
  edtActualSellWt->SetDisplayZero(false);
  Title().SetPageName("Sale");
}

TFrameSale::~TFrameSale() { DeleteFields(*Panel3); }

const TViewFrameClass& TFrameSale::FrameSaleClass() {
  static const TViewFrameClass kClass{"TFrameSale", [](QWidget* AOwner) { return new TFrameSale(AOwner); },
                                      &FrameDisposeClass()};
  return kClass;
}

const TViewFrameClass& TFrameSale::GetFrameClass() const { return FrameSaleClass(); }

void TFrameSale::ClearSelObject() {
  TFrameDispose::ClearSelObject();
  FSale = nullptr;
  FContext = nullptr;
}

// Null without a sale, and otherwise whatever the sale holds for the age in view. Callers that get
// a group can therefore rely on FSale being set.
TDisposeAge* TFrameSale::ShownGroup() const { return FSale ? FSale->GetSold(GetViewAge()) : nullptr; }

void TFrameSale::Refresh() {
  TFrameDispose::Refresh();
  FSale = dynamic_cast<TSale*>(FEvent);
  TFarm* farm = FSale ? FSale->GetAncestor<TFarm>() : nullptr;
  // The mob is needed too, since it gives the number of decimals for the weights. Without any one
  // of the three, the layout and values stay as they were.
  if (!FSale || !farm || !FMob) return;
  FLongTerm = farm->GetLongTerm();
  FContext = &farm->GetContext();

  // The destination sits below the sell rule, the value columns below it.
  const int destTop = edtSell->y() + edtSource->y() + edtSell->height();
  edtDest->move(edtDest->x(), destTop);
  // With destTop at 80, the headings go to 103, the four rows to 118, 139, 160 and 181, and the
  // note on the past rule to 203.
  const int headTop = destTop + kSaleRow + 2;
  const int modelLeft = 2 + kSaleCaption;
  const int actualLeft = modelLeft + kSaleField + 2;
  lblCarcass->setGeometry(2, headTop, kSaleCaption, 14);
  lblModel->setGeometry(modelLeft, headTop, kSaleField, 14);
  lblOverride->setGeometry(actualLeft, headTop, kSaleField, 14);
  int top = headTop + 15;
  for (auto [model, actual] : {std::pair{edtSellWt, edtActualSellWt}, std::pair{edtSellPricePerKg, edtActualPricePerKg},
                               std::pair{edtSellPricePerHead, edtActualPricePerHead},
                               std::pair{edtSellTotPrice, edtActualPriceTotal}}) {
    model->move(model->x(), top);
    actual->move(actual->x(), top);
    top += kSaleRow;
  }
  lblPast1->setGeometry(2, top + 1, 176, 28);

  // Needs FSale and FContext set above. It comes before the locks below because it sets the
  // read-only state of the actual prices itself.
  LoadSaleDetails();
  if (const TPlan* plan = FSale->GetAncestor<TPlan>())
    lblOverride->setText(QString::fromStdString(plan->GetOverrideLabel()));
  const std::string dollar = FContext->GetDollarSign();
  edtSellPricePerKg->SetCaption(dollar + "/kg");
  edtSellPricePerHead->SetCaption(dollar + "/head");
  edtSellTotPrice->SetCaption(dollar + " Total");

  const TCalendar& cal = farm->GetCalendar();
  const int saleMonth = FSale->GetMonthCode();
  const int current = cal.GetCurrent1Code();
  // The sale month and the current month are both month codes from the model; the same pair words
  // the note, so the note matches the decision.
  const bool frozen = SaleRuleFrozen(FLongTerm, saleMonth, current);
  if (frozen) edtSell->SetReadOnly(true);
  lblPast1->setVisible(frozen);
  if (frozen) lblPast1->setText(QString::fromStdString(PastRuleText(saleMonth, current)));

  const bool locked = GetLocked();
  const bool hasCRS = FSale->GetCRS().GetAny();
  const bool fromFarmIQ = FSale->GetEventSource().GetSource() == esFarmIQ;
  // A CRS link does not lock the destination, although it does lock the actual weight and prices
  // below.
  edtDest->SetReadOnly(locked || fromFarmIQ);
  if (locked || hasCRS) edtActualSellWt->SetReadOnly(true);
  SetReadOnlyColors({edtActualSellWt, edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal},
                    locked || hasCRS || fromFarmIQ);
  // Only a works sale resizes the table; for other destinations it keeps its earlier row count.
  // The total is a band of its own and is not counted here.
  if (FSale->GetDest() == sdWorks) QuorReportGrades->GetGroups(0).Data().SetRowCount(FSale->GetGrades().GetCount());
  QuorReportGrades->Refresh(true);
}

void TFrameSale::RefreshValues() {
  TFrameDispose::RefreshValues();
  if (FSale) LoadSaleDetails();
}

// Fills everything that depends on the age in view or on the sale's values, without moving any
// field. Leaves the screen untouched unless the sale, mob, group and context are all present.
void TFrameSale::LoadSaleDetails() {
  TDisposeAge* group = ShownGroup();
  if (!FSale || !FMob || !group || !FContext) return;
  const TLoadingScope loading(*this);
  const bool works = FSale->GetDest() == sdWorks;
  const bool offspringSale = FSale->GetIsOffspring();
  const bool offspringView = GetViewAge() == 1;
  const bool grades = GradesEnabled(works, offspringSale, offspringView);
  btnGrades->SetEnabled(grades);
  // If the table is open when grades stop being available, it is closed here. Otherwise it would
  // keep covering the normal fields with a disabled button as the way back.
  if (!grades && btnGrades->GetDown()) {
    btnGrades->SetDown(false);
    btnGradesClick();
  }
  // Item 0 is the store and item 1 the works; edtDestValidate relies on this order. The items are
  // set before the index, which refers to them.
  edtDest->SetItems({"Store", FContext->GetLabelWorks()});
  edtDest->SetItemIndex(DestItemForSaleDest(FSale->GetDest()));
  lblCarcass->setText(QString::fromStdString(CarcassCaption(works, offspringSale, offspringView)));

  const int decimals = FMob->GetDisplayLwtDecimals();
  edtSellWt->SetDecimals(decimals);
  edtActualSellWt->SetDecimals(decimals);
  edtSellWt->SetValue(group->GetModelWt());
  edtActualSellWt->SetValue(group->GetActualWt());

  const bool locked = GetLocked();
  const bool hasCRS = FSale->GetCRS().GetAny();
  // Any destination but a transfer counts as priced. BoldField in the result picks the form typed
  // last.
  const TPriceDisplay d =
      PriceDisplay(FSale->GetDest() != sdTransfer, group->GetHasActualPrice(), locked || hasCRS, group->GetUserField());
  // Replaces just the model prices with zeros; the actual prices are governed separately by
  // ActualMissing.
  if (d.AllZero) {
    for (TNumPanel* field : {edtSellPricePerKg, edtSellPricePerHead, edtSellTotPrice}) field->SetValue(0);
  } else {
    edtSellPricePerKg->SetValue(group->GetModelPricePerKg());
    edtSellPricePerHead->SetValue(group->GetModelPricePerHead());
    edtSellTotPrice->SetValue(group->GetModelPriceTotal());
  }
  ShowMaybeMissing(*edtActualPricePerKg, group->GetActualPricePerKg(), d.ActualMissing);
  ShowMaybeMissing(*edtActualPricePerHead, group->GetActualPricePerHead(), d.ActualMissing);
  ShowMaybeMissing(*edtActualPriceTotal, group->GetActualPriceTotal(), d.ActualMissing);
  for (TNumPanel* field : {edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal})
    field->SetReadOnly(d.ActualReadOnly);
  // The numbers follow the row order: 0 is per kg, 1 per head and 2 the total. With BoldField at 1
  // only the per head field is bold, and any other number leaves all three plain.
  edtActualPricePerKg->SetBold(d.BoldField == 0);
  edtActualPricePerHead->SetBold(d.BoldField == 1);
  edtActualPriceTotal->SetBold(d.BoldField == 2);

  const TEventList* events = FSale->GetAncestor<TEventList>();
  // The sale date is checked against the event list that holds this sale; a sale without such a
  // list shows no note.
  lblWithholding->setVisible(events && events->WithholdOn(FSale->GetEventDate()));
}

void TFrameSale::edtDestValidate() {
  if (!FSale) return;
  const int item = edtDest->GetItemIndex();
  // Any index other than 0 or 1, such as no selection, leaves the destination as it was.
  if (item == 0 || item == 1) FSale->SetDest(item == 0 ? sdStore : sdWorks);
  FSale->UpdateActualFlag();
}

void TFrameSale::edtActualSellWtValidate() {
  // A null group also covers a missing sale, so FSale needs no check of its own further down.
  TDisposeAge* group = ShownGroup();
  if (!group) return;
  group->SetActualWt(edtActualSellWt->GetValue());
  FLastUsedControl = edtActualSellWt;
  FSale->UpdateActualFlag();
}

// Shared by the three price handlers, which pass their own field and the matching setter. The
// value is stored first, then whether it exists, and the actual flag is updated last so that it
// sees both.
void TFrameSale::StoreActualPrice(TNumPanel& AField, void (TDisposeAge::*ASetter)(float)) {
  TDisposeAge* group = ShownGroup();
  if (!group) return;
  (group->*ASetter)(AField.GetValue());
  // A blank field removes the actual price; the model derives the other two forms from the one typed.
  group->GetActualPriceLeaf().SetExists(!AField.GetIsMissing());
  FLastUsedControl = &AField;
  FSale->UpdateActualFlag();
}

void TFrameSale::edtActualPricePerKgValidate() {
  StoreActualPrice(*edtActualPricePerKg, &TDisposeAge::SetActualPricePerKg);
}

void TFrameSale::edtActualPricePerHeadValidate() {
  StoreActualPrice(*edtActualPricePerHead, &TDisposeAge::SetActualPricePerHead);
}

void TFrameSale::edtActualPriceTotalValidate() {
  StoreActualPrice(*edtActualPriceTotal, &TDisposeAge::SetActualPriceTotal);
}

// Follows the button's state and does not change it, so callers set the state first. Panel1 and
// the table swap places, and the table is refreshed on opening because its cells may be out of
// date.
void TFrameSale::btnGradesClick() {
  const bool down = btnGrades->GetDown();
  Panel1->setVisible(!down);
  QuorReportGrades->setVisible(down);
  if (down) QuorReportGrades->Refresh(true);
}

std::string TFrameSale::GradeCellText(int ARow, int ACol) const {
  if (ARow < 0) {
    // The headings can be asked for before a farm is known, so a plain dollar sign stands in until
    // then.
    const std::string dollar = FContext ? FContext->GetDollarSign() : "$";
    const std::string heads[kGradeCols] = {"Cwt Range", "Count", "Av.Cwt kg", dollar + "/kg Cwt", dollar + "/Hd",
                                           dollar + " Total"};
    return ACol >= 0 && ACol < kGradeCols ? heads[ACol] : "";
  }
  if (!FSale) return {};
  const TSaleGrades& grades = FSale->GetGrades();
  // Shows a zero as an empty cell, so a grade without animals does not fill its row with zeros.
  const auto blankZero = [](double AValue, const char* APattern) {
    return AValue == 0 ? std::string() : FormatPattern(AValue, APattern);
  };
  // Has to be tested before the range check below, which would return an empty text for this row.
  // With 4 grades, rows 0 to 3 are grades, row 4 is the total and row 5 onwards is empty.
  if (ARow == grades.GetCount()) {
    switch (ACol) {
      case 0: return "Total";
      case 1: return blankZero(grades.GetTotNumber(), "0");
      case 2: return blankZero(grades.GetCarcassWt(), "0.0");
      case 3: return blankZero(grades.GetPricePerKg(), "0.00");
      case 4: return blankZero(grades.GetPricePerHead(), "0.00");
      case 5: return blankZero(grades.GetPriceTotal(), "0");
      default: return {};
    }
  }
  // Keeps GetGrade within its range when the table has more rows than the sale has grades.
  if (ARow >= grades.GetCount()) return {};
  const TSaleGrade& grade = grades.GetGrade(ARow);
  switch (ACol) {
    case 0: return grade.RangeLabel;
    case 1: return blankZero(grade.Number, "0");
    // The average weight and the two unit prices are read only when the grade has any content; the
    // count and total need just the zero check.
    case 2: return grade.GetAny() ? blankZero(grade.CarcassWt, "0.0") : "";
    case 3: return grade.GetAny() ? blankZero(grade.GetPricePerKg(), "0.00") : "";
    case 4: return grade.GetAny() ? blankZero(grade.GetPricePerHead(), "0.00") : "";
    case 5: return blankZero(grade.GetPriceTotal(), "0");
    default: return {};
  }
}

void TFrameSale::GetGradeCell(TReportCell& ACell) {
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.SetSize(8);
  ACell.SetColWidth(ACell.Col() == 0 ? 1.5 : 1.0);
  // Headings leave early and so get neither the cream colour nor the shaded first column.
  if (ACell.BandType() == btColHeader) {
    ACell.SetText(GradeCellText(-1, ACell.Col()));
    return;
  }
  const int grades = FSale ? FSale->GetGrades().GetCount() : 0;
  // The total band numbers its own rows, so it is mapped to the row after the last grade: with 6
  // grades it asks for row 6. Without a sale the row is 0 at most for this band, and GradeCellText
  // returns an empty text.
  const int row = ACell.BandType() == btTotal ? grades : ACell.Row();
  ACell.SetColor(kGradeCream);
  if (ACell.Col() == 0) ACell.SetShaded(true);
  ACell.SetText(GradeCellText(row, ACell.Col()));
}

void TFrameSale::TidyUp() {
  TFrameDispose::TidyUp();
  // Commits a weight or price still being typed before the editor leaves this sale.
  if (FSale) ValidateFocused({edtActualSellWt, edtActualPricePerKg, edtActualPricePerHead, edtActualPriceTotal});
}
