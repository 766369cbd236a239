/*
 * Keeps the installed cursor, not owned, and falls back to one console cursor shared by all
 * callers.
 */
#include "platform/cursor/busy_cursor.h"

#include "platform/cursor/console_busy_cursor.h"

namespace {

TBusyCursor* gCursor = nullptr;

}  // namespace

TBusyCursor& GetBusyCursor() {
  static TConsoleBusyCursor consoleCursor;
  return gCursor ? *gCursor : consoleCursor;
}

void SetBusyCursor(TBusyCursor* ACursor) { gCursor = ACursor; }
