#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/day_number.h"
#include "model/core/farm_object.h"

class TBlock;
class TLifetimeID;
class TUndoPointerList;

// Something that happens on a strip of a pastoral block for a span of days (a crop, a nitrogen application, an
// irrigation): the common base of the events a block's land-event lists own. On the block's land map the event is a
// rectangle: Date1 to Date2 across (both days included), MapPos1 to MapPos2 hectares up, measured from 0 at the
// bottom of the block to its area at the top.
//
// Each kind stores what it needs (both dates, or the first date and the days) and answers the thirteen operations
// below; the base derives the rest. The identity stamp is created with the event; each kind places it among its
// children. Flagged is a transient mark, never stored.
class TLandEvent : public TFarmObject {
  UNDO_CLASS(TLandEvent, TFarmObject)
public:
  explicit TLandEvent(TUndoObject* AParent);
  ~TLandEvent() override;

  virtual float GetArea() const = 0;  // ha
  virtual double GetDate1() const = 0;  // first day
  virtual double GetDate2() const = 0;  // last day, included
  virtual int GetDays() const = 0;
  virtual float GetMapPos1() const = 0;  // ha
  virtual float GetMapPos2() const = 0;  // ha
  // The paddocks of the owning block the event covers (references into the block's paddock list); nullptr for a
  // kind without paddocks.
  virtual TUndoPointerList* GetPaddocks() const = 0;
  virtual void SetArea(float AValue) = 0;
  virtual void SetDate1(double AValue) = 0;
  virtual void SetDate2(double AValue) = 0;
  virtual void SetDays(int AValue) = 0;
  virtual void SetMapPos1(float AValue) = 0;
  virtual void SetMapPos2(float AValue) = 0;

  int32_t GetDateInt1() const { return WholeDay(GetDate1()); }
  int32_t GetDateInt2() const { return WholeDay(GetDate2()); }
  int GetMonthCode1() const;
  int GetMonthCode2() const;
  // Not wholly before or after the run range; true without a calendar.
  bool GetInScope() const;
  // Overlapping the display range, or out of scope (wholly before or after the run): false only for an event inside
  // the run that the display range does not reach.
  bool GetVisible() const;
  // Date1 lies in the display range, both ends included; true without a calendar.
  bool GetStartsInDisplay() const;

  // The block owning the event's list; nullptr outside one.
  TBlock* GetBlock() const;
  // Keeps the strip inside the block: when MapPos1 + Area passes the block's area, the strip moves down to end at
  // the top, or to 0 when it is wider than the block.
  void EnsureValidMapPos();
  // Whether the two events collide on the map: exactly equal dates with overlapping strips, or exactly equal strips
  // with overlapping dates. Events that overlap partly in both do not.
  bool Overlays(const TLandEvent& AEvent) const;

  // The window ended more than six months before the run: the run's first day moved back six months lies after
  // Date1 + Days; a kind may judge it otherwise. The lists do not write such events. False without a calendar.
  virtual bool GetPrior() const;
  std::string GetDatedCaption() const;  // "[mmm yy]   " (three blanks) and the name
  std::string GetDate1AsString() const;  // "[mmm yy]"
  std::string GetYear1AsString() const;  // "yy"

  bool GetFlagged() const { return FFlagged; }
  void SetFlagged(bool AValue) { FFlagged = AValue; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }

  // Copies the source's children, then points the paddock references into the paddock list of the block that owns
  // this event (a reference outside that list is dropped).
  void Assign(const TUndoObject& ASource) override;

  // Points the paddock references at the owning block's paddock list and resolves them.
  void ResolvePaddocks();

protected:
  // The area an event of the block may take: AValue limited to the block's area and to 0 from below; MapPos1 moves
  // down so that the strip ends within the block. Without a block only the lower limit holds.
  float LimitArea(float AValue);
  // The days from ADate1 to ADate2, both included: the difference rounded (halves to even), plus 1.
  static int DaysThrough(double ADate1, double ADate2);

private:
  bool FFlagged = false;
  std::unique_ptr<TLifetimeID> FLifetimeID;
};
