#include "app/plantools/frm_modify.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analysis/modify/modify.h"
#include "analysis/modify/modify_object.h"
#include "analysis/modify/modify_supp.h"
#include "app/plantools/frm_modify_lwt.h"
#include "app/plantools/frm_modify_nitrogen.h"
#include "app/plantools/frm_modify_pgr.h"
#include "app/plantools/frm_modify_supp.h"
#include "app/plantools/modify_dialogs.h"
#include "app/plantools/modify_session.h"
#include "common/app/undo_log.h"
#include "common/day_number.h"
#include "controls/fields/num_panel.h"
#include "controls/plot/legend_panel.h"
#include "controls/plot/plot_panel.h"
#include "model/core/farm_data.h"
#include "model/feed/feed.h"
#include "model/land/cover_log.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/modify_dialog_scene.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace frm_modify_test {

// A dialog of the kind on the scene's plan, begun and shown as Execute shows it, without its modal loop.
std::unique_ptr<TfrmModify> Open(TModifyDialogScene& AScene, TModifyKind AKind) {
  std::unique_ptr<TfrmModify> form = MakeModifyDialog(AKind, nullptr);
  form->SetPlan(&AScene.Plan());
  EXPECT_TRUE(form->Begin());
  form->FormShow();
  return form;
}

std::string Text(const QLabel& ALabel) { return ALabel.text().toStdString(); }
bool Checked(const TfrmModify& AForm, int ARow) { return AForm.ListView1->item(ARow)->checkState() == Qt::Checked; }
void Tick(TfrmModify& AForm, int ARow, bool ATicked) {
  AForm.ListView1->item(ARow)->setCheckState(ATicked ? Qt::Checked : Qt::Unchecked);
}
// Ticks the rows whose captions end in ": " + AName.
void TickMobs(TfrmModify& AForm, const std::string& AName) {
  for (int i = 0; i < AForm.ListView1->count(); ++i)
    Tick(AForm, i, AForm.ListView1->item(i)->text().toStdString().ends_with(": " + AName));
}
// Lets the posted events of the worker reach the dialog until the search has ended.
void WaitForEnd(TfrmModify& AForm) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (AForm.Session().GetRunning() && std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_FALSE(AForm.Session().GetRunning()) << "the search did not end";
}
// Where a value of the plot's axes lands on the dialog.
QPoint PlotPoint(TfrmModify& AForm, float ADays, float AValue) {
  TPlotFrame& plot = AForm.PlotPanel1->Plot();
  return AForm.PlotPanel1->mapTo(&AForm,
                                 QPoint(plot.AxisBottom().Position(ADays), plot.AxisLeft().Position(AValue)));
}

