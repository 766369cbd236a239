/*
 * Measures elapsed time in a tree of named tasks and prints it as an indented report. One task is
 * current at a time, and each switch charges the time since the last one to the task being left.
 * Starting a task goes down to a child of the current one, and stopping goes back to the parent,
 * so starts and stops must pair up. The global pointer does not own its keeper.
 */
#include "model/periods/time_keeper.h"

#include <iostream>
#include <stdexcept>

#include "common/number_format.h"
#include "platform/clock/clock.h"

namespace {

TTimeKeeper* gTimeKeeper = nullptr;

}  // namespace

TTimeKeeperTask::TTimeKeeperTask(TTimeKeeperTask* AParent) : FParent(AParent) {}

TTimeKeeperTask::~TTimeKeeperTask() { Clear(); }

TTimeKeeperTask* TTimeKeeperTask::GetTask(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("Timer task index out of range.");
  return FList[static_cast<size_t>(AIndex)].get();
}

double TTimeKeeperTask::GetTotalSeconds() const {
  double total = FSeconds;
  for (const auto& task : FList) total += task->GetTotalSeconds();
  return total;
}

bool TTimeKeeperTask::GetLast() const {
  if (!FParent) return true;
  return !FParent->FList.empty() && FParent->FList.back().get() == this;
}

// Built from the root down: an ancestor with later siblings draws a bar, a last one leaves blanks.
std::string TTimeKeeperTask::GetMargin() const {
  if (!FParent) return std::string();
  return FParent->GetMargin() + (FParent->GetLast() ? "   " : " | ");
}

// A repeated name under the same parent gathers time and calls in one task; under another parent
// it is a separate task.
TTimeKeeperTask* TTimeKeeperTask::FindOrCreateTask(const std::string& AName) {
  for (const auto& task : FList)
    if (task->FName == AName) return task.get();
  auto task = std::make_unique<TTimeKeeperTask>(this);
  task->FName = AName;
  FList.push_back(std::move(task));
  return FList.back().get();
}

void TTimeKeeperTask::Clear() { FList.clear(); }

void TTimeKeeperTask::AddPlaceHolders() {
  for (const auto& task : FList) task->AddPlaceHolders();
  // A parent's own time moves to an "Other" child, so the printed children add up to their parent:
  // 2 s own and 3 s in a child still total 5 s.
  if (FSeconds > 0 && !FList.empty()) {
    auto other = std::make_unique<TTimeKeeperTask>(this);
    other->FName = "Other";
    other->FSeconds = FSeconds;
    FList.push_back(std::move(other));
    FSeconds = 0;
  }
}

void TTimeKeeperTask::WriteAll(std::ostream& AOutput) {
  AddPlaceHolders();
  AOutput << GetMargin() << " +--" << FormatPattern(GetTotalSeconds(), "0.000") << ' ' << FName;
  if (FCalls > 0) AOutput << " (" << FCalls << ')';
  AOutput << '\n';
  for (const auto& task : FList) task->WriteAll(AOutput);
}

TTimeKeeper::TTimeKeeper() : FSession(std::make_unique<TTimeKeeperTask>(nullptr)) {
  FSession->SetName("Session");
  FSession->IncCalls();
  FCurrent = FSession.get();
  FTimeStamp = GetClock().Now();
}

TTimeKeeper::~TTimeKeeper() {
  if (gTimeKeeper == this) gTimeKeeper = nullptr;
}

void TTimeKeeper::SetCurrent(TTimeKeeperTask* ATask) {
  if (!ATask) throw std::logic_error("The run timer needs a task to switch to.");
  // One clock reading ends the old task and starts the new one, so no time falls between them.
  const double now = GetClock().Now();
  FCurrent->IncTime(now - FTimeStamp);
  FCurrent = ATask;
  FTimeStamp = now;
}

void TTimeKeeper::StartTask(const std::string& AName) {
  TTimeKeeperTask* task = FCurrent->FindOrCreateTask(AName);
  SetCurrent(task);
  task->IncCalls();
}

// At the session, which has no parent, this stays there and only charges the time so far.
void TTimeKeeper::StopTask() { SetCurrent(FCurrent->GetParent() ? FCurrent->GetParent() : FSession.get()); }

// The new task becomes a sibling of the one stopped.
void TTimeKeeper::ChangeTask(const std::string& AName) {
  StopTask();
  StartTask(AName);
}

void TTimeKeeper::WriteAll() { WriteAll(std::cout); }

void TTimeKeeper::WriteAll(std::ostream& AOutput) { FSession->WriteAll(AOutput); }

TTimeKeeper* GetTimeKeeper() { return gTimeKeeper; }

void SetTimeKeeper(TTimeKeeper* ATimeKeeper) { gTimeKeeper = ATimeKeeper; }
