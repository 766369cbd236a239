/*
 * Runs the main window: it builds the toolbar, menus, farm tree, view menu and workspace, and
 * turns the user's commands into calls on the set of open farms and on the filer. A new tree
 * selection reloads the view menu, and the row chosen there makes or reuses the one frame in the
 * workspace. A change of the farms returns as a notice that reloads the tree, the frame, the side
 * panels and the controls. Commands are enabled from a snapshot of that state, matched to entries
 * by name. The first showing starts a short timer for the start-up steps; closing asks about
 * unsaved farms first.
 */
#include "app/frm_tovrel_sb_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include "app/backup/auto_backup.h"
#include "app/backup/recovery.h"
#include "app/dialogs/frm_about2.h"
#include "app/dialogs/frm_nps.h"
#include "app/dialogs/frm_splash2.h"
#include "app/dialogs/frm_updates2.h"
#include "app/export/datadump/data_dump.h"
#include "app/export/overseer/frm_overseer_bulk_export.h"
#include "app/export/overseer/frm_overseer_export.h"
#include "app/import/crs/frm_crs_import.h"
#include "app/files/parvolin_filer.h"
#include "app/help/frame_help.h"
#include "app/import/itemimport/frm_import_pvol.h"
#include "app/online/cloud_start_up.h"
#include "app/online/cloud_target_picture.h"
#include "app/import/farmiq/frm_import_setup.h"
#include "app/import/farmiq/frm_mob_matching.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_mobs.h"
#include "app/import/frm_data_linker.h"
#include "app/import/frm_pasture_map.h"
#include "app/online/cloud_help.h"
#include "app/online/cloud_update.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "app/indicators/calendar_box.h"
#include "app/crash_report.h"
#include "app/indicators/status_box.h"
#include "app/plantools/frm_modify.h"
#include "app/plantools/modify_dialogs.h"
#include "app/plantools/modify_menu.h"
#include "app/plantools/plan_tool_commands.h"
#include "analysis/plantools/standard_enterprise_kinds.h"
#include "app/shell/dialogs/frm_model_settings.h"
#include "app/shell/dialogs/frm_new_scenario.h"
#include "app/shell/dialogs/frm_settings.h"
#include "app/shell/dialogs/frm_stock_classes.h"
#include "app/shell/edit_menu.h"
#include "app/shell/new_scenario.h"
#include "app/shell/object_menu.h"
#include "app/shell/support_menu.h"
#include "app/shell/text_field_keys.h"
#include "app/shell/tools_menu.h"
#include "app/shell/display_frame_controller.h"
#include "app/shell/frame_class_registry.h"
#include "common/app/app_log.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/persist_list.h"
#include "common/app/product_info.h"
#include "common/app/version_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "platform/canvas/system_colors.h"
#include "common/palette.h"
#include "common/random_generator.h"
#include "common/persist/suspend_guard.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/edit_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_display.h"
#include "frames/base/frame_list.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/view_form.h"
#include "frames/hosting/panel_registry.h"
#include "frames/hosting/splitter.h"
#include "frames/hosting/view_panel.h"
#include "frames/navigation/frame_menu_panel.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/navigation/tree_commands.h"
#include "frames/navigation/tree_drag_drop.h"
#include "frames/navigation/view_menu_rows.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/general.h"
#include "model/core/open_farm_list.h"
#include "model/core/group_index.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/allocation.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "model/stock/stock_class_scheme_list.h"
#include "platform/app_state/qt/qt_application_state.h"
#include "platform/clipboard/clipboard.h"
#include "platform/clock/clock.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/error_display/error_display.h"
#include "platform/input/held_keys.h"
#include "platform/process/process_starter.h"
#include "platform/prompt/message_prompt.h"
#include "platform/shell/shell_opener.h"
#include "platform/timer/timer_factory.h"
#include "platform/window/qt/qt_form_window.h"
#include "reports/pasture/frames/frm_calibrate_pasture.h"

namespace {

// The program's pseudo-random generator starts from the same value in every run, so that its draws repeat.
constexpr uint32_t kMainRandomSeed = 0x5EED7A11;
// The start-up work runs from a timer instead of from the show event, so the window can paint
// before a dialog or a slow read begins. The timer fires once: FormShowTimer stops it as its first
// step.
constexpr int kStartTimerDelay = 100;  // ms
// The cloud model's activity code of the help panel opened.
constexpr int32_t kHelpActivityCode = 115;
// The cloud model's activity code of the item import opened.
constexpr int32_t kImportPvolActivityCode = 122;
// The cloud model's activity code of the Cashmanager RURAL import opened.
constexpr int32_t kCRSImportActivityCode = 117;
// Serves as the splitters' own minimum and as the floor their OnMoved handler restores: a tree
// panel dragged to 12 pixels is set back to 20, so there is still something to take hold of.
constexpr int kMinHostWidth = 20;  // pixels

// ASize is read along the free direction only: as the height for a top or bottom panel and as the
// width for a left or right one. A client panel ignores it, which is why those calls pass 0. The
// bevel is switched off here, so a panel that needs one sets it afterwards, as pnlToolsBack does.
TCustomPanel* MainPanel(QWidget* AParent, TAlign AAlign, int ASize, TColour AColor = clBtnFace) {
  auto* panel = new TCustomPanel(AParent);
  panel->SetAlign(AAlign);
  panel->SetBevelOuter(bvNone);
  panel->SetColor(AColor);
  if (AAlign == alTop || AAlign == alBottom)
    panel->resize(panel->width(), ASize);
  else if (AAlign == alLeft || AAlign == alRight)
    panel->resize(ASize, panel->height());
  return panel;
}

// The bar is added to the parent's align layout by hand, so the order of the calls decides which
// panel it stands beside: each bar is made straight after the panel it resizes. A parent without a
// TAlignLayout just gets the bar as a child.
TSplitter* MainBar(QWidget* AParent, TAlign AAlign) {
  auto* bar = new TSplitter(AParent);
  bar->SetAlign(AAlign);
  if (auto* layout = dynamic_cast<TAlignLayout*>(AParent->layout())) layout->addWidget(bar);
  return bar;
}

// Showing or refreshing a view is no edit, and neither is closing a farm: a model run a view starts may write its
// results through the undoable setters, and the set of open farms reports a closed farm as a change; neither must
// confirm the undo-log entry the last view opened. Restored however the scope ends.
class TViewShowing {
public:
  // Guards may nest, because each one puts back the state it found. RefreshIndicators called from
  // FarmDataChanged finds the flag already set and leaves it set; only the outer guard clears it.
  // Without an undo log the guard does nothing.
  TViewShowing() : FLog(FindUndoLog()), FWas(FLog && FLog->NoRatify()) {
    if (FLog) FLog->SetNoRatify(true);
  }
  ~TViewShowing() {
    if (FLog) FLog->SetNoRatify(FWas);
  }
  // A copy would run the destructor a second time and restore the flag while the first guard's
  // scope is still going on.
  TViewShowing(const TViewShowing&) = delete;
  TViewShowing& operator=(const TViewShowing&) = delete;

private:
  // Looked up once at construction, so that the destructor resets the same log that the
  // constructor changed.
  TUndoLog* FLog;
  bool FWas;
};

// The two colours of the make-up given as colour numbers (blue in the high byte).
constexpr TColour kTreePanelColour = 15790320;
constexpr TColour kTreeStripColour = 14141887;

}  // namespace

// Takes the program's registered frame classes; the other constructor accepts a registry of the
// caller's choice, which must outlive the window because it is kept by reference.
TfrmTovrelSBMain::TfrmTovrelSBMain(QWidget* AParent) : TfrmTovrelSBMain(GetFrameClasses(), AParent) {}

// The order of construction matters. BuildMakeUp comes before anything that touches the tree, the
// view menu or the toolbar. The recovery list and the application state come before the backup,
// which is built on both. The farm set's notices are connected late, when the objects their
// handlers use exist, and RefreshControls runs last because it reads nearly all of them.
TfrmTovrelSBMain::TfrmTovrelSBMain(const TFrameClassRegistry& AClasses, QWidget* AParent)
    : QMainWindow(AParent), FClasses(AClasses), FFarms(GetFarmData()) {
  setObjectName("TfrmTovrelSBMain");
  setWindowTitle("Tovrel Quenlar");
  // Frames that host others by class name (the planning view's sub-frames) find them in this window's classes.
  FPreviousLookup = SetFrameClassLookup([this](const std::string& AName) { return FClasses.Find(AName); });
  BuildMakeUp();

  FParams = std::make_unique<TConsoleParams>(false);
  // MenuPanelSelect and MenuPanelCtrlClick ask this controller which frame class belongs to a view
  // name, so it is made before the menu's handlers are connected below.
  FController = std::make_unique<TDisplayFrameController>(FClasses);
  FTree->SetFarms(&FFarms);
  FTree->SetMultiHighlight(GetPersist().GetAsBool("MultiHighlight"));
  FTree->Sel().SetOnChange([this](TSelection&) { SelectionChanged(); });
  FTreeCommands = std::make_unique<TTreeCommands>(*FTree);
  FTreeDragDrop = std::make_unique<TTreeDragDrop>(*FTree);
  FTree->OnClose = [this] { itmCloseClick(); };
  FMenu->OnSelect = [this](TMenuPanelItem* AItem) {
    if (AItem) MenuPanelSelect(AItem->GetCaption());
  };
  FMenu->OnCtrlClick = [this](TMenuPanelItem* AItem) {
    if (AItem) MenuPanelCtrlClick(AItem->GetCaption());
  };

  if (TPanelRegistry* panels = FindPanelRegistry()) {
    panels->SetParentPanel(pnlRight1);
    panels->SetParentSplitter(splRight1);
  }

  // The list of backup files is loaded and sorted before the backup object receives a reference to
  // it. The File menu later shows the same list under its restore entry.
  FRecovery = std::make_unique<TRecovery>();
  FRecovery->LoadFiles();
  FRecovery->Sort();
  FAppState = std::make_unique<TQtApplicationState>();
  FBackup = std::make_unique<TAutoBackup>(*FRecovery, *FAppState, FFarms);
  // The timer is only prepared here. FormShow starts it, so a window that is constructed but not
  // shown does none of the start-up work.
  FTimer = GetTimerFactory().CreateTimer();
  FTimer->SetInterval(kStartTimerDelay);
  FTimer->SetOnTimer([this] { FormShowTimer(); });
  FFiler = std::make_unique<TParvolinFiler>(FFarms);
  FPlanTools = std::make_unique<TPlanToolCommands>(
      FFarms, FTree->Sel(), this,
      TPlanToolHooks{[this] {
                       if (FFrame) FFrame->Refresh();
                     },
                     [this] { return FFiler->SaveChangesFirst(false); }, [this] { CloseAllFarms(); }});
  // The model settings window lives as long as the main window, hidden until asked for.
  FModelSettings = new TfrmModelSettings(FFarms, this);
  FModelSettings->hide();

  FFarms.SetOnChange([this](TFarmData&) { FarmDataChanged(); });
  FFarms.SetOnStatusChange([this](TFarmData&) { RefreshIndicators(); });
  FFarms.SetOnTreeChange([](TFarmData&) {});

  // The label lies in the workspace panel beside the frame and takes turns with it:
  // MenuPanelSelect shows it when a chosen row has no frame class, and FreeFrame hides it again.
  pnlPlot->SetColor(clBtnFace);
  lblNotAvailable = new QLabel(QString::fromUtf8(kNotAvailable), pnlPlot);
  lblNotAvailable->setObjectName("lblNotAvailable");
  lblNotAvailable->move(16, 16);
  lblNotAvailable->adjustSize();
  lblNotAvailable->hide();
  FTextFieldKeys = std::make_unique<TTextFieldKeys>();
  // The filter sits on the application and so sees the events of every widget, not just this
  // window's. For that reason the destructor takes it off before the object goes.
  qApp->installEventFilter(FTextFieldKeys.get());
  SetRandomSeed(kMainRandomSeed);
  RefreshControls();
  // Until the Edit menu first opens its clipboard entries take the shortcuts; the standard edit actions wait.
  FollowClipboardEntries();
}

// Qt destroys the child widgets after this body and after the members, so whatever could still
// call into the window is cut first: the event filter, the timers, the farm set's notices, and the
// tree's and menu's handlers. Only then is the frame freed, since its TidyUp may commit an edit
// that would otherwise send a change notice into a half-dismantled window.
TfrmTovrelSBMain::~TfrmTovrelSBMain() {
  qApp->removeEventFilter(FTextFieldKeys.get());
  FTimer->Stop();
  FBackup->Stop();
  FFarms.SetOnChange(nullptr);
  FFarms.SetOnStatusChange(nullptr);
  FFarms.SetOnTreeChange(nullptr);
  // The calendar box holds a pointer to a calendar owned by a farm or by the farm set. It is
  // dropped here so the box does not keep it while the rest comes down.
  FCalendarBox->SetCal(nullptr);
  FTree->Sel().SetOnChange(nullptr);
  FTree->OnClose = nullptr;
  FMenu->OnSelect = nullptr;
  FMenu->OnCtrlClick = nullptr;
  FreeFrame();
  // The panel registry is shared by the program. It is cleared only while it still points at this
  // window's side panel, so a window that has since registered its own panel keeps its views.
  if (TPanelRegistry* panels = FindPanelRegistry(); panels && panels->GetParentPanel() == pnlRight1) {
    panels->Clear();
    panels->SetParentPanel(nullptr);
    panels->SetParentSplitter(nullptr);
  }
  // Puts back the lookup that was in force before the constructor installed its own. The installed
  // one captures this window and must not be called once it is gone.
  SetFrameClassLookup(std::move(FPreviousLookup));
}

// Builds the widgets from the outside in. The align layout places children of one side in the
// order they were added, and a client panel takes what is left, so moving a block here moves a
// panel on the screen. Toolbar and menus come after the panels they belong to.
void TfrmTovrelSBMain::BuildMakeUp() {
  resize(1000, 800);
  QFont font("Arial");
  font.setPointSize(9);
  setFont(font);

  pnlMain = new TCustomPanel(this);
  pnlMain->SetBevelOuter(bvNone);
  setCentralWidget(pnlMain);

  pnlToolBar1 = MainPanel(pnlMain, alTop, 30);
  // The second toolbar row stays hidden until FitToolBar finds the first row too narrow and moves
  // the right-hand group into it.
  pnlToolBarWrap = MainPanel(pnlMain, alTop, 30);
  pnlToolBarWrap->hide();

  pnlLeft = MainPanel(pnlMain, alLeft, 185, kTreePanelColour);
  pnlTopMargin = MainPanel(pnlLeft, alTop, 5, kTreeStripColour);
  FTree = new TFrameTreeView(pnlLeft);
  TAlignLayout::SetAlign(*FTree, alClient);
  pnlLeft->AlignLayout().addWidget(FTree);
  Splitter1 = MainBar(pnlMain, alLeft);
  Splitter1->SetMinSize(kMinHostWidth);

  // The help panel at the right edge, its splitter to its left (right-aligned children stand in the order added).
  pnlHelp = MainPanel(pnlMain, alRight, 300, clWhite);
  pnlHelp->hide();
  FHelp = new TFrameHelp(pnlHelp);
  TAlignLayout::SetAlign(*FHelp, alClient);
  pnlHelp->AlignLayout().addWidget(FHelp);
  spHelp = MainBar(pnlMain, alRight);
  spHelp->hide();
  // The close button of the help panel goes through Guarded, so an error while the panel closes is
  // logged and does not leave the handler.
  FHelp->SetOnCloseClick([this] { Guarded([&] { btnHelpCloseClick(); }); });

  pnlRight = MainPanel(pnlMain, alClient, 0);
  pnlMenu = MainPanel(pnlRight, alLeft, 116);
  FMenu = new TFrameMenuPanel(pnlMenu);
  TAlignLayout::SetAlign(*FMenu, alClient);
  pnlMenu->AlignLayout().addWidget(FMenu);
  Splitter2 = MainBar(pnlRight, alLeft);
  Splitter2->SetMinSize(kMinHostWidth);
  pnlPlot1 = MainPanel(pnlRight, alClient, 0);
  pnlRight1 = MainPanel(pnlPlot1, alRight, 500);
  // The side panel and its splitter appear only while the panel registry holds a panel;
  // MenuPanelSelect sets both from the registry's count each time a view is chosen.
  pnlRight1->hide();
  splRight1 = MainBar(pnlPlot1, alRight);
  splRight1->SetFrame1(true);
  splRight1->hide();
  pnlPlot = MainPanel(pnlPlot1, alClient, 0);
  pnlPlot->setObjectName("pnlPlot");
  // While no farm is open the view menu and workspace give way to the hint of what to do next.
  pnlNoFarm = MainPanel(pnlMain, alClient, 0);
  pnlNoFarm->setObjectName("pnlNoFarm");
  pnlNoFarm->hide();
  lblNoFarm = new QLabel(pnlNoFarm);
  lblNoFarm->setObjectName("lblNoFarm");
  lblNoFarm->setTextFormat(Qt::RichText);
  lblNoFarm->setWordWrap(true);
  lblNoFarm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Both flags are needed for the hint's links to work by mouse and by keyboard. The link names
  // written into the text in ShowNoFarmHint must match those tested in NoFarmLink.
  lblNoFarm->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  lblNoFarm->setContentsMargins(24, 24, 24, 24);
  TAlignLayout::SetAlign(*lblNoFarm, alClient);
  pnlNoFarm->AlignLayout().addWidget(lblNoFarm);
  QObject::connect(lblNoFarm, &QLabel::linkActivated, this,
                   [this](const QString& ALink) { NoFarmLink(ALink.toStdString()); });
  // The object names are more than labels: ApplyStates finds a panel by its name when a command
  // state names neither an action nor a button.
  for (auto [panel, name] : {std::pair{pnlToolBar1, "pnlToolBar1"}, {pnlToolBarWrap, "pnlToolBarWrap"},
                             {pnlLeft, "pnlLeft"}, {pnlRight, "pnlRight"},
                             {pnlMenu, "pnlMenu"}, {pnlRight1, "pnlRight1"}, {pnlHelp, "pnlHelp"}})
    panel->setObjectName(name);
  BuildToolBar();
  // Installed only after BuildToolBar, because a resize of the toolbar calls FitToolBar, which
  // reads the button groups made there.
  pnlToolBar1->installEventFilter(this);
  BuildMenus();

  // A panel dragged below 20 pixels comes back to 20, with the bar at its edge.
  for (TSplitter* bar : {Splitter1, Splitter2})
    bar->OnMoved = [](TSplitterControl& ASender) {
      if (QWidget* panel = ASender.Control(); panel && panel->width() < kMinHostWidth)
        panel->resize(kMinHostWidth, panel->height());
    };
}

