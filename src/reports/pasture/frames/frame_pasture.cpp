/*
 * Joins a cover frame, a growth frame and, when its class is found, a measurements frame into one
 * page. Refresh derives the plan and farm from the selection, gives the parts the same object, and
 * sets what is visible from FAlwaysShowPGR and FShowGrowthRate; FrameResize then puts the growth
 * part into the upper or the lower panel. The buttons just change FShowGrowthRate and refresh,
 * while FAlwaysShowPGR is read back from the stored settings on a refresh and so must be stored
 * before one. Printing, export and text copy take the cover part first, then the growth part.
 */
#include "reports/pasture/frames/frame_pasture.h"

#include <QEvent>

#include <sstream>

#include "common/app/tovrel_persist.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "frames/base/frame_class_lookup.h"
#include "frames/base/view_frame_class.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/clipboard/clipboard.h"
#include "platform/console/atomic_file_writer.h"
#include "platform/console/output_error.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/prompt/message_prompt.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_pasture_growth2.h"
#include "reports/pasture/pasture_covers_layout.h"

namespace {

constexpr int kPastureGrowthHeight = 183;   // pixels, the growth part's panel above the cover part
constexpr int kPastureEventsHeight = 264;   // pixels, the lower panel
constexpr int kPastureToolBarHeight = 24;   // pixels
constexpr int kPastureButtonsWidth = 337;   // pixels
constexpr int kPastureMeasureWidth = 144;   // pixels
constexpr int kPastureGrowthWidth = 110;    // pixels
constexpr int kPastureSplitterSize = 3;     // pixels
constexpr int kPastureMinPanel = 20;        // pixels
const char* const kPasturePanelKey = "Pasture";
const char* const kPastureAlwaysShowPGR = "AlwaysShowPGR";

TCustomPanel* NewPanel(QWidget* AParent, TAlign AAlign) {
  auto* panel = new TCustomPanel(AParent);
  panel->SetAlign(AAlign);
  panel->SetBevelOuter(bvNone);
  return panel;
}

// Moves AWidget from whatever holds it into AParent's aligned layout, keeping it shown or hidden.
void MoveInto(QWidget& AWidget, QWidget& AParent) {
  // FrameResize comes here on every resize, so a widget that is already in place must not be
  // reparented again.
  if (AWidget.parentWidget() == &AParent) return;
  // Qt hides a widget when its parent changes, so the state is read first and put back at the end.
  // isHidden tells the widget's own flag; isVisible would also be false whenever the page around
  // it is not on screen.
  const bool visible = !AWidget.isHidden();
  AWidget.setParent(&AParent);
  // A new parent alone does not put the widget under the layout's control; it has to be added as
  // well.
  if (auto* layout = dynamic_cast<TAlignLayout*>(AParent.layout())) layout->addWidget(&AWidget);
  AWidget.setVisible(visible);
}

// Gives AFrame AObject, refreshing it when it already had it.
void ShowObject(TFrameDisplay& AFrame, TUndoObject* AObject, bool ALocked) {
  // The lock goes first, so that the refresh below already sees it.
  AFrame.SetLocked(ALocked);
  if (AFrame.GetSelObject() == AObject)
    AFrame.Refresh();
  else
    AFrame.SetSelObject(AObject);
}

}  // namespace

