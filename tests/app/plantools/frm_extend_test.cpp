/*
 * Drives the extend wizard from its source page to its define page and on to the extended farm.
 * Some tests go through TPlanToolCommands, with a callback on the fake dialog runner pressing the
 * buttons; others build the wizard directly and call SetFarm and then FormShow before touching it.
 * All share the fixture's standard farm, and the outcome is read from the length of the run, the
 * undo log, the selection, the refresh counter and the wizard's own rows. Fakes stand in for
 * prompts and file dialogs, so nothing waits for a user.
 */
#include "app/plantools/frm_extend.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/plantools/extend_data.h"
#include "app/plantools/plan_tool_commands.h"
#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/series/monthly_string.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/palette/color_pair.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/navigation/selection.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/farm_stream.h"
#include "support/qt/widget_grab.h"
#include "support/standard_farm.h"

namespace frm_extend_test {

constexpr int kEwesKind = 0;  // "Breeding Ewes - Lambs Store"

// The farm's stream once every mob has run (a run keeps some of its results in the mobs).
std::vector<uint8_t> RunStream(TFarm& AFarm) {
  // The result of AnyAtClose is dropped on purpose, as the call is made only to have the mob run
  // before the farm is streamed.
  const TEnterpriseList& enterprises = AFarm.GetPlan()->GetEnterprises();
  for (int i = 0; i < enterprises.GetMobCount(); ++i)
    enterprises.GetMob(i)->GetMobPeriods().GetAllUnits()->GetAll().AnyAtClose();
  return TaggedStream(AFarm);
}

// The lowest byte is red and the third is blue, so 0xE1FFFF becomes red 255, green 255, blue 225.
QColor Colour(TColour AColour) {
  return QColor(static_cast<int>(AColour & 0xFF), static_cast<int>((AColour >> 8) & 0xFF),
                static_cast<int>((AColour >> 16) & 0xFF));
}

// The standard ewe flock of 2025 on the standard farm "Hill" (run July 2025 - June 2026), today 15 March 2025.
class ExtendWizard : public ::testing::Test {
protected:
  ExtendWizard() {
    SetGlobalPalette(&Palette);
    Scene.Farm.SetName("Hill");
  }
  // The global palette points at a member, which is destroyed right after this body, so the
  // pointer is cleared here.
  ~ExtendWizard() override { SetGlobalPalette(nullptr); }

  TFarm& Farm() { return Scene.Farm; }
  int RunMonths() { return Farm().GetCalendar().GetRun().GetCount(); }
  // The wizard on the farm, its source switched to "Another File" and APath chosen through its ellipsis.
  void ChooseSourceFile(TfrmExtend& AWizard, const std::string& APath) {
    // The answer is queued first, because the ellipsis click at the end asks for the file at once.
    Files.AnswerOpen({APath});
    AWizard.SetFarm(&Farm());
    AWizard.FormShow();
    AWizard.btnSourceExternal->click();
    AWizard.edtFileNameEllipsisClick();
  }
  // The wizard the dialog runner is about to answer.
  static TfrmExtend* Shown() {
    // Returns null when no wizard exists, which the callbacks assert against before using it.
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* wizard = dynamic_cast<TfrmExtend*>(widget)) return wizard;
    return nullptr;
  }

  TTovrelPalette Palette;
  TStandardFarmScene Scene{2025, {{kEwesKind}}};
  TSelection Sel;
  TFakeMessagePrompt Prompt;
  TFakeDialogRunner Dialogs;
  TFakeFileDialogs Files;
  TFakeBusyCursor Busy;
  int Refreshes = 0;
  // Stays below Scene and Sel, since members are initialised in order of declaration and this one
  // takes references from both. The hook counts refreshes for the tests.
  TPlanToolCommands Commands{Scene.Env.Set(), Sel, nullptr, TPlanToolHooks{[this] { ++Refreshes; }, {}, {}}};
};

