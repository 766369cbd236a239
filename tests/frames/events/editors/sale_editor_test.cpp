// The sale editor on Hill Farm: destination, frozen sell rule, actual prices, withholding note, grades table and the
// locked state.
#include <gtest/gtest.h>

#include <QLabel>

#include <string>
#include <vector>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/grid/quor_report.h"
#include "editor_fixture.h"
#include "frames/events/editors/frame_sale.h"
#include "frames/events/list/frame_all_events_display.h"
#include "model/calendar/calendar.h"
#include "model/core/farm_context.h"
#include "model/events/dispose_age.h"
#include "model/events/mgt_event.h"
#include "model/events/sale.h"
#include "model/events/sale_grades.h"
#include "model/events/sale_rule.h"
#include "model/finance/price_list.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using SaleEditorTest = EditorFixture;

// Gives the sale a rule that sells AHead animals by number, and returns the same sale so that the
// call can wrap Add.
TSale& Sell(TSale& ASale, int AHead) {
  ASale.SetRuleType(rtRandom);
  ASale.GetSell().SetVerb(svNumber);
  ASale.GetSell().SetAmount(static_cast<float>(AHead));
  return ASale;
}

}  // namespace

TEST_F(SaleEditorTest, DestinationByTheFarmsContext) {
  auto& sale = Sell(Add<TSale>("Ewe Hoggets", etSale, 2025, 9, 3), 50);
  TFrameSale editor;
  editor.SetSelObject(&sale);
  EXPECT_EQ(editor.edtDest->GetItems(), (std::vector<std::string>{"Store", "Works"}));
  EXPECT_GT(editor.edtDest->y(), editor.edtSell->y());
  // The region changes only the wording of the second row. Validating that row still stores
  // sdWorks.
  Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  editor.Refresh();
  EXPECT_EQ(editor.edtDest->GetItems(), (std::vector<std::string>{"Store", "Slaughter"}));
  // Setting the row does not run the handler here, so the test calls it itself to write the choice
  // to the sale.
  editor.edtDest->SetItemIndex(1);
  editor.edtDestValidate();
  EXPECT_EQ(sale.GetDest(), sdWorks);
}

TEST_F(SaleEditorTest, PastSaleKeepsItsRule) {
  Farm.GetCalendar().SetMonitoring(true);
  // The code is year * 100 + month, so the current month is November 2025. The cases lie before it
  // (9), in it (11) and after it (12).
  Farm.GetCalendar().SetCurrent1Code(202511);
  const struct {
    int month;
    bool frozen;
    const char* text;
  } kCases[] = {{9, true, "Rule cannot be edited because sale is in the past."},
                {11, true, "Rule cannot be edited because sale is in the current month."},
                {12, false, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.month);
    // Each case adds its own sale and opens a new editor, so a rule frozen by one case cannot
    // carry over to the next.
    auto& sale = Sell(Add<TSale>("Ewe Hoggets", etSale, 2025, c.month, 3), 50);
    TFrameSale editor;
    editor.SetSelObject(&sale);
    EXPECT_EQ(editor.edtSell->GetReadOnly(), c.frozen);
    // The note is hidden exactly when the rule can be edited, and its text is compared only while
    // it shows.
    EXPECT_EQ(editor.lblPast1->isHidden(), !c.frozen);
    if (c.frozen) {
      EXPECT_EQ(editor.lblPast1->text().toStdString(), c.text);
    }
  }
}