// Replaces the parameters outright, so nothing of an earlier command line remains. It has to be
// called before the start-up timer fires, as FormShowTimer is where they are read.
void TfrmTovrelSBMain::SetCommandLine(const std::vector<std::string>& AArgs) {
  FParams = std::make_unique<TConsoleParams>(false);
  FParams->Fill(AArgs);
}

// Answers which plan a plan command works on. A selected farm counts only when it has exactly one
// plan, since with two the choice would be arbitrary; any other selection gives the plan it
// belongs to. With nothing selected the current farm's single plan is used. The result may be
// nullptr, and callers test for it.
TPlan* TfrmTovrelSBMain::CurrentPlan() const {
  if (FFarms.None()) return nullptr;
  TSelection& sel = FTree->Sel();
  if (sel.Exists()) {
    if (sel.Code() == 'F' && sel.Farm() && sel.Farm()->GetPlans().GetCount() == 1) return sel.Farm()->GetPlans().GetPlan(0);
    return sel.Plan();
  }
  TFarm* farm = FFarms.GetCurrent();
  return farm && farm->GetPlans().GetCount() == 1 ? farm->GetPlans().GetPlan(0) : nullptr;
}

// Running.

void TfrmTovrelSBMain::SelectionChanged() {
  // The menu is loaded first because loading it can change the frame shown, and the controls
  // refreshed next depend on whether there is a frame.
  LoadMenuPanel();
  RefreshControls();
}

void TfrmTovrelSBMain::LoadTreeView() {
  ++FTreeLoads;
  FTree->Load();
}

// Exactly one of the hint panel and the working panel is visible, decided by whether a farm is
// open. The text is built anew each time it is needed, so the demo link appears or gives way to
// instructions according to whether the demo file is there at that moment.
void TfrmTovrelSBMain::ShowNoFarmHint() {
  const bool none = FFarms.None();
  if (none) {
    const std::string demo = DemoFarmFile();
    std::string text =
        "<p style=\"font-size:11pt\"><b>No farm is open.</b></p><p>What to do next:</p><ul style=\"margin-left:0\">";
    if (!demo.empty())
      text += "<li><a href=\"demo\">Open the demo farm</a>, Kowhai Downs, a sheep and beef hill farm, to look "
              "around.</li>";
    else
      text += "<li>Open the demo farm, demo-farm.tvx, through Local &gt; Open Local File..., to look around.</li>";
    text += "<li><a href=\"new\">New Farm</a>: start a farm of your own in the Tovrel Cloud dialog (File &gt; "
            "Open..., then New Farm).</li>"
            "<li><a href=\"local\">Open Local File...</a>: open a farm file kept on this computer (Local &gt; Open "
            "Local File...).</li></ul>";
    lblNoFarm->setText(QString::fromStdString(text));
  }
  pnlNoFarm->setVisible(none);
  pnlRight->setVisible(!none);
}

