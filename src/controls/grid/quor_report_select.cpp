// The report's selection and its interaction: the selected cell and its moves, the mouse on the table (presses,
// clicks, column drags, the wheel), the scroll bar and the tab strip, the keys, the popups' choices and the focus.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cctype>

#include "controls/base/rubber_line_overlay.h"
#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_date_form.h"
#include "controls/grid/quor_date_form1.h"
#include "controls/grid/quor_list_form.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_edit.h"
#include "controls/grid/quor_tab_control.h"
#include "controls/grid/tab_edit.h"

namespace {

constexpr int kSelectScrollPage = 20;  // pixels Page Up and Page Down move
constexpr int kResizeGrip = 4;        // pixels either side of a column-header border that catch a drag

bool IsValidSelection(const TQuorReportBand* ABand, int ACol, int ARow) {
  // A row of -1 is how the report says that nothing is selected, and it fails here. So do a
  // missing band, the report's own bands and a band whose row height is 0.
  return ABand && !ABand->Global() && IsGroupBandType(ABand->BandType()) && ABand->RowHeight() != 0 && ACol >= 0 &&
         ACol < ABand->ColCount() && ARow >= 0 && ARow < ABand->RowCount();
}

bool IsListCellStyle(TCellStyle AStyle) { return AStyle == csList || AStyle == csCombo || AStyle == csList2; }

// The typing keys that open the editor on an editable cell (virtual-key codes).
bool IsTypingKey(int AKey) {
  // Backspace, Space, Delete, the digits, the letters, the numeric keypad, and the minus and
  // period keys.
  return AKey == 8 || AKey == 32 || AKey == 46 || (AKey >= 48 && AKey <= 57) || (AKey >= 65 && AKey <= 90) ||
         (AKey >= 96 && AKey <= 111) || AKey == 189 || AKey == 190;
}

// The character a typing key stands for: digits stay digits whatever the Shift key, only letters change case, Delete
// becomes Backspace.
char TypedCharOf(int AKey, TShiftState AShift) {
  if (AKey == 46) return 8;
  // The keypad's digits follow one another from 96, so 101 gives '5'.
  if (AKey >= 96 && AKey <= 105) return static_cast<char>('0' + AKey - 96);
  switch (AKey) {
    case 106:
      return '*';
    case 107:
      return '+';
    case 109:
    case 189:
      return '-';
    case 110:
    case 190:
      return '.';
    case 111:
      return '/';
    default:
      break;
  }
  // Key codes name the capital letter; 65 without Shift becomes 97, 'a'.
  if (AKey >= 65 && AKey <= 90 && !(AShift & ssShift)) return static_cast<char>(AKey + 32);
  return static_cast<char>(AKey);
}

// Finds the first entry equal to the text without regard to case, or -1. The case change works
// byte by byte; the unsigned char matters because tolower is undefined for negative values.
int IndexOfText(const std::vector<std::string>& AItems, const std::string& AText) {
  auto lower = [](std::string AValue) {
    std::transform(AValue.begin(), AValue.end(), AValue.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return AValue;
  };
  const std::string wanted = lower(AText);
  for (size_t i = 0; i < AItems.size(); ++i)
    if (lower(AItems[i]) == wanted) return static_cast<int>(i);
  return -1;
}

Qt::MouseButton ReportButtonOf(const QMouseEvent& AEvent) { return AEvent.button(); }

}  // namespace

// ---- the selection ----

void TQuorReport::SetSelGroup(int AGroup) {
  if (AGroup == FSelGroup || AGroup < 0 || AGroup >= GroupCount()) return;
  // Clearing the row first makes both the old and the new selection invalid, so SelectCell
  // switches the group and closes popups and editor without running exit or enter events. The new
  // group starts with no cell selected.
  FSelRow = -1;
  SelectCell(AGroup, FSelBandType, FSelCol, FSelRow);
  Invalidate();
}

// This setter and the two below each move one coordinate through the full SelectCell, events
// included. Setting two of them in turn therefore selects the cell in between; call SelectCell to
// move in one step.
void TQuorReport::SetSelBandType(TBandType AType) { SelectCell(FSelGroup, AType, FSelCol, FSelRow); }

void TQuorReport::SetSelCol(int ACol) { SelectCell(FSelGroup, FSelBandType, ACol, FSelRow); }

void TQuorReport::SetSelRow(int ARow) { SelectCell(FSelGroup, FSelBandType, FSelCol, ARow); }

void TQuorReport::UnSelectAll() {
  // The row alone is enough to make the selection invalid; group, band type and column stay as
  // they were. No exit event runs.
  FSelRow = -1;
  Invalidate();
}

void TQuorReport::HidePopups() {
  if (!FQuorListForm) return;  // still being made
  FQuorListForm->Hide();
  FQuorDateForm->Hide();
  FQuorDateForm1->Hide();
}

void TQuorReport::FinishEditing() {
  HidePopups();
  if (FQuorReportEdit) FQuorReportEdit->DeActivate(true, false);
}

// The window is checked along with the control, as a visible control may sit in a window that is
// hidden or disabled.
bool TQuorReport::CanTakeFocus() const {
  return focusPolicy() != Qt::NoFocus && isEnabled() && isVisible() && window()->isVisible() &&
         window()->isEnabled();
}

void TQuorReport::SetFocus() {
  if (!CanTakeFocus() || FReadOnly) return;
  setFocus();
  // An open editor holds the real keyboard input, so focus given to the report is passed on to it.
  if (FQuorReportEdit->Active()) FQuorReportEdit->SetFocus();
}

void TQuorReport::BringFormToTop() {
  if (isVisible() && isEnabled() && window()->isVisible() && window()->isEnabled()) window()->raise();
}

void TQuorReport::RepaintSelection(TQuorReportBand& ABand, int ACol, int ARow, bool AClipToData) {
  // A cell merged over several rows (a two-line row caption) is highlighted over all of them, and so is the part of
  // the next rows that a whole selected row's merged cells cover.
  TRect r = ABand.GetCellRect(ACol, ARow, true);
  if (FRowSelect) {
    // The unmerged rectangle supplies the height of a single row, which is multiplied by the row's
    // span: a 20-pixel row at 100 that spans 2 rows repaints down to 140.
    const TRect one = ABand.GetCellRect(ACol, ARow, false);
    r.Left = 0;
    r.Right = FWidth2 + 1;
    r.Bottom = std::max(r.Bottom, one.Top + one.Height() * ABand.GetRowSpanOfRow(ARow));
  }
  if (AClipToData) {
    // Keeps a partly scrolled-out data cell from repainting over the headers or the footnote.
    r.Top = std::max(r.Top, FHeight1 + FHeight2);
    r.Bottom = std::min(r.Bottom, FHeight1 + FHeight2 + FHeight3);
  }
  // The painting runs in the panel's next paint event, limited to the cell.
  if (r.Right > r.Left && r.Bottom > r.Top) FPaintPanel->update(r.Left, r.Top, r.Width() + 1, r.Height() + 1);
}

// Points the editor at the selected cell. The selection fields and FCell must already describe
// that cell, since column, row, group and the button flag are read from them.
void TQuorReport::PrepareEditor(TQuorReportBand* ABand) {
  TQuorReportEdit& editor = *FQuorReportEdit;
  editor.SetHost(FPaintPanel);
  editor.SetBand(ABand);
  editor.SetCol(FSelCol);
  editor.SetRow(FSelRow);
  editor.SetGroup(FSelGroup);
  editor.SetAcceptTabs(FTabAction != taBlur);
  editor.SetHasButton(FCell->HasButton());
}

void TQuorReport::PlacePopupUnderCell(TQuorReportBand& ABand, TcePopupPanel& APopup) {
  // The merged rectangle is used, so the popup opens below the whole cell. Popups are placed in
  // screen coordinates, hence the mapping from the panel.
  const TRect r = ABand.GetCellRect(FCell->Col(), FCell->Row(), true);
  const QPoint at = FPaintPanel->mapToGlobal(QPoint(r.Left + 1, r.Bottom));
  APopup.SetLeft(at.x());
  APopup.SetTop(at.y());
}

// Fills the list by asking the cell's handler again with NeedsList set, then shows it at the width
// of the cell. The items are emptied first, so entries from an earlier cell cannot linger.
void TQuorReport::ShowListPopup(TQuorReportBand& ABand) {
  const TRect r = ABand.GetCellRect(FCell->Col(), FCell->Row(), true);
  PlacePopupUnderCell(ABand, *FQuorListForm);
  FQuorListForm->resize(std::max(r.Width(), 0), FQuorListForm->height());
  FCell->SetNeedsList(true);
  FCell->Items().clear();
  if (const TCellEvent& getCell = ABand.Resolved(&TCellEvents::OnGetCell)) getCell(*this, *FCell);
  FQuorListForm->SetItems(FCell->Items());
  // A text that is not in the list gives -1, so no entry is marked.
  FQuorListForm->SetItemIndex(IndexOfText(FCell->Items(), FCell->Text()));
  FCell->SetNeedsList(false);
  BringFormToTop();
  FQuorListForm->Show();
}

// The one route by which the selection moves. It closes popups and editor, stores the new place,
// runs the old cell's exit event, asks the new cell's handler what the cell is, scrolls and enters
// it, and last opens whatever its style calls for: list, ellipsis event, calendar, check box or
// editor.
void TQuorReport::SelectCell(int AGroup, TBandType AType, int ACol, int ARow, bool AByMouse, bool ANoEditor,
                             bool AButtonArea, bool ACentreArea) {
  // Read before HidePopups. A press on the button of an open popup must close it, and without
  // these two flags the code below would open it again at once.
  const bool wasDate = FQuorDateForm->isVisible() || FQuorDateForm1->isVisible();
  const bool wasList = FQuorListForm->isVisible() || FJustRefreshed;
  FJustRefreshed = false;
  HidePopups();
  if (CanTakeFocus()) SetFocus();
  // Closed while the selection fields still name the old cell.
  FQuorReportEdit->DeActivate(true, true);

  // Compared before the fields change; a second press on the same cell is what opens the editor
  // further down.
  const bool same = AGroup == FSelGroup && AType == FSelBandType && ACol == FSelCol && ARow == FSelRow;
  TQuorReportBand* oldBand = GetBand(FSelGroup, FSelBandType);
  const bool oldValid = IsValidSelection(oldBand, FSelCol, FSelRow);
  const int oldGroup = FSelGroup;
  const int oldCol = FSelCol;
  const int oldRow = FSelRow;
  // A group out of range leaves the current one selected; the other fields are taken as given and
  // checked by IsValidSelection.
  if (AGroup >= 0 && AGroup < GroupCount()) FSelGroup = AGroup;
  FSelBandType = AType;
  FSelCol = ACol;
  FSelRow = ARow;
  TQuorReportBand* newBand = GetBand(FSelGroup, FSelBandType);
  const bool newValid = IsValidSelection(newBand, ACol, ARow);

  if (oldValid) {
    // FCell is handed over before the Reset below fills it with the new cell.
    if (const TCellNotifyEvent& exitCell = oldBand->Resolved(&TCellEvents::OnExitCell)) exitCell(*this, *FCell);
    // With one group on screen at a time, the old cell is no longer visible after a change of
    // group and needs no repaint.
    if (FSelGroup == oldGroup || FPaging == rpScroll)
      RepaintSelection(*oldBand, oldCol, oldRow, oldBand->BandType() == btData);
  }
  // The fields keep the invalid place, which the rest of the class reads as no selection.
  if (!newValid) return;

  TReportCellDraw& cell = *FCell;
  cell.SetCanvas(nullptr);
  cell.Reset();
  cell.SetGroup(FSelGroup);
  cell.SetBandType(FSelBandType);
  cell.SetCol(ACol);
  cell.SetRow(ARow);
  // A cell is display-only unless its handler raises the state. Display-only cells are neither
  // scrolled to nor entered, and no editor opens on them.
  cell.SetState(csDisplay);
  cell.SetEllipsis(false);
  cell.SetDropDown(false);
  cell.SetSelected(true);
  if (const TCellEvent& getCell = newBand->Resolved(&TCellEvents::OnGetCell)) getCell(*this, cell);
  // The text on entry is what Ctrl with an arrow key copies to the next cell.
  FLastText = cell.Text();

  // Done before popups are placed, because scrolling changes the cell's rectangle.
  if (cell.State() != csDisplay && newBand->BandType() == btData) ScrollCellIntoView(*newBand, ACol, ARow);
  if (cell.State() != csDisplay) {
    if (const TCellNotifyEvent& enterCell = newBand->Resolved(&TCellEvents::OnEnterCell)) enterCell(*this, cell);
    RepaintSelection(*newBand, ACol, ARow, false);
  }

  const bool editable = cell.State() == csEditable;
  const TCellStyle style = cell.Style();
  // An editable csList cell drops its list wherever it is pressed; csCombo and csList2 need a
  // press on the button, which leaves the rest of the cell for typing.
  if ((editable && style == csList) || (AButtonArea && (style == csCombo || style == csList2))) {
    if (!wasList) {
      newBand->CalcSpanInfo(true);
      ShowListPopup(*newBand);
    }
  } else if (AButtonArea && (cell.Ellipsis() || cell.DropDown()) && (same || !cell.HideControl())) {
    // With HideControl set, the first press on the button does not get here; the event waits for a
    // press on the cell once it is selected.
    BringFormToTop();
    if (const TCellNotifyEvent& ellipsis = newBand->Resolved(&TCellEvents::OnEllipsis)) {
      cell.SetRect(newBand->GetCellRect(cell.Col(), cell.Row(), false));
      ellipsis(*this, cell);
    }
  } else if (editable && AButtonArea && style == csDate) {
    if (!wasDate) {
      PlacePopupUnderCell(*newBand, *FQuorDateForm);
      // The handler is asked again just before the calendar opens, so limits and date are current.
      // The limits go into the form ahead of the date.
      if (const TCellEvent& getCell = newBand->Resolved(&TCellEvents::OnGetCell)) getCell(*this, cell);
      FQuorDateForm->SetMaxDate(cell.MaxDate());
      FQuorDateForm->SetMinDate(cell.MinDate());
      FQuorDateForm->SetDate(cell.AsDate());
      BringFormToTop();
      FQuorDateForm->Show();
    }
  } else if (editable && AButtonArea && style == csDate1) {
    if (!wasDate) {
      PlacePopupUnderCell(*newBand, *FQuorDateForm1);
      if (const TCellEvent& getCell = newBand->Resolved(&TCellEvents::OnGetCell)) getCell(*this, cell);
      FQuorDateForm1->SetCaption(cell.DateCaption());
      FQuorDateForm1->SetChecked(cell.DateChecked());
      FQuorDateForm1->SetMaxDate(cell.MaxDate());
      FQuorDateForm1->SetMinDate(cell.MinDate());
      FQuorDateForm1->SetDate(cell.AsDate());
      BringFormToTop();
      FQuorDateForm1->Show();
    }
  } else if (editable && ACentreArea && style == csCheckBox) {
    // A check box has no editor: a press near its centre is the whole edit, wrapped in the same
    // edit and after-edit events as a popup's choice.
    if (const TCellNotifyEvent& editCell = newBand->Resolved(&TCellEvents::OnEditCell)) editCell(*this, cell);
    cell.SetAsBoolean(!cell.AsBoolean());
    if (const TCellEditEvent& afterEdit = newBand->Resolved(&TCellEvents::OnAfterEdit)) afterEdit(*this, cell);
    Invalidate();
  } else if (editable) {
    // The editor is prepared on the first press and activated on the next one. ANoEditor holds it
    // back, as for a press with another mouse button.
    PrepareEditor(newBand);
    if (same && !ANoEditor)
      FQuorReportEdit->Activate(AByMouse);
    else
      FQuorReportEdit->DeActivate(true, true);
    BringFormToTop();
  }
}

// ---- where things are ----

TQuorReportBand* TQuorReport::BandAtY(int AY) {
  // Finds the band under a height in the panel. In scroll paging this also makes the group under
  // the point the selected one, and PaintPanelMouseDown relies on that when it stores FClickGroup.
  const int s = FHeight1 + FHeight2 + FHeight3;
  if (FPaging == rpScroll) {
    TQuorReportBand* answer = FBands[btData].get();
    int group = FSelGroup;
    if (AY < s)
      for (int g = 0; g < GroupCount(); ++g)
        for (TBandType type : {btColHeader, btData, btTotal}) {
          TQuorReportBand* band = GetGroups(g).Band(type);
          // ScreenTop minus ScrollTop is where the band was drawn. Bands are visited from top to
          // bottom and later ones overwrite the answer, so the last band that starts above the
          // point wins: with tops at 0, 20 and 200, a point at 90 gives the second.
          if (band->ScreenTop() - band->ScrollTop() < AY) {
            answer = band;
            group = g;
          }
        }
    SetSelGroup(group);
    return answer;
  }
  TQuorReportGroup& group = GetGroups(FSelGroup);
  if (AY >= s) return &group.FootNote();
  // The tests go from the data upwards and the last match stands, so a point on the fixed headers
  // finds them even when scrolled rows lie behind.
  TQuorReportBand* answer = &group.Data();
  if (group.Total().ScreenTop() - group.Total().ScrollTop() < AY) answer = &group.Total();
  if (AY < FHeight1 + FHeight2) answer = &group.ColHeader();
  if (AY < FHeight1) answer = &group.GroupHeader();
  return answer;
}

// Ends any edit first. True means that a band was found, not that column and row name a real cell.
bool TQuorReport::CellAtPos(int AX, int AY, int& ACol, int& ARow) {
  FinishEditing();
  TQuorReportBand* band = BandAtY(AY);
  if (!band) return false;
  bool nearRight = false;
  bool nearCentre = false;
  band->HitTest(AX, AY, ACol, ARow, nearRight, nearCentre);
  return true;
}

TRect TQuorReport::CellRectAtPos(int AX, int AY) {
  int col = 0;
  int row = 0;
  if (!CellAtPos(AX, AY, col, row)) return TRect{};
  return BandAtY(AY)->GetCellRect(col, row, true);
}

// ---- the mouse ----

void TQuorReport::PaintPanelMouseDown(QMouseEvent& AEvent) {
  const int x = AEvent.position().toPoint().x();
  const int y = AEvent.position().toPoint().y();
  const Qt::MouseButton button = ReportButtonOf(AEvent);
  const TShiftState shift = ShiftStateOf(AEvent.modifiers(), AEvent.buttons(),
                                         AEvent.type() == QEvent::MouseButtonDblClick);
  if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
  FQuorReportEdit->DeActivate(true, false);
  TQuorReportBand* band = BandAtY(y);
  if (!band) return;
  int col = 0;
  int row = 0;
  bool nearRight = false;
  bool nearCentre = false;
  band->HitTest(x, y, col, row, nearRight, nearCentre);
  FClickBandType = band->BandType();
  FClickCol = col;
  FClickRow = row;
  // Taken after BandAtY, which may have switched the group. The click handlers use the place
  // stored here, not the pointer's position at release.
  FClickGroup = FSelGroup;
  if (FResizeColumns) {
    FResizeColumn = -1;
    if (band->BandType() == btColHeader) {
      const TRect r = band->GetCellRect(col, row, true);
      // A border can be caught from both sides. With one at 100, a press at 103 in column 2 drags
      // column 1, and a press at 97 in column 1 drags column 1 too. The left edge of column 0
      // moves nothing.
      if (x <= r.Left + kResizeGrip && col > 0) {
        FResizeColumn = col - 1;
        FResizeColumnX = r.Left;
        // The left edge of the dragged column, below which the drag may not go.
        FResizeColumnMinX = band->GetCellRect(col - 1, row, true).Left;
      } else if (x >= r.Right - kResizeGrip) {
        FResizeColumn = col;
        FResizeColumnX = r.Right;
        FResizeColumnMinX = r.Left;
      }
      // A press on the header either starts a drag or counts as a header click, never both.
      if (FResizeColumn >= 0) {
        FResizeColumnBand = band;
        DrawResizeLine();
      } else if (OnColumnHeaderClick) {
        OnColumnHeaderClick(*this, *band, col, shift);
      }
    }
  }
  FQuorReportEdit->SetHost(FPaintPanel);
  FQuorReportEdit->SetBand(band);
  FQuorReportEdit->SetY0(0);
  // Presses near the right edge and near the centre are passed on as the button area and the
  // check-box area. Other mouse buttons select the cell but do not open the editor.
  if (band->IsCellActive(col, row))
    SelectCell(FSelGroup, band->BandType(), col, row, true, button != Qt::LeftButton, nearRight, nearCentre);
}

// Works on the cell stored at the press. Place and rectangle in FCell are overwritten without
// asking the handler again, so its other fields may still come from an earlier cell.
void TQuorReport::PaintPanelClick() {
  TQuorReportBand* band = GetBand(FClickGroup, FClickBandType);
  if (!band) return;
  FCell->SetBandType(FClickBandType);
  FCell->SetGroup(FClickGroup);
  FCell->SetRow(FClickRow);
  FCell->SetCol(FClickCol);
  FCell->SetRect(band->GetCellRect(FClickCol, FClickRow, true));
  if (const TCellNotifyEvent& click = band->Resolved(&TCellEvents::OnClick)) click(*this, *FCell);
}

void TQuorReport::PaintPanelDblClick() {
  TQuorReportBand* band = GetBand(FClickGroup, FClickBandType);
  if (!band) return;
  FCell->SetBandType(FClickBandType);
  FCell->SetGroup(FClickGroup);
  FCell->SetRow(FClickRow);
  FCell->SetCol(FClickCol);
  if (const TCellNotifyEvent& dblClick = band->Resolved(&TCellEvents::OnDblClick)) dblClick(*this, *FCell);
}

// Toggles the line: a second call with the same FResizeColumnX takes it away. Callers must call it
// before changing that field and again afterwards, or the old line stays on screen.
void TQuorReport::DrawResizeLine() {
  if (!FResizeColumnBand) return;
  if (!FResizeOverlay) FResizeOverlay = new TRubberLineOverlay(*FPaintPanel);
  const int top = FResizeColumnBand->ScreenTop();
  int height = FResizeColumnBand->PixelsPerBand(FScreenDest);
  // The line runs on through the data band below the header, to show the new border along the
  // whole table.
  if (TQuorReportGroup* group = FResizeColumnBand->Group()) height += group->Data().PixelsPerBand(FScreenDest);
  FResizeOverlay->ToggleLine(TPoint{FResizeColumnX, top}, TPoint{FResizeColumnX, top + height});
}

void TQuorReport::PaintPanelMouseMove(QMouseEvent& AEvent) {
  const int x = AEvent.position().toPoint().x();
  const int y = AEvent.position().toPoint().y();
  if (FResizeColumns) {
    if (FResizeColumn >= 0) {
      DrawResizeLine();
      // The column can shrink to zero width but not past its own left edge.
      FResizeColumnX = std::max(x, FResizeColumnMinX);
      DrawResizeLine();
    } else if (TQuorReportBand* band = BandAtY(y)) {
      int col = 0;
      int row = 0;
      bool nearRight = false;
      bool nearCentre = false;
      band->HitTest(x, y, col, row, nearRight, nearCentre);
      const TRect r = band->GetCellRect(col, row, true);
      const bool onBorder = band->BandType() == btColHeader &&
                            ((x <= r.Left + kResizeGrip && col > 0) || x >= r.Right - kResizeGrip);
      FPaintPanel->setCursor(onBorder ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
  }
  if (OnMouseMove) OnMouseMove(*this, ShiftStateOf(AEvent.modifiers(), AEvent.buttons()), x, y);
}

void TQuorReport::PaintPanelMouseUp(QMouseEvent& AEvent) {
  const int x = AEvent.position().toPoint().x();
  const int y = AEvent.position().toPoint().y();
  if (FResizeColumns && FResizeColumn >= 0 && FResizeColumnBand) {
    // Removes the line while FResizeColumnX still holds the place where it was drawn.
    DrawResizeLine();
    TQuorReportBand& band = *FResizeColumnBand;
    const int cols = band.ColCount();
    double weights = 0;
    for (int i = 0; i < cols; ++i) weights += band.GetColWidth(i);
    if (weights > 0 && FWidth2 > 0) {
      // Pixels for one unit of weight. The limit matters in a wide panel, where the columns do not
      // fill the width.
      double unit = FWidth2 / weights;
      if (FMaxColWidth > 0) unit = std::min(unit, static_cast<double>(FMaxColWidth));
      FResizeColumnX = std::max(x, FResizeColumnMinX);
      double weight = (FResizeColumnX - FResizeColumnMinX) / unit;
      const double current = band.GetColWidth(FResizeColumn);
      // A heavier column raises the sum of weights and so shrinks the unit for all; this term
      // makes up for part of that. Four columns of weight 1 in 400 pixels have a unit of 100:
      // dragging one to 200 gives 2, plus (2 - 1) / 4 * 3 = 0.75, so 2.75.
      weight += (weight - current) / weights * (cols - 1);
      if (OnColumnResize) OnColumnResize(*this, band, FResizeColumn, current, weight);
      auto setWeight = [this, weight](TQuorReportBand& ABand) {
        std::vector<double>& widths = ABand.ColWidths();
        // The list may be shorter than the number of columns; the gap is filled with weight 1.
        if (static_cast<int>(widths.size()) <= FResizeColumn) widths.resize(static_cast<size_t>(FResizeColumn) + 1, 1.0);
        widths[static_cast<size_t>(FResizeColumn)] = weight;
      };
      setWeight(band);
      // The data band takes the same weight, so that its cells stay lined up with the header.
      if (TQuorReportGroup* group = band.Group()) setWeight(group->Data());
    }
    Invalidate();
    FResizeColumn = -1;
    FResizeColumnBand = nullptr;
  }
  if (OnMouseUp)
    OnMouseUp(*this, ReportButtonOf(AEvent), ShiftStateOf(AEvent.modifiers(), AEvent.buttons()), x, y);
}

void TQuorReport::ScrollCellIntoView(TQuorReportBand& ABand, int ACol, int ARow) {
  const TRect r = ABand.GetCellRect(ACol, ARow, true);
  // A positive delta moves the contents up: a cell ending at 340 in a panel of 300 gives 40. The
  // check on the top edge comes second and wins, so of a cell taller than the view the top is
  // shown.
  int delta = std::max(r.Bottom - FPaintPanel->height(), 0);
  if (r.Top < ABand.ScreenTop()) delta = r.Top - ABand.ScreenTop();
  if (delta == 0) return;
  const int before = FVertScrollBar->Position();
  FVertScrollBar->SetPosition(before + delta);
  // The band stands where the next paint will draw it.
  ABand.SetScrollTop(ABand.ScrollTop() + FVertScrollBar->Position() - before);
  FPaintPanel->update();
}

void TQuorReport::ScrollSelectionIntoView() {
  if (FSelBandType != btData || FSelGroup < 0 || FSelGroup >= GroupCount()) return;
  TQuorReportBand* band = GetBand(FSelGroup, btData);
  if (!band || !IsValidSelection(band, FSelCol, FSelRow)) return;
  // Pending widget layout is settled first, because CalcLayout measures the panel. Clearing the
  // flag afterwards spares the next paint a second calculation.
  AlignLayout().activate();
  CalcLayout();
  FNeedsCalc = false;
  ScrollCellIntoView(*band, FSelCol, FSelRow);
}

// One notch of a common wheel is 120 units and moves 20 pixels. A hidden bar returns false, so the
// event goes on to the parent; at either end of the range the result is still true, and the parent
// does not start to scroll.
bool TQuorReport::MouseWheel(int ADelta) {
  TFlatScrollBar& bar = *FVertScrollBar;
  if (bar.isHidden()) return false;
  const int position = bar.Position();
  const int p = std::clamp(position - ADelta / 6, 0, std::max(bar.maximum(), 0));
  if (p != position) bar.SetPosition(p);
  return true;
}

void TQuorReport::wheelEvent(QWheelEvent* AEvent) {
  if (MouseWheel(AEvent->angleDelta().y()))
    AEvent->accept();
  else
    AEvent->ignore();
}

void TQuorReport::VScrollChange() {
  // Popups and editor are placed by the cell's rectangle, which scrolling moves from under them.
  FinishEditing();
  FTopRow = FVertScrollBar->Position();
  FPaintPanel->update();
  FQuorReportEdit->SetY0(FTopRow);
}

void TQuorReport::TabControlChange(int AIndex) {
  SetSelGroup(AIndex);
  HidePopups();
  FQuorReportEdit->DeActivate(true, false);
  // The new group is shown from its top; the old position belonged to another table.
  FVertScrollBar->SetPosition(0);
  FHorzScrollBar->SetPosition(0);
  Invalidate();
}

// ---- the keys ----

bool TQuorReport::event(QEvent* AEvent) {
  // The focus chain takes Tab before the key handler; the report keeps it unless its tab action lets it go.
  if (AEvent->type() == QEvent::KeyPress && FTabAction != taBlur) {
    auto* key = static_cast<QKeyEvent*>(AEvent);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // Only Tab and Shift+Tab are caught; with Ctrl or Alt they take the normal route.
      keyPressEvent(key);
      return true;
    }
  }
  return TCustomPanel::event(AEvent);
}

void TQuorReport::keyPressEvent(QKeyEvent* AEvent) {
  int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
  // 0 stands for a key with no virtual-key code, which is left to the base class.
  if (key == 0) {
    TCustomPanel::keyPressEvent(AEvent);
    return;
  }
  ReportKeyDown(key, ShiftStateOf(AEvent->modifiers()));
  AEvent->accept();
}

void TQuorReport::keyReleaseEvent(QKeyEvent* AEvent) {
  TCustomPanel::keyReleaseEvent(AEvent);
  // Holding Space down would otherwise open and close the list on each repeat.
  if (AEvent->isAutoRepeat()) return;
  int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
  ReportKeyUp(key);
}

// Handles a key in a fixed order: an open list or calendar, Tab turned into an arrow, paging, the
// selected cell's popup, check box or editor, then OnKeyDown and the arrow moves. Branches that
// return early never reach OnKeyDown.
void TQuorReport::ReportKeyDown(int& AKey, TShiftState AShift) {
  // An open list takes the keys before anything else: it never has the focus itself, and finishing the edit would
  // hide it first.
  if (FQuorListForm->isVisible()) {
    QListWidget& list = FQuorListForm->ListBox();
    // Enter and Escape go to the form itself; arrows and characters are sent on to the list widget
    // as fresh key events, which move its current row or search it.
    if (AKey == 13 || AKey == 27) {
      FQuorListForm->ListKeyDown(AKey);
    } else if (AKey == 38 || AKey == 40) {
      QKeyEvent press(QEvent::KeyPress, AKey == 38 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(&list, &press);
    } else if (AKey >= 32 && AKey < 127) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(AKey)));
      QApplication::sendEvent(&list, &press);
    }
    return;
  }
  if (FQuorDateForm->isVisible() && FQuorDateForm->KeyDown(AKey)) return;
  FinishEditing();
  // Ctrl on its own does nothing; it is usually the start of a combination.
  if (AKey == 17) return;
  if (AKey == 9) {
    // Tab becomes an arrow key here, so it shares the search for the next cell below: with
    // taRight, Tab is Right and Shift+Tab is Left.
    const bool back = AShift & ssShift;
    switch (FTabAction) {
      case taRight:
        AKey = back ? 37 : 39;
        break;
      case taDown:
        AKey = back ? 38 : 40;
        break;
      case taNone:
        AKey = 0;
        break;
      case taBlur:
        break;
    }
  }
  if (AKey == 33 || AKey == 34) {
    FVertScrollBar->SetPosition(FVertScrollBar->Position() + (AKey == 33 ? -kSelectScrollPage : kSelectScrollPage));
    return;
  }
  TQuorReportBand* band = GetBand(FSelGroup, FSelBandType);
  const bool valid = IsValidSelection(band, FSelCol, FSelRow);
  TReportCellDraw& cell = *FCell;
  // The report's cell describes the selected cell: asked again, since exports, clipboard commands and a search that
  // found nothing reuse it.
  if (valid) {
    cell.SetCanvas(nullptr);
    cell.Reset();
    cell.SetGroup(FSelGroup);
    cell.SetBandType(FSelBandType);
    cell.SetCol(FSelCol);
    cell.SetRow(FSelRow);
    cell.SetSelected(true);
    if (const TCellEvent& getCell = band->Resolved(&TCellEvents::OnGetCell)) getCell(*this, cell);
  }
  const bool editable = valid && cell.State() == csEditable;
  const bool ctrlAlt = AShift & (ssCtrl | ssAlt);
  // F4 or Alt+Down opens the cell's list or calendar, as a press on its button does.
  const TCellStyle popupStyle = cell.Style();
  const bool hasPopup = popupStyle == csList || popupStyle == csCombo || popupStyle == csList2 ||
                        popupStyle == csDate || popupStyle == csDate1;
  if (editable && hasPopup && (AKey == 115 || (AKey == 40 && (AShift & ssAlt)))) {
    AKey = 0;
    // Reselecting the same cell as if its button had been pressed reuses the popup code in
    // SelectCell; the flag before it keeps the editor closed.
    SelectCell(FSelGroup, FSelBandType, FSelCol, FSelRow, false, true, true, false);
    return;
  }
  if ((AKey == 13 || AKey == 32) && editable && cell.Style() == csCheckBox) {
    AKey = 0;
    if (const TCellNotifyEvent& editCell = band->Resolved(&TCellEvents::OnEditCell)) editCell(*this, cell);
    cell.SetAsBoolean(!cell.AsBoolean());
    if (const TCellEditEvent& afterEdit = band->Resolved(&TCellEvents::OnAfterEdit)) afterEdit(*this, cell);
    Invalidate();
    return;
  }
  if (AKey == 13 && editable) {
    AKey = 0;
    if (FQuorReportEdit->Active()) {
      FQuorReportEdit->DeActivate(true, true);
    } else {
      PrepareEditor(band);
      FQuorReportEdit->Activate(false);
    }
    return;
  }
  if (IsTypingKey(AKey) && !ctrlAlt && !FQuorReportEdit->Active() && editable) {
    PrepareEditor(band);
    FQuorReportEdit->Activate(false);
    // The key that opened the editor is played back into its text box, or the first character
    // typed would be lost. Backspace goes as a key press, the others as text.
    const char typed = TypedCharOf(AKey, AShift);
    const TCellStyle style = FQuorReportEdit->Cell().Style();
    if (FQuorReportEdit->Active() && (style == csText || style == csCombo)) {
      TTabEdit& box = FQuorReportEdit->EditBox();
      if (typed == 8) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
      } else {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(static_cast<unsigned char>(typed))));
        QApplication::sendEvent(&box, &press);
      }
    }
    return;
  }
  if (OnKeyDown) OnKeyDown(*this, AKey, AShift);
  // Saved now, because SelectCell replaces FLastText with the new cell's text.
  const std::string copy = (AShift & ssCtrl) ? FLastText : std::string();
  int dx = 0;
  int dy = 0;
  switch (AKey) {
    case 37:
      dx = -1;
      break;
    case 38:
      dy = -1;
      break;
    case 39:
      dx = 1;
      break;
    case 40:
      dy = 1;
      break;
    default:
      break;
  }
  if (band && (dx != 0 || dy != 0)) {
    int col = FSelCol;
    int row = FSelRow;
    bool found = false;
    // Steps in the arrow's direction until a cell can be selected, passing over display-only
    // cells, columns of zero width and cells covered by a merged one. From column 0 with columns 1
    // and 2 display-only, Right lands on 3. Reaching the band's edge leaves the selection where it
    // was.
    for (;;) {
      col += dx;
      row += dy;
      if (col < 0 || col >= band->ColCount() || row < 0 || row >= band->RowCount()) {
        FQuorReportEdit->DeActivate(true, true);
        break;
      }
      cell.SetCanvas(nullptr);
      cell.Reset();
      cell.SetCol(col);
      cell.SetRow(row);
      cell.SetState(csDisplay);
      if (const TCellEvent& getCell = band->Resolved(&TCellEvents::OnGetCell)) getCell(*this, cell);
      if (cell.State() != csDisplay && cell.ColWidth() > 0 && !band->IsCovered(col, row)) {
        found = true;
        break;
      }
    }
    if (found) {
      SelectCell(FSelGroup, FSelBandType, col, row);
      if (FCell->State() == csEditable && (AShift & ssCtrl)) {
        // Ctrl with an arrow carries the old cell's text into the new one. FLastText is read back
        // after the handler, so a further Ctrl+arrow copies what the cell now holds.
        FCell->SetText(copy);
        if (const TCellEditEvent& afterEdit = band->Resolved(&TCellEvents::OnAfterEdit)) afterEdit(*this, *FCell);
        FLastText = FCell->Text();
      }
    }
  }
  AKey = 0;
}

