#pragma once

#include <string>
#include <string_view>

class TBlockCoverEventList;
class TCalendar;
class TCoverEventList;
class TCoverLog;
class TPaddockList;

// What a cover log asks of the object that owns it (its parent): a plan (the farm log), a pastoral block (a block
// log) or a paddock (a paddock log). The log's own answers come first; the rest are the plan's, which a block or a
// paddock passes on from the plan above it. Tests use fakes.
class TCoverLogOwner {
public:
  virtual ~TCoverLogOwner() = default;

  // The owner's name; writing it renames the owner.
  virtual std::string GetCoverLogName() const = 0;
  virtual void SetCoverLogName(std::string_view AName) = 0;
  // The owner's area (ha): a block's or a paddock's own, the plan's pastoral blocks' together.
  virtual float GetCoverLogArea() = 0;
  // The pasture area (ha) on day ADay.
  virtual float GetCoverLogAreaOn(int ADay) = 0;
  // A paddock's area is set through its log; other owners ignore it.
  virtual void SetCoverLogArea(float /*AArea*/) {}
  // The name of the nearest pastoral block above the log, else "<none>".
  virtual std::string GetCoverLogBlockName() const = 0;
  // A paddock moves into the paddock list of the last pastoral block of that name, else into the plan's own list;
  // other owners ignore it. The paddock (and its log, on which the call may run) is deleted from its old list.
  virtual void SetCoverLogBlockName(std::string_view /*AName*/) {}
  // A paddock's walk order and working tag; 0 for other owners, which ignore writes.
  virtual int GetCoverLogWalkOrder() const { return 0; }
  virtual void SetCoverLogWalkOrder(int /*AValue*/) {}
  virtual int GetCoverLogTag() const { return 0; }
  virtual void SetCoverLogTag(int /*AValue*/) {}
  // The log above: a paddock's block log (or the farm log for a plan paddock), a block's farm log; none for the plan.
  virtual TCoverLog* GetParentLog() const = 0;

  // The plan's.
  virtual TCoverLog* GetFarmLog() const = 0;
  virtual TCoverEventList* GetCoverEvents() const = 0;
  virtual int GetPastoralLogCount() const = 0;
  virtual TCoverLog* GetPastoralLog(int AIndex) const = 0;
  // The older block cover events of the plan's pastoral block AIndex (as GetPastoralLog); none by default.
  virtual TBlockCoverEventList* GetPastoralOldCovers(int /*AIndex*/) const { return nullptr; }
  virtual TCalendar* GetCoverCalendar() const = 0;
  // Whether the plan holds paddocks of its own (its "Paddocks2" is not empty).
  virtual bool GetHasOwnPaddocks() const = 0;
  // The paddock list of the last pastoral block named AName; the plan's own paddock list when none is.
  virtual TPaddockList* GetPaddockListByBlockName(std::string_view AName) = 0;

  // The nearest owner on the chain AObject, parent, ... root; nullptr if none.
  template <class TObject>
  static TCoverLogOwner* Find(TObject* AObject) {
    for (auto* o = AObject; o; o = o->GetParent())
      if (auto* owner = dynamic_cast<TCoverLogOwner*>(o)) return owner;
    return nullptr;
  }
};