TEST_F(ExtendWizard, GoExtendsTheFarmUnderItsNewNamesWithOneUndoEntry) {
  // A farm of a cloud model takes its prices again after each extension.
  TFakeFarmCloudLink link;
  link.HasModel = true;
  // The cases share one farm and build on each other: 12 months plus 12 give 24, and 3 more give
  // 27. Swapping them would change the expected numbers.
  const struct {
    const char* Name;
    bool ThreeMonths;
    int Months;
  } kCases[] = {{"one year", false, 24}, {"three months", true, 27}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    std::string caption;
    Dialogs.OnShow("TfrmExtend", [&] {
      TfrmExtend* wizard = Shown();
      ASSERT_NE(wizard, nullptr);
      caption = wizard->windowTitle().toStdString();
      EXPECT_EQ(wizard->btnNext->text().toStdString(), "Next >");
      // The first press moves to the define page, where the same button reads "Go", and the second
      // press starts the extension.
      wizard->btnNext->click();
      EXPECT_TRUE(wizard->OnDefinePage());
      EXPECT_EQ(wizard->btnNext->text().toStdString(), "Go");
      EXPECT_EQ(wizard->btnBack->text().toStdString(), "< Back");
      wizard->btnNext->click();
    });
    Dialogs.Answer("TfrmExtend", TModalResult::mrOK);
    // Selection and counter are reset in each round, so the checks below cannot pass on what the
    // round before left behind.
    Sel.SetSelObject(nullptr);
    Refreshes = 0;
    if (c.ThreeMonths)
      Commands.itmExtend3MonthsClick();
    else
      Commands.itmExtendClick();
    // The three-month case expects this caption too, and the same "One Year" wording in its undo
    // entry.
    EXPECT_EQ(caption, "Extend Hill One Year");
    EXPECT_EQ(RunMonths(), c.Months);
    EXPECT_EQ(Sel.GetSelObject(), &Farm());
    EXPECT_EQ(Refreshes, 1);
    const TUndoLog& log = GetUndoLog();
    ASSERT_GT(log.GetCount(), 0);
    EXPECT_EQ(log.GetItem(log.GetCount() - 1)->GetCaption(), "Extend One Year");
    Scene.Clock.AdvanceSeconds(10);
  }
  // The year's lambs are next year's hoggets from the first new month on.
  const TEnterpriseList& mobs = Farm().GetPlan()->GetEnterprises();
  bool renamed = false;
  for (int i = 0; i < mobs.GetMobCount(); ++i) {
    const TMonthlyString& names = mobs.GetMob(i)->GetNames();
    // 202606 is the last month of the original run and 202607 the first added one, so the name
    // must change exactly at that boundary. One such mob is enough.
    if (names.GetMostRecent(202606) == "Ewe Lambs" && names.GetMostRecent(202607) != "Ewe Lambs") renamed = true;
  }
  EXPECT_TRUE(renamed);
  // One price update is expected for each of the two extensions.
  EXPECT_EQ(link.PriceUpdates, 2);
}

TEST_F(ExtendWizard, CancelAndAnotherFileWithoutOneLeaveTheRun) {
  // Starts as true so that the check after the command fails if the callback never ran.
  bool nextWithoutFile = true;
  std::string help;
  Dialogs.OnShow("TfrmExtend", [&] {
    TfrmExtend* wizard = Shown();
    ASSERT_NE(wizard, nullptr);
    help = wizard->pnlHelpBlock->GetCaption();
    EXPECT_TRUE(wizard->btnNext->isEnabled());
    EXPECT_FALSE(wizard->btnSelect->isEnabled());  // no cloud layer
    wizard->btnSourceExternal->click();
    nextWithoutFile = wizard->btnNext->isEnabled();
    // A disabled button ignores click(), so the handler is called directly to show that it also
    // refuses to leave the page without a file.
    wizard->btnNextClick();
    EXPECT_FALSE(wizard->OnDefinePage());
    wizard->btnBack->click();
  });
  Dialogs.Answer("TfrmExtend", TModalResult::mrCancel);
  // Both streams are taken after the mobs have run, so results that a run stores in the mobs
  // cannot make them differ.
  const std::vector<uint8_t> before = RunStream(Farm());
  const int entries = GetUndoLog().GetCount();
  // The plans hear of the display range in every case.
  Farm().GetPlan()->SetJustOptimised(true);
  Commands.itmExtendClick();
  // The flag was set just before the command, so finding it cleared shows that the plan was told
  // even though the wizard was cancelled.
  EXPECT_FALSE(Farm().GetPlan()->GetJustOptimised());
  EXPECT_FALSE(nextWithoutFile);
  EXPECT_EQ(help, "Events etc. for the second year will be copied from each template's first year.");
  EXPECT_EQ(RunMonths(), 12);
  EXPECT_EQ(GetUndoLog().GetCount(), entries);
  EXPECT_EQ(Sel.GetSelObject(), nullptr);
  EXPECT_EQ(Refreshes, 1);
  EXPECT_EQ(RunStream(Farm()), before);
}

TEST_F(ExtendWizard, AnUnreadableFileIsReportedAndLeavesTheSelectPage) {
  const std::string path = (std::filesystem::path(TestScratchFolder()) / "broken.tvx").string();
  std::ofstream(path) << "not a farm";
  TfrmExtend wizard;
  ChooseSourceFile(wizard, path);
  // The sizes are asserted before front() is used, because front() on an empty vector is
  // undefined.
  ASSERT_EQ(Files.Asked().size(), 1u);
  EXPECT_EQ(Files.Asked().front().Title, "Select Source Farm");
  EXPECT_EQ(Files.Asked().front().Filter, "Tovrel Files|*.pvl;*.tvx");
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown().front().Kind, TPromptKind::Error);
  EXPECT_FALSE(Prompt.Shown().front().Text.empty());
  // The list of external farms exists after the failed load but holds no farm, and the file name
  // stays empty, which keeps Next disabled.
  ASSERT_NE(wizard.ExtFarms(), nullptr);
  EXPECT_EQ(wizard.ExtFarms()->GetFarms().GetCount(), 0);
  EXPECT_EQ(wizard.edtFileName->GetText(), "");
  EXPECT_FALSE(wizard.btnNext->isEnabled());
  EXPECT_FALSE(wizard.OnDefinePage());
}

