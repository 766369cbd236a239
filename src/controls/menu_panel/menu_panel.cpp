/*
 * Keeps a scrolling column of rows under one root item, FMaster, lays them out on demand and turns
 * mouse, wheel and key input into selection, expansion, scrolling and dragging. The inner drawing
 * surface receives the events and forwards them to the panel, which hit-tests them against the row
 * frames. A change to the rows or the scroll position only clears FIntact through Touch; the next
 * paint or mouse press calls Rebuild, which computes the frames with the scroll offset already
 * subtracted. The drag state is a single object shared by all panels, so it holds at most one drag
 * at a time.
 */
#include "controls/menu_panel/menu_panel.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "platform/canvas/qt/qt_canvas.h"

// ---- the shared drag state

void TMenuPanelDrag::Reset() {
  // Qt stacks override cursors, so one is popped only when StartDragging has pushed one. A press
  // that never became a drag leaves the cursor alone.
  if (Status == TMenuPanelDrag::TDragStatus::dsDragging) QGuiApplication::restoreOverrideCursor();
  Status = TMenuPanelDrag::TDragStatus::dsNone;
  Current = nullptr;
  Dest = nullptr;
}

// Must be paired with Reset while Status is still dsDragging. Setting Status to dsNone directly
// would leave the drag cursor on the whole application.
void TMenuPanelDrag::StartDragging() {
  Status = TMenuPanelDrag::TDragStatus::dsDragging;
  QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
}

// The pointers do not own their rows. Status is left as it is, so a drag can go on with Current or
// Dest null.
void TMenuPanelDrag::Forget(const TMenuPanelItem* AItem) {
  if (Current == AItem) Current = nullptr;
  if (Dest == AItem) Dest = nullptr;
}

// Created on the first call and the same object for every panel, so a press in one panel also
// resets a drag begun in another.
TMenuPanelDrag& MenuPanelDrag() {
  static TMenuPanelDrag drag;
  return drag;
}

// ---- scroll bar

TMyFlatScrollBar::TMyFlatScrollBar(QWidget* AParent) : TFlatScrollBar(Qt::Vertical, AParent) {
  SetLargeChange(100);
  SetSmallChange(20);
  setFocusPolicy(Qt::NoFocus);
  setFixedWidth(16);
}

void TMyFlatScrollBar::Scroll(int AScrollCode, int& AScrollPos) {
  if (OnScroll) OnScroll(AScrollCode, AScrollPos);
}

// The panel uses OnEnter to pass the focus on to the drawing surface, which is where arrow keys
// are handled.
void TMyFlatScrollBar::focusInEvent(QFocusEvent* AEvent) {
  TFlatScrollBar::focusInEvent(AEvent);
  if (OnEnter) OnEnter();
}

// ---- drawing surface

TMenuPanelDraw::TMenuPanelDraw(TMenuPanel* AParent) : TCustomPanel(AParent), FParent(AParent) {
  SetBevelOuter(bvNone);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void TMenuPanelDraw::Paint(TQtCanvas& ACanvas) {
  TCustomPanel::Paint(ACanvas);
  // Brings the frames up to date before the rows are drawn; it returns at once when the layout is
  // still valid.
  FParent->Rebuild();
  ACanvas.SetFont(TFont{"Arial", FParent->GetFont().Size});
  FParent->Master().Draw(ACanvas);
}

void TMenuPanelDraw::mousePressEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  FParent->MouseDown(AEvent->button(), AEvent->modifiers(), at.x(), at.y());
}

void TMenuPanelDraw::mouseMoveEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  FParent->MouseMove(at.x(), at.y());
}

void TMenuPanelDraw::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  FParent->MouseUp(AEvent->button(), AEvent->modifiers(), at.x(), at.y());
}

void TMenuPanelDraw::mouseDoubleClickEvent(QMouseEvent*) { FParent->DblClick(); }

