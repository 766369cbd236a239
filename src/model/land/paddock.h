#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/core/farm_object.h"
#include "model/land/cover_log_owner.h"

class TCoverLog;
class TLifetimeID;
class TPaddockCoverList;
class TPaddockList;
class TPaddockListOwner;
class TUndoBoolean;
class TUndoDictionary;
class TUndoInteger;
class TUndoIntegerList;
class TUndoSingle;
class TUndoString;

// The smallest piece of land the model knows: a named area (ha) inside a pastoral block, or of the plan itself when
// it belongs to no block, with its own cover log, an initial cover (kg DM/ha), a map polygon, a short name for maps
// and walk sheets, a walk order and the identifiers outside systems give it. Its list (TPaddockList) owns it; the
// list's owner answers its parent log and growth rate, and the plan above answers the rest of its log's questions.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, Area 1 (ha), CornersX 2,
// CornersY 3, HasMap 4, InitialCover 5 (2000), InitialControl 6 (true), OldCovers 7, Abbrev 8, CDaxID 9 (the pasture
// meter's number, old single-valued form), WalkOrder 10, Covers 11, IDs 12 (source key to identifier: "CX" the
// pasture meter, "DL" the cloud service's paddock data), LifetimeID 13.
//
// Legacy record: Name, Area, InitialCover, InitialControl, HasMap, CornersX, CornersY, OldCovers, Abbrev, CDaxID.
// The reader skips 4 bytes after the initial cover below version 5450, reads InitialControl above 5540, the map above
// 5150, the old covers and Abbrev above 6372 or when the farm was saved by exactly "6.3.71.14", and CDaxID above
// 6392. The tagged and legacy readers then copy a CDaxID above 0 into IDs ("DL" for the cloud farms 6538, 6558 and
// 6728, "CX" for any other); every reader clears the identity stamp first.
class TPaddock : public TFarmObject, public TCoverLogOwner {
  UNDO_CLASS(TPaddock, TFarmObject)
public:
  explicit TPaddock(TUndoObject* AParent);
  ~TPaddock() override;

  float GetArea() const;
  // A negative area is refused with a change notice only.
  void SetArea(float AValue);
  float GetInitialCover() const;
  // Only 0 <= value < 10000 is stored; anything else sends a change notice only.
  void SetInitialCover(float AValue);
  bool GetInitialControl() const;
  void SetInitialControl(bool AValue);
  bool GetHasMap() const;
  void SetHasMap(bool AValue);
  int GetWalkOrder() const;
  void SetWalkOrder(int AValue);
  std::string GetAbbrev() const;
  void SetAbbrev(std::string_view AValue);
  std::string GetAbbrevOrName() const;
  int GetCDaxID() const;
  void SetCDaxID(int AValue);
  // The first run of digits in the name; -1 when there is none or it does not fit 32 bits.
  int GetApparentNumber() const;
  float GetAdjCover() const { return FInUse ? FCover - 1000 : FCover; }
  // The sum of the areas of the paddocks before this one in its list.
  float GetYPos() const;
  // The growth rate (kg DM/ha/day) of the owning block on ADay's month and third; 0 for a plan's own paddock.
  float GetPastureGrowth(int ADay) const;
  TUndoIntegerList& GetCornersX() const { return *FCornersX; }
  TUndoIntegerList& GetCornersY() const { return *FCornersY; }
  TPaddockCoverList& GetOldCovers() const { return *FOldCovers; }
  TCoverLog& GetCovers() const { return *FCovers; }
  TUndoDictionary& GetIDs() const { return *FIDs; }
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  TPaddockList* GetList() const;

  bool GetSelected() const { return FSelected; }
  void SetSelected(bool AValue) { FSelected = AValue; }
  float GetCover() const { return FCover; }
  void SetCover(float AValue) { FCover = AValue; }
  bool GetInUse() const { return FInUse; }
  void SetInUse(bool AValue) { FInUse = AValue; }
  std::string GetUniqueName() const { return FUniqueName; }
  void SetUniqueName(std::string AValue) { FUniqueName = std::move(AValue); }
  bool GetTempMatched() const { return FTempMatched; }
  void SetTempMatched(bool AValue) { FTempMatched = AValue; }
  int GetTag() const { return FTag; }
  void SetTag(int AValue) { FTag = AValue; }

  // "Name (12.5 ha)".
  std::string GetCaption() const override;
  // Sets the name and replaces Abbrev by the abbreviation made from it.
  void SetName(std::string_view AValue) override;
  // The abbreviation of a name: the first character, then capitals and digits while fewer than three are taken,
  // every digit, and every lower-case letter that follows a blank or a digit.
  static std::string Abbreviate(std::string_view AName);
  // The first run of decimal digits as a number; -1 when there is none or it does not fit 32 bits.
  static int ApparentNumber(std::string_view AName);

  char GetCode() const override { return 'K'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 13; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

  // The cover log's questions.
  std::string GetCoverLogName() const override { return GetName(); }
  void SetCoverLogName(std::string_view AName) override { SetName(AName); }
  float GetCoverLogArea() override { return GetArea(); }
  float GetCoverLogAreaOn(int /*ADay*/) override { return GetArea(); }
  void SetCoverLogArea(float AArea) override { SetArea(AArea); }
  std::string GetCoverLogBlockName() const override;
  void SetCoverLogBlockName(std::string_view AName) override;
  int GetCoverLogWalkOrder() const override { return GetWalkOrder(); }
  void SetCoverLogWalkOrder(int AValue) override { SetWalkOrder(AValue); }
  int GetCoverLogTag() const override { return FTag; }
  void SetCoverLogTag(int AValue) override { FTag = AValue; }
  TCoverLog* GetParentLog() const override;
  TCoverLog* GetFarmLog() const override;
  TCoverEventList* GetCoverEvents() const override;
  int GetPastoralLogCount() const override;
  TCoverLog* GetPastoralLog(int AIndex) const override;
  TCalendar* GetCoverCalendar() const override;
  bool GetHasOwnPaddocks() const override;
  TPaddockList* GetPaddockListByBlockName(std::string_view AName) override;

private:
  // The owner of the paddock's list (a pastoral block or the plan), through which the plan's answers come.
  TCoverLogOwner* Above() const;
  TPaddockListOwner* ListOwner() const;
  void ConvertCDaxID();

  std::unique_ptr<TUndoSingle> FArea;  // ha
  std::unique_ptr<TUndoIntegerList> FCornersX;
  std::unique_ptr<TUndoIntegerList> FCornersY;
  std::unique_ptr<TUndoBoolean> FHasMap;
  std::unique_ptr<TUndoSingle> FInitialCover;  // kg DM/ha
  std::unique_ptr<TUndoBoolean> FInitialControl;
  std::unique_ptr<TPaddockCoverList> FOldCovers;
  std::unique_ptr<TUndoString> FAbbrev;
  std::unique_ptr<TUndoInteger> FCDaxID;
  std::unique_ptr<TUndoInteger> FWalkOrder;
  std::unique_ptr<TCoverLog> FCovers;
  std::unique_ptr<TUndoDictionary> FIDs;
  std::unique_ptr<TLifetimeID> FLifetimeID;
  bool FSelected = false;
  float FCover = 0;  // kg DM/ha
  bool FInUse = false;
  std::string FUniqueName;
  bool FTempMatched = false;
  int FTag = 0;
};
