#include "app/frm_tovrel_sb_main.h"
#include "app/program_globals.h"
#include "model/core/farm_context.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QCheckBox>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/backup/auto_backup.h"
#include "app/backup/recovery.h"
#include "app/export/datadump/data_dump.h"
#include "app/import/itemimport/frm_import_pvol.h"
#include "app/export/overseer/frm_overseer_export.h"
#include "app/files/parvolin_filer.h"
#include "app/dialogs/frm_updates2.h"
#include "app/help/frame_help.h"
#include "app/import/crs/frame_crs_import_incoming.h"
#include "app/import/crs/frame_crs_import_records.h"
#include "app/import/crs/frm_crs_import.h"
#include "app/indicators/calendar_box.h"
#include "app/indicators/status_box.h"
#include "app/plantools/frm_modify.h"
#include "app/plantools/modify_session.h"
#include "analysis/modify/modify.h"
#include "app/shell/display_frame_controller.h"
#include "app/shell/frame_class_registry.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/persist_list.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/undo_object.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_display.h"
#include "frames/events/base/frame_transaction_properties.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/navigation/frame_menu_panel.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_windows.h"
#include "frames/pages/frame_mob_properties.h"
#include "frames/properties/corvith/frame_corvith.h"
#include "reports/summary/frames/frame_annual_report.h"
#include "reports/summary/frames/frame_combined_annual_report.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/frames/frm_calibrate_pasture.h"
#include "support/qt/widget_grab.h"
#include "support/qt/pixel_count.h"
#include "frames/properties/corvith/model/grid_data.h"
#include "frames/properties/corvith/model/grid_row.h"
#include "frames/pages/page_cells.h"
#include "model/core/corvith_info.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "reports/pasture/frames/frame_supp_inventory.h"
#include "reports/pasture/frames/frame_supplements.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_supply_demand2.h"
#include "reports/pasture/frames/frame_compare_cover.h"
#include "frames/properties/planning/frame_live_weights1.h"
#include "frames/properties/feeds/frame_feed.h"
#include "frames/properties/feeds/frame_feeds.h"
#include "frames/properties/frame_utilisation.h"
#include "frames/properties/frame_utilisations.h"
#include "frames/properties/frame_overseer_block_fields.h"
#include "frames/properties/frame_overseer_plan_fields.h"
#include "frames/properties/frame_paddocks2.h"
#include "frames/properties/frame_block_group_properties.h"
#include "frames/properties/frame_crops.h"
#include "frames/properties/frame_nitrogen.h"
#include "frames/properties/frame_enterprise_properties.h"
#include "frames/properties/frame_farm_properties.h"
#include "frames/properties/frame_pastoral_properties.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "model/feed/feed_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pasture_model.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"
#include "common/app/app_log.h"
#include "common/persist/undo_property.h"
#include "frames/base/demo_list_frame.h"
#include "model/feed/feed_list.h"
#include "app/crash_report.h"
#include "app/shell/dialogs/frm_model_settings.h"
#include "app/shell/dialogs/frm_new_scenario.h"
#include "app/shell/dialogs/frm_settings.h"
#include "app/shell/dialogs/frm_stock_classes.h"
#include "model/periods/period_list.h"
#include "model/periods/period_list_set.h"
#include "model/periods/stock_period_list_set.h"
#include "controls/grid/quor_report.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "reports/pasture/frames/plot_table_page.h"
#include "reports/pasture/plot_table_pattern.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report_band.h"
#include "controls/palette/color_theme.h"
#include "model/core/plan_list.h"
#include "model/events/sale.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "common/day_number.h"
#include "controls/fields/date_panel.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_process_starter.h"
#include "support/fake_shell_opener.h"
#include "support/fake_cloud_help.h"
#include "support/fake_cloud_status.h"
#include "support/fake_cloud_update.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_file_dialogs.h"
#include "support/text_files.h"
#include "support/fake_held_keys.h"
#include "support/fake_error_display.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_message_prompt.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/farm_stream.h"
#include "support/hill_farm.h"
#include "support/crs_farm.h"
#include "support/farmiq_farm.h"
#include "support/fake_farmiq_dialogs.h"
#include "reports/summary/frames/frame_last_import.h"
#include "frames/hosting/view_form.h"
#include "frames/events/mating/frame_mating.h"
#include "model/events/mating_year.h"
#include "reports/stock/frames/frame_matings.h"
#include "reports/stock/frames/frame_numbers.h"
#include "reports/stock/frames/frame_unit_allocation2.h"
#include "reports/stock/mobsizes/mob_row_list.h"
#include "support/demo_farm.h"
#include "frames/navigation/view_menu_rows.h"
#include "frames/warning/warning_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "frames/events/list/frame_events.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_farm_exclusions.h"
#include "reports/pasture/frames/frame_pasture.h"
#include "reports/pasture/frames/frame_performance.h"
#include "reports/pasture/frames/frame_pasture_type.h"
#include "reports/pasture/frames/frame_pasture_types.h"
#include "reports/stock/frames/frame_repro.h"
#include "controls/fields/num_panel.h"
#include "model/land/pastoral_block.h"
#include "model/feed/feed.h"
#include "support/navigator_farm.h"
#include "support/scripted_dialogs.h"
#include "support/standard_farm.h"
#include "common/app/undo_log_item.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {

// What every counting frame did, kept after the frames are gone.
struct TFrameLog {
  int Created = 0;
  int Freed = 0;
  int TidyUps = 0;
  // "Unit" and "Object" in the order the host gave them, "Unit" with the locked state at that moment.
  std::vector<std::string> Calls;
  // Whether the frame was visible each time its help page was asked for; the page answers HelpPage, or throws with
  // HelpThrows.
  std::vector<bool> HelpVisible;
  std::string HelpPage = "counting";
  bool HelpThrows = false;
};

TFrameLog gLog;

// A display frame that counts what its host does with it, of the class that made it; editable when made so.
class TCountingFrame : public TFrameDisplay {
public:
  TCountingFrame(QWidget* AOwner, const TViewFrameClass& AClass, bool AEditable = false)
      : TFrameDisplay(AOwner), FClass(AClass) {
    FEditable = AEditable;
    Title().SetPageName("Counting");
    Loaded();
    ++gLog.Created;
  }
  ~TCountingFrame() override { ++gLog.Freed; }
  void TidyUp() override { ++gLog.TidyUps; }
  void SetSelUnit(int AUnit) override {
    gLog.Calls.push_back(GetLocked() ? "Unit locked" : "Unit");
    TFrameDisplay::SetSelUnit(AUnit);
  }
  void SetSelObject(TUndoObject* AObject) override {
    gLog.Calls.push_back("Object");
    TFrameDisplay::SetSelObject(AObject);
  }
  const TViewFrameClass& GetFrameClass() const override { return FClass; }
  std::string GetHelpPage() const override {
    gLog.HelpVisible.push_back(isVisible());
    if (gLog.HelpThrows) throw std::runtime_error("No help page.");
    return gLog.HelpPage;
  }
  void Refresh() override {
    ++Refreshes;
    if (ThrowOnRefresh) throw std::runtime_error("The view failed.");
  }
  int Refreshes = 0;
  bool ThrowOnRefresh = false;

private:
  const TViewFrameClass& FClass;
};

// Two counting classes, the second derived from the first, named as the controller's table names the classes of
// "Pasture Growth" and a farm's "Properties"; and an editable one for a mob's "Properties".
extern const TViewFrameClass kBase;
extern const TViewFrameClass kDerived;
extern const TViewFrameClass kEditable;
const TViewFrameClass kBase{"TFrameNetGrowth1", [](QWidget* AOwner) { return new TCountingFrame(AOwner, kBase); },
                            &TFrameDisplay::FrameDisplayClass()};
const TViewFrameClass kDerived{"TFrameFarmProperties",
                               [](QWidget* AOwner) { return new TCountingFrame(AOwner, kDerived); }, &kBase};
const TViewFrameClass kEditable{"TFrameMobProperties",
                                [](QWidget* AOwner) { return new TCountingFrame(AOwner, kEditable, true); },
                                &TFrameDisplay::FrameDisplayClass()};

// A list page, as the controller names the class of "Crops & Feeds", that notes whether its item was forgotten when
// it commits its pending edit.
class TRecordingList : public TDemoListFrame {
public:
  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TFrameFeeds", [](QWidget* AOwner) { return new TRecordingList(AOwner); },
                                        &TFrameList::FrameListClass()};
    return kClass;
  }
  using TDemoListFrame::TDemoListFrame;
  const TViewFrameClass& GetFrameClass() const override { return Class(); }
  void TidyUp() override {
    gLog.Calls.push_back(GetSubObject() ? "TidyUp with item" : "TidyUp without item");
    TDemoListFrame::TidyUp();
  }
};

const TFrameClassRegistry& Classes() {
  static const TFrameClassRegistry registry = [] {
    TFrameClassRegistry filled;
    filled.Register(kBase);
    filled.Register(kDerived);
    filled.Register(kEditable);
    filled.Register(TRecordingList::Class());
    filled.Register(TFrameAllEventsDisplay::FrameAllEventsDisplayClass());
    return filled;
  }();
  return registry;
}

class MainWindowTest : public ::testing::Test {
protected:
  MainWindowTest() {
    gLog = {};
    // A moment a tool of an earlier test took on this thread would stamp this test's records no earlier than it.
    EndUndoMoments();
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
    SetPanelRegistry(&FPanels);
    SetFormRegistry(&FForms);
    FFolder = fs::path(FEnv.Root()) / "farms";
    fs::create_directories(FFolder);
    // As the windowed start leaves it: nothing has signed in.
    StartCloudOffline();
  }
  ~MainWindowTest() override {
    FWindow.reset();
    FreePrintWindows();
    Set().CloseAll();
    SetFormRegistry(nullptr);
    SetPanelRegistry(nullptr);
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  TFarmData& Set() { return FEnv.Set(); }
  TfrmTovrelSBMain& Window(const std::vector<std::string>& AArgs = {}) {
    FWindow = std::make_unique<TfrmTovrelSBMain>(Classes());
    FWindow->SetCommandLine(AArgs);
    FWindow->SetHeldKeys(&FKeys);
    FWindow->resize(1000, 800);
    return *FWindow;
  }
  // The window with every page class of the program, at AWidth by AHeight.
  TfrmTovrelSBMain& FullWindow(int AWidth, int AHeight) {
    FWindow = std::make_unique<TfrmTovrelSBMain>(GetFrameClasses());
    FWindow->SetHeldKeys(&FKeys);
    FWindow->resize(AWidth, AHeight);
    return *FWindow;
  }
  // The view menu's row ACaption shown as a user shows it: chosen, the window activated, the page painted, and the
  // change notices let through.
  void ShowPage(TfrmTovrelSBMain& AWindow, const std::string& ACaption) {
    AWindow.MenuPanelSelect(ACaption);
    AWindow.FormActivate();
    AWindow.grab();
    static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer()).Advance(100);
    QCoreApplication::processEvents();
  }
  // The window shown and AFile opened through Local > Open Local File..., as a user opens a farm to edit it; the
  // current farm.
  TFarm* OpenLocal(TfrmTovrelSBMain& AWindow, const std::string& AFile) {
    AWindow.show();
    FDialogs.AnswerOpen({AFile});
    AWindow.FileOpen("itmOpenLocal");
    return Set().GetCurrent();
  }
  // Shows the window and fires its start-up timer.
  void Start(TfrmTovrelSBMain& AWindow) {
    AWindow.show();
    FEnv.Timers().AdvanceAll(100);
  }
  TSelection& Sel() { return FWindow->Tree().Sel(); }
  // The fake timer under the automatic backup's periodic timer.
  const TFakeSingleShotTimer* BackupTimer() {
    for (const TFakeSingleShotTimer* timer : FEnv.Timers().Timers())
      if (timer->GetInterval() == TAutoBackup::kInterval) return timer;
    return nullptr;
  }
  void Select(TStoreObject* AObject, int AUnit = -1) {
    Sel().SetSelUnit(AUnit);
    Sel().SetSelObject(AObject);
  }
  // A farm file written from a navigator farm, closed again.
  std::string WriteFarm(const std::string& AName) {
    const std::string path = (FFolder / (AName + ".tvx")).string();
    TFarm& farm = navigator_farm::AddFarm(Set(), AName);
    farm.SaveToFile(path);
    Set().CloseAll();
    return path;
  }

  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TPanelRegistry FPanels;
  TFormRegistry FForms;
  TFakeFileDialogs FDialogs;
  TFakeMessagePrompt FPrompt;
  TFakeClipboard FClipboard;
  TFakeHeldKeys FKeys;
  TFakeScreen FScreen{1920, 1080};
  fs::path FFolder;
  std::unique_ptr<TfrmTovrelSBMain> FWindow;
};

}  // namespace

TEST_F(MainWindowTest, ReusesAFrameOfTheAnsweredClassOrADerivedOne) {
  TFarm& farm1 = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& farm2 = navigator_farm::AddFarm(Set(), "Dale");
  TfrmTovrelSBMain& window = Window();
  // A farm shows its first view, "Properties", of the derived class, which stays for the base class's view.
  Select(&farm1);
  TViewFrame* derived = window.Frame();
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(&derived->GetFrameClass(), &kDerived);
  window.MenuPanelSelect("Pasture Growth");
  EXPECT_EQ(window.Frame(), derived);

  // A name without a class frees the frame, tidied up once, and leaves the workspace empty.
  int tidyUps = gLog.TidyUps;
  int freed = gLog.Freed;
  window.MenuPanelSelect("No Such View");
  EXPECT_EQ(window.Frame(), nullptr);
  EXPECT_EQ(gLog.TidyUps, tidyUps + 1);
  EXPECT_EQ(gLog.Freed, freed + 1);

  window.MenuPanelSelect("Pasture Growth");
  TViewFrame* first = window.Frame();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->GetFrameClass(), &kBase);
  EXPECT_EQ(first->GetSelObject(), &farm1);
  // Another farm reopens the view last used for farms in the same frame.
  const int created = gLog.Created;
  Select(&farm2);
  EXPECT_EQ(window.Frame(), first);
  EXPECT_EQ(first->GetSelObject(), &farm2);
  EXPECT_EQ(gLog.Created, created);

  // A current frame of the base class is replaced for the derived class's view, tidied up once first.
  tidyUps = gLog.TidyUps;
  freed = gLog.Freed;
  window.MenuPanelSelect("Properties");
  EXPECT_EQ(&window.Frame()->GetFrameClass(), &kDerived);
  EXPECT_EQ(gLog.Freed, freed + 1);
  EXPECT_GE(gLog.TidyUps, tidyUps + 1);

  // Ctrl-click on a name without a class opens no side panel; one with a class does.
  window.MenuPanelCtrlClick("No Such View");
  EXPECT_EQ(FPanels.Count(), 0);
  window.MenuPanelCtrlClick("Pasture Growth");
  EXPECT_EQ(FPanels.Count(), 1);
}

TEST_F(MainWindowTest, LocksBeforeTheUnitAndTheUnitBeforeTheObject) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  farm.SetReadOnly(true);
  TfrmTovrelSBMain& window = Window();
  Select(farm.GetPlan());
  gLog.Calls.clear();
  window.MenuPanelSelect("Pasture Growth");
  auto* frame = dynamic_cast<TFrameDisplay*>(window.Frame());
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->GetLocked());
  EXPECT_EQ(gLog.Calls, (std::vector<std::string>{"Unit locked", "Object"}));
  // The plan unlocked: the farm still locks the frame.
  farm.GetPlan()->SetLocked(false);
  window.MenuPanelSelect("Pasture Growth");
  EXPECT_TRUE(frame->GetLocked());
  // An editable farm with a locked plan locks it too; an editable farm and plan leave it unlocked.
  farm.SetReadOnly(false);
  farm.GetPlan()->SetLocked(true);
  window.MenuPanelSelect("Pasture Growth");
  EXPECT_TRUE(frame->GetLocked());
  farm.GetPlan()->SetLocked(false);
  window.MenuPanelSelect("Pasture Growth");
  EXPECT_FALSE(frame->GetLocked());
}

TEST_F(MainWindowTest, AnEditableViewOpensOneUndoPoint) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  TStoreObject* mob = farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  Select(mob);
  GetUndoLog().Purge(1e9);
  window.MenuPanelSelect("Properties");
  ASSERT_NE(window.Frame(), nullptr);
  ASSERT_EQ(GetUndoLog().GetCount(), 1);
  const TUndoLogItem* item = GetUndoLog().GetItem(0);
  EXPECT_EQ(item->GetAction(), "Edit");
  EXPECT_EQ(item->Element(), "Counting");
  EXPECT_EQ(item->Operand(), mob->GetName());
  // A view that is not editable opens none.
  window.MenuPanelSelect("Pasture Growth");
  EXPECT_EQ(GetUndoLog().GetCount(), 1);
}

TEST_F(MainWindowTest, ReselectingAnObjectReopensTheViewLastUsedForItsKind) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.MenuPanelSelect("Pasture Growth");
  EXPECT_EQ(window.Tree().LastView().GetByCode('F').GetValue(), "Pasture Growth");
  Select(farm.GetPlan());
  Select(&farm);
  ASSERT_NE(window.Frame(), nullptr);
  EXPECT_EQ(&window.Frame()->GetFrameClass(), &kBase);
}

TEST_F(MainWindowTest, ABurstOfChangesReloadsOnceAndRestartsTheBackup) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.MenuPanelSelect("Pasture Growth");
  auto* frame = dynamic_cast<TCountingFrame*>(window.Frame());
  ASSERT_NE(frame, nullptr);
  FEnv.Timers().AdvanceAll(1000);
  const int loads = window.TreeLoads();
  const int refreshes = frame->Refreshes;
  for (int i = 0; i < 10; ++i) {
    farm.SetName("Hill " + std::to_string(i));
    static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer()).Advance(5);
  }
  static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer()).Advance(100);
  EXPECT_EQ(window.TreeLoads(), loads + 1);
  EXPECT_EQ(frame->Refreshes, refreshes + 1);
  // The backup is due 300000 ms after the notice.
  EXPECT_FALSE(window.Backup().GetBackedUp());
  EXPECT_TRUE(window.Backup().GetTimer().IsActive());
  const TFakeSingleShotTimer* backupTimer = BackupTimer();
  ASSERT_NE(backupTimer, nullptr);
  EXPECT_TRUE(backupTimer->IsActive());
  EXPECT_EQ(backupTimer->Elapsed(), 0);
}

TEST_F(MainWindowTest, TheChangePathGoesOnAfterAFailureAndEmptiesWithoutFarms) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.MenuPanelSelect("Pasture Growth");
  auto* frame = dynamic_cast<TCountingFrame*>(window.Frame());
  ASSERT_NE(frame, nullptr);
  // A failing refresh still gives the cursor back and restarts the backup.
  TFakeBusyCursor cursor;
  window.Backup().Stop();
  frame->ThrowOnRefresh = true;
  EXPECT_THROW(window.FarmDataChanged(), std::runtime_error);
  EXPECT_EQ(cursor.Depth, 0);
  EXPECT_GE(cursor.Begun, 1);
  EXPECT_TRUE(window.Backup().GetTimer().IsActive());
  frame->ThrowOnRefresh = false;
  Set().CloseAll();
  window.FarmDataChanged();
  EXPECT_TRUE(Sel().None());
  EXPECT_EQ(window.Frame(), nullptr);
  EXPECT_TRUE(window.Backup().GetTimer().IsActive());
}

TEST_F(MainWindowTest, TheStartUpTimerOpensTheCommandLineFarmReadOnly) {
  const std::string path = WriteFarm("Hill");
  TfrmTovrelSBMain& window = Window({path});
  Start(window);
  ASSERT_EQ(Set().GetFarms().GetCount(), 1);
  EXPECT_TRUE(Set().GetFarms().GetFarm(0)->GetReadOnly());
  EXPECT_TRUE(FDialogs.Asked().empty());
  EXPECT_EQ(window.windowTitle().toStdString(), "Tovrel Quenlar - Hill.tvx[*] (Read Only) (Offline)");
  EXPECT_FALSE(window.isWindowModified());
  // It fires once.
  FEnv.Timers().AdvanceAll(1000);
  EXPECT_EQ(Set().GetFarms().GetCount(), 1);
}

