#pragma once

#include <cstddef>
#include <vector>

class TUndoObject;

// Holds the change notices of one tree while it is read whole. Each object of the tree (ARoot and whatever reaches it
// through its parents) that would hear a notice during the hold is only noted, once however many arrive, and nothing
// climbs to ARoot's owners; suppression and suspension stop a held notice where they would stop a sent one. When the
// hold ends, every noted object hears its notice once more, the deepest first, passing on to no parent (they all hear
// their own): the root's alone climbs on to its owners. So a cache that the read filled from half-read data goes
// stale at the end, as every derived list would after the notices of the read, at the cost of one notice per object
// instead of one climb per changed value.
//
// Notices sent while the noted objects hear theirs are noted too and heard in turn. A noted object freed during the
// hold is forgotten. Objects outside the tree notify as always. A hold started while another is active on the thread
// adds nothing: the outer one ends them all. The hold ends in its destructor, also when the read throws, so a failed
// read leaves what it read stale too; Release ends it earlier.
class TNoticeHold {
public:
  explicit TNoticeHold(TUndoObject& ARoot);
  // Ends the hold if Release did not; an error of a notice passes unless the scope is left by another error.
  ~TNoticeHold() noexcept(false);
  TNoticeHold(const TNoticeHold&) = delete;
  TNoticeHold& operator=(const TNoticeHold&) = delete;

  // Ends the hold: the noted objects hear their notices. Does nothing a second time, nor for a nested hold.
  void Release();
  // True while a hold is active on this thread.
  static bool GetActive() { return FCurrent != nullptr; }

private:
  friend class TUndoObject;

  // Called by every notice before it is sent: true when the active hold took it.
  static bool Takes(TUndoObject& AObject);
  // Called when a noted object is freed.
  static void Forget(TUndoObject& AObject);

  bool Inside(const TUndoObject& AObject) const;
  void Note(TUndoObject& AObject);
  void Hold(TUndoObject& AObject);
  void Replay();

  TUndoObject& FRoot;
  bool FActive = false;
  int FUncaught;  // errors in flight when the hold began
  TUndoObject* FReplaying = nullptr;
  std::vector<TUndoObject*> FNoted;  // slot - 1 of each noted object; null once heard or freed

  static thread_local TNoticeHold* FCurrent;
};