void TMenuPanelDraw::wheelEvent(QWheelEvent* AEvent) {
  FParent->Wheel(AEvent->angleDelta().y());
  // Accepting the event keeps the wheel from also scrolling a parent widget.
  AEvent->accept();
}

void TMenuPanelDraw::keyReleaseEvent(QKeyEvent* AEvent) {
  // Windows sends one release per press; auto-repeat releases do not count.
  if (AEvent->isAutoRepeat()) return;
  FParent->KeyUp(AEvent->key(), AEvent->modifiers());
}

void TMenuPanelDraw::focusInEvent(QFocusEvent* AEvent) {
  TCustomPanel::focusInEvent(AEvent);
  // Selected rows look different with and without the focus, so they are repainted on both
  // changes.
  update();
}

void TMenuPanelDraw::focusOutEvent(QFocusEvent* AEvent) {
  TCustomPanel::focusOutEvent(AEvent);
  update();
}

// ---- panel

TMenuPanel::TMenuPanel(QWidget* AParent) : TCustomPanel(AParent) {
  FScrollBar = new TMyFlatScrollBar(this);
  TAlignLayout::SetAlign(*FScrollBar, alRight);
  AlignLayout().addWidget(FScrollBar);
  // The range is set before OnChange is connected, because ScrollChanged uses FInner, which does
  // not exist yet.
  FScrollBar->SetMin(0);
  FScrollBar->SetMax(100);
  FScrollBar->OnChange = [this] { ScrollChanged(); };
  FScrollBar->OnScroll = [this](int, int&) { ScrollChanged(); };
  FScrollBar->OnEnter = [this] { FInner->setFocus(); };
  FScrollBar->hide();
  FInner = new TMenuPanelDraw(this);
  FInner->SetAlign(alClient);
  // The root has no parent and is never drawn as a selectable row; the visible rows are its
  // children. It comes after FInner because item setters repaint the panel, and Touch needs FInner
  // for that.
  FMaster = std::make_unique<TMenuPanelItem>(this, nullptr);
  FMaster->SetSelectable(false);
  FIntact = false;
}

TMenuPanel::~TMenuPanel() {
  // Turns Touch into a no-op, so rows being destroyed cannot ask for repaints of a panel that is
  // itself going away.
  FClearing = true;
  FMaster.reset();
}

// The scroll offset is part of the row frames, so scrolling needs a new layout and not just a
// repaint.
void TMenuPanel::ScrollChanged() {
  Touch();
  FInner->setFocus();
}

TMenuPanelItem* TMenuPanel::Add(const std::string& ACaption) { return Insert(Count(), ACaption); }

TMenuPanelItem* TMenuPanel::Add1(const std::string& ACaption, TMenuItemStyle AStyle, int AImageIndex) {
  TMenuPanelItem* item = Add(ACaption);
  item->SetStyle(AStyle);
  item->SetImageIndex(AImageIndex);
  return item;
}

TMenuPanelItem* TMenuPanel::Add2(const std::string& ACaption, TColour ATextColor) {
  TMenuPanelItem* item = Add(ACaption);
  item->SetColorText(ATextColor);
  return item;
}

TMenuPanelItem* TMenuPanel::AddDivider(const std::string& ACaption, TColour AColor) {
  TMenuPanelItem* item = Add(ACaption);
  item->SetStyle(isDivider);
  item->SetColor(AColor);
  return item;
}

TMenuPanelItem* TMenuPanel::AddHeader(const std::string& ACaption, TColour AColor, TColour AColorText) {
  TMenuPanelItem* item = Add(ACaption);
  item->SetStyle(isHeader);
  item->SetColor(AColor);
  item->SetColorText(AColorText);
  return item;
}

TMenuPanelItem* TMenuPanel::AddNormal(const std::string& ACaption, TColour AColor, int AImageIndex) {
  TMenuPanelItem* item = Add(ACaption);
  item->SetStyle(isNormal);
  item->SetColor(AColor);
  item->SetImageIndex(AImageIndex);
  return item;
}