TEST_F(SaleEditorTest, ActualPricePerHead) {
  auto& sale = Sell(Add<TSale>("Ewe Hoggets", etSale, 2025, 9, 3), 50);
  TFrameSale editor;
  editor.SetSelObject(&sale);
  TDisposeAge& group = sale.GetAdult();
  // Head count and weight come first, because the other two prices are worked out from them.
  group.SetActualNum(50);
  group.SetActualWt(40);
  editor.Refresh();
  // 120 a head at a weight of 40 gives 120 / 40 = 3.00 per kg, and 50 head at 120 give a total of
  // 6000.
  editor.edtActualPricePerHead->SetValue(120);
  editor.edtActualPricePerHeadValidate();
  editor.Refresh();
  EXPECT_TRUE(group.GetHasActualPrice());
  EXPECT_EQ(editor.edtActualPricePerKg->GetText(), "3.00");
  EXPECT_EQ(editor.edtActualPriceTotal->GetText(), "6000");
  // Bold marks the price that was entered; the total derived from it stays plain.
  EXPECT_TRUE(editor.edtActualPricePerHead->GetBold());
  EXPECT_FALSE(editor.edtActualPriceTotal->GetBold());

  // A blank entry removes the stored price instead of storing zero, and the price per kg derived
  // from it goes blank as well.
  editor.edtActualPricePerHead->SetIsMissing(true);
  editor.edtActualPricePerHeadValidate();
  EXPECT_FALSE(group.GetHasActualPrice());
  editor.Refresh();
  EXPECT_TRUE(editor.edtActualPricePerKg->GetIsMissing());

  // A transfer has no sale price: the model's fields show 0, while the actual ones are blank and
  // cannot be typed in.
  sale.SetDest(sdTransfer);
  editor.Refresh();
  for (TNumPanel* field : {editor.edtSellPricePerKg, editor.edtSellPricePerHead, editor.edtSellTotPrice})
    EXPECT_FLOAT_EQ(field->GetValue(), 0);
  for (TNumPanel* field : {editor.edtActualPricePerKg, editor.edtActualPricePerHead, editor.edtActualPriceTotal}) {
    EXPECT_TRUE(field->GetIsMissing());
    EXPECT_TRUE(field->GetReadOnly());
  }
}

TEST_F(SaleEditorTest, WithholdingNote) {
  auto& treatment = Add<TMgtEvent>("Ewe Hoggets", etMgte, 2025, 9, 3);
  // 14 days from 3 September run to 17 September. The sale on the 13th falls inside them, the one
  // on 13 October well after.
  treatment.SetWithholdingDays(14);
  auto& inside = Sell(Add<TSale>("Ewe Hoggets", etSale, 2025, 9, 13), 50);
  auto& after = Sell(Add<TSale>("Ewe Hoggets", etSale, 2025, 10, 13), 50);
  TFrameSale editor;
  editor.SetSelObject(&inside);
  EXPECT_FALSE(editor.lblWithholding->isHidden());
  EXPECT_EQ(editor.lblWithholding->text().toStdString(), "NB. Sale is in withholding period.");
  // The same editor goes on to the second sale, so the note shown for the first has to be taken
  // away again.
  editor.SetSelObject(&after);
  EXPECT_TRUE(editor.lblWithholding->isHidden());
}

TEST_F(SaleEditorTest, GradesOfAWorksSale) {
  // The schedule is added before the sale, whose grades are labelled and priced from it below.
  Farm.GetSchedules().AddItem();
  auto& sale = Sell(Add<TSale>("Ewe Hoggets", etSale, 2025, 9, 3), 50);
  // Starts as a store sale to show that grades are not offered there; the change to works then
  // enables the button.
  sale.SetDest(sdStore);
  TFrameSale editor;
  editor.SetSelObject(&sale);
  EXPECT_FALSE(editor.btnGrades->GetEnabled());
  sale.SetDest(sdWorks);
  editor.Refresh();
  EXPECT_TRUE(editor.btnGrades->GetEnabled());
  const int grades = sale.GetGrades().GetCount();
  // The data rows are the bands alone. The Total row checked below comes after them and is not
  // counted here.
  EXPECT_EQ(editor.QuorReportGrades->GetGroups(0).Data().RowCount(), grades);
  // One row per carcass band of the works class, labelled as the schedule labels it.
  std::vector<std::string> ranges;
  for (int r = 0; r < grades; ++r) ranges.push_back(editor.GradeCellText(r, 0));
  // Four limits make five bands. The first has no lower limit and the last no upper one, so that
  // side of the dash is left empty.
  EXPECT_EQ(ranges, (std::vector<std::string>{" - 18.5", "18.5 - 20.0", "20.0 - 22.0", "22.0 - 24.5", "24.5 - "}));
  EXPECT_GT(sale.GetAdult().GetModelPricePerHead(), 0) << "priced by its grades";
  // Row -1 is the header, and the row just past the last band is the total.
  EXPECT_EQ(editor.GradeCellText(-1, 0), "Cwt Range");
  EXPECT_EQ(editor.GradeCellText(-1, 3), "$/kg Cwt");
  EXPECT_EQ(editor.GradeCellText(grades, 0), "Total");

  // The handler is called directly, so the button's state must be set first; down shows the grades
  // in place of Panel1, up brings the panel back.
  editor.btnGrades->SetDown(true);
  editor.btnGradesClick();
  EXPECT_TRUE(editor.Panel1->isHidden());
  EXPECT_FALSE(editor.QuorReportGrades->isHidden());
  editor.resize(594, 343);
  const QImage image = GrabWidget(editor, 594, 343, "sale_grades");
  // The grid's corner is mapped to the editor's coordinates, since the pixels are counted in a
  // grab of the whole editor.
  const QPoint grid = editor.QuorReportGrades->mapTo(&editor, QPoint(0, 0));
  EXPECT_GT(CountPixels(image, QRect(grid, editor.QuorReportGrades->size()), QColor(255, 251, 240)), 200);
  editor.btnGrades->SetDown(false);
  editor.btnGradesClick();
  EXPECT_FALSE(editor.Panel1->isHidden());
}

