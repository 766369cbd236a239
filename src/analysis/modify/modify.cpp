/*
 * Runs a search on its own thread and gives the tools their shared view of the plan. Start
 * launches Run, which takes the model lock, calls the tool's Execute, logs a failure, releases the
 * lock and reports the end. During Execute the tool calls Progress after each pass, which lets
 * other threads have the model for a moment. A thread-local pointer tells Progress whether its
 * caller holds that lock.
 */
#include "analysis/modify/modify.h"

#include <exception>
#include <stdexcept>

#include "common/app/app_log.h"
#include "common/persist/undo_property.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/model_lock.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob.h"

namespace {

// The model lock the worker thread of a search holds, between passes released by Progress; none on other threads.
thread_local TModelLock* tHeldLock = nullptr;

}  // namespace

TModify::TModify(TPlan& APlan) : FPlan(APlan) {}

TModify::~TModify() { StopAndJoin(); }

void TModify::StopAndJoin() {
  // May run twice, first from a tool's destructor and then from this class's; the second call
  // finds the thread already joined.
  FStopSource.request_stop();
  if (FThread.joinable()) FThread.join();
}

void TModify::Add(std::unique_ptr<TModifyObject> AItem) { FList.push_back(std::move(AItem)); }

void TModify::Clear() { FList.clear(); }

TModifyObject* TModify::GetItem(int AIndex) const {
  return AIndex >= 0 && AIndex < Count() ? FList[static_cast<size_t>(AIndex)].get() : nullptr;
}

bool TModify::AnySelected() const {
  for (const auto& item : FList)
    if (item->GetSelected()) return true;
  return false;
}

void TModify::Start() {
  if (FThread.joinable()) throw std::logic_error("A Modify search runs once.");
  // Set before the thread starts, so that a very short search cannot clear the flag first and have
  // it raised again afterwards.
  FRunning = true;
  // The worker polls a token of the tool's own stop source, which RequestStop may reach from any thread while the
  // thread object itself is still being assigned here.
  FThread = std::jthread([this, stop = FStopSource.get_token()] { Run(stop); });
}

void TModify::RequestStop() { FStopSource.request_stop(); }

void TModify::Join() {
  if (FThread.joinable()) FThread.join();
}

TFarmData* TModify::FindSet() const {
  const TFarm* farm = FPlan.GetOwnerFarm();
  return farm ? farm->GetFarmSet() : nullptr;
}

void TModify::Run(std::stop_token AStop) {
  FStop = std::move(AStop);
  std::string error;
  TFarmData* set = FindSet();
  TModelLock* lock = set ? &set->GetModelLock() : nullptr;
  if (lock) lock->lock();
  tHeldLock = lock;
  try {
    Execute();
  } catch (const std::exception& e) {
    error = e.what();
    // The finish handler takes an empty text as a normal end, so an exception without a message
    // needs one.
    if (error.empty()) error = "The search failed.";
  } catch (...) {
    error = "The search failed.";
  }
  // Reached however Execute ended, as both handlers above swallow the exception, and still under
  // the lock.
  EndUndoMoments();
  // The search shows no error of its own; the log keeps it. Written while the model is still held, so that the main
  // thread, waiting in its dialog, writes nothing at the same time.
  if (!error.empty())
    if (set) set->GetAppLog().LogToFile("Modify: " + error);
  // After this a call to Progress on this thread no longer tries to pause a lock that has been
  // given up.
  tHeldLock = nullptr;
  if (lock) lock->unlock();
  // Cleared before the handler runs, so GetRunning already answers false inside it.
  FRunning = false;
  if (FOnFinished) FOnFinished(*this, error);
}

void TModify::Progress() {
  if (FOnProgress) FOnProgress(*this);
  // The handler above runs with the lock still held and must not wait for a thread that wants the
  // model. Outside a search the pointer is null and nothing is paused.
  if (tHeldLock) tHeldLock->Pause();
}

std::vector<int> TModify::DisplayCodes() const {
  std::vector<int> codes;
  const TCalendar* cal = FPlan.GetCal();
  if (!cal) return codes;
  const TMonthList& months = cal->GetDisplay().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) codes.push_back(months.GetMonth(i)->GetCode());
  return codes;
}

bool TModify::GetLongTerm() const { return FPlan.GetLongTerm(); }

bool TModify::MonthFeasible(int ACode) const {
  const TModelPeriodSet* set = FPlan.GetModelPeriods()->GetAllUnits()->GetMonthByCode(ACode, 0);
  // A month without a period set counts as feasible.
  return !set || set->GetFeasible();
}

bool TModify::DisplayFeasible() const { return FPlan.GetModelPeriods()->GetAllUnits()->GetDisplay().GetFeasible(); }

bool TModify::RunFeasible() const { return FPlan.GetModelPeriods()->GetAllUnits()->GetAll().GetFeasible(); }

std::vector<TMob*> TModify::Mobs() const {
  std::vector<TMob*> mobs;
  const TEnterpriseList& enterprises = FPlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetMobCount(); ++i)
    if (TMob* mob = enterprises.GetMob(i)) mobs.push_back(mob);
  return mobs;
}

std::vector<TPastoralBlock*> TModify::Blocks() const {
  std::vector<TPastoralBlock*> blocks;
  const TPastoralBlockList& list = FPlan.GetPastoralBlocks();
  for (int i = 0; i < list.GetCount(); ++i)
    if (TPastoralBlock* block = list.GetBlock(i)) blocks.push_back(block);
  return blocks;
}

int TModify::MobImage(const TMob& AMob) {
  switch (AMob.GetSpecies()) {
    case spSheep:
      return miSheep;
    case spBeef:
    case spDairy:
      return miCattle;
    case spDeer:
      return miDeer;
  }
  return miNone;
}

double TModify::Moment() const { return TakeUndoMoment(); }

double TModify::Trial() {
  // The moment is taken before the snapshot and is the value to hand to UndoTo.
  const double moment = TakeUndoMoment();
  FPlan.SaveSnapshot();
  return moment;
}

void TModify::UndoTo(double AMoment) { FPlan.Undo(AMoment); }
