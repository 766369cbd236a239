#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/draw/tree_image.h"
#include "model/feed/land_event.h"

class TCropList;
class TFeed;
class TMissingSingle;
class TPaddockPointerList;
class TUndoBoolean;
class TUndoDate;
class TUndoInteger;
class TUndoObjectPointer;
class TUndoSingle;
class TUndoString;

// A crop on a pastoral block: Area ha of the block, from MapPos1 up, taken out of pasture from Date1 to Date2 (both
// included) to grow one feed of the farm's feed database, yielding RawYieldPerHa of the feed's units per hectare. A
// crop whose Date2 lies before its Date1 is wrapped: it covers the days up to Date2 and those from Date1 on. The
// block's TCropList owns it. Every change but one of MaxArea marks the plan's supplement stocks stale.
//
// Children (index: name, tagged id; JSON keys the names with the first letter lowered): 0 Name 0 (left out of JSON
// when empty), 1 Actual 1, 2 Area 2, 3 Comment 3, 4 StartDate 4, 5 EndDate 5, 6 Feed 6 (the feed's index in the
// farm's list), 7 ProductionCostActual 7, 8 RegrassingCostActual 8, 9 Regrassing 9, 10 YieldPerHa 10, 11 MapPos 11,
// 12 MaxArea 12, 13 Paddocks 14, 14 LifetimeID 15. The legacy record (see crop.cpp) also carries FutureExpansion and
// leaves out MaxArea, the paddocks and the stamp. Every read clears the stamp first and resolves the feed after.
class TCrop : public TLandEvent {
  UNDO_CLASS(TCrop, TLandEvent)
public:
  explicit TCrop(TUndoObject* AParent);
  ~TCrop() override;

  TCropList* GetCropList() const;
  // The crop's feed; nullptr when it has none or its reference is not resolved.
  TFeed* GetFeed() const;
  // A new feed brings its default yield and marks the supplements stale; nullptr or the same feed changes nothing.
  void SetFeed(TFeed* AFeed);
  // Points the feed reference into the farm's feed list and resolves the stored index.
  void ResolveFeed();
  float GetRawYieldPerHa() const;  // feed units/ha
  // Takes 0 ≤ AValue < 100000 only.
  void SetRawYieldPerHa(float AValue);
  bool GetActual() const;
  void SetActual(bool AValue);
  bool GetRegrassing() const;
  void SetRegrassing(bool AValue);
  std::string GetComment() const;
  void SetComment(std::string_view AValue);
  // The area-axis maximum the crop editor keeps (ha); its changes announce nothing.
  float GetMaxArea() const;
  void SetMaxArea(float AValue);
  TMissingSingle& GetProductionCostActual() const { return *FProductionCostActual; }  // currency, total
  TMissingSingle& GetRegrassingCostActual() const { return *FRegrassingCostActual; }  // currency, total
  int GetFutureExpansion() const;
  // Marks the crop actual once its first month is past or current; never clears it.
  void UpdateActualFlag();

  // The paddocks' total when the crop covers paddocks (stored, undoably, when it differs), else the stored area.
  float GetArea() const override;  // ha
  double GetDate1() const override;
  double GetDate2() const override;
  int GetDays() const override;
  float GetMapPos1() const override;  // ha
  float GetMapPos2() const override;  // MapPos1 + Area
  TUndoPointerList* GetPaddocks() const override;
  // Limited to the block's area and to 0 from below; MapPos1 moves down so that the strip ends within the block.
  void SetArea(float AValue) override;
  void SetDate1(double AValue) override;
  void SetDate2(double AValue) override;
  void SetDays(int AValue) override;
  void SetMapPos1(float AValue) override;
  void SetMapPos2(float AValue) override;
  // Ended before the run's first month began: Date2 after Date1 and before the run's start. False without a calendar.
  bool GetPrior() const override;

  // "0.0" below 10 ha, else "0".
  std::string GetAreaAsString() const;
  bool GetHasPredecessor() const;
  // Starts after the run's first day and continues no other crop.
  bool GetCostApplies() const;
  float GetProductionCostModel() const;
  float GetProductionCostBest() const;
  float GetRegrassingCostModel() const;
  float GetRegrassingCostBest() const;
  float GetRawYield() const;  // feed units
  float GetRawYieldDM() const;  // kg standard DM
  float GetUtilisedYieldPerHa() const;  // feed units/ha
  float GetUtilisedYield() const;  // feed units
  float GetUtilisedYieldDM() const;  // kg standard DM, utilised
  float GetCashValue() const;  // currency
  // The day the yield enters the supplements.
  double GetFeedingDate() const;
  // The kind of fodder crop of a forage feed, from its name: 1 turnips, 2 globe turnips, 3 kale, 4 rape, 5 swede,
  // 6 oats, 7 triticale, 8 maize; 0 otherwise.
  int GetFodderCode() const;
  bool GetIsFodder() const { return GetFodderCode() > 0; }
  TTreeImage& GetImage() { return FImage; }

  // Working fields of the callers; not stored.
  float MapPosTemp = 0;
  int FeedingStart = 0;
  int FeedingEnd = 0;

  // The name with the feed's name replaced by its caption wherever it occurs.
  std::string GetCaption() const override;
  char GetCode() const override { return 'C'; }
  // Passes the notice on, then marks the plan's supplements stale.
  void Change() override;
  int GetChildCount() const override { return TLandEvent::GetChildCount() + kOwnChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  static constexpr int kOwnChildren = 14;

  void TouchSupplements() const;
  void RebuildImage(TTreeImage& AImage) const;
  // Before 6136 a crop was 24 half-month flags placed in the run's first twelve months.
  void ReadHalfMonthFlags(TMemoryStream& AStream);

  TTreeImage FImage;
  std::unique_ptr<TUndoBoolean> FActual;
  std::unique_ptr<TUndoSingle> FArea;  // ha
  std::unique_ptr<TUndoString> FComment;
  std::unique_ptr<TUndoDate> FDate1;
  std::unique_ptr<TUndoDate> FDate2;
  std::unique_ptr<TUndoObjectPointer> FFeed;
  std::unique_ptr<TMissingSingle> FProductionCostActual;  // currency
  std::unique_ptr<TMissingSingle> FRegrassingCostActual;  // currency
  std::unique_ptr<TUndoBoolean> FRegrassing;
  std::unique_ptr<TUndoSingle> FYieldPerHa;  // feed units/ha
  std::unique_ptr<TUndoSingle> FMapPos;  // ha
  std::unique_ptr<TUndoSingle> FMaxArea;  // ha; announces nothing
  std::unique_ptr<TPaddockPointerList> FPaddocks;
  std::unique_ptr<TUndoInteger> FFutureExpansion;  // legacy stream only
};
