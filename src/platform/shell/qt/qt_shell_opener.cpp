/*
 * Turns a target with a URL scheme into a parsed address, otherwise into a file URL, for the
 * desktop to open.
 */
#include "platform/shell/qt/qt_shell_opener.h"

#include <QDesktopServices>
#include <QString>

QUrl TQtShellOpener::UrlOf(const std::string& ATarget) {
  const QString target = QString::fromStdString(ATarget);
  return HasUrlScheme(ATarget) ? QUrl(target) : QUrl::fromLocalFile(target);
}

bool TQtShellOpener::Open(const std::string& ATarget) { return QDesktopServices::openUrl(UrlOf(ATarget)); }