TEST_F(MainWindowTest, TheStartUpTimerShowsTheOpenDialogOrReopensTheNewestFile) {
  const std::string a = WriteFarm("Alpha");
  const std::string b = WriteFarm("Bravo");
  const struct {
    const char* name;
    bool shift;
    std::vector<std::string> recent;
    size_t dialogs;
    std::string opened;
  } kCases[] = {
      // First, while the settings hold no recent file yet.
      {"Shift held, no recent file", true, {}, 1, ""},
      {"nothing held", false, {a, b}, 1, ""},
      {"Shift held", true, {a, b}, 0, "Bravo"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Set().CloseAll();
    for (const std::string& file : c.recent) GetPersist().Recent().UpdateWith(file);
    FKeys.Shift = c.shift;
    const size_t asked = FDialogs.Asked().size();
    TfrmTovrelSBMain& window = Window();
    window.show();
    EXPECT_EQ(FDialogs.Asked().size(), asked);
    FEnv.Timers().AdvanceAll(100);
    EXPECT_EQ(FDialogs.Asked().size() - asked, c.dialogs);
    if (!c.opened.empty()) {
      ASSERT_EQ(Set().GetFarms().GetCount(), 1);
      EXPECT_EQ(Set().GetFarms().GetFarm(0)->GetName(), c.opened);
    }
  }
}

TEST_F(MainWindowTest, AGroupIndexOpensItsMembersEditableAndSelectsTheSet) {
  const std::string a = WriteFarm("Alpha");
  const std::string c = WriteFarm("Charlie");
  const fs::path index = FFolder / "group.PVG";
  std::ofstream(index) << "[Farms]\nFarm0=Alpha.tvx\nFarm1=Bravo.tvx\nFarm2=Charlie.tvx\n";
  TfrmTovrelSBMain& window = Window({index.string()});
  Start(window);
  ASSERT_EQ(Set().GetFarms().GetCount(), 2);
  EXPECT_FALSE(Set().GetFarms().GetFarm(0)->GetReadOnly());
  ASSERT_EQ(FPrompt.Shown().size(), 1U);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "File " + (FFolder / "Bravo.tvx").string() + " not found.");
  EXPECT_EQ(Sel().GetSelObject(), &Set());
  EXPECT_EQ(Sel().GetSelUnit(), -1);
}

TEST_F(MainWindowTest, ADamagedCommandLineFarmIsClosedAndReported) {
  const fs::path path = FFolder / "damaged.tvx";
  std::ofstream(path) << "not a farm";
  TfrmTovrelSBMain& window = Window({path.string()});
  Start(window);
  EXPECT_EQ(Set().GetFarms().GetCount(), 0);
  EXPECT_TRUE(FDialogs.Asked().empty());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, FirstShowLoadsTheChosenStockClassScheme) {
  const std::string folder = TStockClassSchemeList::FolderPath();
  fs::create_directories(folder);
  TStockClassSchemeList& schemes = GetStockClassSchemes();
  const struct {
    const char* name;
    std::string setting;
    bool damaged;
    std::string current;
  } kCases[] = {
      {"a scheme of the folder", "Hill Names", false, "Hill Names"},
      {"an unknown name", "Nowhere", false, "Tovrel Default"},
      // The damaged file is reported; the others load and the choice still counts.
      {"beside a damaged scheme file", "Hill Names", true, "Hill Names"},
  };
  {
    TStockClassScheme* scheme = schemes.Add();
    scheme->SetName("Hill Names");
    schemes.SaveAll();
  }
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.damaged) {
      std::ofstream out(fs::path(folder) / "Broken.ini", std::ios::binary);
      out << "[Ewes]\nRule0=00Lamb\nRule1=xxHogget\n";
    }
    GetPersist().SetAsString(TStockClassSchemeList::kSettingKey, c.setting);
    TFakeErrorDisplay errors;
    TfrmTovrelSBMain& window = Window();
    window.show();
    ASSERT_NE(schemes.Current(), nullptr);
    EXPECT_EQ(schemes.Current()->GetName(), c.current);
    EXPECT_TRUE(window.isVisible());
    if (c.damaged) {
      ASSERT_EQ(errors.Shown().size(), 1U);
      EXPECT_NE(errors.Shown()[0].find("\"Rule1\" in section \"Ewes\""), std::string::npos) << errors.Shown()[0];
    } else {
      EXPECT_TRUE(errors.Shown().empty());
    }
    FWindow.reset();
  }
  fs::remove(fs::path(folder) / "Broken.ini");
  schemes.SetCurrentByName(TStockClassSchemeList::kDefaultName);
  while (schemes.Count() > 1) schemes.DeleteScheme(schemes.GetScheme(schemes.Count() - 1));
}

TEST_F(MainWindowTest, RestoreAndGroupOpenRefuseWhileFarmsAreOpen) {
  TfrmTovrelSBMain& window = Window();
  const struct {
    const char* name;
    int farms;
    bool restore;
    std::string message;
  } kCases[] = {
      {"restore, one farm", 1, true, "Close the current farm before restoring a backup."},
      {"restore, two farms", 2, true, "Close all farms before restoring a backup."},
      {"group, one farm", 1, false, "Close the current farm before opening a group file."},
      {"group, two farms", 2, false, "Close all farms before opening a group file."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Set().CloseAll();
    for (int i = 0; i < c.farms; ++i) navigator_farm::AddFarm(Set(), "Farm " + std::to_string(i));
    const size_t shown = FPrompt.Shown().size();
    const size_t asked = FDialogs.Asked().size();
    if (c.restore)
      window.FileRecover(0);
    else
      window.FileOpenGroup();
    ASSERT_EQ(FPrompt.Shown().size(), shown + 1);
    EXPECT_EQ(FPrompt.Shown().back().Text, c.message);
    EXPECT_EQ(FDialogs.Asked().size(), asked);
    EXPECT_EQ(Set().GetFarms().GetCount(), c.farms);
  }
}

// With no farm open, a group file opens its farms in their order without becoming a recent file, and a backup of a
// changed set restores its farms; each runs the change handler once the farms are in.
TEST_F(MainWindowTest, GroupOpenAndRestoreReadTheStoredFarms) {
  TfrmTovrelSBMain& window = Window();
  const auto names = [&] {
    std::vector<std::string> found;
    for (int i = 0; i < Set().GetFarms().GetCount(); ++i) found.push_back(Set().GetFarms().GetFarm(i)->GetName());
    return found;
  };
  const std::vector<std::string> both = {"Hill", "Dale"};
  navigator_farm::AddFarm(Set(), "Hill");
  navigator_farm::AddFarm(Set(), "Dale");
  const std::string group = (FFolder / "both.tvxg").string();
  Set().GetFarms().SaveToFile(group);
  Set().CloseAll();
  const int recent = GetPersist().Recent().Count();
  FDialogs.AnswerOpen({group});
  int loads = window.TreeLoads();
  window.FileOpenGroup();
  EXPECT_EQ(names(), both);
  EXPECT_EQ(window.TreeLoads(), loads + 1);
  EXPECT_EQ(GetPersist().Recent().Count(), recent);

  // A change makes the next tick of the shown window write a backup of the open farms.
  window.show();
  window.activateWindow();
  QCoreApplication::processEvents();
  Set().GetFarms().GetFarm(1)->SetName("Dale Changed");
  static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer()).Advance(100);
  const int backups = window.Recovery().GetCount();
  window.Backup().Tick();
  ASSERT_EQ(window.Recovery().GetCount(), backups + 1);
  Set().CloseAll();
  loads = window.TreeLoads();
  window.FileRecover(0);
  EXPECT_EQ(names(), (std::vector<std::string>{"Hill", "Dale Changed"}));
  EXPECT_EQ(window.TreeLoads(), loads + 1);
}

// A farm opened through the File menu is shown, with its tree and indicators, and stays saved.
TEST_F(MainWindowTest, AnOpenedFarmKeepsItsSavedFlag) {
  const std::string hill = WriteFarm("Hill");
  TfrmTovrelSBMain& window = Window();
  window.show();
  FDialogs.AnswerOpen({hill});
  window.FileOpen("itmOpenLocal");
  ASSERT_NE(Set().GetCurrent(), nullptr);
  EXPECT_EQ(Set().GetCurrent()->GetName(), "Hill");
  static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer()).Advance(100);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Set().GetCurrent()->GetSaved());
}

// A farm file remembers a mob as its last selection; the mobs' last view is another row. After the open the view
// menu's first row is selected, so the highlighted row is the page the workspace shows.
TEST_F(MainWindowTest, AfterAnOpenTheHighlightedRowIsThePageShown) {
  const std::string path = (FFolder / "Hill.tvx").string();
  {
    TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
    farm.SetLastSelectedID(farm.GetPlan()->GetEnterprises().GetMob(0)->GetIDString());
    farm.SaveToFile(path);
    Set().CloseAll();
  }
  TfrmTovrelSBMain& window = Window();
  window.show();
  window.Tree().LastView().GetByCode('M').SetValue("Events");
  FDialogs.AnswerOpen({path});
  window.FileOpen("itmOpenLocal");
  ASSERT_NE(Set().GetCurrent(), nullptr);
  ASSERT_EQ(window.Tree().Sel().Code(), 'M');
  TMenuPanelItem* first = window.Menu().MenuPanel1->FirstSelectable();
  ASSERT_NE(first, nullptr);
  TMenuPanelItem* highlighted = window.Menu().MenuPanel1->FirstSelected();
  ASSERT_NE(highlighted, nullptr);
  EXPECT_EQ(highlighted->GetCaption(), first->GetCaption());
  std::vector<std::string> selected;
  for (int i = 0; i < window.Menu().MenuPanel1->Count(); ++i)
    if (window.Menu().MenuPanel1->Items(i)->GetSelected()) selected.push_back(window.Menu().MenuPanel1->Items(i)->GetCaption());
  EXPECT_EQ(selected, std::vector<std::string>{first->GetCaption()}) << "the mobs' last view no longer highlighted";
  EXPECT_EQ(window.Tree().LastView().GetByCode('M').GetValue(), TViewMenuRows::SanitiseName(first->GetCaption()));
}

TEST_F(MainWindowTest, SaveFollowsTheSelectionAndCopiesWaitOutsideAReadOnlySession) {
  TFarm& farm1 = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& farm2 = navigator_farm::AddFarm(Set(), "Dale");
  TfrmTovrelSBMain& window = Window();
  // Nothing selected: nothing is saved, no dialog.
  window.FileSave();
  EXPECT_TRUE(FDialogs.Asked().empty());
  // The all-farms node: every farm in turn, each through its save dialog here.
  const std::string hill = (FFolder / "Hill.tvx").string();
  const std::string dale = (FFolder / "Dale.tvx").string();
  FDialogs.AnswerSave(hill);
  FDialogs.AnswerSave(dale);
  Select(&Set());
  window.FileSave();
  EXPECT_EQ(FDialogs.Asked().size(), 2U);
  EXPECT_TRUE(fs::exists(hill));
  EXPECT_TRUE(fs::exists(dale));
  EXPECT_TRUE(farm1.GetSaved());
  EXPECT_TRUE(farm2.GetSaved());

  // A read-only session writes no JSON or XML copy.
  TFarm::SetReadOnlySession(true);
  const size_t asked = FDialogs.Asked().size();
  window.SaveAsJSON(false, "");
  window.SaveAsJSON(true, "D");
  window.itmSaveAsXMLClick();
  EXPECT_EQ(FDialogs.Asked().size(), asked);
  window.RefreshControls();
  for (const char* name : {"btnSave1", "btnSaveAll", "itmSave", "itmSaveAs"})
    EXPECT_FALSE(window.States().Get(name).Enabled) << name;
  TFarm::SetReadOnlySession(false);
}

TEST_F(MainWindowTest, HiddenEntriesAnswerTheirShortcuts) {
  TfrmTovrelSBMain& window = Window();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const std::string dgnReports = Set().GetFeatures().DgnReports().GetActiveAsString();
  const bool exclusions = GetPersist().GetAsBool("ShowExclusions");
  const std::string features = GetPersist().GetAsString("FeatureSet");
  for (const char* name : {"itmAdd", "itmShowExclusions", "ShowDiagnostics1", "itmTouch"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(window.Action(name), nullptr);
    EXPECT_FALSE(window.Action(name)->isVisible());
  }
  QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_NE(Set().GetFeatures().DgnReports().GetActiveAsString(), dgnReports);
  QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_NE(GetPersist().GetAsBool("ShowExclusions"), exclusions);
  // Show Diagnostics is not stored.
  EXPECT_EQ(GetPersist().GetAsString("FeatureSet"), features);
  // Add opens the open dialog while a farm is open.
  navigator_farm::AddFarm(Set(), "Hill");
  window.RefreshControls();
  const size_t asked = FDialogs.Asked().size();
  QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(FDialogs.Asked().size(), asked + 1);
}

TEST_F(MainWindowTest, ShowsTheDemoFarmWithItsMobSelected) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  farm.SetSaved(true);
  TfrmTovrelSBMain& window = Window();
  window.show();
  window.FarmDataChanged();
  TStoreObject* ewes = nullptr;
  TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i)
    for (int j = 0; j < enterprises.GetEnterprise(i)->GetMobs().GetCount(); ++j)
      if (TMob* mob = enterprises.GetEnterprise(i)->GetMobs().GetMob(j); mob->GetName() == "Ewes") ewes = mob;
  ASSERT_NE(ewes, nullptr);
  Select(ewes);
  window.LoadTreeView();
  QApplication::processEvents();
  const QImage image = window.grab().toImage();
  WriteTestPng(image, "main_window_demo_farm");
  EXPECT_EQ(image.size(), QSize(1000, 800));
  EXPECT_EQ(window.windowTitle().toStdString(), "Tovrel Quenlar[*] (Offline)");
  EXPECT_FALSE(window.isWindowModified());
  // The tree panel shows more than its background: the farm's nodes.
  const QRect tree = window.TreePanel().geometry().translated(window.centralWidget()->pos());
  const QColor background = image.pixelColor(tree.left() + 2, tree.bottom() - 2);
  int drawn = 0;
  for (int y = tree.top() + 10; y < tree.top() + 200; ++y)
    for (int x = tree.left() + 2; x < tree.right() - 2; ++x)
      if (image.pixelColor(x, y) != background) ++drawn;
  EXPECT_GT(drawn, 500);
  // The toolbar's file buttons stand at its left.
  ASSERT_NE(window.Button("btnOpen1"), nullptr);
  EXPECT_EQ(window.Button("btnOpen1")->size(), QSize(80, 28));
}

// The first window, 1000 × 640, at 100 % and at 200 %: the view menu of a mob writes "Greenhouse Gas" whole, its ink
// ending before the red "NEW" tag, and the tag inside the menu's visible width.
TEST_F(MainWindowTest, TheFirstWindowsViewMenuWritesGreenhouseGasWhole) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  farm.SetSaved(true);
  TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
  TMob* ewes = nullptr;
  for (int i = 0; i < enterprises.GetCount(); ++i)
    for (int j = 0; j < enterprises.GetEnterprise(i)->GetMobs().GetCount(); ++j)
      if (TMob* mob = enterprises.GetEnterprise(i)->GetMobs().GetMob(j); mob->GetName() == "Ewes") ewes = mob;
  ASSERT_NE(ewes, nullptr);
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    TfrmTovrelSBMain& window = Window();
    window.show();
    window.FarmDataChanged();
    Select(ewes);
    window.LoadTreeView();
    GrabWidget(window, 1000, 640, "main_window_first_view_menu_first", ratio);
    const QImage image =
        GrabWidget(window, 1000, 640, ratio > 1 ? "main_window_first_view_menu_200" : "main_window_first_view_menu_100",
                   ratio);
    TMenuPanel& menu = *window.Menu().MenuPanel1;
    TMenuPanelItem* gas = nullptr;
    for (int i = 0; i < menu.Count(); ++i)
      if (menu.Items(i)->GetCaption() == "Greenhouse Gas") gas = menu.Items(i);
    ASSERT_NE(gas, nullptr);
    ASSERT_EQ(gas->Count(), 2);
    const QPoint origin = menu.mapTo(&window, QPoint(0, 0));
    const TMenuPanelRect& tag = gas->Items(1)->Frame();
    const TMenuPanelRect& row = gas->Frame();
    EXPECT_LE(origin.x() + tag.Right, origin.x() + menu.width()) << "the tag is cut";
    // The caption's ink: dark pixels of the row left of the tag, right of the picture.
    int last = -1;
    int dark = 0;
    for (int x = static_cast<int>((origin.x() + row.Left + 20) * ratio); x < static_cast<int>((origin.x() + tag.Left) * ratio);
         ++x)
      for (int y = static_cast<int>((origin.y() + row.Top + 2) * ratio); y < static_cast<int>((origin.y() + row.Bottom - 2) * ratio);
           ++y)
        if (qGray(image.pixel(x, y)) < 100) {
          ++dark;
          last = x;
        }
    EXPECT_GT(dark, 40);
    EXPECT_LT(last, static_cast<int>((origin.x() + tag.Left) * ratio) - 1) << "the caption runs into the tag";
  }
}

// A mob clicked on the mob-sizes page floating in its own window: the main window selects the mob in its tree and
// shows its Numbers view.
TEST_F(MainWindowTest, AFloatingPageShowsAViewOfAnotherObjectInTheMainWindow) {
  static const TFrameClassRegistry kRegistry = [] {
    TFrameClassRegistry filled;
    filled.Register(TFrameUnitAllocation2::FrameUnitAllocation2Class());
    filled.Register(TFrameNumbers::FrameNumbersClass());
    return filled;
  }();
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  FWindow = std::make_unique<TfrmTovrelSBMain>(kRegistry);
  TfrmTovrelSBMain& window = *FWindow;
  window.resize(1000, 800);
  window.show();
  window.FarmDataChanged();
  Select(&farm);
  window.MenuPanelSelect("Mob Sizes");
  auto* page = dynamic_cast<TFrameUnitAllocation2*>(window.Frame());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(static_cast<bool>(page->OnShowView));
  page->PopoutMouseUp(false);
  ASSERT_EQ(FForms.Count(), 1);
  auto* floating = dynamic_cast<TFrameUnitAllocation2*>(FForms.GetForm(0)->Frame());
  ASSERT_NE(floating, nullptr);
  EXPECT_TRUE(floating->GetIsFloating());
  int row = 0;
  while (row < floating->GetRows().Count() && !floating->GetRows().GetRow(row).FMob) ++row;
  ASSERT_LT(row, floating->GetRows().Count());
  TMob* mob = floating->GetRows().GetRow(row).FMob;
  floating->ClickRow(row);
  EXPECT_EQ(Sel().GetSelObject(), mob);
  ASSERT_NE(window.Frame(), nullptr);
  EXPECT_EQ(&window.Frame()->GetFrameClass(), &TFrameNumbers::FrameNumbersClass());
  const TMenuPanelItem* shown = window.Menu().MenuPanel1->FirstSelected();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetCaption(), "Numbers");
  EXPECT_EQ(FForms.Count(), 1);
}

TEST_F(MainWindowTest, TheIndicatorsFollowTheSelection) {
  TfrmTovrelSBMain& window = Window();
  window.RefreshIndicators();
  EXPECT_TRUE(window.StatusBox().parentWidget()->isHidden());
  EXPECT_TRUE(window.TermPanel().isHidden());

  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  Select(&hill);
  EXPECT_FALSE(window.StatusBox().parentWidget()->isHidden());
  EXPECT_FALSE(window.TermPanel().isHidden());
  EXPECT_TRUE(window.AlignPanel().isHidden());
  EXPECT_EQ(window.CalendarBox().GetCal(), &hill.GetCalendar());
  // A plan never run reads "Feasibility"; a click runs its model and tells.
  TStatusSet& status = window.StatusBox().Status();
  EXPECT_TRUE(status.FFarm.FActive);
  EXPECT_FALSE(status.FFarm.FIntact);
  EXPECT_EQ(status.FFarm.Look(true).Text, "Feasibility");
  window.pnlStatusClick();
  EXPECT_TRUE(status.FFarm.FIntact);
  const std::string text = status.FFarm.Look(true).Text;
  EXPECT_TRUE(text == "Feasible" || text == "Not Feasible") << text;

  // The unstable-mob notice shows only for a mob marked unstable whose results are current.
  TMob& ewes = *hill.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetVisible().GetMob(0);
  Select(&ewes);
  EXPECT_TRUE(window.UnstableMobPanel().isHidden());
  ewes.SetUnstable(true);
  window.RefreshIndicators();
  EXPECT_FALSE(window.UnstableMobPanel().isHidden());
  ewes.SetName("Ewes 2");  // the results are out of date until the next run
  window.RefreshIndicators();
  EXPECT_TRUE(window.UnstableMobPanel().isHidden());
  Select(&hill);
  EXPECT_TRUE(window.UnstableMobPanel().isHidden());

  // The set of two farms: the align panel, no term and no feasibility.
  navigator_farm::AddFarm(Set(), "Dale");
  Select(&Set());
  EXPECT_FALSE(window.AlignPanel().isHidden());
  EXPECT_TRUE(window.TermPanel().isHidden());
  EXPECT_TRUE(window.StatusBox().parentWidget()->isHidden());
  EXPECT_EQ(window.CalendarBox().GetCal(), &Set().GetCal());
  window.AlignCheck().setChecked(true);
  window.cbxAlignClick();
  EXPECT_TRUE(Set().GetAlignYears());
}