// Returns the path only if a regular file is there, otherwise an empty string, which
// ShowNoFarmHint takes as "no link". The error_code form is used so an unreadable folder counts as
// missing and does not throw.
std::string TfrmTovrelSBMain::DemoFarmFile() {
  const std::string path = GetProductInfo().ExeDir() + "/data/demo-farm.tvx";
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

// Each link is passed to FileOpen under a command name, so a click in the hint takes the same
// route as the menu, with views closed and the tree reloaded. An unknown link does nothing.
void TfrmTovrelSBMain::NoFarmLink(const std::string& ALink) {
  if (ALink == "demo")
    FileOpen("lblNoFarmDemo");
  else if (ALink == "new")
    FileOpen("itmOpen");
  else if (ALink == "local")
    FileOpen("itmOpenLocal");
}

// Brings the view menu into line with the selection. With something selected, the menu gets the
// selection and the remembered last views before Load, which needs both. With nothing selected the
// frame is freed, so no view of an object that is no longer selected stays on the screen.
void TfrmTovrelSBMain::LoadMenuPanel() {
  ShowNoFarmHint();
  TSelection& sel = FTree->Sel();
  if (sel.Exists()) {
    if (FFarms.None()) return;
    // Set at the first selection shown and passed to the Tools menu's rules as ObjectShown when
    // that menu opens.
    FObjectShown = true;
    if (QAction* vuru = Action("itmImportVuru")) vuru->setVisible(false);
    FMenu->SetSel(&sel);
    FMenu->SetLastView(&FTree->LastView());
    FMenu->Load();
  } else {
    FreeFrame();
  }
}

// FFrame is cleared before TidyUp runs. TidyUp can commit a pending edit, and the change notice
// that follows would refresh FFrame; with the pointer already null, FarmDataChanged passes over
// the frame being deleted. Calling this with no frame just hides the label.
void TfrmTovrelSBMain::FreeFrame() {
  lblNotAvailable->hide();
  if (!FFrame) return;
  TViewFrame* frame = FFrame;
  FFrame = nullptr;
  frame->TidyUp();
  delete frame;
}

// Lets a frame, or an import that has finished, open another object on a given view. Anything that
// is not a TStoreObject, and an empty view name, is ignored. The view is stored as the last one
// for the object's code before the selection moves, because the selection's change notice already
// loads the menu from that memory.
void TfrmTovrelSBMain::ShowView(TUndoObject* AObject, const std::string& AView) {
  auto* object = dynamic_cast<TStoreObject*>(AObject);
  if (!object || AView.empty()) return;
  TSelection& sel = FTree->Sel();
  // The view menu of the new selection opens on the view asked for.
  FTree->LastView().GetByCode(object->GetCode()).SetValue(TViewMenuRows::SanitiseName(AView));
  sel.SetSelObject(object);
  LoadTreeView();
  LoadMenuPanel();
  MenuPanelSelect(AView);
}

// Shows the named view for the current selection. It remembers the name under the selection's code
// letter, finds the frame class, keeps or replaces the frame, then sets locks, unit and object on
// it. For an editable view it ends by laying an undo point, so that edits made in the view can be
// taken back to the moment it was opened.
void TfrmTovrelSBMain::MenuPanelSelect(const std::string& AName) {
  if (AName.empty()) return;
  const TViewShowing showing;
  // Painting is held back so the user does not see the old frame vanish and the new one fill. The
  // small guard below turns it on again even when a frame throws while it is created or filled;
  // otherwise the window would stay frozen.
  setUpdatesEnabled(false);
  struct TUpdatesBack {
    QWidget* Window;
    ~TUpdatesBack() { Window->setUpdatesEnabled(true); }
  } updatesBack{this};

  TSelection& sel = FTree->Sel();
  FTree->LastView().GetByCode(sel.Code()).SetValue(TViewMenuRows::SanitiseName(AName));
  // Null when the name has no frame class for this object and unit. The old frame is then freed,
  // the "not available" label is shown and the function leaves before anything uses FFrame.
  const TViewFrameClass* frameClass = FController->FrameByName(sel.GetSelObject(), sel.GetSelUnit(), AName);
  if (TPanelRegistry* panels = FindPanelRegistry()) {
    const bool shelf = panels->Count() > 0;
    pnlRight1->setVisible(shelf);
    splRight1->setVisible(shelf);
  }
  // The frame is kept when its class is the wanted one or descends from it. Moving from one mob to
  // another on the same view therefore only changes the object in the frame, without the cost of
  // building it again.
  if (!FFrame || !frameClass || !FFrame->GetFrameClass().InheritsFrom(*frameClass)) {
    FreeFrame();
    if (frameClass) {
      FFrame = frameClass->Create(pnlPlot);
      if (auto* display = dynamic_cast<TFrameDisplay*>(FFrame)) {
        // The callbacks run inside the frame's own event handlers, so both are guarded: an error
        // in help or in a jump to another view is logged and does not pass up through the frame.
        display->FHosted = true;
        display->OnHelp = [this](TFrameDisplay&, const std::string& APage) {
          Guarded([&] { FrameHelpRequest(APage); });
        };
        display->OnShowView = [this](TUndoObject* AObject, const std::string& AView) {
          Guarded([&] { ShowView(AObject, AView); });
        };
      }
      FFrame->show();
    }
  }
  // A row whose page is not built says so instead of leaving the workspace blank.
  lblNotAvailable->setVisible(!frameClass && sel.Exists());
  // Ctrl+P reaches any shown view; the File menu shows the entry disabled where the view has nothing to print.
  Action("itmPrint")->setEnabled(FFrame != nullptr);
  if (!FFrame) return;
  // The open help panel follows the view shown.
  if (auto* display = dynamic_cast<TFrameDisplay*>(FFrame); display && pnlHelp->isVisible())
    Guarded([&] { FHelp->SetHelpPage(display->GetHelpPage()); });
  auto* display = dynamic_cast<TFrameDisplay*>(FFrame);
  if (display) {
    // Two things lock a view: a read-only farm and a locked plan. The second call only ever adds a
    // lock, so an unlocked plan in a read-only farm stays locked.
    if (TFarm* farm = sel.Farm()) display->SetLocked(farm->GetReadOnly());
    if (TPlan* plan = sel.Plan(); plan && plan->GetLocked()) display->SetLocked(true);
  }
  TFarm* current = FFarms.GetCurrent();
  // The unit's name and colour are shown only if the frame supports units and the current farm
  // shows its farmlets. When the selected unit has no farmlet the name is set to empty, which
  // clears the one left from the previous selection.
  const bool unitAware = display && current && display->FUnitAware && current->GetShowFarmlets();
  if (unitAware) {
    std::string unitName;
    if (TPlan* plan = sel.Plan())
      if (TFarmlet* farmlet = plan->GetFarmlets().GetUnit(sel.GetSelUnit())) unitName = farmlet->GetName();
    display->Title().SetUnitName(unitName);
  }
  // The unit goes in before the object, so that when the object is set the frame already knows
  // which unit it is for.
  FFrame->SetSelUnit(sel.GetSelUnit());
  FFrame->SetSelObject(sel.GetSelObject());
  if (unitAware) display->RefreshColor();
  // The undo entry and the snapshot belong together: the entry names the moment for the Undo menu
  // and the snapshot holds the data to return to. The entry counts for Undo only once a change
  // confirms it, so merely looking through views adds no undo steps.
  if (display && display->GetEditable() && sel.Exists()) {
    GetUndoLog().Add("", display->Title().GetPageName(), sel.Name());
    FFarms.SaveSnapshot();
  }
}

// A Ctrl-click opens the view as an extra panel at the side and leaves the main frame alone. It
// does nothing without a panel registry, for a row without a frame class, or when the registry
// returns no panel.
void TfrmTovrelSBMain::MenuPanelCtrlClick(const std::string& AName) {
  if (AName.empty()) return;
  TPanelRegistry* panels = FindPanelRegistry();
  if (!panels) return;
  setUpdatesEnabled(false);
  struct TUpdatesBack {
    QWidget* Window;
    ~TUpdatesBack() { Window->setUpdatesEnabled(true); }
  } updatesBack{this};

  TSelection& sel = FTree->Sel();
  // The view is remembered as the last one for this kind of object, as an ordinary click does, so
  // the next selection of that kind opens on it.
  FTree->LastView().GetByCode(sel.Code()).SetValue(TViewMenuRows::SanitiseName(AName));
  const TViewFrameClass* frameClass = FController->FrameByName(sel.GetSelObject(), sel.GetSelUnit(), AName);
  if (!frameClass) return;
  TViewPanel* panel = panels->AddPanel(*frameClass);
  if (!panel) return;
  TViewFrame& frame = *panel->Frame();
  frame.SetSelObject(sel.GetSelObject());
  frame.SetSelUnit(sel.GetSelUnit());
  frame.RefreshTitle();
  panel->show();
}

void TfrmTovrelSBMain::FarmDataChanged() {
  // The change itself confirmed its undo-log entry as it happened; what follows only shows it.
  const TViewShowing showing;
  // The backup is stopped while the screen is brought up to date, and the guard below reports the
  // change to it on the way out, also after an exception. Each change therefore starts the
  // backup's wait afresh.
  FBackup->Stop();
  const TBusyCursorGuard busy;
  struct TBackupAgain {
    TAutoBackup& Backup;
    ~TBackupAgain() { Backup.Changed(); }
  } backupAgain{*FBackup};
  // With the last farm gone the selection may still point into it. It is cleared before the tree,
  // the controls and the indicators read it.
  if (FFarms.None()) FTree->Sel().SetSelObject(nullptr);
  LoadTreeView();
  ShowNoFarmHint();
  RefreshControls();
  if (FFrame) FFrame->Refresh();
  // The import window works on the same farm, so it is refreshed here with the other views; the
  // pointer is set only while that window is open.
  if (FCRSImport) FCRSImport->Refresh();
  FMenu->UpdateMenuCounts();
  if (TFormRegistry* forms = FindFormRegistry()) forms->Refresh();
  if (TPanelRegistry* panels = FindPanelRegistry()) panels->Refresh();
  printing::GetPrintInfo().Ready = true;
  // The import window stays in front while it is open.
  if (isVisible() && isEnabled() && !FCRSImport) activateWindow();
}

// Collects the state in a snapshot, works out each command's state from it and applies the result.
// The print entry is set afterwards, because its rule depends only on whether a frame is shown.
// Call this after anything that changes the farms, the selection, the locks or the connection.
void TfrmTovrelSBMain::RefreshControls() {
  FStates = TCommandStates::Compute(Snapshot(), &LandedCommands());
  ApplyStates();
  Action("itmPrint")->setEnabled(FFrame != nullptr);
  RefreshIndicators();
}

// False without a frame, for a frame that is not a TFrameDisplay, and while the view's own preview
// action is disabled. PrintView relies on this when it casts FFrame without testing the result.
bool TfrmTovrelSBMain::ViewPrintable() const {
  const auto* display = dynamic_cast<const TFrameDisplay*>(FFrame);
  return display && display->actPrintPreview && display->actPrintPreview->isEnabled();
}

// Used as the File menu opens. Between openings RefreshControls leaves the entry enabled for any
// frame, so that Ctrl+P arrives and PrintView can decide with the view's state at that moment.
void TfrmTovrelSBMain::RefreshPrintEntry() { Action("itmPrint")->setEnabled(ViewPrintable()); }

void TfrmTovrelSBMain::PrintView() {
  // The view enables its outputs as it fills, after the entry was last refreshed: asked again here.
  if (!ViewPrintable()) return;
  Guarded([&] { dynamic_cast<TFrameDisplay*>(FFrame)->btnPrintClick(); });
}

// Starting.

void TfrmTovrelSBMain::FormShow() {
  // Saved window and panel sizes are a convenience: if they cannot be read the error is shown and
  // the start goes on with the sizes from BuildMakeUp. The palette must be initialised before its
  // face colours are handed to the tree and list views.
  try {
    TQtFormWindow form(*this);
    GetPersist().LoadForm(form, "Main");
    GetPersist().LoadPanel(*pnlLeft, "Main");
    GetPersist().LoadPanel(*pnlRight1, "MainRight");
    GetPersist().LoadPanel(*pnlMenu, "MainMenu");
    GlobalPalette().Initialise();
    SetTreeViewFaceColor(static_cast<int32_t>(GlobalPalette().TreeView().Face()));
    SetListViewFaceColor(static_cast<int32_t>(GlobalPalette().ListView().Face()));
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
  // The help panel gets three tenths of the width, 300 pixels for a window 1000 wide. It is
  // computed after LoadForm so that it follows the restored window size.
  pnlHelp->resize(static_cast<int>(std::nearbyint(width() * 0.3)), pnlHelp->height());
  // The naming schemes of stock classes: a damaged file is reported, the others and the choice still count.
  TStockClassSchemeList& schemes = GetStockClassSchemes();
  try {
    // The user's schemes are read afresh; the built-in default stays first.
    while (schemes.Count() > 1) schemes.DeleteScheme(schemes.GetScheme(schemes.Count() - 1));
    schemes.LoadAll();
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
  // Chosen after LoadAll, since the stored name can belong to one of the schemes just read. An
  // error here is logged, and the start continues.
  Guarded([&] { schemes.SetCurrentByName(GetPersist().GetAsString(TStockClassSchemeList::kSettingKey)); });
  ShowNoFarmHint();
  RefreshControls();
  // The cloud session: the stored sign-in; without one the start-up timer asks for it.
  if (TCloudStartUp* startUp = GetCloudStartUp()) {
    Guarded([&] { startUp->StartSession(); });
    RefreshControls();
  }
  FTimer->SetInterval(kStartTimerDelay);
  FTimer->Start();
}

// The second half of the start, in an order that matters: a file from the command line, then
// sign-in, then the update check, the manifest, the splash window and last the opening of a farm.
// Sign-in comes before the steps that ask the service, and the update check before a farm is
// opened, because it may end the program.
void TfrmTovrelSBMain::FormShowTimer() {
  FTimer->Stop();
  // A window closed before its start-up timer fired (its close may still be running a dialog) opens nothing.
  if (FClosed) return;
  FScenarioMenu->menuAction()->setVisible(FFarms.GetFeatures().Science().GetActive());
  const TBusyCursorGuard busy;
  // The layout is activated again when the function ends, by whichever return, since showing
  // panels and dialogs meanwhile may have changed what has to be laid out.
  struct TLayoutAgain {
    QWidget* Panel;
    ~TLayoutAgain() {
      if (Panel->layout()) Panel->layout()->activate();
    }
  } layoutAgain{pnlMain};
  if (FParams->Output() == csOpenFile) {
    try {
      OpenCommandLineFile(FParams->InFile().Name());
    } catch (const std::exception& e) {
      // The farm read so far is closed by now; the rest of the start is skipped and the window goes on.
      FFarms.GetAppLog().LogException(e);
      // Closing the half-read farm has changed the set, so the tree and the controls are brought
      // up to date before leaving.
      FarmDataChanged();
      return;
    }
  }
  pnlPlot->show();
  // A session without a stored sign-in asks for one now that the window shows, before anything asks the service.
  if (TCloudStartUp* startUp = GetCloudStartUp()) {
    Guarded([&] { startUp->SignInIfNeeded(); });
    RefreshControls();
  }
  if (FStartUpWindows) {
    Guarded([&] { CheckForUpdatesAtStartUp(); });
    // Set when the update window asked for the program to end. The window is closing by then, and
    // going on would open a splash window and farms on top of that.
    if (FEnding) return;
  }
  if (TCloudStartUp* startUp = GetCloudStartUp()) Guarded([&] { startUp->LoadManifest(); });
  MarkOpenWithTargetDB();
  if (FStartUpWindows) Guarded([&] { ShowSplashScreen(true); });
  // Only a start without a file or other output on the command line offers to open something;
  // after a file was read that farm is what the user wants to see.
  if (FParams->Output() == csNone) {
    const TPersistList& recent = GetPersist().Recent();
    // Holding Shift or the left mouse button during the start skips the cloud dialog and reopens
    // the newest entry. The newest one is last in the list: with four entries, index 3 is
    // reopened.
    const bool held = FHeldKeys && (FHeldKeys->ShiftHeld() || FHeldKeys->LeftButtonHeld());
    Guarded([&] {
      // With nothing to reopen, a held key opens as without it.
      if (held && recent.Any())
        FFiler->Reopen1(recent.Count() - 1, recent.GetItem(recent.Count() - 1));
      else
        FFiler->InitialOpen();
    });
    // Outside Guarded, so the window is brought up to date even when opening failed with an error.
    FarmDataChanged();
  }
}

// Marks the Open button and menu entry with a picture chosen by the connection's target database,
// with 0 standing in when there is no cloud data. Where there is no picture for the number, the
// icons stay as they are.
void TfrmTovrelSBMain::MarkOpenWithTargetDB() {
  const TCloudData* cloud = FFarms.GetCloud();
  const QImage picture = CloudTargetPicture(cloud ? cloud->GetConnect()->GetTargetDB() : 0);
  if (picture.isNull()) return;
  Button("btnOpen1")->SetGlyph(picture);
  Action("itmOpen")->setIcon(QIcon(QPixmap::fromImage(picture)));
}

// Reads the file named on the command line. A group replaces the open farms and ends with the
// whole set selected; a single file becomes a new farm. Transfers between farms are resolved
// before FarmDataChanged, so the first display already includes them.
void TfrmTovrelSBMain::OpenCommandLineFile(const std::string& AFileName) {
  if (IsGroupIndexFile(AFileName)) {
    FFiler->OpenGroup(AFileName);
    FFarms.ResolveAllTransfers();
    FarmDataChanged();
    FTree->Sel().SetSelUnit(-1);
    FTree->Sel().SetSelObject(&FFarms);
    return;
  }
  TFarm& farm = FFarms.AddFarm();
  try {
    // Read without the cache's padding and as a read-only farm: the last two arguments are
    // APadding and AReadOnly.
    FFiler->OpenFileInto(AFileName, farm, false, true);
  } catch (...) {
    // CloseCurrent closes whichever farm is current, so the farm added above is made current
    // first. Without that, a failed read could close another one. The error then goes on to
    // FormShowTimer, which logs it.
    FFarms.SetCurrent(&farm);
    FFarms.CloseCurrent();
    throw;
  }
  FFarms.ResolveAllTransfers();
  FarmDataChanged();
}

// Runs work whose failure must not stop the caller: a std::exception is logged and the code after
// the call carries on as usual, so that code may not assume the work was done. Exceptions of other
// types pass through.
void TfrmTovrelSBMain::Guarded(const std::function<void()>& AWork) {
  try {
    AWork();
  } catch (const std::exception& e) {
    FFarms.GetAppLog().LogException(e);
  }
}

void TfrmTovrelSBMain::FormActivate() {
  // A Modify search changes the farms on its worker meanwhile: the undo point waits for the next activation.
  if (FSearchRunning) return;
  // The Cashmanager RURAL import holds its own undo point while its window is open: an activation meanwhile (its
  // drop-down lists are windows of their own) would put a later one in front of it.
  if (FCRSImport) return;
  // Lays a new undo point each time the window becomes active over an editable view, so edits made
  // after returning from another window can be undone apart from the earlier ones. Views that
  // cannot be edited need none.
  auto* display = dynamic_cast<TFrameDisplay*>(FFrame);
  if (!display || !display->GetEditable()) return;
  const TViewShowing showing;
  GetUndoLog().Add("", display->Title().GetPageName(), "");
  FFarms.SaveSnapshot();
}

// Closing.

bool TfrmTovrelSBMain::FormCloseQuery() { return FFiler->SaveChangesFirst(false); }

// Runs once, after the close has been agreed. Each step is guarded on its own, so a failing one
// does not keep the later ones from running. The cloud models are unlocked and the layout saved
// before the final synchronisation, which comes last because it may have to wait for the service.
void TfrmTovrelSBMain::FormClose() {
  Guarded([&] { TfrmNPS::Run(this, &FFarms.GetAppLog()); });
  try {
    GlobalPalette().Finalise();
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
  FFarms.GetAppLog().LogToFile("Close Form");
  Guarded([&] { FModelSettings->close(); });
  FBackup->Stop();
  // Releases the lock on the cloud model of each open farm. The farms are still open here; this
  // close does not remove them from the set first.
  Guarded([&] {
    for (int i = 0; i < FFarms.GetFarms().GetCount(); ++i) FarmCloudUnlock(*FFarms.GetFarms().GetFarm(i));
  });
  // The timer was stopped above, so this is one direct call, made while the farms are still in
  // memory.
  Guarded([&] { FBackup->Tick(); });
  try {
    TQtFormWindow form(*this);
    GetPersist().SaveForm(form, "Main");
    GetPersist().SavePanel(*pnlLeft, "Main");
    GetPersist().SavePanel(*pnlRight1, "MainRight");
    GetPersist().SavePanel(*pnlMenu, "MainMenu");
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
  Guarded([&] {
    // The message appears only when both hold: files wait for upload and the session is offline.
    // Online, the synchronisation below is left to deal with them.
    if (const int pending = FarmCloudUpdatedFileCount(); pending > 0 && FarmCloudOffline()) {
      GetMessagePrompt().Show(OfflineAtCloseMessage(pending), TPromptKind::Warning, {TPromptButton::OK});
      FFarms.GetAppLog().LogToFile("Show offline message at close, " + std::to_string(pending) + " file(s) pending.");
    }
    FarmCloudSynchronise(false, true, true);
  });
}

// Chooses singular or plural for the whole text: 1 gives "One file has been modified ... It will
// be uploaded", 3 gives "3 files have been modified ... They will be uploaded". The caller passes
// only counts above zero.
std::string TfrmTovrelSBMain::OfflineAtCloseMessage(int AFiles) {
  return (AFiles == 1 ? std::string("One file has ") : std::to_string(AFiles) + " files have ") +
         "been modified, but not yet uploaded because this session is offline.\r" + (AFiles == 1 ? "It " : "They ") +
         "will be uploaded in your next online session.\r\rIf you are connected to the internet, consider relaunching "
         "Tovrel now.";
}

// Window events.

void TfrmTovrelSBMain::showEvent(QShowEvent* AEvent) {
  QMainWindow::showEvent(AEvent);
  // Qt sends a show event each time the window appears again, for example after being minimised.
  // The start-up must run only for the first, and the flag is set before FormShow so that a nested
  // event cannot enter it twice.
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TfrmTovrelSBMain::closeEvent(QCloseEvent* AEvent) {
  // Agreement is needed once. FClosed keeps a second close event from asking again or running
  // FormClose twice. FEnding skips the question, as the program has already been told to end. If
  // the question itself fails, agreed stays false and the window remains open, so that unsaved
  // work is not lost.
  if (!FClosed) {
    bool agreed = false;
    try {
      agreed = FEnding || FormCloseQuery();
    } catch (const std::exception& e) {
      FFarms.GetAppLog().LogException(e);
    }
    if (!agreed) {
      AEvent->ignore();
      return;
    }
    FClosed = true;
    FormClose();
  }
  QMainWindow::closeEvent(AEvent);
  // The handler is told only about an accepted close, after the window has done its own closing
  // work.
  if (AEvent->isAccepted() && FOnClosed) FOnClosed();
}

void TfrmTovrelSBMain::changeEvent(QEvent* AEvent) {
  QMainWindow::changeEvent(AEvent);
  // ActivationChange comes for gaining and for losing activation, so isActiveWindow picks the
  // gain. Before the first show there is no undo point to lay.
  if (AEvent->type() == QEvent::ActivationChange && isActiveWindow() && FShown) Guarded([&] { FormActivate(); });
}

// The toolbar and the main menu.

namespace {

// The left group is sized from this: two places for Undo and Open, two for the save and close
// buttons and one for Help make 5 x 80 = 400 pixels, plus 2 for the lowered bevel.
constexpr int kToolButtonWidth = 80;   // pixels
constexpr int kToolButtonHeight = 28;  // pixels
constexpr TColour kToolButtonDownColour = 15001834;
constexpr TColour kOfflinePanelColour = 5876991;

}  // namespace

// Makes the buttons and registers them by name, so that the command states can find them. The
// second front panel has four buttons but room for two: Save and Save All share a place, as do
// Close and Close All, and their visibility comes from the command states.
void TfrmTovrelSBMain::BuildToolBar() {
  pnlButtonsLeft = MainPanel(pnlToolBar1, alLeft, 5 * kToolButtonWidth + 2);
  pnlToolsBack = MainPanel(pnlButtonsLeft, alLeft, 5 * kToolButtonWidth + 2);
  pnlToolsBack->SetBevelOuter(bvLowered);
  pnlToolsFront1 = MainPanel(pnlToolsBack, alLeft, 2 * kToolButtonWidth);
  pnlToolsFront2 = MainPanel(pnlToolsBack, alLeft, 2 * kToolButtonWidth);
  const auto button = [&](QWidget* AParent, const std::string& AName, const std::string& ACaption,
                          std::function<void()> AClick) {
    auto* b = new TPanelButton(AParent);
    b->setObjectName(QString::fromStdString(AName));
    b->SetAlign(alLeft);
    b->resize(kToolButtonWidth, kToolButtonHeight);
    b->SetCaption(ACaption);
    b->SetFont(TFont{.Name = "Tahoma", .Size = 8});
    b->SetDownColor(kToolButtonDownColour);
    b->SetAutoHideCaption(true);
    // The button's callback passes the widget, which the commands do not need; the wrapper drops
    // it. A null command leaves the button without a handler.
    if (AClick) b->SetOnClick([AClick](QWidget&) { AClick(); });
    FButtons[AName] = b;
    return b;
  };
  button(pnlToolsFront1, "btnUndo1", "Undo", [this] { itmUndoClick(); });
  button(pnlToolsFront1, "btnOpen1", "Open", [this] { FileOpen("btnOpen1"); });
  button(pnlToolsFront2, "btnSave1", "Save", [this] { FileSave(); });
  button(pnlToolsFront2, "btnSaveAll", "Save All", [this] { FileSave(); });
  button(pnlToolsFront2, "btnClose1", "Close", [this] { itmCloseClick(); });
  button(pnlToolsFront2, "btnCloseAll", "Close All", [this] { itmCloseClick(); });
  // A toggle button: its down state mirrors whether the help panel is open. btnHelpClick and
  // btnHelpCloseClick set it, so closing the panel from its own cross also releases the button.
  button(pnlToolsBack, "btnHelp1", "Help", [this] { Guarded([&] { btnHelpClick(); }); })->SetToggle(true);

  pnlOffline = MainPanel(pnlToolBar1, alLeft, 80, kOfflinePanelColour);
  pnlOffline->SetCaption("Offline");
  pnlOffline->SetFont(TFont{.Name = "Arial", .Size = 12, .Bold = true, .Color = clWhite});
  pnlOffline->hide();
  // 262 is the sum of the calendar box, the status box and the term panel: 130 + 93 + 39.
  // FitIndicatorGroup recalculates it whenever one of the parts is shown or hidden.
  pnlButtonsRight = MainPanel(pnlToolBar1, alRight, 262);
  BuildIndicators();
  for (auto [panel, name] : {std::pair{pnlButtonsLeft, "pnlButtonsLeft"}, {pnlToolsBack, "pnlToolsBack"},
                             {pnlToolsFront1, "pnlToolsFront1"}, {pnlToolsFront2, "pnlToolsFront2"},
                             {pnlOffline, "pnlOffline"}, {pnlButtonsRight, "pnlButtonsRight"}})
    panel->setObjectName(name);
}

// Makes a menu entry and records it under its name, the key by which Action, the command states
// and the menu states find it; a second entry with the same name would take the first one's place
// there. Without a command the entry does nothing when chosen.
QAction* TfrmTovrelSBMain::AddEntry(QMenu* AMenu, const std::string& AName, const std::string& ACaption,
                                    const std::string& AShortcut, std::function<void()> AClick) {
  QAction* action = AMenu->addAction(QString::fromStdString(ACaption));
  action->setObjectName(QString::fromStdString(AName));
  if (!AShortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(AShortcut)));
  if (AClick) QObject::connect(action, &QAction::triggered, this, [AClick] { AClick(); });
  FActions[AName] = action;
  return action;
}

void TfrmTovrelSBMain::AddHiddenEntry(QMenu* AMenu, const std::string& AName, const std::string& ACaption,
                                      const std::string& AShortcut, std::function<void()> AClick) {
  // The entry itself gets no shortcut. Its key goes to a separate action of the window, because
  // when two enabled actions of one window share a key Qt treats it as ambiguous and triggers
  // neither. FShortcuts remembers the pair, so both follow the same enabled state.
  AddEntry(AMenu, AName, ACaption, "", AClick)->setVisible(false);
  // A hidden entry answers no shortcut in Qt: the window's own action does.
  auto* shortcut = new QAction(this);
  shortcut->setObjectName(QString::fromStdString(AName + "Shortcut"));
  shortcut->setShortcut(QKeySequence(QString::fromStdString(AShortcut)));
  shortcut->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QAction::triggered, this, [AClick] { AClick(); });
  addAction(shortcut);
  FShortcuts[AName] = shortcut;
}

// Builds the menus once. Parts that depend on the farms or the selection are not settled here:
// each such menu has an aboutToShow handler that sets its entries just before it opens. Submenus
// made with addMenu have to be put into FActions by hand, as AddEntry does it only for plain
// entries.
void TfrmTovrelSBMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu("&File");
  file->setObjectName("mnuFile");
  AddEntry(file, "itmNew", "New")->setVisible(false);
  AddEntry(file, "itmOpen", "Open...", "Ctrl+O", [this] { FileOpen("itmOpen"); });
  AddHiddenEntry(file, "itmAdd", "Add...", "Ctrl+A", [this] { FileOpen("itmAdd"); });
  AddEntry(file, "itmAddNew", "Add New")->setVisible(false);
  FReopenMenu = file->addMenu("Reopen");
  FReopenMenu->menuAction()->setObjectName("itmFileReopen");
  FActions["itmFileReopen"] = FReopenMenu->menuAction();
  file->addSeparator();
  AddEntry(file, "itmSave", "Save", "Ctrl+S", [this] { FileSave(); });
  AddEntry(file, "itmSaveAs", "Save As...", "", [this] { FileSaveAs(false); });
  AddEntry(file, "itmSaveAs6371", "Save As 6.3.71...");
  AddEntry(file, "itmSaveAs645", "Save As 6.4.5...");
  AddEntry(file, "itmSaveAs646", "Save As 6.4.6...");
  AddEntry(file, "itmSaveGroup", "Save Group...");
  AddEntry(file, "itmClose", "Close", "Ctrl+W", [this] { itmCloseClick(); });
  AddEntry(file, "itmCloseKeepLocked", "Close but keep locked", "", [this] { itmCloseKeepLockedClick(); });
  file->addSeparator();
  // Print: the shown view queued and the print preview opened, as the view's own Print button does.
  AddEntry(file, "itmPrint", "Print...", "Ctrl+P", [this] { PrintView(); });
  AddEntry(file, "itmShowPrintPreview", "Show Print Preview...", "", [] {
    GetPrintPreview().show();
  });
  AddHiddenEntry(file, "itmShowExclusions", "Show Exclusions", "Ctrl+Alt+E", [this] { itmShowExclusionsClick(); });
  AddHiddenEntry(file, "ShowDiagnostics1", "Show Diagnostics", "Ctrl+Alt+D", [this] { ShowDiagnostics1Click(); });
  FRecoverMenu = file->addMenu("Restore backup from");
  FRecoverMenu->menuAction()->setObjectName("itmRecover");
  FActions["itmRecover"] = FRecoverMenu->menuAction();
  file->addSeparator();
  AddEntry(file, "itmSettings", "Settings...", "", [this] { itmSettingsClick(); });
  AddEntry(file, "itmStockClasses", "Stock Classes...", "", [this] { itmStockClassesClick(); });
  file->addSeparator();
  AddEntry(file, "itmExit", "Exit", "Ctrl+Q", [this] { close(); });
  QObject::connect(file, &QMenu::aboutToShow, this, [this] { mnuFileClick(); });

  QMenu* edit = bar->addMenu("&Edit");
  edit->setObjectName("mnuEdit");
  AddEntry(edit, "itmUndo", "Undo", "Ctrl+Z", [this] { itmUndoClick(); });
  edit->addSeparator();
  AddEntry(edit, "itmCut", "Cut", "Ctrl+X", [this] { itmCutClick(); });
  AddEntry(edit, "itmCopy", "Copy", "Ctrl+C", [this] { itmCopyClick(); });
  AddEntry(edit, "itmPaste", "Paste", "Ctrl+V", [this] { itmPasteClick(); });
  edit->addSeparator();
  AddEntry(edit, "itmClearUndoBuffer", "Clear Undo Buffer", "", [this] { itmClearUndoBufferClick(); });
  QObject::connect(edit, &QMenu::aboutToShow, this, [this] { mnuEditClick(); });
  // The standard edit actions of the focused edit control, for the shortcuts the menu does not take.
  for (const auto& [name, key, action] :
       {std::tuple{"EditCut1", "Ctrl+X", TClipboardAction::Cut}, {"EditCopy1", "Ctrl+C", TClipboardAction::Copy},
        {"EditPaste1", "Ctrl+V", TClipboardAction::Paste}}) {
    // These actions use the same keys as Cut, Copy and Paste in the Edit menu, so at most one of
    // each pair may be enabled. FollowClipboardEntries sees to that after the menu entries change.
    auto* standard = new QAction(this);
    standard->setObjectName(name);
    standard->setShortcut(QKeySequence(key));
    standard->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(standard, &QAction::triggered, this, [this, action = action] {
      if (dynamic_cast<QLineEdit*>(QApplication::focusWidget()) || dynamic_cast<QTextEdit*>(QApplication::focusWidget()) ||
          dynamic_cast<QPlainTextEdit*>(QApplication::focusWidget()))
        ClipboardCommand(action);
    });
    addAction(standard);
    FShortcuts[name] = standard;
  }

  QMenu* object = bar->addMenu("&Object");
  object->setObjectName("mnuObject");
  QMenu* newMenu = object->addMenu("New");
  newMenu->menuAction()->setObjectName("itmNewObject");
  FActions["itmNewObject"] = newMenu->menuAction();
  AddEntry(newMenu, "itmNewBlock", "Block", "", [this] { FTreeCommands->NewBlockPastoral(); });
  QMenu* newEnterprise = newMenu->addMenu("Enterprise");
  newEnterprise->menuAction()->setObjectName("itmNewEnterprise");
  FActions["itmNewEnterprise"] = newEnterprise->menuAction();
  AddEntry(newEnterprise, "itmNewSheep", "Sheep", "", [this] { FTreeCommands->NewEnterprise(0); });
  AddEntry(newEnterprise, "itmNewBeef", "Beef", "", [this] { FTreeCommands->NewEnterprise(1); });
  AddEntry(newEnterprise, "itmNewDeer", "Deer", "", [this] { FTreeCommands->NewEnterprise(2); });
  QMenu* newMob = newMenu->addMenu("Mob");
  newMob->menuAction()->setObjectName("itmNewMob");
  FActions["itmNewMob"] = newMob->menuAction();
  FNewMobMenu = newMob;
  QObject::connect(newMob, &QMenu::aboutToShow, this, [this] { itmNewMobClick(); });
  QObject::connect(object, &QMenu::aboutToShow, this, [this] { mnuObjectClick(); });
  // The built-in stock classes 0 to 33, a divider at each change of sex.
  const TStockClassList& classes = GetStockClassList();
  // The divider is added before the first class whose sex differs from the one before it. The
  // index stored on each entry lets itmNewMobClick find its class again, and the handler passes
  // that same index to NewMob.
  TSexType lastSex = static_cast<TSexType>(0);
  for (int i = 0; i < classes.Count() && i <= 33; ++i) {
    const TStockClass* stockClass = classes.GetItem(i);
    if (stockClass->Sex() != lastSex) newMob->addSeparator()->setData(i);
    lastSex = stockClass->Sex();
    QAction* entry = newMob->addAction(QString::fromStdString(stockClass->PluralName()));
    entry->setData(i);
    QObject::connect(entry, &QAction::triggered, this, [this, i] { FTreeCommands->NewMob(i); });
  }
  AddEntry(object, "itmDuplicate", "Duplicate", "", [this] { FTreeCommands->DuplicateObject(); });
  AddEntry(object, "itmDelete", "Delete", "", [this] { FTreeCommands->DeleteObject(); });
  AddEntry(object, "itmScale", "Scale...", "", [this] { FTreeCommands->ScaleObject(); });
  AddEntry(object, "itmRename", "Rename", "", [this] { FTreeCommands->RenameObject(); });
  AddHiddenEntry(object, "itmTouch", "Touch", "Ctrl+T", [this] { FTreeCommands->TouchObject(); });

  QMenu* tools = bar->addMenu("&Tools");
  tools->setObjectName("mnuTools");
  AddEntry(tools, "itmExtendOneYear", "Extend One Year", "", [this] { Guarded([&] { itmExtendClick(); }); });
  AddEntry(tools, "itmExtend3Months", "Extend 3 Months", "", [this] { Guarded([&] { itmExtend3MonthsClick(); }); })
      ->setVisible(false);
  AddEntry(tools, "itmDropFirstYear", "Drop First Year", "", [this] { Guarded([&] { itmDropFirstClick(); }); });
  AddEntry(tools, "itmDropFinalYear", "Drop Final Year", "", [this] { Guarded([&] { itmDropLastClick(); }); });
  AddEntry(tools, "itmWrap", "Wrap (copy end to start)", "", [this] { Guarded([&] { itmWrapClick(); }); })
      ->setVisible(false);
  AddEntry(tools, "itmStripActuals", "Strip Actuals...", "", [this] { Guarded([&] { itmStripActualsClick(); }); });
  tools->addSeparator();
  AddEntry(tools, "itmImport", "Import from Tovrel file...", "", [this] { ImportPvol(false); });
  AddEntry(tools, "itmImportLocal", "Import from Tovrel File (local)", "", [this] { ImportPvol(true); })
      ->setVisible(false);
  AddEntry(tools, "itmImportfromCRS", "Import from Cashmanager RURAL...", "",
           [this] { Guarded([&] { itmImportfromCRSClick(); }); });
  QMenu* farmIQ = tools->addMenu("Import from FarmIQ");
  farmIQ->menuAction()->setObjectName("itmImportfromFarmIQ");
  FActions["itmImportfromFarmIQ"] = farmIQ->menuAction();
  AddEntry(farmIQ, "itmFarmIQSetup", "Setup...", "", [this] { Guarded([&] { itmFarmIQSetupClick(); }); });
  AddEntry(farmIQ, "itmFarmIQUpdateNow", "Update Now...", "", [this] { Guarded([&] { itmFarmIQUpdateNowClick(); }); });
  AddEntry(farmIQ, "itmFarmIQMatchMobs", "Match Mobs...", "",
           [this] { Guarded([&] { itmFarmIQMatchMobsClick(imAdult); }); });
  AddEntry(farmIQ, "itmFarmIQMatchBirthMobs", "Match Birth Mobs...", "",
           [this] { Guarded([&] { itmFarmIQMatchMobsClick(imOffspring); }); })
      ->setVisible(false);
  AddEntry(farmIQ, "itmImportfromJSON", "Import from JSON File...", "",
           [this] { Guarded([&] { itmImportfromJSONClick(); }); });
  QObject::connect(farmIQ, &QMenu::aboutToShow, this, [this] { itmImportfromFarmIQClick(); });
  AddEntry(tools, "itmResetEventSources", "Reset Event Sources...", "", [this] { itmResetEventSourcesClick(); })
      ->setVisible(false);
  AddEntry(tools, "itmImportVuru", "Import from Vuru Vevivi...", "", [this] { itmImportVuruClick(); });
  AddEntry(tools, "itmConvert", "Convert", "", [this] { itmConvertClick(); });
  AddEntry(tools, "itmHidePlan", "Hide Plan", "", [this] { itmHidePlanClick(); })->setVisible(false);
  tools->addSeparator();
  AddEntry(tools, "itmDataDump", "Data Dump...", "", [this] { itmDataDumpClick(); });
  AddEntry(tools, "itmOverseerExport", "Export to Overseer...", "", [this] { itmOverseerExportClick(); });
  AddEntry(tools, "itmOverseerBulkExport", "Bulk Export to Overseer...", "", [this] { itmOverseerBulkExportClick(); });
  AddEntry(tools, "itmResetCache", "Reset Cache", "", [this] { itmResetCacheClick(); });
  AddEntry(tools, "itmPastureMap", "Pasture Map...", "", [this] { itmPastureMapClick(); })->setVisible(false);
  AddHiddenEntry(tools, "itmRandomColour", "Random Colour Theme", "Ctrl+Alt+C", [this] { itmRandomColourClick(); });
  AddEntry(tools, "itmAddStandardFarm", "Add Standard Farm", "",
           [this] { Guarded([&] { itmAddStandardFarmClick(); }); });
  QMenu* standard = tools->addMenu("Add Standard Enterprise");
  standard->menuAction()->setObjectName("itmAddStandardEnterprise");
  FActions["itmAddStandardEnterprise"] = standard->menuAction();
  // The entry names come from the table of kinds, so each name there must also be in
  // LandedCommands to be usable. The kind is captured by value, since the loop variable is gone
  // when the entry is chosen.
  for (int kind = 0; kind < kStandardEnterpriseKinds; ++kind) {
    const TStandardEnterpriseKind& entry = *FindStandardEnterpriseKind(kind);
    AddEntry(standard, entry.MenuItem, entry.MenuCaption, "",
             [this, kind] { Guarded([&] { itmStandardEnterpriseClick(kind); }); });
  }
  AddEntry(tools, "itmVernashow", "Vernashow...", "", [this] { Guarded([&] { itmVernashowClick(); }); });
  AddEntry(tools, "itmCalculateNow", "Calculate Now");
  AddEntry(tools, "itmModelSettings", "Model Settings...", "", [this] { itmModelSettingsClick(); })->setVisible(false);
  tools->addSeparator();
  QMenu* textSize = tools->addMenu("Text Size");
  textSize->menuAction()->setObjectName("itmTextSize");
  AddEntry(textSize, "itmSmaller", "Smaller", "", [this] { btnTextSizeClick(-1); });
  AddEntry(textSize, "itmLarger", "Larger", "", [this] { btnTextSizeClick(1); });
  QObject::connect(tools, &QMenu::aboutToShow, this, [this] { mnuToolsClick(); });

  QMenu* scenario = bar->addMenu("S&cenario");
  scenario->setObjectName("mnuScenario");
  AddEntry(scenario, "itmNewScenario", "New Scenario...", "", [this] { NewScenario(); });
  AddEntry(scenario, "itmAddScenario", "Add Existing...", "", [this] { FileOpen("itmAddScenario"); });
  scenario->addSeparator();
  // The second divider marks the end of the list of farms: mnuScenariosClick inserts its entries
  // before it, so they always stand between the two dividers.
  FScenarioEnd = scenario->addSeparator();
  // Hidden until the start-up timer, or a settings dialog closed with OK, finds the Science
  // feature active.
  scenario->menuAction()->setVisible(false);
  FScenarioMenu = scenario;
  QObject::connect(scenario, &QMenu::aboutToShow, this, [this] { mnuScenariosClick(); });

  QMenu* modify = bar->addMenu("&Modify");
  modify->setObjectName("mnuModify");
  // "Calibrate Pasture..." follows the tools' rule; its page is not part of the program yet.
  AddEntry(modify, "itmCalibratePasture", "Calibrate Pasture...", "", [this] { itmCalibratePastureClick(); });
  modify->addSeparator();
  // One entry for each modify tool, named by the table. mnuModifyClick walks the same table to set
  // their states, so adding a tool there is enough for both.
  for (const TModifyEntry& entry : ModifyEntries())
    AddEntry(modify, entry.Item, entry.Caption, "", [this, kind = entry.Kind] { ShowModify(kind); });
  QObject::connect(modify, &QMenu::aboutToShow, this, [this] { mnuModifyClick(); });

  QMenu* local = bar->addMenu("&Local");
  local->setObjectName("mnuLocal");
  AddEntry(local, "itmOpenLocal", "Open Local File...", "", [this] { FileOpen("itmOpenLocal"); });
  AddEntry(local, "OpenGroupFile1", "Open Group File...", "", [this] { FileOpenGroup(); });
  AddEntry(local, "itmOpenFromCache", "Open File from Cache...", "", [this] { itmOpenFromCacheClick(); });
  local->addSeparator();
  AddEntry(local, "itmSaveLocal", "Save As Local File...", "", [this] { FileSaveAs(true); });
  AddEntry(local, "itmSaveLocalGroup", "Save Local Group")->setVisible(false);
  AddEntry(local, "itmSaveOldFormat", "Save As 7.0.11 Format...")->setVisible(false);
  AddEntry(local, "itmSaveAsJSON", "Save As JSON...", "", [this] { SaveAsJSON(false, ""); });
  AddEntry(local, "itmSaveAsZippedJSON", "Save As Zipped JSON...", "", [this] { SaveAsJSON(true, ""); });
  AddEntry(local, "itmSaveAsXML", "Save As XML...", "", [this] { itmSaveAsXMLClick(); });
  QMenu* extended = local->addMenu("Save As Extended JSON...");
  extended->menuAction()->setObjectName("itmSaveAsExtendedJSON");
  FActions["itmSaveAsExtendedJSON"] = extended->menuAction();
  AddEntry(extended, "itmJSONDaily", "Daily", "", [this] { SaveAsJSON(false, "D"); });
  AddEntry(extended, "itmJSONMonthly", "Monthly", "", [this] { SaveAsJSON(false, "M"); });
  QMenu* zipped = local->addMenu("Save As Zipped Extended JSON...");
  zipped->menuAction()->setObjectName("itmSaveAsZippedExtendedJSON");
  FActions["itmSaveAsZippedExtendedJSON"] = zipped->menuAction();
  AddEntry(zipped, "itmZippedJSONDaily", "Daily", "", [this] { SaveAsJSON(true, "D"); });
  AddEntry(zipped, "itmZippedJSONMonthly", "Monthly", "", [this] { SaveAsJSON(true, "M"); });
  QObject::connect(local, &QMenu::aboutToShow, this, [this] { mnuLocalClick(); });

  QMenu* support = bar->addMenu("&Support");
  support->setObjectName("mnuSupport");
  AddEntry(support, "itmHelp", "Help", "F1", [this] { Guarded([&] { btnHelpClick(); }); });
  AddEntry(support, "itmRunTeamViewer", "Run Team Viewer", "", [this] { itmRunTeamViewerClick(); });
  AddEntry(support, "itmUpdates", "Check for Updates...", "", [this] { Guarded([&] { itmUpdatesClick(); }); });
  AddEntry(support, "itmGoOffline", "Go Offline...", "", [this] { itmGoOfflineClick(); });
  AddEntry(support, "itmForceError", "Force Error", "", [this] { itmForceErrorClick(); })->setVisible(false);
  AddEntry(support, "itmNetPromoterScore", "Net Promoter Score...", "",
           [this] { Guarded([&] { itmNetPromoterScoreClick(); }); })
      ->setVisible(false);
  AddEntry(support, "itmTerms", "Terms && Conditions...")->setVisible(false);
  AddEntry(support, "itmSendToHelpdesk", "Send to Helpdesk...")->setVisible(false);
  AddEntry(support, "itmSendTo", "Send to...")->setVisible(false);
  support->addSeparator()->setVisible(false);
  AddEntry(support, "itmAbout", "About...", "", [this] { Guarded([&] { itmAboutClick(); }); });
  QObject::connect(support, &QMenu::aboutToShow, this, [this] { mnuHelpClick(); });
}

// The names of the commands that have something behind them. ApplyStates and ApplyMenuStates
// disable a command that is not listed, whatever its computed state, so a new entry has to be
// added here as well as to the menus. The set is built at the first call and then shared.
const std::set<std::string>& TfrmTovrelSBMain::LandedCommands() {
  static const std::set<std::string> kLanded = {
      "btnOpen1", "btnSave1", "btnSaveAll", "btnHelp1", "itmOpen", "itmAdd", "itmFileReopen", "itmSave", "itmSaveAs",
      "itmPrint", "itmShowPrintPreview", "itmShowExclusions", "ShowDiagnostics1", "itmRecover", "itmExit", "itmOpenLocal",
      "OpenGroupFile1", "itmOpenFromCache", "itmSaveLocal", "itmSaveAsJSON", "itmSaveAsZippedJSON", "itmSaveAsXML",
      "itmSaveAsExtendedJSON", "itmJSONDaily", "itmJSONMonthly", "itmSaveAsZippedExtendedJSON", "itmZippedJSONDaily",
      "itmZippedJSONMonthly", "itmAddScenario", "itmSmaller", "itmLarger", "itmTextSize", "itmNewObject",
      "itmNewBlock", "itmNewSheep", "itmNewBeef", "itmNewDeer", "itmNewMob", "itmDuplicate", "itmDelete",
      "itmScale", "itmRename", "itmTouch", "itmModifyPasture", "itmModifyNitrogen", "itmModifySupps",
      "itmModifyWeights", "itmModifyNumbers", "itmModifySales", "itmUndo", "btnUndo1", "itmCut", "itmCopy",
      "itmPaste", "itmClearUndoBuffer", "itmNewEnterprise", "itmClose", "itmCloseKeepLocked", "btnClose1",
      "btnCloseAll", "itmConvert", "itmHidePlan", "itmResetEventSources", "itmResetCache", "itmRandomColour",
      "itmRunTeamViewer", "itmGoOffline",
      "itmHelp", "itmUpdates", "itmAbout", "itmNetPromoterScore", "itmForceError", "itmNewScenario", "itmSettings",
      "itmModelSettings", "itmStockClasses", "itmExtendOneYear", "itmExtend3Months", "itmDropFirstYear",
      "itmDropFinalYear", "itmWrap", "itmStripActuals", "itmAddStandardFarm", "itmAddStandardEnterprise",
      "itmEwes1", "itmEwes2", "itmCows1", "itmCows2", "itmBulls1", "itmBulls2", "itmBulls3", "itmBulls4",
      "itmHeifers1", "itmSteers1", "itmLambs1", "itmLambs2", "itmDairyGrazers1", "itmDairyGrazers2",
      "itmDairyGrazers3", "itmVernashow", "itmOverseerExport",
      "itmOverseerBulkExport", "itmDataDump", "itmImport", "itmImportLocal", "itmImportfromCRS", "itmImportfromFarmIQ",
      "itmFarmIQSetup", "itmFarmIQUpdateNow", "itmFarmIQMatchMobs", "itmFarmIQMatchBirthMobs", "itmImportfromJSON",
      "itmImportVuru", "itmPastureMap"};
  return kLanded;
}

// Returns nullptr for an unknown name. Calls that use the result without a test rely on BuildMenus
// having made that entry, so renaming an entry means finding those calls too.
QAction* TfrmTovrelSBMain::Action(const std::string& AName) const {
  const auto found = FActions.find(AName);
  return found == FActions.end() ? nullptr : found->second;
}

TPanelButton* TfrmTovrelSBMain::Button(const std::string& AName) const {
  const auto found = FButtons.find(AName);
  return found == FButtons.end() ? nullptr : found->second;
}

// The captions carry an ampersand for the keyboard letter; it is removed before comparing, so
// "Scenario" finds the menu titled "S&cenario".
QMenu* TfrmTovrelSBMain::TopMenu(const std::string& ACaption) const {
  for (QAction* action : menuBar()->actions())
    if (QMenu* menu = action->menu(); menu && menu->title().remove('&').toStdString() == ACaption) return menu;
  return nullptr;
}

// Gathers, without changing anything, what the command rules need, so that the rules can be
// computed apart from the window. Missing things get neutral values: no current farm counts as
// saved, and no selection gives the code '?'.
TCommandSnapshot TfrmTovrelSBMain::Snapshot() const {
  TCommandSnapshot snap;
  TOpenFarmList& farms = FFarms.GetFarms();
  snap.FarmsOpen = farms.GetCount();
  snap.AllSaved = FFarms.AllSaved();
  TFarm* current = FFarms.GetCurrent();
  snap.CurrentSaved = !current || current->GetSaved();
  const TSelection& sel = FTree->Sel();
  snap.Code = sel.Exists() ? sel.Code() : '?';
  if (TFarm* farm = sel.Farm()) {
    snap.SelHasFarm = true;
    snap.SelFarmName = farm->GetName();
    snap.SelFarmSaved = farm->GetSaved();
    snap.SelFarmLongTerm = farm->GetLongTerm();
    snap.SelFarmRunMonths = farm->GetCalendar().GetRun().GetCount();
  }
  if (TStoreObject* object = sel.GetSelObject()) {
    TPlan* plan = sel.Plan();
    // Normally the lock is that of the plan holding the selected object. For a selected farm it is
    // the farm's read-only flag, which replaces the plan's answer.
    snap.SelLocked = plan && plan->GetLocked();
    if (snap.Code == 'F' && sel.Farm()) snap.SelLocked = sel.Farm()->GetReadOnly();
    snap.SelCanDelete = object->GetCanDelete();
    snap.SelCanDuplicate = object->GetCanDuplicate();
    snap.SelCanRename = object->GetCanRename();
    snap.SelCanScale = object->GetCanScale();
  }
  snap.ReadOnlySession = TFarm::GetReadOnlySession();
  snap.Diagnostic = FFarms.GetFeatures().Diagnostic().GetActive();
  snap.Science = FFarms.GetFeatures().Science().GetActive();
  snap.ScreenText = GetPersist().GetScreenText();
  snap.RecentAny = GetPersist().Recent().Any();
  snap.Offline = FarmCloudShownOffline();
  snap.CaptionSuffix = FarmCloudSuffix();
  snap.UndoCount = GetUndoLog().GetRatifiedCount();
  snap.LastUndoMessage = GetUndoLog().GetLastRatifiedMessage();
  // Starts as true only when a farm is open, and one editable farm makes it false. With nothing
  // open it is false, so "all read-only" is never claimed of an empty set.
  snap.AllReadOnly = snap.FarmsOpen > 0;
  for (int i = 0; i < farms.GetCount(); ++i)
    if (!farms.GetFarm(i)->GetReadOnly()) snap.AllReadOnly = false;
  // Filled only for a single open farm, where one file name can stand for the window. With two or
  // more it stays empty.
  if (snap.FarmsOpen == 1 && current)
    snap.LoneFileName = TParvolinFiler::ShortFileName(current->GetGeneral().GetLastUsedFileName());
  if (const TPanelButton* help = Button("btnHelp1")) snap.HelpButtonWidth = help->width();
  return snap;
}

// Each state is looked up by name as a menu action first, then as a button, then as a panel; a
// name found nowhere is passed over. Empty captions and hints and a negative width mean "leave as
// it is", so a rule needs to give only what it changes.
void TfrmTovrelSBMain::ApplyStates() {
  for (const auto& [name, state] : FStates.All()) {
    if (QAction* action = Action(name)) {
      action->setEnabled(state.Enabled);
      // A hidden entry with a shortcut keeps answering it through the window's own action.
      if (const auto shortcut = FShortcuts.find(name); shortcut != FShortcuts.end())
        shortcut->second->setEnabled(state.Enabled);
      else
        action->setVisible(state.Visible);
      if (!state.Caption.empty()) action->setText(QString::fromStdString(state.Caption));
      if (!state.Hint.empty()) action->setToolTip(QString::fromStdString(state.Hint));
    } else if (TPanelButton* button = Button(name)) {
      button->SetEnabled(state.Enabled);
      button->setVisible(state.Visible);
      if (!state.Hint.empty()) button->setToolTip(QString::fromStdString(state.Hint));
      if (state.Width >= 0) button->resize(state.Width, button->height());
    } else if (auto* panel = findChild<TCustomPanel*>(QString::fromStdString(name))) {
      panel->setVisible(state.Visible);
      if (state.Width >= 0) panel->resize(state.Width, panel->height());
    }
  }
  // Every other entry without its command stays disabled.
  for (const auto& [name, action] : FActions)
    if (TCommandStates::IsCommand(name) && !LandedCommands().contains(name)) action->setEnabled(false);
  for (const auto& [name, button] : FButtons)
    if (!LandedCommands().contains(name)) button->SetEnabled(false);
  setWindowTitle(QString::fromStdString(FStates.WindowTitle()));
  // Tells Qt of unsaved changes in any open farm, not only in the current one.
  setWindowModified(!FFarms.AllSaved());
}

// The File and Local menus.

void TfrmTovrelSBMain::mnuFileClick() {
  // Rebuilds the two submenus each time the File menu opens, as both lists change while the
  // program runs. The entries carry positions, which refer to FReopen and to the sorted recovery
  // list as they stand now; FileReopen and FileRecover check them against those lists.
  FReopenMenu->clear();
  const TPersistList& recent = GetPersist().Recent();
  std::vector<std::string> names;
  for (int i = 0; i < recent.Count(); ++i) names.push_back(recent.GetItem(i));
  FReopen = ReopenEntries(names);
  for (int i = 0; i < static_cast<int>(FReopen.size()); ++i) {
    QAction* entry = FReopenMenu->addAction(QString::fromStdString(FReopen[static_cast<size_t>(i)].Caption));
    entry->setData(FReopen[static_cast<size_t>(i)].Tag);
    QObject::connect(entry, &QAction::triggered, this, [this, i] { FileReopen(i); });
  }
  FRecoverMenu->menuAction()->setEnabled(!TFarm::GetReadOnlySession());
  FRecoverMenu->clear();
  FRecovery->Sort();
  for (int i = 0; i < FRecovery->GetCount(); ++i) {
    QAction* entry = FRecoverMenu->addAction(QString::fromStdString(FRecovery->GetFile(i).GetCaption()));
    QObject::connect(entry, &QAction::triggered, this, [this, i] { FileRecover(i); });
  }
  Action("itmShowPrintPreview")->setVisible(true);
  RefreshPrintEntry();
}

// The extra export entries and the cache entry show only with the Diagnostic feature active. It is
// read at each opening, so switching it in the settings takes effect without a restart.
void TfrmTovrelSBMain::mnuLocalClick() {
  const bool diagnostic = FFarms.GetFeatures().Diagnostic().GetActive();
  Action("itmSaveLocal")->setVisible(diagnostic);
  Action("itmSaveLocal")->setEnabled(diagnostic && FFarms.Any());
  for (const char* name : {"itmOpenFromCache", "itmSaveAsJSON", "itmSaveAsZippedJSON", "itmSaveAsXML",
                           "itmSaveAsExtendedJSON", "itmSaveAsZippedExtendedJSON"})
    Action(name)->setVisible(diagnostic);
  Action("itmSaveOldFormat")->setVisible(false);
}

// Closes the separate view windows and the side panels. It is called before farms are opened or
// replaced, so that no view is left showing an object of a farm that goes.
void TfrmTovrelSBMain::CloseViews() {
  if (TFormRegistry* forms = FindFormRegistry()) forms->Clear();
  if (TPanelRegistry* panels = FindPanelRegistry()) panels->Clear();
}

// Finishes an open: the remembered last view for farms is cleared, so the new farm does not open
// on the page used for the previous one, and with AReselect the first row of the view menu is
// shown. It does nothing when no farm is open, as after a cancelled dialog.
void TfrmTovrelSBMain::AfterOpen(bool AReselect) {
  const TBusyCursorGuard busy;
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  // The flag is kept from before the views are shown and put back at the end. Showing a page can
  // run the model and write results, which would make a farm that was only opened look changed and
  // raise the save question.
  const bool saved = current->GetSaved();
  FTree->LastView().GetByCode('F').Clear();
  if (AReselect) {
    FTree->LastView().GetByCode('A').Clear();
    // Selecting the row shows its page and moves the menu's highlight to it; a row already selected shows again.
    if (TMenuPanelItem* first = FMenu->MenuPanel1->FirstSelectable()) {
      FMenu->MenuPanel1->Master().DeselectAllExcept(first);
      // Selecting a row that is already selected would bring no change, and so no page; in that
      // case the page is shown by a direct call.
      if (first->GetSelected())
        MenuPanelSelect(first->GetCaption());
      else
        first->SetSelected(true);
    }
  }
  RefreshControls();
  current->SetSaved(saved);
}

// One route for the open commands, told apart by the name of the entry. The local entry and the
// demo link go to local files, and an empty name to the initial cloud dialog. The rest, "itmOpen",
// "btnOpen1" and "itmAdd" among them, go to Add, which lets the chosen farms join the open ones.
void TfrmTovrelSBMain::FileOpen(const std::string& AName) {
  FFarms.GetAppLog().LogToFile("File Open");
  CloseViews();
  // The selection is cleared before the filer runs, because opening a group file closes the farms
  // and would leave the tree's selection pointing into one of them.
  FTree->Sel().SetSelUnit(-1);
  FTree->Sel().SetSelObject(nullptr);
  if (AName == "itmOpenLocal")
    FFiler->OpenLocal();
  else if (AName == "lblNoFarmDemo")
    FFiler->OpenLocalFiles({DemoFarmFile()});
  else if (AName.empty())
    FFiler->InitialOpen();
  else
    FFiler->Add();
  // A file that was open already: its farm is selected, as the farm just read would be.
  if (TFarm* open = FFiler->GetBroughtForward()) FTree->Sel().SetSelObject(open);
  LoadTreeView();
  LoadMenuPanel();
  AfterOpen(true);
}

void TfrmTovrelSBMain::FileReopen(int APosition) {
  FFarms.GetAppLog().LogToFile("File Reopen");
  CloseViews();
  if (APosition < 0 || APosition >= static_cast<int>(FReopen.size())) return;
  {
    // Notices are held back while the farm is read, so the window does not reload for each step of
    // it. The block ends before the code below, which needs the set in its final state.
    const TSuspendGuard suspended(&FFarms);
    FFiler->Reopen(ReopenIndex(static_cast<int>(FReopen.size()), APosition), FReopen[static_cast<size_t>(APosition)].Tag);
  }
  // A file that was open already: its farm is selected and shown in the tree, which no change notice reloads.
  if (TFarm* open = FFiler->GetBroughtForward()) {
    FTree->Sel().SetSelUnit(-1);
    FTree->Sel().SetSelObject(open);
    LoadTreeView();
  }
  AfterOpen(false);
}

void TfrmTovrelSBMain::FileRecover(int APosition) {
  FFarms.GetAppLog().LogToFile("File Recover");
  // A restored backup is loaded into the farm set itself, so it is refused while farms are open;
  // otherwise unsaved work in them could be replaced without a question.
  if (FFarms.Any()) {
    GetMessagePrompt().Show(FFarms.GetFarms().GetCount() == 1 ? "Close the current farm before restoring a backup."
                                                               : "Close all farms before restoring a backup.",
                            TPromptKind::Information, {TPromptButton::OK});
    return;
  }
  if (APosition < 0 || APosition >= FRecovery->GetCount()) return;
  {
    const TSuspendGuard suspended(&FFarms);
    FFarms.GetFarms().LoadFromFile(FRecovery->GetFile(APosition).GetFileNameWithDir());
  }
  FarmDataChanged();
}

// Opens a group in an empty set only. The views are closed and the selection cleared after the
// file dialog, so cancelling it leaves the window as it was. The first chosen file is loaded with
// notices held back, and one FarmDataChanged then shows the result.
void TfrmTovrelSBMain::FileOpenGroup() {
  FFarms.GetAppLog().LogToFile("Open Group");
  if (FFarms.Any()) {
    GetMessagePrompt().Show(FFarms.GetFarms().GetCount() == 1
                                ? "Close the current farm before opening a group file."
                                : "Close all farms before opening a group file.",
                            TPromptKind::Information, {TPromptButton::OK});
    return;
  }
  TFileDialogOptions options;
  options.Title = "Open Group";
  options.InitialDir = FFarms.GetLastUsedDir();
  options.DefaultExt = "tvxg";
  options.Filter = "Tovrel Group files (*.tvxg)|*.tvxg";
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  if (files.empty()) return;
  CloseViews();
  FTree->Sel().SetSelUnit(-1);
  FTree->Sel().SetSelObject(nullptr);
  {
    const TSuspendGuard suspended(&FFarms);
    FFarms.GetFarms().LoadFromFile(files.front());
  }
  FarmDataChanged();
}

void TfrmTovrelSBMain::FileSave() {
  FFarms.GetAppLog().LogToFile("File Save");
  if (FFarms.None()) return;
  // The frame commits its pending edit first. Without this, a value typed into a field that still
  // has the focus would be missing from the saved file.
  if (FFrame) FFrame->TidyUp();
  const TSelection& sel = FTree->Sel();
  // The selection decides the extent: with the whole set selected each changed farm is saved, with
  // anything else the current farm. With no selection nothing is written, but the controls are
  // still refreshed.
  if (sel.Exists()) {
    if (sel.Code() == 'A') {
      // Save All saves the farms with changes, in list order, and stops where a save did not complete: a farm
      // without changes has nothing to store, and a cancelled dialog ends the command.
      std::vector<TFarm*> farms;
      // The farms are copied into a vector first, so the loop does not depend on the open list
      // staying the same while save dialogs run.
      for (int i = 0; i < FFarms.GetFarms().GetCount(); ++i) farms.push_back(FFarms.GetFarms().GetFarm(i));
      for (TFarm* farm : farms)
        if (!farm->GetSaved() && !FFiler->Save(*farm)) break;
    } else if (TFarm* current = FFarms.GetCurrent()) {
      FFiler->Save(*current);
    }
  }
  RefreshControls();
}

// ALocal writes a copy to a local file and leaves the farm's saved flag alone; otherwise the cloud
// path is taken, which marks the farm saved when it was stored. The pending edit is committed
// before either.
void TfrmTovrelSBMain::FileSaveAs(bool ALocal) {
  FFarms.GetAppLog().LogToFile("File Save As");
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  if (FFrame) FFrame->TidyUp();
  if (ALocal)
    FFiler->SaveAsLocal(*current);
  else
    FFiler->SaveAs(*current);
  RefreshControls();
}

void TfrmTovrelSBMain::itmOpenFromCacheClick() {
  FFarms.GetAppLog().LogToFile("Open From Cache");
  CloseViews();
  FTree->Sel().SetSelObject(nullptr);
  FFiler->OpenFromCache();
  // The filer's answer is not needed: with one farm open that farm is selected, with two or more
  // the whole set. After a cancelled dialog the farms that were open before are thus selected
  // again.
  if (FFarms.None()) return;
  if (FFarms.GetFarms().GetCount() < 2)
    FTree->Sel().SetSelObject(FFarms.GetCurrent());
  else
    FTree->Sel().SetSelObject(&FFarms);
  AfterOpen(true);
}

// ACode chooses the detail: "" plain, "D" daily, "M" monthly; AZipped chooses the container. Both
// this and the XML export leave at once in a read-only session or without a farm, before anything
// is logged or any edit committed.
void TfrmTovrelSBMain::SaveAsJSON(bool AZipped, const std::string& ACode) {
  TFarm* current = FFarms.GetCurrent();
  if (TFarm::GetReadOnlySession() || !current) return;
  FFarms.GetAppLog().LogToFile("Save As JSON");
  if (FFrame) FFrame->TidyUp();
  if (AZipped)
    FFiler->SaveAsZippedJSON(*current, ACode);
  else
    FFiler->SaveAsJSON(*current, ACode);
}

void TfrmTovrelSBMain::itmSaveAsXMLClick() {
  TFarm* current = FFarms.GetCurrent();
  if (TFarm::GetReadOnlySession() || !current) return;
  FFarms.GetAppLog().LogToFile("Save As XML");
  if (FFrame) FFrame->TidyUp();
  FFiler->SaveAsXML(*current);
}

// Flips a stored setting, so the choice outlasts the session. The menu is loaded again because the
// rows it offers may depend on it.
void TfrmTovrelSBMain::itmShowExclusionsClick() {
  TTovrelPersist& persist = GetPersist();
  persist.SetAsBool("ShowExclusions", !persist.GetAsBool("ShowExclusions"));
  LoadMenuPanel();
  if (FFrame) FFrame->Refresh();
}

void TfrmTovrelSBMain::ShowDiagnostics1Click() {
  FFarms.GetFeatures().DgnReports().ToggleActive();
  LoadMenuPanel();
  RefreshControls();
}

// ADelta is -1 or 1, from the two Text Size entries, and is added to the stored size. The shown
// view is scaled first and then refreshed at the new scale.
void TfrmTovrelSBMain::btnTextSizeClick(int ADelta) {
  TTovrelPersist& persist = GetPersist();
  persist.SetScreenText(persist.GetScreenText() + ADelta);
  if (auto* display = dynamic_cast<TFrameDisplay*>(FFrame)) {
    display->RefreshScale();
    display->Refresh();
  }
  // The help sets' style sheets follow the new size before the help panel shows its page again.
  if (TCloudHelp* help = GetCloudHelp()) help->RefreshCSSFiles();
  FHelp->Refresh();
  RefreshControls();
}

// The toolbar's indicators.

namespace {

constexpr TColour kTermColour = 14935014;
constexpr int kCalendarBoxWidth = 130;  // pixels
constexpr int kStatusBoxWidth = 93;     // pixels
constexpr int kTermWidth = 39;          // pixels
constexpr int kAlignWidth = 110;        // pixels
constexpr int kUnstableWidth = 90;      // pixels

}  // namespace

// Makes the right-hand group in the order it is read across the toolbar: indicators, calendar,
// status, term. The panels for an unstable mob and for aligned years begin hidden;
// RefreshIndicators decides what applies and FitIndicatorGroup then closes the gaps.
void TfrmTovrelSBMain::BuildIndicators() {
  pnlIndicators = MainPanel(pnlButtonsRight, alLeft, kAlignWidth + kUnstableWidth);
  pnlUnstableMob = MainPanel(pnlIndicators, alLeft, kUnstableWidth);
  pnlUnstableMob->SetCaption("Unstable Mob");
  pnlUnstableMob->SetFont(TFont{.Name = "Arial", .Size = 9, .Bold = true, .Color = clRed});
  pnlUnstableMob->hide();
  pnlAlignYears = MainPanel(pnlIndicators, alLeft, kAlignWidth);
  cbxAlign = new QCheckBox("Align Years\nfor Reporting", pnlAlignYears);
  cbxAlign->setGeometry(4, 1, kAlignWidth - 6, 28);
  // Connected to clicked, not to toggled: RefreshIndicators sets the box from the farm set with
  // setChecked, and only the user's own click may write back to it.
  QObject::connect(cbxAlign, &QCheckBox::clicked, this, [this] { cbxAlignClick(); });
  pnlAlignYears->hide();
  pnlCalendarBox = MainPanel(pnlButtonsRight, alLeft, kCalendarBoxWidth);
  FCalendarBox = new TCalendarBox(pnlCalendarBox);
  FCalendarBox->SetAlign(alClient);
  FCalendarBox->OnChange = [this] { CalendarChanged(); };
  pnlStatusBox = MainPanel(pnlButtonsRight, alLeft, kStatusBoxWidth);
  FStatusBox = new TStatusBox(pnlStatusBox);
  FStatusBox->SetAlign(alClient);
  FStatusBox->setCursor(Qt::PointingHandCursor);
  FStatusBox->OnClick = [this] { pnlStatusClick(); };
  pnlTerm = MainPanel(pnlButtonsRight, alLeft, kTermWidth, kTermColour);
  pnlTermLabel2 = MainPanel(pnlTerm, alBottom, 14, kTermColour);
  pnlTermLabel2->SetCaption("Term");
  pnlTermLabel1 = MainPanel(pnlTerm, alClient, 0, kTermColour);
  pnlTermLabel1->SetCaption("Short");
  for (auto [panel, name] : {std::pair{pnlIndicators, "pnlIndicators"}, {pnlUnstableMob, "pnlUnstableMob"},
                             {pnlAlignYears, "pnlAlignYears"}, {pnlCalendarBox, "pnlCalendarBox"},
                             {pnlStatusBox, "pnlStatusBox"}, {pnlTerm, "pnlTerm"}})
    panel->setObjectName(name);
}

void TfrmTovrelSBMain::FitIndicatorGroup() {
  int width = 0;
  for (QWidget* part : {static_cast<QWidget*>(pnlIndicators), static_cast<QWidget*>(pnlCalendarBox),
                        static_cast<QWidget*>(pnlStatusBox), static_cast<QWidget*>(pnlTerm)})
    if (!part->isHidden()) width += part->width();
  // Only visible parts count. With a farm selected the width is 130 + 93 + 39 = 262, and an
  // unstable mob adds 90 to make 352. With the whole set and two farms it is 110 + 130 = 240.
  // isHidden is used because it tells whether the part itself was hidden, which also holds before
  // the window is on the screen.
  int indicators = 0;
  for (QWidget* part : {pnlUnstableMob, pnlAlignYears})
    if (!part->isHidden()) indicators += part->width();
  pnlIndicators->resize(indicators, pnlIndicators->height());
  pnlIndicators->setVisible(indicators > 0);
  width = indicators + (pnlCalendarBox->isHidden() ? 0 : pnlCalendarBox->width()) +
          (pnlStatusBox->isHidden() ? 0 : pnlStatusBox->width()) + (pnlTerm->isHidden() ? 0 : pnlTerm->width());
  pnlButtonsRight->resize(width, pnlButtonsRight->height());
  // A layout lays its children out again only once it has been told that their sizes changed: without that the
  // group keeps its old left edge and its grown right end runs off the window.
  for (QWidget* panel : {static_cast<QWidget*>(pnlButtonsRight), static_cast<QWidget*>(pnlToolBar1)})
    if (QLayout* layout = panel->layout()) {
      layout->invalidate();
      layout->activate();
    }
  FitToolBar();
}

// Puts the right-hand group on the first row if it fits beside the left one, otherwise on the
// second. At the widths first given, 402 + 262 = 664 pixels are needed, and 744 while the Offline
// panel shows. It must run after any change to those widths, and also follows each resize of the
// toolbar.
void TfrmTovrelSBMain::FitToolBar() {
  int left = 0;
  for (QWidget* part : {pnlButtonsLeft, pnlOffline})
    if (!part->isHidden()) left += part->width();
  const bool wrap = !pnlButtonsRight->isHidden() && left + pnlButtonsRight->width() > pnlToolBar1->width();
  TCustomPanel& row = wrap ? *pnlToolBarWrap : *pnlToolBar1;
  // Moved only when the row really changes. Qt hides a widget when it gets a new parent, so its
  // visibility is noted before and set again after the move.
  if (pnlButtonsRight->parentWidget() != &row) {
    const bool visible = !pnlButtonsRight->isHidden();
    pnlButtonsRight->setParent(&row);
    row.AlignLayout().addWidget(pnlButtonsRight);
    pnlButtonsRight->setVisible(visible);
  }
  pnlToolBarWrap->setVisible(wrap);
}

// Only watches: the event is handed on to the base class, so the toolbar still handles its own
// resize.
bool TfrmTovrelSBMain::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == pnlToolBar1 && AEvent->type() == QEvent::Resize) FitToolBar();
  return QMainWindow::eventFilter(AWatched, AEvent);
}

void TfrmTovrelSBMain::RefreshIndicators() {
  // The indicators read the model (feasibility runs it): no edit of the user's.
  const TViewShowing showing;
  // Both are shown first and each case below hides what it does not want, so nothing stays hidden
  // from an earlier case. There are three: no farm open, the whole set selected, and a single
  // farm. Each one ends by fitting the group to the parts left.
  pnlStatusBox->show();
  pnlCalendarBox->show();
  const TSelection& sel = FTree->Sel();
  if (FFarms.None()) {
    pnlAlignYears->hide();
    pnlTerm->hide();
    pnlStatusBox->hide();
    FCalendarBox->SetCal(nullptr);
    FCalendarBox->Refresh();
    FitIndicatorGroup();
    return;
  }
  if (sel.Exists() && sel.Code() == 'A') {
    pnlAlignYears->setVisible(FFarms.GetFarms().GetCount() > 1);
    cbxAlign->setChecked(FFarms.GetAlignYears());
    pnlUnstableMob->hide();
    pnlTerm->hide();
    pnlStatusBox->hide();
    FCalendarBox->SetCal(&FFarms.GetCal());
    FCalendarBox->Refresh();
    FitIndicatorGroup();
    return;
  }
  TStatusSet& status = FStatusBox->Status();
  status.FFarm.FActive = false;
  status.FUnit.FActive = false;
  TFarm* current = FFarms.GetCurrent();
  // The status is taken from the last plan of the current farm: with three plans, the one at index
  // 2. Without a plan or model periods both lamps stay inactive, as set just above.
  const int plans = current ? current->GetPlans().GetCount() : 0;
  TPlan* plan = plans > 0 ? current->GetPlans().GetPlan(plans - 1) : nullptr;
  if (plan && plan->GetModelPeriods()) {
    TModelPeriodListSet& lists = *plan->GetModelPeriods();
    status.FFarm.FActive = true;
    TModelPeriodList* all = lists.GetAllUnits();
    status.FFarm.FIntact = all && all->GetIntact();
    // Feasibility is read only from an intact run, since without one there are no up-to-date
    // results to judge. A farm that is not intact is therefore shown as not feasible too.
    status.FFarm.FFeasible = status.FFarm.FIntact && all->GetDisplay().GetFeasible();
    const int unit = sel.GetSelUnit();
    status.FUnit.FActive = unit >= 0 && current->GetShowFarmlets();
    if (status.FUnit.FActive) {
      if (TModelPeriodList* list = lists.GetByUnit(unit)) {
        status.FUnit.FIntact = list->GetIntact();
        status.FUnit.FFeasible =
            status.FUnit.FIntact && list->GetDisplay().GetFeasible();
      } else {
        // A unit that has no period list has nothing left to run, so it counts as intact, yet it
        // is not shown as feasible.
        status.FUnit.FIntact = true;
        status.FUnit.FFeasible = false;
      }
    }
    if (TFarmlet* farmlet = plan->GetFarmlets().GetUnit(unit)) status.FUnit.FColor = farmlet->GetColor();
  }
  FStatusBox->update();
  pnlAlignYears->hide();
  // Uses the calendar that belongs to the selection, otherwise that of the current farm, otherwise
  // none.
  FCalendarBox->SetCal(sel.Cal() ? sel.Cal() : (current ? &current->GetCalendar() : nullptr));
  FCalendarBox->Refresh();
  pnlTerm->show();
  pnlTermLabel1->SetCaption(current && current->GetLongTerm() ? "Long" : "Short");
  pnlTermLabel2->SetCaption("Term");
  pnlUnstableMob->setVisible(sel.Mob() && sel.Mob()->GetDisplayUnstable());
  FitIndicatorGroup();
}

void TfrmTovrelSBMain::pnlStatusClick() {
  // A click on the status box runs the model for the current plan: each farmlet's list first, then
  // the list for all units, with the indicators refreshed from the new results. It does nothing
  // without a single plan to work on. The Modify launcher uses it too, to bring the model up to
  // date.
  TPlan* plan = CurrentPlan();
  if (!plan || !plan->GetModelPeriods()) return;
  const TBusyCursorGuard busy;
  TModelPeriodListSet& lists = *plan->GetModelPeriods();
  for (int unit = 0; unit < plan->GetFarmlets().Count(); ++unit)
    if (TModelPeriodList* list = lists.GetByUnit(unit)) list->ForceRun(false);
  if (TModelPeriodList* all = lists.GetAllUnits()) all->ForceRun(false);
  RefreshIndicators();
}

// The calendar box edits either the farm set's range or the current farm's, whichever
// RefreshIndicators gave it, so the same test on the selection decides what to refresh here. For a
// farm each plan rebuilds its sets before it is told that the display range changed.
void TfrmTovrelSBMain::CalendarChanged() {
  if (FFarms.None()) return;
  const TSelection& sel = FTree->Sel();
  if (sel.Exists() && sel.Code() == 'A')
    FFarms.RefreshSets();
  else if (TFarm* current = FFarms.GetCurrent())
    for (int i = 0; i < current->GetPlans().GetCount(); ++i) {
      current->GetPlans().GetPlan(i)->RefreshSets();
      current->GetPlans().GetPlan(i)->DisplayRangeChanged();
    }
  RefreshControls();
  if (TFormRegistry* forms = FindFormRegistry()) forms->Refresh();
  if (TPanelRegistry* panels = FindPanelRegistry()) panels->Refresh();
  LoadMenuPanel();
}

void TfrmTovrelSBMain::cbxAlignClick() { FFarms.SetAlignYears(cbxAlign->isChecked()); }

// The Modify menu.

void TfrmTovrelSBMain::mnuModifyClick() {
  // The states are worked out from the current plan and farm as the menu opens, so a change of
  // selection since the last opening counts. The small function passes over an entry that does not
  // exist.
  const TModifyMenuState state = ModifyMenuState(ReadModifyMenuInput(CurrentPlan(), FFarms.GetCurrent()));
  const auto apply = [this](const char* AName, const TModifyMenuItemState& AState) {
    if (QAction* action = Action(AName)) {
      action->setVisible(AState.Visible);
      action->setEnabled(AState.Enabled);
      action->setText(QString::fromStdString(AState.Caption));
    }
  };
  apply("itmCalibratePasture", state.Calibrate);
  for (const TModifyEntry& entry : ModifyEntries()) apply(entry.Item, state.Tool(entry.Kind));
}

// The launcher gets its plan, the model run and the dialog as functions, so its checks need no
// window. The dialog reports when its search starts and ends, and PauseWorkspace keeps the window
// off the farms in between.
void TfrmTovrelSBMain::ShowModify(TModifyKind AKind) {
  TModifyLauncher launcher(FFarms, {[this] { return CurrentPlan(); }, [this] { pnlStatusClick(); },
                                    [this](TModifyKind AKind, TPlan& APlan) {
                                      const std::unique_ptr<TfrmModify> dialog = MakeModifyDialog(AKind, this);
                                      dialog->SetPlan(&APlan);
                                      dialog->OnSearchRunning = [this](bool ARunning) { PauseWorkspace(ARunning); };
                                      dialog->Execute();
                                    }});
  Guarded([&] { launcher.Launch(AKind); });
}

void TfrmTovrelSBMain::PauseWorkspace(bool APaused) {
  // The worker changes and runs the model meanwhile: the workspace keeps its last image instead of reading it, and
  // no backup reads the farms. The change notice that ends the dialog starts the backup's wait again.
  FSearchRunning = APaused;
  pnlMain->setUpdatesEnabled(!APaused);
  if (APaused) FBackup->Stop();
  if (TFormRegistry* forms = FindFormRegistry())
    for (int i = 0; i < forms->Count(); ++i) forms->GetForm(i)->setUpdatesEnabled(!APaused);
}

// Menus prepared as they open.

void TfrmTovrelSBMain::ApplyMenuStates(const TMenuStates& AStates) {
  // Applies the states of a menu that is about to open. Unlike ApplyStates it sets the visibility
  // of entries with a shortcut as well, so a hidden entry can be revealed. A command that is not
  // in LandedCommands stays disabled even if the rule allows it.
  for (const auto& [name, state] : AStates) {
    QAction* action = Action(name);
    if (!action) continue;
    action->setVisible(state.Visible);
    if (const auto shortcut = FShortcuts.find(name); shortcut != FShortcuts.end())
      shortcut->second->setEnabled(state.Enabled);
    action->setEnabled(state.Enabled && (!TCommandStates::IsCommand(name) || LandedCommands().contains(name)));
    if (!state.Caption.empty()) action->setText(QString::fromStdString(state.Caption));
  }
}

// The Edit menu.

namespace {

// The clipboard's view of the focused control: the edit control itself or the report grid it belongs to.
struct TClipboardTarget {
  // At most one of the three is set; with none set the clipboard commands have nothing to act on.
  QWidget* Edit = nullptr;
  TQuorReport* Grid = nullptr;
  TEditPanel* Value = nullptr;  // a field whose value takes no input, selected for copying
};

// The order of the tests matters. An edit control inside a grid cell is found first, so Ctrl+C
// there copies the marked text and not the grid's cells. Next comes a field with its value
// selected, and only then the nearest grid that contains the focused widget.
TClipboardTarget FocusedClipboardTarget() {
  TClipboardTarget target;
  QWidget* focused = QApplication::focusWidget();
  if (!focused) return target;
  if (dynamic_cast<QLineEdit*>(focused) || dynamic_cast<QTextEdit*>(focused) ||
      dynamic_cast<QPlainTextEdit*>(focused)) {
    target.Edit = focused;
    return target;
  }
  if (auto* field = dynamic_cast<TEditPanel*>(focused); field && field->GetValueSelected()) {
    target.Value = field;
    return target;
  }
  for (QWidget* widget = focused; widget; widget = widget->parentWidget())
    if (auto* grid = dynamic_cast<TQuorReport*>(widget)) {
      target.Grid = grid;
      break;
    }
  return target;
}

// An edit control's own cut, copy and paste through the program's clipboard.
void EditClipboard(QWidget& AEdit, bool ACut, bool ACopy, bool APaste) {
  // Handles the one-line control by itself, since it has no text cursor object. A read-only
  // control still lets its text be copied, and Cut then acts as Copy. Without a selection the
  // clipboard keeps what it held.
  if (auto* line = dynamic_cast<QLineEdit*>(&AEdit)) {
    if ((ACut || ACopy) && line->hasSelectedText()) {
      GetClipboard().SetText(line->selectedText().toStdString());
      if (ACut && !line->isReadOnly()) line->del();
    }
    if (APaste && !line->isReadOnly() && GetClipboard().HasText())
      line->insert(QString::fromStdString(GetClipboard().GetText()));
    return;
  }
  // Both many-line controls are brought down to a cursor and a read-only flag, so the rest is
  // written once. The cursor is a copy, but it edits the control's document, so removing and
  // inserting through it changes the text shown.
  QTextCursor cursor;
  bool readOnly = true;
  if (auto* text = dynamic_cast<QTextEdit*>(&AEdit)) {
    cursor = text->textCursor();
    readOnly = text->isReadOnly();
  } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(&AEdit)) {
    cursor = plain->textCursor();
    readOnly = plain->isReadOnly();
  } else {
    return;
  }
  if ((ACut || ACopy) && cursor.hasSelection()) {
    // The fragment's plain text has ordinary line ends, whereas the cursor's selectedText would
    // put Qt's paragraph separators into the clipboard.
    GetClipboard().SetText(cursor.selection().toPlainText().toStdString());
    if (ACut && !readOnly) cursor.removeSelectedText();
  }
  if (APaste && !readOnly && GetClipboard().HasText())
    cursor.insertText(QString::fromStdString(GetClipboard().GetText()));
}

}  // namespace

