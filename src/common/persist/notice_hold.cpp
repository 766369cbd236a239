#include "common/persist/notice_hold.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>

#include "common/persist/undo_object.h"

thread_local TNoticeHold* TNoticeHold::FCurrent = nullptr;

namespace {

std::atomic<uint32_t> gLastSerial{0};

}  // namespace

TNoticeHold::TNoticeHold(TUndoObject& ARoot) : FRoot(ARoot), FUncaught(std::uncaught_exceptions()) {
  if (FCurrent) return;
  FActive = true;
  do {
    FSerial = ++gLastSerial;
  } while (FSerial == 0);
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
      for (const TNoted& noted : Hold.FNoted)
        if (noted.Object) noted.Object->FHeldSlot = 0;
      Hold.FNoted.clear();
      Hold.FReplaying = nullptr;
      Hold.FActive = false;
      FCurrent = nullptr;
    }
  } end{*this};
  Replay();
}

bool TNoticeHold::Takes(TUndoObject& AObject) { return FCurrent && TakesAs(AObject, AObject.GetOnlyPassesNotices()); }

bool TNoticeHold::TakesFromLeaf(TUndoObject& ALeaf) { return FCurrent && TakesAs(ALeaf, true); }

bool TNoticeHold::TakesAs(TUndoObject& AObject, bool AOnlyPasses) {
  TNoticeHold* hold = FCurrent;
  // The object hearing its notice at the end passes it on only when it is the root.
  if (hold->FReplaying == &AObject) return &AObject != &hold->FRoot;
  // A leaf would hear its notice at the end to no effect, and it is most of what a read changes: only its owners are
  // noted, when its own state lets the notice climb, and the walks start at its owner. A leaf stopped by its own
  // suppression or suspension goes the long way, which marks it.
  TUndoObject* from = &AObject;
  if (AOnlyPasses && &AObject != &hold->FRoot && AObject.FParent) {
    if (AObject.FSuppressed > 0 || AObject.FSuspended > 0) {
      if (!hold->Inside(AObject)) return false;
      if (AObject.FSuppressed == 0) AObject.FChangedWhileSuspended = true;
      return true;
    }
    from = AObject.FParent;
  }
  // Most notices of a read come from values whose owner a climb passed on from at this moment: the climb would only
  // find that out after the walk Inside takes. The root is never passed on from: its climb ends where the hold's tree
  // does.
  const uint32_t slot = from->FHeldSlot;
  if (slot != 0 && hold->FNoted[slot - 1].PassedOn == hold->Moment()) return true;
  if (!hold->Inside(AObject)) return false;
  hold->HoldFrom(*from);
  return true;
}

bool TNoticeHold::TakesFromLeafChildOf(TUndoObject& AOwner) {
  TNoticeHold* hold = FCurrent;
  if (!hold) return false;
  // What Takes does for the leaf: no leaf is ever heard at the end, and its walks start at its owner.
  const uint32_t slot = AOwner.FHeldSlot;
  if (slot != 0 && hold->FNoted[slot - 1].PassedOn == hold->Moment()) return true;
  if (!hold->Inside(AOwner)) return false;
  hold->HoldFrom(AOwner);
  return true;
}

void TNoticeHold::Forget(TUndoObject& AObject) {
  if (FCurrent && AObject.FHeldSlot <= FCurrent->FNoted.size()) FCurrent->FNoted[AObject.FHeldSlot - 1].Object = nullptr;
}

bool TNoticeHold::Inside(const TUndoObject& AObject) const {
  // A noted object is inside, so the walk ends at the first one.
  for (const TUndoObject* o = &AObject; o; o = o->FParent)
    if (o == &FRoot || o->FHeldSlot != 0) return true;
  return false;
}

uint64_t TNoticeHold::Moment() const { return FStates + TUndoObject::GetParentsVersion(); }

void TNoticeHold::Note(TUndoObject& AObject) {
  if (AObject.FHeldSlot != 0) return;
  FNoted.push_back({&AObject, 0});
  AObject.FHeldSlot = static_cast<uint32_t>(FNoted.size());
}

// The climb of a sent notice from AFrom, without calling anyone: each owner it would reach is noted, up to the root.
// Every object on the way is noted, so a climb that an earlier one passed on from at the same moment would repeat it.
void TNoticeHold::HoldFrom(TUndoObject& AFrom) {
  Note(AFrom);
  const uint64_t moment = Moment();
  for (TUndoObject* o = &AFrom; o != &FRoot; o = o->FParent) {
    uint64_t& passedOn = FNoted[o->FHeldSlot - 1].PassedOn;
    if (passedOn == moment) return;
    passedOn = moment;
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
  // objects are placed by depth, those of one depth in the order they were noted. A depth is found once: the climb
  // from an object ends at the first noted owner whose depth is known, and gives one to each noted object on the way.
  const size_t count = FNoted.size();
  std::vector<int> depths(count, -1);
  std::vector<const TUndoObject*> path;
  for (size_t i = 0; i < count; ++i) {
    if (!FNoted[i].Object || depths[i] >= 0) continue;
    path.clear();
    int above = -1;  // the depth of the object above the path
    for (const TUndoObject* p = FNoted[i].Object; p; p = p->FParent) {
      const uint32_t slot = p->FHeldSlot;
      if (slot != 0 && slot <= count && depths[slot - 1] >= 0) {
        above = depths[slot - 1];
        break;
      }
      path.push_back(p);
    }
    for (size_t j = path.size(); j-- > 0;) {
      ++above;
      const uint32_t slot = path[j]->FHeldSlot;
      if (slot != 0 && slot <= count && FNoted[slot - 1].Object == path[j]) depths[slot - 1] = above;
    }
  }
  std::vector<size_t> atDepth;
  for (size_t i = 0; i < count; ++i) {
    if (depths[i] < 0) continue;
    if (atDepth.size() <= static_cast<size_t>(depths[i])) atDepth.resize(static_cast<size_t>(depths[i]) + 1);
    ++atDepth[static_cast<size_t>(depths[i])];
  }
  std::vector<size_t> next(atDepth.size());
  size_t kept = 0;
  for (size_t d = atDepth.size(); d-- > 0;) {
    next[d] = kept;
    kept += atDepth[d];
  }
  // The order in which they hear: each object's place among them by its depth. The list itself stays as it lies (a
  // read can note hundreds of thousands of objects): each object keeps its slot, so nothing is written into them
  // before they hear, and a freed one is passed over where it lies.
  std::vector<size_t> order(kept);
  for (size_t i = 0; i < count; ++i)
    if (depths[i] >= 0) order[next[static_cast<size_t>(depths[i])]++] = i;
  for (TNoted& noted : FNoted) noted.PassedOn = 0;
  // Notices sent while they hear theirs join the end of the list, heard after them. An object that has heard is noted
  // again by the next climb that reaches it, so a climb passed on before it heard no longer tells where one ends.
  const auto hear = [this](size_t AIndex) {
    TUndoObject* o = FNoted[AIndex].Object;
    if (!o) return;
    FNoted[AIndex].Object = nullptr;
    o->FHeldSlot = 0;
    ++FStates;
    FReplaying = o;
    o->Change();
    FReplaying = nullptr;
  };
  for (const size_t index : order) hear(index);
  for (size_t i = count; i < FNoted.size(); ++i) hear(i);
}