// At 200 % on a 1280 × 800 screen the window is at most 640 pixels wide, narrower than the toolbar's two groups side
// by side: the right-hand group (calendar box, feasibility, term) moves to a second toolbar row at the right instead of
// covering Close and Help, and back to the one row once the window is wide enough. It covered Help at 640 pixels.
TEST_F(MainWindowTest, TheToolbarsRightGroupWrapsBelowRatherThanCoverTheButtons) {
  TfrmTovrelSBMain& window = Window();
  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  window.show();
  window.FarmDataChanged();
  Select(&hill);
  const auto onWindow = [&](const QWidget& AWidget) {
    return QRect(AWidget.mapTo(&window, QPoint(0, 0)), AWidget.size());
  };
  const struct {
    int Width;
    bool Wraps;
  } kCases[] = {{640, true}, {1000, false}, {500, true}, {1280, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Width);
    window.resize(c.Width, 400);
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    WriteTestPng(image, "main_window_toolbar_" + std::to_string(c.Width));
    const TCustomPanel& group = window.IndicatorGroup();
    ASSERT_FALSE(group.isHidden());
    const QRect right = onWindow(group);
    const TPanelButton* help = window.Button("btnHelp1");
    ASSERT_NE(help, nullptr);
    const QRect left = onWindow(*help);
    EXPECT_FALSE(right.intersects(left)) << "the group covers Help";
    EXPECT_EQ(right.right(), window.width() - 1) << "the group stands at the right";
    EXPECT_EQ(right.top() >= left.bottom(), c.Wraps);
    // Help's caption is drawn whole in the grab: dark text on the button's face at the caption's middle row.
    int dark = 0;
    for (int x = left.left() + 2; x < left.right() - 2; ++x)
      if (qGray(image.pixel(x, left.center().y())) < 100) ++dark;
    EXPECT_GT(dark, 2);
    // The calendar box's caption is in the grab, inside the group.
    EXPECT_GT(PixelsOffBackground(image, onWindow(window.CalendarBox())), 20);
  }
}

TEST_F(MainWindowTest, ACancelledCloseLeavesEverythingAsItWas) {
  TFakeDialogRunner runner;
  TFakeFarmCloudLink cloud;
  cloud.UpdatedFiles = 3;
  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& dale = navigator_farm::AddFarm(Set(), "Dale");
  hill.SetSaved(false);
  dale.SetSaved(false);
  TfrmTovrelSBMain& window = Window();
  window.show();
  // The last backup is made only by an active program.
  window.activateWindow();
  QCoreApplication::processEvents();
  bool closed = false;
  window.SetOnClosed([&] { closed = true; });
  const fs::path forms = fs::path(GetProductInfo().AppDir()) / "forms.ini";
  const bool formsBefore = fs::exists(forms);
  const int backups = window.Recovery().GetCount();
  runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  runner.Answer("TfrmSaveChanges", TModalResult::mrCancel);
  EXPECT_FALSE(window.close());
  EXPECT_EQ(runner.Shown().size(), 2U);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(closed);
  EXPECT_EQ(window.Recovery().GetCount(), backups);
  EXPECT_EQ(fs::exists(forms), formsBefore);
  if (formsBefore) {
    std::ifstream in(forms);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("[MAIN]"), std::string::npos);
  }
  EXPECT_EQ(cloud.Unlocks, 0);
  EXPECT_TRUE(cloud.Calls.empty());
  EXPECT_TRUE(FPrompt.Shown().empty());
  // Agreed, the window closes: it releases every farm's cloud lock, makes its last backup of what changed, stores its
  // place, warns of the files an offline session could not upload and synchronises a last time.
  runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(closed);
  EXPECT_EQ(cloud.Unlocks, 2);
  EXPECT_EQ(window.Recovery().GetCount(), backups + 1);
  std::ifstream in(forms);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[MAIN]"), std::string::npos);
  ASSERT_EQ(FPrompt.Shown().size(), 1U);
  EXPECT_EQ(FPrompt.Shown()[0].Text, TfrmTovrelSBMain::OfflineAtCloseMessage(3));
  EXPECT_EQ(FPrompt.Shown()[0].Kind, TPromptKind::Warning);
  EXPECT_EQ(cloud.Calls, (std::vector<std::string>{"Synchronise 011"}));
  // The log keeps the order: the close, the last backup, then the warning.
  const TAppLog& log = Set().GetAppLog();
  EXPECT_NE(log.GetRecentLogItem(1).find("Show offline message at close, 3 file(s) pending."), std::string::npos)
      << log.GetRecentLogItem(1);
  EXPECT_NE(log.GetRecentLogItem(2).find("Auto Backup"), std::string::npos) << log.GetRecentLogItem(2);
  EXPECT_NE(log.GetRecentLogItem(3).find("Close Form"), std::string::npos) << log.GetRecentLogItem(3);
}

TEST(MainWindowClosing, OfflineWarningCountsTheFiles) {
  EXPECT_EQ(TfrmTovrelSBMain::OfflineAtCloseMessage(1),
            "One file has been modified, but not yet uploaded because this session is offline.\rIt will be uploaded in "
            "your next online session.\r\rIf you are connected to the internet, consider relaunching Tovrel now.");
  EXPECT_EQ(TfrmTovrelSBMain::OfflineAtCloseMessage(3),
            "3 files have been modified, but not yet uploaded because this session is offline.\rThey will be uploaded "
            "in your next online session.\r\rIf you are connected to the internet, consider relaunching Tovrel now.");
}

// The program's own pages: "Properties" of the farm, an enterprise, a pastoral block, a block group and a mob shows
// its property page in the workspace, and the farm's page opens an undo point named after it; the farm's "Crops &
// Feeds" shows its feeds, a pastoral block's "Crops" and "Nitrogen" their editors.
TEST_F(MainWindowTest, PropertiesShowThePropertyPages) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TPlan& plan = *farm.GetPlan();
  TfrmTovrelSBMain& window = FullWindow(1000, 800);
  Select(&farm);
  GetUndoLog().Purge(1e9);
  window.MenuPanelSelect("Properties");
  EXPECT_NE(dynamic_cast<TFrameFarmProperties*>(window.Frame()), nullptr);
  ASSERT_EQ(GetUndoLog().GetCount(), 1);
  EXPECT_EQ(GetUndoLog().GetItem(0)->Element(), "Farm Properties");
  EXPECT_EQ(GetUndoLog().GetItem(0)->Operand(), "Hill");

  Select(plan.GetEnterprises().GetEnterprise(0));
  window.MenuPanelSelect("Properties");
  EXPECT_NE(dynamic_cast<TFrameEnterpriseProperties*>(window.Frame()), nullptr);
  Select(plan.GetPastoralBlocks().GetBlock(0));
  window.MenuPanelSelect("Properties");
  EXPECT_NE(dynamic_cast<TFramePastoralProperties*>(window.Frame()), nullptr);
  Select(&plan.GetBlocks().GetForestry());
  window.MenuPanelSelect("Properties");
  EXPECT_NE(dynamic_cast<TFrameBlockGroupProperties*>(window.Frame()), nullptr);
  ASSERT_GT(plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetCount(), 0);
  Select(plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0));
  window.MenuPanelSelect("Properties");
  EXPECT_NE(dynamic_cast<TFrameMobProperties*>(window.Frame()), nullptr);
  // The farm's feed database: the feeds page, which shows the sheet of its selected feed.
  farm.GetFeeds().AddFeed("Hay", fcConserved, "bales", 500, 85, 10, 80, 65, 50, 2, 60, 0, 0, 0, 0);
  Select(&farm);
  window.MenuPanelSelect("Crops & Feeds");
  auto* feeds = dynamic_cast<TFrameFeeds*>(window.Frame());
  ASSERT_NE(feeds, nullptr);
  EXPECT_NE(dynamic_cast<TFrameFeed*>(feeds->GetSubFrame()), nullptr);
  // The farm's utilisation patterns: the list page with the selected pattern's page.
  static_cast<TUtilisation&>(*farm.GetUtilisations().AddItem()).SetName("Dairy");
  Select(&farm);
  window.MenuPanelSelect("Utilisation Patterns");
  auto* patterns = dynamic_cast<TFrameUtilisations*>(window.Frame());
  ASSERT_NE(patterns, nullptr);
  EXPECT_NE(dynamic_cast<TFrameUtilisation*>(patterns->GetSubFrame()), nullptr);
  // A pastoral block's paddocks and Overseer values, and the Overseer values of the farm's plan.
  Select(plan.GetPastoralBlocks().GetBlock(0));
  window.MenuPanelSelect("Paddocks");
  EXPECT_NE(dynamic_cast<TFramePaddocks2*>(window.Frame()), nullptr);
  window.MenuPanelSelect("Overseer");
  EXPECT_NE(dynamic_cast<TFrameOverseerBlockFields*>(window.Frame()), nullptr);
  // A pastoral block's crop and nitrogen editors.
  window.MenuPanelSelect("Crops");
  auto* crops = dynamic_cast<TFrameCrops*>(window.Frame());
  ASSERT_NE(crops, nullptr);
  EXPECT_EQ(crops->GetBlock(), plan.GetPastoralBlocks().GetBlock(0));
  window.MenuPanelSelect("Nitrogen");
  auto* nitrogen = dynamic_cast<TFrameNitrogen*>(window.Frame());
  ASSERT_NE(nitrogen, nullptr);
  EXPECT_EQ(nitrogen->GetBlock(), plan.GetPastoralBlocks().GetBlock(0));
  Select(&farm);
  window.MenuPanelSelect("Overseer");
  auto* overseer = dynamic_cast<TFrameOverseerPlanFields*>(window.Frame());
  ASSERT_NE(overseer, nullptr);
  EXPECT_EQ(overseer->GetPlan(), &plan);
  // The farm's pasture types: the list page with the selected type's editor inside it.
  static_cast<TPastureType&>(*farm.GetPastureTypes().AddItem()).SetName("Ryegrass");
  Select(&farm);
  window.MenuPanelSelect("Pasture Types");
  auto* pastureTypes = dynamic_cast<TFramePastureTypes*>(window.Frame());
  ASSERT_NE(pastureTypes, nullptr);
  EXPECT_NE(dynamic_cast<TFramePastureType*>(pastureTypes->GetSubFrame()), nullptr);
  // The farm's exclusions, a row of the view menu while the setting "ShowExclusions" is on.
  GetPersist().SetAsBool("ShowExclusions", true);
  Select(plan.GetEnterprises().GetEnterprise(0));
  Select(&farm);
  window.MenuPanelSelect("Exclusions");
  auto* exclusions = dynamic_cast<TFrameFarmExclusions*>(window.Frame());
  ASSERT_NE(exclusions, nullptr);
  EXPECT_EQ(exclusions->GetFarm(), &farm);
  GetPersist().SetAsBool("ShowExclusions", false);
}

// The farm's "Corvith" row shows the monthly planning view, which finds its sub-frames among the window's classes:
// a mob's live-weight row shows the live-weight plot of the mob.
TEST_F(MainWindowTest, TheCorvithRowShowsThePlanningViewWithItsSubFrames) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TPlan& plan = *farm.GetPlan();
  TfrmTovrelSBMain& window = FullWindow(1000, 800);
  plan.GetEnterprises().GetEnterprise(0)->SetCorvithShow(true);
  Select(&farm);
  GetUndoLog().Purge(1e9);
  window.MenuPanelSelect("Corvith");
  auto* view = dynamic_cast<TFrameCorvith*>(window.Frame());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetPlan(), &plan);
  ASSERT_GE(GetUndoLog().GetCount(), 1);
  EXPECT_EQ(GetUndoLog().GetItem(GetUndoLog().GetCount() - 1)->Element(), "Corvith");
  TGridData& rows = view->GetGridData();
  int weight = -1;
  for (int r = 0; r < rows.RowCount() && weight < 0; ++r)
    if (rows.GetRow(r)->RowType == rtMobLwt) weight = r;
  ASSERT_GE(weight, 0);
  view->QuorReport->SelectCell(0, btData, 4, weight, false, true);
  auto* plot = dynamic_cast<TFrameLiveWeights1*>(view->GetSubFrame());
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->GetSelObject(), rows.GetRow(weight)->Mob());
}

// The farm's "Cover" row shows the cover report. The planning view's cover panel holds the cover report of the farm's
// plan: a miniature with its tabs hidden, only its plot printed, flagged as hosted there, so that the farm's "hide
// minimum cover" takes the minimum line out of the panel but not out of the farm's own page; after the panel's close
// box "Show Graphs" brings it back.
TEST_F(MainWindowTest, TheCoverRowAndThePlanningViewsCoverPanel) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  TfrmTovrelSBMain& window = FullWindow(1200, 900);
  window.show();
  Select(&farm);
  window.MenuPanelSelect("Cover");
  auto* page = dynamic_cast<TFrameCoverReportA*>(window.Frame());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetSelObject(), &farm);

  farm.SetHideMinCover(true);
  page->Refresh();
  EXPECT_TRUE(page->Report().FInclMinimum);
  window.MenuPanelSelect("Corvith");
  auto* view = dynamic_cast<TFrameCorvith*>(window.Frame());
  ASSERT_NE(view, nullptr);
  auto* cover = dynamic_cast<TFrameCoverReport*>(view->GetCoverFrame());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(&cover->GetFrameClass(), &TFrameCoverReport::FrameCoverReportClass());
  EXPECT_TRUE(cover->GetMiniature());
  EXPECT_TRUE(cover->FHideTabs);
  EXPECT_FALSE(cover->QuorReport->GetGroups(1).IncludeWhenPrinting());
  EXPECT_TRUE(cover->GetCorvith());
  EXPECT_EQ(cover->GetSelObject(), farm.GetPlan());
  EXPECT_FALSE(cover->Report().FInclMinimum);
  for (const TCoverLegendEntry& entry : cover->Report().FLegend) EXPECT_NE(entry.Colour, kMinCoverFeasible);
  farm.SetHideMinCover(false);
  cover->Refresh();
  EXPECT_TRUE(cover->Report().FInclMinimum);

  const QImage image = GrabWidget(window, 1200, 900, "corvith_cover_panel");
  const QRect panel(view->pnlCover->mapTo(&window, QPoint(0, 0)), view->pnlCover->size());
  EXPECT_GT(CountPixels(image, panel, QColor(46, 139, 87)), 20);

  ASSERT_TRUE(cover->OnCloseBox);
  cover->OnCloseBox(*cover);
  EXPECT_FALSE(view->pnlCover->isVisibleTo(view->pnlBottom));
  view->btnShowGraphs->Click();
  EXPECT_TRUE(view->pnlCover->isVisibleTo(view->pnlBottom));
}

// The release window on a 1280 × 800 screen at 200 % (640 × 400) and the first window at 100 %: the planning view's
// cover panel, at the width the view gives it, is wide enough for its legend's captions whole at the screen's text
// size beside a plot about as wide as the legend, while the sub-frame left of it keeps a strip. At 200 % the panel
// had half of a 242-pixel view: "Minimum Cover" shrank and the plot was a sliver.
TEST_F(MainWindowTest, ThePlanningViewsCoverPanelIsWideEnoughToReadItsLegendAndPlot) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  farm.SetSaved(true);
  const struct {
    const char* Name;
    int Width, Height;
    double Ratio;
  } kCases[] = {{"corvith_cover_readable_100", 1000, 640, 1.0}, {"corvith_cover_readable_200", 640, 400, 2.0},
                {"corvith_cover_readable_100_again", 1000, 640, 1.0}};
  TfrmTovrelSBMain& window = FullWindow(1000, 640);
  window.show();
  Select(&farm);
  window.MenuPanelSelect("Corvith");
  auto* view = dynamic_cast<TFrameCorvith*>(window.Frame());
  ASSERT_NE(view, nullptr);
  auto* cover = dynamic_cast<TFrameCoverReport*>(view->GetCoverFrame());
  ASSERT_NE(cover, nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    GrabWidget(window, c.Width, c.Height, std::string(c.Name) + "_first", c.Ratio);
    const QImage image = GrabWidget(window, c.Width, c.Height, c.Name, c.Ratio);
    ASSERT_TRUE(view->pnlCover->isVisible());
    EXPECT_GE(view->pnlContent->width(), 20) << "the sub-frame squeezed out";
    const auto cellOf = [&](int ACol, int ARow) {
      const TRect rect = cover->QuorReport->GetBand(0, btData)->GetCellRect(ACol, ARow, true);
      return QRect(cover->QuorReport->PaintPanel().mapTo(&window, QPoint(rect.Left, rect.Top)),
                   QSize(rect.Width(), rect.Height()));
    };
    const std::vector<TCoverLegendEntry>& legend = cover->Report().FLegend;
    int row = -1;
    for (size_t i = 0; i < legend.size(); ++i)
      if (legend[i].Caption == "Minimum Cover") row = static_cast<int>(i) + 1;
    ASSERT_GT(row, 0);
    const QRect cell = cellOf(kPlotLayoutCols - 1, row);
    // The plot as wide as the legend, but for the pixels the sub-frame's strip takes in the narrowest view.
    EXPECT_GE(cellOf(0, 0).width(), cell.width() * 9 / 10) << "the plot is much narrower than its legend";
    EXPECT_LE(QRect(view->pnlCover->mapTo(&window, QPoint(0, 0)), view->pnlCover->size()).right(), c.Width - 1);
    // The caption's ink, in device pixels, right of the swatch (a cell's height in) to the shadowed right side.
    const auto [first, last] =
        DarkInkColumns(image, static_cast<int>((cell.left() + cell.height()) * c.Ratio),
                       static_cast<int>(cell.right() * c.Ratio), static_cast<int>((cell.top() + 1) * c.Ratio),
                       static_cast<int>(cell.bottom() * c.Ratio));
    ASSERT_GE(first, 0) << "no caption drawn";
    const QFontMetrics metrics(MakeQFont(TFont{.Name = "Arial", .Size = TFrameDisplay::ScreenTextSize()}, 96));
    EXPECT_GE(last - first + 1, static_cast<int>(metrics.horizontalAdvance("Minimum Cover") * c.Ratio) * 9 / 10)
        << "the caption is shrunk or cut";
  }
}

// A UK farm's mob row "Performance" shows the performance page on the mob, its cover part on the mob's plan with
// "Target Range..." at hand.
TEST_F(MainWindowTest, AUKMobsPerformanceRowShowsThePerformancePage) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  TfrmTovrelSBMain& window = FullWindow(1200, 900);
  window.show();
  TMob* ewes = farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  Select(ewes);
  window.MenuPanelSelect("Performance");
  auto* page = dynamic_cast<TFramePerformance*>(window.Frame());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetSelObject(), ewes);
  EXPECT_EQ(page->FrameCover()->GetSelObject(), farm.GetPlan());
  EXPECT_TRUE(page->FrameCover()->btnTargets->isVisibleTo(page));
  GrabWidget(window, 1200, 900, "main_window_performance");
}

// The farm set's "Cover " row compares the covers of the open farms.
TEST_F(MainWindowTest, TheFarmSetsCoverRowShowsTheCoverComparison) {
  for (const char* name : {"Kowhai Downs", "Totara Flats"}) {
    TFarm& farm = Set().AddFarm();
    BuildDemoFarm(farm);
    farm.SetName(name);
  }
  TfrmTovrelSBMain& window = FullWindow(1200, 900);
  window.show();
  Select(&Set());
  window.MenuPanelSelect("Cover ");
  auto* page = dynamic_cast<TFrameCompareCover*>(window.Frame());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetSelObject(), &Set());
  EXPECT_EQ(page->Report().ItemCount(), 3);
}

// The farm set's "Annual Report" row shows the combined annual report of the open farms; a farm's row its own.
TEST_F(MainWindowTest, TheAnnualReportRowsOfTheFarmSetAndOfAFarm) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  TfrmTovrelSBMain& window = FullWindow(1200, 900);
  window.show();
  Select(&Set());
  window.MenuPanelSelect("Annual Report");
  auto* combined = dynamic_cast<TFrameCombinedAnnualReport*>(window.Frame());
  ASSERT_NE(combined, nullptr);
  EXPECT_EQ(combined->GetSelObject(), &Set());
  EXPECT_EQ(combined->QuorReport->GroupCount(), 2);
  GrabWidget(window, 1200, 900, "main_combined_annual_report");
  Select(&farm);
  window.MenuPanelSelect("Annual Report");
  auto* annual = dynamic_cast<TFrameAnnualReport*>(window.Frame());
  ASSERT_NE(annual, nullptr);
  EXPECT_EQ(annual->GetPlan(), farm.GetPlan());
  GrabWidget(window, 1200, 900, "main_annual_report");
}

