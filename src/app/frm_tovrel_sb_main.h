#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "analysis/modify/modify_class.h"
#include "app/shell/command_states.h"
#include "app/shell/reopen_entries.h"
#include "export/console/console_params.h"
#include "frames/base/frame_class_lookup.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class TCalendarBox;
class TPanelButton;
class TStatusBox;

class TApplicationState;
class TAutoBackup;
class TfrmModelSettings;
class TCustomPanel;
class TDisplayFrameController;
class TFarm;
class TFarmData;
class TFrameClassRegistry;
class TFrameDisplay;
class TFrameHelp;
class TFrameMenuPanel;
class TFrameTreeView;
class THeldKeys;
class TMenuPanelItem;
class TParvolinFiler;
class TPlanToolCommands;
class TPlan;
class TRecovery;
class TSingleShotTimer;
class TSplitter;
class TTextFieldKeys;
class TTreeCommands;
class TTreeDragDrop;
class TUndoObject;
class TfrmCRSImport;
class TfrmOverseerExport;
class TViewFrame;

// The program's main window "TfrmTovrelSBMain": the farm tree on the left, the menu panel of views beside it and the
// workspace that shows one display frame for the chosen view, with the shelf of side panels at its right edge and the
// help host beyond. It works on the program's set of open farms, whose change notices it follows: each coalesced
// notice reloads the tree, refreshes the frame and the menu counts, and restarts the automatic backup 300000 ms on.
//
// Its first showing restores its place ("Main") and the panel widths ("Main", "MainRight", "MainMenu"), brings the
// palette to the stored theme, loads the stock-class naming schemes and arms a one-shot 100 ms start-up timer, which
// opens the farm of the command line read-only (or the members of a group index, editable), or else reopens the newest
// recent file when Shift or the left button is held, or shows the open dialog. Closing asks about unsaved farms; once
// agreed it makes a last backup and stores the palette and its layout.
//
// A view is hosted by the frame class the controller answers for its name: the current frame stays when it is of that
// class or of one derived from it, and is tidied up and freed otherwise. A frame is locked while its farm is read-only
// or its plan locked, given the unit and then the object; an editable frame opens an undo point.
class TfrmTovrelSBMain : public QMainWindow {
public:
  // Over the program's frame classes, or the classes given (borrowed; they outlive the window).
  explicit TfrmTovrelSBMain(QWidget* AParent = nullptr);
  explicit TfrmTovrelSBMain(const TFrameClassRegistry& AClasses, QWidget* AParent = nullptr);
  ~TfrmTovrelSBMain() override;

  // The command line the start-up timer follows: a farm file or group index to open. Set before the window shows.
  void SetCommandLine(const std::vector<std::string>& AArgs);
  const TConsoleParams& Params() const { return *FParams; }
  // The held keys read by the start-up timer (borrowed; none: nothing is held).
  void SetHeldKeys(const THeldKeys* AKeys) { FHeldKeys = AKeys; }
  // Called once the window has closed (the program ends its event loop there).
  void SetOnClosed(std::function<void()> AHandler) { FOnClosed = std::move(AHandler); }

  TFrameTreeView& Tree() const { return *FTree; }
  TFrameMenuPanel& Menu() const { return *FMenu; }
  TParvolinFiler& Filer() const { return *FFiler; }
  TRecovery& Recovery() const { return *FRecovery; }
  TAutoBackup& Backup() const { return *FBackup; }
  TSingleShotTimer& StartTimer() const { return *FTimer; }
  // The frame in the workspace; null while none is shown.
  TViewFrame* Frame() const { return FFrame; }
  // The workspace's line for a view whose page this version does not have; shown only for such a view.
  const QLabel& NotAvailableLine() const { return *lblNotAvailable; }
  static constexpr const char* kNotAvailable = "This view is not available in this version.";
  // The workspace's hint while no farm is open: what to do next, with links to the demo farm (when the program has
  // it), the cloud dialog's New Farm and Open Local File.
  const QLabel& NoFarmHint() const { return *lblNoFarm; }
  // The demo farm shipped beside the program ("data/demo-farm.tvx" in its folder); empty when it is not there.
  static std::string DemoFarmFile();
  // A link of the hint: "demo", "new" or "local".
  void NoFarmLink(const std::string& ALink);
  TCustomPanel& FrameHost() const { return *pnlPlot; }
  TCustomPanel& TreePanel() const { return *pnlLeft; }

