#pragma once

#include <QUrl>

#include "platform/shell/shell_opener.h"

// Opens through QDesktopServices: an address as it is, a path as a file URL.
class TQtShellOpener : public TShellOpener {
public:
  bool Open(const std::string& ATarget) override;
  // The URL Open hands to the desktop.
  static QUrl UrlOf(const std::string& ATarget);
};
