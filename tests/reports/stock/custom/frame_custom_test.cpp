// The custom report page and its settings dialog: the blocks a selection fills, the label and month columns, the
// dialog's groups by page and what OK and Cancel write, the title, and grabs of the dialog and the table.
#include "reports/stock/frames/frame_custom.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>

#include <memory>
#include <string>

#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/stock/custom/custom_report_template.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/frames/frm_custom_report.h"
#include "reports/stock/report_scene.h"
#include "support/enterprise_plan.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// The run's template as a new program run has it.
void ResetCustomTemplate() {
  TCustomReportTemplate& report = CustomReportTemplate();
  report.SetCaption("Custom Report");
  for (TCustomReportFieldList* list : {static_cast<TCustomReportFieldList*>(&report.GetFarms()),
                                       static_cast<TCustomReportFieldList*>(&report.GetMobs())})
    for (int i = 0; i < list->GetCount(); ++i) {
      list->GetItem(i).SetSelected(false);
      list->GetItem(i).SetEnabled(true);
    }
}

// An open farm run and shown July 2022 - June 2023: "Sheep" with "Ewes" (100 head of 60 kg) and "Hoggets", "Beef"
// with "Steers".
class FrameCustomTest : public ::testing::Test {
protected:
  FrameCustomTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")),
        FBeef(S.AddEnterprise(spBeef, "Beef")),
        FEwes(S.AddMob(FSheep, "Ewes")),
        FHoggets(S.AddMob(FSheep, "Hoggets")),
        FSteers(S.AddMob(FBeef, "Steers")) {
    ResetCustomTemplate();
    TAcquireAge& adults = FEwes.GetEvents().GetInitialEvent().GetAdult();
    adults.SetNumber(100);
    adults.SetLiveWt(60);
  }
  ~FrameCustomTest() override { ResetCustomTemplate(); }

  // A cell of the page's grid as its band's callback gives it.
  static std::unique_ptr<TReportCell> Cell(TFrameCustom& AFrame, TBandType ABand, int ACol, int ARow) {
    TQuorReportGroup& group = AFrame.QuorReport->GetGroups(0);
    TQuorReportBand& band = ABand == btColHeader ? group.ColHeader() : group.Data();
    return AskCell([&](TReportCell& ACell) { band.Events().OnGetCell(*AFrame.QuorReport, ACell); }, ABand, ACol, ARow);
  }
  static void Select(std::initializer_list<TCustomReportField*> AFields) {
    for (TCustomReportField* field : AFields) field->SetSelected(true);
  }

  TEnterprisePlan S{202207, 12, true};
  TReportScene FScene;
  TEnterprise& FSheep;
  TEnterprise& FBeef;
  TMob& FEwes;
  TMob& FHoggets;
  TMob& FSteers;
};