// The other adding methods end up here, so a row starts with the panel's colour and they override
// it afterwards.
TMenuPanelItem* TMenuPanel::Insert(int AIndex, const std::string& ACaption) {
  TMenuPanelItem* item = FMaster->Insert(AIndex, ACaption);
  item->SetColor(GetColor());
  FIntact = false;
  update();
  FInner->update();
  return item;
}

void TMenuPanel::Clear() {
  FMaster->Clear();
  FLastSel = nullptr;
  // A list refilled before the next paint would otherwise open at the old scroll position.
  FScrollBar->SetPosition(0);
  Touch();
}

void TMenuPanel::ForgetItem(const TMenuPanelItem* AItem) {
  if (FLastSel == AItem) FLastSel = nullptr;
  if (FLastClicked == AItem) FLastClicked = nullptr;
  MenuPanelDrag().Forget(AItem);
}

bool TMenuPanel::AnySelected() const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->GetSelected()) return true;
  return false;
}

TMenuPanelItem* TMenuPanel::ItemAt(int, int AY) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->YInRange(AY)) return Items(i);
  return nullptr;
}

// Has no early exit: the last row in index order whose top lies above AY wins. A point below the
// last row therefore still gives a row, which suits a drop target.
TMenuPanelItem* TMenuPanel::ItemAtOrAbove(int, int AY) const {
  TMenuPanelItem* result = nullptr;
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->YInRangeOrBelow(AY)) result = Items(i);
  return result;
}

int TMenuPanel::TextWidthOf(const std::string& ACaption) const {
  // Nothing is drawn on this one-pixel image; it only gives the canvas a painter to measure text
  // with.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  TQtCanvas canvas(painter);
  canvas.SetFont(GetFont());
  return canvas.TextWidth(ACaption);
}

std::string TMenuPanel::LongestCaption() const {
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  TQtCanvas canvas(painter);
  canvas.SetFont(GetFont());
  std::string longest;
  // Starting below zero lets even a caption of width 0 count. On equal widths the earlier row
  // stays, and an empty panel gives an empty string.
  int widest = -1;
  for (int i = 0; i < Count(); ++i) {
    const int width = canvas.TextWidth(Items(i)->GetCaption());
    if (width > widest) {
      widest = width;
      longest = Items(i)->GetCaption();
    }
  }
  return longest;
}

// Asks for the bar's own hidden state, since isVisible would also be false whenever the panel
// itself is not on screen.
bool TMenuPanel::ScrollV() const { return !FScrollBar->isHidden(); }

int TMenuPanel::Offset() const {
  if (!ScrollV()) return 0;
  // Stops the last row at the bottom edge: with Max 500 and Page 200, position 480 gives an offset
  // of 300.
  return std::min(FScrollBar->Position(), FScrollBar->Max() - FScrollBar->Page());
}

void TMenuPanel::SetColor(TColour AColor) {
  TCustomPanel::SetColor(AColor);
  FMaster->SetColor(AColor);
  Touch();
}

void TMenuPanel::SetNoFocusSelStyle(TSelectionStyle AStyle) {
  FNoFocusSelStyle = AStyle;
  Touch();
}

void TMenuPanel::SetImages(const TImageList* AImages) {
  FImages = AImages;
  Touch();
}

bool TMenuPanel::Focused() const { return FInner->hasFocus(); }

// Only marks the layout stale, so a run of changes costs one layout at the next Rebuild.
void TMenuPanel::Touch() {
  if (FClearing) return;
  FIntact = false;
  update();
  FInner->update();
}

int TMenuPanel::RowHeight(TMenuItemStyle AStyle, bool AFirst) const {
  // A double keeps the fractions until nearbyint rounds them. Size 10 gives 21 for a normal row,
  // 20 for a divider, and 40 for a header or 32 when it comes first; size 9 gives 19 for a normal
  // row.
  const double size = GetFont().Size;
  switch (AStyle) {
    case isNormal:
    case isFlushHeader:
      return static_cast<int>(std::nearbyint(size * 2.1));
    case isDivider:
      return static_cast<int>(std::nearbyint(size * 2));
    case isHeader:
      return static_cast<int>(std::nearbyint(AFirst ? size * 16 / 5 : size * 4));
  }
  return 0;
}