TEST(FrmModify, TheLiveWeightDialogOpensOnItsFirstMob) {
  TModifyDialogScene scene;
  std::unique_ptr<TfrmModify> form = Open(scene, TModifyKind::mkLwt);
  EXPECT_EQ(form->ClassName(), "TfrmModifyLwt");
  EXPECT_EQ(form->windowTitle().toStdString(), "Reduce Live Weights");
  EXPECT_EQ(form->size(), QSize(600, 422));
  EXPECT_EQ(Text(*form->LabelHelp),
            "Select mobs to be reduced by ticking the boxes, then click the Go button.\n"
            "(right-click on the list to select all).");
  TPlotFrame& plot = form->PlotPanel1->Plot();
  EXPECT_EQ(plot.AxisLeft().GetCaption1(), "Lwt kg");
  ASSERT_EQ(form->ListView1->count(), 11);
  EXPECT_EQ(form->ListView1->currentRow(), 0);
  EXPECT_EQ(plot.AxisTop().GetCaption1(), form->ListView1->item(0)->text().toStdString());
  EXPECT_FALSE(form->ListView1->item(0)->icon().isNull());
  EXPECT_TRUE(form->PlotPanel1->isVisibleTo(form.get()));
  EXPECT_TRUE(form->LegendPanel1->isVisibleTo(form.get()));
  EXPECT_FALSE(form->btnGo->isEnabled());
  EXPECT_TRUE(form->btnOK->isHidden());
  EXPECT_TRUE(form->btnCancel->isHidden());
  EXPECT_FALSE(form->ProgressBar1->isHidden());

  // The enterprise commands carry the selected mob's enterprise.
  EXPECT_TRUE(form->SelectEnterprise1->isVisible());
  EXPECT_TRUE(form->N1->isVisible());
  form->PopupMenu1Popup();
  const std::string enterprise = form->Session().EnterpriseName(0);
  ASSERT_FALSE(enterprise.empty());
  EXPECT_EQ(form->SelectEnterprise1->text().toStdString(), "Select All " + enterprise);
  EXPECT_EQ(form->ClearEnterprise1->text().toStdString(), "Clear All " + enterprise);
  form->SelectEnterprise1Click();
  EXPECT_TRUE(Checked(*form, 0));
  EXPECT_TRUE(form->btnGo->isEnabled());
  form->ClearAll1Click();
  EXPECT_FALSE(form->btnGo->isEnabled());
  form->SelectAll1Click();
  for (int i = 0; i < form->ListView1->count(); ++i) EXPECT_TRUE(Checked(*form, i)) << i;

  const QImage image = GrabWidget(*form, 600, 422, "frm_modify_ready");
  // The plot shows the first mob's weights in black (after lies under before until the search).
  const QRect plotRect(form->PlotPanel1->mapTo(form.get(), QPoint(0, 0)), form->PlotPanel1->size());
  EXPECT_GT(CountPixels(image, plotRect, kBlack), 50);

  // No row selected: no plot and no legend.
  form->ListView1->setCurrentRow(-1);
  EXPECT_FALSE(form->PlotPanel1->isVisibleTo(form.get()));
  EXPECT_FALSE(form->LegendPanel1->isVisibleTo(form.get()));
  form->End();
}

TEST(FrmModify, ToolsWithoutMobsHaveNoEnterpriseCommands) {
  TModifyDialogScene scene;
  std::unique_ptr<TfrmModify> form = Open(scene, TModifyKind::mkPGR);
  EXPECT_EQ(form->ClassName(), "TfrmModifyPGR");
  EXPECT_FALSE(form->SelectEnterprise1->isVisible());
  EXPECT_FALSE(form->ClearEnterprise1->isVisible());
  EXPECT_FALSE(form->N1->isVisible());
  EXPECT_TRUE(form->ProgressBar1->isHidden());
  form->End();
}

TEST(FrmModify, AnEmptyListHidesThePlot) {
  TModifyScene empty({});
  TFakeScreen screen{1920, 1080};
  std::unique_ptr<TfrmModify> form = MakeModifyDialog(TModifyKind::mkSell, nullptr);
  form->SetPlan(&empty.Plan());
  ASSERT_TRUE(form->Begin());
  form->FormShow();
  EXPECT_EQ(form->ListView1->count(), 0);
  EXPECT_FALSE(form->PlotPanel1->isVisibleTo(form.get()));
  EXPECT_FALSE(form->LegendPanel1->isVisibleTo(form.get()));
  EXPECT_FALSE(form->btnGo->isEnabled());
  form->End();
}