void TfrmTovrelSBMain::mnuEditClick() {
  TEditMenuInput input;
  TUndoLog& log = GetUndoLog();
  input.UndoCount = log.GetRatifiedCount();
  input.LastUndoMessage = log.GetLastRatifiedMessage();
  const TClipboardTarget target = FocusedClipboardTarget();
  input.Target = target.Edit    ? TEditTarget::Edit
                 : target.Grid  ? TEditTarget::Grid
                 : target.Value ? TEditTarget::Value
                                : TEditTarget::None;
  input.GridCanUseClipboard = target.Grid && target.Grid->CanUseClipboard();
  input.ClipboardHasText = GetClipboard().HasText();
  // The entries are set first and the window's own shortcuts then follow them, as
  // FollowClipboardEntries reads the entries' enabled state.
  ApplyMenuStates(EditMenuStates(input));
  FollowClipboardEntries();
}

// Keeps one of each pair enabled: when the menu entry is enabled it takes the key and the standard
// action is off, and the other way round. If both were on, Qt would find the key ambiguous and
// neither would run.
void TfrmTovrelSBMain::FollowClipboardEntries() {
  for (const auto& [entry, standard] : {std::pair{"itmCut", "EditCut1"}, {"itmCopy", "EditCopy1"},
                                        {"itmPaste", "EditPaste1"}})
    if (const auto found = FShortcuts.find(standard); found != FShortcuts.end())
      found->second->setEnabled(!Action(entry)->isEnabled());
}

