#pragma once

// The model's way of showing that a long step runs (the hourglass): the windowed program installs one over the
// application's cursor (SetBusyCursor); without one, the console's, which shows nothing. Begin and End nest: the
// busy state lasts from the first Begin to the matching last End. Standard types only.
class TBusyCursor {
public:
  virtual ~TBusyCursor() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

// The installed busy cursor, or the console's when none is installed. SetBusyCursor(nullptr) restores the console's.
TBusyCursor& GetBusyCursor();
void SetBusyCursor(TBusyCursor* ACursor);

// Shows the installed busy cursor for its lifetime, so the cursor comes back also when the work throws.
class TBusyCursorGuard {
public:
  TBusyCursorGuard() : FCursor(GetBusyCursor()) { FCursor.Begin(); }
  ~TBusyCursorGuard() { FCursor.End(); }
  TBusyCursorGuard(const TBusyCursorGuard&) = delete;
  TBusyCursorGuard& operator=(const TBusyCursorGuard&) = delete;

private:
  TBusyCursor& FCursor;  // the cursor begun, ended even if another is installed meanwhile
};
