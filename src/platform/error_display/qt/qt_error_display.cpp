/*
 * Shows the message in a modal box and returns only once it is closed.
 */
#include "platform/error_display/qt/qt_error_display.h"

#include <QMessageBox>
#include <QString>

void TQtErrorDisplay::ShowError(const std::string& AMessage) {
  QMessageBox box(QMessageBox::Critical, QString(), QString::fromStdString(AMessage), QMessageBox::Ok, FParent);
  box.exec();
}
