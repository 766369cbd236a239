#include "app/frm_tovrel_sb_main.h"

#include <QCloseEvent>
#include <QEvent>
#include <QShowEvent>

#include <cmath>
#include <exception>

#include "app/backup/auto_backup.h"
#include "app/backup/recovery.h"
#include "app/files/parvolin_filer.h"
#include "app/shell/display_frame_controller.h"
#include "app/shell/frame_class_registry.h"
#include "common/app/app_log.h"
#include "common/app/persist_list.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/draw/system_colors.h"
#include "common/palette.h"
#include "common/random_generator.h"
#include "controls/base/custom_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_display.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/hosting/splitter.h"
#include "frames/hosting/view_panel.h"
#include "frames/navigation/frame_menu_panel.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/navigation/tree_commands.h"
#include "frames/navigation/tree_drag_drop.h"
#include "frames/navigation/view_menu_rows.h"
#include "frames/printing/print_info.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/general.h"
#include "model/core/open_farm_list.h"
#include "model/core/group_index.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/stock/stock_class_scheme_list.h"
#include "platform/app_state/qt/qt_application_state.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/error_display/error_display.h"
#include "platform/input/held_keys.h"
#include "platform/timer/timer_factory.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

// The program's pseudo-random generator starts from the same value in every run, so that its draws repeat.
constexpr uint32_t kRandomSeed = 0x5EED7A11;
constexpr int kStartDelay = 100;  // ms
constexpr int kMinPanelWidth = 20;  // pixels

TCustomPanel* Panel(QWidget* AParent, TAlign AAlign, int ASize, TColour AColor = clBtnFace) {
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

TSplitter* Bar(QWidget* AParent, TAlign AAlign) {
  auto* bar = new TSplitter(AParent);
  bar->SetAlign(AAlign);
  if (auto* layout = dynamic_cast<TAlignLayout*>(AParent->layout())) layout->addWidget(bar);
  return bar;
}

// The two colours of the make-up given as colour numbers (blue in the high byte).
constexpr TColour kLeftColour = 15790320;
constexpr TColour kTopMarginColour = 14141887;

}  // namespace

TfrmTovrelSBMain::TfrmTovrelSBMain(QWidget* AParent) : TfrmTovrelSBMain(GetFrameClasses(), AParent) {}

TfrmTovrelSBMain::TfrmTovrelSBMain(const TFrameClassRegistry& AClasses, QWidget* AParent)
    : QMainWindow(AParent), FClasses(AClasses), FFarms(GetFarmData()) {
  setObjectName("TfrmTovrelSBMain");
  setWindowTitle("Tovrel Quenlar");
  BuildMakeUp();

  FParams = std::make_unique<TConsoleParams>(false);
  FController = std::make_unique<TDisplayFrameController>(FClasses);
  FTree->SetFarms(&FFarms);
  FTree->SetMultiHighlight(GetPersist().GetAsBool("MultiHighlight"));
  FTree->Sel().SetOnChange([this](TSelection&) { SelectionChanged(); });
  FTreeCommands = std::make_unique<TTreeCommands>(*FTree);
  FTreeDragDrop = std::make_unique<TTreeDragDrop>(*FTree);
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

  FRecovery = std::make_unique<TRecovery>();
  FRecovery->LoadFiles();
  FRecovery->Sort();
  FAppState = std::make_unique<TQtApplicationState>();
  FBackup = std::make_unique<TAutoBackup>(*FRecovery, *FAppState, FFarms);
  FTimer = GetTimerFactory().CreateTimer();
  FTimer->SetInterval(kStartDelay);
  FTimer->SetOnTimer([this] { FormShowTimer(); });
  FFiler = std::make_unique<TParvolinFiler>(FFarms);

  FFarms.SetOnChange([this](TFarmData&) { FarmDataChanged(); });
  FFarms.SetOnTreeChange([](TFarmData&) {});

  pnlPlot->SetColor(clBtnFace);
  SetRandomSeed(kRandomSeed);
}

TfrmTovrelSBMain::~TfrmTovrelSBMain() {
  FTimer->Stop();
  FBackup->Stop();
  FFarms.SetOnChange(nullptr);
  FFarms.SetOnTreeChange(nullptr);
  FTree->Sel().SetOnChange(nullptr);
  FMenu->OnSelect = nullptr;
  FMenu->OnCtrlClick = nullptr;
  FreeFrame();
  if (TPanelRegistry* panels = FindPanelRegistry(); panels && panels->GetParentPanel() == pnlRight1) {
    panels->Clear();
    panels->SetParentPanel(nullptr);
    panels->SetParentSplitter(nullptr);
  }
}