TEST(FrmModify, TheSupplementDialogChoosesOneFeedAndClampsItsShare) {
  TModifyDialogScene scene;
  std::unique_ptr<TfrmModify> base = Open(scene, TModifyKind::mkSupp);
  auto& form = dynamic_cast<TfrmModifySupp&>(*base);
  EXPECT_EQ(form.width(), 664);
  EXPECT_TRUE(form.btnGo->isEnabled());
  EXPECT_EQ(Text(*form.LabelHelp), "Select a feed and maximum diet percentage, then click the Go button.");
  ASSERT_GE(form.ListView1->count(), 2);
  EXPECT_TRUE(Checked(form, 0));
  const auto unit = [&](int ARow) {
    return dynamic_cast<TModifySuppFeed&>(*form.Session().GetTool()->GetItem(ARow)).GetFeed()->GetUnitName() +
           " / month";
  };
  EXPECT_EQ(form.PlotPanel1->Plot().AxisLeft().GetCaption1(), unit(0));
  // Ticking a second feed unticks the first and selects the second.
  Tick(form, 1, true);
  EXPECT_FALSE(Checked(form, 0));
  EXPECT_TRUE(Checked(form, 1));
  EXPECT_EQ(form.ListView1->currentRow(), 1);
  EXPECT_EQ(form.PlotPanel1->Plot().AxisLeft().GetCaption1(), unit(1));
  // The selected row stays ticked.
  Tick(form, 1, false);
  EXPECT_TRUE(Checked(form, 1));

  const struct {
    float typed, kept;
    bool go;
  } kPcts[] = {{120, 100, true}, {0, 0, false}, {-5, 0, false}, {40, 40, true}};
  for (const auto& c : kPcts) {
    SCOPED_TRACE(c.typed);
    form.edtPct->SetValue(c.typed);
    form.edtPct->Validate();
    EXPECT_EQ(form.edtPct->GetValue(), c.kept);
    EXPECT_EQ(dynamic_cast<TModifySupp&>(*form.Session().GetTool()).GetMaxPct(), c.kept);
    EXPECT_EQ(form.btnGo->isEnabled(), c.go);
  }
  GrabWidget(form, 664, 422, "frm_modify_supp_ready");
  form.End();
}

TEST(FrmModify, TheNitrogenResponseStaysWithinItsRangeAndZeroStopsGo) {
  TModifyDialogScene scene;
  std::unique_ptr<TfrmModify> base = Open(scene, TModifyKind::mkNitrogen);
  auto& form = dynamic_cast<TfrmModifyNitrogen&>(*base);
  EXPECT_EQ(form.width(), 679);
  EXPECT_EQ(form.edtResponse->GetValue(), 10);
  EXPECT_TRUE(form.btnGo->isEnabled());  // every block ticked
  const struct {
    float typed, kept;
    bool go;
  } kResponses[] = {{-3, 0, false}, {40, 25, true}, {0, 0, false}, {12, 12, true}};
  for (const auto& c : kResponses) {
    SCOPED_TRACE(c.typed);
    form.edtResponse->SetValue(c.typed);
    form.edtResponse->Validate();
    EXPECT_EQ(form.edtResponse->GetValue(), c.kept);
    EXPECT_EQ(form.btnGo->isEnabled(), c.go);
  }
  // The field stands left of "Go", the help text left of the field.
  EXPECT_LE(form.edtResponse->geometry().right(), form.btnGo->x());
  EXPECT_LE(form.LabelHelp->geometry().right(), form.edtResponse->x());
  GrabWidget(form, 679, 422, "frm_modify_nitrogen_ready");
  form.End();
}

