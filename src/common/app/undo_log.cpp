/*
 * Keeps the list of edits, each added unconfirmed and confirmed later by Ratify. Add drops a
 * pending entry before it appends, so only the last entry can be unconfirmed, and the getters for
 * the last confirmed edit step back over it. Undo and Purge cut the list by start time. These two,
 * and a Ratify that confirms an entry, end by calling the change handler if one is set.
 */
#include "common/app/undo_log.h"

#include <algorithm>
#include <stdexcept>

#include "platform/clock/clock.h"

namespace {

TUndoLog* gUndoLog = nullptr;

}  // namespace

TUndoLog::~TUndoLog() { FOnChange = nullptr; }

void TUndoLog::Changed() {
  if (FOnChange) FOnChange(*this);
}

void TUndoLog::Add(const std::string& AAction, const std::string& AElement, const std::string& AOperand) {
  if (!FList.empty() && !FList.back()->Ratified()) FList.pop_back();
  FList.push_back(std::make_unique<TUndoLogItem>(GetClock().Now(), AAction, AElement, AOperand));
}

bool TUndoLog::AddIfNew(const std::string& AAction, const std::string& AElement, const std::string& AOperand) {
  // The comparison skips a pending entry, which also stays in place when the answer is false. An
  // empty action is turned into "Edit" first because GetAction answers that for an entry with
  // none.
  if (const TUndoLogItem* last = LastRatified()) {
    const std::string action = AAction.empty() ? "Edit" : AAction;
    if (last->GetAction() == action && last->Element() == AElement && last->Operand() == AOperand) return false;
  }
  Add(AAction, AElement, AOperand);
  return true;
}

void TUndoLog::Ratify() {
  if (FNoRatify || FList.empty() || FList.back()->Ratified()) return;
  TUndoLogItem& item = *FList.back();
  // Confirmed before the handlers run, so they already see the entry as confirmed, and a Ratify
  // called from one of them returns at once.
  item.SetRatified(true);
  if (FOnRatify) FOnRatify(*this, item.GetCaption());
  Changed();
}

// The entry begun exactly at ABackTo goes too: with entries at 10.0, 10.5 and 11.0, Undo(10.5)
// leaves 10.0, while Purge(10.5) leaves the other two.
void TUndoLog::Undo(double ABackTo) {
  std::erase_if(FList, [ABackTo](const auto& AItem) { return AItem->Began() >= ABackTo; });
  Changed();
}

void TUndoLog::Purge(double ABefore) {
  std::erase_if(FList, [ABefore](const auto& AItem) { return AItem->Began() < ABefore; });
  Changed();
}

const TUndoLogItem* TUndoLog::GetItem(int i) const {
  return i >= 0 && i < GetCount() ? FList[static_cast<size_t>(i)].get() : nullptr;
}

int TUndoLog::GetRatifiedCount() const {
  return static_cast<int>(std::count_if(FList.begin(), FList.end(), [](const auto& AItem) { return AItem->Ratified(); }));
}

bool TUndoLog::GetLastRatified() const { return !FList.empty() && FList.back()->Ratified(); }

const TUndoLogItem* TUndoLog::GetRatifiedItem(int i) const {
  if (i < 0) return nullptr;
  // The index counts down only on confirmed entries, because && skips the decrement for the
  // others.
  for (const auto& item : FList)
    if (item->Ratified() && i-- == 0) return item.get();
  return nullptr;
}

const TUndoLogItem* TUndoLog::LastRatified() const {
  for (auto it = FList.rbegin(); it != FList.rend(); ++it)
    if ((*it)->Ratified()) return it->get();
  return nullptr;
}

double TUndoLog::GetLastRatifiedDate() const {
  const TUndoLogItem* last = LastRatified();
  return last ? last->Began() : 0;
}

std::string TUndoLog::GetLastRatifiedMessage() const {
  const TUndoLogItem* last = LastRatified();
  return last ? last->GetCaption() : std::string();
}

std::string TUndoLog::GetLastRatifiedAction() const {
  const TUndoLogItem* last = LastRatified();
  return last ? last->GetAction() : std::string();
}

std::string TUndoLog::GetLastRatifiedElement() const {
  const TUndoLogItem* last = LastRatified();
  return last ? last->Element() : std::string();
}

std::string TUndoLog::GetLastRatifiedOperand() const {
  const TUndoLogItem* last = LastRatified();
  return last ? last->Operand() : std::string();
}

TUndoLog& GetUndoLog() {
  if (!gUndoLog) throw std::logic_error("The undo log has not been created.");
  return *gUndoLog;
}

void SetUndoLog(TUndoLog* ALog) { gUndoLog = ALog; }

TUndoLog* FindUndoLog() { return gUndoLog; }