  // The plan the plan tools work on: none with no farm open; with a selection, a selected farm's only plan, else the
  // selection's plan; with none, the current farm's only plan.
  TPlan* CurrentPlan() const;

  // The selection's change: the menu panel rebuilt for it.
  void SelectionChanged();
  void LoadTreeView();
  // Shows the workspace while a farm is open; with a selected object rebuilds the menu panel (which selects the view
  // last used for the object's kind); with none frees the frame.
  void LoadMenuPanel();
  // Shows the view named AName (a row caption of the menu panel) for the selection in the workspace.
  void MenuPanelSelect(const std::string& AName);
  // Selects the object in the tree and shows its view of the view-menu caption (a floating page's request).
  void ShowView(TUndoObject* AObject, const std::string& AView);
  // Opens the view named AName for the selection in a side panel of the shelf; a name without a frame class opens
  // nothing.
  void MenuPanelCtrlClick(const std::string& AName);
  // The coalesced change notice of the set of open farms, also run directly after a restore, a group open or undo.
  void FarmDataChanged();
  // The window's command states.
  void RefreshControls();
  // The start-up timer's one firing.
  void FormShowTimer();
  // The window became active again: an editable frame opens an undo point (not while a Modify search runs).
  void FormActivate();
  // Whether the window may close: the save-changes question for every farm.
  bool FormCloseQuery();
  // The closing steps, once the close is agreed; the first offers the feedback survey when it is due.
  void FormClose();
  // The warning shown at close while AFiles (> 0) cloud files wait for upload and the session is offline.
  static std::string OfflineAtCloseMessage(int AFiles);

  // How many times the tree was reloaded, for tests of the change path.
  int TreeLoads() const { return FTreeLoads; }

  // The main menu's entry or the window's own shortcut action named AName (the entries' object names: "itmSave",
  // "itmFileReopen" ...); null when there is none.
  QAction* Action(const std::string& AName) const;
  // The toolbar button named AName ("btnOpen1", "btnSave1" ...); null when there is none.
  TPanelButton* Button(const std::string& AName) const;
  // The main menu's top-level menu captioned ACaption without "&" ("File", "Local" ...); null when there is none.
  QMenu* TopMenu(const std::string& ACaption) const;
  // The snapshot of the program the command states are computed from, and the states last applied.
  TCommandSnapshot Snapshot() const;
  const TCommandStates& States() const { return FStates; }
  // The names of the entries whose commands the program has; every other entry stays disabled.
  static const std::set<std::string>& LandedCommands();

  // The File and Local menus as they open: the Reopen and Restore backup submenus are rebuilt, the feature entries
  // shown or hidden.
  void mnuFileClick();
  void mnuLocalClick();
  const std::vector<TReopenEntry>& ReopenMenu() const { return FReopen; }
  // The File, Local and toolbar commands. AName is the sender's object name: "itmOpenLocal" opens local files,
  // "itmAdd", "itmOpen", "btnOpen1" and "itmAddScenario" add farms, none (empty) is the start's welcome.
  void FileOpen(const std::string& AName);
  // The entry at APosition (0 the first, the newest) of the Reopen submenu.
  void FileReopen(int APosition);
  // The backup at APosition of the Restore backup submenu (the recovery list's sorted order).
  void FileRecover(int APosition);
  void FileOpenGroup();
  void FileSave();
  void FileSaveAs(bool ALocal);
  void itmOpenFromCacheClick();
  // ACode: "" plain, "D" daily, "M" monthly.
  void SaveAsJSON(bool AZipped, const std::string& ACode);
  void itmSaveAsXMLClick();
  void itmShowExclusionsClick();
  void ShowDiagnostics1Click();
  // Smaller (-1) or Larger (+1).
  void btnTextSizeClick(int ADelta);