// "Go", the running search and its end, then OK or the frame's close box (which keeps the changes and leaves the
// plan's optimised flag alone), or Cancel during the search (which restores the farm).
TEST(FrmModify, AScriptedSearchRunsFromGoToItsEnd) {
  enum TEnd { eOK, eFrame, eCancelRunning };
  for (const TEnd end : {eOK, eFrame, eCancelRunning}) {
    SCOPED_TRACE(end);
    TModifyDialogScene scene(false);
    const std::string stream = scene.Tagged();
    std::unique_ptr<TfrmModify> form = Open(scene, TModifyKind::mkLwt);
    std::vector<bool> paused;
    int closed = 0;
    QObject::connect(form.get(), &QDialog::finished, [&] { ++closed; });
    form->OnSearchRunning = [&](bool ARunning) { paused.push_back(ARunning); };
    TickMobs(*form, "Ewes");
    ASSERT_TRUE(form->btnGo->isEnabled());
    const std::vector<bool> ticks = {Checked(*form, 0), Checked(*form, 1)};
    form->btnGoClick();
    // One pass and the search ends, as a search that has found its answer does.
    if (end != eCancelRunning) form->Session().GetTool()->RequestStop();
    TPlotLegend& legend = form->LegendPanel1->Legend();
    ASSERT_EQ(legend.Count(), 2);
    EXPECT_EQ(legend.GetItem(0).GetCaption(), "Before");
    EXPECT_EQ(legend.GetItem(0).GetColor(), 0x000000u);
    EXPECT_EQ(legend.GetItem(1).GetCaption(), "After");
    EXPECT_EQ(legend.GetItem(1).GetColor(), 0x0000FFu);
    EXPECT_EQ(Text(*form->LabelHelp), "Working... Click on a mob to watch its progress.");
    EXPECT_TRUE(form->btnGo->isHidden());
    EXPECT_FALSE(form->btnCancel->isHidden());
    EXPECT_EQ(paused, std::vector<bool>{true});
    // The ticks cannot change, and the dialog does not close.
    Tick(*form, 0, !ticks[0]);
    EXPECT_EQ(Checked(*form, 0), ticks[0]);
    EXPECT_FALSE(form->FormCloseQuery());
    form->reject();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(form->Session().GetRunning());
    if (end == eCancelRunning) {
      GrabWidget(*form, 600, 422, "frm_modify_running");
      form->btnCancelClick();
      EXPECT_EQ(closed, 1);
      EXPECT_EQ(form->result(), static_cast<int>(TModalResult::mrCancel));
      EXPECT_EQ(paused, (std::vector<bool>{true, false}));
      form->End();
      EXPECT_EQ(scene.Tagged(), stream);
      scene.Settle();
      EXPECT_EQ(scene.Notices, 1);
      continue;
    }
    WaitForEnd(*form);
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    EXPECT_TRUE(form->btnGo->isHidden());
    EXPECT_FALSE(form->btnOK->isHidden());
    EXPECT_FALSE(form->btnCancel->isHidden());
    EXPECT_EQ(form->ProgressBar1->value(), 100);
    const bool feasible = scene.DisplayFeasible();
    EXPECT_EQ(Text(*form->LabelHelp), std::string(feasible ? "The farm is now feasible." : "The farm is still not feasible.") +
                                          " Click OK to keep the changes, or Cancel to undo them.");
    EXPECT_TRUE(form->FormCloseQuery());
    GrabWidget(*form, 600, 422, "frm_modify_finished");
    const std::string changed = scene.Tagged();
    EXPECT_NE(changed, stream);
    if (end == eOK) {
      form->btnOKClick();
      EXPECT_EQ(form->result(), static_cast<int>(TModalResult::mrOK));
      EXPECT_EQ(scene.Plan().GetJustOptimised(), feasible);
    } else {
      form->reject();
      EXPECT_EQ(form->result(), static_cast<int>(QDialog::Rejected));
      EXPECT_FALSE(scene.Plan().GetJustOptimised());
    }
    form->End();
    scene.Settle();
    EXPECT_EQ(scene.Notices, 1);
    if (end == eFrame) {
      EXPECT_EQ(scene.Tagged(), changed);
    }
  }
}