// Works in two passes: rows are first placed at full width, and only if their total height exceeds
// the panel are they narrowed for the scroll bar and their cells laid out again.
void TMenuPanel::Rebuild() {
  // A hidden panel hears of a resize only when shown: a new size makes the layout stale too.
  if (FIntact && FLaidOutSize == size()) return;
  FLaidOutSize = size();
  FIntact = true;
  TMenuPanelRect& master = FMaster->Frame();
  master = {height(), 0, width(), 0};
  if (FMaster->GetColor() != GetColor()) FMaster->SetColor(GetColor());
  FMaster->SetSize(GetFont().Size);
  FMaster->SetSelectable(false);
  // Set again because the item setters above can clear it through Touch; left false, every paint
  // would repeat the layout.
  FIntact = true;
  int y = 1;
  if (Any() && (Items(0)->GetStyle() == isHeader || Items(0)->GetStyle() == isFlushHeader)) y = -1;
  const int offset = Offset();
  for (int i = 0; i < Count(); ++i) {
    TMenuPanelItem* item = Items(i);
    if (!item->GetVisible()) continue;
    const int h = item->Height();
    // The order is Bottom, Left, Right, Top. Two rows of height 21 from y = 1 without offset get 1
    // to 22 and 22 to 43, and FRequiredHeight becomes 44.
    item->Frame() = {y + h - offset, 0, width(), y - offset};
    item->Rebuild();
    y += h;
  }
  FRequiredHeight = y + 1;
  FInner->SetColor(GetColor());
  const bool scroll = height() < FRequiredHeight;
  FScrollBar->setVisible(scroll);
  if (!scroll) {
    FScrollBar->SetPosition(0);
    FIntact = true;
    return;
  }
  // The page is one view high, so Max minus Page, as used in Offset, is the furthest useful scroll
  // position.
  FScrollBar->SetPage(height());
  for (int i = 0; i < Count(); ++i) {
    TMenuPanelItem* item = Items(i);
    if (!item->GetVisible()) continue;
    item->Frame().Right -= FScrollBar->width();
    item->Rebuild();
  }
  // Replaces the initial 100 with one view height; the clamp keeps the step at 1 or more even for
  // a panel of height 0.
  FScrollBar->SetLargeChange(std::clamp(height(), 1, 32767));
  FScrollBar->SetMax(FRequiredHeight);
  FIntact = true;
}

void TMenuPanel::Paint(TQtCanvas& ACanvas) {
  Rebuild();
  TCustomPanel::Paint(ACanvas);
}

void TMenuPanel::resizeEvent(QResizeEvent* AEvent) {
  TCustomPanel::resizeEvent(AEvent);
  FIntact = false;
}

// ---- selection and input

void TMenuPanel::SelectByName(const std::string& AName) {
  // Only the first normal row with exactly this caption is taken. With multiple selection it is
  // added to the selection; without a match nothing changes. OnSelChanged is not raised here.
  for (int i = 0; i < Count(); ++i) {
    TMenuPanelItem* item = Items(i);
    if (item->GetStyle() != isNormal || item->GetCaption() != AName) continue;
    if (!FMultiSelect) FMaster->DeselectAllExcept(item);
    item->SetSelected(true);
    return;
  }
}

// Moves on from the last selected row, skipping rows that cannot be selected. With rows 1 and 3
// selected and row 4 not selectable, it picks row 5. Without a selection, or with no candidate
// below, nothing changes and no event is raised.
void TMenuPanel::SelectNext(bool AExtend) {
  int last = -1;
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->GetSelected()) last = i;
  if (last < 0 || last == Count() - 1) return;
  TMenuPanelItem* next = nullptr;
  for (int i = last + 1; i < Count() && !next; ++i)
    if (Items(i)->CanSelect()) next = Items(i);
  if (!next) return;
  if (!AExtend) FMaster->DeselectAllExcept(next);
  next->SetSelected(true);
  if (OnSelChanged) OnSelChanged(this);
}

