#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "controls/base/bitmap_image_list.h"
#include "controls/palette/color_theme.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/print_rects.h"
#include "frames/base/view_frame.h"
#include "frames/title/frame_title.h"

class QAction;
class QLabel;
class QMenu;
class TCustomPanel;
class TEditPanel;
class TPanelButton;
class TPanelFrame;
class TPlotFrame;
class TQtCanvas;
class TReportCell;
class TStoreObject;
class TWarning;
class TWarningPanel;

// The base of every view a host shows: the page title (TFrameTitle) in the header, an own copy of the program
// palette recoloured per farmlet, the warning strip under the header, tool bar 1 with the Print button and its menu,
// tool bar 2 for the descendants' sub-buttons, the outputs (print preview, export, text and picture copies, page
// title editing), the scaling of all its controls to the screen text size, the locked and editable states and the
// month and sub-month codes of month-based views.
//
// Every frame is laid out for a text size of 8 points; RefreshScale scales positions and sizes by the ratio of the
// screen text size to the size it is laid out for and fonts by their difference. Printing and picture copies lay the
// view out for size 7 (read as 8) for their duration, through an in-memory override of the settings store that
// every exit path removes. Descendants build their controls in their constructor and call Loaded last; they fill
// the view in Refresh after calling the inherited one, and implement the outputs the base leaves open (a frame that
// does not is asked for them by mistake: std::logic_error).
class TFrameDisplay : public TViewFrame {
public:
  using THelpEvent = std::function<void(TFrameDisplay& ASender, const std::string& AHelpPage)>;
  using TNotifyEvent = std::function<void(TFrameDisplay& ASender)>;

  // The warning an editable page shows while its farm is open read-only.
  static constexpr const char* kReadOnlyWarning =
      "Read-only: to edit this farm, close it and open it with File > Open...";

  explicit TFrameDisplay(QWidget* AOwner = nullptr);
  // Marks the print queue ready: the next view may be queued.
  ~TFrameDisplay() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameDisplayClass();

  // TViewFrame
  std::string GetDisplayCaption() const override;
  void SetMiniature(bool AValue) override;
  // The inherited setter, then one use of the title's UID is logged to the current farm's cloud model.
  void SetSelObject(TUndoObject* AObject) override;
  void SetFaded(bool AValue) override;
  // Colours and scale, an empty warning strip, the title's object, path and date range; the print queue ready.
  void Refresh() override;
  void RefreshColor() override;
  void RefreshTitle() override;

  // The virtual operations the display frame introduces, in this order.
  // "Export to CSV...": the view as a text file the user names.
  virtual void itmExportClick();
  // Keeps imgExpand at the header's right edge.
  virtual void FrameResize();
  // "Print Preview...": queues the view (laid out for printing) and shows the print preview.
  virtual void btnPrintClick();
  virtual void itmCopyTextClick();
  // CopyImageToClipboard with the view laid out for printing.
  virtual void itmCopyImageClick();
  virtual std::string GetGroupCaption(int AIndex);
  virtual int GetGroupCount();
  virtual std::string GetCSV();
  virtual std::string GetHelpPage() const;
  virtual void AddToPrintQueue(bool ANewItem);
  virtual void CopyTextToClipboard();
  virtual void CopyImageToClipboard();
  virtual void GetCSV1(std::vector<std::string>& AStrings);
  virtual void ExportToFile(std::ostream& AFile, bool ADataOnly);
  // Records the time of printing.
  virtual void Print();
  // Scales the controls when the screen text size differs from the size they are laid out for.
  virtual void RefreshScale();
  // After an undo, so that a view can read its data again; the base does nothing.
  virtual void AfterUndo();
  // Tells a view that the monthly planning view hosts it (its cover panel, its event list); the base does nothing.
  virtual void SetCorvith(bool AValue);
  // The narrowest width, pixels, at which the view still shows its content whole and readable on screen; 0 when it
  // asks for none.
  virtual int GetReadableWidth() const;

