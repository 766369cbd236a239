/*
 * Holds a plain pointer to the installed clipboard; the installer keeps ownership and must keep it
 * alive.
 */
#include "platform/clipboard/clipboard.h"

#include <stdexcept>

namespace {

TClipboard* GClipboard = nullptr;

}  // namespace

TClipboard& GetClipboard() {
  if (!GClipboard) throw std::logic_error("No clipboard is installed.");
  return *GClipboard;
}

void SetClipboard(TClipboard* AClipboard) { GClipboard = AClipboard; }
