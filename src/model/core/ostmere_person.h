#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/persist/store_object.h"

class TUndoBoolean;
class TUndoString;

// An older person record with a consultant and a farmer flag, kept so that the farm-file header of versions 5601 to
// 5605 can be read past. Its only child is the name; its twelve values are not children, so no tagged, JSON or XML
// form carries them and the class walks them itself for snapshot, purge and undo. Legacy record (no name): Address1
// to Address4, Email, Fax, FirstName, Mobile, Phone, Surname, then IsConsultant and IsFarmer (a byte each) from
// stream version 5605 on.
class TOstmerePerson : public TStoreObject {
  UNDO_CLASS(TOstmerePerson, TStoreObject)
public:
  explicit TOstmerePerson(TUndoObject* AParent);
  ~TOstmerePerson() override;

  void Clear();

  std::string GetAddress1() const;
  void SetAddress1(std::string_view AValue);
  std::string GetAddress2() const;
  void SetAddress2(std::string_view AValue);
  std::string GetAddress3() const;
  void SetAddress3(std::string_view AValue);
  std::string GetAddress4() const;
  void SetAddress4(std::string_view AValue);
  std::string GetEmail() const;
  void SetEmail(std::string_view AValue);
  std::string GetFax() const;
  void SetFax(std::string_view AValue);
  // Over an empty value a leading "a"-"z" becomes a capital; over a non-empty one the text is stored as given.
  std::string GetFirstName() const;
  void SetFirstName(std::string_view AValue);
  std::string GetMobile() const;
  void SetMobile(std::string_view AValue);
  std::string GetPhone() const;
  void SetPhone(std::string_view AValue);
  std::string GetSurname() const;
  void SetSurname(std::string_view AValue);  // capitalised as FirstName
  bool GetIsConsultant() const;
  void SetIsConsultant(bool AValue);
  bool GetIsFarmer() const;
  void SetIsFarmer(bool AValue);

  // Address1, then ", " and each later non-empty line; empty whenever Address1 is.
  std::string GetFullAddress() const;
  std::string GetFullName() const;
  // "Surname, FirstName"; "<new>" when both are empty.
  std::string GetID() const;
  // "C" for a consultant followed by "F" for a farmer.
  std::string GetStatusCode() const;

  char GetCode() const override { return ' '; }
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

private:
  template <class TFunc>
  void ForEachValue(TFunc AFunc);

  std::unique_ptr<TUndoString> FAddress1;
  std::unique_ptr<TUndoString> FAddress2;
  std::unique_ptr<TUndoString> FAddress3;
  std::unique_ptr<TUndoString> FAddress4;
  std::unique_ptr<TUndoString> FEmail;
  std::unique_ptr<TUndoString> FFax;
  std::unique_ptr<TUndoString> FFirstName;
  std::unique_ptr<TUndoBoolean> FIsConsultant;
  std::unique_ptr<TUndoBoolean> FIsFarmer;
  std::unique_ptr<TUndoString> FMobile;
  std::unique_ptr<TUndoString> FPhone;
  std::unique_ptr<TUndoString> FSurname;
};
