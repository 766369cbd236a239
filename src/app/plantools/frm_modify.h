#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/modify/modify_class.h"
#include "controls/small/modal_form.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QStyledItemDelegate;
class TCustomPanel;
class TLegendPanel;
class TModifyObject;
class TModelLock;
class TModifySession;
class TNumPanel;
class TPlan;
class TPlotPanel;
class TQtCanvas;
class TSplitterControl;
struct TRect;

// The dialog of one Modify tool ("Modify" until shown, 600 × 422 client pixels, centred), shown through the dialog
// runner under the tool dialog's class name. Left: the checked list of the tool's items with their pictures and a
// pop-up menu, above a progress bar that only some tools show; right: the selected item's before and after profiles
// by display month above the legend; below: an information picture, the help text and "Go", "OK" and "Cancel", then
// a one-panel status bar. Its place and the list's width are kept under "Modify".
//
// Execute runs the undo protocol of TModifySession around the modal loop: Begin (undo-log entry, snapshot, covers
// question, tool, change notice detached), the dialog, End (notice given back once, tool freed). The tool's worker
// reaches the dialog only by posting to it: OnProgress asks for a repaint of the plot and a progress step, OnFinished
// for SearchFinished, both queued to the GUI thread; the plot reads the profiles under the tool's profile lock.
// While a search runs OnSearchRunning(true) lets the main window stop repainting its workspace from the model;
// OnSearchRunning(false) comes when the search has ended. The dialog cannot close while the search runs.
class TfrmModify : public TModalForm {
public:
  static constexpr int kClientWidth = 600;    // pixels
  static constexpr int kClientHeight = 422;   // pixels
  static constexpr int kListWidth = 188;      // pixels
  static constexpr int kLegendHeight = 48;    // pixels
  static constexpr int kBottomHeight = 49;    // pixels
  static constexpr int kGoRight = 152;        // pixels from the bottom panel's right edge to "Go" and "OK"
  static constexpr int kCancelRight = 78;     // pixels from the bottom panel's right edge to "Cancel"
  static constexpr const char* kLayoutKey = "Modify";

  TfrmModify(const std::string& AClassName, TModifyKind AKind, QWidget* AParent = nullptr);
  ~TfrmModify() override;

  TPlan* GetPlan() const { return FPlan; }
  void SetPlan(TPlan* APlan) { FPlan = APlan; }
  // Shows the dialog for Plan and runs its protocol; mrCancel when the covers question was declined.
  TModalResult Execute();
  // The steps of Execute around the modal loop, for callers that drive the dialog themselves: Begin is false when
  // the dialog is not to show.
  bool Begin();
  void End();

  TModifySession& Session() const { return *FSession; }
  std::function<void(bool ARunning)> OnSearchRunning;

  // Handlers, public so that the dialog can be driven as a user would.
  virtual void FormShow();
  virtual void ListView1Click();
  virtual void btnGoClick();
  virtual void SearchFinished();
  void btnOKClick();
  void btnCancelClick();
  // The pop-up menu as it opens, and its commands.
  void PopupMenu1Popup();
  void SelectAll1Click();
  void ClearAll1Click();
  void SelectEnterprise1Click();
  void ClearEnterprise1Click();
  void Panel1Resize();
  // Whether the dialog may close now: not while the search runs.
  bool FormCloseQuery() const;
  // Escape or the frame's close box: refused while the search runs; otherwise the dialog closes with the changes.
  void reject() override;

  // The item the plot shows, or none.
  TModifyObject* Selected() const;

  TCustomPanel* pnlLeft;
  QListWidget* ListView1;
  QProgressBar* ProgressBar1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlRight;
  TPlotPanel* PlotPanel1;
  TLegendPanel* LegendPanel1;
  TCustomPanel* Panel1;
  QLabel* Image1;
  QLabel* LabelHelp;
  QPushButton* btnGo;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  TCustomPanel* StatusBar1;
  QMenu* PopupMenu1;
  QAction* SelectAll1;
  QAction* SelectEnterprise1;
  QAction* N1;  // the separator
  QAction* ClearAll1;
  QAction* ClearEnterprise1;

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void done(int AResult) override;

  void SetHelp(const std::string& AText);
  void SetLeftCaption(const std::string& ACaption);
  // The rows' ticks and selection through the session's list-click logic, written back to the rows.
  void ApplyListClick(const std::function<void(std::vector<bool>&, int&)>& AChange);
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

  // A tool's own number field in the bottom panel, whole numbers from AMax down, which Panel1Resize places left of
  // "Go"; ACaption and ASuffix as shown. One per dialog; it goes when the search ends.
  TNumPanel* AddField(const std::string& ACaption, const std::string& ASuffix, float AValue, float AMax);
  TNumPanel* FField = nullptr;
  // The model lock of the plan's set of open farms, which a model read of the dialog takes while the search runs
  // (none without a set).
  TModelLock* ModelLock() const;
  // The field's value kept within 0 .. its upper range, written back when it was outside.
  float ClampField();

private:
  // On the worker thread: posts a repaint of the plot and the progress to the dialog.
  void ProgressChanged(float APosition);
  // The selected item's axis top, then the plot repainted.
  void RepaintPlot();
  void PlotPanel1Paint(TQtCanvas& ACanvas, const TRect& ARect);
  void FormClose();
  void SetRunning(bool ARunning);

  TModifyKind FKind;
  TPlan* FPlan = nullptr;
  std::unique_ptr<TModifySession> FSession;
  QStyledItemDelegate* FDelegate;
  bool FShown = false;
  bool FUpdating = false;  // the dialog writes the rows itself
};
