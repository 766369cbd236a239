/*
 * Holds a person's ten texts and two flags as separate undo values and passes stream reads and
 * writes, snapshots, purges and undos on to each of them by hand. The order of the legacy record
 * is set by the value lists in ReadStream and WriteStream, which have to agree. The joined names,
 * the address and the status code are put together from the values at each call, so nothing
 * derived has to be kept fresh.
 */
#include "model/core/ostmere_person.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_string.h"

namespace {

// Only "a"-"z" are capitalised: accented letters and digits stay as typed.
void SetCapitalised(TUndoString& AValue, std::string_view AText) {
  std::string text(AText);
  // The value still held decides, not the new text: "smith" set over a blank is stored as "Smith",
  // and "smith" set again over that stays "smith".
  if (AValue.IsBlank() && !text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  AValue.SetValue(text);
}

std::string JoinNames(const std::string& AFirst, const std::string& ASecond, const char* ASeparator) {
  // The separator needs both parts: "Ann" with an empty second part gives "Ann", with no trailing
  // separator, and two empty parts give an empty text.
  if (!AFirst.empty() && !ASecond.empty()) return AFirst + ASeparator + ASecond;
  return AFirst + ASecond;
}

}  // namespace

TOstmerePerson::TOstmerePerson(TUndoObject* AParent) : TStoreObject(AParent) {
  FAddress1 = std::make_unique<TUndoString>(this);
  FAddress2 = std::make_unique<TUndoString>(this);
  FAddress3 = std::make_unique<TUndoString>(this);
  FAddress4 = std::make_unique<TUndoString>(this);
  FEmail = std::make_unique<TUndoString>(this);
  FFax = std::make_unique<TUndoString>(this);
  FFirstName = std::make_unique<TUndoString>(this);
  FMobile = std::make_unique<TUndoString>(this);
  FPhone = std::make_unique<TUndoString>(this);
  FSurname = std::make_unique<TUndoString>(this);
  FIsConsultant = std::make_unique<TUndoBoolean>(this);
  FIsFarmer = std::make_unique<TUndoBoolean>(this);
  // Has to come last, because the setters it calls follow the pointers of all twelve values.
  Clear();
}

// Frees the values in the reverse of the order in which the constructor made them. The members'
// own order would differ, since the two flags are declared between the first name and the mobile
// number.
TOstmerePerson::~TOstmerePerson() {
  FIsFarmer.reset();
  FIsConsultant.reset();
  FSurname.reset();
  FPhone.reset();
  FMobile.reset();
  FFirstName.reset();
  FFax.reset();
  FEmail.reset();
  FAddress4.reset();
  FAddress3.reset();
  FAddress2.reset();
  FAddress1.reset();
}

// Goes through the setters and leaves the person's own name child as it is. SetCapitalised looks
// at a first letter only when there is one, so the empty texts pass through it unchanged.
void TOstmerePerson::Clear() {
  SetIsFarmer(false);
  SetIsConsultant(false);
  SetSurname("");
  SetPhone("");
  SetMobile("");
  SetFirstName("");
  SetFax("");
  SetEmail("");
  SetAddress4("");
  SetAddress3("");
  SetAddress2("");
  SetAddress1("");
}

std::string TOstmerePerson::GetAddress1() const { return FAddress1->GetValue(); }
void TOstmerePerson::SetAddress1(std::string_view AValue) { FAddress1->SetValue(AValue); }
std::string TOstmerePerson::GetAddress2() const { return FAddress2->GetValue(); }
void TOstmerePerson::SetAddress2(std::string_view AValue) { FAddress2->SetValue(AValue); }
std::string TOstmerePerson::GetAddress3() const { return FAddress3->GetValue(); }
void TOstmerePerson::SetAddress3(std::string_view AValue) { FAddress3->SetValue(AValue); }
std::string TOstmerePerson::GetAddress4() const { return FAddress4->GetValue(); }
void TOstmerePerson::SetAddress4(std::string_view AValue) { FAddress4->SetValue(AValue); }
std::string TOstmerePerson::GetEmail() const { return FEmail->GetValue(); }
void TOstmerePerson::SetEmail(std::string_view AValue) { FEmail->SetValue(AValue); }
std::string TOstmerePerson::GetFax() const { return FFax->GetValue(); }
void TOstmerePerson::SetFax(std::string_view AValue) { FFax->SetValue(AValue); }
std::string TOstmerePerson::GetFirstName() const { return FFirstName->GetValue(); }
void TOstmerePerson::SetFirstName(std::string_view AValue) { SetCapitalised(*FFirstName, AValue); }
std::string TOstmerePerson::GetMobile() const { return FMobile->GetValue(); }
void TOstmerePerson::SetMobile(std::string_view AValue) { FMobile->SetValue(AValue); }
std::string TOstmerePerson::GetPhone() const { return FPhone->GetValue(); }
void TOstmerePerson::SetPhone(std::string_view AValue) { FPhone->SetValue(AValue); }
std::string TOstmerePerson::GetSurname() const { return FSurname->GetValue(); }
void TOstmerePerson::SetSurname(std::string_view AValue) { SetCapitalised(*FSurname, AValue); }
bool TOstmerePerson::GetIsConsultant() const { return FIsConsultant->GetValue(); }
void TOstmerePerson::SetIsConsultant(bool AValue) { FIsConsultant->SetValue(AValue); }
bool TOstmerePerson::GetIsFarmer() const { return FIsFarmer->GetValue(); }
void TOstmerePerson::SetIsFarmer(bool AValue) { FIsFarmer->SetValue(AValue); }

std::string TOstmerePerson::GetFullAddress() const {
  std::string result = GetAddress1();
  // Lines "A", "", "C" and "" give "A, C". A later line is added only to a result that already has
  // text, which is why an empty first line leaves the whole address empty.
  for (const auto* line : {FAddress2.get(), FAddress3.get(), FAddress4.get()})
    if (!result.empty() && !line->IsBlank()) result += ", " + line->GetValue();
  return result;
}

std::string TOstmerePerson::GetFullName() const { return JoinNames(GetFirstName(), GetSurname(), " "); }

std::string TOstmerePerson::GetID() const {
  if (FSurname->IsBlank() && FFirstName->IsBlank()) return "<new>";
  // A person with only one of the two names is shown by that name alone, without the comma.
  return JoinNames(GetSurname(), GetFirstName(), ", ");
}

// Both flags give "CF", neither gives an empty text.
std::string TOstmerePerson::GetStatusCode() const {
  return std::string(GetIsConsultant() ? "C" : "") + (GetIsFarmer() ? "F" : "");
}

void TOstmerePerson::ReadStream(TMemoryStream& AStream) {
  for (auto* text : {FAddress1.get(), FAddress2.get(), FAddress3.get(), FAddress4.get(), FEmail.get(), FFax.get(),
                     FFirstName.get(), FMobile.get(), FPhone.get(), FSurname.get()})
    text->ReadStream(AStream);
  // A record of version 5604 ends with the surname. Reading two more values there would take bytes
  // belonging to whatever follows in the stream, so the flags keep what they held before.
  if (GetStreamVersion() >= 5605) {
    FIsConsultant->ReadStream(AStream);
    FIsFarmer->ReadStream(AStream);
  }
}

// Writes the flags without asking the version, which is the form ReadStream expects from 5605 on.
// A value added or moved here needs the same change there.
void TOstmerePerson::WriteStream(TMemoryStream& AStream) const {
  for (const auto* text : {FAddress1.get(), FAddress2.get(), FAddress3.get(), FAddress4.get(), FEmail.get(),
                           FFax.get(), FFirstName.get(), FMobile.get(), FPhone.get(), FSurname.get()})
    text->WriteStream(AStream);
  FIsConsultant->WriteStream(AStream);
  FIsFarmer->WriteStream(AStream);
}

template <class TFunc>
void TOstmerePerson::ForEachValue(TFunc AFunc) {
  // The casts give the braced list a single element type, which a mix of text and flag pointers
  // would not have. A value missing from this list would be left out of snapshots, purges and
  // undos without any error.
  for (TUndoObject* value : {static_cast<TUndoObject*>(FAddress1.get()), static_cast<TUndoObject*>(FAddress2.get()),
                             static_cast<TUndoObject*>(FAddress3.get()), static_cast<TUndoObject*>(FAddress4.get()),
                             static_cast<TUndoObject*>(FEmail.get()), static_cast<TUndoObject*>(FFax.get()),
                             static_cast<TUndoObject*>(FFirstName.get()), static_cast<TUndoObject*>(FMobile.get()),
                             static_cast<TUndoObject*>(FPhone.get()), static_cast<TUndoObject*>(FSurname.get()),
                             static_cast<TUndoObject*>(FIsConsultant.get()),
                             static_cast<TUndoObject*>(FIsFarmer.get())})
    AFunc(*value);
}

void TOstmerePerson::SaveSnapshot() {
  TStoreObject::SaveSnapshot();
  ForEachValue([](TUndoObject& AValue) { AValue.SaveSnapshot(); });
}

void TOstmerePerson::Purge(double ABefore) {
  TStoreObject::Purge(ABefore);
  ForEachValue([ABefore](TUndoObject& AValue) { AValue.Purge(ABefore); });
}

// The values are taken back to the same moment as the person itself, so the two do not drift
// apart.
void TOstmerePerson::Undo(double ABackTo) {
  TStoreObject::Undo(ABackTo);
  ForEachValue([ABackTo](TUndoObject& AValue) { AValue.Undo(ABackTo); });
}
