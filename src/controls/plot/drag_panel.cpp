/*
 * Feeds the panel's mouse events to its handle list and turns the notices that come back into
 * events for the owner and the partner panels. A mouse event goes first to the plot panel and then
 * to the list, which may call DragNotice; that picks one of the DoDrag methods, and Fire does the
 * rest. The list knows the panel only as its host, through which it also sets the cursor.
 */
#include "controls/plot/drag_panel.h"

#include <QMouseEvent>

#include "controls/base/event_guard.h"

// The cast has to be written here, since the host base is private and make_unique could not
// convert the panel itself.
TDragPanel::TDragPanel(QWidget* AParent) : TPlotPanel(AParent), FHandles(std::make_unique<TDragHandleList>(static_cast<TDragHandleHost&>(*this))) {
  // Moves without a button reach the handles too, for the cursor over line handles.
  setMouseTracking(true);
}

TDragPanel::~TDragPanel() = default;

void TDragPanel::SetDragCursor(TDragCursor ACursor) {
  switch (ACursor) {
    case TDragCursor::dcDefault:
      setCursor(Qt::ArrowCursor);
      break;
    case TDragCursor::dcLeftRight:
      setCursor(Qt::SizeHorCursor);
      break;
    case TDragCursor::dcUpDown:
      setCursor(Qt::SizeVerCursor);
      break;
  }
}

// The member pointers let five kinds of notice share one path: AEvent picks the event to fire and
// ADo the method to call on the partners.
void TDragPanel::Fire(TDragEvent TDragPanel::*AEvent, void (TDragPanel::*ADo)(bool), bool AOwnDrag) {
  const TDragEvent& event = this->*AEvent;
  // A notice from elsewhere stops here. Without this return, two panels that are partners of each
  // other would pass the same notice back and forth without end.
  if (!AOwnDrag) {
    if (event) event(nullptr);
    return;
  }
  // Partners are told even when this panel has no handler of its own.
  if (event) event(this);
  for (int i = 0; i < FPartners.Count(); ++i)
    if (TDragPanel* partner = FPartners.GetPartner(i)) (partner->*ADo)(false);
}

void TDragPanel::DoDragStart(bool AOwnDrag) { Fire(&TDragPanel::OnDragStart, &TDragPanel::DoDragStart, AOwnDrag); }
void TDragPanel::DoDragMove(bool AOwnDrag) { Fire(&TDragPanel::OnDragMove, &TDragPanel::DoDragMove, AOwnDrag); }
void TDragPanel::DoDragEnd(bool AOwnDrag) { Fire(&TDragPanel::OnDragEnd, &TDragPanel::DoDragEnd, AOwnDrag); }
void TDragPanel::DoDragClick(bool AOwnDrag) { Fire(&TDragPanel::OnDragClick, &TDragPanel::DoDragClick, AOwnDrag); }
void TDragPanel::DoDragCancel(bool AOwnDrag) {
  Fire(&TDragPanel::OnDragCancel, &TDragPanel::DoDragCancel, AOwnDrag);
}

// The list reports only drags on this panel, hence true throughout; false is passed by Fire alone
// when it calls partners.
void TDragPanel::DragNotice(TDragNotice ANotice) {
  switch (ANotice) {
    case TDragNotice::dnStart:
      DoDragStart(true);
      break;
    case TDragNotice::dnMove:
      DoDragMove(true);
      break;
    case TDragNotice::dnEnd:
      DoDragEnd(true);
      break;
    case TDragNotice::dnClick:
      DoDragClick(true);
      break;
    case TDragNotice::dnCancel:
      DoDragCancel(true);
      break;
  }
}

void TDragPanel::mousePressEvent(QMouseEvent* AEvent) {
  TPlotPanel::mousePressEvent(AEvent);
  // toPoint rounds to the nearest pixel, so 10.6 becomes 11; the handles work in whole pixels.
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] { FHandles->MouseDownAt(at.x(), at.y()); });
}

// Qt sends press, release, double click, release. Taking the third as a press lets the last
// release find dsPreDrag and report a second click, or a drag begin from it.
void TDragPanel::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  TPlotPanel::mouseDoubleClickEvent(AEvent);
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] { FHandles->MouseDownAt(at.x(), at.y()); });
}

// With no button down the list is normally in dsNone, where a move just chooses the cursor.
void TDragPanel::mouseMoveEvent(QMouseEvent* AEvent) {
  TPlotPanel::mouseMoveEvent(AEvent);
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] { FHandles->MouseMoveAt(at.x(), at.y()); });
}

void TDragPanel::mouseReleaseEvent(QMouseEvent* AEvent) {
  TPlotPanel::mouseReleaseEvent(AEvent);
  const QPoint at = AEvent->position().toPoint();
  GuardEvent([&] { FHandles->MouseUpAt(at.x(), at.y()); });
}
