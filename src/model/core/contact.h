#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/core/farm_object.h"

class TUndoString;

// A contact of a farm: name parts, position, four address lines, phone, fax, mobile, e-mail and a comment, all texts,
// empty when made. Children (tagged id = position): "Name", "Address1".."Address4", "Email", "Phone", "Fax",
// "Mobile", "FirstName", "LastName", "Comment", "Position". The legacy record is the twelve texts in that order,
// without the name, for every file version. A farm can hold tens of thousands of contacts with most of their texts
// empty: a text's leaf is made when it is first given a value or asked for as a child, and is an unmade slot until
// then.
class TContact : public TFarmObject {
  UNDO_CLASS(TContact, TFarmObject)
public:
  explicit TContact(TUndoObject* AParent);
  ~TContact() override;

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
  std::string GetPhone() const;
  void SetPhone(std::string_view AValue);
  std::string GetFax() const;
  void SetFax(std::string_view AValue);
  std::string GetMobile() const;
  void SetMobile(std::string_view AValue);
  std::string GetFirstName() const;
  void SetFirstName(std::string_view AValue);
  std::string GetLastName() const;
  void SetLastName(std::string_view AValue);
  std::string GetComment() const;
  void SetComment(std::string_view AValue);
  std::string GetPosition() const;
  void SetPosition(std::string_view AValue);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + kFieldCount; }
  TUndoObject* GetChild(int AIndex) const override;
  bool IsChildUnmade(int AIndex) const override;
  bool KeepsUnmadeChild(int AIndex) const override;
  bool ReadUnmadeChild2(int AIndex, TMemoryStream& AStream) override;
  int GetUnmadeChildSize(int AIndex) const override;
  void WriteUnmadeChild2(int AIndex, TMemoryStream& AStream) const override;
  std::string GetChildName(int AIndex) const override;
  void SaveSnapshot() override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  static constexpr int kFieldCount = 12;
  enum TField { fAddress1, fAddress2, fAddress3, fAddress4, fEmail, fPhone, fFax, fMobile, fFirstName, fLastName,
                fComment, fPosition };
  std::string Get(TField AField) const;
  void Set(TField AField, std::string_view AValue);
  // The field's leaf, made (and armed, after a snapshot) when it is not there yet.
  TUndoString& Leaf(int AField) const;
  // The field's leaf when it is made, else nullptr.
  TUndoString* MadeLeaf(int AField) const;
  static uint16_t FieldBit(int AField) { return static_cast<uint16_t>(1u << AField); }
  // Where the field's leaf is (or would go) among the made leaves.
  int LeafSlot(int AField) const;

  // The stored bytes of a field whose leaf is not made: what the contact keeps, or empty.
  std::string_view KeptBytes(int AField) const;
  // Replaces the field's kept bytes (empty: keeps none).
  void SetKept(int AField, std::string_view ABytes);
  // Takes the field's kept bytes out; empty when there are none.
  std::string TakeKept(int AField) const;

  // Only the made leaves are held, in field order, one bit of FMade for each: a contact pays for the texts it has,
  // not for all twelve.
  mutable std::unique_ptr<std::unique_ptr<TUndoString>[]> FLeaves;
  // A read keeps the texts of fields whose leaves are not made here instead, in one buffer: for each, the field's
  // number (one byte), the byte count (four bytes) and the Windows-1252 bytes; a field's leaf takes its text over
  // when it is made. Most contacts of a large farm are read and written again, never edited.
  mutable std::string FKept;
  mutable uint16_t FMade = 0;
  mutable uint16_t FKeptFields = 0;  // a bit for each field FKept holds
  bool FArmed = false;  // a snapshot was taken: a leaf made from now on records its first change
};
