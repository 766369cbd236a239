#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// One named task of the run timer: the seconds spent in it outside its children and the number of times it was
// started, with its child tasks in order of first use (owned).
class TTimeKeeperTask {
public:
  explicit TTimeKeeperTask(TTimeKeeperTask* AParent);
  ~TTimeKeeperTask();
  TTimeKeeperTask(const TTimeKeeperTask&) = delete;
  TTimeKeeperTask& operator=(const TTimeKeeperTask&) = delete;

  const std::string& GetName() const { return FName; }
  void SetName(const std::string& AValue) { FName = AValue; }
  double GetSeconds() const { return FSeconds; }
  void SetSeconds(double AValue) { FSeconds = AValue; }
  int GetCalls() const { return FCalls; }
  TTimeKeeperTask* GetParent() const { return FParent; }
  int GetCount() const { return static_cast<int>(FList.size()); }
  TTimeKeeperTask* GetTask(int AIndex) const;  // std::out_of_range outside 0 to Count − 1
  double GetTotalSeconds() const;  // own seconds and every child's total
  bool GetLast() const;  // the root, or the last child of its parent
  std::string GetMargin() const;

  // The first child of that name (case counts), else a new one appended.
  TTimeKeeperTask* FindOrCreateTask(const std::string& AName);
  void Clear();
  void IncCalls() { ++FCalls; }
  // Adds a span of date-time (days) as seconds.
  void IncTime(double ADays) { FSeconds += ADays * 86400; }
  // Moves the own seconds of every task with children into a last child "Other".
  void AddPlaceHolders();
  // Writes this task and its children as an indented tree, one line each: margin, " +--", total seconds with three
  // decimals, " ", name and, when started, " (calls)".
  void WriteAll(std::ostream& AOutput);

private:
  std::vector<std::unique_ptr<TTimeKeeperTask>> FList;
  double FSeconds = 0;
  std::string FName;
  int FCalls = 0;
  TTimeKeeperTask* FParent;
};

// The model's run timer: a tree of named tasks under "Session", charged with the time from the clock seam whenever
// the current task changes (only the task that was current is charged). Starts and stops must be balanced by the
// callers; nothing here checks them. The set of open farms owns the program's timer and installs it (SetTimeKeeper).
class TTimeKeeper {
public:
  TTimeKeeper();
  ~TTimeKeeper();
  TTimeKeeper(const TTimeKeeper&) = delete;
  TTimeKeeper& operator=(const TTimeKeeper&) = delete;

  TTimeKeeperTask& GetSession() const { return *FSession; }
  TTimeKeeperTask* GetCurrent() const { return FCurrent; }
  // Charges the time since the last switch to the current task, then makes ATask current.
  void SetCurrent(TTimeKeeperTask* ATask);

  void StartTask(const std::string& AName);
  // Back to the parent task (Session stays Session).
  void StopTask();
  // StopTask, then StartTask: a sibling of the task that was current.
  void ChangeTask(const std::string& AName);
  // The tree of Session, to standard output by default. The current task is not charged first.
  void WriteAll();
  void WriteAll(std::ostream& AOutput);

private:
  std::unique_ptr<TTimeKeeperTask> FSession;
  TTimeKeeperTask* FCurrent;
  double FTimeStamp;  // date-time of the last switch
};

// The program's timer (the set of open farms installs its own); null when none is installed.
TTimeKeeper* GetTimeKeeper();
void SetTimeKeeper(TTimeKeeper* ATimeKeeper);

// Starts the named task on the program's timer for its lifetime, so the task is stopped also when the work throws;
// nothing without a timer.
class TTimeKeeperTaskGuard {
public:
  explicit TTimeKeeperTaskGuard(const std::string& AName) : FKeeper(GetTimeKeeper()) {
    if (FKeeper) FKeeper->StartTask(AName);
  }
  ~TTimeKeeperTaskGuard() {
    if (FKeeper) FKeeper->StopTask();
  }
  TTimeKeeperTaskGuard(const TTimeKeeperTaskGuard&) = delete;
  TTimeKeeperTaskGuard& operator=(const TTimeKeeperTaskGuard&) = delete;

private:
  TTimeKeeper* FKeeper;  // the timer started on, stopped even if another is installed meanwhile
};
