/*
 * Runs one in-cell edit at a time, from opening to handing over the result. Activate lets the
 * band's callbacks fill a private cell object and, for text and combo styles, lays the edit box
 * over that cell; DeActivate hides the box and, if asked to save, passes the cell to OnAfterEdit.
 * The box's key and mouse handlers either close the edit or forward the key to the report. Band,
 * column, row, group and host panel must be set before Activate, which reads them. FActive marks
 * an open edit, so a second close without a new opening saves nothing.
 */
#include "controls/grid/quor_report_edit.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cctype>

#include "common/text/typed_digits.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/report_cell_draw.h"
#include "controls/grid/tab_edit.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"
#include "platform/timer/timer_factory.h"
#include "platform/window/screen.h"

namespace {

constexpr int kEditButtonWidth = 15;  // pixels the cell's button keeps free

// Opening, focusing, reading and saving all branch on this test, so a style added here gets the
// edit box in each of those steps.
bool IsEditedTextStyle(TCellStyle AStyle) { return AStyle == csText || AStyle == csCombo; }

std::string LowerEditText(std::string AText) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // signed char gives for bytes above 127.
  std::transform(AText.begin(), AText.end(), AText.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return AText;
}

}  // namespace

TQuorReportEdit::TQuorReportEdit(TQuorReport* AReport)
    : FCell(std::make_unique<TReportCellDraw>(AReport)), FEdit(std::make_unique<TTabEdit>()), FReport(AReport) {
  FEdit->setFont(MakeQFont(TFont{"Arial", 8}, 96));
  FEdit->setFocusPolicy(Qt::ClickFocus);  // never reached by the focus chain
  FEdit->hide();
  FEdit->OnKeyDown = [this](int& AKey, TShiftState AShift) { EditKeyDown(AKey, AShift); };
  FEdit->OnKeyPress = [](char& AKey) {
    // Return and Escape were already acted on in EditKeyDown; zeroing the character marks it as
    // used.
    if (AKey == 9 || AKey == 13 || AKey == 27) AKey = 0;
  };
  FEdit->OnKeyUp = [this](int& AKey, TShiftState) { EditKeyUp(AKey); };
  FEdit->OnClick = [this] { EditClick(); };
  FEdit->OnDblClick = [this] { EditDblClick(); };
  Reset();
}

TQuorReportEdit::~TQuorReportEdit() = default;

std::string TQuorReportEdit::Asstring() const {
  if (IsEditedTextStyle(FCell->Style())) return FEdit->text().toStdString();
  if (FCell->Style() == csCheckBox) return FText;
  return std::string();
}

// The timer does not exist before the first opening by the mouse, which counts as not running.
bool TQuorReportEdit::ClickTimerRunning() const { return FTimer && FTimer->IsActive(); }

void TQuorReportEdit::SetHost(TPaintPanel* APanel) {
  FParent = APanel;
  if (FEdit->parentWidget() != APanel) {
    // Qt hides a widget when its parent changes, so the visibility is noted first and restored
    // afterwards.
    const bool visible = FEdit->isVisible();
    FEdit->setParent(APanel);
    FEdit->setVisible(visible);
  }
}

void TQuorReportEdit::Reset() {
  // With FActive cleared, a later DeActivate has nothing to save, so typed text is dropped.
  FActive = false;
  FEdit->hide();
}

void TQuorReportEdit::SetFocus() {
  if (IsEditedTextStyle(FCell->Style()) && FEdit->isVisible() && FEdit->isEnabled()) FEdit->setFocus();
}

