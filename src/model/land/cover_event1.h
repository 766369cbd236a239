#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TCoverPaddockList;
class TImportEventID;
class TUndoBoolean;
class TUndoDate;
class TUndoSingle;

// One farm cover event of the plan's older cover data (an item of TCoverEventList1): a date (only its whole-day part
// counts), the covers of some master paddocks (kg DM/ha), and, when AverageOnly, a farm average (Cover, kg DM/ha)
// instead; Source is the import that made it. Computed (kg DM/ha), Modelled and NewlyCreated are working values, not
// stored.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0 (left out of JSON when
// empty), EventDate 1, Paddocks 2, AverageOnly 3, Cover 4, Source 5. Legacy record: EventDate (8 bytes), Paddocks;
// AverageOnly (1 byte) and Cover (4 bytes) in streams above version 6383; Source in streams above 7002. The name is
// not in it. Writing in the 6.3.71 layout leaves out AverageOnly, Cover and Source, and every older layout leaves out
// Source, which the readers of those versions do not know.
class TCoverEvent1 : public TFarmObject {
  UNDO_CLASS(TCoverEvent1, TFarmObject)
public:
  explicit TCoverEvent1(TUndoObject* AParent);
  ~TCoverEvent1() override;

  double GetEventDate() const;
  void SetEventDate(double AValue);
  // The whole days of EventDate (limited to the 32-bit range).
  int GetDateInt() const;
  int GetEventDay() const { return GetDateInt(); }
  bool GetAverageOnly() const;
  void SetAverageOnly(bool AValue);
  float GetCover() const;
  void SetCover(float AValue);
  TCoverPaddockList& GetPaddocks() const { return *FPaddocks; }
  TImportEventID& GetSource() const { return *FSource; }

  // Sum of cover x area over sum of area, over the paddock covers whose master has an area above 0 and whose cover is
  // above 0; 0 when that area is not positive.
  float GetAverageCover() const;
  // Cover when AverageOnly, else AverageCover.
  float GetBestCover() const;
  // Only when the whole-number part of AValue differs from that of BestCover: Cover := AValue, AverageOnly := true.
  void SetBestCover(float AValue);
  // BestCover or Computed at least 200.
  bool GetEnough() const;
  // Computed when BestCover is 0 and the event is Enough; else BestCover.
  float GetDisplayCover() const;
  bool GetIsComputed() const;
  // Average-only: BestCover <= 0; otherwise: no paddock covers.
  bool GetEmpty() const;
  // The largest cover of a paddock with an area above 0; 0 at least.
  float GetMaxCover() const;
  // The area (ha) of the paddocks with an area and a cover above 0.
  float GetTotArea() const;
  int GetMonthCode() const;
  // 1 for days 1-10, 2 for 11-20, 3 from the 21st.
  int GetSubCode() const;
  // The ten-day boundary nearest the event's day and its distance (days): days 1-5 the end of the previous month
  // (part 3, ADelta the day), 6-15 part 1 (distance from the 10th), 16-25 part 2 (from the 20th), 26 on part 3 (days
  // left in the month); in a 28-day month the 25th counts as the 24th.
  void GetBoundaryCodes(int& ACode, int& ASubCode, int& ADelta) const;
  float GetComputed() const { return FComputed; }
  void SetComputed(float AValue) { FComputed = AValue; }
  int32_t GetModelled() const { return FModelled; }
  void SetModelled(int32_t AValue) { FModelled = AValue; }
  bool GetNewlyCreated() const { return FNewlyCreated; }
  void SetNewlyCreated(bool AValue) { FNewlyCreated = AValue; }
  // "dd mmm yy".
  std::string GetDateAsString() const;

  // "dd mmm yy Cover", then the display cover as " 0" when above 0.
  std::string GetCaption() const override;
  // An event FarmIQ made cannot be deleted.
  bool GetCanDelete() const override;
  char GetCode() const override { return 'q'; }
  int GetChildCount() const override { return 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoDate> FEventDate;  // day number
  std::unique_ptr<TCoverPaddockList> FPaddocks;
  std::unique_ptr<TUndoBoolean> FAverageOnly;
  std::unique_ptr<TUndoSingle> FCover;  // kg DM/ha
  std::unique_ptr<TImportEventID> FSource;
  float FComputed = 0;  // kg DM/ha
  int32_t FModelled = 0;
  bool FNewlyCreated = false;
};