// The view menu's "Supply/Demand" and "Pasture Growth" rows show their pages for the farm; in the planning view a
// cell of the growth or cover rows shows the net growth report of the plan in the bottom panel, and a supply or
// demand row the supply and demand page, each a miniature with its tabs hidden and its second group not printed.
TEST_F(MainWindowTest, TheSupplyDemandAndPastureGrowthPagesAndThePlanningViewsPanel) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  TPlan& plan = *farm.GetPlan();
  TfrmTovrelSBMain& window = FullWindow(1200, 900);
  window.show();
  Select(&farm);
  window.MenuPanelSelect("Supply/Demand");
  auto* supplyDemand = dynamic_cast<TFrameSupplyDemand2*>(window.Frame());
  ASSERT_NE(supplyDemand, nullptr);
  EXPECT_EQ(supplyDemand->GetSelObject(), &farm);
  window.MenuPanelSelect("Pasture Growth");
  auto* growth = dynamic_cast<TFrameNetGrowth1*>(window.Frame());
  ASSERT_NE(growth, nullptr);
  EXPECT_EQ(growth->GetSelObject(), &farm);
  Select(&plan);
  window.MenuPanelSelect("Supply/Demand");
  ASSERT_NE(dynamic_cast<TFrameSupplyDemand2*>(window.Frame()), nullptr);
  EXPECT_EQ(window.Frame()->GetSelObject(), &plan);

  farm.GetGeneral().GetCorvith().SetShowSummary(true);
  Select(&farm);
  window.MenuPanelSelect("Corvith");
  auto* view = dynamic_cast<TFrameCorvith*>(window.Frame());
  ASSERT_NE(view, nullptr);
  TGridData& rows = view->GetGridData();
  const auto rowOf = [&rows](TRowType AType) {
    for (int r = 0; r < rows.RowCount(); ++r)
      if (rows.GetRow(r)->RowType == AType) return r;
    return -1;
  };
  const auto expectMiniature = [&](TFrameReport* AFrame) {
    ASSERT_NE(AFrame, nullptr);
    EXPECT_EQ(AFrame->GetSelObject(), &plan);
    EXPECT_TRUE(AFrame->GetMiniature());
    EXPECT_TRUE(AFrame->FHideTabs);
    EXPECT_FALSE(AFrame->QuorReport->GetGroups(1).IncludeWhenPrinting());
  };
  const int potential = rowOf(rtGrowth);
  ASSERT_GE(potential, 0);
  view->QuorReport->SelectCell(0, btData, 4, potential, false, true);
  auto* netGrowth = dynamic_cast<TFrameNetGrowth1*>(view->GetSubFrame());
  expectMiniature(netGrowth);
  EXPECT_EQ(netGrowth->QuorReport->SelGroup(), 0);
  const QImage growthPanel = GrabWidget(window, 1200, 900, "corvith_net_growth_panel");
  const QRect growthRect(netGrowth->mapTo(&window, QPoint(0, 0)), netGrowth->size());
  EXPECT_GT(CountPixels(growthPanel, growthRect, QColor(192, 220, 192)), 100);

  int demand = rowOf(rtTotDemand);
  if (demand < 0) demand = rowOf(rtDemand);
  ASSERT_GE(demand, 0);
  view->QuorReport->SelectCell(0, btData, 4, demand, false, true);
  auto* panel = dynamic_cast<TFrameSupplyDemand2*>(view->GetSubFrame());
  expectMiniature(panel);
  const QImage demandPanel = GrabWidget(window, 1200, 900, "corvith_supply_demand_panel");
  const QRect demandRect(panel->mapTo(&window, QPoint(0, 0)), panel->size());
  EXPECT_GT(CountPixels(demandPanel, demandRect, QColor(46, 139, 87)), 20);
}

// The farm's "Pasture Covers" row shows the covers page; its cover part's "Target Range..." opens the target cover
// editor in the host dialog.
TEST_F(MainWindowTest, ThePastureCoversRowShowsTheCoversPageAndItsTargetRange) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = FullWindow(1000, 800);
  Select(&farm);
  window.MenuPanelSelect("Pasture Covers");
  auto* page = dynamic_cast<TFramePasture*>(window.Frame());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->FrameCover().GetSelObject(), &farm);
  TFakeDialogRunner runner;
  runner.Answer("TfrmHostForm", TModalResult::mrCancel);
  page->FrameCover().btnTargets->Click();
  EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmHostForm"});
}

// The supplement row of a farm's and of a plan's view menu shows the supplements page.
TEST_F(MainWindowTest, TheSupplementsRowShowsTheSupplementsPage) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  TfrmTovrelSBMain& window = FullWindow(1000, 800);
  Select(&farm);
  window.MenuPanelSelect("Supplements");
  auto* page = dynamic_cast<TFrameSupplements*>(window.Frame());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetSelObject(), &farm);
  EXPECT_EQ(page->Count(), 4);
  Select(farm.GetPlan());
  window.MenuPanelSelect("Supplements");
  page = dynamic_cast<TFrameSupplements*>(window.Frame());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetSelObject(), farm.GetPlan());
}

// In the planning view with the supplements group shown, the baleage row shows that supplement's inventory in the
// bottom panel, a miniature opened with one undo entry; a purchase typed there is written and Undo takes it back; on
// a locked plan nothing there is editable.
TEST_F(MainWindowTest, ThePlanningViewsFeedRowShowsTheSupplementsInventory) {
  TFarm& farm = Set().AddFarm();
  BuildDemoFarm(farm);
  TPlan& plan = *farm.GetPlan();
  farm.GetGeneral().GetCorvith().SetShowFeeds(true);
  TSupplement& baleage = *plan.GetSupps().FindByFeed(farm.GetFeeds().FindByNameAndClass("Baleage", fcConserved));
  TfrmTovrelSBMain& window = FullWindow(1000, 800);
  window.show();
  Select(&farm);
  window.MenuPanelSelect("Corvith");
  auto* view = dynamic_cast<TFrameCorvith*>(window.Frame());
  ASSERT_NE(view, nullptr);
  TGridData& rows = view->GetGridData();
  int feed = -1;
  for (int r = 0; r < rows.RowCount() && feed < 0; ++r)
    if (rows.GetRow(r)->RowType == rtFeed && rows.GetRow(r)->Supp() == &baleage) feed = r;
  ASSERT_GE(feed, 0);
  // The view's own opening entry confirmed, as the farm's first change confirms it.
  GetUndoLog().Ratify();
  const int entries = GetUndoLog().GetCount();
  view->QuorReport->SelectCell(0, btData, 4, feed, false, true);
  auto* inventory = dynamic_cast<TFrameSuppInventory*>(view->GetSubFrame());
  ASSERT_NE(inventory, nullptr);
  EXPECT_EQ(inventory->GetSelObject(), &baleage);
  EXPECT_TRUE(inventory->GetMiniature());
  ASSERT_EQ(GetUndoLog().GetCount(), entries + 1);
  EXPECT_EQ(GetUndoLog().GetItem(entries)->Operand(), "Baleage");
  QApplication::processEvents();
  const QImage image = window.grab().toImage();
  WriteTestPng(image, "main_window_planning_view_feed_panel");
  EXPECT_EQ(image.size(), QSize(1000, 800));

  const auto bought = [&](int ACode) { return baleage.GetPeriods().GetMonthByCode(ACode, 0)->GetBoughtInclAuto(); };
  // October 2025 is the fourth row.
  ASSERT_TRUE(page_cells::Edit(*inventory->QuorReport, 0, 2, 3, "30"));
  EXPECT_FLOAT_EQ(bought(202510), 30);
  const double backTo = GetUndoLog().GetItem(GetUndoLog().GetCount() - 1)->Began();
  Set().Undo(backTo);
  GetUndoLog().Undo(backTo);
  EXPECT_EQ(bought(202510), 0);

  plan.SetLocked(true);
  view->Refresh();
  view->QuorReport->SelectCell(0, btData, 5, feed, false, true);
  inventory = dynamic_cast<TFrameSuppInventory*>(view->GetSubFrame());
  ASSERT_NE(inventory, nullptr);
  EXPECT_TRUE(inventory->GetLocked());
  for (int col = 0; col <= TSuppInventoryCells::kMaxCol; ++col)
    EXPECT_NE(page_cells::Ask(*inventory->QuorReport, 0, btData, col, 0)->State(), csEditable) << col;
}

TEST_F(MainWindowTest, TheModifyMenuOffersTheToolsAndPausesTheWorkspaceDuringASearch) {
  TfrmTovrelSBMain& window = Window();
  window.mnuModifyClick();
  EXPECT_FALSE(window.Action("itmModifyPasture")->isEnabled());  // no farm

  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  Select(&hill);
  window.mnuModifyClick();
  const bool longTerm = hill.GetLongTerm();
  EXPECT_EQ(window.Action("itmModifyPasture")->text().toStdString(), "Adjust Pasture Growth...");
  EXPECT_TRUE(window.Action("itmModifyPasture")->isEnabled());
  EXPECT_TRUE(window.Action("itmCalibratePasture")->isEnabled());
  EXPECT_EQ(window.Action("itmModifySales")->isVisible(), !longTerm);
  EXPECT_EQ(window.Action("itmModifyNumbers")->isVisible(), longTerm);
  window.pnlStatusClick();
  window.mnuModifyClick();
  const bool feasible = hill.GetPlan()->GetModel().GetStatus() == msFeasible;
  EXPECT_EQ(window.Action("itmModifyPasture")->text().toStdString(),
            feasible ? "Reduce Pasture Growth..." : "Increase Pasture Growth...");
  EXPECT_TRUE(window.Action("itmModifyWeights")->isEnabled()) << "a feasible farm says so when chosen";

  // The growth tool opens whatever the status; its search runs with the workspace paused.
  TScriptedDialogs driver;
  bool pausedWhileRunning = false;
  driver.OnShow = [&] {
    auto* form = window.findChild<TfrmModify*>();
    if (!form) return TModalResult::mrCancel;
    form->SelectAll1Click();
    form->btnGoClick();
    form->Session().GetTool()->RequestStop();
    pausedWhileRunning = !window.FrameHost().updatesEnabled() && !window.TreePanel().updatesEnabled() &&
                         !(BackupTimer() && BackupTimer()->IsActive());
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (form->Session().GetRunning() && std::chrono::steady_clock::now() < until) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    form->btnCancelClick();
    return TModalResult::mrCancel;
  };
  const int loads = window.TreeLoads();
  window.Action("itmModifyPasture")->trigger();
  EXPECT_EQ(driver.Shown, std::vector<std::string>{"TfrmModifyPGR"});
  EXPECT_TRUE(pausedWhileRunning);
  EXPECT_TRUE(window.FrameHost().updatesEnabled());
  EXPECT_TRUE(window.TreePanel().updatesEnabled());
  FEnv.Timers().AdvanceAll(TFarmData::kChangeDelay);
  EXPECT_EQ(window.TreeLoads(), loads + 1);
  EXPECT_EQ(window.findChild<TfrmModify*>(), nullptr);  // freed after use
}

// Undo and Close.

namespace {

// Whether the application log's i-th newest line (1 the newest) ends with AText.
bool LogLineEndsWith(int i, const std::string& AText) {
  const std::string line = GetFarmData().GetAppLog().GetRecentLogItem(i);
  return line.size() >= AText.size() && line.compare(line.size() - AText.size(), AText.size(), AText) == 0;
}

}  // namespace

// Calibrate Pasture: disabled without a farm; with one, logged and opened as a modal dialog on the farm's plan.
TEST_F(MainWindowTest, CalibratePastureOpensTheCalibrationOnTheCurrentPlan) {
  TfrmTovrelSBMain& window = Window();
  window.mnuModifyClick();
  EXPECT_FALSE(window.Action("itmCalibratePasture")->isEnabled());

  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  Select(&hill);
  window.mnuModifyClick();
  QAction* entry = window.Action("itmCalibratePasture");
  ASSERT_TRUE(entry->isEnabled());
  TFakeDialogRunner runner;
  TUndoObject* shownPlan = nullptr;
  runner.Answer("TfrmCalibratePasture", TModalResult::mrCancel);
  runner.OnShow("TfrmCalibratePasture", [&] {
    if (auto* form = window.findChild<TfrmCalibratePasture*>()) shownPlan = form->GetPlan();
  });
  entry->trigger();
  EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmCalibratePasture"});
  EXPECT_EQ(shownPlan, hill.GetPlan());
  EXPECT_TRUE(LogLineEndsWith(1, "Calibrate Pasture"));
  EXPECT_EQ(window.findChild<TfrmCalibratePasture*>(), nullptr);  // freed after use
}


TEST_F(MainWindowTest, UndoTakesTheFarmsBackToTheLastConfirmedAction) {
  TFakeClock clock;
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  GetUndoLog().Purge(1e9);
  window.mnuEditClick();
  EXPECT_EQ(window.Action("itmUndo")->text().toStdString(), "&Undo Last Action");
  EXPECT_FALSE(window.Action("itmUndo")->isEnabled());

  const std::vector<uint8_t> before = TaggedStream(farm);
  clock.AdvanceSeconds(5);
  window.itmConvertClick();
  ASSERT_FALSE(FPrompt.Shown().empty());
  EXPECT_EQ(FPrompt.Shown().back().Text, "Farm is now Long Term.");
  EXPECT_TRUE(farm.GetLongTerm());
  window.mnuEditClick();
  EXPECT_EQ(window.Action("itmUndo")->text().toStdString(), "&Undo Convert to Long Term");
  EXPECT_TRUE(window.Action("itmUndo")->isEnabled());
  EXPECT_EQ(window.Button("btnUndo1")->toolTip().toStdString(), "Undo Convert to Long Term");

  clock.AdvanceSeconds(5);
  const int loads = window.TreeLoads();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.Tree().setFocus();
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(farm.GetLongTerm());
  EXPECT_EQ(TaggedStream(farm), before);
  EXPECT_EQ(GetUndoLog().GetRatifiedCount(), 0);
  // The change handler ran at once, not on the next notice.
  EXPECT_GT(window.TreeLoads(), loads);
  EXPECT_TRUE(LogLineEndsWith(1, "Undo Convert to Long Term") || LogLineEndsWith(2, "Undo Convert to Long Term"));

  // With no confirmed entry Ctrl+Z, which reaches the handler while the entry still shows the menu's last opening
  // (enabled, before the undo), changes nothing.
  clock.AdvanceSeconds(5);
  farm.SetName("Hill Station");
  ASSERT_TRUE(window.Action("itmUndo")->isEnabled());
  const int undoLogEntries = GetUndoLog().GetCount();
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(farm.GetName(), "Hill Station");
  EXPECT_EQ(GetUndoLog().GetCount(), undoLogEntries);
  window.mnuEditClick();
  EXPECT_EQ(window.Action("itmUndo")->text().toStdString(), "&Undo Last Action");
}

TEST_F(MainWindowTest, UndoOnAnEditablePageRestoresTheValueAndOpensANewStep) {
  TFakeClock clock;
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  TMob& mob = *farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  // As after an open: the farm's making is no step of the user's.
  clock.AdvanceSeconds(5);
  Set().Purge(clock.Now());
  GetUndoLog().Purge(1e9);
  Select(&mob);
  window.MenuPanelSelect("Properties");
  ASSERT_EQ(GetUndoLog().GetCount(), 1);
  const bool mixedAge = mob.GetMixedAge();
  clock.AdvanceSeconds(5);
  mob.SetMixedAge(!mixedAge);
  window.mnuEditClick();
  EXPECT_EQ(window.Action("itmUndo")->text().toStdString().rfind("&Undo Edit Counting", 0), 0u);

  clock.AdvanceSeconds(5);
  const int tidyUps = gLog.TidyUps;
  window.itmUndoClick();
  EXPECT_EQ(mob.GetMixedAge(), mixedAge);
  EXPECT_EQ(gLog.TidyUps, tidyUps + 1);
  // A new step for the page: an unconfirmed entry named after it.
  EXPECT_EQ(GetUndoLog().GetRatifiedCount(), 0);
  ASSERT_EQ(GetUndoLog().GetCount(), 1);
  EXPECT_EQ(GetUndoLog().GetItem(0)->Element(), "Counting");
  EXPECT_EQ(GetUndoLog().GetItem(0)->Operand(), "");
}

TEST_F(MainWindowTest, UndoOnAListPageForgetsItsItemBeforeTheFrameTidiesUp) {
  TFakeClock clock;
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  farm.GetFeeds().AddItem();
  TfrmTovrelSBMain& window = Window();
  Select(farm.GetPlan());
  window.MenuPanelSelect("Crops & Feeds");
  auto* list = dynamic_cast<TRecordingList*>(window.Frame());
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->GetSubObject(), nullptr);
  clock.AdvanceSeconds(5);
  GetUndoLog().Add("Rename", "Hill", "");
  farm.SetName("Hill Station");
  ASSERT_EQ(GetUndoLog().GetRatifiedCount(), 1);
  gLog.Calls.clear();
  clock.AdvanceSeconds(5);
  window.itmUndoClick();
  EXPECT_EQ(farm.GetName(), "Hill");
  ASSERT_FALSE(gLog.Calls.empty());
  EXPECT_EQ(gLog.Calls.front(), "TidyUp without item");
}

// The events page end to end: a weighing made and edited there is one step for Undo; made again and saved, it is in
// the file.
TEST_F(MainWindowTest, AWeighingMadeOnTheEventsPageIsUndoneInOneStepAndKeptBySaving) {
  TFakeClock clock(EncodeDate(2025, 8, 17) + 0.5);
  const std::string path = (FFolder / "Hill Farm.tvx").string();
  hill_farm::Build(Set().AddFarm());
  Set().GetCurrent()->SaveToFile(path);
  Set().CloseAll();
  TfrmTovrelSBMain& window = Window();
  window.show();
  FDialogs.AnswerOpen({path});
  window.FileOpen("itmOpenLocal");
  ASSERT_NE(Set().GetCurrent(), nullptr);
  const auto ewes = [this]() -> TMob& { return *Set().GetCurrent()->GetPlan()->GetEnterprises().FindMobByName("MA Ewes"); };
  const auto weighings = [&] {
    std::vector<TMobEvent*> found;
    TEventList& events = ewes().GetEvents();
    for (int i = 0; i < events.GetCount(); ++i)
      if (events.GetEvent(i)->GetEventType() == etWeight) found.push_back(events.GetEvent(i));
    return found;
  };
  // Makes a weighing with New and types its date and comment into its editor.
  const auto makeWeighing = [&] {
    clock.AdvanceSeconds(5);
    Select(&ewes());
    window.MenuPanelSelect("Events");
    auto* page = dynamic_cast<TFrameAllEventsDisplay*>(window.Frame());
    ASSERT_NE(page, nullptr);
    clock.AdvanceSeconds(5);
    page->NewEvent(niWeight);
    auto* editor = dynamic_cast<TFrameTransactionProperties*>(page->GetEditor());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetEvent(), page->GetSelEvent());
    editor->edtDate->SetDate(EncodeDate(2025, 9, 3));
    editor->edtDateValidate();
    editor->edtComment->setPlainText(QStringLiteral("weighed in the yards"));
    editor->TidyUp();
  };
  clock.AdvanceSeconds(5);
  Set().Purge(clock.Now());
  GetUndoLog().Purge(1e9);
  makeWeighing();
  ASSERT_EQ(weighings().size(), 1u);
  window.mnuEditClick();
  EXPECT_EQ(window.Action("itmUndo")->text().toStdString(), "&Undo Edit Events for MA Ewes");

  clock.AdvanceSeconds(5);
  window.itmUndoClick();
  EXPECT_TRUE(weighings().empty());

  makeWeighing();
  clock.AdvanceSeconds(5);
  Select(Set().GetCurrent());
  window.FileSave();
  Set().CloseAll();
  FDialogs.AnswerOpen({path});
  window.FileOpen("itmOpenLocal");
  ASSERT_NE(Set().GetCurrent(), nullptr);
  const std::vector<TMobEvent*> kept = weighings();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->GetEventDate(), EncodeDate(2025, 9, 3));
  EXPECT_EQ(kept[0]->GetComment(), "weighed in the yards");
}

TEST_F(MainWindowTest, ClearUndoBufferDropsTheFarmsHistoryAndKeepsTheLog) {
  TFakeClock clock;
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  GetUndoLog().Purge(1e9);
  clock.AdvanceSeconds(5);
  GetUndoLog().Add("Rename", "Hill", "");
  Set().SaveSnapshot();
  farm.SetName("Hill Station");
  clock.AdvanceSeconds(5);
  window.itmClearUndoBufferClick();
  EXPECT_EQ(GetUndoLog().GetRatifiedCount(), 1);
  Set().Undo(0);
  EXPECT_EQ(farm.GetName(), "Hill Station");
}

