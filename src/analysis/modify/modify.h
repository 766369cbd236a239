#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "analysis/modify/modify_object.h"

class TMob;
class TFarmData;
class TPastoralBlock;
class TPlan;

// One Modify search on a plan: a worker thread that changes one kind of model input of the plan step by step, reading
// the model's feasibility after every step, and the items the dialog lists (one per plan object of the tool's kind, in
// the order of those objects). Each tool derives from it and answers FillObjectList, UpdateDisplayData and Execute.
//
// Life: the caller fills the items (FillObjectList, then UpdateDisplayData so that after equals before), lets the user
// tick them, then Start runs Execute on the worker thread. The worker holds the model lock of the plan's set of open
// farms around each pass and releases it between passes (at the end of every UpdateDisplayData, after OnProgress).
// RequestStop asks the search to end at the end of its current pass (the tools poll the stop token once per pass);
// Join waits for the thread. OnProgress is raised on the worker at the end of every UpdateDisplayData; OnFinished
// exactly once on the worker when Execute ends, normally, stopped or by an exception, whose text it carries (empty
// otherwise) after the exception was written to the application log. The profiles and axis tops are written under
// GetProfileLock, which readers on other threads hold briefly too. The tool must outlive its thread: freeing it stops
// and joins the thread first.
//
// A search changes the plan only through the model's ordinary setters and takes steps back by undo moments
// (TakeUndoMoment, SaveSnapshot, Undo), never by copying the plan.
class TModify {
public:
  using TNotifyEvent = std::function<void(TModify& ASender)>;
  using TFinishedEvent = std::function<void(TModify& ASender, const std::string& AError)>;

  explicit TModify(TPlan& APlan);
  virtual ~TModify();
  TModify(const TModify&) = delete;
  TModify& operator=(const TModify&) = delete;

  TPlan& GetPlan() const { return FPlan; }

  // Items.
  void Add(std::unique_ptr<TModifyObject> AItem);
  void Clear();
  int Count() const { return static_cast<int>(FList.size()); }
  TModifyObject* GetItem(int AIndex) const;
  // At least one item ticked.
  virtual bool AnySelected() const;
  // Lists the plan's objects of the tool's kind with their before profiles.
  virtual void FillObjectList() = 0;
  // Every item's after profile from the plan, then OnProgress.
  virtual void UpdateDisplayData() = 0;

  // The worker thread.
  void Start();
  void RequestStop();
  void Join();
  bool GetRunning() const { return FRunning; }
  // The share of the search done (0 to 1), for the tools that know it.
  float GetProgressPos() const { return FProgressPos; }
  void SetOnProgress(TNotifyEvent AEvent) { FOnProgress = std::move(AEvent); }
  void SetOnFinished(TFinishedEvent AEvent) { FOnFinished = std::move(AEvent); }
  std::mutex& GetProfileLock() const { return FProfileLock; }

protected:
  // The search, on the worker thread, holding the model lock.
  virtual void Execute() = 0;
  // Called by each tool's destructor, so that the thread never outlives the tool's own fields.
  void StopAndJoin();

  // The end of every UpdateDisplayData: raises OnProgress and, on the worker, lets the main thread take the model
  // lock before the next pass.
  void Progress();
  void SetProgressPos(float AValue) { FProgressPos = AValue; }
  // The margin above an item's largest value at the top of its plot's axis.
  static constexpr float kRangeMargin = 1.2f;
  // The search was asked to stop.
  bool Stopping() const { return FStop.stop_requested(); }

  // The plan's display months in order, its first and last day and whether it is long-term.
  std::vector<int> DisplayCodes() const;
  bool GetLongTerm() const;
  // The feasibility flags of the plan's whole-farm model periods: one month, the display range, the whole run.
  bool MonthFeasible(int ACode) const;
  bool DisplayFeasible() const;
  bool RunFeasible() const;
  // The mobs of the plan in enterprise order, and a species' picture.
  std::vector<TMob*> Mobs() const;
  // The plan's pastoral blocks in block order.
  std::vector<TPastoralBlock*> Blocks() const;
  static int MobImage(const TMob& AMob);

  // A trial moment with a snapshot of the plan's farm, and the step back to one.
  double Trial();
  double Moment() const;
  void UndoTo(double AMoment);

private:
  void Run(std::stop_token AStop);
  TFarmData* FindSet() const;

  TPlan& FPlan;
  std::vector<std::unique_ptr<TModifyObject>> FList;
  TNotifyEvent FOnProgress;
  TFinishedEvent FOnFinished;
  std::atomic<float> FProgressPos{0};
  std::atomic<bool> FRunning{false};
  mutable std::mutex FProfileLock;
  std::stop_source FStopSource;
  std::stop_token FStop;  // the worker's, set before Execute
  std::jthread FThread;
};
