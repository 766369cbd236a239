#include "controls/base/scroll_box.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"

namespace {

// The right and bottom edges of the fixed-place controls below AParent, furthest out, in ARoot's pixels.
QPoint FarCorner(const QWidget& ARoot, const QWidget& AParent) {
  QPoint corner(0, 0);
  const bool aligned = dynamic_cast<const TAlignLayout*>(AParent.layout()) != nullptr;
  for (const QObject* object : AParent.children()) {
    const auto* child = qobject_cast<const QWidget*>(object);
    if (!child || child->isWindow() || child->isHidden()) continue;
    const TAlign align = aligned ? TAlignLayout::AlignOf(*child) : alNone;
    if (align == alNone) {
      const QPoint at = child->mapTo(&ARoot, QPoint(child->width(), child->height()));
      corner = QPoint(std::max(corner.x(), at.x()), std::max(corner.y(), at.y()));
    } else if (align == alTop) {
      corner.setY(std::max(corner.y(), child->mapTo(&ARoot, QPoint(0, child->height())).y()));
    }
    // A docked panel holds fixed-place controls of its own; a control that scrolls itself shows all it holds.
    if (align != alNone && !qobject_cast<const QAbstractScrollArea*>(child)) {
      const QPoint inner = FarCorner(ARoot, *child);
      corner = QPoint(std::max(corner.x(), inner.x()), std::max(corner.y(), inner.y()));
    }
  }
  return corner;
}

}  // namespace

TScrollBox::TScrollBox(QWidget* AParent) : QScrollArea(AParent), FInner(new TCustomPanel) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(true);
  FInner->SetBevelOuter(bvNone);
  setWidget(FInner);
  FInner->installEventFilter(this);
}

int TScrollBox::ContentBottom(const QWidget& AWidget) { return FarCorner(AWidget, AWidget).y(); }

int TScrollBox::ContentRight(const QWidget& AWidget) { return FarCorner(AWidget, AWidget).x(); }

void TScrollBox::UpdateExtent() {
  if (FMeasuring) return;
  FMeasuring = true;
  // Measured at the height the box shows: docked controls keep their places from the last layout at that height.
  const QPoint corner = FarCorner(*FInner, *FInner);
  const int height = corner.y() > viewport()->height() ? corner.y() : 0;
  const int width = corner.x() > viewport()->width() ? corner.x() : 0;
  if (FInner->minimumHeight() != height || FInner->minimumWidth() != width) {
    FInner->setMinimumSize(width, height);
    // The box sizes its inner panel and its scroll bars as it lays out, also while it is not shown yet.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
  }
  FMeasuring = false;
}

void TScrollBox::resizeEvent(QResizeEvent* AEvent) {
  QScrollArea::resizeEvent(AEvent);
  UpdateExtent();
}

bool TScrollBox::viewportEvent(QEvent* AEvent) {
  const bool result = QScrollArea::viewportEvent(AEvent);
  // A scroll bar that comes or goes narrows or widens what the box shows: measured again against it.
  if (AEvent->type() == QEvent::Resize) UpdateExtent();
  return result;
}

bool TScrollBox::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == FInner && (AEvent->type() == QEvent::LayoutRequest || AEvent->type() == QEvent::Show))
    UpdateExtent();
  return QScrollArea::eventFilter(AWatched, AEvent);
}