// Close but keep locked closes as Close does, but the closed farms keep their cloud models locked; a plain Close
// afterwards releases the lock of the farm it closes. Local > Save Local Group has no command and stays hidden.
TEST_F(MainWindowTest, CloseButKeepLockedLeavesTheClosedFarmsLocked) {
  TFakeDialogRunner runner;
  TFakeFarmCloudLink cloud;
  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& dale = navigator_farm::AddFarm(Set(), "Dale");
  TFarm& vale = navigator_farm::AddFarm(Set(), "Vale");
  for (TFarm* farm : {&hill, &dale, &vale}) farm->SetSaved(true);
  TfrmTovrelSBMain& window = Window();
  QAction* keepLocked = window.Action("itmCloseKeepLocked");
  ASSERT_NE(keepLocked, nullptr);
  const struct {
    const char* Name;
    TStoreObject* Selected;
    bool KeepLocked;
    int FarmsLeft;
    int Unlocks;
  } kSteps[] = {
      {"keep locked, one farm's object selected", dale.GetPlan(), true, 2, 0},
      {"a plain close releases the lock", hill.GetPlan(), false, 1, 1},
      {"keep locked from the all-farms node", &Set(), true, 0, 1},
  };
  for (const auto& c : kSteps) {
    SCOPED_TRACE(c.Name);
    cloud.Calls.clear();
    Select(c.Selected);
    window.RefreshControls();
    ASSERT_TRUE(keepLocked->isEnabled());
    if (c.KeepLocked)
      keepLocked->trigger();
    else
      window.itmCloseClick();
    EXPECT_EQ(Set().GetFarms().GetCount(), c.FarmsLeft);
    EXPECT_EQ(cloud.Unlocks, c.Unlocks);
    const bool cleared = std::count(cloud.Calls.begin(), cloud.Calls.end(), "ClearRetainLock") > 0;
    EXPECT_EQ(cleared, !c.KeepLocked);
  }
  EXPECT_EQ(cloud.Retained.size(), 2u) << "Dale and Vale";
  QAction* saveGroup = window.Action("itmSaveLocalGroup");
  ASSERT_NE(saveGroup, nullptr);
  window.RefreshControls();
  EXPECT_FALSE(saveGroup->isVisible());
}

TEST_F(MainWindowTest, CloseClosesTheSelectedFarmOrAllOfThem) {
  TFakeDialogRunner runner;
  TFakeFarmCloudLink cloud;
  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& dale = navigator_farm::AddFarm(Set(), "Dale");
  TFarm& vale = navigator_farm::AddFarm(Set(), "Vale");
  for (TFarm* farm : {&hill, &dale, &vale}) farm->SetSaved(false);
  TfrmTovrelSBMain& window = Window();
  {
    SCOPED_TRACE("a farm's object selected: that farm alone, asked about as the current farm");
    TMob& ewes = *hill.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
    const bool mixedAge = ewes.GetMixedAge();
    Set().SaveSnapshot();
    ewes.SetMixedAge(!mixedAge);
    Select(dale.GetPlan()->GetEnterprises().GetEnterprise(0));
    window.MenuPanelCtrlClick("Pasture Growth");
    ASSERT_EQ(FPanels.Count(), 1);
    runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
    window.itmCloseClick();
    EXPECT_EQ(runner.Shown().size(), 1u);
    ASSERT_EQ(Set().GetFarms().GetCount(), 2);
    EXPECT_EQ(Set().GetFarms().GetFarm(0), &hill);
    EXPECT_EQ(Set().GetFarms().GetFarm(1), &vale);
    EXPECT_EQ(FPanels.Count(), 0);
    // The reloaded tree selects a remaining farm's object, never one of the closed farm.
    EXPECT_NE(Sel().Farm(), nullptr);
    EXPECT_EQ(std::count(cloud.Calls.begin(), cloud.Calls.end(), "ClearRetainLock"), 3);
    EXPECT_EQ(cloud.Calls.back(), "Synchronise 001");
    EXPECT_TRUE(LogLineEndsWith(1, "Close Dale"));
    EXPECT_TRUE(LogLineEndsWith(2, "Close"));
    EXPECT_EQ(GetUndoLog().GetCount(), 0);
    // The farms' undo history is gone too: nothing undoes back across the close.
    Set().Undo(0);
    EXPECT_EQ(ewes.GetMixedAge(), !mixedAge);
  }
  {
    SCOPED_TRACE("nothing selected: asked about the current farm, none closed");
    cloud.Calls.clear();
    Select(nullptr);
    runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
    window.itmCloseClick();
    EXPECT_EQ(runner.Shown().size(), 2u);
    EXPECT_EQ(Set().GetFarms().GetCount(), 2);
  }
  {
    SCOPED_TRACE("cancelled: every farm stays with its page shown, the retain-lock flags cleared all the same");
    Select(&hill);
    TViewFrame* page = window.Frame();
    ASSERT_NE(page, nullptr);
    cloud.Calls.clear();
    runner.Answer("TfrmSaveChanges", TModalResult::mrCancel);
    window.itmCloseClick();
    EXPECT_EQ(Set().GetFarms().GetCount(), 2);
    EXPECT_EQ(window.Frame(), page);
    EXPECT_EQ(cloud.Calls, (std::vector<std::string>{"ClearRetainLock", "ClearRetainLock"}));
  }
  {
    SCOPED_TRACE("the all-farms node: asked about every unsaved farm, all closed");
    Select(&Set());
    hill.SetSaved(false);
    vale.SetSaved(false);
    runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
    runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
    const size_t asked = runner.Shown().size();
    window.itmCloseClick();
    EXPECT_EQ(runner.Shown().size(), asked + 2);
    EXPECT_TRUE(Set().None());
    EXPECT_FALSE(Sel().Exists());
    EXPECT_TRUE(LogLineEndsWith(1, "Close Vale"));
    EXPECT_TRUE(LogLineEndsWith(2, "Close Hill"));
  }
}

// The menus as they open.

TEST_F(MainWindowTest, TheClipboardEntriesActOnTheFocusedControl) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  auto* edit = new QLineEdit("paddock one", &window.FrameHost());
  auto* grid = new TQuorReport(&window.FrameHost());
  edit->setGeometry(0, 0, 200, 20);
  grid->setGeometry(0, 30, 300, 200);
  grid->setFocusPolicy(Qt::StrongFocus);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto entries = [&] {
    window.mnuEditClick();
    return std::vector<bool>{window.Action("itmCut")->isEnabled(), window.Action("itmCopy")->isEnabled(),
                             window.Action("itmPaste")->isEnabled()};
  };
  {
    SCOPED_TRACE("a line edit with text on the clipboard: all three, and Cut cuts its selection");
    edit->setFocus();
    FClipboard.SetText("x");
    EXPECT_EQ(entries(), (std::vector<bool>{true, true, true}));
    edit->setSelection(0, 8);
    window.itmCutClick();
    EXPECT_EQ(edit->text().toStdString(), "one");
    EXPECT_EQ(FClipboard.GetText(), "paddock ");
    window.itmPasteClick();
    EXPECT_EQ(edit->text().toStdString(), "paddock one");
    // The standard actions take the shortcuts only while the menu's entries are disabled.
    EXPECT_FALSE(window.findChild<QAction*>("EditCut1")->isEnabled());
  }
  {
    SCOPED_TRACE("a grid that can use the clipboard, a picture on it: Cut and Copy");
    grid->Cell().SetState(csEditable);
    grid->Cell().SetText("42");
    grid->setFocus();
    FClipboard.SetImage(TBitmap(2, 2));
    EXPECT_EQ(entries(), (std::vector<bool>{true, true, false}));
    window.itmCopyClick();
    EXPECT_EQ(FClipboard.GetText(), "42");
  }
  {
    SCOPED_TRACE("a read-only value selected by a click: Copy only, and Copy copies it");
    auto* field = new TNumPanel(&window.FrameHost());
    field->setGeometry(0, 240, 200, 21);
    field->SetCaptionWidth(100);
    field->SetValue(38);
    field->SetSuffix("%");
    field->SetReadOnly(true);
    field->SetEnabled(false);
    field->show();
    const TRect box = field->BoxRect();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(box.Left + 6, 10));
    ASSERT_TRUE(field->GetValueSelected());
    FClipboard.SetText("x");
    EXPECT_EQ(entries(), (std::vector<bool>{false, true, false}));
    window.itmCopyClick();
    EXPECT_EQ(FClipboard.GetText(), "38");
  }
  {
    SCOPED_TRACE("any other control: none, and nothing happens");
    window.Tree().setFocus();
    EXPECT_EQ(entries(), (std::vector<bool>{false, false, false}));
    FClipboard.SetText("kept");
    window.itmCutClick();
    window.itmPasteClick();
    EXPECT_EQ(FClipboard.GetText(), "kept");
    EXPECT_EQ(edit->text().toStdString(), "paddock one");
    EXPECT_TRUE(window.findChild<QAction*>("EditCut1")->isEnabled());
  }
}

TEST_F(MainWindowTest, TheObjectMenuFollowsTheSelectionAndTheNewMobEntriesItsSpecies) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  TPlan& plan = *farm.GetPlan();
  Select(&Set());
  window.mnuObjectClick();
  EXPECT_TRUE(window.Action("itmNewObject")->isEnabled());
  EXPECT_FALSE(window.Action("itmNewBlock")->isEnabled());
  EXPECT_FALSE(window.Action("itmNewMob")->isEnabled());
  // The farm context includes deer for every region.
  EXPECT_TRUE(window.Action("itmNewDeer")->isVisible());

  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  Select(&flock);
  window.mnuObjectClick();
  EXPECT_TRUE(window.Action("itmNewEnterprise")->isEnabled());
  EXPECT_TRUE(window.Action("itmNewMob")->isEnabled());
  window.itmNewMobClick();
  const TStockClassList& classes = GetStockClassList();
  int shown = 0;
  for (QAction* entry : window.Action("itmNewMob")->menu()->actions()) {
    if (entry->isSeparator() || !entry->isVisible()) continue;
    ++shown;
    EXPECT_EQ(classes.GetItem(entry->data().toInt())->Species(), flock.GetSpecies()) << entry->text().toStdString();
  }
  EXPECT_GT(shown, 0);

  farm.SetReadOnly(true);
  window.mnuObjectClick();
  EXPECT_FALSE(window.Action("itmNewObject")->isEnabled());
}

TEST_F(MainWindowTest, TheOverseerExportGetsThePlanOfTheSelection) {
  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& flat = navigator_farm::AddFarm(Set(), "Flat");
  TMob& stags = navigator_farm::AddMob(navigator_farm::AddEnterprise(*flat.GetPlan(), spDeer, "Deer"), "Stags");
  TfrmTovrelSBMain& window = Window();
  TFakeDialogRunner runner;
  std::vector<TPlan*> plans;
  runner.OnShow("TfrmOverseerExport", [&] {
    const QList<TfrmOverseerExport*> dialogs = window.findChildren<TfrmOverseerExport*>();
    ASSERT_EQ(dialogs.size(), 1);  // the previous export window is freed first
    EXPECT_TRUE(dialogs[0]->btnLoad->isEnabled());
    plans.push_back(dialogs[0]->GetPlan());
  });
  const struct {
    const char* name;
    TStoreObject* selected;
    TPlan* want;
  } kCases[] = {{"farm set", &Set(), Set().GetCurrent()->GetPlan()},
                {"farm", &hill, hill.GetPlan()},
                {"mob", &stags, flat.GetPlan()}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    runner.Answer("TfrmOverseerExport", TModalResult::mrCancel);
    Select(c.selected);
    plans.clear();
    window.itmOverseerExportClick();
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0], c.want);
  }
  EXPECT_TRUE(FPrompt.Shown().empty());
}

// Tools > "Data Dump...": the plan of a farm, or the plan above a block, an enterprise or a mob, dumped into the file
// the save dialog names; nothing without a name.
TEST_F(MainWindowTest, TheDataDumpWritesThePlanOfTheSelection) {
  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& flat = navigator_farm::AddFarm(Set(), "Flat");
  for (TFarm* farm : {&hill, &flat}) {
    farm->GetPastureTypes().LoadDefaults();
    TPastoralBlockList& blocks = farm->GetPlan()->GetPastoralBlocks();
    for (int i = 0; i < blocks.GetCount(); ++i)
      blocks.GetBlock(i)->SetPastureType(farm->GetPastureTypes().GetPastureType(0));
  }
  TPlan& plan = *flat.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TfrmTovrelSBMain& window = Window();
  const struct {
    const char* name;
    TStoreObject* selected;
    TFarm* farm;
  } kCases[] = {{"farm", &hill, &hill},
                {"plan", &plan, &flat},
                {"block", plan.GetPastoralBlocks().GetBlock(0), &flat},
                {"enterprise", &flock, &flat},
                {"mob", flock.GetMobs().GetMob(0), &flat}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Select(c.selected);
    window.mnuToolsClick();
    EXPECT_TRUE(window.Action("itmDataDump")->isEnabled());
    const fs::path file = FFolder / c.name;
    FDialogs.AnswerSave(file.string());
    window.itmDataDumpClick();
    ASSERT_FALSE(FDialogs.Asked().empty());
    const TFileDialogOptions& asked = FDialogs.Asked().back();
    EXPECT_EQ(asked.Title, "Export to File");
    EXPECT_EQ(asked.DefaultExt, "csv");
    EXPECT_EQ(asked.Filter, "CSV file|*.csv");
    EXPECT_EQ(asked.FileName, c.farm->GetName() + " Export.csv");
    TDataDump want;
    want.FillCSV(*c.farm->GetPlan());
    std::string text;
    for (const std::string& line : want.GetLines()) text += line + "\r\n";
    EXPECT_EQ(ReadText(file.string() + ".csv"), text);
  }
  const size_t asked = FDialogs.Asked().size();
  Select(&flock);
  window.itmDataDumpClick();  // cancelled
  EXPECT_EQ(FDialogs.Asked().size(), asked + 1);
  for (const auto& shown : FPrompt.Shown()) ADD_FAILURE() << shown.Text;
}

TEST_F(MainWindowTest, ToolsCommandsRefuseAndAsk) {
  TFakeFarmCloudLink cloud;
  TFakeCloudStatus status;
  cloud.Status = &status;
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  farm.GetCalendar().GetDisplay().SetCount(24);
  farm.GetCalendar().GetRun().SetCount(24);
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.mnuToolsClick();
  EXPECT_EQ(window.Action("itmDropFinalYear")->text().toStdString(), "Drop Second Year");
  EXPECT_FALSE(window.Action("itmConvert")->isEnabled());
  window.itmDataDumpClick();
  window.itmOverseerExportClick();
  ASSERT_EQ(FPrompt.Shown().size(), 2u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "Select a 12-month view before running the Data Dump.");
  EXPECT_EQ(FPrompt.Shown()[1].Text, "Select a 12-month view before exporting to Overseer.");
  EXPECT_TRUE(FDialogs.Asked().empty());

  // Offline, no reset; online, the cache is reset and the cloud synchronised at once.
  window.itmResetCacheClick();
  EXPECT_EQ(FPrompt.Shown().back().Text, "You can only reset the cloud cache while on-line.");
  EXPECT_TRUE(cloud.Calls.empty());
  SetCloudStatus(&status);
  window.itmResetCacheClick();
  EXPECT_EQ(cloud.Calls, (std::vector<std::string>{"ResetCache", "Synchronise 101"}));
  EXPECT_TRUE(LogLineEndsWith(1, "Reset Cache"));

  // Go Offline asks first; OK takes the connection offline for the session.
  window.RefreshControls();
  EXPECT_TRUE(window.findChild<TCustomPanel*>("pnlOffline")->isHidden());
  window.mnuHelpClick();
  EXPECT_TRUE(window.Action("itmGoOffline")->isEnabled());
  FPrompt.Answer(TPromptButton::Cancel);
  window.itmGoOfflineClick();
  EXPECT_FALSE(status.GetOffline());
  FPrompt.Answer(TPromptButton::OK);
  window.itmGoOfflineClick();
  EXPECT_EQ(FPrompt.Shown().back().Text,
            "If you click OK, this application will stop trying to connect to the internet for the rest of this "
            "session.");
  EXPECT_TRUE(status.GetOffline());
  EXPECT_FALSE(window.findChild<TCustomPanel*>("pnlOffline")->isHidden());
  EXPECT_TRUE(window.windowTitle().endsWith(" (Offline)"));
  EXPECT_TRUE(LogLineEndsWith(1, "Go Offline"));
  SetCloudStatus(nullptr);
}

TEST_F(MainWindowTest, ResetEventSourcesAndConvertBothWays) {
  TFakeClock clock;
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TMob& ewes = *farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  auto& sale = *static_cast<TSale*>(ewes.GetEvents().AddEvent(&TSale::ClassInfo()));
  sale.SetEventDate(farm.GetCalendar().GetRun().GetStartDate() + 40);
  sale.GetEventSource().SetSource(esFarmIQ);
  ewes.GetEvents().RefreshSets();
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  FPrompt.Answer(TPromptButton::Cancel);
  window.itmResetEventSourcesClick();
  EXPECT_EQ(FPrompt.Shown().back().Text, "Convert all FarmIQ events to Tovrel events?");
  EXPECT_EQ(sale.GetEventSource().GetSource(), esFarmIQ);
  FPrompt.Answer(TPromptButton::OK);
  window.itmResetEventSourcesClick();
  EXPECT_EQ(sale.GetEventSource().GetSource(), esTovrel);

  clock.AdvanceSeconds(5);
  window.itmConvertClick();
  EXPECT_TRUE(farm.GetLongTerm());
  EXPECT_EQ(FPrompt.Shown().back().Text, "Farm is now Long Term.");
  window.mnuToolsClick();
  EXPECT_EQ(window.Action("itmConvert")->text().toStdString(), "Convert to Short Term");
  clock.AdvanceSeconds(5);
  window.itmConvertClick();
  EXPECT_FALSE(farm.GetLongTerm());
  EXPECT_EQ(FPrompt.Shown().back().Text, "Farm is now Short Term.");
  window.mnuEditClick();
  EXPECT_EQ(window.Action("itmUndo")->text().toStdString(), "&Undo Convert to Short Term");
}

TEST_F(MainWindowTest, TheToolsMenuOfALongTermFarmOffersWrapForAMixedAgeMob) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  farm.GetGeneral().SetLongTerm(true);
  TMob& ewes = *farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  ewes.SetMixedAge(true);
  TfrmTovrelSBMain& window = Window();
  Select(&ewes);
  window.mnuToolsClick();
  EXPECT_TRUE(window.Action("itmWrap")->isVisible());
  EXPECT_EQ(window.Action("itmWrap")->text().toStdString(), "Wrap (copy end to start) Ewes");
  ewes.SetMixedAge(false);
  window.mnuToolsClick();
  EXPECT_FALSE(window.Action("itmWrap")->isVisible());
  // Hide Plan shows only with a second plan; the setting flips its caption.
  EXPECT_FALSE(window.Action("itmHidePlan")->isVisible());
  farm.GetPlans().AddItem();
  window.mnuToolsClick();
  EXPECT_TRUE(window.Action("itmHidePlan")->isVisible());
  EXPECT_EQ(window.Action("itmHidePlan")->text().toStdString(), "Hide Plan");
  window.itmHidePlanClick();
  window.mnuToolsClick();
  EXPECT_EQ(window.Action("itmHidePlan")->text().toStdString(), "Show Plan");
}

TEST_F(MainWindowTest, SupportMenuTeamViewerForcedErrorAndColourTheme) {
  TFakeShellOpener opener;
  TFakeProcessStarter starter;
  TfrmTovrelSBMain& window = Window();
  window.mnuHelpClick();
  EXPECT_EQ(window.Action("itmHelp")->text().toStdString(), "Tovrel Help");
  EXPECT_EQ(window.Action("itmAbout")->text().toStdString(), "About " + TProductInfo::GetCaption() + "...");
  EXPECT_FALSE(window.Action("itmForceError")->isVisible());
  EXPECT_FALSE(window.Action("itmGoOffline")->isEnabled());

  // A remote-support program lying in the temporary folder is never started.
  const fs::path temp = fs::path(FEnv.Root()) / "Temp" / "TeamViewer";
  fs::create_directories(temp);
  std::ofstream(temp / "TeamViewer.exe") << "#!/bin/sh\n";
  window.itmRunTeamViewerClick();
  EXPECT_TRUE(starter.Started.empty());
  EXPECT_EQ(opener.Opened, (std::vector<std::string>{"https://www.teamviewer.com/en/download/"}));
  EXPECT_TRUE(LogLineEndsWith(1, "Run Team Viewer"));
  GetPersist().SetAsString("RemoteSupportCommand", "/opt/remote support/support");
  window.itmRunTeamViewerClick();
  ASSERT_EQ(starter.Started.size(), 1u);
  EXPECT_EQ(starter.Started[0].Program, "/opt/remote support/support");
  EXPECT_TRUE(starter.Started[0].Arguments.empty());
  EXPECT_EQ(opener.Opened.size(), 1u);

  EXPECT_THROW(window.itmForceErrorClick(), TForcedError);

  // The random theme only with Diagnostic or "ShowColors"; the same colour in every run.
  const TColorTheme theme = FPalette.Theme();
  window.itmRandomColourClick();
  EXPECT_EQ(FPalette.Theme(), theme);
  GetPersist().SetAsBool("ShowColors", true);
  window.itmRandomColourClick();
  EXPECT_EQ(FPalette.Theme(), ctCustom);
  const TColour first = FPalette.BaseColor();
  EXPECT_LT(first, 0xFFFFFFu);
  FPalette.SetBaseColor(0);
  TfrmTovrelSBMain& second = Window();
  second.itmRandomColourClick();
  EXPECT_EQ(FPalette.BaseColor(), first);
  FEnv.Set().GetFeatures().Diagnostic().SetActive(true);
  second.mnuHelpClick();
  EXPECT_TRUE(second.Action("itmForceError")->isVisible());
  FEnv.Set().GetFeatures().Diagnostic().SetActive(false);
}