TFramePasture::TFramePasture(QWidget* AOwner) : TFrameDisplay(AOwner) {
  pnlEvents = NewPanel(pnlDisplayBack, alBottom);
  pnlEvents->resize(pnlEvents->width(), kPastureEventsHeight);
  pnlEvents->setMinimumHeight(kPastureMinPanel);
  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alBottom);
  Splitter1->SetMinSize(kPastureMinPanel);
  Splitter1->resize(Splitter1->width(), kPastureSplitterSize);
  Splitter1->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(cl3DLight);
    ACanvas.FillRect(ARect);
  };
  Splitter1->OnMoved = [this](TSplitterControl&) { Splitter1Moved(); };
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);
  pnlTop = NewPanel(pnlDisplayBack, alClient);
  pnlGrowth = NewPanel(pnlTop, alTop);
  pnlGrowth->resize(pnlGrowth->width(), kPastureGrowthHeight);
  pnlGrowth->hide();
  pnlCover = NewPanel(pnlTop, alClient);
  // Dragging the splitter changes the size of pnlCover but not of the page, so the page watches
  // the panel to learn of it.
  pnlCover->installEventFilter(this);

  pnlExtraToolBar = NewPanel(pnlEvents, alTop);
  pnlExtraToolBar->resize(pnlExtraToolBar->width(), kPastureToolBarHeight);
  PanelFrame1 = new TPanelFrame(pnlExtraToolBar);
  PanelFrame1->SetAlign(alLeft);
  PanelFrame1->resize(kPastureButtonsWidth, kPastureToolBarHeight);
  btnMeasurements = new TPanelButton(PanelFrame1);
  btnMeasurements->SetAlign(alLeft);
  btnMeasurements->resize(kPastureMeasureWidth, kPastureToolBarHeight);
  btnMeasurements->SetCaption("Cover Measurements");
  btnMeasurements->SetOnClick([this](QWidget&) { btnMeasurementsClick(); });
  btnGrowthRate = new TPanelButton(PanelFrame1);
  btnGrowthRate->SetAlign(alLeft);
  btnGrowthRate->resize(kPastureGrowthWidth, kPastureToolBarHeight);
  btnGrowthRate->SetCaption("Growth Rate");
  btnGrowthRate->SetOnClick([this](QWidget&) { btnGrowthRateClick(); });

  // The parts.
  FFrameCover = new TFrameCover2b(pnlCover);
  TAlignLayout::SetAlign(*FFrameCover, alClient);
  FFrameCover->SetShowPGR(false);
  FFrameCover->Show().SetActive(false);
  FFrameCover->OnShowChange = [this] { FrameResize(); };
  // The growth part is refreshed when the cover part's months change, but not before it has been
  // given an object.
  FFrameCover->OnMonthsChange = [this] {
    if (FFrameGrowth->GetSelObject()) FFrameGrowth->Refresh();
  };
  FFrameGrowth = new TFramePastureGrowth2(pnlEvents);
  TAlignLayout::SetAlign(*FFrameGrowth, alClient);
  FFrameGrowth->SetHide(false);
  FFrameGrowth->pnlShowHide->hide();
  // FFrameMeasure stays null when the lookup or the cast gives nothing, so Refresh and
  // RefreshColor test it before use.
  if (const TViewFrameClass* measureClass = FindFrameClass("TFrameCoverEvents")) {
    FFrameMeasure = dynamic_cast<TFrameDisplay*>(measureClass->Create(pnlEvents));
    if (FFrameMeasure) TAlignLayout::SetAlign(*FFrameMeasure, alClient);
  }

  Title().SetHelpPage("pasture");
  Title().UID = 336;
  pnlHeader->hide();
  Loaded();
}

TFramePasture::~TFramePasture() {
  // The filter goes first, so that a resize of pnlCover while the parts are being deleted no
  // longer reaches FrameResize. Each deleted part removes itself from its Qt parent, which
  // therefore does not delete it a second time.
  pnlCover->removeEventFilter(this);
  delete FFrameMeasure;
  FFrameMeasure = nullptr;
  delete FFrameGrowth;
  FFrameGrowth = nullptr;
  delete FFrameCover;
  FFrameCover = nullptr;
}

