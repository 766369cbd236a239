#pragma once

#include <functional>
#include <string>

#include "controls/small/modal_form.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TButtonBar;
class TQuorReport;
class TReportCell;
class TReportCellEdit;
class TStockClassLine;
class TStockClassScheme;
class TStockClassSchemeList;

// "Stock Classes": the editor of the stock-class naming schemes. A button bar ("New Scheme", "Select", "Duplicate",
// "Delete", "Export", "Import", "Help") over the tree of schemes on the left (the current one bold, a locked one grey,
// each with one of four icons) and, for the selected scheme, its name above the tree of the sheep, beef and deer lines
// (etched separators between the species) beside the rules of the selected line: the class at birth, each later class
// with the month it starts in, and an empty row that adds a rule. A locked scheme's rules are shown cream and take no
// input. The right-click menu of the scheme tree repeats the commands and adds "Rename" (in-place editing).
//
// The schemes are the program's list, which outlives the form. Making a scheme current, renaming it, adding,
// duplicating, importing or clearing, and any accepted rule edit raise Changes; ShowModal then saves every scheme as it
// closes (a failed save is shown, and the changes stay in memory). Delete removes a scheme's file from the schemes
// folder at once, never a file elsewhere. The last line chosen is chosen again at the next showing in the same run.
// Shown through the dialog runner as "TfrmStockClasses".
class TfrmStockClasses : public TModalForm {
public:
  static constexpr int kClientWidth = 640;   // pixels
  static constexpr int kClientHeight = 420;  // pixels
  // The commands of the button bar, by position.
  enum TCommand { cmNewScheme, cmSelect, cmDuplicate, cmDelete, cmExport, cmImport, cmHelp };
  // What a row of the scheme or line tree is drawn as (the item's user role).
  enum TRowKind { rkPlain, rkCurrent, rkLocked, rkLockedCurrent, rkSeparator };

  // Asks the main window for a help page: the page's name, and whether the panel must be shown rather than toggled.
  using THelpRequest = std::function<void(const std::string& APage, bool AAlwaysShow)>;

  explicit TfrmStockClasses(TStockClassSchemeList& ASchemes, QWidget* AParent = nullptr);
  ~TfrmStockClasses() override;

  void SetOnHelp(THelpRequest AHelp) { FOnHelp = std::move(AHelp); }
  // Shows the form; when it closes with changes, every scheme is saved.
  TModalResult ShowModal();
  bool GetChanges() const { return FChanges; }

  TStockClassScheme* SelectedScheme() const { return FScheme; }
  // The selected line's position (0-10), or -1.
  int SelectedLine() const { return FLine; }
  void SelectScheme(TStockClassScheme* AScheme);
  // The line of that position; -1 or a position outside the listed lines selects none.
  void SelectLine(int ALine);
  // The line name chosen at the next showing in this run ("Ewes" at first).
  static const std::string& RememberedLine();
  static void SetRememberedLine(const std::string& AName);

  // The commands of the bar and the menu.
  void NewScheme();
  void SelectCurrent();
  void Duplicate();
  void Delete();
  void Rename();
  void Export();
  void Import();
  void Clear();
  void Help();
  // The end of in-place editing of the scheme node: ATyped, less a trailing "*", becomes the scheme's name; an entry
  // with nothing a file name can hold is refused and the old name kept.
  void RenameDone(const std::string& ATyped);
  // Whether the command is offered now.
  bool CommandEnabled(TCommand ACommand) const;

  // The typed class name as stored: trimmed, its first character and every letter a-z after a blank in capitals.
  static std::string ClassNameAsTyped(const std::string& AText);

  TButtonBar* barCommands;  // owned by the form
  QTreeWidget* tvSchemes;
  QLabel* lblScheme;
  QWidget* pnlScheme;
  QTreeWidget* tvLines;
  QWidget* pnlRules;
  QLabel* lblLine;
  QPushButton* btnClear;
  TQuorReport* grdRules;
  QMenu* mnuSchemes;
  QAction* itmSelectScheme;
  QAction* itmNewScheme;
  QAction* itmDuplicate;
  QAction* itmDelete;
  QAction* itmRename;
  QAction* itmExport;

private:
  void BuildSchemeTree();
  void BuildLineTree();
  void RefreshEnabling();
  void LoadRules();
  void GetRuleCell(TReportCell& ACell);
  void AfterRuleEdit(TReportCellEdit& ACell);
  void RunCommand(int ACommand);
  TStockClassLine* Line() const;
  QTreeWidgetItem* SchemeItem(const TStockClassScheme* AScheme) const;
  // Deletes the scheme's file where it lies in the schemes folder.
  void DeleteSchemeFile(const TStockClassScheme& AScheme) const;

  TStockClassSchemeList& FSchemes;
  TStockClassScheme* FScheme = nullptr;
  int FLine = -1;
  bool FChanges = false;
  bool FFirstHelp = true;
  bool FBuilding = false;  // the trees are being filled: their change signals are not the user's
  THelpRequest FOnHelp;
};
