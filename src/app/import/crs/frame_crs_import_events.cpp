/*
 * Shows the import's outcome for review and lets the user edit the selected event before
 * finishing. LoadAll fills FGrid from the import, and the table's handlers read FGrid whenever a
 * cell is needed. Entering a cell sets FSelEvent, and ShowSelEvent then fits the right side to it:
 * a sale or purchase editor, or nothing. The grid, the selection and the editor share pointers to
 * the same events, so the editor is freed before the import is let go.
 */
#include "app/import/crs/frame_crs_import_events.h"

#include <QLabel>

#include <algorithm>

#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/report_cell_id.h"
#include "frames/events/base/frame_event_properties.h"
#include "frames/events/editors/frame_purchase.h"
#include "frames/events/editors/frame_sale.h"
#include "import/crs/crs_import.h"
#include "import/crs/crs_record.h"
#include "model/events/dispose_event.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kCRSReviewHeading = 0xD2DADD;  // red 221, green 218, blue 210
constexpr TColour kCRSReviewHeadingFrame = 0x808080;
constexpr TColour kCRSReviewCell = 0xD6F7FE;  // red 254, green 247, blue 214
constexpr TColour kCRSReviewCellFrame = 0x8CB4D2;  // red 210, green 180, blue 140
constexpr TColour kCRSReviewDarkRed = 0x0000B0;
constexpr TColour kCRSReviewBlack = 0x000000;
constexpr int kCRSReviewEditorWidth = 400;  // pixels, until the window sets it
constexpr int kCRSReviewSplitterSize = 3;

const char* const kCRSReviewNote =
    "Any listed Tovrel planned events will be deleted and replaced with Cashmanager RURAL events. If you do not want "
    "a Tovrel planned event to be deleted, select the event and give it a date in the future. All actual sale and "
    "purchase events should be entered in Cashmanager RURAL.";

// The texts mark a line break with "\r", which the label needs as "\n".
QString CRSReviewLabelText(const std::string& AText) {
  QString text = QString::fromStdString(AText);
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

void CRSReviewFont(QWidget& AWidget, int ASize) {
  QFont font = AWidget.font();
  font.setFamily(QStringLiteral("Arial"));
  font.setPointSize(ASize);
  AWidget.setFont(font);
}

// InheritsFrom accepts descendants too, so each kind of disposal counts, not just one class.
bool CRSStockOut(const TMobEvent& AEvent) { return AEvent.InheritsFrom(TDisposeEvent::ClassInfo()); }

}  // namespace

TFrameCRSImportEvents::TFrameCRSImportEvents(QWidget* AOwner) : TFrameReport(AOwner) {
  // The frame keeps the report's table but none of its header and tool bars, since the import
  // window brings its own buttons.
  SetShowPopout(false);
  pnlHeader->hide();
  for (TCustomPanel* bar : {pnlToolBar1, pnlToolBar2, pnlToolBarMargin, pnlGapBelowToolBar})
    if (bar) bar->hide();
  const int size = ScreenTextSize();
  CRSReviewFont(*this, size);

  pnlClient1 = new TCustomPanel(pnlDisplayBack);
  pnlClient1->SetBevelOuter(bvNone);
  pnlClient1->SetAlign(alRight);
  pnlClient1->resize(kCRSReviewEditorWidth, pnlClient1->height());
  Splitter1 = new TSplitterControl(pnlDisplayBack);
  Splitter1->SetAlign(alRight);
  Splitter1->resize(kCRSReviewSplitterSize, Splitter1->height());
  pnlDisplayBack->AlignLayout().addWidget(Splitter1);
  pnlReinstate = new TCustomPanel(pnlClient1);
  pnlReinstate->SetBevelOuter(bvNone);
  pnlReinstate->SetAlign(alBottom);
  // The height follows the text size so that the wrapped text has room: size 10 gives 100 pixels.
  pnlReinstate->resize(pnlReinstate->width(), size * 10);
  pnlReinstate->SetBorderWidth(4);
  lblReinstate = new QLabel(pnlReinstate);
  lblReinstate->setWordWrap(true);
  lblReinstate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CRSReviewFont(*lblReinstate, size);
  TAlignLayout::SetAlign(*lblReinstate, alClient);
  pnlReinstate->AlignLayout().addWidget(lblReinstate);
  pnlClient = new TCustomPanel(pnlClient1);
  pnlClient->SetBevelOuter(bvNone);
  pnlClient->SetAlign(alClient);
  // The editor's panel stays hidden until ShowSelEvent has an event to put in it.
  pnlClient->hide();

  Panel2 = new TCustomPanel(PanelFrame);
  Panel2->SetBevelOuter(bvNone);
  Panel2->SetAlign(alBottom);
  Panel2->resize(Panel2->width(), size * 10);
  Panel2->SetBorderWidth(4);
  Label3 = new QLabel(QString::fromUtf8(kCRSReviewNote), Panel2);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CRSReviewFont(*Label3, size);
  TAlignLayout::SetAlign(*Label3, alClient);
  Panel2->AlignLayout().addWidget(Label3);

  TQuorReport& grid = *QuorReport;
  grid.Title().SetRowCount(0);
  grid.SetPaging(rpNone);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(3);
  group.Data().SetColCount(3);
  // No data rows until LoadAll; the handlers below can then be attached before there is an import.
  group.Data().SetRowCount(0);
  // The handlers capture this frame and look up FGrid at the time of the call, so a refilled grid
  // needs just a new row count and a repaint.
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeadCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawDataCell(ACell); };
  group.Data().Events().OnEnterCell = [this](TQuorReport&, TReportCellID& ACell) {
    SelectCell(ACell.Row(), ACell.Col());
  };
  Loaded();
}