// Releasing Space on an editable list cell opens its list, or hides it when it is open.
void TQuorReport::ReportKeyUp(int& AKey) {
  if (AKey != 32) return;
  TQuorReportBand* band = GetBand(FSelGroup, FSelBandType);
  if (!IsValidSelection(band, FSelCol, FSelRow)) return;
  if (FCell->State() != csEditable || !IsListCellStyle(FCell->Style())) return;
  AKey = 0;
  if (FQuorListForm->isVisible())
    FQuorListForm->Hide();
  else
    ShowListPopup(*band);
}

// ---- the popups' choices ----

void TQuorReport::WriteChoice(const std::function<void(TReportCellDraw& ACell)>& AWrite) {
  // Common path for the popups' choices: the edit event, the value, the after-edit event. The
  // selection is checked again, as it may have been cleared while the popup was open.
  TQuorReportBand* band = GetBand(FSelGroup, FSelBandType);
  if (!IsValidSelection(band, FSelCol, FSelRow)) return;
  if (const TCellNotifyEvent& editCell = band->Resolved(&TCellEvents::OnEditCell)) editCell(*this, *FCell);
  AWrite(*FCell);
  if (const TCellEditEvent& afterEdit = band->Resolved(&TCellEvents::OnAfterEdit)) afterEdit(*this, *FCell);
  FLastText = FCell->Text();
  Invalidate();
}

