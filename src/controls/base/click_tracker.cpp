/*
 * Pairs a left press with its release through FArmed; a left release disarms even outside the
 * widget, so a stale press cannot complete a later click.
 */
#include "controls/base/click_tracker.h"

#include <QMouseEvent>
#include <QWidget>

void TClickTracker::Press(const QMouseEvent& AEvent) {
  if (AEvent.button() == Qt::LeftButton) FArmed = true;
}

bool TClickTracker::Release(const QMouseEvent& AEvent, const QWidget& AWidget) {
  if (AEvent.button() != Qt::LeftButton) return false;
  const bool armed = FArmed;
  FArmed = false;
  return armed && AWidget.rect().contains(AEvent.position().toPoint());
}