  // The Edit menu as it opens: Undo's caption from the last confirmed undo-log entry, the clipboard entries from the
  // focused control.
  void mnuEditClick();
  // Takes the farms back to the moment of the last confirmed undo-log entry, which leaves the log with everything
  // after it. Nothing without a confirmed entry.
  void itmUndoClick();
  // The focused edit control's or report grid's own cut, copy and paste, through the clipboard; nothing for any other
  // control.
  void itmCutClick();
  void itmCopyClick();
  void itmPasteClick();
  // Drops the farms' undo history up to now; the undo log stays.
  void itmClearUndoBufferClick();

  // The Object menu's New entries as the menu opens, and the New Mob entries of the selection's species.
  void mnuObjectClick();
  void itmNewMobClick();

  // Closes the selected object's farm, or every farm for the all-farms node, once the save-changes question agreed.
  void itmCloseClick();
  // Close, the closed farms keeping their cloud models locked.
  void itmCloseKeepLockedClick();

  // The Tools menu as it opens, and its commands.
  void mnuToolsClick();
  void itmConvertClick();
  void itmHidePlanClick();
  // Reads a Cashmanager RURAL export chosen in its folder into the current farm through the import window.
  void itmImportfromCRSClick();
  // The import window while it is shown, else null.
  TfrmCRSImport* CRSImport() const { return FCRSImport; }
  void itmImportfromFarmIQClick();
  // Both item-import entries: the dialog on the local disk's files (ALocal) or the cloud's.
  void ImportPvol(bool ALocal);
  // The FarmIQ sub-menu: the account's setup, an import from the service or from a saved reply, and the matching of
  // the farm's FarmIQ groups (AAge 0 adults, 1 offspring).
  void itmFarmIQSetupClick();
  void itmFarmIQUpdateNowClick();
  void itmImportfromJSONClick();
  void itmFarmIQMatchMobsClick(int AAge);
  void itmResetEventSourcesClick();
  // "Import from Vuru Vevivi..." and "Pasture Map...": the catalogue viewer and the pasture-mapping test call.
  void itmImportVuruClick();
  void itmPastureMapClick();
  void itmDataDumpClick();
  void itmOverseerExportClick();
  void itmOverseerBulkExportClick();
  void itmResetCacheClick();
  void itmCalibratePastureClick();
  void itmRandomColourClick();
  // The plan tools (plan_tool_commands.h) on the current farm: Extend One Year and 3 Months, the drops (the final
  // year's undo entry carrying the entry's caption as it reads), Wrap, Strip Actuals, the standard enterprise of a
  // kind, the standard farm and the show-day window.
  void itmExtendClick();
  void itmExtend3MonthsClick();
  void itmDropFirstClick();
  void itmDropLastClick();
  void itmWrapClick();
  void itmStripActualsClick();
  void itmStandardEnterpriseClick(int AKind);
  void itmAddStandardFarmClick();
  void itmVernashowClick();