TEST_F(FrameCustomTest, AFarmPageShowsTheFarmBlockAndABlockPerMob) {
  TCustomReportTemplate& report = CustomReportTemplate();
  Select({&report.GetFarms().StartCover, &report.GetFarms().PastureGrowth, &report.GetMobs().EndNumber,
          &report.GetMobs().LiveWtGain, &report.GetMobs().SalePrice});
  report.SetCaption("Month by month");
  S.Farm->GetContext().SetRegion(TFarmContext::kRegionUK);
  TFrameCustom frame;
  EXPECT_EQ(frame.Title().GetHelpPage(), "custom");
  EXPECT_EQ(frame.Title().UID, 245);
  EXPECT_TRUE(frame.FUnitAware);
  EXPECT_EQ(frame.btnSettings1->GetCaption(), "Settings...");
  EXPECT_EQ(frame.btnSettings1->toolTip().toStdString(), "Settings");
  frame.SetSelObject(S.Farm);
  EXPECT_EQ(frame.Title().GetPageName(), "Month by month");
  TQuorReportGroup& group = frame.QuorReport->GetGroups(0);
  ASSERT_EQ(group.Data().RowCount(), 11);
  EXPECT_EQ(group.Data().ColCount(), 12 + 3);
  EXPECT_EQ(group.ColHeader().ColCount(), 12 + 3);
  int r = -1;
  EXPECT_EQ(frame.GetItems().FindByRow(7, r)->GetFarmOrMob(), &FHoggets);
  EXPECT_EQ(r, 2);

  const auto farm = Cell(frame, btData, 0, 0);
  EXPECT_EQ(farm->Text(), "Farm");
  EXPECT_EQ(farm->ColSpan(), 2);
  EXPECT_EQ(farm->RowSpan(), 2);
  EXPECT_EQ(Cell(frame, btData, 2, 1)->Text(), "Past. Gr. (kgDM/ha/d)");
  const auto sheep = Cell(frame, btData, 0, 2);
  EXPECT_EQ(sheep->Text(), "Sheep");
  EXPECT_EQ(sheep->RowSpan(), 3);
  EXPECT_EQ(Cell(frame, btData, 1, 5)->Text(), "Hoggets");
  EXPECT_EQ(Cell(frame, btData, 0, 8)->Text(), "Beef");
  EXPECT_EQ(Cell(frame, btData, 2, 3)->Text(), "LW Gain (g/d)");
  EXPECT_EQ(Cell(frame, btData, 2, 9)->Text(), "LW Gain (kg/d)");
  EXPECT_EQ(Cell(frame, btData, 2, 10)->Text(), "Sale £/hd");
  EXPECT_EQ(Cell(frame, btColHeader, 3, 0)->Text(), "Jul 22");
  EXPECT_EQ(Cell(frame, btColHeader, 2, 0)->Text(), "");
  EXPECT_DOUBLE_EQ(Cell(frame, btColHeader, 0, 0)->ColWidth(), 2);
  // The ewes' number at the end of the first month is the model's.
  const TMobPeriodSet* july = FEwes.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(202207, 0);
  ASSERT_NE(july, nullptr);
  EXPECT_GT(july->EndNumber(), 0);
  EXPECT_EQ(Cell(frame, btData, 3, 2)->Text(), std::to_string(july->EndNumber()));
  EXPECT_EQ(Cell(frame, btData, 3, 5)->Text(), "");

  const QImage image = GrabWidget(frame, 1100, 330, "custom_report_farm");
  EXPECT_GT(CountDarkPixels(image, QRect(0, 60, 1100, 270), 60), 500);
  const std::string csv = frame.GetCSV();
  EXPECT_NE(csv.find("Farm"), std::string::npos);
}

TEST_F(FrameCustomTest, AMobPageHidesTheEnterpriseColumn) {
  Select({&CustomReportTemplate().GetMobs().EndNumber, &CustomReportTemplate().GetMobs().Deaths});
  TFrameCustom frame;
  frame.SetSelObject(&FHoggets);
  ASSERT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 2);
  EXPECT_DOUBLE_EQ(Cell(frame, btColHeader, 0, 0)->ColWidth(), 0);
  EXPECT_DOUBLE_EQ(Cell(frame, btData, 0, 0)->ColWidth(), 0);
  const auto name = Cell(frame, btData, 1, 0);
  EXPECT_EQ(name->Text(), "Hoggets");
  EXPECT_EQ(name->RowSpan(), 2);
  // An enterprise hides it too; a species group or a plan shows it.
  frame.SetSelObject(&FSheep);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 4);
  EXPECT_DOUBLE_EQ(Cell(frame, btData, 0, 0)->ColWidth(), 0);
  frame.SetSelObject(&S.Plan);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 6);
  EXPECT_DOUBLE_EQ(Cell(frame, btData, 0, 2)->ColWidth(), 2);
  // Without any value the table is its header alone.
  ResetCustomTemplate();
  frame.SetSelObject(S.Farm);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
}

TEST_F(FrameCustomTest, FifteenMonthsOrMoreShowTheirInitials) {
  const struct {
    int months;
    const char* first;
  } kCases[] = {{14, "Jul 22"}, {15, "J"}, {24, "J"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.months);
    S.Farm->GetCalendar().GetDisplay().SetCount(c.months);
    TFrameCustom frame;
    frame.SetSelObject(&FHoggets);
    EXPECT_EQ(frame.QuorReport->GetGroups(0).ColHeader().ColCount(), c.months + 3);
    EXPECT_EQ(Cell(frame, btColHeader, 3, 0)->Text(), c.first);
  }
}