void TfrmTovrelSBMain::BuildMakeUp() {
  resize(1000, 800);
  QFont font("Arial");
  font.setPointSize(9);
  setFont(font);

  pnlMain = new TCustomPanel(this);
  pnlMain->SetBevelOuter(bvNone);
  setCentralWidget(pnlMain);

  pnlToolBar1 = Panel(pnlMain, alTop, 30);

  pnlLeft = Panel(pnlMain, alLeft, 185, kLeftColour);
  pnlTopMargin = Panel(pnlLeft, alTop, 5, kTopMarginColour);
  FTree = new TFrameTreeView(pnlLeft);
  TAlignLayout::SetAlign(*FTree, alClient);
  pnlLeft->AlignLayout().addWidget(FTree);
  Splitter1 = Bar(pnlMain, alLeft);
  Splitter1->SetMinSize(kMinPanelWidth);

  spHelp = Bar(pnlMain, alRight);
  spHelp->hide();
  pnlHelp = Panel(pnlMain, alRight, 300, clWhite);
  pnlHelp->hide();

  pnlRight = Panel(pnlMain, alClient, 0);
  pnlMenu = Panel(pnlRight, alLeft, 116);
  FMenu = new TFrameMenuPanel(pnlMenu);
  TAlignLayout::SetAlign(*FMenu, alClient);
  pnlMenu->AlignLayout().addWidget(FMenu);
  Splitter2 = Bar(pnlRight, alLeft);
  Splitter2->SetMinSize(kMinPanelWidth);
  pnlPlot1 = Panel(pnlRight, alClient, 0);
  pnlRight1 = Panel(pnlPlot1, alRight, 500);
  pnlRight1->hide();
  splRight1 = Bar(pnlPlot1, alRight);
  splRight1->SetFrame1(true);
  splRight1->hide();
  pnlPlot = Panel(pnlPlot1, alClient, 0);
  pnlPlot->setObjectName("pnlPlot");

  // A panel dragged below 20 pixels comes back to 20, with the bar at its edge.
  for (TSplitter* bar : {Splitter1, Splitter2})
    bar->OnMoved = [](TSplitterControl& ASender) {
      if (QWidget* panel = ASender.Control(); panel && panel->width() < kMinPanelWidth)
        panel->resize(kMinPanelWidth, panel->height());
    };
}

void TfrmTovrelSBMain::SetCommandLine(const std::vector<std::string>& AArgs) {
  FParams = std::make_unique<TConsoleParams>(false);
  FParams->Fill(AArgs);
}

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
  LoadMenuPanel();
  RefreshControls();
}

void TfrmTovrelSBMain::LoadTreeView() {
  ++FTreeLoads;
  FTree->Load();
}

void TfrmTovrelSBMain::LoadMenuPanel() {
  pnlRight->setVisible(FFarms.Any());
  TSelection& sel = FTree->Sel();
  if (sel.Exists()) {
    if (FFarms.None()) return;
    FMenu->SetSel(&sel);
    FMenu->SetLastView(&FTree->LastView());
    FMenu->Load();
  } else {
    FreeFrame();
  }
}

void TfrmTovrelSBMain::FreeFrame() {
  if (!FFrame) return;
  TViewFrame* frame = FFrame;
  FFrame = nullptr;
  frame->TidyUp();
  delete frame;
}

void TfrmTovrelSBMain::MenuPanelSelect(const std::string& AName) {
  if (AName.empty()) return;
  setUpdatesEnabled(false);
  struct TUpdatesBack {
    QWidget* Window;
    ~TUpdatesBack() { Window->setUpdatesEnabled(true); }
  } updatesBack{this};

  TSelection& sel = FTree->Sel();
  FTree->LastView().GetByCode(sel.Code()).SetValue(TViewMenuRows::SanitiseName(AName));
  const TViewFrameClass* frameClass = FController->FrameByName(sel.GetSelObject(), sel.GetSelUnit(), AName);
  if (TPanelRegistry* panels = FindPanelRegistry()) {
    const bool shelf = panels->Count() > 0;
    pnlRight1->setVisible(shelf);
    splRight1->setVisible(shelf);
  }
  if (!FFrame || !frameClass || !FFrame->GetFrameClass().InheritsFrom(*frameClass)) {
    FreeFrame();
    if (frameClass) {
      FFrame = frameClass->Create(pnlPlot);
      if (auto* display = dynamic_cast<TFrameDisplay*>(FFrame)) display->FHosted = true;
      FFrame->show();
    }
  }
  if (!FFrame) return;
  auto* display = dynamic_cast<TFrameDisplay*>(FFrame);
  if (display) {
    if (TFarm* farm = sel.Farm()) display->SetLocked(farm->GetReadOnly());
    if (TPlan* plan = sel.Plan(); plan && plan->GetLocked()) display->SetLocked(true);
  }
  TFarm* current = FFarms.GetCurrent();
  const bool unitAware = display && current && display->FUnitAware && current->GetShowFarmlets();
  if (unitAware) {
    std::string unitName;
    if (TPlan* plan = sel.Plan())
      if (TFarmlet* farmlet = plan->GetFarmlets().GetUnit(sel.GetSelUnit())) unitName = farmlet->GetName();
    display->Title().SetUnitName(unitName);
  }
  FFrame->SetSelUnit(sel.GetSelUnit());
  FFrame->SetSelObject(sel.GetSelObject());
  if (unitAware) display->RefreshColor();
  if (display && display->GetEditable() && sel.Exists()) {
    GetUndoLog().Add("", display->Title().GetPageName(), sel.Name());
    FFarms.SaveSnapshot();
  }
}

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
  FBackup->Stop();
  const TBusyCursorGuard busy;
  struct TBackupAgain {
    TAutoBackup& Backup;
    ~TBackupAgain() { Backup.Changed(); }
  } backupAgain{*FBackup};
  if (FFarms.None()) FTree->Sel().SetSelObject(nullptr);
  LoadTreeView();
  RefreshControls();
  if (FFrame) FFrame->Refresh();
  FMenu->UpdateMenuCounts();
  if (TFormRegistry* forms = FindFormRegistry()) forms->Refresh();
  if (TPanelRegistry* panels = FindPanelRegistry()) panels->Refresh();
  printing::GetPrintInfo().Ready = true;
  if (isVisible() && isEnabled()) activateWindow();
}

