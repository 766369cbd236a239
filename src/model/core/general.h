#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/core/farm_object.h"

class TCalendar;
class TCorvithInfo;
class TTargetCoverInfo;
class TUndoBoolean;
class TUndoInteger;
class TUndoSingle;
class TUndoSingleArray24;
class TUndoString;

// The farm's general settings: the planning mode (LongTerm), an identifier text, the path of the farm's file, the
// display switches of two views, the automatic-run switch and the target-cover data older files kept here. Children
// (tagged id = position): "Name", "AutoRun", "Cover", "TovvrelID", "Corvith", "LongTerm", "PriceIndex",
// "LastFileName", "RememberFile", "NewRangeAbove0".."NewRangeAbove12", "NewRangeBelow0".."NewRangeBelow12"; JSON
// leaves out TovvrelID and PriceIndex (and the name while it is empty). The path and RememberFile have no parent, so
// changing them never marks the farm changed.
//
// The legacy record carries the farm's name and, in files older than version 6136, the run's start and the current
// month, which now live in the farm's calendar. A general object outside a farm has no calendar: the steps that set
// the calendar are then skipped (the bytes they read are still read).
class TGeneral : public TFarmObject {
  UNDO_CLASS(TGeneral, TFarmObject)
public:
  static constexpr int kRangeCount = 13;
  static constexpr float kDefaultRange = 200;  // kg DM/ha

  explicit TGeneral(TUndoObject* AParent);
  ~TGeneral() override;

  // One flag for the whole program, not per farm: set by any farm's switch to long-term, cleared by a switch back and
  // by the construction, Clear, legacy read and undo of any general object (tagged and JSON reads leave it). The
  // warning of a switch back shows only while it is set.
  static bool GetSwitchedToLongTerm();

  void Clear();

  bool GetLongTerm() const override;
  // The mode switch, for the farm that owns the object: a switch to short-term first gives every plan's pastoral
  // blocks the opening cover and percentages of its model (control 1.0), and every mob's matings take the new mode's
  // form; then the mode is stored, the calendar's flag set and a switch back to short-term right after a switch to
  // long-term warned of; then short-term crops that wrap past the year's end are split, long-term events lose their
  // import source and Cashmanager RURAL record, the farm is touched and every mob's all-units stock list runs again.
  // A value equal to the mode changes nothing.
  void SetLongTerm(bool AValue);
  std::string GetLongTermAsString1() const { return GetLongTerm() ? "Long" : "Short"; }
  std::string GetLongTermAsString() const { return GetLongTermAsString1() + " Term"; }
  bool GetAutoRun() const;
  void SetAutoRun(bool AValue);
  std::string GetTovvrelID() const;
  void SetTovvrelID(std::string_view AValue);
  const std::string& GetFarmDesc() const { return FFarmDesc; }
  void SetFarmDesc(std::string AValue) { FFarmDesc = std::move(AValue); }
  // The full path of the farm's file. Storing it never marks the farm changed; a farm that belongs to no set of open
  // farms keeps the path and nothing else.
  std::string GetLastUsedFileName() const;
  void SetLastUsedFileName(std::string_view AValue);
  bool GetRememberFile() const;
  void SetRememberFile(bool AValue);
  int32_t GetPriceIndex() const;
  void SetPriceIndex(int32_t AValue);
  // The farm's name as the legacy record last carried it.
  std::string GetFarmNameNotUsed() const;
  TTargetCoverInfo& GetCover() const { return *FCover; }
  TCorvithInfo& GetCorvith() const { return *FCorvith; }
  // AMonth 0-12 (std::out_of_range outside): 0 the month before the run's first, then the run's first twelve.
  float GetRangeAbove(int AMonth) const;
  float GetRangeBelow(int AMonth) const;
  void SetRangeAbove(int AMonth, float AValue);
  void SetRangeBelow(int AMonth, float AValue);
  float GetTargetStartCoverM(int AMonth) const;  // AMonth 1-12
  float GetTargetEndCoverM(int AMonth) const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 34; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  // Raises TReadError for a run start of an older file that is no month (month outside 1-12, year above 9999).
  void ReadStream(TMemoryStream& AStream) override;
  // Sets the farm-name leaf to the owning farm's name first, as the stored record carries it.
  void WriteStream(TMemoryStream& AStream) const override;
  void Undo(double ABackTo) override;
  char ReadJSON(TMemoryStream& AStream) override;
  void ReadStream2(TMemoryStream& AStream) override;

private:
  void SyncCalendar();
  // The range value of AMonth (0-12); std::out_of_range outside.
  TUndoSingle& RangeAbove(int AMonth) const;
  TUndoSingle& RangeBelow(int AMonth) const;
  // The calendar follows the mode, and a run start without a year gets one.
  void AfterRead();

  std::unique_ptr<TUndoSingleArray24> FOldRangeAbove;
  std::unique_ptr<TUndoSingleArray24> FOldRangeBelow;
  std::unique_ptr<TUndoSingleArray24> FTargetStartCover;
  std::unique_ptr<TUndoSingleArray24> FTargetEndCover;
  std::unique_ptr<TUndoBoolean> FAutoRun;
  std::unique_ptr<TTargetCoverInfo> FCover;
  std::unique_ptr<TUndoInteger> FPriceIndex;
  std::string FFarmDesc;
  std::unique_ptr<TUndoString> FTovvrelID;
  std::unique_ptr<TUndoString> FFarmNameNotused;
  std::unique_ptr<TCorvithInfo> FCorvith;
  std::unique_ptr<TUndoString> FLastFileName;
  std::unique_ptr<TUndoBoolean> FLongTerm;
  std::unique_ptr<TUndoBoolean> FRememberFile;
  std::array<std::unique_ptr<TUndoSingle>, kRangeCount> FNewRangeAbove;
  std::array<std::unique_ptr<TUndoSingle>, kRangeCount> FNewRangeBelow;
};