// The shared end of the menu entries and the standard shortcuts. Edit controls and grids take all
// three actions, while a selected field value can only be copied, so Cut and Paste on it do
// nothing.
void TfrmTovrelSBMain::ClipboardCommand(TClipboardAction AAction) {
  const TClipboardTarget target = FocusedClipboardTarget();
  if (target.Edit) {
    EditClipboard(*target.Edit, AAction == TClipboardAction::Cut, AAction == TClipboardAction::Copy,
                  AAction == TClipboardAction::Paste);
  } else if (target.Grid) {
    switch (AAction) {
      case TClipboardAction::Cut: target.Grid->CutToClipboard(); break;
      case TClipboardAction::Copy: target.Grid->CopyToClipboard(); break;
      case TClipboardAction::Paste: target.Grid->PasteFromClipboard(); break;
    }
  } else if (target.Value && AAction == TClipboardAction::Copy) {
    target.Value->CopyValue();
  }
}

void TfrmTovrelSBMain::itmCutClick() { ClipboardCommand(TClipboardAction::Cut); }
void TfrmTovrelSBMain::itmCopyClick() { ClipboardCommand(TClipboardAction::Copy); }
void TfrmTovrelSBMain::itmPasteClick() { ClipboardCommand(TClipboardAction::Paste); }