  // The Support menu as it opens, and its commands.
  void mnuHelpClick();
  void itmRunTeamViewerClick();
  void itmGoOfflineClick();
  // "Check for Updates...": the update status asked again, then the update dialog with the file commands, so that
  // the farms are offered for saving before an update is installed. The program ends when the dialog says so.
  void itmUpdatesClick();
  // "Net Promoter Score...": the feedback survey, whatever its settings say, which it leaves alone.
  void itmNetPromoterScoreClick();
  // "About...": the about box.
  void itmAboutClick();
  // The start-up check: online and without the Corporate switch, a status above 1 shows the update dialog in its
  // start-up mode; the program ends when the dialog says so ("Quit" on a required update, or an installer opened).
  void CheckForUpdatesAtStartUp();
  // The splash screen with the version text and ACloudSync; afterwards the "Offline" panel shows while offline.
  void ShowSplashScreen(bool ACloudSync);
  // The start-up timer shows the update check and the splash screen only when asked (the program asks; the window's
  // tests, which script every dialog, do not).
  void SetStartUpWindows(bool AShow) { FStartUpWindows = AShow; }
  // Ends the program after a dialog asked for it: the window closes without asking about saving again.
  void EndProgram();
  // Raises an error no handler expects, which the program's crash report catches.
  [[noreturn]] void itmForceErrorClick();

  // File, "Settings...": the settings dialog; on OK the current farm takes its minimum-cover flag and the Scenario
  // menu follows the Science switch. OK or Cancel, the tree's multi-highlight, the command states and the colours are
  // applied again, the view is built afresh and the tree reloaded.
  void itmSettingsClick();
  // Tools, "Model Settings..." (offered with the Diagnostic switch): the model settings window for the current farm,
  // without waiting; nothing with no farm open.
  void itmModelSettingsClick();
  // File, "Stock Classes...": the scheme editor; after changes every farm is marked for recalculation and the view,
  // the floating windows and the shelf refresh.
  void itmStockClassesClick();
  // Shows the help page APage: with AAlwaysShow the panel opens when needed and stays open; without it the panel is
  // toggled (a visible panel closes) and still given the page. A help hook, when set, answers instead of the panel.
  void ShowHelpPage(const std::string& APage, bool AAlwaysShow);
  using THelpHook = std::function<void(const std::string& APage, bool AAlwaysShow)>;
  void SetHelpHook(THelpHook AHook) { FHelpHook = std::move(AHook); }
  // The page last asked for.
  const std::string& HelpPage() const { return FHelpPage; }
  // The Help button and Support, "Tovrel Help" (F1): toggles the help panel. Opening it presses the button and shows
  // the shown view's page ("index" with none), and counts activity 115 for a farm linked to a cloud model; the view
  // is hidden during the change and keeps its visibility, also when showing the page fails.
  void btnHelpClick();
  // The panel's close button.
  void btnHelpCloseClick();
  // A view asks for its help page: the panel opens (or stays open) with that page.
  void FrameHelpRequest(const std::string& APage);
  TFrameHelp& HelpPanel() const { return *FHelp; }
  TfrmModelSettings& ModelSettings() const { return *FModelSettings; }

  // The Scenario menu as it opens: one entry per open farm between its separators, the current one checked.
  void mnuScenariosClick();
  // AFarm becomes the current farm and the selection, its node alone expanded.
  void itmScenarioClick(TFarm* AFarm);
  void NewScenario();
  // The farm entries of the Scenario menu as last built.
  std::vector<QAction*> ScenarioEntries() const;

  // The toolbar's indicators: feasibility, display period, term, aligned years and the unstable-mob notice.
  void RefreshIndicators();
  // Runs the pasture model of the current plan's farmlets and of the whole farm, then shows their feasibility.
  void pnlStatusClick();
  // The display range moved.
  void CalendarChanged();
  // The align check box was clicked (it holds the new state).
  void cbxAlignClick();
  // The Modify menu as it opens: visibility, enabling and the verbs of the growth and numbers entries.
  void mnuModifyClick();
  // The launch handlers of the six tools (ShowAutoPGR ... ShowAutoSale, by kind): the status run, the
  // already-feasible test, the log line and the tool's dialog on the current plan.
  void ShowModify(TModifyKind AKind);
  // While a search runs the workspace (tree, view menu, display frame, shelf and floating windows) keeps its last
  // image and does not repaint from the model, the automatic backup waits and activating the window opens no undo
  // point.
  void PauseWorkspace(bool APaused);