void TQuorReportEdit::Activate(bool AByMouse) {
  // FCol and FRow start at -1, so an editor that was never positioned cannot open. A refused
  // opening leaves the earlier state as it was.
  if (!FBand || FCol < 0 || FCol >= FBand->ColCount() || FRow < 0 || FRow >= FBand->RowCount()) return;
  TReportCellDraw& cell = *FCell;
  // The suffix box is measured with the report's own fonts on a scratch canvas: no window needs to be active.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  TQtCanvas canvas(painter, 96);
  // The canvas lives on this stack frame, so the cell has to let go of it before the function
  // returns.
  cell.SetCanvas(&canvas);
  cell.Reset();
  cell.SetCol(FCol);
  cell.SetRow(FRow);
  cell.SetGroup(FGroup);
  cell.SetBandType(FBand->BandType());
  cell.SetNeedsList(true);
  // OnGetCell runs second and so has the last word on what both callbacks set; FText is read after
  // both.
  if (const TCellNotifyEvent& editCell = FBand->Resolved(&TCellEvents::OnEditCell)) editCell(*FReport, cell);
  if (const TCellEvent& getCell = FBand->Resolved(&TCellEvents::OnGetCell)) getCell(*FReport, cell);
  FText = cell.Text();
  cell.SetNeedsList(false);
  cell.SetRect(FBand->GetCellRect(FCol, FRow, true));
  // Set for styles without an edit box too, since DeActivate calls OnAfterEdit only for an active
  // edit.
  FActive = true;
  if (IsEditedTextStyle(cell.Style())) {
    QPalette palette = FEdit->palette();
    palette.setColor(QPalette::Base, ToQColor(cell.Color()));
    palette.setColor(QPalette::Window, ToQColor(cell.Color()));
    FEdit->setPalette(palette);
    FEdit->SetAcceptTabs(FAcceptTabs);
    if (FParent && FEdit->parentWidget() != FParent) FEdit->setParent(FParent);
    FEdit->setText(QString::fromStdString(FText));
    FEdit->selectAll();
    // A cell 100 wide with a suffix of 20 leaves 79, or 64 with a button. If 15 or less is left,
    // the button takes nothing off.
    int width = cell.Width() - cell.SuffixWidth() - 1;
    if (FHasButton && width > kEditButtonWidth) width -= kEditButtonWidth;
    FEdit->setGeometry(cell.Left() + 1, cell.Top() + 1, std::max(width, 0), std::max(cell.Height() - 1, 0));
    FEdit->show();
    FEdit->raise();
    if (FEdit->isEnabled()) FEdit->setFocus();
    cell.SetEditorVisible(true);
  }
  cell.SetCanvas(nullptr);
  if (AByMouse) {
    if (!FTimer) {
      FTimer = GetTimerFactory().CreateTimer();
      FTimer->SetOnTimer([this] { FTimer->Stop(); });
    }
    // Set at each opening by the mouse, so a changed double-click interval applies from the next
    // press.
    FTimer->SetInterval(GetScreen().DoubleClickInterval());
    FTimer->Start();
  }
}

void TQuorReportEdit::DeActivate(bool ADoSave, bool ARefocus) {
  // Read before the focus moves below; after that the report could hold it merely because the box
  // gave it up.
  const bool refocus = ARefocus || FReport->hasFocus();
  FCell->SetEditorVisible(false);
  // Hiding the focused box would let Qt pass the focus on by itself, out of the report: the report takes it first.
  if (FEdit->hasFocus() && FReport->focusPolicy() != Qt::NoFocus && FReport->isEnabled()) FReport->setFocus();
  FEdit->hide();
  if (FActive) {
    // Cleared before the callback, so a DeActivate called from within OnAfterEdit does not save a
    // second time.
    FActive = false;
    if (ADoSave && FBand) {
      if (const TCellEditEvent& afterEdit = FBand->Resolved(&TCellEvents::OnAfterEdit)) {
        TReportCellDraw& cell = *FCell;
        if (IsEditedTextStyle(cell.Style())) cell.SetText(FEdit->text().toStdString());
        if (cell.Style() == csList || cell.Style() == csList2) {
          // The first match wins and case is ignored: with items Red and Blue, the text BLUE gives
          // index 1. No match gives -1.
          const std::string wanted = LowerEditText(cell.Text());
          int index = -1;
          for (size_t i = 0; i < cell.Items().size(); ++i)
            if (LowerEditText(cell.Items()[i]) == wanted) {
              index = static_cast<int>(i);
              break;
            }
          cell.SetItemIndex(index);
        }
        afterEdit(*FReport, cell);
        // Read after the callback, so a text the host sets on the cell is the one remembered.
        FReport->SetLastText(cell.Text());
      }
    }
  }
  if (refocus && FReport->focusPolicy() != Qt::NoFocus && FReport->isEnabled() && FReport->isVisible())
    FReport->setFocus();
}

void TQuorReportEdit::EditKeyDown(int& AKey, int AShift) {
  // Escape drops what was typed; Return keeps it, as the report's own Return does for an open editor.
  if (AKey == 27) DeActivate(false, true);
  if (AKey == 13) DeActivate(true, true);
  if ((AKey >= 35 && AKey <= 40) || AKey == 46) {
    FReport->ReportKeyDown(AKey, static_cast<TShiftState>(AShift));
    // Zeroed whatever the report did with the key, to mark it as used.
    AKey = 0;
  }
}

void TQuorReportEdit::EditKeyUp(int AKey) {
  const bool digit = (AKey >= 48 && AKey <= 57) || (AKey >= 96 && AKey <= 105);
  if (!digit) return;
  // No result means the text stays as typed. Otherwise the cursor ends behind the last character,
  // even if the digit was typed in the middle.
  if (const std::optional<std::string> grouped = GroupTypedDigits(FEdit->text().toStdString())) {
    FEdit->setText(QString::fromStdString(*grouped));
    FEdit->deselect();
    FEdit->setCursorPosition(static_cast<int>(FEdit->text().size()));
  }
}

void TQuorReportEdit::EditClick() {
  // The press that opened the editor went to the panel and the next one lands on the box, so
  // neither sees a pair; the timer joins them. A later click just works in the text.
  if (!ClickTimerRunning()) return;
  // The edit is closed and saved first, so the double-click handling starts with no editor open.
  DeActivate(true, true);
  FReport->PaintPanelDblClick();
}

void TQuorReportEdit::EditDblClick() {
  DeActivate(true, true);
  FReport->PaintPanelDblClick();
}