void TfrmTovrelSBMain::itmUndoClick() {
  TUndoLog& log = GetUndoLog();
  // Without a confirmed entry there is no moment to go back to: the shortcut may come while the entry still shows an
  // earlier opening of the menu.
  if (log.GetRatifiedCount() == 0) return;
  FFarms.GetAppLog().LogToFile("Undo " + log.GetLastRatifiedMessage());
  // A list frame first lets go of its sub-object, which the undo may take away. TidyUp then
  // finishes any open edit before the data goes back, so that it is not written over the restored
  // values.
  if (FFrame) {
    if (auto* list = dynamic_cast<TFrameList*>(FFrame)) list->NilSubObject();
    FFrame->TidyUp();
  }
  // The moment is read once, before anything changes. The farms and the log are then taken back to
  // the same time, and the log may no longer hold this entry afterwards.
  const double backTo = log.GetLastRatifiedDate();
  {
    const TSuspendGuard suspended(&FFarms);
    FFarms.Undo(backTo);
  }
  log.Undo(backTo);
  // The data is back, but results worked out from it are not. The allocations of the mobs and
  // pastoral blocks in all plans are touched, then the set as a whole, and transfers between farms
  // are resolved. FarmDataChanged comes after all this, so the window does not show a state from
  // between the steps.
  const TOpenFarmList& farms = FFarms.GetFarms();
  for (int f = 0; f < farms.GetCount(); ++f) {
    const TPlanList& plans = farms.GetFarm(f)->GetPlans();
    for (int p = 0; p < plans.GetCount(); ++p) {
      TPlan& plan = *plans.GetPlan(p);
      const TEnterpriseList& enterprises = plan.GetEnterprises();
      for (int m = 0; m < enterprises.GetMobCount(); ++m) enterprises.GetMob(m)->GetAllocation().TouchAll();
      const TPastoralBlockList& blocks = plan.GetPastoralBlocks();
      for (int b = 0; b < blocks.GetCount(); ++b) blocks.GetBlock(b)->GetAllocation().TouchAll();
    }
  }
  FFarms.TouchAll();
  FFarms.ResolveAllTransfers();
  FarmDataChanged();
  auto* display = dynamic_cast<TFrameDisplay*>(FFrame);
  // The undo point of the shown view has been used up, so a new one is laid. The next edit in the
  // same view can then be undone in its turn.
  if (display && display->GetEditable()) {
    log.Add("", display->Title().GetPageName(), "");
    FFarms.SaveSnapshot();
  }
}