// Scenarios.

TEST_F(MainWindowTest, TheScenarioMenuListsTheFarmsAndSwitchesBetweenThem) {
  TfrmTovrelSBMain& window = Window();
  window.mnuScenariosClick();
  EXPECT_FALSE(window.Action("itmNewScenario")->isEnabled());
  EXPECT_TRUE(window.ScenarioEntries().empty());
  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  TFarm& dale = navigator_farm::AddFarm(Set(), "Dale");
  dale.SetScenarioName("Dry");
  Select(&hill);
  window.mnuScenariosClick();
  window.mnuScenariosClick();
  const std::vector<QAction*> entries = window.ScenarioEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(window.TopMenu("Scenario")->actions().size(), 6);
  EXPECT_EQ(entries[0]->text().toStdString(), "Hill");
  EXPECT_EQ(entries[1]->text().toStdString(), "Dale - Dry");
  EXPECT_TRUE(entries[0]->isChecked());
  EXPECT_FALSE(entries[1]->isChecked());
  EXPECT_TRUE(window.Action("itmNewScenario")->isEnabled());
  entries[1]->trigger();
  EXPECT_EQ(Set().GetCurrent(), &dale);
  EXPECT_EQ(Sel().GetSelObject(), &dale);
  EXPECT_TRUE(dale.GetExpanded());
  EXPECT_FALSE(hill.GetExpanded());
}

TEST_F(MainWindowTest, ANewScenarioCopiesTheBaseAndLocksIt) {
  TFakeDialogRunner runner;
  TFarm& hill = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  Select(&hill);
  std::string typed = "xyz";
  runner.OnShow("TfrmNewScenario", [&] {
    auto* dialog = window.findChild<TfrmNewScenario*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    dialog->edtName->setText(QString::fromStdString(typed));
    EXPECT_EQ(dialog->btnOK->isEnabled(), !typed.empty());
  });
  {
    SCOPED_TRACE("Cancel: logged, nothing else");
    runner.Answer("TfrmNewScenario", TModalResult::mrCancel);
    window.NewScenario();
    EXPECT_TRUE(LogLineEndsWith(1, "New Scenario"));
    EXPECT_EQ(Set().GetFarms().GetCount(), 1);
    EXPECT_EQ(hill.GetScenarioName(), "");
  }
  runner.Answer("TfrmNewScenario", TModalResult::mrOK);
  window.NewScenario();
  ASSERT_EQ(Set().GetFarms().GetCount(), 2);
  TFarm& copy = *Set().GetFarms().GetFarm(1);
  EXPECT_EQ(copy.GetNamePlusScenario(), "Hill - Xyz");
  EXPECT_EQ(hill.GetNamePlusScenario(), "Hill - Base");
  EXPECT_EQ(Set().GetCurrent(), &copy);
  EXPECT_EQ(Sel().GetSelObject(), &copy);
  EXPECT_TRUE(copy.GetExpanded());
  EXPECT_FALSE(hill.GetExpanded());
  EXPECT_TRUE(hill.GetPlan()->GetLocked());
  EXPECT_FALSE(copy.GetPlan()->GetLocked());

  // The copy changed and saved as a local file reads back with its scenario and its change.
  const bool mixedAge = hill.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0)->GetMixedAge();
  copy.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0)->SetMixedAge(!mixedAge);
  const std::string path = (FFolder / "scenario.tvx").string();
  copy.SaveToFile(path);
  TFarm& read = Set().AddFarm();
  read.LoadFromFile(path);
  EXPECT_EQ(read.GetNamePlusScenario(), "Hill - Xyz");
  EXPECT_EQ(read.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0)->GetMixedAge(), !mixedAge);
  EXPECT_EQ(hill.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0)->GetMixedAge(), mixedAge);

  // A name that starts with a space or a digit stays as typed; the base stays locked.
  typed = " dry";
  runner.Answer("TfrmNewScenario", TModalResult::mrOK);
  Select(&hill);
  window.NewScenario();
  EXPECT_EQ(Set().GetCurrent()->GetScenarioName(), " dry");
  EXPECT_TRUE(hill.GetPlan()->GetLocked());
}

TEST_F(MainWindowTest, TheNewScenarioDialogOffersTheBaseFirst) {
  navigator_farm::AddFarm(Set(), "Hill").SetScenarioName("Dry");
  navigator_farm::AddFarm(Set(), "Hill").SetScenarioName("BaSe");
  TfrmTovrelSBMain& window = Window();
  TfrmNewScenario dialog(Set(), &window);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "New Scenario");
  EXPECT_EQ(dialog.edtBase->count(), 2);
  EXPECT_EQ(dialog.edtBase->currentIndex(), 1);
  EXPECT_EQ(dialog.Base(), Set().GetFarms().GetFarm(1));
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  EXPECT_TRUE(dialog.btnOK->isDefault());
  dialog.edtName->setText("wet");
  EXPECT_TRUE(dialog.btnOK->isEnabled());
  EXPECT_EQ(dialog.Name(), "Wet");
  const QImage image = GrabWidget(dialog, TfrmNewScenario::kClientWidth, TfrmNewScenario::kClientHeight,
                                  "frm_new_scenario");
  // The dialog's face, not a blank: the name field's white inside and the buttons' row.
  EXPECT_EQ(PixelAt(image, dialog.edtName->x() + 40, dialog.edtName->y() + 3), QColor(Qt::white));
}

TEST_F(MainWindowTest, TheSwitchesShowTheScenarioMenuAndTheJSONImport) {
  const std::string path = WriteFarm("Hill");
  {
    SCOPED_TRACE("switches off");
    TfrmTovrelSBMain& window = Window({path});
    Start(window);
    EXPECT_FALSE(window.TopMenu("Scenario")->menuAction()->isVisible());
    window.itmImportfromFarmIQClick();
    EXPECT_FALSE(window.Action("itmImportfromJSON")->isVisible());
  }
  Set().CloseAll();
  Set().GetFeatures().Science().SetActive(true);
  Set().GetFeatures().Diagnostic().SetActive(true);
  TfrmTovrelSBMain& window = Window({path});
  Start(window);
  EXPECT_TRUE(window.TopMenu("Scenario")->menuAction()->isVisible());
  window.itmImportfromFarmIQClick();
  EXPECT_TRUE(window.Action("itmImportfromJSON")->isVisible());
  // A farm opened read-only takes no import.
  window.mnuToolsClick();
  EXPECT_FALSE(window.Action("itmImportfromCRS")->isEnabled());
  Set().GetFeatures().Science().SetActive(false);
  Set().GetFeatures().Diagnostic().SetActive(false);
}

TEST_F(MainWindowTest, SettingsStoresTheFarmsFlagFollowsScienceAndBuildsTheViewAgain) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  farm.SetHideMinCover(true);
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.MenuPanelSelect("Pasture Growth");
  ASSERT_NE(window.Frame(), nullptr);
  EXPECT_TRUE(window.Action("itmSettings")->isEnabled());
  EXPECT_EQ(window.Action("itmSettings")->parent(), window.TopMenu("File")) << "a File entry";
  EXPECT_EQ(window.Action("itmStockClasses")->parent(), window.TopMenu("File"));
  TFakeDialogRunner runner;
  runner.OnShow("TfrmSettings", [&] {
    auto* dialog = window.findChild<TfrmSettings*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->cbxHideMinCover->isEnabled());
    EXPECT_TRUE(dialog->cbxHideMinCover->isChecked()) << "the farm's own flag";
    dialog->cbxHideMinCover->setChecked(false);
    dialog->cbxMultiHighlight->setChecked(false);
    dialog->cbxScience->setChecked(true);
  });
  const struct {
    const char* name;
    TModalResult answer;
    bool scenarioShown;
    bool hideMinCover;
    bool multiHighlight;
  } kCases[] = {{"cancel", TModalResult::mrCancel, false, true, true},
                {"OK", TModalResult::mrOK, true, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const int created = gLog.Created;
    const int freed = gLog.Freed;
    const int loads = window.TreeLoads();
    runner.Answer("TfrmSettings", c.answer);
    window.itmSettingsClick();
    EXPECT_EQ(window.TopMenu("Scenario")->menuAction()->isVisible(), c.scenarioShown);
    EXPECT_EQ(farm.GetHideMinCover(), c.hideMinCover);
    EXPECT_EQ(window.Tree().GetMultiHighlight(), c.multiHighlight);
    // The view is freed and built again either way, and the tree reloads.
    EXPECT_EQ(gLog.Freed, freed + 1);
    EXPECT_EQ(gLog.Created, created + 1);
    ASSERT_NE(window.Frame(), nullptr);
    EXPECT_EQ(window.TreeLoads(), loads + 1);
  }
  // Science off and OK hide the Scenario menu again.
  runner.OnShow("TfrmSettings", [&] { window.findChild<TfrmSettings*>()->cbxScience->setChecked(false); });
  runner.Answer("TfrmSettings", TModalResult::mrOK);
  window.itmSettingsClick();
  EXPECT_FALSE(window.TopMenu("Scenario")->menuAction()->isVisible());
}

TEST_F(MainWindowTest, SettingsWithoutAFarmWritesToNoFarm) {
  TfrmTovrelSBMain& window = Window();
  TFakeDialogRunner runner;
  runner.OnShow("TfrmSettings", [&] {
    auto* dialog = window.findChild<TfrmSettings*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->cbxHideMinCover->isEnabled());
    EXPECT_FALSE(dialog->lblHideMinCover->isEnabled());
    dialog->cbxHideMinCover->setChecked(true);
  });
  runner.Answer("TfrmSettings", TModalResult::mrOK);
  window.itmSettingsClick();
  EXPECT_EQ(window.Frame(), nullptr);
  EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmSettings"});
}

TEST_F(MainWindowTest, ModelSettingsIsOfferedWithDiagnosticAndShownForTheCurrentFarm) {
  TfrmTovrelSBMain& window = Window();
  window.mnuToolsClick();
  EXPECT_FALSE(window.Action("itmModelSettings")->isVisible());
  window.itmModelSettingsClick();
  EXPECT_TRUE(window.ModelSettings().isHidden()) << "nothing without a farm";

  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  Set().GetFeatures().Diagnostic().SetActive(true);
  window.mnuToolsClick();
  QAction* entry = window.Action("itmModelSettings");
  EXPECT_TRUE(entry->isVisible());
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_EQ(entry->text().toStdString(), "Model Settings...");
  TFakeDialogRunner runner;
  entry->trigger();
  EXPECT_FALSE(window.ModelSettings().isHidden());
  EXPECT_EQ(window.ModelSettings().Farm(), &farm);
  EXPECT_TRUE(runner.Shown().empty()) << "no modal loop";
  EXPECT_TRUE(window.ModelSettings().windowFlags() & Qt::WindowStaysOnTopHint);
  Set().GetFeatures().Diagnostic().SetActive(false);
}

TEST_F(MainWindowTest, StockClassesRefreshesTheViewsOnlyAfterChanges) {
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.MenuPanelSelect("Pasture Growth");
  auto* frame = dynamic_cast<TCountingFrame*>(window.Frame());
  ASSERT_NE(frame, nullptr);
  std::vector<std::pair<std::string, bool>> asked;
  window.SetHelpHook([&](const std::string& APage, bool AAlwaysShow) { asked.emplace_back(APage, AAlwaysShow); });
  TFakeDialogRunner runner;
  TStockClassSchemeList& schemes = GetStockClassSchemes();
  const int count = schemes.Count();

  // Looking and asking for help change nothing.
  runner.OnShow("TfrmStockClasses", [&] { window.findChild<TfrmStockClasses*>()->Help(); });
  runner.Answer("TfrmStockClasses", TModalResult::mrCancel);
  int refreshes = frame->Refreshes;
  window.itmStockClassesClick();
  EXPECT_EQ(frame->Refreshes, refreshes);
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"stockclass", true}}));
  EXPECT_EQ(window.HelpPage(), "stockclass");

  TPeriodList& stock = *farm.GetPlan()->GetStockPeriods()->GetAllUnits();
  stock.SetIntact(true);
  runner.OnShow("TfrmStockClasses", [&] { window.findChild<TfrmStockClasses*>()->NewScheme(); });
  runner.Answer("TfrmStockClasses", TModalResult::mrCancel);
  refreshes = frame->Refreshes;
  window.itmStockClassesClick();
  EXPECT_EQ(frame->Refreshes, refreshes + 1);
  EXPECT_FALSE(stock.GetIntact()) << "every farm marked for recalculation";
  ASSERT_EQ(schemes.Count(), count + 1);
  EXPECT_TRUE(fs::exists(fs::path(TStockClassSchemeList::FolderPath()) / "New Scheme.ini"));
  schemes.DeleteScheme(schemes.GetScheme(count));
}

TEST_F(MainWindowTest, HelpButtonTogglesThePanelWithTheShownViewsPage) {
  TFakeCloudHelp help;
  const fs::path pages = fs::path(FEnv.Root()) / "MainHelp";
  fs::create_directories(pages);
  for (const char* page : {"index", "counting", "stockclass"}) std::ofstream(pages / (std::string(page) + ".htm")) << page;
  help.MainSet.Path = pages.string();
  TFakeShellOpener shell;
  TfrmTovrelSBMain& window = Window();
  window.show();
  TPanelButton& button = *window.Button("btnHelp1");
  QWidget& panel = *window.HelpPanel().parentWidget();
  const auto shown = [&] { return window.HelpPanel().Browser().source().toLocalFile().toStdString(); };

  // No view: the index.
  window.btnHelpClick();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_TRUE(button.GetDown());
  EXPECT_EQ(shown(), (pages / "index.htm").string());
  window.btnHelpClick();
  EXPECT_FALSE(panel.isVisible());
  EXPECT_FALSE(button.GetDown());

  // A view: its page, asked for while the view is hidden; the view shows again, also when the page fails.
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  Select(&farm);
  window.MenuPanelSelect("Pasture Growth");
  ASSERT_NE(window.Frame(), nullptr);
  ASSERT_TRUE(window.Frame()->isVisible());
  gLog.HelpVisible.clear();
  window.btnHelpClick();
  EXPECT_EQ(window.HelpPanel().GetHelpPage(), "counting");
  EXPECT_EQ(shown(), (pages / "counting.htm").string());
  EXPECT_EQ(gLog.HelpVisible, std::vector<bool>{false});
  EXPECT_TRUE(window.Frame()->isVisible());
  // The panel stands at the right of the window, three tenths of its width, beside the view.
  QApplication::processEvents();
  const QImage image = window.grab().toImage();
  WriteTestPng(image, "main_window_help");
  const QRect box(panel.mapTo(&window, QPoint(0, 0)), panel.size());
  EXPECT_EQ(box.right(), window.width() - 1);
  EXPECT_NEAR(box.width(), window.width() * 0.3, 12);
  EXPECT_EQ(image.pixelColor(box.left() + box.width() / 2, box.top() + 1), QColor(0xFF, 0xDF, 0x61));
  EXPECT_EQ(image.pixelColor(box.left() + 2, box.bottom() - 2), QColor(0xFF, 0xDF, 0x61));
  const QRect view(window.Frame()->mapTo(&window, QPoint(0, 0)), window.Frame()->size());
  EXPECT_LT(view.right(), box.left());
  // Its splitter stands between the view and the panel, and drags the panel.
  const TSplitterControl* splitter = nullptr;
  for (const TSplitterControl* bar : window.findChildren<TSplitterControl*>())
    if (bar->isVisible() && bar->mapTo(&window, QPoint(bar->width(), 0)).x() == box.left()) splitter = bar;
  ASSERT_NE(splitter, nullptr);
  EXPECT_EQ(splitter->Control(), &panel);
  EXPECT_EQ(&window.HelpPanel(), panel.findChild<TFrameHelp*>());
  EXPECT_EQ(window.HelpPanel().size(), panel.size());
  window.btnHelpCloseClick();
  EXPECT_FALSE(panel.isVisible());
  EXPECT_FALSE(button.GetDown());
  gLog.HelpThrows = true;
  EXPECT_THROW(window.btnHelpClick(), std::runtime_error);
  gLog.HelpThrows = false;
  EXPECT_TRUE(window.Frame()->isVisible());
  window.btnHelpClick();
  EXPECT_FALSE(panel.isVisible());

  // Asked with AAlwaysShow the panel opens and stays open; without it an open panel closes, still given the page.
  window.ShowHelpPage("stockclass", true);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(window.HelpPanel().GetHelpPage(), "stockclass");
  window.ShowHelpPage("index", true);
  EXPECT_TRUE(panel.isVisible());
  EXPECT_TRUE(button.GetDown());
  EXPECT_EQ(shown(), (pages / "index.htm").string());
  window.ShowHelpPage("stockclass", false);
  EXPECT_FALSE(panel.isVisible());
  EXPECT_FALSE(button.GetDown());
  EXPECT_EQ(window.HelpPanel().GetHelpPage(), "stockclass");

  // A view's own request opens the panel on its page; a new view shown while it is open gives the panel its page.
  auto* display = dynamic_cast<TFrameDisplay*>(window.Frame());
  ASSERT_NE(display, nullptr);
  ASSERT_TRUE(display->OnHelp);
  display->OnHelp(*display, "stockclass");
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(window.HelpPanel().GetHelpPage(), "stockclass");
  window.MenuPanelSelect("Properties");
  EXPECT_EQ(window.HelpPanel().GetHelpPage(), "counting");
  EXPECT_TRUE(shell.Opened.empty());
}

TEST_F(MainWindowTest, OpeningHelpCountsItsActivityOnlyForAFarmLinkedToACloudModel) {
  TFakeFarmCloudLink cloud;
  TfrmTovrelSBMain& window = Window();
  window.show();
  window.btnHelpClick();
  window.btnHelpClick();
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  Select(&farm);
  window.btnHelpClick();
  window.btnHelpClick();
  EXPECT_TRUE(cloud.Activities.empty());
  cloud.HasModel = true;
  window.btnHelpClick();
  EXPECT_EQ(cloud.Activities, std::vector<int32_t>{115});
  window.btnHelpClick();  // closing counts nothing
  EXPECT_EQ(cloud.Activities, std::vector<int32_t>{115});
}

TEST_F(MainWindowTest, CheckForUpdatesAsksAgainAndEndsTheProgramOnlyAfterAnOpenedInstaller) {
  TFakeDialogRunner runner;
  TFakeCloudUpdate update;
  TFakeShellOpener shell;
  update.Status = 0;   // held from an earlier check
  update.Touched = 1;  // what the service answers when asked again
  update.Folder = (fs::path(FEnv.Root()) / "Updates").string();
  update.Sum = "e34210a6de4f653edf588301431c3d69a633638cbf587345cc50a7fed9f38f4c";
  update.OnDownload = [&] {
    fs::create_directories(update.Folder);
    std::ofstream(update.DestFilePathAndName(), std::ios::binary) << "installer bytes";
  };
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  farm.SetSaved(false);
  TfrmTovrelSBMain& window = Window();
  window.show();
  bool closed = false;
  window.SetOnClosed([&] { closed = true; });
  int seen = -2;
  runner.OnShow("TfrmUpdates2", [&] {
    auto* dialog = window.findChild<TfrmUpdates2*>();
    seen = dialog->Status();
    dialog->btnInstall->click();
  });
  // The save question cancelled: nothing is downloaded and the program goes on.
  runner.Answer("TfrmSaveChanges", TModalResult::mrCancel);
  runner.Answer("TfrmUpdates2", TModalResult::mrCancel);
  window.Action("itmUpdates")->trigger();
  EXPECT_EQ(update.Touches, 1);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(update.Downloads, 0);
  EXPECT_TRUE(shell.Opened.empty());
  EXPECT_TRUE(window.isVisible());
  bool logged = false;
  for (int i = 1; i <= 3; ++i) logged = logged || Set().GetAppLog().GetRecentLogItem(i).find("Check for Updates") != std::string::npos;
  EXPECT_TRUE(logged);
  // Not saved, downloaded and checked: the folder opens and the program ends without asking again.
  runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  runner.Answer("TfrmUpdates2", TModalResult::mrOK);
  window.itmUpdatesClick();
  EXPECT_EQ(update.Downloads, 1);
  EXPECT_EQ(shell.Opened, std::vector<std::string>{update.Folder});
  EXPECT_TRUE(closed);
  EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmUpdates2", "TfrmSaveChanges", "TfrmUpdates2",
                                                      "TfrmSaveChanges"}));
}

