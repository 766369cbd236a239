#pragma once

#include <string>

// Web addresses that pages open in the browser (a KPI card's links, the tax values' source): only an address of the
// web, "http://" or "https://" in any case, is handed to the desktop's opener; anything else (a file, a program, a
// scheme of another handler) is shown but never opened.
bool IsWebLink(const std::string& AAddress);
// Opens AAddress through the installed shell opener when it is a web link; false when it is not or nothing opened.
bool OpenWebLink(const std::string& AAddress);
