/*
 * Two linked owners of cover logs, a plan and its blocks, answer a TCoverLog's questions from
 * fields a test sets directly. A block answers for its own name, area, growth rate and paddock
 * log, and passes questions about the farm log, the cover events and the list of blocks up to its
 * plan. Build callbacks fill each log's lists by walking the current paddocks and blocks; those
 * lists take bare pointers, while the plan and the blocks keep ownership. Blocks are added through
 * AddBlock, which makes the plan their parent.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/farm_object.h"
#include "model/land/block_cover_event_list.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_log_owner.h"
#include "model/land/cover_point_b.h"
#include "model/land/cover_point_p.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_list_owner.h"

// Declared ahead because the block refers to its plan, while the plan's AddBlock and callbacks
// need the whole block class; the block's members that use the plan are therefore defined after
// both.
class TFakeCoverPlan;

// A pastoral block for the cover tests: a name, an area (ha) and a growth rate from plain fields, a block log of
// TCoverPointB whose Paddocks lists its paddocks' logs, and a paddock list. Its parent is a TFakeCoverPlan.
class TFakeCoverBlock : public TFarmObject, public TCoverLogOwner, public TPaddockListOwner {
  UNDO_CLASS(TFakeCoverBlock, TFarmObject)
public:
  explicit TFakeCoverBlock(TUndoObject* AParent)
      : TFarmObject(AParent),
        Log(std::make_unique<TCoverLog>(this, &TCoverPointB::ClassInfo())),
        Paddocks(std::make_unique<TPaddockList>(this)),
        OldCovers(std::make_unique<TBlockCoverEventList>(this)) {
    // The callback captures this and reads Paddocks each time it runs, so paddocks added after
    // construction are found by a later build. Clearing first keeps a rebuild from listing a log
    // twice.
    Log->PaddocksList().SetOnBuild([this](TCoverLogList& AList) {
      AList.Clear();
      for (int i = 0; i < Paddocks->GetCount(); ++i) AList.Add(&Paddocks->GetPaddock(i)->GetCovers());
    });
  }

  TFakeCoverPlan& Plan() const;

  std::string GetCoverLogName() const override { return GetName(); }
  void SetCoverLogName(std::string_view AName) override { SetName(AName); }
  float GetCoverLogArea() override { return Area; }
  float GetCoverLogAreaOn(int /*ADay*/) override { return Area; }
  std::string GetCoverLogBlockName() const override { return GetName(); }
  TCoverLog* GetParentLog() const override;
  TCoverLog* GetFarmLog() const override;
  TCoverEventList* GetCoverEvents() const override;
  int GetPastoralLogCount() const override;
  TCoverLog* GetPastoralLog(int AIndex) const override;
  TCalendar* GetCoverCalendar() const override { return GetCal(); }
  bool GetHasOwnPaddocks() const override;
  // The search covers the whole plan, so a block can be handed another block's paddocks, or the
  // plan's own.
  TPaddockList* GetPaddockListByBlockName(std::string_view AName) override;
  TCoverLog* GetPaddockOwnerLog() const override { return Log.get(); }
  float GetPaddockGrowthRate(int /*ACode*/, int /*APart*/) const override { return GrowthRate; }

  std::unique_ptr<TCoverLog> Log;
  std::unique_ptr<TPaddockList> Paddocks;
  std::unique_ptr<TBlockCoverEventList> OldCovers;  // the block's older cover events
  float Area = 0;  // ha
  float GrowthRate = 0;  // kg DM/ha/day
};

// A plan for the cover tests: the farm log (TCoverPointP), the cover events, its own paddock list and the pastoral
// blocks a test adds. The farm log lists the own paddocks' logs, then every block's paddocks' logs, and the blocks'
// logs. The area on a day comes from AreaOn (ha) when set, else the blocks' area.
class TFakeCoverPlan : public TFarmObject, public TCoverLogOwner, public TPaddockListOwner {
  UNDO_CLASS(TFakeCoverPlan, TFarmObject)
public:
  explicit TFakeCoverPlan(TUndoObject* AParent)
      : TFarmObject(AParent),
        Log(std::make_unique<TCoverLog>(this, &TCoverPointP::ClassInfo())),
        Events(std::make_unique<TCoverEventList>(this)),
        Paddocks(std::make_unique<TPaddockList>(this)) {
    // With one paddock of the plan's own and blocks holding two and one, the list has four logs:
    // index 0 is the plan's, 1 and 2 the first block's, 3 the second's.
    Log->PaddocksList().SetOnBuild([this](TCoverLogList& AList) {
      AList.Clear();
      for (int i = 0; i < Paddocks->GetCount(); ++i) AList.Add(&Paddocks->GetPaddock(i)->GetCovers());
      for (const auto& block : Blocks)
        for (int i = 0; i < block->Paddocks->GetCount(); ++i) AList.Add(&block->Paddocks->GetPaddock(i)->GetCovers());
    });
    Log->BlocksList().SetOnBuild([this](TCoverLogList& AList) {
      AList.Clear();
      for (const auto& block : Blocks) AList.Add(block->Log.get());
    });
  }

