/*
 * Fits a frame's width and height to the panels aligned inside it. Paint, childEvent and the event
 * filter lead to CalcSize, which sums the sizes of the visible child panels and resizes the frame
 * when the result differs. childEvent installs the filter on each widget child that is added, and
 * through that filter later shows, hides and resizes of the child reach CalcSize.
 */
#include "controls/small/panel_frame.h"

#include <QChildEvent>
#include <QEvent>

TPanelFrame::TPanelFrame(QWidget* AParent) : TCustomPanel(AParent) {}

void TPanelFrame::CalcSize() {
  const TAlign own = GetAlign();
  // Sizing a nested frame below sends its Resize event through eventFilter back to this method;
  // the flag ends that second pass at once.
  if (own == alTop || own == alBottom || own == alClient || FCalculating) return;
  FCalculating = true;
  int widthSum = 0;
  int heightSum = 0;
  for (QObject* child : children()) {
    auto* panel = dynamic_cast<TCustomPanel*>(child);
    if (!panel || panel->isHidden()) continue;
    if (auto* frame = dynamic_cast<TPanelFrame*>(panel)) frame->CalcSize();
    switch (panel->GetAlign()) {
      case alTop:
      case alBottom:
        heightSum += panel->height();
        break;
      case alLeft:
      case alRight:
        widthSum += panel->width();
        break;
      default:
        break;
    }
  }
  // Two bevels of width 1 give a border of 2, so left-aligned panels 60 px wide in total make a
  // frame of 64.
  const int border = (GetBevelInner() != bvNone ? GetBevelWidth() : 0) + (GetBevelOuter() != bvNone ? GetBevelWidth() : 0);
  // A sum of 0 leaves that dimension alone, so a frame without visible panels keeps its size
  // instead of shrinking to its bevels.
  if (widthSum > 0 && widthSum + 2 * border != width()) SetWidth(widthSum + 2 * border);
  if (heightSum > 0 && heightSum + 2 * border != height()) SetHeight(heightSum + 2 * border);
  FCalculating = false;
}

void TPanelFrame::Paint(TQtCanvas& ACanvas) {
  CalcSize();
  TCustomPanel::Paint(ACanvas);
}

void TPanelFrame::childEvent(QChildEvent* AEvent) {
  TCustomPanel::childEvent(AEvent);
  if (AEvent->added() && AEvent->child()->isWidgetType()) AEvent->child()->installEventFilter(this);
  // A child is announced before it is fully made; its size counts once it is polished or shown.
  if (AEvent->removed() || AEvent->polished()) CalcSize();
}

bool TPanelFrame::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched->parent() == this) {
    switch (AEvent->type()) {
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
      case QEvent::Resize:
        if (dynamic_cast<TCustomPanel*>(AWatched)) CalcSize();
        break;
      default:
        break;
    }
  }
  return TCustomPanel::eventFilter(AWatched, AEvent);
}
