#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TUndoObject;

// Holds the change notices of one tree while it is read whole. Each object of the tree (ARoot and whatever reaches it
// through its parents) that would hear a notice during the hold is only noted, once however many arrive, and nothing
// climbs to ARoot's owners; suppression and suspension stop a held notice where they would stop a sent one. When the
// hold ends, every noted object hears its notice once more, the deepest first, passing on to no parent (they all hear
// their own): the root's alone climbs on to its owners. So a cache that the read filled from half-read data goes
// stale at the end, as every derived list would after the notices of the read, at the cost of one notice per object
// instead of one climb per changed value. Leaf values, which do nothing of their own with a notice, are not noted:
// their owners are.
//
// A notice's climb ends at the first owner that an earlier climb passed on from while no object of any tree changed its
// suppression, suspension or owner and no noted object heard its notice: the rest of the climb would note the same
// owners again.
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
  // The hold active on this thread, told apart from every other hold of the process; 0 while none is active. An
  // object that keeps the serial it was made under knows whether the read that made it still goes on.
  static uint32_t GetCurrentSerial() { return FCurrent ? FCurrent->FSerial : 0; }
  static bool GetIsCurrent(uint32_t ASerial) { return ASerial != 0 && ASerial == GetCurrentSerial(); }

private:
  friend class TUndoObject;

  // Called by every notice before it is sent: true when the active hold took it.
  static bool Takes(TUndoObject& AObject);
  // Takes for a notice of an object that only passes notices on (a leaf).
  static bool TakesFromLeaf(TUndoObject& ALeaf);
  // Takes for a notice of a leaf child of AOwner, the child neither suppressed nor suspended.
  static bool TakesFromLeafChildOf(TUndoObject& AOwner);
  // Called when a noted object is freed.
  static void Forget(TUndoObject& AObject);
  // Called when an object's suppression or suspension changes: climbs passed before no longer tell where one ends.
  static void StateChanged() {
    if (FCurrent) ++FCurrent->FStates;
  }

  // Takes, told whether AObject only passes notices on.
  static bool TakesAs(TUndoObject& AObject, bool AOnlyPasses);
  bool Inside(const TUndoObject& AObject) const;
  void Note(TUndoObject& AObject);
  // The climb of a notice taken by the hold, from AFrom, the first object it notes (a leaf's owner for a leaf).
  void HoldFrom(TUndoObject& AFrom);
  void Replay();

  TUndoObject& FRoot;
  bool FActive = false;
  int FUncaught;  // errors in flight when the hold began
  TUndoObject* FReplaying = nullptr;
  // The moment of the tree's states: the changes of suppression and suspension during the hold, the notices heard at
  // its end and the owner changes of any tree. Never 0.
  uint64_t Moment() const;

  struct TNoted {
    TUndoObject* Object;  // null once heard or freed
    uint64_t PassedOn;    // the Moment at which a climb last passed on from it; 0 for none
  };
  std::vector<TNoted> FNoted;  // slot - 1 of each noted object
  uint64_t FStates = 1;
  uint32_t FSerial = 0;  // given when the hold becomes active; never 0

  static thread_local TNoticeHold* FCurrent;
};
