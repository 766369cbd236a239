// The Modify dialog's threads: the worker changes and runs the plan while the GUI thread repaints the dialog every
// 10 ms with the main window shown. Built into the window's test program and, on its own, into the program that
// ./test.sh runs under ThreadSanitizer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "analysis/modify/modify.h"
#include "app/frm_tovrel_sb_main.h"
#include "app/plantools/frm_modify.h"
#include "app/plantools/modify_dialogs.h"
#include "app/plantools/modify_session.h"
#include "controls/base/custom_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/plot_panel.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/printing/print_windows.h"
#include "support/fake_printer.h"
#include "support/modify_dialog_scene.h"

namespace modify_threads_test {

TEST(ModifyThreads, ASearchRunsWhileTheDialogRepaintsAndTheWorkspaceKeepsItsImage) {
  TModifyDialogScene scene(false);
  const std::string stream = scene.Tagged();
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  TFakePrinter printer;
  SetPrinter(&printer);
  TPanelRegistry panels;
  SetPanelRegistry(&panels);
  TFormRegistry forms;
  SetFormRegistry(&forms);
  {
    TfrmTovrelSBMain window;
    window.resize(1000, 800);
    window.Tree().Sel().SetSelObject(&scene.Farm);
    window.show();
    window.FarmDataChanged();

    std::unique_ptr<TfrmModify> form = MakeModifyDialog(TModifyKind::mkLwt, &window);
    form->SetPlan(&scene.Plan());
    form->OnSearchRunning = [&](bool ARunning) { window.PauseWorkspace(ARunning); };
    ASSERT_TRUE(form->Begin());
    form->FormShow();
    for (int i = 0; i < form->ListView1->count(); ++i)
      form->ListView1->item(i)->setCheckState(
          form->ListView1->item(i)->text().endsWith(": Ewes") ? Qt::Checked : Qt::Unchecked);
    ASSERT_TRUE(form->btnGo->isEnabled());
    form->show();

    int repaints = 0;
    bool framePainted = false;
    QTimer repaint;
    repaint.setInterval(10);
    QObject::connect(&repaint, &QTimer::timeout, [&] {
      form->PlotPanel1->Invalidate();
      form->PlotPanel1->repaint();
      form->ListView1->viewport()->repaint();
      window.update();
      framePainted = framePainted || (form->Session().GetRunning() && window.FrameHost().updatesEnabled());
      ++repaints;
    });
    // Some passes, then the search ends as a search that has found its answer does. The timer is the test's own, so
    // that a search ending sooner leaves no call behind for a later test's event loop to make on this test's form.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [&] { form->Session().GetTool()->RequestStop(); });
    stop.start(2000);
    repaint.start();
    form->btnGoClick();
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (form->Session().GetRunning() && std::chrono::steady_clock::now() < until) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    repaint.stop();
    stop.stop();
    ASSERT_FALSE(form->Session().GetRunning()) << "the search did not end";
    EXPECT_GT(repaints, 10);
    EXPECT_FALSE(framePainted);
    EXPECT_TRUE(window.FrameHost().updatesEnabled());
    EXPECT_FALSE(form->btnOK->isHidden());
    form->btnCancelClick();
    form->End();
    EXPECT_EQ(scene.Tagged(), stream);
  }
  FreePrintWindows();
  SetFormRegistry(nullptr);
  SetPanelRegistry(nullptr);
  SetPrinter(nullptr);
  SetGlobalPalette(nullptr);
}

}  // namespace modify_threads_test