void TQuorReport::DateFormSelect() {
  if (CanTakeFocus()) SetFocus();
  WriteChoice([this](TReportCellDraw& ACell) {
    ACell.SetAsDate(FQuorDateForm->Date());
    // This calendar has no check mark of its own, so picking a date counts as checked;
    // DateForm1Select takes the mark from its form.
    ACell.SetDateChecked(true);
  });
}

void TQuorReport::DateForm1Select() {
  if (CanTakeFocus()) SetFocus();
  WriteChoice([this](TReportCellDraw& ACell) {
    ACell.SetAsDate(FQuorDateForm1->Date());
    ACell.SetDateChecked(FQuorDateForm1->Checked());
  });
}

void TQuorReport::ListFormSelect() {
  if (CanTakeFocus()) SetFocus();
  // The editor of a combo cell is closed before the choice is written, so the chosen entry is the
  // last text the cell receives.
  FQuorReportEdit->DeActivate(true, true);
  WriteChoice([this](TReportCellDraw& ACell) {
    ACell.SetText(FQuorListForm->Text());
    ACell.SetItemIndex(FQuorListForm->ItemIndex());
  });
}

// ---- the focus ----

void TQuorReport::focusInEvent(QFocusEvent* AEvent) {
  if (!FReadOnly) Invalidate();
  TCustomPanel::focusInEvent(AEvent);
}

void TQuorReport::focusOutEvent(QFocusEvent* AEvent) {
  if (!FReadOnly) Invalidate();
  TCustomPanel::focusOutEvent(AEvent);
}

void TQuorReport::ReportExit() {
  HidePopups();
  FQuorReportEdit->DeActivate(true, false);
}