  TFrameTitle& Title() { return *FTitle; }
  const TFrameTitle& Title() const { return *FTitle; }
  TTovrelPalette& Palette() { return FPalette; }
  const TTovrelPalette& Palette() const { return FPalette; }
  TWarningPanel& PanelWarning() const { return *FPanelWarning; }

  int GetMonthCode() const { return FMonthCode; }
  // A new value: TidyUp, store, Refresh.
  void SetMonthCode(int32_t AValue);
  int GetSubCode() const { return FSubCode; }
  void SetSubCode(int32_t AValue);
  // Empty for no month; else a blank and the month as "mmm yy" (" Mar 21").
  std::string GetMonthAsString() const;
  // The selected object as a stored object; null when there is none or it is of another kind.
  TStoreObject* GetStoreObject() const;
  bool GetLocked() const { return FLocked; }
  // A new value is stored; with an object selected the view refreshes.
  void SetLocked(bool AValue);
  bool GetEditable() const { return FEditable; }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }
  // The warning strip's height while it shows, else 0.
  int GetWarningHeight() const;
  const std::string& GetFrameCaption() const { return FFrameCaption; }

  // Why the page's commands are disabled while it is locked, for their tooltips; empty while it is not locked.
  std::string LockedReason() const;
  // The button's tooltip: ACaption, and while the button is disabled by the lock, why.
  void ExplainButton(TPanelButton& AButton, const std::string& ACaption) const;
  // Passes a warning to the strip; when the strip takes it and was empty before, the top bars are stacked again.
  bool Warn(const std::string& AText, const std::string& AHelpPage, bool AUrgent);
  // Stacks the top bars: header, warning strip, tool bar 1, tool bar 2, tool bar margin.
  void ArrangeBars();
  // Enables "Print Preview..." and "Copy Image to Clipboard" by APicture, "Export to CSV..." and "Copy Text to
  // Clipboard" by AText (the print button's menu and the actions).
  void EnableOutputs(bool APicture, bool AText);
  // The plain look of cells of the grids of frames that are not reports: no gradient, a black frame, the screen
  // text size.
  static void InitBasicCell1(TReportCell& ACell);
  // The screen text size of the settings store ("ScreenText", at least 8); 8 without a store.
  static int ScreenTextSize();

  void itmEditTitleClick();
  void WarningHelpClick(TWarning& AWarning);
  void btnHelpClick();
  void btnExpandClick();
  void btnDairyClick();
  void btnPrintSetupClick();
  void OnEnterControl() {}
  void mnuDisplayHeaderPopup();

  // Print blocks: the rectangles of a block of AWidth × AHeight content pixels at ADpi with the frame's switches,
  // and its furniture.
  TPrintRects LayoutPrintRects(int AWidth, int AHeight, int ADpi, bool AHeader, bool ATopMargin, bool ABottomMargin,
                               bool ALogos, bool AVersion) const;
  void DrawPrintFrame(TQtCanvas& ACanvas, int ADpi, bool AVersion, const TPrintRects& ARects) const;
  void DrawLogo2(TQtCanvas& ACanvas, const TRect& ARect) const;

  // Scales a control (and, through the children, those inside it) from the text size AOld to ANew: position and
  // size by ANew / AOld, fonts by ANew - AOld; a nested display frame rescales itself; the items of a button bar
  // are left alone.
  void ScaleControl(QWidget& AControl, int AOld, int ANew);
  static void ScaleAxisFonts(TPlotFrame& APlot, int ADelta);

  // Runs AWork with the screen text size set for printing, the controls laid out for it, and restored afterwards,
  // also when AWork throws.
  void WithPrintTextSize(const std::function<void()>& AWork);

  int32_t FTag1 = 0;
  int32_t FActivityCode = 0;
  int FFixedWidth = 0;
  int FFixedHeight = 0;
  bool FHosted = false;
  bool FSuppressDblPrinting = true;
  bool FExportAsTXT = false;
  bool FShowExport = true;
  bool FShowExpand = false;
  bool FAllowRename = true;
  bool FUnitAware = false;
  bool FFinancial = false;
  bool FTenDaily = false;
  bool FRefreshByMonth = false;
  double FPrintDate = 0;  // day number; 0 until printed
  int FLastScale = 8;     // the text size the controls are laid out for
  TColorTheme FLastTheme = ctGray;
  bool FPrintWithTopMargin = true;
  bool FPrintWithBottomMargin = true;
  bool FPrintWithHeader = true;
  bool FPrintWithLogo1 = true;
  bool FPrintWithLogo2 = false;

  THelpEvent OnHelp;
  // Asks the host to select an object and show its view of a view-menu caption (the main window selects it in its
  // tree); a frame the host has not given it does nothing. A window this frame opens gets it too.
  using TShowViewEvent = std::function<void(TUndoObject* AObject, const std::string& AView)>;
  TShowViewEvent OnShowView;
  TNotifyEvent OnExpand;
  TNotifyEvent OnFileNew;
  TNotifyEvent OnFileOpen;
  TNotifyEvent OnFileSave;
  TNotifyEvent OnFileClose;
  TNotifyEvent OnRefresh;
  TNotifyEvent OnNewFrame;

  QLabel* imgExpand = nullptr;
  TCustomPanel* pnlToolBar1 = nullptr;
  TPanelFrame* pnlButtons11 = nullptr;
  TPanelButton* btnPrint11 = nullptr;
  TCustomPanel* pnlToolBar2 = nullptr;
  TPanelFrame* PanelFrameSubToolBar = nullptr;
  TCustomPanel* pnlToolBarMargin = nullptr;
  TCustomPanel* pnlDisplayBack = nullptr;
  QLabel* imgLogo2 = nullptr;
  TBitmapImageList ImageListExpand;
  TBitmapImageList ImageListPrint11;

  QMenu* mnuExport = nullptr;
  QMenu* mnuPrint1 = nullptr;
  QMenu* mnuPrint11 = nullptr;
  QMenu* mnuPrint11a = nullptr;
  QMenu* mnuDisplayHeader = nullptr;  // null unless the diagnostic feature was on at creation
  QAction* itmHelpPageName = nullptr;
  QAction* actPrintPreview = nullptr;
  QAction* actExportCSV = nullptr;
  QAction* actCopyImage = nullptr;
  QAction* actCopyText = nullptr;
  QAction* itmPrintPreview11a = nullptr;
  QAction* itmExport11a = nullptr;
  QAction* itmCopyImage11a = nullptr;
  QAction* itmCopyText11a = nullptr;
  QAction* itmEditTitle11a = nullptr;

protected:
  // The last step of every frame class's construction, once its controls exist: owned edit panels take the
  // read-only colour and owned panel buttons the palette's button-down face as their down colour.
  void Loaded();
  void PassHooksTo(TViewFrame& AFrame) const override;
  // A second tool-bar button, of the print button's size, to its right in the widened print panel. The panel owns it.
  TPanelButton* AddButtonBesidePrint();
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

  int32_t FMonthCode = 0;  // year × 100 + month; 0 none
  int32_t FSubCode = 0;
  bool FLocked = false;
  bool FEditable = false;
  bool FExpanded = false;
  std::string FFrameCaption;  // the frame's own caption text; no part of the program sets it

private:
  void TitleChange();
  void ScaleFonts(QWidget& AControl, int ADelta, int AOld, int ANew);
  void ColourControls(QWidget& AParent);

  std::unique_ptr<TFrameTitle> FTitle;
  TTovrelPalette FPalette;
  TWarningPanel* FPanelWarning = nullptr;  // a child of the frame
};