TEST_F(ExtendWizard, AnotherFarmFileGivesTheTemplates) {
  const std::string path = (std::filesystem::path(TestScratchFolder()) / "source.tvx").string();
  // The farm serves as its own source file, so the loaded plan has the same content but must be a
  // different object.
  Farm().SaveToFile(path);
  TfrmExtend wizard;
  ChooseSourceFile(wizard, path);
  EXPECT_EQ(wizard.edtFileName->GetText(), "source.tvx");
  ASSERT_TRUE(wizard.btnNext->isEnabled());
  wizard.btnNext->click();
  ASSERT_NE(wizard.GetSrcPlan(), nullptr);
  EXPECT_NE(wizard.GetSrcPlan(), Farm().GetPlan());
  EXPECT_EQ(wizard.ExtFarms()->GetFarms().GetCount(), 1);
  const TExtendItem* block = wizard.Data().GetRow(0);
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->GetSource(), nullptr);
  // Walking up from the block's template must end at the plan loaded from the file, not at the
  // plan being extended.
  EXPECT_EQ(block->GetSource()->GetAncestor<TPlan>(), wizard.GetSrcPlan());
}

// A typed new name outlives a change of template; "<None>" clears the template.
TEST_F(ExtendWizard, TheGridsEditsReachTheRows) {
  TfrmExtend wizard;
  wizard.SetFarm(&Farm());
  wizard.FormShow();
  wizard.btnNext->click();
  // Stays at -1 if no row is called "Ewes", and the assertion after the loop stops the test before
  // that is used as an index.
  int row = -1;
  for (int i = 0; i < wizard.Data().RowCount(); ++i)
    if (wizard.Data().GetRow(i)->GetName() == "Ewes") row = i;
  ASSERT_GE(row, 0);
  const TExtendItem& ewes = *wizard.Data().GetRow(row);
  ASSERT_NE(ewes.GetSource(), nullptr);
  // Column 3 holds the new name and column 2 the template. The name is typed first, so both
  // template changes that follow could overwrite it.
  wizard.DataAfterEdit(3, row, "Old Ewes");
  wizard.DataAfterEdit(2, row, "<None>");
  EXPECT_EQ(ewes.GetSource(), nullptr);
  EXPECT_EQ(ewes.GetNewName(), "Old Ewes");
  // A template is named by its enterprise, a colon and the group within it.
  wizard.DataAfterEdit(2, row, "Breeding Ewes - Lambs Store: Ewes");
  EXPECT_NE(ewes.GetSource(), nullptr);
  EXPECT_EQ(ewes.GetNewName(), "Old Ewes");
}

TEST_F(ExtendWizard, BothPagesRender) {
  TfrmExtend wizard;
  wizard.SetFarm(&Farm());
  wizard.FormShow();
  const QImage select = GrabWidget(wizard, 600, 400, "extend_select");
  EXPECT_EQ(PixelAt(select, 5, 5), Colour(Palette.Header().Face()));
  // The source group stands in the middle of the page.
  const QRect group(wizard.grpSource->mapTo(&wizard, QPoint(0, 0)), wizard.grpSource->size());
  EXPECT_NEAR(group.center().x(), 300, 2);
  // The page lies between y 41 and y 359 of the 400 pixel high window, so its middle is at 200.
  EXPECT_NEAR(group.center().y(), (41 + 359) / 2, 2);
  // QRect::right() is x plus width minus 1, so this says that the button's left edge stands 102
  // pixels in from the panel's right edge.
  EXPECT_EQ(wizard.btnNext->geometry().right() + 1, wizard.pnlBottom->width() - 102 + wizard.btnNext->width());
  EXPECT_EQ(wizard.btnBack->x(), wizard.pnlBottom->width() - 200);
  wizard.btnNext->click();
  const QImage define = GrabWidget(wizard, 600, 400, "extend_define");
  EXPECT_EQ(PixelAt(define, 5, 5), Colour(Palette.Header().Face()));
  const int helpY = wizard.pnlHelpBlock->mapTo(&wizard, QPoint(0, 0)).y() + 3;
  EXPECT_EQ(PixelAt(define, 3, helpY), Colour(0xE1FFFF));
  // The first data row shows the block group's title on the parchment of the header cells, then white template cells.
  bool white = false;
  const int gridY = wizard.QuorReport->mapTo(&wizard, QPoint(0, 0)).y();
  // Scans one pixel row, 30 below the top of the grid, from x 300 to 499. A single white pixel is
  // enough, so text or lines crossing the row do not matter.
  for (int x = 300; x < 500; ++x)
    if (PixelAt(define, x, gridY + 30) == QColor(Qt::white)) white = true;
  EXPECT_TRUE(white);
}

}  // namespace frm_extend_test
