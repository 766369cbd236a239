#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TImportFieldList;
class TUndoBoolean;
class TUndoByte;
class TUndoDate;
class TUndoInteger;
class TUndoString;

// The kind of a staged import transaction. Stored as one byte.
enum TImportEventType : uint8_t {
  ietUnknown = 0,
  ietWean = 1,
  ietSell = 2,
  ietMove = 3,
  ietDie = 4,
  ietBuy = 5,
  ietChange = 6,
  ietGrazeOut = 7,
  ietFound = 8,
  ietLost = 9,
  ietBirth = 10,
  ietGrazeIn = 11,
  ietCover = 12,
};

// One transaction line staged for an imported animal group, as the outside service reported it: the other party
// (name, identifier, whether it is a processing plant), the transaction's identifier, kind and date, the mean weight
// and paddock as received (texts), the head count (negative for an outgoing line), a comment, whether it happened
// while grazing off the farm and where, and named extra fields. All empty, false or 0 when created.
//
// Children, by id: 0 "OtherName", 1 "OtherID", 2 "IsWorks", 3 "EventID", 4 "EventType", 5 "EventDate",
// 6 "MeanWeight", 7 "Paddock", 8 "Quantity", 9 "Comment", 10 "Fields", 11 "GrazeEvent", 12 "GrazeFarm".
// Legacy record: children 0-9 in that order, then the field list; the two grazing values are not in it.
class TImportEvent : public TUndoObject {
  UNDO_CLASS(TImportEvent, TUndoObject)
public:
  static constexpr int kChildren = 13;

  explicit TImportEvent(TUndoObject* AParent);
  ~TImportEvent() override;

  std::string GetOtherName() const;
  void SetOtherName(std::string_view AValue);
  std::string GetOtherID() const;
  void SetOtherID(std::string_view AValue);
  bool GetIsWorks() const;
  void SetIsWorks(bool AValue);
  std::string GetEventID() const;
  void SetEventID(std::string_view AValue);
  TImportEventType GetEventType() const;
  void SetEventType(TImportEventType AValue);
  double GetEventDate() const;  // day number
  void SetEventDate(double AValue);
  std::string GetMeanWeight() const;
  void SetMeanWeight(std::string_view AValue);
  std::string GetPaddock() const;
  void SetPaddock(std::string_view AValue);
  int32_t GetQuantity() const;  // head
  void SetQuantity(int32_t AValue);
  bool GetGrazeEvent() const;
  void SetGrazeEvent(bool AValue);
  std::string GetGrazeFarm() const;
  void SetGrazeFarm(std::string_view AValue);
  std::string GetComment() const;
  void SetComment(std::string_view AValue);
  TImportFieldList& GetFields() const { return *FFields; }

  // The service's transaction word ("AnimalSale" ...), compared exactly; any other text gives ietUnknown.
  void SetEventTypeAsString(std::string_view AText);
  // Year from characters 1-4, month 5-6, day 7-8 ("20260315", "20260315T0930"); text that gives no valid date
  // raises TConvertError and keeps the date.
  void SetEventDateAsString(std::string_view AText);
  // "null", empty text and text that is no 32-bit whole number give 0.
  void SetQuantityAsString(std::string_view AText);
  // Appends AText after ", " (without it to an empty comment); "null" and empty text change nothing.
  void AppendComment(std::string_view AText);
  // The date's whole day.
  int GetDateInt() const;
  // The mean weight as a decimal number; a weight of "null" or empty text is first stored as "0"; unreadable text
  // gives 0.
  double GetMeanWeightAsFloat();

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TImportFieldList> FFields;
  std::unique_ptr<TUndoString> FOtherName;
  std::unique_ptr<TUndoString> FOtherID;
  std::unique_ptr<TUndoBoolean> FIsWorks;
  std::unique_ptr<TUndoString> FEventID;
  std::unique_ptr<TUndoByte> FEventType;
  std::unique_ptr<TUndoDate> FEventDate;
  std::unique_ptr<TUndoString> FMeanWeight;
  std::unique_ptr<TUndoString> FPaddock;
  std::unique_ptr<TUndoInteger> FQuantity;
  std::unique_ptr<TUndoBoolean> FGrazeEvent;
  std::unique_ptr<TUndoString> FGrazeFarm;
  std::unique_ptr<TUndoString> FComment;
};