void TMenuPanel::SelectPrevious(bool AExtend) {
  int first = -1;
  // Counting down leaves the topmost selected row in first, the mirror image of SelectNext.
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->GetSelected()) first = i;
  if (first <= 0) return;
  TMenuPanelItem* previous = nullptr;
  for (int i = first - 1; i >= 0 && !previous; --i)
    if (Items(i)->CanSelect()) previous = Items(i);
  if (!previous) return;
  if (!AExtend) FMaster->DeselectAllExcept(previous);
  previous->SetSelected(true);
  if (OnSelChanged) OnSelChanged(this);
}

void TMenuPanel::MouseDown(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY) {
  // The hit tests below compare against row frames, which must match the current rows and scroll
  // position.
  Rebuild();
  MenuPanelDrag().Reset();
  if (TMenuPanelItem* clicked = FMaster->ClickableItemAt(AX, AY)) {
    clicked->OnClick(clicked);
    if (OnClick) OnClick(clicked);
  }
  if (TMenuPanelItem* expand = FMaster->ExpandableItemAt(AX, AY);
      expand && AButton == Qt::LeftButton && expand->GetEnabled()) {
    expand->SetExpanded(!expand->GetExpanded());
    // Makes the matching MouseUp return at once, so the release does not alter the selection.
    FJustExpanded = true;
    expand->DoOnExpand(expand);
  }
  // Looked up after the click and expand handlers, which may have rebuilt the rows.
  TMenuPanelItem* item = FMaster->SelectableItemAt(AX, AY);
  if (!item) return;
  if (!FInner->hasFocus() && FInner->isVisible()) FInner->setFocus();
  FInner->update();
  const bool shift = AShift.testFlag(Qt::ShiftModifier);
  const bool ctrl = AShift.testFlag(Qt::ControlModifier);
  int firstSel = -1;
  int lastSel = -1;
  TMenuPanelItem* siblings = item->Parent();
  if (shift && siblings)
    for (int i = 0; i < siblings->Count(); ++i)
      if (siblings->Items(i)->GetSelected()) {
        if (firstSel < 0) firstSel = i;
        lastSel = i;
      }
  int selectedTop = 0;
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->GetSelected()) ++selectedTop;
  // A plain press while several rows are selected also counts as multi, so the group survives for
  // a possible drag. If no drag follows, MouseUp reduces it to the row under the pointer.
  const bool multi = FMultiSelect && (shift || ctrl || selectedTop > 1);
  if (!multi && AButton != Qt::RightButton) FMaster->DeselectAllExcept(item);
  if (FMultiSelect && shift) {
    const int position = siblings ? siblings->IndexOf(item) : 0;
    // The range covers the clicked row and the whole existing selection. With rows 2 and 5
    // selected, a Shift click on 8 gives 2 to 8, and one on 3 gives 2 to 5.
    const int from = firstSel < 0 ? position : std::min(firstSel, position);
    const int to = lastSel < 0 ? position : std::max(lastSel, position);
    for (int i = std::max(from, 0); i <= to && i < Count(); ++i) Items(i)->SetSelected(true);
  } else if (FMultiSelect && ctrl) {
    item->SetSelected(!item->GetSelected());
  } else if (ctrl && item->HasCtrlClick() && !FMultiSelect) {
    item->DoOnCtrlClick(item);
  } else {
    // Stored before the selection changes, so that handlers can read the modifiers through
    // ShiftState.
    FShiftState = AShift;
    item->SetSelected(true);
  }
  if (OnSelChanged) OnSelChanged(this);
  // Only arms the drag; MouseMove starts it once the pointer has moved far enough from this point.
  if (item->GetCanDrag()) {
    TMenuPanelDrag& drag = MenuPanelDrag();
    drag.MouseDownX = drag.MousePosX = AX;
    drag.MouseDownY = drag.MousePosY = AY;
    drag.Status = TMenuPanelDrag::TDragStatus::dsPreDrag;
    drag.Current = item;
  }
}