void TfrmTovrelSBMain::RefreshControls() {
  // The caption: the product, and the file of a lone farm.
  std::string caption = "Tovrel Quenlar";
  if (FFarms.GetFarms().GetCount() == 1 && FFarms.GetCurrent()) {
    const std::string file = FFarms.GetCurrent()->GetGeneral().GetLastUsedFileName();
    if (!file.empty()) caption += " - " + TParvolinFiler::ShortFileName(file);
  }
  setWindowTitle(QString::fromStdString(caption + " (Offline)"));
}

// Starting.

void TfrmTovrelSBMain::FormShow() {
  try {
    TQtFormWindow form(*this);
    GetPersist().LoadForm(form, "Main");
    GetPersist().LoadPanel(*pnlLeft, "Main");
    GetPersist().LoadPanel(*pnlRight1, "MainRight");
    GetPersist().LoadPanel(*pnlMenu, "MainMenu");
    GlobalPalette().Initialise();
    SetTreeViewFaceColor(static_cast<int32_t>(GlobalPalette().TreeView().Face()));
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
  pnlHelp->resize(static_cast<int>(std::nearbyint(width() * 0.3)), pnlHelp->height());
  // The naming schemes of stock classes: a damaged file is reported, the others and the choice still count.
  TStockClassSchemeList& schemes = GetStockClassSchemes();
  try {
    schemes.Clear();
    schemes.BuildDefaultScheme();
    schemes.LoadAll();
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
  Guarded([&] { schemes.SetCurrentByName(GetPersist().GetAsString(TStockClassSchemeList::kSettingKey)); });
  pnlRight->hide();
  RefreshControls();
  FTimer->SetInterval(kStartDelay);
  FTimer->Start();
}

void TfrmTovrelSBMain::FormShowTimer() {
  FTimer->Stop();
  const TBusyCursorGuard busy;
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
      FarmDataChanged();
      return;
    }
  }
  pnlPlot->show();
  if (FParams->Output() == csNone) {
    const TPersistList& recent = GetPersist().Recent();
    const bool held = FHeldKeys && (FHeldKeys->ShiftHeld() || FHeldKeys->LeftButtonHeld());
    Guarded([&] {
      // With nothing to reopen, a held key opens as without it.
      if (held && recent.Any())
        FFiler->Reopen1(recent.Count() - 1, recent.GetItem(recent.Count() - 1));
      else
        FFiler->InitialOpen();
    });
    FarmDataChanged();
  }
}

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
    FFiler->OpenFileInto(AFileName, farm, false, true);
  } catch (...) {
    FFarms.SetCurrent(&farm);
    FFarms.CloseCurrent();
    throw;
  }
  FFarms.ResolveAllTransfers();
  FarmDataChanged();
}

void TfrmTovrelSBMain::Guarded(const std::function<void()>& AWork) {
  try {
    AWork();
  } catch (const std::exception& e) {
    FFarms.GetAppLog().LogException(e);
  }
}

void TfrmTovrelSBMain::FormActivate() {
  auto* display = dynamic_cast<TFrameDisplay*>(FFrame);
  if (!display || !display->GetEditable()) return;
  GetUndoLog().Add("", display->Title().GetPageName(), "");
  FFarms.SaveSnapshot();
}

// Closing.

bool TfrmTovrelSBMain::FormCloseQuery() { return FFiler->SaveChangesFirst(false); }

void TfrmTovrelSBMain::FormClose() {
  try {
    GlobalPalette().Finalise();
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
  FFarms.GetAppLog().LogToFile("Close Form");
  FBackup->Stop();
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
}

// Window events.

void TfrmTovrelSBMain::showEvent(QShowEvent* AEvent) {
  QMainWindow::showEvent(AEvent);
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TfrmTovrelSBMain::closeEvent(QCloseEvent* AEvent) {
  if (!FClosed) {
    bool agreed = false;
    try {
      agreed = FormCloseQuery();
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
  if (AEvent->isAccepted() && FOnClosed) FOnClosed();
}

void TfrmTovrelSBMain::changeEvent(QEvent* AEvent) {
  QMainWindow::changeEvent(AEvent);
  if (AEvent->type() == QEvent::ActivationChange && isActiveWindow() && FShown) Guarded([&] { FormActivate(); });
}