TFrameCRSImportEvents::~TFrameCRSImportEvents() {
  // The editor goes first: it may still point at an event of the grid.
  FreeEditor();
}

const TViewFrameClass& TFrameCRSImportEvents::FrameCRSImportEventsClass() {
  // Built once, on the first call. Frame classes are told apart by the address of this object, as
  // ShowSelEvent does with its editors, so it must stay a single static.
  static const TViewFrameClass kClass{"TFrameCRSImportEvents",
                                      [](QWidget* AOwner) { return new TFrameCRSImportEvents(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCRSImportEvents::GetFrameClass() const { return FrameCRSImportEventsClass(); }

// Does nothing without an editor, so it may be called at any time. The editor lets go of its event
// before it is deleted, and the null pointer tells ShowSelEvent to build a new one.
void TFrameCRSImportEvents::FreeEditor() {
  if (!FEditor) return;
  FEditor->ClearSelObject();
  delete FEditor;
  FEditor = nullptr;
}

void TFrameCRSImportEvents::Reset() {
  // The editor goes before the grid and the import, because it may hold one of their events.
  FreeEditor();
  FData = nullptr;
  FSelEvent = nullptr;
  FGrid = TCRSEventGrid();
  pnlClient->hide();
  QuorReport->GetGroups(0).Data().SetRowCount(0);
}

void TFrameCRSImportEvents::LoadAll() {
  if (FData) FGrid.Fill(*FData);
  else FGrid = TCRSEventGrid();
  QuorReport->GetGroups(0).Data().SetRowCount(FGrid.RowCount());
  // The old selection may point at an event that is no longer in the refilled grid, so it is
  // dropped before a new one is picked.
  FSelEvent = nullptr;
  if (FGrid.Count() > 0) {
    QuorReport->SelectCell(0, btData, 1, 0, false, true);
    // The first mob may have events to delete but none added; then no event is picked here.
    if (!FGrid.GetMob(0).Added.empty()) FSelEvent = FGrid.GetMob(0).Added.front();
  }
  // Called even with no selection, since that is what hides the panels and frees a leftover
  // editor.
  ShowSelEvent();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameCRSImportEvents::Refresh() {
  TFrameReport::Refresh();
  // Hidden again after the base refresh, so that the header stays away whatever that call did.
  pnlHeader->hide();
  // The row count is set from the grid as it stands; the grid itself is refilled by LoadAll alone.
  QuorReport->GetGroups(0).Data().SetRowCount(FGrid.RowCount());
  QuorReport->Invalidate();
  QuorReport->update();
  if (FEditor) FEditor->Refresh();
}

void TFrameCRSImportEvents::GetHeadCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  ACell.SetGradientFill(false);
  ACell.SetBevel(false);
  ACell.SetBold(false);
  ACell.Frame().SetColor(kCRSReviewHeadingFrame);
  ACell.SetColor(kCRSReviewHeading);
  const int row = ACell.Row(), col = ACell.Col();
  if (col == 0) {
    ACell.SetColWidth(1.2);
    if (row == 0) {
      ACell.SetText("Mob");
      // The mob heading covers both heading rows, so row 1 of this column gets no text of its own.
      ACell.SetRowSpan(2);
    }
    return;
  }
  if (col == 1) ACell.SetColWidth(1.5);
  if (row == 0) {
    ACell.SetBold(true);
    // The lower edge here and the upper edge in row 1 are both hidden, so the two rows read as one
    // heading.
    ACell.Frame().Bottom().Hide();
    // The import supplies the wording for the added events; before there is one, the heading reads
    // "To be added".
    ACell.SetText(col == 1 ? "To be " + (FData ? FData->Records.AddedString() : std::string("added"))
                           : std::string("To be deleted"));
  } else {
    ACell.SetSize(8);
    ACell.Frame().Top().Hide();
    ACell.SetText(col == 1 ? "CMR Actual Events" : "Tovrel Planned Events");
  }
}

// The frame is black around the outside of the table and tan between the cells, so each edge is
// tested separately.
void TFrameCRSImportEvents::GetDataCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  const int row = ACell.Row(), col = ACell.Col();
  ACell.SetBold(false);
  ACell.SetGradientFill(false);
  ACell.SetState(csSelectable);
  ACell.SetColor(kCRSReviewCell);
  ACell.Frame().SetColor(kCRSReviewCellFrame);
  if (row == 0) ACell.Frame().Top().SetColor(kCRSReviewBlack);
  if (col == 2) ACell.Frame().Right().SetColor(kCRSReviewBlack);
  const int span = FGrid.CellSpan(row, col);
  // A spanning cell touches the bottom when its last row does: in a grid of 5 rows, a cell at row
  // 3 spanning 2 gives 3 + 2 >= 5. A span below 1 counts as one row.
  if (row + std::max(span, 1) >= FGrid.RowCount()) ACell.Frame().Bottom().SetColor(kCRSReviewBlack);
  ACell.SetAlignment(caLeft);
  ACell.SetShrinkText(false);
  if (col == 0) ACell.SetColWidth(1.2);
  if (col == 1) ACell.SetColWidth(1.5);
  if (span > 1) ACell.SetRowSpan(span);
  ACell.SetText(FGrid.CellText(row, col));
  const TMobEvent* event = FGrid.CellEvent(row, col);
  // Only an added disposal needs its caption in two colours; the other cells are left to the
  // grid's own drawing.
  ACell.SetOwnerDraw(col == 1 && event && CRSStockOut(*event));
}

void TFrameCRSImportEvents::DrawDataCell(TReportCellDraw& ACell) {
  const TMobEvent* event = FGrid.CellEvent(ACell.Row(), ACell.Col());
  // The cell without its text: the captions below are its text.
  if (event) ACell.SetText("");
  ACell.Draw();
  if (!event) return;
  // The CRS caption in dark red, the dated caption over it in black: only its " [CMR n]" tail stays red.
  ACell.SetTextColor(kCRSReviewDarkRed);
  ACell.SetText(FGrid.CellText(ACell.Row(), ACell.Col()));
  ACell.DrawText();
  ACell.SetTextColor(0);
  // The black text must be the beginning of the red one, drawn from the same place in the same
  // font. A caption that differed earlier would show both texts over each other.
  ACell.SetText(event->GetDatedCaption());
  ACell.DrawText();
}

// A cell without an event gives null, which clears the right side instead of keeping the previous
// event there.
void TFrameCRSImportEvents::SelectCell(int ARow, int ACol) {
  FSelEvent = FGrid.CellEvent(ARow, ACol);
  ShowSelEvent();
}

void TFrameCRSImportEvents::ShowSelEvent() {
  pnlDisplayBack->SetColor(clBtnFace);
  // Without a selection both panels go and the editor is freed, so it cannot keep an event the
  // user has left.
  if (!FSelEvent) {
    pnlClient->hide();
    pnlReinstate->hide();
    FreeEditor();
    return;
  }
  pnlClient->show();
  const TMobEventType type = FSelEvent->GetEventType();
  // An event that is neither a sale nor a purchase has no editor; the text under the panel is
  // still updated for it.
  const TViewFrameClass* wanted = type == etSale       ? &TFrameSale::FrameSaleClass()
                                  : type == etPurchase ? &TFramePurchase::FramePurchaseClass()
                                                       : nullptr;
  // This also shows the text's panel again if an earlier empty selection hid it.
  UpdateReinstateText();
  // An editor of the right class is kept and just given the new event. Going from a sale to a
  // purchase, or to a type without an editor, removes it.
  if (FEditor && &FEditor->GetFrameClass() != wanted) {
    // TidyUp has to come first, while the editor still has its event; FreeEditor takes that away.
    FEditor->TidyUp();
    FreeEditor();
  }
  if (wanted && !FEditor) {
    if (type == etSale) FEditor = new TFrameSale(pnlClient);
    else FEditor = new TFramePurchase(pnlClient);
    FEditor->SetMiniature(true);
    // A new date can decide whether a planned event is deleted, so the text follows each edit. The
    // editor is freed in this frame's destructor, so the captured pointer stays valid for as long
    // as the editor lives.
    FEditor->OnEditDate = [this](TFrameEventProperties&) { UpdateReinstateText(); };
    FEditor->show();
  }
  if (FEditor) {
    // Done for a new and a reused editor alike; the lock is lifted once the event is in place.
    FEditor->SetSelObject(FSelEvent);
    FEditor->SetLocked(false);
  }
}

void TFrameCRSImportEvents::UpdateReinstateText() {
  if (!FSelEvent) return;
  // The text is set even while its panel is hidden, so the two never disagree when it is shown.
  pnlReinstate->setVisible(CRSReinstateVisible(*FSelEvent));
  FReinstateText = CRSReinstateText(*FSelEvent);
  // FReinstateText keeps its "\r" line breaks; the label gets a converted copy.
  lblReinstate->setText(CRSReviewLabelText(FReinstateText));
}