void TMenuPanel::MouseMove(int AX, int AY) {
  TMenuPanelDrag& drag = MenuPanelDrag();
  if (drag.Status == TMenuPanelDrag::TDragStatus::dsPreDrag) {
    // From a press at 10, 10 a move to 12, 12 is still a click, while 13, 10 starts the drag. That
    // first move leaves Dest and the current position as the press set them; later moves update
    // them.
    if (std::abs(AX - drag.MouseDownX) > 2 || std::abs(AY - drag.MouseDownY) > 2) {
      drag.StartDragging();
      if (OnDragStart) OnDragStart(this);
    }
  } else if (drag.Status == TMenuPanelDrag::TDragStatus::dsDragging) {
    drag.MousePosX = AX;
    drag.MousePosY = AY;
    drag.Dest = ItemAtOrAbove(AX, AY);
    if (OnDragMove) OnDragMove(this);
  }
}

void TMenuPanel::MouseUp(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY) {
  if (FJustExpanded) {
    FJustExpanded = false;
    return;
  }
  TMenuPanelDrag& drag = MenuPanelDrag();
  const bool shiftOrCtrl = AShift.testFlag(Qt::ShiftModifier) || AShift.testFlag(Qt::ControlModifier);
  // Completes what the press put off: a plain release without a drag leaves only the row under the
  // pointer selected. Shift or Ctrl with multiple selection, and the right button, keep the
  // selection.
  if (drag.Status != TMenuPanelDrag::TDragStatus::dsDragging && (!FMultiSelect || !shiftOrCtrl) && AButton != Qt::RightButton) {
    Rebuild();
    FMaster->DeselectAllExcept(FMaster->SelectableItemAt(AX, AY));
    if (OnSelChanged) OnSelChanged(this);
  }
  if (drag.Status == TMenuPanelDrag::TDragStatus::dsPreDrag) {
    drag.Status = TMenuPanelDrag::TDragStatus::dsNone;
    if (OnDragClick) OnDragClick(this);
  } else if (drag.Status == TMenuPanelDrag::TDragStatus::dsDragging) {
    drag.Reset();
    if (OnDragEnd) OnDragEnd(this);
  }
  drag.Status = TMenuPanelDrag::TDragStatus::dsNone;
}

void TMenuPanel::Wheel(int ADelta) {
  // A usual wheel notch of 120 moves 24 pixels, and a positive delta scrolls up. The integer
  // division drops deltas smaller than 5.
  int position = FScrollBar->Position() - ADelta / 5;
  // Scroll takes the position by reference, so an OnScroll handler can adjust it before it is
  // applied.
  FScrollBar->Scroll(kScrollCodePosition, position);
  FScrollBar->SetPosition(position);
}

void TMenuPanel::KeyUp(int AKey, Qt::KeyboardModifiers AShift) {
  FShiftState = AShift;
  const bool extend = FMultiSelect && (AShift.testFlag(Qt::ShiftModifier) || AShift.testFlag(Qt::ControlModifier));
  // Up and Down act on release and are not passed to OnKeyUp.
  if (AKey == Qt::Key_Down) {
    SelectNext(extend);
  } else if (AKey == Qt::Key_Up) {
    SelectPrevious(extend);
  } else if (OnKeyUp) {
    // The handler takes the key by reference; this copy gives it something to change, and the
    // change is not used afterwards.
    int key = AKey;
    OnKeyUp(this, key, AShift);
  }
}

void TMenuPanel::DblClick() {
  if (OnDblClick) OnDblClick(this);
}
