#include "common/persist/notice_hold.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "common/persist/undo_object.h"

thread_local TNoticeHold* TNoticeHold::FCurrent = nullptr;

TNoticeHold::TNoticeHold(TUndoObject& ARoot) : FRoot(ARoot), FUncaught(std::uncaught_exceptions()) {
  if (FCurrent) return;
  FActive = true;
  FCurrent = this;
}

TNoticeHold::~TNoticeHold() noexcept(false) {
  if (std::uncaught_exceptions() == FUncaught) {
    Release();
    return;
  }
  // The read failed: its error is the one to report, not one of a notice.
  try {
    Release();
  } catch (...) {
  }
}

void TNoticeHold::Release() {
  if (!FActive) return;
  struct TEnd {
    TNoticeHold& Hold;
    ~TEnd() {
      for (TUndoObject* o : Hold.FNoted)
        if (o) o->FHeldSlot = 0;
      Hold.FNoted.clear();
      Hold.FReplaying = nullptr;
      Hold.FActive = false;
      FCurrent = nullptr;
    }
  } end{*this};
  Replay();
}

bool TNoticeHold::Takes(TUndoObject& AObject) {
  TNoticeHold* hold = FCurrent;
  if (!hold) return false;
  // The object hearing its notice at the end passes it on only when it is the root.
  if (hold->FReplaying == &AObject) return &AObject != &hold->FRoot;
  if (!hold->Inside(AObject)) return false;
  hold->Hold(AObject);
  return true;
}

void TNoticeHold::Forget(TUndoObject& AObject) {
  if (FCurrent && AObject.FHeldSlot <= FCurrent->FNoted.size()) FCurrent->FNoted[AObject.FHeldSlot - 1] = nullptr;
}

bool TNoticeHold::Inside(const TUndoObject& AObject) const {
  // A noted object is inside, so the walk ends at the first one.
  for (const TUndoObject* o = &AObject; o; o = o->FParent)
    if (o == &FRoot || o->FHeldSlot != 0) return true;
  return false;
}

void TNoticeHold::Note(TUndoObject& AObject) {
  if (AObject.FHeldSlot != 0) return;
  FNoted.push_back(&AObject);
  AObject.FHeldSlot = static_cast<uint32_t>(FNoted.size());
}

// The climb of a sent notice, without calling anyone: each owner it would reach is noted, up to the root.
void TNoticeHold::Hold(TUndoObject& AObject) {
  Note(AObject);
  for (TUndoObject* o = &AObject; o != &FRoot; o = o->FParent) {
    if (o->FSuppressed > 0) return;
    if (o->FSuspended > 0) {
      o->FChangedWhileSuspended = true;
      return;
    }
    Note(*o->FParent);
  }
}

void TNoticeHold::Replay() {
  // Deepest first: an owner hears after everything below it, as it heard last of them when the notices climbed. The
  // objects are placed by depth, those of one depth in the order they were noted.
  std::vector<int> depths(FNoted.size(), -1);
  std::vector<size_t> atDepth;
  for (size_t i = 0; i < FNoted.size(); ++i) {
    if (!FNoted[i]) continue;
    int depth = 0;
    for (const TUndoObject* p = FNoted[i]->FParent; p; p = p->FParent) ++depth;
    depths[i] = depth;
    if (atDepth.size() <= static_cast<size_t>(depth)) atDepth.resize(static_cast<size_t>(depth) + 1);
    ++atDepth[static_cast<size_t>(depth)];
  }
  std::vector<size_t> next(atDepth.size());
  for (size_t d = atDepth.size(), start = 0; d-- > 0;) {
    next[d] = start;
    start += atDepth[d];
  }
  std::vector<TUndoObject*> ordered(FNoted.size() - static_cast<size_t>(std::count(depths.begin(), depths.end(), -1)));
  for (size_t i = 0; i < FNoted.size(); ++i)
    if (depths[i] >= 0) ordered[next[static_cast<size_t>(depths[i])]++] = FNoted[i];
  FNoted = std::move(ordered);
  for (size_t i = 0; i < FNoted.size(); ++i) FNoted[i]->FHeldSlot = static_cast<uint32_t>(i + 1);
  // Notices sent while they hear theirs join the end of the list.
  for (size_t i = 0; i < FNoted.size(); ++i) {
    TUndoObject* o = FNoted[i];
    if (!o) continue;
    FNoted[i] = nullptr;
    o->FHeldSlot = 0;
    FReplaying = o;
    o->Change();
    FReplaying = nullptr;
  }
}