// The dialog: on a mob page the farm group is greyed; OK there takes the farm fields out of force until OK on a farm
// or plan page; Cancel writes nothing.
TEST_F(FrameCustomTest, TheDialogWritesTheTemplateOnOKOnly) {
  TCustomReportTemplate& report = CustomReportTemplate();
  Select({&report.GetFarms().StartCover, &report.GetMobs().Sales});
  TfrmCustomReport dialog;
  dialog.SetTemplate(&report);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Custom Report Settings");
  EXPECT_EQ(dialog.size(), QSize(502, 375));

  dialog.SetCode('M');
  dialog.FormShow();
  EXPECT_EQ(dialog.edtTitle->GetText(), "Custom Report");
  EXPECT_FALSE(dialog.GroupBoxFarm->isEnabled());
  EXPECT_FALSE(dialog.edtStartCover->isEnabled());
  EXPECT_TRUE(dialog.edtStartCover->isChecked());
  EXPECT_TRUE(dialog.GroupBoxMob->isEnabled());
  EXPECT_TRUE(dialog.edtSales->isChecked());
  EXPECT_FALSE(dialog.edtDeaths->isChecked());
  EXPECT_EQ(dialog.edtSalePrice->geometry().topLeft(), QPoint(201, 128));
  const QImage image = GrabWidget(dialog, 502, 375, "custom_report_settings");
  EXPECT_GT(CountDarkPixels(image, QRect(195, 42, 300, 292), 60), 300);

  // Cancel (or the close box): nothing changes, the title neither.
  dialog.edtTitle->SetText("Changed");
  dialog.edtDeaths->setChecked(true);
  dialog.btnCancelClick();
  dialog.FormClose();
  EXPECT_EQ(report.GetCaption(), "Custom Report");
  EXPECT_FALSE(report.GetMobs().Deaths.GetSelected());

  // OK on a mob page.
  dialog.FormShow();
  dialog.edtTitle->SetText("Stock");
  dialog.edtDeaths->setChecked(true);
  dialog.btnOKClick();
  dialog.FormClose();
  EXPECT_EQ(report.GetCaption(), "Stock");
  EXPECT_TRUE(report.GetMobs().Deaths.GetSelected());
  EXPECT_TRUE(report.GetFarms().StartCover.GetSelected());
  EXPECT_FALSE(report.GetFarms().StartCover.GetEnabled());
  EXPECT_EQ(report.GetFarms().GetSelCount(), 0);
  EXPECT_EQ(report.GetMobs().GetSelCount(), 2);

  // OK on a plan page brings the farm fields back.
  dialog.SetCode('P');
  dialog.FormShow();
  EXPECT_TRUE(dialog.edtStartCover->isEnabled());
  dialog.btnOKClick();
  dialog.FormClose();
  EXPECT_TRUE(report.GetFarms().StartCover.GetEnabled());
  EXPECT_EQ(report.GetFarms().GetSelCount(), 1);
}

// "Settings..." through the dialog runner: OK on a mob page leaves a farm page without farm rows until OK there; the
// page takes the template's title.
TEST_F(FrameCustomTest, SettingsFromThePageRefreshIt) {
  TCustomReportTemplate& report = CustomReportTemplate();
  Select({&report.GetFarms().StartCover, &report.GetFarms().StartMinCover, &report.GetMobs().EndNumber});
  TFakeDialogRunner runner;
  TFrameCustom frame;
  frame.SetSelObject(&FEwes);
  runner.Answer("TfrmCustomReport", TModalResult::mrOK);
  frame.btnSettings1->Click();
  EXPECT_EQ(runner.Shown().size(), 1u);
  EXPECT_EQ(report.GetFarms().GetSelCount(), 0);

  frame.SetSelObject(S.Farm);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 3);  // three mobs of one row, no farm rows
  runner.Answer("TfrmCustomReport", TModalResult::mrCancel);
  frame.btnSettings1->Click();
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 3);
  runner.Answer("TfrmCustomReport", TModalResult::mrOK);
  frame.btnSettings1->Click();
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 5);

  report.SetCaption("Renamed");
  EXPECT_NE(frame.Title().GetPageName(), "Renamed");
  frame.Refresh();
  EXPECT_EQ(frame.Title().GetPageName(), "Renamed");
}

}  // namespace
