#include "common/persist/undo_property.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "common/app/undo_log.h"
#include "platform/clock/clock.h"

namespace {

constexpr double kNoStamp = -std::numeric_limits<double>::infinity();

// The latest stamp given to a record or a moment on any thread, and the latest clock reading behind one.
std::mutex gStampMutex;
double gLastStamp = kNoStamp;
double gLastReading = kNoStamp;
// The moment this thread last took; its records are stamped no earlier until it ends its moments.
thread_local double tMomentFloor = kNoStamp;

// The stamp of a record (AMoment false) or a moment read now; notes it as the latest.
double NextStamp(bool AMoment) {
  const double now = GetClock().Now();
  const std::lock_guard lock(gStampMutex);
  // A clock set back (a test's fake clock, a change of local time) starts the sequence afresh.
  if (now < gLastReading) gLastStamp = kNoStamp;
  gLastReading = now;
  double stamp = now < tMomentFloor ? tMomentFloor : now;
  if (AMoment && stamp <= gLastStamp) stamp = std::nextafter(gLastStamp, HUGE_VAL);
  if (stamp > gLastStamp) gLastStamp = stamp;
  return stamp;
}

}  // namespace

double TakeUndoMoment() {
  tMomentFloor = NextStamp(true);
  return tMomentFloor;
}

void EndUndoMoments() { tMomentFloor = kNoStamp; }

bool GetInUndoMoments() { return tMomentFloor != kNoStamp; }

double TUndoProperty::RecordStamp() { return NextStamp(false); }

bool TUndoProperty::KeepsDerivedRecords() {
  // A thread stepping back to moments of its own never reads the undo log, which belongs to the main thread.
  if (GetInUndoMoments() || FEditRunsDepth > 0) return true;
  const TUndoLog* log = FindUndoLog();
  return log && log->GetLastRatified();
}

void TUndoProperty::AddRecord(std::unique_ptr<TUndoItem> AItem) { AddRecordAt(std::move(AItem), NextStamp(false)); }

void TUndoProperty::AddRecordAt(std::unique_ptr<TUndoItem> AItem, double AStamp) {
  AItem->ToDate = AStamp;
  if (!FExtra) FExtra = std::make_unique<TExtra>();
  FExtra->Records.push_back(std::move(AItem));
  FSaveFlag = false;
}

void TUndoProperty::Purge(double ABefore) {
  if (!FExtra) return;
  std::erase_if(FExtra->Records,
                [ABefore](const std::unique_ptr<TUndoItem>& AItem) { return AItem->ToDate < ABefore; });
  DropEmptyExtra();
}

void TUndoProperty::UndoRecords(double ABackTo, const std::function<void(const TUndoItem&)>& ARestore) {
  if (FExtra) {
    std::vector<std::unique_ptr<TUndoItem>>& records = FExtra->Records;
    for (size_t i = records.size(); i-- > 0;) {
      if (records[i]->ToDate < ABackTo) continue;
      const std::unique_ptr<TUndoItem> item = std::move(records[i]);
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
      ARestore(*item);
    }
    DropEmptyExtra();
  }
  FSaveFlag = true;
}

void TUndoProperty::DropEmptyExtra() {
  // An emptied record list gives its storage back even while a label event keeps the block.
  if (!FExtra->Records.empty()) return;
  if (FExtra->OnGetLabel)
    FExtra->Records.shrink_to_fit();
  else
    FExtra.reset();
}

const TGetLabelEvent& TUndoProperty::GetLabelEvent() const {
  static const TGetLabelEvent kNone;
  return FExtra && FExtra->OnGetLabel ? *FExtra->OnGetLabel : kNone;
}

void TUndoProperty::SetLabelEvent(TGetLabelEvent AEvent) {
  if (!AEvent) {
    if (!FExtra) return;
    FExtra->OnGetLabel.reset();
    DropEmptyExtra();
    return;
  }
  if (!FExtra) FExtra = std::make_unique<TExtra>();
  FExtra->OnGetLabel = std::make_unique<TGetLabelEvent>(std::move(AEvent));
}

std::string TUndoProperty::LabelFromEvent() const {
  std::string label;
  if (FExtra && FExtra->OnGetLabel) (*FExtra->OnGetLabel)(const_cast<TUndoProperty*>(this), label);
  return label;
}
