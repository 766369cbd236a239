/*
 * Shows a text in a frameless label that is made on the first Show and reused after; Close only
 * hides it.
 */
#include "platform/progress/qt/qt_progress_display.h"

#include <QCoreApplication>
#include <QLabel>
#include <QString>

TQtProgressDisplay::TQtProgressDisplay() = default;

// Defined here because unique_ptr can delete the label only where QLabel is a complete type.
TQtProgressDisplay::~TQtProgressDisplay() = default;

void TQtProgressDisplay::Show(const std::string& AText) {
  if (!FWindow) {
    FWindow = std::make_unique<QLabel>();
    FWindow->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    FWindow->setAlignment(Qt::AlignCenter);
    FWindow->setMargin(20);
    FWindow->setFrameStyle(QFrame::Box);
  }
  FWindow->setText(QString::fromStdString(AText));
  FWindow->adjustSize();
  FWindow->show();
}

void TQtProgressDisplay::ProcessEvents() { QCoreApplication::processEvents(); }

void TQtProgressDisplay::Close() {
  if (FWindow) FWindow->hide();
}
