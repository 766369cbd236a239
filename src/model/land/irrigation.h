#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/feed/land_event.h"

class TUndoDate;
class TUndoInteger;
class TUndoSingle;
class TUndoString;

// Water applied to a strip of a pastoral block: from Date1 for Days days, DepthPerDay mm a day over Area ha. The
// block's TIrrigationList owns it; the pasture model does not read it. It covers no paddocks, and its identity stamp
// is not stored: it is new after every load. Days takes only 1-199 and the depth only values ≥ 0, other values are
// ignored; moving the strip (MapPos1) announces nothing.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, Area 1, Comment 2, Date1 3,
// Days 4, Depth 5, MapPos1 6. Legacy record: Name, Date1, Days, Depth, Area, MapPos1, Comment, in every version.
class TIrrigation : public TLandEvent {
  UNDO_CLASS(TIrrigation, TLandEvent)
public:
  explicit TIrrigation(TUndoObject* AParent);
  ~TIrrigation() override;

  std::string GetComment() const;
  void SetComment(std::string_view AValue);
  float GetDepthPerDay() const;  // mm/day
  void SetDepthPerDay(float AValue);
  // Made by a caller that finds or creates irrigations; not stored.
  bool GetAutoCreated() const { return FAutoCreated; }
  void SetAutoCreated(bool AValue) { FAutoCreated = AValue; }

  float GetArea() const override;  // ha
  double GetDate1() const override;
  double GetDate2() const override;  // Date1 + Days − 1
  int GetDays() const override;
  float GetMapPos1() const override;  // ha
  float GetMapPos2() const override;  // MapPos1 + Area
  TUndoPointerList* GetPaddocks() const override { return nullptr; }
  // Limited to the block's area and to 0 from below; the strip moves down to end within the block.
  void SetArea(float AValue) override;
  void SetDate1(double AValue) override;
  // Days becomes ADate − Date1, rounded to whole days, plus 1.
  void SetDate2(double AValue) override;
  void SetDays(int AValue) override;
  void SetMapPos1(float AValue) override;
  // Area becomes AValue − MapPos1.
  void SetMapPos2(float AValue) override;

  double GetDuration() const { return GetDate2() - GetDate1(); }
  float GetTotDepth() const;  // mm: DepthPerDay × Days
  // 1 mm over 1 ha is 10000 litres.
  double GetLitresPerDay() const;
  double GetTotLitres() const;
  int GetMonthCode() const { return GetMonthCode1(); }
  void Touch() { Change(); }

  char GetCode() const override { return 'N'; }
  std::string GetCaption() const override { return GetName(); }
  int GetChildCount() const override { return TLandEvent::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FArea;  // ha
  std::unique_ptr<TUndoString> FComment;
  std::unique_ptr<TUndoDate> FDate1;
  std::unique_ptr<TUndoInteger> FDays;
  std::unique_ptr<TUndoSingle> FDepth;  // mm/day
  std::unique_ptr<TUndoSingle> FMapPos1;  // ha; announces nothing
  bool FAutoCreated = false;
};