  TStatusBox& StatusBox() const { return *FStatusBox; }
  TCalendarBox& CalendarBox() const { return *FCalendarBox; }
  TCustomPanel& AlignPanel() const { return *pnlAlignYears; }
  TCustomPanel& TermPanel() const { return *pnlTerm; }
  TCustomPanel& UnstableMobPanel() const { return *pnlUnstableMob; }
  QCheckBox& AlignCheck() const { return *cbxAlign; }
  TCustomPanel& IndicatorGroup() const { return *pnlButtonsRight; }

protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void BuildMakeUp();
  void FormShow();
  void OpenCommandLineFile(const std::string& AFileName);
  // The Open button and File > Open... carry the picture of a staging or test database.
  void MarkOpenWithTargetDB();
  // Runs AWork; an error is logged and shown, and the window goes on.
  void Guarded(const std::function<void()>& AWork);
  void FreeFrame();
  // File > Close and its keep-locked form: the selected object's farm, or every farm from the all-farms node.
  void CloseFarms(bool AKeepLocked);
  void BuildToolBar();
  void BuildMenus();
  QAction* AddEntry(QMenu* AMenu, const std::string& AName, const std::string& ACaption,
                    const std::string& AShortcut = "", std::function<void()> AClick = nullptr);
  // An entry that is hidden yet answers its shortcut: the menu's entry and a shortcut action of the window.
  void AddHiddenEntry(QMenu* AMenu, const std::string& AName, const std::string& ACaption,
                      const std::string& AShortcut, std::function<void()> AClick);
  void ApplyStates();
  // File > Print follows the shown view: enabled while it can be printed.
  bool ViewPrintable() const;
  void RefreshPrintEntry();
  void PrintView();
  // A menu's states as it opens: every entry named gets its visibility, enabling and caption; an entry whose command
  // the program does not have stays disabled.
  void ApplyMenuStates(const TMenuStates& AStates);
  enum class TClipboardAction { Cut, Copy, Paste };
  void ClipboardCommand(TClipboardAction AAction);
  // The standard edit actions answer the shortcuts while the menu's clipboard entries are disabled.
  void FollowClipboardEntries();
  // The selected farm, after a scenario change: the current farm, the selection, only its node expanded.
  void ShowScenario(TFarm& AFarm);
  void BuildIndicators();
  // The palette's colours on the tree and the shown frame.
  void ApplyColours();
  // The right-hand group as wide as its visible parts.
  void FitIndicatorGroup();
  // The right-hand group at the right of the toolbar while the toolbar holds it beside the left-hand group and the
  // "Offline" panel; on a narrower window it moves, right-aligned, to a second toolbar row below, as a wrapping
  // toolbar does, so that it never covers the buttons at the left.
  void FitToolBar();
  void CloseViews();
  // The hint's text and its panel shown exactly while no farm is open (the view menu and workspace while one is).
  void ShowNoFarmHint();
  // Every farm closed without a question: the frame freed, the selection cleared, the tree and view menu emptied.
  void CloseAllFarms();
  // After an open: the last views of farms and the all-farms node forgotten, the first view chosen, the current
  // farm's saved flag kept as the read left it.
  void AfterOpen(bool AReselect);