TEST_F(SaleEditorTest, KeepRuleSaleRender) {
  auto& sale = Sell(Add<TSale>("Ewe Hoggets", etSale, 2025, 9, 3), 50);
  // Replaces the rtRandom rule that Sell has just set; the number of 50 to sell stays.
  sale.SetRuleType(rtAboveWt);
  sale.GetKeep().SetActive(true);
  sale.GetKeep().SetVerb(svNumber);
  sale.GetKeep().SetAmount(20);
  TFrameSale editor;
  editor.SetSelObject(&sale);
  // The list is the one for rtAboveWt, with "Above" as its last choice.
  EXPECT_EQ(editor.edtSell->GetItems(), (std::vector<std::string>{"All the Rest", "Next", "Next %", "Above"}));
  EXPECT_GT(editor.edtDest->y(), editor.edtSell->y());
  editor.resize(594, 343);
  const QImage image = GrabWidget(editor, 594, 343, "sale_keep_rule");
  const QPoint keep = editor.edtKeep->mapTo(&editor, QPoint(0, 0));
  // White pixels inside the keep field's own rectangle show that its box was drawn.
  EXPECT_GT(CountPixels(image, QRect(keep, editor.edtKeep->size()), QColor(255, 255, 255)), 100);
}

TEST_F(SaleEditorTest, LockedSaleKeepsActualPricesReadOnlyInEitherView) {
  auto& sale = Sell(Add<TSale>("Ewe Hoggets", etSale, 2025, 9, 3), 50);
  TFrameSale editor;
  // Locked before a sale is selected, so the lock has to hold for a sale loaded later.
  editor.SetLocked(true);
  editor.SetSelObject(&sale);
  // The offspring are added after the sale was loaded, so the editor needs a Refresh to take them
  // in.
  GiveOffspring(Mob("Ewe Hoggets"), sale);
  editor.Refresh();
  // Goes to view 1 and back to 0, because switching views must not make a locked field editable in
  // either direction.
  for (int view : {1, 0}) {
    SCOPED_TRACE(view);
    editor.SetViewOption(view);
    for (TNumPanel* field : {editor.edtActualPricePerKg, editor.edtActualPricePerHead, editor.edtActualPriceTotal,
                             editor.edtActualSellWt})
      EXPECT_TRUE(field->GetReadOnly());
    EXPECT_TRUE(editor.edtDest->GetReadOnly());
  }
}

TEST_F(SaleEditorTest, TheEventListShowsTheSaleEditor) {
  TMob& hoggets = Mob("Ewe Hoggets");
  TMobEvent& sale = hill_farm::AddEvent(hoggets, etSale, 2025, 9, 3);
  TFrameAllEventsDisplay list;
  list.resize(800, 420);
  // The mob is selected before its event, and ShowEventFrame then puts up the editor for that
  // event.
  list.SetSelObject(&hoggets);
  list.SetSelEvent(&sale);
  list.ShowEventFrame();
  // The cast gives null both for no editor at all and for an editor of another class, so this one
  // check covers both.
  EXPECT_NE(dynamic_cast<TFrameSale*>(list.GetEditor()), nullptr);
}
