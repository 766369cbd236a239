/*
 * Drives the real Qt colour dialog and checks the conversion both ways between QColor and a colour
 * number with red in the low byte: 0x3366CC starts at red CC, green 66, blue 33, and the chosen
 * 12, 34, 56 comes back as 0x563412.
 */
#include "platform/dialog/qt/qt_color_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QTimer>

#include <functional>


namespace {

// Acts on the modal colour dialog once it shows (polled by a timer, so nothing waits a fixed time).
void WhenColourDialogModal(std::function<void(QColorDialog&)> AAction) {
  // Must be started before Execute, which blocks; the dialog's own event loop then fires the
  // timer.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, AAction] {
    if (auto* modal = qobject_cast<QColorDialog*>(QApplication::activeModalWidget()); modal && modal->isVisible()) {
      timer->stop();
      // Deleted later, because the lambda running here belongs to the timer's connection.
      timer->deleteLater();
      AAction(*modal);
    }
  });
  timer->start();
}

}  // namespace

TEST(QtColorDialog, StartsFromTheColourNumberAndGivesTheChosenOneBlueHigh) {
  TQtColorDialog dialog;
  QColor started;
  WhenColourDialogModal([&](QColorDialog& AModal) {
    started = AModal.currentColor();
    AModal.setCurrentColor(QColor(0x12, 0x34, 0x56));
    AModal.accept();
  });
  EXPECT_EQ(dialog.Execute(0x3366CC), 0x563412u);
  EXPECT_EQ(started, QColor(0xCC, 0x66, 0x33)) << "red in the low byte";
  WhenColourDialogModal([](QColorDialog& AModal) { AModal.reject(); });
  EXPECT_EQ(dialog.Execute(0x808080), std::nullopt);
}