  const TFrameClassRegistry& FClasses;
  // The look-up of the frames that host frames by class name, as it was before this window installed its own.
  TFrameClassLookup FPreviousLookup;
  std::unique_ptr<TConsoleParams> FParams;
  std::unique_ptr<TDisplayFrameController> FController;
  std::unique_ptr<TParvolinFiler> FFiler;
  std::unique_ptr<TRecovery> FRecovery;
  std::unique_ptr<TAutoBackup> FBackup;
  std::unique_ptr<TApplicationState> FAppState;
  std::unique_ptr<TSingleShotTimer> FTimer;
  std::unique_ptr<TTreeCommands> FTreeCommands;
  std::unique_ptr<TPlanToolCommands> FPlanTools;
  std::unique_ptr<TTreeDragDrop> FTreeDragDrop;
  std::unique_ptr<TfrmOverseerExport> FOverseerExport;  // the last export window, freed when the next opens
  TfrmCRSImport* FCRSImport = nullptr;  // the Cashmanager RURAL import window while it is shown
  const THeldKeys* FHeldKeys = nullptr;
  TFarmData& FFarms;
  TViewFrame* FFrame = nullptr;  // a child of pnlPlot, freed by the window
  // The line the workspace shows for a view-menu row whose page this version does not have; a child of pnlPlot.
  QLabel* lblNotAvailable = nullptr;
  // The hint shown instead of the view menu and workspace while no farm is open; pnlNoFarm fills their place.
  QLabel* lblNoFarm = nullptr;
  TCustomPanel* pnlNoFarm = nullptr;
  // Gives the focused text field its editing keys before the menus' shortcuts; installed on the application.
  std::unique_ptr<TTextFieldKeys> FTextFieldKeys;
  TfrmModelSettings* FModelSettings;  // a child window, freed by the window

  TCustomPanel* pnlMain;
  TCustomPanel* pnlToolBar1;
  TCustomPanel* pnlToolBarWrap;  // the toolbar's second row: the right-hand group when the first is too narrow
  TCustomPanel* pnlLeft;
  TCustomPanel* pnlTopMargin;
  TSplitter* Splitter1;
  TCustomPanel* pnlRight;
  TCustomPanel* pnlMenu;
  TSplitter* Splitter2;
  TCustomPanel* pnlPlot1;
  TCustomPanel* pnlPlot;
  TSplitter* splRight1;
  TCustomPanel* pnlRight1;
  TSplitter* spHelp;
  TCustomPanel* pnlHelp;
  TFrameHelp* FHelp;  // a child of pnlHelp
  TFrameTreeView* FTree;
  TFrameMenuPanel* FMenu;
  TCustomPanel* pnlButtonsLeft;
  TCustomPanel* pnlToolsBack;
  TCustomPanel* pnlToolsFront1;
  TCustomPanel* pnlToolsFront2;
  TCustomPanel* pnlOffline;
  TCustomPanel* pnlButtonsRight;
  TCustomPanel* pnlIndicators;
  TCustomPanel* pnlUnstableMob;
  TCustomPanel* pnlAlignYears;
  QCheckBox* cbxAlign;
  TCustomPanel* pnlCalendarBox;
  TCustomPanel* pnlStatusBox;
  TCustomPanel* pnlTerm;
  TCustomPanel* pnlTermLabel1;
  TCustomPanel* pnlTermLabel2;
  TStatusBox* FStatusBox;
  TCalendarBox* FCalendarBox;
  std::map<std::string, QAction*> FActions;
  std::map<std::string, TPanelButton*> FButtons;
  std::map<std::string, QAction*> FShortcuts;  // the window's own actions of hidden entries
  QMenu* FReopenMenu = nullptr;
  QMenu* FRecoverMenu = nullptr;
  QMenu* FNewMobMenu = nullptr;
  QMenu* FScenarioMenu = nullptr;
  QAction* FScenarioEnd = nullptr;  // the separator after the farm entries
  std::vector<QAction*> FScenarioEntries;
  std::vector<TReopenEntry> FReopen;
  TCommandStates FStates;

  bool FShown = false;
  bool FClosed = false;
  bool FStartUpWindows = false;
  bool FEnding = false;  // the program ends: the close query is not asked again
  bool FSearchRunning = false;  // a Modify search runs: the window touches no farm
  bool FObjectShown = false;    // the selection has held an object: Import from Vuru Vevivi is hidden from then on
  int FTreeLoads = 0;
  std::function<void()> FOnClosed;
  THelpHook FHelpHook;
  std::string FHelpPage;
};
