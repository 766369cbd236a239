/*
 * Keeps a list of rubber lines and repaints them all, in exclusive-or mode, on a see-through child
 * stretched over the host. ToggleLine and Clear only change the list and ask for a repaint, and
 * paintEvent does the drawing. An event filter on the host keeps the overlay at the host's size.
 */
#include "controls/base/rubber_line_overlay.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "platform/canvas/qt/qt_canvas.h"

TRubberLineOverlay::TRubberLineOverlay(QWidget& AHost) : QWidget(&AHost) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(AHost.rect());
  AHost.installEventFilter(this);
  raise();
  show();
}

void TRubberLineOverlay::ToggleLine(TPoint AFrom, TPoint ATo) {
  // The direction counts: a line from B to A does not match one kept from A to B.
  const auto same = [&](const TLine& ALine) { return ALine.From == AFrom && ALine.To == ATo; };
  const auto found = std::find_if(FLines.begin(), FLines.end(), same);
  if (found != FLines.end())
    FLines.erase(found);
  else
    FLines.push_back({AFrom, ATo});
  update();
}

void TRubberLineOverlay::Clear() {
  FLines.clear();
  update();
}

void TRubberLineOverlay::paintEvent(QPaintEvent*) {
  if (FLines.empty()) return;
  QPainter painter(this);
  TQtCanvas canvas(painter);
  canvas.SetPenMode(TPenMode::pmXor);
  canvas.SetPenStyle(TPenStyle::psDot);
  canvas.SetPenColour(0xFFFFFF);
  for (const TLine& line : FLines) {
    canvas.MoveTo(line.From.X, line.From.Y);
    canvas.LineTo(line.To.X, line.To.Y);
  }
}

bool TRubberLineOverlay::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == parent() && AEvent->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
    raise();
  }
  return QWidget::eventFilter(AWatched, AEvent);
}