TEST_F(MainWindowTest, StartUpShowsARequiredUpdateThenTheSplashAndTheSupportEntriesOpenTheirWindows) {
  TFakeDialogRunner runner;
  TFakeCloudUpdate update;
  TFakeCloudStatus status;
  SetCloudStatus(&status);
  // A required update at start-up: "Quit" ends the program before the splash.
  update.Status = 3;
  {
    TfrmTovrelSBMain& window = Window();
    window.SetStartUpWindows(true);
    bool closed = false;
    window.SetOnClosed([&] { closed = true; });
    runner.OnShow("TfrmUpdates2", [&] { window.findChild<TfrmUpdates2*>()->btnLater->click(); });
    runner.Answer("TfrmUpdates2", TModalResult::mrCancel);
    Start(window);
    EXPECT_TRUE(closed);
    EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmUpdates2"});
  }
  // No update offered: only the splash, then the Support entries.
  update.Status = 0;
  TfrmTovrelSBMain& window = Window();
  window.SetStartUpWindows(true);
  runner.Answer("TfrmSplash2", TModalResult::mrOK);
  Start(window);
  runner.Answer("TfrmAbout2", TModalResult::mrOK);
  window.Action("itmAbout")->trigger();
  // The survey's requests answer offline without a cloud layer: nothing shows.
  window.Action("itmNetPromoterScore")->trigger();
  EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmUpdates2", "TfrmSplash2", "TfrmAbout2"}));
  SetCloudStatus(nullptr);
}

// The plan tools of the Tools menu.

TEST_F(MainWindowTest, TheToolsMenuReachesThePlanTools) {
  TFakeClock clock(EncodeDate(2025, 3, 15) + 0.5);
  TFarm& farm = Set().AddFarm();
  BuildStandardFarm(farm, 2025, {{0}});
  farm.GetGeneral().SetLongTerm(false);
  farm.SetExtensionSourcesFromSelf();
  farm.Extend(12);
  // The standard farm and enterprises and the show-day window are offered with the Diagnostic switch.
  Set().GetFeatures().Diagnostic().SetActive(true);
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.RefreshControls();
  window.mnuToolsClick();
  for (const char* name : {"itmExtend3Months", "itmDropFirstYear", "itmDropFinalYear", "itmStripActuals",
                           "itmAddStandardFarm", "itmAddStandardEnterprise", "itmEwes1", "itmDairyGrazers3",
                           "itmVernashow"})
    EXPECT_TRUE(window.Action(name)->isEnabled()) << name;
  EXPECT_EQ(window.Action("itmDropFinalYear")->text().toStdString(), "Drop Second Year");

  // The final year's undo entry carries the entry's caption as it reads.
  clock.AdvanceSeconds(10);
  FPrompt.Answer(TPromptButton::OK);
  window.Action("itmDropFinalYear")->trigger();
  EXPECT_EQ(FPrompt.Shown().back().Text, "Drop the second (July 2026 - June 2027) year from this farm?");
  EXPECT_EQ(farm.GetCalendar().GetRun().GetCount(), 12);
  const TUndoLog& log = GetUndoLog();
  ASSERT_GT(log.GetCount(), 0);
  EXPECT_EQ(log.GetItem(log.GetCount() - 1)->Element(), "Drop Second Year");

  const int enterprises = farm.GetPlan()->GetEnterprises().GetCount();
  window.Action("itmCows1")->trigger();
  EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetCount(), enterprises + 1);
  EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetEnterprise(enterprises)->GetName(),
            "Breeding Cows - Breed Replacements");
  window.Action("itmAddStandardFarm")->trigger();
  EXPECT_EQ(Set().GetFarms().GetCount(), 2);
  EXPECT_EQ(Set().GetCurrent()->GetName(), "Farm");
  Set().GetFeatures().Diagnostic().SetActive(false);
}

namespace {

// A copy of the bundled demo farm in the test's farm folder, as a user would start with it.
std::string CopyDemoFarm(const fs::path& AFolder) {
  const fs::path demo = fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx";
  const fs::path copy = AFolder / "demo-farm.tvx";
  fs::copy_file(demo, copy, fs::copy_options::overwrite_existing);
  return copy.string();
}

// Every object of a plan a user can select in the tree: the farm, its pastoral blocks, enterprises and mobs.
std::vector<TStoreObject*> DemoObjects(TFarm& AFarm) {
  std::vector<TStoreObject*> objects{&AFarm};
  TPlan& plan = *AFarm.GetPlan();
  for (int i = 0; i < plan.GetPastoralBlocks().GetCount(); ++i) objects.push_back(plan.GetPastoralBlocks().GetBlock(i));
  TEnterpriseList& enterprises = plan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    objects.push_back(enterprises.GetEnterprise(i));
    for (int j = 0; j < enterprises.GetEnterprise(i)->GetMobs().GetCount(); ++j)
      objects.push_back(enterprises.GetEnterprise(i)->GetMobs().GetMob(j));
  }
  return objects;
}

}  // namespace

// A farm opened for editing and only looked at records no edit: every working page of every object of the demo farm
// shown (and the window activated again over it) leaves Undo disabled, the farm saved (no modified mark, no undo
// record on any of its values, though the pages ran the model) and closing it asks nothing.
// Every row has its page (a view no page answers shows one line instead of a blank workspace); a mob's events page
// paints after the window thaws; the ewes' matings list shows both matings; the enterprise's reproduction report
// shows its table.
// Each farm page shown first, before any other page has run the farm's lists, leaves the farm as it was read.
TEST_F(MainWindowTest, EachFarmPageShownFirstChangesNothing) {
  const std::string demo = CopyDemoFarm(FFolder);
  for (const char* caption : {"Expenses", "Profit & Loss", "Contracts", "Schedules", "Tax Values"}) {
    SCOPED_TRACE(caption);
    TFakeDialogRunner runner;
    TfrmTovrelSBMain& window = FullWindow(1000, 800);
    window.show();
    FDialogs.AnswerOpen({demo});
    window.FileOpen("itmOpenLocal");
    TFarm* farm = Set().GetCurrent();
    ASSERT_NE(farm, nullptr);
    auto& changeTimer = static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer());
    changeTimer.Advance(100);
    QCoreApplication::processEvents();
    GetUndoLog().Purge(1e9);
    Select(farm);
    ShowPage(window, caption);
    ASSERT_NE(window.Frame(), nullptr);
    EXPECT_TRUE(farm->GetSaved());
    EXPECT_EQ(GetUndoLog().GetRatifiedCount(), 0) << GetUndoLog().GetLastRatifiedMessage();
    EXPECT_EQ(UndoRecordCount(*farm), 0u) << UndoRecordPaths(*farm);
    window.itmCloseClick();
    FWindow.reset();
  }
}

TEST_F(MainWindowTest, LookingAtEveryPageOfTheDemoFarmChangesNothing) {
  TFakeDialogRunner runner;
  const std::string demo = CopyDemoFarm(FFolder);
  TfrmTovrelSBMain& window = FullWindow(1000, 800);
  TFarm* farm = OpenLocal(window, demo);
  ASSERT_NE(farm, nullptr);
  ASSERT_FALSE(farm->GetReadOnly());
  auto& changeTimer = static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer());
  changeTimer.Advance(100);
  QCoreApplication::processEvents();
  GetUndoLog().Purge(1e9);
  ASSERT_TRUE(farm->GetSaved());

  TViewMenuSwitches switches;
  int pages = 0;
  int missing = 0;
  bool events = false;
  bool repro = false;
  bool matings = false;
  std::vector<std::pair<size_t, std::string>> shown;  // each page shown: the object's place and the row
  const std::vector<TStoreObject*> objects = DemoObjects(*farm);
  for (size_t objectIndex = 0; objectIndex < objects.size(); ++objectIndex) {
    TStoreObject* object = objects[objectIndex];
    Select(object);
    for (const TViewMenuRow& row : TViewMenuRows::Build(Sel(), switches)) {
      if (!row.CanSelect()) continue;
      SCOPED_TRACE(object->GetName() + " / " + row.Caption);
      ShowPage(window, row.Caption);
      if (!window.Frame()) {
        ++missing;
        EXPECT_TRUE(window.NotAvailableLine().isVisible());
        continue;
      }
      ++pages;
      shown.emplace_back(objectIndex, row.Caption);
      EXPECT_TRUE(farm->GetSaved());
      EXPECT_FALSE(window.NotAvailableLine().isVisible());
      EXPECT_TRUE(window.Frame()->updatesEnabled());
      EXPECT_EQ(GetUndoLog().GetRatifiedCount(), 0) << GetUndoLog().GetLastRatifiedMessage();
      if (auto* list = dynamic_cast<TFrameEvents*>(window.Frame()); list && list->GetEditor()) {
        events = true;
        EXPECT_TRUE(list->GetEditor()->updatesEnabled());
        EXPECT_TRUE(list->GetEditor()->isVisible());
      }
      if (auto* list = dynamic_cast<TFrameMatings*>(window.Frame()); list && object->GetName() == "Ewes") {
        // The ewes' two matings of the display year, the first shown beside the list.
        matings = true;
        EXPECT_EQ(list->MenuPanel1->Count(), 2);
        EXPECT_NE(list->GetEditor(), nullptr);
      }
      if (auto* report = dynamic_cast<TFrameRepro*>(window.Frame())) {
        // Each enterprise of the demo weans one mating in this display year (the one before the run): the page
        // shows its table, with no warning.
        repro = true;
        EXPECT_EQ(report->GetMatings().GetCount(), 1);
        EXPECT_EQ(report->PanelWarning().height(), 0);
      }
    }
  }
  EXPECT_GT(pages, 20);
  EXPECT_EQ(missing, 0);
  EXPECT_TRUE(events);
  EXPECT_TRUE(repro);
  EXPECT_TRUE(matings);
  // A view no page answers says so in one line instead of a blank workspace.
  window.MenuPanelSelect("No such view");
  EXPECT_EQ(window.Frame(), nullptr);
  EXPECT_TRUE(window.NotAvailableLine().isVisible());
  window.RefreshControls();
  EXPECT_EQ(GetUndoLog().GetRatifiedCount(), 0) << GetUndoLog().GetLastRatifiedMessage();
  EXPECT_FALSE(window.Button("btnUndo1")->GetEnabled());
  window.mnuEditClick();
  EXPECT_FALSE(window.Action("itmUndo")->isEnabled());
  changeTimer.Advance(100);
  QCoreApplication::processEvents();
  EXPECT_TRUE(farm->GetSaved());
  EXPECT_FALSE(window.isWindowModified());
  EXPECT_EQ(UndoRecordCount(*farm), 0u) << UndoRecordPaths(*farm);
  window.itmCloseClick();
  EXPECT_TRUE(std::find(runner.Shown().begin(), runner.Shown().end(), "TfrmSaveChanges") == runner.Shown().end());
  ASSERT_EQ(Set().GetFarms().GetCount(), 0);

  // The same pages dumped as the console dumps them (through the frame controller, into a file) leave the farm the
  // console read as it was.
  {
    const TDisplayFrameController controller;
    TFarm& read = Set().AddFarm();
    read.LoadFromFile(demo);
    Set().SetCurrent(&read);
    ASSERT_TRUE(read.GetSaved());
    const std::vector<TStoreObject*> readObjects = DemoObjects(read);
    const std::string page = (FFolder / "page.csv").string();
    int rendered = 0;
    for (const auto& [objectIndex, caption] : shown) {
      SCOPED_TRACE("console: " + readObjects[objectIndex]->GetName() + " / " + caption);
      try {
        if (controller.DataDumpPage(readObjects[objectIndex], -1, page, caption, false, false)) ++rendered;
      } catch (const std::logic_error& e) {
        // A page without a table (a plot, an editor) is no console page.
        EXPECT_STREQ(e.what(), "This view cannot be exported.");
      }
      EXPECT_TRUE(read.GetSaved());
    }
    EXPECT_GT(rendered, 20);
    EXPECT_EQ(UndoRecordCount(read), 0u) << UndoRecordPaths(read);
    Set().CloseAll();
  }

  // A year later the display holds the ewes' weaning: the enterprise's reproduction report shows its table.
  FDialogs.AnswerOpen({demo});
  window.FileOpen("itmOpenLocal");
  farm = Set().GetCurrent();
  ASSERT_NE(farm, nullptr);
  farm->GetCalendar().GetDisplay().SetStart1Code(202607);
  TEnterprise* romney = farm->GetPlan()->GetEnterprises().GetEnterprise(0);
  Select(romney);
  window.MenuPanelSelect("Reproduction");
  auto* report = dynamic_cast<TFrameRepro*>(window.Frame());
  ASSERT_NE(report, nullptr);
  QCoreApplication::processEvents();
  EXPECT_GT(report->GetMatings().GetCount(), 0);
  EXPECT_TRUE(report->QuorReport->isVisible());
  EXPECT_GT(report->QuorReport->height(), 50);
  WriteTestPng(window.grab().toImage(), "main_window_demo_reproduction");
}

// A farm opened into the empty window shows the whole right-hand group of the tool bar, its term panel ending at the
// window's right edge, without a resize of the window.
TEST_F(MainWindowTest, AFarmOpenedIntoTheEmptyWindowShowsTheWholeRightHandGroup) {
  const std::string demo = CopyDemoFarm(FFolder);
  TfrmTovrelSBMain& window = FullWindow(1280, 800);
  window.show();
  QCoreApplication::processEvents();
  FDialogs.AnswerOpen({demo});
  window.FileOpen("itmOpenLocal");
  ASSERT_NE(Set().GetCurrent(), nullptr);
  QCoreApplication::processEvents();
  ASSERT_FALSE(window.TermPanel().isHidden());
  const QRect term(window.TermPanel().mapTo(&window, QPoint(0, 0)), window.TermPanel().size());
  EXPECT_EQ(term.right(), window.width() - 1);
  const QWidget& status = *window.StatusBox().parentWidget();
  EXPECT_EQ(status.mapTo(&window, QPoint(status.width(), 0)).x(), term.left());
  const QImage image = window.grab().toImage();
  WriteTestPng(image, "main_window_opened_into_empty");
  // The term panel's own grey fills the last pixels of the tool bar's row.
  EXPECT_GT(CountPixels(image, QRect(window.width() - 4, term.top() + 2, 4, 20), QColor(230, 227, 227)), 60);
}

// The demo farm opened for editing as a newcomer opens it and only looked at: straight after the open, and after
// every view row of the farm, its blocks, enterprises and mobs has been shown with the change notices let through,
// Undo and Save stay disabled and nothing confirms an edit; closing the farm confirms none either (the session log
// gets no "Edit ..." line) and asks nothing. Nothing is purged on the way.
TEST_F(MainWindowTest, TheDemoOpenedForEditingAndOnlyLookedAtRecordsNoEdit) {
  TFakeDialogRunner runner;
  const std::string demo = CopyDemoFarm(FFolder);
  std::vector<std::string> confirmed;
  TUndoLog& log = GetUndoLog();
  const TUndoLog::TRatifyEvent previous = log.OnRatify();
  log.SetOnRatify([&](TUndoLog& ASender, const std::string& AText) {
    confirmed.push_back(AText);
    if (previous) previous(ASender, AText);
  });
  struct TRestore {
    TUndoLog& Log;
    TUndoLog::TRatifyEvent Handler;
    ~TRestore() { Log.SetOnRatify(Handler); }
  } restore{log, previous};
  const auto expectNothingToUndoOrSave = [&](TfrmTovrelSBMain& AWindow, TFarm& AFarm) {
    AWindow.RefreshControls();
    EXPECT_EQ(log.GetRatifiedCount(), 0) << log.GetLastRatifiedMessage();
    EXPECT_FALSE(AWindow.Button("btnUndo1")->GetEnabled());
    EXPECT_FALSE(AWindow.Button("btnSave1")->GetEnabled());
    AWindow.mnuEditClick();
    EXPECT_FALSE(AWindow.Action("itmUndo")->isEnabled());
    EXPECT_TRUE(AFarm.GetSaved());
    EXPECT_FALSE(AWindow.isWindowModified());
  };

  TfrmTovrelSBMain& window = FullWindow(1280, 800);
  TFarm* farm = OpenLocal(window, demo);
  ASSERT_NE(farm, nullptr);
  ASSERT_FALSE(farm->GetReadOnly());
  {
    SCOPED_TRACE("just opened");
    expectNothingToUndoOrSave(window, *farm);
  }
  window.FormActivate();
  window.grab();
  static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer()).Advance(100);
  QCoreApplication::processEvents();
  {
    SCOPED_TRACE("opened, its page shown");
    expectNothingToUndoOrSave(window, *farm);
  }

  TViewMenuSwitches switches;
  int pages = 0;
  for (TStoreObject* object : DemoObjects(*farm)) {
    Select(object);
    for (const TViewMenuRow& row : TViewMenuRows::Build(Sel(), switches)) {
      if (!row.CanSelect()) continue;
      SCOPED_TRACE(object->GetName() + " / " + row.Caption);
      ShowPage(window, row.Caption);
      if (window.Frame()) ++pages;
      EXPECT_EQ(log.GetRatifiedCount(), 0) << log.GetLastRatifiedMessage();
      EXPECT_TRUE(confirmed.empty()) << confirmed.front();
      confirmed.clear();
    }
  }
  EXPECT_GT(pages, 80);
  expectNothingToUndoOrSave(window, *farm);

  window.itmCloseClick();
  EXPECT_EQ(Set().GetFarms().GetCount(), 0);
  EXPECT_TRUE(std::find(runner.Shown().begin(), runner.Shown().end(), "TfrmSaveChanges") == runner.Shown().end());
  EXPECT_TRUE(confirmed.empty()) << confirmed.front();
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(GetFarmData().GetAppLog().GetRecentLogItem(i).find("Edit "), std::string::npos)
        << GetFarmData().GetAppLog().GetRecentLogItem(i);
}

// A farm file opened again while its farm is open, through Local > Open Local File... or File > Reopen: no second
// copy is read (no "All Farms" node over two copies, nothing to save or undo, closing asks nothing); the open farm
// comes forward, selected, as it stands.
TEST_F(MainWindowTest, OpeningAFileThatIsOpenSelectsItsFarmInsteadOfReadingItAgain) {
  TFakeDialogRunner runner;
  const std::string hill = WriteFarm("Hill");
  const std::string demo = CopyDemoFarm(FFolder);
  TfrmTovrelSBMain& window = FullWindow(1280, 800);
  TFarm* farm = OpenLocal(window, demo);
  ASSERT_NE(farm, nullptr);
  auto& changeTimer = static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer());
  const auto settle = [&] {
    changeTimer.Advance(100);
    QCoreApplication::processEvents();
  };
  const auto reopenDemo = [&] {
    window.mnuFileClick();
    const std::vector<TReopenEntry>& entries = window.ReopenMenu();
    const auto entry = std::find_if(entries.begin(), entries.end(), [](const TReopenEntry& AEntry) {
      return AEntry.Caption.find("demo-farm.tvx") != std::string::npos;
    });
    ASSERT_NE(entry, entries.end());
    window.FileReopen(static_cast<int>(entry - entries.begin()));
  };
  const struct {
    const char* name;
    std::function<void()> open;
  } kCases[] = {
      {"Open Local File...", [&] { OpenLocal(window, demo); }},
      {"File > Reopen", reopenDemo},
  };
  const auto treeShows = [&window](const std::string& ACaption) {
    const QTreeWidget& tree = *window.Tree().TreeView1;
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0).toStdString(), ACaption);
    ASSERT_EQ(tree.selectedItems().size(), 1);
    EXPECT_EQ(tree.selectedItems().front()->text(0).toStdString(), ACaption);
  };
  settle();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.open();
    settle();
    EXPECT_EQ(Set().GetFarms().GetCount(), 1);
    EXPECT_EQ(Sel().GetSelObject(), farm);
    treeShows(farm->GetName());
    window.RefreshControls();
    EXPECT_TRUE(farm->GetSaved());
    EXPECT_FALSE(window.Button("btnSave1")->GetEnabled());
    EXPECT_FALSE(window.Button("btnUndo1")->GetEnabled());
    EXPECT_FALSE(window.isWindowModified());
  }

  // With another farm selected, the open farm comes forward as it stands.
  TFarm* other = OpenLocal(window, hill);
  ASSERT_NE(other, farm);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " beside another farm");
    Select(other);
    settle();
    const bool saved = farm->GetSaved();
    const bool otherSaved = other->GetSaved();
    c.open();
    settle();
    EXPECT_EQ(Set().GetFarms().GetCount(), 2);
    EXPECT_EQ(Set().GetCurrent(), farm);
    EXPECT_EQ(Sel().GetSelObject(), farm);
    treeShows(farm->GetName());
    EXPECT_EQ(farm->GetSaved(), saved);
    EXPECT_EQ(other->GetSaved(), otherSaved);
  }
  farm->SetSaved(true);
  other->SetSaved(true);
  Select(&Set());
  window.itmCloseClick();
  EXPECT_TRUE(Set().None());
  EXPECT_TRUE(std::find(runner.Shown().begin(), runner.Shown().end(), "TfrmSaveChanges") == runner.Shown().end());
}

