#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/persist/owner_lookup.h"
#include "common/persist/undo_list.h"
#include "model/land/cover_status.h"

class TCalendar;
class TCoverEventList;
class TCoverLogList;
class TCoverLogOwner;
class TCoverPoint;

// The dated pasture covers (kg DM/ha) of one piece of land: the farm log of a plan (TCoverPointP items), a pastoral
// block's log (TCoverPointB) or a paddock's (TCoverPoint), each its owner's child "Covers". The owner is the log's
// parent and answers through TCoverLogOwner; a log without one has no name, no area, no events and no logs around it.
//
// A log answers only at its points' days: every read by day takes the first point of exactly that day, and nothing
// interpolates. Paddock logs lie below their block's log (or the farm log for the plan's own paddocks), block logs
// below the farm log; Paddocks and Blocks list the logs below, built on demand by the owner's handlers and kept
// until Touch. A change inside a log climbs the owner chain as every change does and then touches the parent log
// only, whose cached paddock averages and lists are remade on next use.
//
// Stored as its points (tagged stream and JSON only). Empty is true from creation until the log has been read.
class TCoverLog : public TUndoList {
  UNDO_CLASS(TCoverLog, TUndoList)
public:
  // The farm's bound for lists of its items (FarmListBound).
  TReadBound GetReadBound() const override;
  TCoverLog(TUndoObject* AParent, TUndoObjectClass AClass);
  ~TCoverLog() override;

  TCoverLogOwner* GetOwner() const;
  TCoverLogList& GetPaddocks() const;
  TCoverLogList& GetBlocks() const;
  TCoverLogList& PaddocksList() const { return *FPaddocks; }  // without building: for the owners' handlers
  TCoverLogList& BlocksList() const { return *FBlocks; }
  TCoverLog* GetParentLog() const;
  bool GetIsFarmLog() const;
  TCoverEventList* GetCoverEvents() const;
  TCalendar* GetCal() const;
  bool GetHasOwnPaddocks() const;
  std::string GetName() const;
  void SetName(std::string_view AValue);
  std::string GetBlockName() const;
  // Paddock logs only: moves the paddock, deleting this log's owner from its list (see TCoverLogOwner).
  void SetBlockName(std::string_view AValue);
  int GetWalkOrder() const;
  void SetWalkOrder(int AValue);
  int GetTag() const;
  void SetTag(int AValue);
  float GetAreaTot() const;
  bool GetEmpty() const { return FEmpty; }
  TCoverStatus& GetStatus() const { return *FStatus; }
  bool GetAnyMeasured() const;
  bool GetAnyComputed() const;
  bool GetAnyInDisplay() const;
  int GetMostRecentDate() const;

  TCoverPoint* GetPoint(int AIndex) const;
  TCoverPoint* GetByDate(int ADay) const;
  TCoverPoint* FindOrCreateOn(int ADay);
  bool GetAnyOn(int ADay) const { return GetByDate(ADay) != nullptr; }
  uint8_t GetFromOn(int ADay) const;
  float GetMassOn(int ADay) const;
  float GetHeightOn(int ADay) const;
  float GetDisplayMassOn(int ADay) const;
  float GetDisplayHeightOn(int ADay) const;
  void SetMassOn(int ADay, float AValue);
  void SetHeightOn(int ADay, float AValue);
  float GetAreaOn(int ADay) const;
  void SetAreaOn(int ADay, float AValue);
  float GetCoverByEndMonth(int ACode, int APart) const;
  bool GetAnyByEndMonth(int ACode, int APart) const;
  // A positive value is set on the part's last day; anything else deletes one point of that day.
  void SetCoverByEndMonth(int ACode, int APart, float AValue);
  bool GetAnyByMonth(int ACode, int APart) const;
  bool GetCanEditGrowth(int ACode, int APart) const;
  int GetMostRecentDateBefore(int ADay) const;
  int GetMostRecentDateBefore1(int ADay) const;
  // The latest day before ADay, after the run's first day, of a point with a mass; 0 when there is none.
  int GetPreviousDate(int ADay) const;
  int GetPreviousActiveDate(int ADay) const;
  bool GetMeasuredOnDate(int ADay) const;
  void DeleteOn(int ADay, const TCoverPoint* AExcept);
  void DeleteOn1(int ADay, uint8_t ASource);
  // Deletes every point of ADay here and in the logs below; with APurge, then purges the day from the farm log.
  void DeleteByDate(int ADay, bool APurge);
  // On the farm log: keeps the day when the farm point or some block point has a supplied or paddock cover, else
  // deletes it here and below.
  void PurgeByDate(int ADay);
  // Deletes the points of ANew here and below, then moves the points of AOld there; a log below reached twice (the
  // farm log lists the blocks' paddocks too) is changed once.
  void ChangeDate(int AOld, int ANew);
  void ClearExceptInitial();
  void ClearComputedCovers(int ADay);
  void MoveYear(int AYears);
  void SortByDate();
  void Touch();
  void TouchOn(int ADay);
  void UpdateAncestorsOn(int ADay);
  void UpdateAncestors();
  void UpdateStatus(int ADay);

  void Change() override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  int RunStart() const;
  void ChangeDate(int AOld, int ANew, std::vector<const TCoverLog*>& ADone);

  std::unique_ptr<TCoverLogList> FPaddocks;
  std::unique_ptr<TCoverLogList> FBlocks;
  std::unique_ptr<TCoverStatus> FStatus;
  bool FEmpty = true;
  TOwnerLookup<TCoverLogOwner> FOwner;
};