// The plot of the selected item: after in red and before in black, each month from its start value to its end
// value with vertical joins between months, an after value of exactly 0 one pixel above the axis where before is
// positive; and the buttons' places.
TEST(FrmModify, ThePlotDrawsBothProfilesByMonth) {
  TModifyDialogScene scene;
  std::unique_ptr<TfrmModify> form = Open(scene, TModifyKind::mkLwt);
  TModify& tool = *form->Session().GetTool();
  auto& item = dynamic_cast<TModifyRangeObject&>(*tool.GetItem(0));
  const std::vector<int> codes = scene.DisplayCodes();
  ASSERT_GE(codes.size(), 3u);
  {
    std::lock_guard lock(tool.GetProfileLock());
    item.SetRangeMax(100);
    for (const int code : codes) {
      item.GetBefore().SetValue(code, 60);
      item.GetAfter().SetValue(code, 60);
    }
    item.GetAfter().SetValue(codes[0], 40);  // month 1: 40 all month
    item.GetAfter().SetValue(codes[1], 0);   // month 2: 0, drawn just above the axis
  }
  form->ListView1Click();
  const QImage image = GrabWidget(*form, 600, 422, "frm_modify_plot");
  int days0 = 0, days1 = 0, days2 = 0;
  {
    const TMonthList& months = scene.Farm.GetCalendar().GetDisplay().GetMonths();
    days0 = months.GetMonth(0)->GetDays();
    days1 = days0 + months.GetMonth(1)->GetDays();
    days2 = days1 + months.GetMonth(2)->GetDays();
  }
  // Month 1: red at 40 and black at 60 across the month.
  const QPoint red40 = PlotPoint(*form, days0 / 2.0f, 40);
  const QPoint black60 = PlotPoint(*form, days0 / 2.0f, 60);
  EXPECT_EQ(PixelAt(image, red40.x(), red40.y()), kRed);
  EXPECT_EQ(PixelAt(image, black60.x(), black60.y()), kBlack);
  // The join at the end of month 1 runs straight down from 40 to the axis.
  const QPoint joinTop = PlotPoint(*form, static_cast<float>(days0), 40);
  const QPoint joinBottom = PlotPoint(*form, static_cast<float>(days0), 0);
  const QRect join(joinTop.x(), joinTop.y() + 1, 1, joinBottom.y() - joinTop.y() - 3);
  EXPECT_EQ(CountPixels(image, join, kRed), join.height());
  // Month 2: an after of 0 under a before of 60 lies one pixel above the axis.
  const QPoint zero = PlotPoint(*form, (days0 + days1) / 2.0f, 0);
  EXPECT_EQ(PixelAt(image, zero.x(), zero.y() - 1), kRed);
  EXPECT_NE(PixelAt(image, zero.x(), zero.y()), kRed);
  // Month 3: after equals before, black over red.
  const QPoint same = PlotPoint(*form, (days1 + days2) / 2.0f, 60);
  EXPECT_EQ(PixelAt(image, same.x(), same.y()), kBlack);

  const int right = form->Panel1->width();
  EXPECT_EQ(right, 600);
  EXPECT_EQ(form->btnGo->x(), right - 152);
  EXPECT_EQ(form->btnOK->x(), right - 152);
  EXPECT_EQ(form->btnCancel->x(), right - 78);
  EXPECT_EQ(form->Panel1->height(), 49);
  EXPECT_EQ(form->pnlLeft->width(), 188);
  EXPECT_EQ(form->LegendPanel1->height(), 48);
  form->End();
}

// The place of the dialogs and the width of their list are kept under "Modify" when a dialog closes and restored when
// the next one shows.
TEST(FrmModify, TheLayoutIsKeptUnderModify) {
  TModifyDialogScene scene;
  {
    std::unique_ptr<TfrmModify> form = Open(scene, TModifyKind::mkPGR);
    form->resize(640, 450);
    form->pnlLeft->resize(230, form->pnlLeft->height());
    form->reject();
    form->End();
  }
  std::unique_ptr<TfrmModify> form = Open(scene, TModifyKind::mkSell);
  EXPECT_EQ(form->size(), QSize(640, 450));
  EXPECT_EQ(form->pnlLeft->width(), 230);
  form->End();
}

// Execute through the dialog runner: the covers question declined shows no dialog; otherwise the dialog shows under
// its class name and the window hears once afterwards.
TEST(FrmModify, ExecuteShowsTheDialogUnlessTheCoversQuestionIsDeclined) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    TModifyDialogScene scene;
    scene.Plan().GetCovers().SetMassOn(static_cast<int>(EncodeDate(2026, 10, 15)), 1500);
    scene.Settle();
    scene.Notices = 0;
    scene.Prompt.Answer(ok ? TPromptButton::OK : TPromptButton::Cancel);
    TFakeDialogRunner runner;
    if (ok) runner.Answer("TfrmModifyNitrogen", TModalResult::mrCancel);
    std::unique_ptr<TfrmModify> form = MakeModifyDialog(TModifyKind::mkNitrogen, nullptr);
    form->SetPlan(&scene.Plan());
    EXPECT_EQ(form->Execute(), TModalResult::mrCancel);
    EXPECT_EQ(runner.Shown(), ok ? std::vector<std::string>{"TfrmModifyNitrogen"} : std::vector<std::string>{});
    EXPECT_EQ(scene.Env.UndoLog().GetLastRatifiedMessage(), "Edit Add Nitrogen");
    scene.Settle();
    EXPECT_EQ(scene.Notices, ok ? 1 : 0);
  }
}

}  // namespace frm_modify_test