// A second farm opened beside the demo it shows leaves the demo as it was: still saved, nothing to undo, and closing
// either asks nothing.
TEST_F(MainWindowTest, ASecondFarmOpenedLeavesTheFirstUnchanged) {
  TFakeDialogRunner runner;
  const std::string demo = CopyDemoFarm(FFolder);
  const fs::path other = FFolder / "second" / "demo-farm.tvx";
  fs::create_directories(other.parent_path());
  fs::copy_file(demo, other);
  TfrmTovrelSBMain& window = FullWindow(1280, 800);
  TFarm* first = OpenLocal(window, demo);
  ASSERT_NE(first, nullptr);
  ShowPage(window, "Properties");
  TFarm* second = OpenLocal(window, other.string());
  ASSERT_NE(second, first);
  ASSERT_EQ(Set().GetFarms().GetCount(), 2);
  ShowPage(window, "Properties");
  window.RefreshControls();
  EXPECT_TRUE(first->GetSaved());
  EXPECT_TRUE(second->GetSaved());
  EXPECT_EQ(GetUndoLog().GetRatifiedCount(), 0) << GetUndoLog().GetLastRatifiedMessage();
  EXPECT_FALSE(window.Button("btnUndo1")->GetEnabled());
  EXPECT_FALSE(window.Button("btnSave1")->GetEnabled());
  EXPECT_FALSE(window.isWindowModified());
  window.itmCloseClick();
  window.itmCloseClick();
  EXPECT_EQ(Set().GetFarms().GetCount(), 0);
  EXPECT_TRUE(std::find(runner.Shown().begin(), runner.Shown().end(), "TfrmSaveChanges") == runner.Shown().end());
}

// The ewes' "Mating" row of the demo farm: a mating added on the matings page is one Undo step, and the Undo takes it
// back while the page shows it; the page then lists and shows the ewes' own two matings again.
TEST_F(MainWindowTest, AMatingAddedOnTheMatingsPageIsUndoneInOneStep) {
  TFakeClock clock;
  TFakeDialogRunner runner;
  const std::string demo = CopyDemoFarm(FFolder);
  TfrmTovrelSBMain& window = FullWindow(1000, 800);
  window.show();
  FDialogs.AnswerOpen({demo});
  window.FileOpen("itmOpenLocal");
  TFarm* farm = Set().GetCurrent();
  ASSERT_NE(farm, nullptr);
  auto& changeTimer = static_cast<TFakeSingleShotTimer&>(Set().GetChangeTimer());
  changeTimer.Advance(100);
  QCoreApplication::processEvents();
  clock.AdvanceSeconds(5);
  Set().Purge(clock.Now());
  GetUndoLog().Purge(1e9);
  TMob* ewes = farm->GetPlan()->GetEnterprises().FindMobByName("Ewes");
  ASSERT_NE(ewes, nullptr);
  Select(ewes);
  clock.AdvanceSeconds(5);
  ShowPage(window, "Mating");
  auto* page = dynamic_cast<TFrameMatings*>(window.Frame());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->MenuPanel1->Count(), 2);
  ASSERT_EQ(GetUndoLog().GetRatifiedCount(), 0);

  clock.AdvanceSeconds(5);
  page->btnNew2->Click();
  changeTimer.Advance(100);
  QCoreApplication::processEvents();
  ASSERT_EQ(ewes->GetMatings()->Count(), 3);
  ASSERT_EQ(page->MenuPanel1->Count(), 3);
  ASSERT_NE(page->GetEditor(), nullptr);
  EXPECT_EQ(page->GetEditor()->GetMating(), page->GetSelMating()->GetRawMating());
  EXPECT_FALSE(farm->GetSaved());
  ASSERT_EQ(GetUndoLog().GetRatifiedCount(), 1);

  clock.AdvanceSeconds(5);
  window.itmUndoClick();
  changeTimer.Advance(100);
  QCoreApplication::processEvents();
  window.grab();
  EXPECT_EQ(ewes->GetMatings()->Count(), 2);
  EXPECT_EQ(window.Frame(), page);
  ASSERT_EQ(page->MenuPanel1->Count(), 2);
  ASSERT_NE(page->GetSelMating(), nullptr);
  ASSERT_NE(page->GetEditor(), nullptr);
  EXPECT_EQ(page->GetEditor()->GetMating(), page->GetSelMating()->GetRawMating());
  EXPECT_EQ(GetUndoLog().GetRatifiedCount(), 0);
}

// Started with a file, as the README says: the farm is read-only and the window says so, in the title, on the page's
// warning strip and in the New button's tip, and the feed sheet still shows its values, in grey.
TEST_F(MainWindowTest, AFarmStartedReadOnlySaysSoAndShowsItsValues) {
  const std::string demo = CopyDemoFarm(FFolder);
  FWindow = std::make_unique<TfrmTovrelSBMain>(GetFrameClasses());
  FWindow->SetHeldKeys(&FKeys);
  FWindow->SetCommandLine({demo});
  FWindow->resize(1000, 800);
  TfrmTovrelSBMain& window = *FWindow;
  Start(window);
  TFarm* farm = Set().GetCurrent();
  ASSERT_NE(farm, nullptr);
  ASSERT_TRUE(farm->GetReadOnly());
  window.RefreshControls();
  EXPECT_EQ(window.windowTitle().toStdString(), "Tovrel Quenlar - demo-farm.tvx[*] (Read Only) (Offline)");
  EXPECT_FALSE(window.isWindowModified());

  Select(farm);
  window.MenuPanelSelect("Crops & Feeds");
  auto* feeds = dynamic_cast<TFrameFeeds*>(window.Frame());
  ASSERT_NE(feeds, nullptr);
  EXPECT_TRUE(feeds->GetLocked());
  EXPECT_GE(feeds->PanelWarning().height(), 1);
  EXPECT_FALSE(feeds->btnNew11->GetEnabled());
  EXPECT_NE(feeds->btnNew11->toolTip().toStdString().find("read-only"), std::string::npos);
  TMenuPanelItem* baleage = nullptr;
  for (int i = 0; i < feeds->MenuPanel1->Count(); ++i)
    if (feeds->MenuPanel1->Items(i)->GetCaption() == "Baleage") baleage = feeds->MenuPanel1->Items(i);
  ASSERT_NE(baleage, nullptr);
  feeds->ItemSelect(baleage);
  auto* sheet = dynamic_cast<TFrameFeed*>(feeds->GetSubFrame());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->edtDryMatter->GetText(), "38");
  EXPECT_EQ(sheet->edtEnergy->GetText(), "10.5");
  EXPECT_TRUE(sheet->edtDryMatter->GetReadOnly());
  QCoreApplication::processEvents();
  const QImage image = window.grab().toImage();
  WriteTestPng(image, "main_window_read_only_feeds");
  // Typing a value changes nothing.
  sheet->edtDryMatter->SetText("40");
  sheet->edtDryMatter->Validate();
  EXPECT_TRUE(farm->GetSaved());
}

// A focused text field keeps the editing keys; elsewhere the menus' shortcuts act, and the standard ones are shown.
TEST_F(MainWindowTest, ATextFieldKeepsItsEditingKeysAndTheMenusShowTheStandardOnes) {
  navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  auto* edit = new QLineEdit("paddock one", &window.FrameHost());
  edit->setGeometry(0, 0, 200, 20);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.RefreshControls();
  edit->setFocus();
  const size_t asked = FDialogs.Asked().size();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(FDialogs.Asked().size(), asked);
  EXPECT_EQ(edit->selectedText().toStdString(), "paddock one");
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit->text().toStdString(), "");
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text().toStdString(), "paddock one");
  // Outside a text field Ctrl+A is the menu's Add again.
  window.Tree().setFocus();
  QTest::keyClick(&window.Tree(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(FDialogs.Asked().size(), asked + 1);
  const struct {
    const char* name;
    const char* key;
  } kKeys[] = {{"itmOpen", "Ctrl+O"}, {"itmClose", "Ctrl+W"}, {"itmPrint", "Ctrl+P"}, {"itmExit", "Ctrl+Q"},
               {"itmSave", "Ctrl+S"}, {"itmUndo", "Ctrl+Z"}};
  for (const auto& k : kKeys) {
    SCOPED_TRACE(k.name);
    ASSERT_NE(window.Action(k.name), nullptr);
    EXPECT_EQ(window.Action(k.name)->shortcut(), QKeySequence(QString::fromLatin1(k.key)));
    EXPECT_TRUE(window.Action(k.name)->isVisible());
  }
}

namespace {

TEST_F(MainWindowTest, TheLocalItemImportIsADiagnosticEntryThatRunsTheImport) {
  TFakeClock clock;
  const std::string source = WriteFarm("Source");
  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.mnuToolsClick();
  EXPECT_FALSE(window.Action("itmImportLocal")->isVisible()) << "only with the Diagnostic feature";
  EXPECT_TRUE(window.Action("itmImport")->isEnabled()) << "the cloud source, with a farm open";

  Set().GetFeatures().Diagnostic().SetActive(true);
  window.RefreshControls();
  window.mnuToolsClick();
  QAction* entry = window.Action("itmImportLocal");
  EXPECT_TRUE(entry->isVisible());
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_EQ(entry->text().toStdString(), "Import from Tovrel File (local)");
  EXPECT_TRUE(window.Action("itmImport")->isEnabled());

  const int blocks = farm.GetPlan()->GetPastoralBlocks().GetCount();
  clock.AdvanceSeconds(5);
  FDialogs.AnswerOpen({source});
  TFakeDialogRunner runner;
  runner.OnShow("TfrmImportPvol", [&] {
    auto* form = window.findChild<TfrmImportPvol*>();
    ASSERT_NE(form, nullptr);
    form->ListView1->item(0)->setSelected(true);
  });
  runner.Answer("TfrmImportPvol", TModalResult::mrOK);
  entry->trigger();
  EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmImportPvol"});
  EXPECT_EQ(farm.GetPlan()->GetPastoralBlocks().GetCount(), blocks + 1);
  bool logged = false;
  for (int i = 1; i <= 3; ++i) logged = logged || Set().GetAppLog().GetRecentLogItem(i).ends_with("Import from TVX");
  EXPECT_TRUE(logged);
  EXPECT_EQ(window.findChild<TfrmImportPvol*>(), nullptr) << "freed after the run";
  Set().GetFeatures().Diagnostic().SetActive(false);
}

}  // namespace

// "Import from Tovrel file..." takes its source from the cloud dialog, after counting the activity of a farm linked
// to a model; it is enabled only while the current farm can take the items.
TEST_F(MainWindowTest, TheCloudItemImportAsksTheCloudDialogOnlyForAFarmThatCanTakeTheItems) {
  TFakeFarmCloudLink cloud;
  cloud.HasModel = true;
  TFakeDialogRunner runner;
  TfrmTovrelSBMain& window = Window();
  window.mnuToolsClick();
  EXPECT_FALSE(window.Action("itmImport")->isEnabled()) << "no farm open";
  EXPECT_TRUE(TfrmTovrelSBMain::LandedCommands().contains("itmImport"));

  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  Select(&farm);
  window.mnuToolsClick();
  QAction* entry = window.Action("itmImport");
  EXPECT_TRUE(entry->isVisible());
  EXPECT_TRUE(entry->isEnabled());
  const std::vector<uint8_t> before = TaggedStream(farm);
  entry->trigger();  // the cloud dialog cancelled
  EXPECT_EQ(cloud.Calls, std::vector<std::string>{"SelectModel"});
  EXPECT_EQ(cloud.Activities, std::vector<int32_t>{122});
  EXPECT_TRUE(FDialogs.Asked().empty()) << "no local file asked for";
  EXPECT_TRUE(runner.Shown().empty());
  EXPECT_EQ(TaggedStream(farm), before);

  farm.SetReadOnly(true);
  window.RefreshControls();
  window.mnuToolsClick();
  EXPECT_FALSE(window.Action("itmImport")->isEnabled()) << "a read-only farm";
  farm.SetReadOnly(false);
}

TEST_F(MainWindowTest, ACashmanagerImportRunsThroughTheWizardIsSavedAndIsUndoneInOneStep) {
  TFakeClock clock(EncodeDate(2026, 3, 15) + 0.5);
  TFakeFarmCloudLink cloud;
  cloud.HasModel = true;
  TFakeDialogRunner runner;
  TFarm& farm = Set().AddFarm();
  crs_farm::Build(farm);
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.mnuToolsClick();
  EXPECT_TRUE(window.Action("itmImportfromCRS")->isEnabled());
  const std::string csv = (FFolder / "export.csv").string();
  WriteText(csv, std::string(crs_farm::kHeading) + "\r\n" + crs_farm::kLine1 + "\r\n" + crs_farm::kLine2 + "\r\n" +
                     crs_farm::kLine3 + "\r\n");
  const std::vector<uint8_t> before = TaggedStream(farm);
  GetUndoLog().Purge(1e9);

  // A cancelled file dialog opens nothing, after the activity was counted.
  clock.AdvanceSeconds(5);
  window.itmImportfromCRSClick();
  ASSERT_EQ(FDialogs.Asked().size(), 1u);
  EXPECT_EQ(FDialogs.Asked()[0].Title, "Select a CSV export file from Cashmanager RURAL:");
  EXPECT_EQ(FDialogs.Asked()[0].Filter, "CSV Files|*.csv");
  EXPECT_EQ(FDialogs.Asked()[0].InitialDir, GetProductInfo().CRSImportDir());
  EXPECT_TRUE(fs::is_directory(GetProductInfo().CRSImportDir()));
  EXPECT_EQ(cloud.Activities, std::vector<int32_t>{117});
  EXPECT_TRUE(runner.Shown().empty());

  // The wizard runs to "Finish" with T2 given to MA Ewes.
  FDialogs.AnswerOpen({csv});
  runner.OnShow("TfrmCRSImport", [&] {
    auto* wizard = window.findChild<TfrmCRSImport*>();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(window.CRSImport(), wizard);
    EXPECT_EQ(wizard->Farm, &farm);
    EXPECT_EQ(wizard->FileName, csv);
    ASSERT_GT(GetUndoLog().GetCount(), 0);
    EXPECT_EQ(GetUndoLog().GetItem(GetUndoLog().GetCount() - 1)->Element(), "from Cashmanager RURAL");
    wizard->FormActivate();
    ASSERT_EQ(wizard->Stage(), isShowMobs);
    TCRSRecordList& records = wizard->Import().Records;
    for (int i = 0; i < records.Count(); ++i)
      if (records.GetRecord(i)->UID == "T2") wizard->RecordsFrame()->Incoming->ChooseMob(i, "[Romney] MA Ewes");
    wizard->btnNextClick();
    ASSERT_EQ(wizard->Stage(), isDone);
    // A change notice while the review is open refreshes it.
    window.FarmDataChanged();
    wizard->btnNextClick();
    EXPECT_TRUE(wizard->OK());
  });
  runner.Answer("TfrmCRSImport", TModalResult::mrOK);
  clock.AdvanceSeconds(5);
  window.itmImportfromCRSClick();
  EXPECT_EQ(window.CRSImport(), nullptr);
  EXPECT_EQ(cloud.Activities, (std::vector<int32_t>{117, 117}));
  const TEnterpriseList& enterprises = farm.GetPlan()->GetEnterprises();
  ASSERT_NE(enterprises.FindEventByCRSID("T2"), nullptr);
  EXPECT_EQ(enterprises.FindEventByCRSID("T8"), nullptr);

  // Saved and read again, the sales and purchases keep their records.
  const std::string path = (FFolder / "imported.tvx").string();
  farm.SaveToFile(path);
  TFarm& read = Set().AddFarm();
  read.LoadFromFile(path);
  const TMobEvent* t2 = read.GetPlan()->GetEnterprises().FindEventByCRSID("T2");
  ASSERT_NE(t2, nullptr);
  EXPECT_EQ(t2->GetCRS().GetFieldList(), std::string("*") + crs_farm::kLine2);
  Set().SetCurrent(&read);
  Set().CloseCurrent();
  Set().SetCurrent(&farm);
  Select(&farm);

  // The same file again: nothing new, so "Next" waits; cancelled, it leaves the farm as it was.
  FDialogs.AnswerOpen({csv});
  runner.OnShow("TfrmCRSImport", [&] {
    auto* wizard = window.findChild<TfrmCRSImport*>();
    ASSERT_NE(wizard, nullptr);
    wizard->FormActivate();
    const TCRSRecordList& records = wizard->Import().Records;
    ASSERT_EQ(records.Count(), 3);
    for (int i = 0; i < records.Count(); ++i) EXPECT_EQ(records.GetRecord(i)->GetStatusText(), "No change");
    EXPECT_FALSE(wizard->btnNext->isEnabled());
    wizard->btnBackClick();
  });
  runner.Answer("TfrmCRSImport", TModalResult::mrCancel);
  clock.AdvanceSeconds(5);
  const std::vector<uint8_t> imported = TaggedStream(farm);
  window.itmImportfromCRSClick();
  EXPECT_EQ(TaggedStream(farm), imported);

  // Undo takes the import back in one step.
  clock.AdvanceSeconds(5);
  window.mnuEditClick();
  EXPECT_EQ(window.Action("itmUndo")->text().toStdString(), "&Undo Import from Cashmanager RURAL");
  window.itmUndoClick();
  EXPECT_EQ(TaggedStream(farm), before);
}

// Tools > Import from FarmIQ: offline, "Update Now..." says so and asks nothing; a saved reply imported from "Import
// from JSON File..." selects the farm and shows its "Last Import".
TEST_F(MainWindowTest, AFarmIQImportEndsOnTheFarmsLastImport) {
  TFakeClock clock(EncodeDate(2026, 3, 15) + 9.5 / 24);
  farmiq_farm::Build(Set().AddFarm());
  TFarm& farm = *Set().GetCurrent();
  clock.AdvanceSeconds(60);
  TfrmTovrelSBMain& window = FullWindow(1000, 800);
  window.LoadTreeView();
  TFakeFarmIQDialogs dialogs;
  window.itmFarmIQUpdateNowClick();
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "Unable to import from FarmIQ; you are currently offline.");
  EXPECT_TRUE(dialogs.Asked.empty());

  FDialogs.AnswerOpen({farmiq_farm::WriteFirstReply()});
  window.itmImportfromJSONClick();
  ASSERT_FALSE(FDialogs.Asked().empty());
  EXPECT_EQ(FDialogs.Asked().back().Title, "Select a JSON file to import:");
  EXPECT_EQ(FDialogs.Asked().back().Filter, "JSON files|*.txt;*.json;*.jsonp|All files|*.*");
  EXPECT_EQ(farm.GetImport().GetLastSerial(), "S10");
  EXPECT_EQ(Sel().GetSelObject(), &farm);
  auto* page = dynamic_cast<TFrameLastImport*>(window.Frame());
  ASSERT_NE(page, nullptr) << "the farm's Last Import is shown";
  EXPECT_EQ(page->pnlAddedHeading->GetCaption(), "Added (2)");
  EXPECT_EQ(window.Tree().LastView().GetByCode('F').GetValue(), "Last Import");
}

namespace {

// Import from Vuru Vevivi... and Pasture Map... open their dialogs through the runner; the Vuru Vevivi entry shows
// until the selection first holds an object; Text Size rewrites the help style sheets before the panel refreshes.
TEST_F(MainWindowTest, TheCloudServiceToolsOpenTheirDialogsAndTextSizeRewritesTheHelpSheets) {
  TFakeCloudHelp help;
  TFakeDialogRunner runner;
  runner.Answer("TfrmDataLinker", TModalResult::mrCancel);
  runner.Answer("TfrmPastureMap", TModalResult::mrCancel);
  TfrmTovrelSBMain& window = Window();
  window.show();
  window.mnuToolsClick();
  EXPECT_TRUE(window.Action("itmImportVuru")->isVisible());
  EXPECT_FALSE(window.Action("itmPastureMap")->isVisible()) << "shown with the Diagnostic feature";
  Set().GetFeatures().Diagnostic().SetActive(true);
  window.mnuToolsClick();
  for (const char* name : {"itmImportVuru", "itmPastureMap"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(TfrmTovrelSBMain::LandedCommands().contains(name));
    EXPECT_TRUE(window.Action(name)->isVisible());
    EXPECT_TRUE(window.Action(name)->isEnabled());
  }
  window.Action("itmImportVuru")->trigger();
  window.Action("itmPastureMap")->trigger();
  EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmDataLinker", "TfrmPastureMap"}));
  Set().GetFeatures().Diagnostic().SetActive(false);

  TFarm& farm = navigator_farm::AddFarm(Set(), "Hill");
  Select(&farm);
  window.LoadMenuPanel();
  window.mnuToolsClick();
  EXPECT_FALSE(window.Action("itmImportVuru")->isVisible());
  Set().CloseAll();
  Sel().SetSelObject(nullptr);
  window.LoadMenuPanel();
  window.mnuToolsClick();
  EXPECT_FALSE(window.Action("itmImportVuru")->isVisible()) << "hidden from then on";

  const int refreshes = help.CSSRefreshes;
  window.Action("itmLarger")->trigger();
  EXPECT_EQ(help.CSSRefreshes, refreshes + 1);
  window.Action("itmSmaller")->trigger();
  EXPECT_EQ(help.CSSRefreshes, refreshes + 2);
}

}  // namespace