void TfrmTovrelSBMain::itmClearUndoBufferClick() { FFarms.Purge(GetClock().Now()); }

// The Object menu.

void TfrmTovrelSBMain::mnuObjectClick() {
  // The rules get the selection's code letter, '?' standing for no selection. Deer are offered
  // when no farm is open, as only a farm's own context can rule them out.
  TObjectMenuInput input;
  input.AnyFarm = FFarms.Any();
  const TSelection& sel = FTree->Sel();
  input.Code = sel.Exists() ? sel.Code() : '?';
  TFarm* current = FFarms.GetCurrent();
  input.CurrentReadOnly = current && current->GetReadOnly();
  input.IncludeDeer = !current || current->GetContext().GetIncludeDeer();
  ApplyMenuStates(ObjectMenuStates(input));
}

// Shows the stock classes of one species: that of the selected enterprise or mob, and species 0
// for any other selection. Dividers carry an index as well but are passed over, since they stand
// for no class.
void TfrmTovrelSBMain::itmNewMobClick() {
  const TSelection& sel = FTree->Sel();
  int species = 0;
  if (sel.Exists() && sel.Code() == 'E' && sel.Enterprise())
    species = static_cast<int>(sel.Enterprise()->GetSpecies());
  else if (sel.Exists() && sel.Code() == 'M' && sel.Mob())
    species = static_cast<int>(sel.Mob()->GetSpecies());
  const TStockClassList& classes = GetStockClassList();
  for (QAction* entry : FNewMobMenu->actions()) {
    if (entry->isSeparator()) continue;
    const TStockClass* stockClass = classes.GetItem(entry->data().toInt());
    entry->setVisible(stockClass && static_cast<int>(stockClass->Species()) == species);
  }
}

// Close.

void TfrmTovrelSBMain::itmCloseClick() { CloseFarms(false); }

void TfrmTovrelSBMain::itmCloseKeepLockedClick() { CloseFarms(true); }

// Closes either the selected farm or, with the whole set selected, all of them. Lock flags are
// settled first, then edits are committed and the save question asked; up to there a cancel leaves
// the farms open. After it the frame goes, each farm is closed with its windows, and the undo
// history is purged.
void TfrmTovrelSBMain::CloseFarms(bool AKeepLocked) {
  FFarms.GetAppLog().LogToFile("Close");
  TOpenFarmList& farms = FFarms.GetFarms();
  TSelection& sel = FTree->Sel();
  const bool all = sel.Exists() && sel.Code() == 'A';
  if (AKeepLocked) {
    // The farms this close takes keep their cloud models locked; the others' flags stay as they are.
    TFarm* closing = sel.Exists() ? sel.Farm() : nullptr;
    for (int i = 0; i < farms.GetCount(); ++i)
      if (all || farms.GetFarm(i) == closing) FarmCloudSetRetainLock(*farms.GetFarm(i));
  } else {
    // Closing a farm then releases its cloud lock, also when the question below is cancelled.
    for (int i = 0; i < farms.GetCount(); ++i) FarmCloudClearRetainLock(*farms.GetFarm(i));
  }
  // The page commits its pending edit and stays behind the question and the save dialogs: a cancelled close goes back
  // to it as it was. It goes once the farms are to close.
  if (FFrame) FFrame->TidyUp();
  // The argument means "only the current farm", so a close of the whole set asks about each
  // unsaved one. A false answer covers a cancel and also a save that did not complete, and in both
  // cases nothing is closed.
  if (!FFiler->SaveChangesFirst(!all)) {
    RefreshControls();
    return;
  }
  FreeFrame();
  TFarm* selectedFarm = sel.Exists() ? sel.Farm() : nullptr;
  // A copy: each close shifts the list.
  std::vector<TFarm*> open;
  for (int i = 0; i < farms.GetCount(); ++i) open.push_back(farms.GetFarm(i));
  const TViewShowing closing;
  for (TFarm* farm : open) {
    if (!all && farm != selectedFarm) continue;
    // CloseCurrent works on the current farm, so each one is made current in its turn. Its windows
    // and side panels are closed and the selection moved off it beforehand, because all of them
    // point into the farm about to go.
    FFarms.SetCurrent(farm);
    FFarms.GetAppLog().LogToFile("Close " + farm->GetName());
    if (TFormRegistry* forms = FindFormRegistry()) forms->CloseFormsFor(farm);
    if (TPanelRegistry* panels = FindPanelRegistry()) panels->ClosePanelsFor(farm);
    if (sel.Exists() && sel.Farm() == farm) sel.SetSelObject(nullptr);
    FFarms.CloseCurrent();
  }
  if (FFarms.None()) sel.SetSelObject(nullptr);
  LoadTreeView();
  LoadMenuPanel();
  const double now = GetClock().Now();
  // Both histories are emptied up to now. Their entries can refer to the closed farms, and an undo
  // to such a moment would no longer fit the set that is open.
  FFarms.Purge(now);
  GetUndoLog().Purge(now);
  FarmCloudSynchronise(false, false, true);
  RefreshControls();
}

// The Tools menu.

void TfrmTovrelSBMain::mnuToolsClick() {
  // Gathers what the Tools menu's rules need. The values of the current farm and of the selection
  // are filled in only where these exist and otherwise keep the defaults of the input type.
  TToolsMenuInput input;
  input.AnyFarm = FFarms.Any();
  input.Diagnostic = FFarms.GetFeatures().Diagnostic().GetActive();
  input.Science = FFarms.GetFeatures().Science().GetActive();
  input.HidePlan = GetPersist().GetAsBool("HidePlan");
  input.ObjectShown = FObjectShown;
  if (TFarm* current = FFarms.GetCurrent()) {
    input.CurrentPlans = current->GetPlans().GetCount();
    input.RunMonths = current->GetCalendar().GetRun().GetCount();
    input.LongTerm = current->GetLongTerm();
    input.ReadOnly = current->GetReadOnly();
    input.Monitoring = current->GetCloudMonitoring();
  }
  const TSelection& sel = FTree->Sel();
  if (sel.Exists()) {
    input.Code = sel.Code();
    input.SelName = sel.Name();
    input.SelMixedAge = sel.Mob() && sel.Mob()->GetMixedAge();
    input.SelFarmLongTerm = sel.Farm() && sel.Farm()->GetLongTerm();
  }
  ApplyMenuStates(ToolsMenuStates(input, FStates));
  // Set after the general states because it depends on the Diagnostic feature alone and would
  // otherwise be overwritten by them.
  Action("itmModelSettings")->setVisible(input.Diagnostic);
}

void TfrmTovrelSBMain::itmConvertClick() {
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  // The command is a switch: a long-term farm becomes short-term and the reverse. The direction is
  // fixed here, before the change, because the undo entry and the message afterwards both need it.
  const bool toLong = !current->GetLongTerm();
  // The undo entry and the farm's snapshot are made before the switch, so Undo returns to the farm
  // as it was before the conversion.
  GetUndoLog().Add("Convert", toLong ? "to Long Term" : "to Short Term", "");
  current->SaveSnapshot();
  {
    // Every mob of the farm runs again: one notice once the switch is done.
    const TBusyCursorGuard busy;
    const TSuspendGuard suspended(&FFarms);
    current->GetGeneral().SetLongTerm(toLong);
  }
  GetMessagePrompt().Show(toLong ? "Farm is now Long Term." : "Farm is now Short Term.", TPromptKind::Information,
                          {TPromptButton::OK});
  FFarms.ResolveAllTransfers();
  current->TouchAll();
  if (TPlan* plan = current->GetPlan()) plan->SetExpanded(true);
  LoadMenuPanel();
  RefreshControls();
}

void TfrmTovrelSBMain::itmExtendClick() { FPlanTools->itmExtendClick(); }
void TfrmTovrelSBMain::itmExtend3MonthsClick() { FPlanTools->itmExtend3MonthsClick(); }
void TfrmTovrelSBMain::itmDropFirstClick() { FPlanTools->itmDropFirstClick(); }
void TfrmTovrelSBMain::itmDropLastClick() {
  // Hands over the caption the menu shows at this moment, as the menu rules may have changed it.
  // The ampersand is taken out so that it does not turn up in the tool's messages.
  FPlanTools->itmDropLastClick(QString(Action("itmDropFinalYear")->text()).remove('&').toStdString());
}
void TfrmTovrelSBMain::itmWrapClick() { FPlanTools->itmWrapClick(); }
void TfrmTovrelSBMain::itmStripActualsClick() { FPlanTools->itmStripActualsClick(); }
void TfrmTovrelSBMain::itmStandardEnterpriseClick(int AKind) { FPlanTools->itmStandardEnterpriseClick(AKind); }
void TfrmTovrelSBMain::itmAddStandardFarmClick() { FPlanTools->itmAddStandardFarmClick(); }
void TfrmTovrelSBMain::itmVernashowClick() { FPlanTools->itmVernashowClick(); }

// Closes all farms without asking anything. It is one of the hooks given to the plan tools, which
// receive the save question as a separate hook. Windows and panels of each farm go before the
// farms do, and both undo histories are purged as after an ordinary close.
void TfrmTovrelSBMain::CloseAllFarms() {
  FreeFrame();
  TSelection& sel = FTree->Sel();
  sel.SetSelObject(nullptr);
  const TOpenFarmList& farms = FFarms.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i) {
    TFarm* farm = farms.GetFarm(i);
    FFarms.GetAppLog().LogToFile("Close " + farm->GetName());
    if (TFormRegistry* forms = FindFormRegistry()) forms->CloseFormsFor(farm);
    if (TPanelRegistry* panels = FindPanelRegistry()) panels->ClosePanelsFor(farm);
  }
  FFarms.CloseAll();
  LoadTreeView();
  LoadMenuPanel();
  const double now = GetClock().Now();
  FFarms.Purge(now);
  GetUndoLog().Purge(now);
  RefreshControls();
}

void TfrmTovrelSBMain::itmHidePlanClick() {
  GetPersist().Toggle("HidePlan");
  LoadTreeView();
}

void TfrmTovrelSBMain::itmImportfromCRSClick() {
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  const std::string folder = GetProductInfo().CRSImportDir();
  // The folder is only where the file dialog starts, so a failure to create it is left aside and
  // the dialog still opens.
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  FarmCloudLogActivity(*current, kCRSImportActivityCode);
  // The process's folder is the one it was before, whatever the dialog does with it.
  struct TKeepFolder {
    std::error_code Failed;
    std::filesystem::path Was = std::filesystem::current_path(Failed);
    ~TKeepFolder() {
      if (!Was.empty()) std::filesystem::current_path(Was, Failed);
    }
  } keepFolder;
  TFileDialogOptions options;
  options.Title = "Select a CSV export file from Cashmanager RURAL:";
  options.Filter = "CSV Files|*.csv";
  options.DefaultExt = "csv";
  options.InitialDir = folder;
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  if (files.empty()) return;
  // Made only after a file was chosen, so cancelling the file dialog leaves no entry in the undo
  // log.
  GetUndoLog().Add("Import", "from Cashmanager RURAL", "");
  current->SaveSnapshot();
  TfrmCRSImport wizard(this);
  wizard.Farm = current;
  wizard.FileName = files.front();
  // While this pointer is set, FarmDataChanged refreshes the import window and does not bring the
  // main window to the front, and FormActivate lays no undo point. The guard below clears it even
  // if the window throws, since the import window lives on this function's stack.
  FCRSImport = &wizard;
  struct TForget {
    TfrmCRSImport*& Window;
    ~TForget() { Window = nullptr; }
  } forget{FCRSImport};
  wizard.ShowModal();
  // A kept import is the step that Undo takes back, even when its changes came while the notices could not confirm
  // the entry: the page's next undo point then goes after it instead of in its place.
  TUndoLog& log = GetUndoLog();
  // The entry is confirmed only if the import was accepted and its own entry is still the last in
  // the log. The ban on confirming is lifted for that single call and then put back as it was.
  if (wizard.OK() && log.GetCount() > 0 && log.GetItem(log.GetCount() - 1)->Element() == "from Cashmanager RURAL") {
    const bool held = log.NoRatify();
    log.SetNoRatify(false);
    log.Ratify();
    log.SetNoRatify(held);
  }
}

void TfrmTovrelSBMain::itmImportfromFarmIQClick() {
  Action("itmImportfromJSON")->setVisible(FFarms.GetFeatures().Diagnostic().GetActive());
}

// ALocal only changes how the source file is chosen; the import itself is the same form. The use
// is reported to the cloud only for a farm that has a cloud model.
void TfrmTovrelSBMain::ImportPvol(bool ALocal) {
  FFarms.GetAppLog().LogToFile("Import from TVX");
  TfrmImportPvol form(FFarms, this);
  form.SetLocalFile(ALocal);
  TFarm* current = FFarms.GetCurrent();
  if (current && FarmCloudHasModel(*current)) FarmCloudLogActivity(*current, kImportPvolActivityCode);
  // A source that cannot be read is reported; nothing was imported.
  Guarded([&] { form.Execute(); });
  // The current farm is fetched again, as the import may have changed which one it is. The check
  // of the farmlets also runs after an import that ended in an error.
  if (TFarm* farm = FFarms.GetCurrent(); farm && farm->GetPlan()) farm->GetPlan()->EnsureValidFarmlets();
}

namespace {

// A FarmIQ import of the current farm, from the service (no file) or from a saved reply: an accepted one shows the
// farm's "Last Import"; one that ends on an error says so (a refused account must not look like nothing to import).
bool RunFarmIQImport(TFarmData& AFarms, TFarm& AFarm, const std::string& AFile) {
  TImportData data(*AFarms.GetCloud()->GetConnect());
  // Three outcomes are told apart: accepted gives true, an error gives a message and false, and a
  // cancelled import gives false in silence. The callers open the "Last Import" view only for
  // true.
  if (data.Execute(AFarm, false, false, AFile)) return true;
  if (!data.GetError().empty())
    GetMessagePrompt().Show("Unable to import from FarmIQ; " + data.GetError() + ".", TPromptKind::Information,
                            {TPromptButton::OK});
  return false;
}

}  // namespace

void TfrmTovrelSBMain::itmFarmIQSetupClick() {
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  TfrmImportSetup form(*current, *FFarms.GetCloud()->GetConnect(), this);
  form.ShowModal();
  RefreshControls();
}

void TfrmTovrelSBMain::itmFarmIQUpdateNowClick() {
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  FFarms.GetAppLog().LogToFile("FarmIQ Import");
  // Offline no request is sent: said before the date range is asked for, as the setup's test says it.
  if (FFarms.GetCloud()->GetConnect()->Offline()) {
    GetMessagePrompt().Show("Unable to import from FarmIQ; you are currently offline.", TPromptKind::Information,
                            {TPromptButton::OK});
    return;
  }
  if (RunFarmIQImport(FFarms, *current, "")) ShowView(current, "Last Import");
}

