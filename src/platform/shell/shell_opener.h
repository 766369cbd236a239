#pragma once

#include <string>

// Opens a web address, a file or a folder with the desktop's handler for it (the browser, the program that opens the
// file's type, the file manager). A text starting with a URL scheme ("https:", "mailto:") is an address; anything
// else is a path. False when the desktop has no handler.
class TShellOpener {
public:
  virtual ~TShellOpener() = default;
  virtual bool Open(const std::string& ATarget) = 0;
};

// The installed opener; std::logic_error when none is installed.
TShellOpener& GetShellOpener();
void SetShellOpener(TShellOpener* AOpener);

// Whether the text starts with a URL scheme: a letter, then letters, digits, "+", "-" or ".", then ":" (a single
// letter before ":" is not taken as a scheme, so a drive-like "C:" stays a path).
bool HasUrlScheme(const std::string& ATarget);
