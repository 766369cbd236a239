#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/feed/land_event.h"

class TMissingSingle;
class TPaddockPointerList;
class TUndoBoolean;
class TUndoByte;
class TUndoDate;
class TUndoInteger;
class TUndoSingle;
class TUndoString;

enum TFertType : uint8_t { ftUnassigned = 0, ftUrea = 1, ftOther = 2 };

// A nitrogen application on a strip of a pastoral block: from Date1, for Days days, the pasture responds to Rate kg
// N/ha with Response kg DM per kg N over Area ha (typed in, or the chosen paddocks' total). The whole response is
// spread evenly over the window as extra growth. The block's TNitrogenList owns it.
//
// Setters of Rate (0 ≤ x < 100), Response (0 < x < 100) and Days (1-199) ignore other values without a notice. Moving
// the strip (MapPos) announces nothing, so it marks nothing stale.
//
// Children (tagged id; JSON key the name with its first letter lowered): Name 0, Actual 1, Area 2, Comment 3, Date 4,
// Days 5, ActualCost 6 (may be missing), Rate 7, Response 8, MapPos 9, Paddocks 11, FertType 12, LifetimeID 13 (no
// child has id 10). Legacy record: a 4-byte 0 (from 6303), Name, Date, Days, Rate, Response, Area, MapPos, Comment,
// ActualCost, Actual, each field from the version that added it (see ReadStream); older files count Days in
// half-months and place the start by a half-month index. Every read clears the identity stamp first.
class TNitrogen : public TLandEvent {
  UNDO_CLASS(TNitrogen, TLandEvent)
public:
  explicit TNitrogen(TUndoObject* AParent);
  ~TNitrogen() override;

  float GetRate() const;  // kg N/ha
  void SetRate(float AValue);
  float GetResponse() const;  // kg DM/kg N
  void SetResponse(float AValue);
  std::string GetComment() const;
  void SetComment(std::string_view AValue);
  TFertType GetFertType() const;
  void SetFertType(TFertType AValue);
  bool GetActual() const;
  void SetActual(bool AValue);
  TMissingSingle& GetActualCost() const { return *FActualCost; }
  TPaddockPointerList& GetPaddockList() const { return *FPaddocks; }
  // Made by FindOrCreateNitrogen; not stored.
  bool GetAutoCreated() const { return FAutoCreated; }
  void SetAutoCreated(bool AValue) { FAutoCreated = AValue; }

  // With paddocks chosen, the stored area first becomes their total.
  float GetArea() const override;  // ha
  double GetDate1() const override;
  double GetDate2() const override;  // Date1 + Days − 1
  int GetDays() const override;
  float GetMapPos1() const override;  // ha
  float GetMapPos2() const override;  // MapPos1 + Area
  TUndoPointerList* GetPaddocks() const override;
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
  float GetAmount() const;  // kg N: Area × Rate
  int GetMonthCode() const { return GetMonthCode1(); }
  // 1 for days 1-10 of Date1's month, 2 for days 11-20, 3 from day 21.
  int GetSubCode() const;
  // Date1 is on or after the run's first day.
  bool GetCostApplies() const;
  // Amount × the price of nitrogen nearest to Date2's month; 0 when the cost does not apply or nothing prices it.
  float GetModelCost() const;
  // The cost entered when there is one, else the model cost.
  float GetBestCost() const;
  // The owning block's position in its list; -1 outside one.
  int GetBlockIndex() const;
  // The share of urea in the fertiliser, for the greenhouse-gas accounts: by FertType, or for an unassigned type by
  // the NPK grade the comment names (1 when its first number is above 40).
  float GetUreaProportion() const;
  // Unassigned, and the comment names no NPK grade.
  bool GetUnknownType() const;
  // Sets Actual when Date1's month is past or current; never clears it.
  void UpdateActualFlag();
  void Touch() { Change(); }

  // Extra growth on ADate (kg DM/day over the whole strip), and the area responding (ha). In a long-term farm a date
  // before Date1 is first moved forward by the run's whole years, so a late application also grows early in the run.
  float GetGrowthOn(double ADate) const;
  float GetGrowthAreaOn(double ADate) const;

  char GetCode() const override { return 'N'; }
  std::string GetCaption() const override { return GetName(); }
  int GetChildCount() const override { return TLandEvent::GetChildCount() + 12; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  // The window's day offset of ADate, when the application grows then.
  bool InWindow(double ADate) const;

  std::unique_ptr<TUndoBoolean> FActual;
  std::unique_ptr<TUndoSingle> FArea;  // ha
  std::unique_ptr<TUndoString> FComment;
  std::unique_ptr<TUndoDate> FDate;
  std::unique_ptr<TUndoInteger> FDays;
  std::unique_ptr<TMissingSingle> FActualCost;  // currency
  std::unique_ptr<TUndoSingle> FRate;  // kg N/ha
  std::unique_ptr<TUndoSingle> FResponse;  // kg DM/kg N
  std::unique_ptr<TUndoSingle> FMapPos;  // ha; announces nothing
  std::unique_ptr<TPaddockPointerList> FPaddocks;
  std::unique_ptr<TUndoByte> FFertType;
  bool FAutoCreated = false;
};

// The first number of the NPK grade a comment names ("NPK" or, failing that, "npk" followed by blanks, colons or the
// letter S, then digits), or -1 when it names none; 0 when the digits cannot be read.
int NPKFirstNumber(std::string_view AComment);