void TfrmTovrelSBMain::itmImportfromJSONClick() {
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  TFileDialogOptions options;
  options.Title = "Select a JSON file to import:";
  options.Filter = "JSON files|*.txt;*.json;*.jsonp|All files|*.*";
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  if (files.empty()) return;
  FFarms.GetAppLog().LogToFile("JSON File Import");
  if (RunFarmIQImport(FFarms, *current, files.front())) ShowView(current, "Last Import");
}

void TfrmTovrelSBMain::itmFarmIQMatchMobsClick(int AAge) {
  TFarm* current = FFarms.GetCurrent();
  if (!current) return;
  // The entry and the snapshot are made before the window opens, since matching changes the farm
  // while the window is still showing. Undo then takes back the whole session of matching as one
  // step.
  GetUndoLog().Add("Match", "FarmIQ Mobs", "");
  current->SaveSnapshot();
  TfrmMobMatching form(this);
  form.Farm = current;
  form.StandAlone = true;
  form.Mobs = nullptr;
  form.Age = AAge;
  form.ShowModal();
  if (FFrame) FFrame->Refresh();
  RefreshControls();
}

void TfrmTovrelSBMain::itmImportVuruClick() {
  TCloudData* cloud = FFarms.GetCloud();
  if (!cloud) return;
  TfrmDataLinker form(*cloud->GetConnect(), this);
  form.ShowModal();
}

void TfrmTovrelSBMain::itmPastureMapClick() {
  TfrmPastureMap form(this);
  form.ShowModal();
}

void TfrmTovrelSBMain::itmResetEventSourcesClick() {
  TFarm* current = FFarms.GetCurrent();
  if (!current || !current->GetPlan()) return;
  if (GetMessagePrompt().Show("Convert all FarmIQ events to Tovrel events?", TPromptKind::Confirmation,
                              {TPromptButton::OK, TPromptButton::Cancel}) != TPromptButton::OK)
    return;
  current->GetPlan()->ResetEventSources();
}

namespace {

// The data dump and the Overseer export work on one year: a current farm whose display range is 12 months. False
// (with AMessage shown) otherwise.
bool ShowsOneYear(TFarmData& AFarms, const std::string& AMessage) {
  // Twelve months is the length of the displayed range, not of the farm's run: a farm with a run
  // of 24 months passes while one year of it is displayed. No open farm fails in the same way,
  // with the same message.
  TFarm* current = AFarms.GetCurrent();
  if (current && current->GetCalendar().GetDisplay().GetCount() == 12) return true;
  GetMessagePrompt().Show(AMessage, TPromptKind::Information, {TPromptButton::OK});
  return false;
}

}  // namespace

void TfrmTovrelSBMain::itmDataDumpClick() {
  if (!ShowsOneYear(FFarms, TDataDumpLines::kNotOneYear)) return;
  // A farm dumps its own plan, anything else the plan that holds it.
  TSelection& sel = FTree->Sel();
  if (!sel.Exists()) return;
  TPlan* plan = sel.Code() == 'F' && sel.Farm() ? sel.Farm()->GetPlan() : sel.Plan();
  if (!plan) return;
  // The farm is needed only for the proposed file name: a farm called Kowhai Downs gives "Kowhai
  // Downs Export.csv".
  auto* farm = dynamic_cast<TFarm*>(plan->GetFarm());
  TFileDialogOptions options;
  options.Title = "Export to File";
  options.DefaultExt = "csv";
  options.Filter = "CSV file|*.csv";
  options.FileName = (farm ? farm->GetName() : std::string()) + " Export.csv";
  const std::optional<std::string> file = GetFileDialogs().Save(options);
  if (!file) return;
  // Errors while the lines are filled or the file is written are shown to the user, not just
  // logged, because the user has just named a file and expects to find it there.
  try {
    TDataDump dump;
    dump.FillCSV(*plan);
    dump.WriteCSVToFile(*file);
  } catch (const std::exception& e) {
    GetMessagePrompt().Show(e.what(), TPromptKind::Error, {TPromptButton::OK});
  }
}

void TfrmTovrelSBMain::itmOverseerExportClick() {
  if (!ShowsOneYear(FFarms, "Select a 12-month view before exporting to Overseer.")) return;
  // The farm set exports the current farm's plan, a farm its own plan, anything else the plan that holds it.
  TSelection& sel = FTree->Sel();
  TFarm* current = FFarms.GetCurrent();
  TPlan* plan = nullptr;
  if (sel.Code() == 'F' && sel.Farm())
    plan = sel.Farm()->GetPlan();
  else if (sel.Exists() && sel.Code() != 'A')
    plan = sel.Plan();
  // The current farm exists here, since ShowsOneYear has returned true only for one. This covers
  // the whole set selected, no selection, and a selection without a plan.
  if (!plan) plan = current->GetPlan();
  // Every export starts fresh.
  FOverseerExport.reset();
  FOverseerExport = std::make_unique<TfrmOverseerExport>(this);
  FOverseerExport->SetPlan(plan);
  FOverseerExport->ShowModal();
}

void TfrmTovrelSBMain::itmOverseerBulkExportClick() {
  TfrmOverseerBulkExport wizard(this);
  wizard.ShowModal();
}

void TfrmTovrelSBMain::itmResetCacheClick() {
  // Refused before anything is touched: the reset is followed at once by a synchronisation, which
  // needs the service.
  if (FarmCloudOffline()) {
    GetMessagePrompt().Show("You can only reset the cloud cache while on-line.", TPromptKind::Information,
                            {TPromptButton::OK});
    return;
  }
  FFarms.GetAppLog().LogToFile("Reset Cache");
  FarmCloudResetCache();
  FarmCloudSynchronise(true, false, true);
}

void TfrmTovrelSBMain::itmCalibratePastureClick() {
  TFarm* farm = FFarms.GetCurrent();
  if (!farm || !farm->GetPlan()) return;
  FFarms.GetAppLog().LogToFile("Calibrate Pasture");
  TfrmCalibratePasture form(this);
  form.SetPlan(farm->GetPlan());
  form.ShowModal();
}

void TfrmTovrelSBMain::itmRandomColourClick() {
  // The shortcut can arrive without the menu having been opened, so the permission is tested here
  // as well: the Diagnostic feature or the stored ShowColors setting.
  if (!FFarms.GetFeatures().Diagnostic().GetActive() && !GetPersist().GetAsBool("ShowColors")) return;
  TTovrelPalette& palette = GlobalPalette();
  palette.SetTheme(ctCustom);
  // The generator is seeded with a fixed value when the window is built, so the colours of this
  // command come in the same order in each run, as long as nothing else draws from it in between.
  palette.SetBaseColor(static_cast<TColour>(RandomBelow(0xFFFFFF)));
  ApplyColours();
}

// Hands the palette's present colours to the tree, the lists and the shown view. Changing the
// palette alone is not enough, because the tree and list face colours are kept apart from it.
void TfrmTovrelSBMain::ApplyColours() {
  SetTreeViewFaceColor(static_cast<int32_t>(GlobalPalette().TreeView().Face()));
  SetListViewFaceColor(static_cast<int32_t>(GlobalPalette().ListView().Face()));
  if (auto* display = dynamic_cast<TFrameDisplay*>(FFrame)) display->RefreshColor();
  update();
}

// The Support menu.

void TfrmTovrelSBMain::mnuHelpClick() {
  TSupportMenuInput input;
  input.Offline = FarmCloudOffline();
  input.Diagnostic = FFarms.GetFeatures().Diagnostic().GetActive();
  input.ProductCaption = TProductInfo::GetCaption();
  ApplyMenuStates(SupportMenuStates(input));
}

void TfrmTovrelSBMain::itmRunTeamViewerClick() {
  FFarms.GetAppLog().LogToFile("Run Team Viewer");
  // Only a program the user configured runs, never one found in a shared folder; else the vendor's page opens.
  const std::string program = GetPersist().GetAsString("RemoteSupportCommand");
  if (!program.empty())
    GetProcessStarter().StartDetached(program, {});
  else
    GetShellOpener().Open(GetPersist().GetAsString("RemoteSupportURL"));
}

void TfrmTovrelSBMain::itmGoOfflineClick() {
  // Asked first because there is no way back within the session, as the message says. Any answer
  // but OK leaves the connection alone. RefreshControls then lets the controls follow the new
  // state.
  if (GetMessagePrompt().Show(
          "If you click OK, this application will stop trying to connect to the internet for the rest of this "
          "session.",
          TPromptKind::Warning, {TPromptButton::OK, TPromptButton::Cancel}) != TPromptButton::OK)
    return;
  FFarms.GetAppLog().LogToFile("Go Offline");
  FarmCloudGoOffline();
  RefreshControls();
}

// Not wrapped in Guarded, unlike its neighbours in this menu: the exception is meant to leave the
// handler and not just be logged by the window.
void TfrmTovrelSBMain::itmForceErrorClick() { throw TForcedError(); }

void TfrmTovrelSBMain::itmUpdatesClick() {
  FFarms.GetAppLog().LogToFile("Check for Updates");
  // The stored update status is touched before the dialog opens, so a check the user asks for does
  // not rest on the result of an earlier one.
  if (TCloudUpdate* update = GetCloudUpdate()) update->TouchStatus();
  bool end = false;
  {
    // The dialog lives in its own block so that it is destroyed before EndProgram closes the
    // window that is its parent. Its answer is carried out in the local variable.
    TfrmUpdates2 dialog(false, FFiler.get(), this);
    dialog.ShowModal();
    end = dialog.EndProgram();
  }
  if (end) EndProgram();
}

void TfrmTovrelSBMain::itmNetPromoterScoreClick() { TfrmNPS::RunDiagnostic(this, &FFarms.GetAppLog()); }

void TfrmTovrelSBMain::itmAboutClick() {
  TfrmAbout2 dialog(this);
  dialog.ShowModal();
}

void TfrmTovrelSBMain::CheckForUpdatesAtStartUp() {
  // The window stays away when the session is offline, when the Corporate feature is active, and
  // for a status of 0 or 1; a status of 2 or more shows it.
  if (FarmCloudOffline() || FFarms.GetFeatures().Corporate().GetActive() || CloudUpdateStatus() <= 1) return;
  bool end = false;
  {
    TfrmUpdates2 dialog(true, nullptr, this);
    dialog.ShowModal();
    end = dialog.EndProgram();
  }
  if (end) EndProgram();
}

void TfrmTovrelSBMain::ShowSplashScreen(bool ACloudSync) {
  {
    TfrmSplash2 splash(this);
    splash.SetVersion(GetVersionString());
    splash.SetCloudSync(ACloudSync);
    splash.ShowModal();
  }
  // Read again after the splash window, during which the synchronisation may have changed the
  // connection. The Offline panel takes width from the toolbar, so the right-hand group is fitted
  // again.
  pnlOffline->setVisible(FarmCloudShownOffline());
  FitToolBar();
}

// The flag must be set before close, since closeEvent reads it to skip the save question.
// FormShowTimer reads it too and stops the rest of the start.
void TfrmTovrelSBMain::EndProgram() {
  FEnding = true;
  close();
}

// The settings dialogs.

void TfrmTovrelSBMain::itmSettingsClick() {
  FFarms.GetAppLog().LogToFile("Settings");
  {
    TfrmSettings dialog(FFarms, this);
    TFarm* current = FFarms.GetCurrent();
    // The minimum-cover choice belongs to the farm and not to the program's settings. It is handed
    // to the dialog and taken back only on OK, and without a farm it is left out.
    if (current) dialog.SetHideMinCover(current->GetHideMinCover());
    if (dialog.Execute()) {
      if (current) current->SetHideMinCover(dialog.GetHideMinCover());
      FScenarioMenu->menuAction()->setVisible(FFarms.GetFeatures().Science().GetActive());
    }
  }
  // OK or Cancel: the colours, the Diagnostic switch and what OK stored show in a view built afresh.
  FTree->SetMultiHighlight(GetPersist().GetAsBool("MultiHighlight"));
  RefreshControls();
  ApplyColours();
  // The frame is freed and made again by the menu's load, as some settings are read only while a
  // view is built. If no view was shown there is nothing to rebuild.
  if (FFrame) {
    FreeFrame();
    LoadMenuPanel();
  }
  LoadTreeView();
}

void TfrmTovrelSBMain::itmStockClassesClick() {
  FFarms.GetAppLog().LogToFile("Stock Classes");
  bool changes = false;
  {
    TfrmStockClasses dialog(GetStockClassSchemes(), this);
    dialog.SetOnHelp([this](const std::string& APage, bool AAlwaysShow) { ShowHelpPage(APage, AAlwaysShow); });
    dialog.ShowModal();
    changes = dialog.GetChanges();
  }
  // Without changes the model is left untouched. Touching all the farms for a window that was only
  // looked at would cost a new run for nothing.
  if (!changes) return;
  // The class names of every mob may read differently now.
  FFarms.TouchAll();
  if (FFrame) FFrame->Refresh();
  if (TFormRegistry* forms = FindFormRegistry()) forms->Refresh();
  if (TPanelRegistry* panels = FindPanelRegistry()) panels->Refresh();
}

// Opens a page for a frame or a dialog. With AAlwaysShow a visible panel stays open and changes
// page, and a hidden one is opened. Without it the call works as a switch, so a visible panel is
// closed. An installed hook takes the request in place of the panel.
void TfrmTovrelSBMain::ShowHelpPage(const std::string& APage, bool AAlwaysShow) {
  FHelpPage = APage;
  if (FHelpHook) {
    FHelpHook(APage, AAlwaysShow);
    return;
  }
  if (!AAlwaysShow || !pnlHelp->isVisible()) btnHelpClick();
  FHelp->SetHelpPage(APage);
}

// Switches the help panel on or off. When it opens it starts at the page of the shown view, or at
// the index without one; ShowHelpPage then replaces that page with the one it was asked for.
void TfrmTovrelSBMain::btnHelpClick() {
  // The view is hidden while the panel changes, so it lays out once afterwards.
  QWidget* view = FFrame;
  const bool viewVisible = view && view->isVisible();
  if (view) view->hide();
  struct TViewBack {
    QWidget* View;
    bool Visible;
    ~TViewBack() {
      // Runs on either way out of the function and gives the view back the visibility it had, so a
      // view that was hidden before stays hidden.
      if (View) View->setVisible(Visible);
    }
  } viewBack{view, viewVisible};
  TPanelButton* button = Button("btnHelp1");
  if (pnlHelp->isVisible()) {
    spHelp->hide();
    pnlHelp->hide();
    button->SetDown(false);
    return;
  }
  button->SetDown(true);
  pnlHelp->show();
  spHelp->show();
  const auto* display = dynamic_cast<const TFrameDisplay*>(FFrame);
  FHelpPage = display ? display->GetHelpPage() : TFrameHelp::IndexPage;
  FHelp->SetHelpPage(FHelpPage);
  if (TFarm* current = FFarms.GetCurrent(); current && FarmCloudHasModel(*current))
    FarmCloudLogActivity(*current, kHelpActivityCode);
}

void TfrmTovrelSBMain::btnHelpCloseClick() {
  // The button is released first, then the panel is closed through btnHelpClick. The test matters
  // because that function is a switch and would open a panel that is already hidden.
  Button("btnHelp1")->SetDown(false);
  if (pnlHelp->isVisible()) btnHelpClick();
}

void TfrmTovrelSBMain::FrameHelpRequest(const std::string& APage) { ShowHelpPage(APage, true); }

void TfrmTovrelSBMain::itmModelSettingsClick() {
  if (TFarm* current = FFarms.GetCurrent()) FModelSettings->ShowFor(current);
}

// The Scenario menu.

void TfrmTovrelSBMain::mnuScenariosClick() {
  Action("itmNewScenario")->setEnabled(FFarms.Any());
  // The entries are made by hand and not by AddEntry, so they are in no register and can be
  // deleted freely. Each opening of the menu replaces them all, which keeps them in line with the
  // farms open now.
  for (QAction* entry : FScenarioEntries) {
    FScenarioMenu->removeAction(entry);
    delete entry;
  }
  FScenarioEntries.clear();
  TFarm* current = FFarms.GetCurrent();
  const TOpenFarmList& farms = FFarms.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i) {
    TFarm* farm = farms.GetFarm(i);
    auto* entry = new QAction(QString::fromStdString(farm->GetNamePlusScenario()), FScenarioMenu);
    entry->setCheckable(true);
    entry->setChecked(farm == current);
    // The entry carries a plain pointer to the farm, which may be closed while the entry still
    // exists. itmScenarioClick therefore looks for it among the open farms before using it.
    QObject::connect(entry, &QAction::triggered, this, [this, farm] { itmScenarioClick(farm); });
    FScenarioMenu->insertAction(FScenarioEnd, entry);
    FScenarioEntries.push_back(entry);
  }
}

std::vector<QAction*> TfrmTovrelSBMain::ScenarioEntries() const { return FScenarioEntries; }

// Makes the farm current, selects it and leaves it as the only one expanded in the tree. The flags
// are set before LoadTreeView, which builds the tree from them.
void TfrmTovrelSBMain::ShowScenario(TFarm& AFarm) {
  FFarms.SetCurrent(&AFarm);
  FTree->Sel().SetSelObject(&AFarm);
  const TOpenFarmList& farms = FFarms.GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i) farms.GetFarm(i)->SetExpanded(farms.GetFarm(i) == &AFarm);
  LoadTreeView();
  FFarms.ResolveAllTransfers();
}

void TfrmTovrelSBMain::itmScenarioClick(TFarm* AFarm) {
  // The farm may have closed since the menu was built.
  const TOpenFarmList& farms = FFarms.GetFarms();
  // Only addresses are compared, so a pointer to a farm already closed does no harm: it is not
  // found, and the click does nothing.
  for (int i = 0; i < farms.GetCount(); ++i)
    if (farms.GetFarm(i) == AFarm) {
      ShowScenario(*AFarm);
      return;
    }
}

void TfrmTovrelSBMain::NewScenario() {
  if (FFarms.None()) return;
  TfrmNewScenario dialog(FFarms, this);
  dialog.ShowModal();
  FFarms.GetAppLog().LogToFile("New Scenario");
  TFarm* base = dialog.Base();
  // Both are needed: the dialog was accepted and a farm was chosen to copy. The copy then becomes
  // the farm shown, while its base stays open beside it.
  if (!dialog.OK() || !base) return;
  TFarm& copy = MakeScenario(FFarms, *base, dialog.Name());
  ShowScenario(copy);
}