const TViewFrameClass& TFramePasture::FramePastureClass() {
  static const TViewFrameClass kClass{"TFramePasture", [](QWidget* AOwner) { return new TFramePasture(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFramePasture::GetFrameClass() const { return FramePastureClass(); }

bool TFramePasture::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // The event is only observed: it still goes on to the base class, whose answer is returned.
  if (AWatched == pnlCover && AEvent->type() == QEvent::Resize) FrameResize();
  return TFrameDisplay::eventFilter(AWatched, AEvent);
}

void TFramePasture::Refresh() {
  Title().SetPageName("Cover");
  TFrameDisplay::Refresh();
  TUndoObject* selection = GetSelObject();
  // A null selection gets '?', which matches none of the branches. FPlan is replaced only when a
  // plan is found, so otherwise the page stays on the plan it had.
  const char code = selection ? selection->GetCode() : '?';
  auto* block = code == 'B' ? dynamic_cast<TPastoralBlock*>(selection) : nullptr;
  if (code == 'B') {
    if (TPlan* plan = TPlan::GetOwnerPlan(selection)) FPlan = plan;
  } else if (code == 'F') {
    if (auto* farm = dynamic_cast<TFarm*>(selection); farm && farm->GetPlan()) FPlan = farm->GetPlan();
  } else if (code == 'P') {
    if (auto* plan = dynamic_cast<TPlan*>(selection)) FPlan = plan;
  }
  // Derived anew from FPlan each time, so the farm cannot lag behind the plan; without a plan it
  // is null.
  FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->GetFarm()) : nullptr;

  // The stored value replaces FAlwaysShowPGR on each refresh, so setting the field alone would not
  // last. Without a settings store the field and the panel keep their present state.
  if (TTovrelPersist* persist = FindPersist()) {
    persist->LoadPanel(*pnlEvents, kPasturePanelKey);
    FAlwaysShowPGR = persist->GetAsBool(kPastureAlwaysShowPGR);
  }
  // The page's own header stays hidden after the base refresh too; the cover part's header is
  // shown below unless the page is a miniature.
  pnlHeader->hide();

  // A block is shown itself; a farm, a plan or a block that fails the cast falls back to FFarm,
  // which may be null.
  TUndoObject* shown = block ? static_cast<TUndoObject*>(block) : static_cast<TUndoObject*>(FFarm);
  ShowObject(*FFrameGrowth, shown, GetLocked());
  if (FFrameMeasure) ShowObject(*FFrameMeasure, shown, GetLocked());
  ShowObject(*FFrameCover, shown, GetLocked());
  FFrameCover->pnlHeader->setVisible(!GetMiniature());

  const TPastureCoversLayout layout = PastureCoversLayout(FAlwaysShowPGR, FShowGrowthRate);
  pnlExtraToolBar->setVisible(layout.ShowButtons);
  btnMeasurements->SetDown(!FShowGrowthRate);
  btnGrowthRate->SetDown(FShowGrowthRate);
  if (FFrameMeasure) FFrameMeasure->setVisible(layout.MeasureVisible);
  FFrameGrowth->setVisible(layout.GrowthVisible);
  pnlEvents->setVisible(layout.LowerVisible);
  Splitter1->setVisible(layout.LowerVisible);
  // Placing the growth part comes last: MoveInto keeps the shown or hidden state that was set just
  // above.
  FrameResize();
}

void TFramePasture::RefreshColor() {
  TFrameDisplay::RefreshColor();
  if (FFrameCover) FFrameCover->RefreshColor();
  if (FFrameGrowth) FFrameGrowth->RefreshColor();
  if (FFrameMeasure) FFrameMeasure->RefreshColor();
  pnlExtraToolBar->SetColor(Palette().Background().Face());
}

void TFramePasture::FrameResize() {
  TFrameDisplay::FrameResize();
  // Giving pnlGrowth a new height resizes pnlCover, and the event filter then calls this method
  // again. PlaceGrowth ends that loop by resizing only when the height differs.
  PlaceGrowth(FAlwaysShowPGR);
}

void TFramePasture::PlaceGrowth(bool AOnTop) {
  if (AOnTop) {
    const int height = PastureGrowthTopHeight(pnlTop->height());
    if (pnlGrowth->height() != height) pnlGrowth->resize(pnlGrowth->width(), height);
    pnlGrowth->show();
    MoveInto(*FFrameGrowth, *pnlGrowth);
  } else {
    pnlGrowth->hide();
    MoveInto(*FFrameGrowth, *pnlEvents);
  }
}

void TFramePasture::SetAlwaysShowPGR(bool AValue) {
  if (AValue == FAlwaysShowPGR) return;
  FAlwaysShowPGR = AValue;
  // Stored before the Refresh below, which reads the setting back and would otherwise restore the
  // old value.
  GetPersist().SetAsBool(kPastureAlwaysShowPGR, AValue);
  pnlExtraToolBar->setVisible(!AValue);
  // Drops the button choice, so that the lower panel is on the measurements when the setting is
  // later turned off.
  if (AValue) FShowGrowthRate = false;
  FrameResize();
  Refresh();
}

void TFramePasture::btnMeasurementsClick() {
  FShowGrowthRate = false;
  Refresh();
}

void TFramePasture::btnGrowthRateClick() {
  FShowGrowthRate = true;
  Refresh();
}

void TFramePasture::Splitter1Moved() {
  // Saved under the key that Refresh loads from, so the next refresh keeps the dragged height.
  if (TTovrelPersist* persist = FindPersist()) persist->SavePanel(*pnlEvents, kPasturePanelKey);
}

void TFramePasture::btnPrintClick() {
  WithPrintTextSize([this] {
    printing::TPrintInfo& queue = printing::GetPrintInfo();
    // The parts are queued only when the queue is ready or the page is hosted; otherwise the click
    // just brings up the preview with what it holds.
    if (queue.Ready || FHosted) {
      FFrameCover->AddToPrintQueue(true);
      FFrameGrowth->AddToPrintQueue(true);
      // With Ready cleared, another click on a page that is not hosted does not queue the same two
      // items again.
      if (FSuppressDblPrinting) queue.Ready = false;
    }
    TfrmPrintPreview& preview = GetPrintPreview();
    // Showing a window that is already visible does nothing in Qt, so an open preview is updated
    // by calling FormShow directly.
    if (preview.isVisible())
      preview.FormShow();
    else
      preview.show();
  });
}

void TFramePasture::ExportToFile(std::ostream& AFile, bool ADataOnly) {
  FFrameCover->ExportToFile(AFile, ADataOnly);
  FFrameGrowth->ExportToFile(AFile, ADataOnly);
}

void TFramePasture::ExportTo(const std::string& AFileName) {
  // The whole text is built in memory first, so a failure while the parts write their tables
  // happens before the target file is touched.
  std::ostringstream text;
  ExportToFile(text, false);
  const std::string bytes = text.str();
  TAtomicFileWriter::Write(AFileName, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

void TFramePasture::itmExportClick() {
  const std::string suggested = PastureExportFileName(GetDisplayCaption());
  TFileDialogOptions options;
  options.Title = "Export As...";
  options.Filter = "Comma-delimited Text (*.csv)|*.csv";
  options.DefaultExt = "csv";
  options.FileName = suggested;
  const std::optional<std::string> chosen = GetFileDialogs().Save(options);
  // An empty result means that the dialog was cancelled, and nothing is written.
  if (!chosen) return;
  try {
    ExportTo(*chosen);
  } catch (const TOutputError&) {
    GetMessagePrompt().Show("Could not write to this file (" + suggested + ").  \r\rIt may in use by Excel or some other program.",
                            TPromptKind::Error, {TPromptButton::OK});
  }
}

void TFramePasture::itmCopyTextClick() {
  // Each part can only put its text on the clipboard, so the cover text is read back before the
  // growth part overwrites it. Texts "a" and "b" end up as "a\rb".
  FFrameCover->CopyTextToClipboard();
  const std::string cover = GetClipboard().GetText();
  FFrameGrowth->CopyTextToClipboard();
  const std::string growth = GetClipboard().GetText();
  GetClipboard().SetText(cover + "\r" + growth);
}