  // The returned reference stays good as more blocks are added, since the vector moves only the
  // owning pointers and not the blocks.
  TFakeCoverBlock& AddBlock(const std::string& AName, float AArea) {
    auto& block = *Blocks.emplace_back(std::make_unique<TFakeCoverBlock>(this));
    block.SetName(AName);
    block.Area = AArea;
    // Comes after the name and area are set, so the log is told of a finished block. Writing to
    // Area later sends no such notice.
    Log->Touch();
    return block;
  }

  float BlocksArea() const {
    float sum = 0;
    for (const auto& block : Blocks) sum += block->Area;
    return sum;
  }

  std::string GetCoverLogName() const override { return GetName(); }
  void SetCoverLogName(std::string_view AName) override { SetName(AName); }
  float GetCoverLogArea() override { return BlocksArea(); }
  // Zero counts as a set area. With blocks of 30 and 20 ha, AreaOn of -1 gives 50, 0 gives 0 and
  // 12.5 gives 12.5, whatever the day.
  float GetCoverLogAreaOn(int /*ADay*/) override { return AreaOn >= 0 ? AreaOn : BlocksArea(); }
  std::string GetCoverLogBlockName() const override { return "<none>"; }
  TCoverLog* GetParentLog() const override { return nullptr; }
  TCoverLog* GetFarmLog() const override { return Log.get(); }
  TCoverEventList* GetCoverEvents() const override { return Events.get(); }
  int GetPastoralLogCount() const override { return static_cast<int>(Blocks.size()); }
  // A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as for
  // one past the end.
  TCoverLog* GetPastoralLog(int AIndex) const override { return Blocks.at(static_cast<size_t>(AIndex))->Log.get(); }
  TBlockCoverEventList* GetPastoralOldCovers(int AIndex) const override {
    return Blocks.at(static_cast<size_t>(AIndex))->OldCovers.get();
  }
  TCalendar* GetCoverCalendar() const override { return GetCal(); }
  bool GetHasOwnPaddocks() const override { return Paddocks->GetAny(); }
  // Searches from the newest block back, so of two blocks with the same name the later one wins. A
  // name that matches no block gives the plan's own list, never null.
  TPaddockList* GetPaddockListByBlockName(std::string_view AName) override {
    for (auto it = Blocks.rbegin(); it != Blocks.rend(); ++it)
      if ((*it)->GetName() == AName) return (*it)->Paddocks.get();
    return Paddocks.get();
  }
  TCoverLog* GetPaddockOwnerLog() const override { return Log.get(); }
  float GetPaddockGrowthRate(int /*ACode*/, int /*APart*/) const override { return 0; }

  std::unique_ptr<TCoverLog> Log;
  std::unique_ptr<TCoverEventList> Events;
  std::unique_ptr<TPaddockList> Paddocks;
  // Declared last and so destroyed first, while the plan's log and events that the blocks reach
  // through Plan() still exist.
  std::vector<std::unique_ptr<TFakeCoverBlock>> Blocks;
  float AreaOn = -1;  // ha; negative: the blocks' area
};

// The cast is unchecked: the block's parent must be a TFakeCoverPlan and not null.
inline TFakeCoverPlan& TFakeCoverBlock::Plan() const { return static_cast<TFakeCoverPlan&>(*GetParent()); }
inline TCoverLog* TFakeCoverBlock::GetParentLog() const { return Plan().Log.get(); }
inline TCoverLog* TFakeCoverBlock::GetFarmLog() const { return Plan().Log.get(); }
inline TCoverEventList* TFakeCoverBlock::GetCoverEvents() const { return Plan().Events.get(); }
inline int TFakeCoverBlock::GetPastoralLogCount() const { return Plan().GetPastoralLogCount(); }
inline TCoverLog* TFakeCoverBlock::GetPastoralLog(int AIndex) const { return Plan().GetPastoralLog(AIndex); }
// Tells whether the plan has paddocks of its own, not whether this block has.
inline bool TFakeCoverBlock::GetHasOwnPaddocks() const { return Plan().GetHasOwnPaddocks(); }
inline TPaddockList* TFakeCoverBlock::GetPaddockListByBlockName(std::string_view AName) {
  return Plan().GetPaddockListByBlockName(AName);
}
