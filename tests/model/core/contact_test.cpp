#include "model/core/contact.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_object.h"
#include "common/persist/undo_string.h"
#include "model/core/contact_list.h"

namespace {

const char* const kFieldNames[] = {"Address1", "Address2", "Address3", "Address4", "Email",   "Phone",
                                   "Fax",      "Mobile",   "FirstName", "LastName", "Comment", "Position"};

// Each of the twelve values set to its field name and AText, so a value read into the wrong field shows.
void FillContact(TContact& AContact, const std::string& AText) {
  AContact.SetAddress1("Address1" + AText);
  AContact.SetAddress2("Address2" + AText);
  AContact.SetAddress3("Address3" + AText);
  AContact.SetAddress4("Address4" + AText);
  AContact.SetEmail("Email" + AText);
  AContact.SetPhone("Phone" + AText);
  AContact.SetFax("Fax" + AText);
  AContact.SetMobile("Mobile" + AText);
  AContact.SetFirstName("FirstName" + AText);
  AContact.SetLastName("LastName" + AText);
  AContact.SetComment("Comment" + AText);
  AContact.SetPosition("Position" + AText);
}

void ExpectFilled(const TContact& AContact, const std::string& AText) {
  EXPECT_EQ(AContact.GetAddress1(), "Address1" + AText);
  EXPECT_EQ(AContact.GetAddress2(), "Address2" + AText);
  EXPECT_EQ(AContact.GetAddress3(), "Address3" + AText);
  EXPECT_EQ(AContact.GetAddress4(), "Address4" + AText);
  EXPECT_EQ(AContact.GetEmail(), "Email" + AText);
  EXPECT_EQ(AContact.GetPhone(), "Phone" + AText);
  EXPECT_EQ(AContact.GetFax(), "Fax" + AText);
  EXPECT_EQ(AContact.GetMobile(), "Mobile" + AText);
  EXPECT_EQ(AContact.GetFirstName(), "FirstName" + AText);
  EXPECT_EQ(AContact.GetLastName(), "LastName" + AText);
  EXPECT_EQ(AContact.GetComment(), "Comment" + AText);
  EXPECT_EQ(AContact.GetPosition(), "Position" + AText);
}

TEST(ContactTest, ChildTableAndEmptyValues) {
  TContact contact(nullptr);
  ASSERT_EQ(contact.GetChildCount(), 13);
  EXPECT_EQ(contact.GetChildName(0), "Name");
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(contact.GetChildName(i + 1), kFieldNames[i]);
    EXPECT_EQ(contact.GetChildID(i + 1), i + 1);
    EXPECT_NE(contact.GetChild(i + 1), nullptr);
  }
  EXPECT_EQ(contact.GetChild(13), nullptr);
  EXPECT_EQ(contact.GetPosition(), "");
  EXPECT_EQ(contact.GetAddress1(), "");
}

TEST(ContactTest, ClearEmptiesEveryValueButNotTheName) {
  TContact contact(nullptr);
  contact.SetName("Vet");
  FillContact(contact, "x");
  contact.Clear();
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(dynamic_cast<TUndoString&>(*contact.GetChild(i)).GetValue(), "") << i;
  EXPECT_EQ(contact.GetName(), "Vet");
}

TEST(ContactTest, TextsNeverSetAreMadeOnlyWhenAskedForAndStoreAsEmptyTexts) {
  TContact sparse(nullptr);
  sparse.SetName("Vet");
  sparse.SetLastName("Lee");
  sparse.SetComment("calls at six");
  sparse.SetEmail("");
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(sparse.IsChildUnmade(i), i != 10 && i != 11) << kFieldNames[i - 1];
  // The same values in a contact whose every leaf was asked for: the stored forms are the same bytes.
  TContact whole(nullptr);
  whole.SetName("Vet");
  for (int i = 1; i <= 12; ++i) ASSERT_NE(whole.GetChild(i), nullptr);
  whole.SetLastName("Lee");
  whole.SetComment("calls at six");
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(whole.IsChildUnmade(i));
  TMemoryStream sparseTagged, wholeTagged, sparseLegacy, wholeLegacy;
  sparse.WriteStream2(sparseTagged);
  whole.WriteStream2(wholeTagged);
  sparse.WriteStream(sparseLegacy);
  whole.WriteStream(wholeLegacy);
  EXPECT_EQ(sparseTagged.Bytes(), wholeTagged.Bytes());
  EXPECT_EQ(sparse.GetSize(), static_cast<int>(wholeTagged.Size()));
  EXPECT_EQ(sparseLegacy.Bytes(), wholeLegacy.Bytes());

  // Read back, no leaf is made: the contact keeps the texts stored with a value.
  TContact copy(nullptr);
  wholeTagged.SetPosition(0);
  copy.ReadStream2(wholeTagged);
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(copy.IsChildUnmade(i)) << kFieldNames[i - 1];
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(copy.KeepsUnmadeChild(i), i == 10 || i == 11) << kFieldNames[i - 1];
  EXPECT_EQ(copy.GetName(), "Vet");
  EXPECT_EQ(copy.GetLastName(), "Lee");
  EXPECT_EQ(copy.GetComment(), "calls at six");
  EXPECT_EQ(copy.GetEmail(), "");
  // Clearing makes the leaves of the kept texts (it records and notifies through them) and leaves the rest unmade.
  copy.Clear();
  EXPECT_TRUE(copy.IsChildUnmade(1));
  EXPECT_FALSE(copy.IsChildUnmade(11));
  EXPECT_FALSE(copy.KeepsUnmadeChild(11));
  EXPECT_EQ(copy.GetComment(), "");
}

TEST(ContactTest, LeavesMadeInAnyOrderKeepTheirFieldsAndStayWhereTheyAre) {
  using TSetter = void (TContact::*)(std::string_view);
  const TSetter setters[] = {&TContact::SetAddress1, &TContact::SetAddress2, &TContact::SetAddress3,
                             &TContact::SetAddress4, &TContact::SetEmail,    &TContact::SetPhone,
                             &TContact::SetFax,      &TContact::SetMobile,   &TContact::SetFirstName,
                             &TContact::SetLastName, &TContact::SetComment,  &TContact::SetPosition};
  // Made out of field order, before, between and after the others, by a setter or by asking for the child.
  const int order[] = {10, 3, 11, 0, 7, 8, 1, 5, 9, 2, 4, 6};
  TContact contact(nullptr);
  contact.SetName("Vet");
  TUndoObject* leaves[12] = {};
  for (int made = 0; made < 12; ++made) {
    const int field = order[made];
    ASSERT_TRUE(contact.IsChildUnmade(field + 1));
    if (made % 2 == 0) {
      leaves[field] = contact.GetChild(field + 1);
      dynamic_cast<TUndoString&>(*leaves[field]).SetValue(kFieldNames[field]);
    } else {
      (contact.*setters[field])(kFieldNames[field]);
      leaves[field] = contact.GetChild(field + 1);
    }
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(contact.IsChildUnmade(i + 1), leaves[i] == nullptr) << kFieldNames[i] << " after " << made;
      // A made leaf is the same object however many were made after it, and keeps its own value.
      if (leaves[i]) {
        EXPECT_EQ(contact.GetChild(i + 1), leaves[i]) << kFieldNames[i];
        EXPECT_EQ(dynamic_cast<TUndoString&>(*leaves[i]).GetValue(), kFieldNames[i]);
      }
    }
  }
  ExpectFilled(contact, "");
  EXPECT_EQ(contact.GetName(), "Vet");
  for (TUndoObject* leaf : leaves) EXPECT_EQ(leaf->GetParent(), &contact);
}

TEST(ContactTest, ATextFirstSetAfterASnapshotIsUndoneLikeAnyOther) {
  TContact contact(nullptr);
  contact.SetPhone("111");
  contact.SaveSnapshot();
  EXPECT_TRUE(contact.IsChildUnmade(1));
  contact.SetPhone("222");
  contact.SetAddress1("1 Road");
  auto& address = dynamic_cast<TUndoString&>(*contact.GetChild(1));
  EXPECT_EQ(address.GetRecordCount(), 1u);
  // A leaf first asked for after the snapshot is armed as well.
  auto& fax = dynamic_cast<TUndoString&>(*contact.GetChild(7));
  EXPECT_TRUE(fax.GetSaveFlag());
  contact.SetFax("333");
  contact.Undo(0);
  EXPECT_EQ(contact.GetPhone(), "111");
  EXPECT_EQ(contact.GetAddress1(), "");
  EXPECT_EQ(contact.GetFax(), "");
}

// Counts the change notices that reach it from its contact.
class TNoticeCounter : public TUndoObject {
public:
  TNoticeCounter() : TUndoObject(nullptr) {}
  void Change() override { ++Count; }
  int Count = 0;
};

TEST(ContactTest, TextsReadFromAStoredFormAreKeptWithoutLeavesAndStoreAsTheyWereRead) {
  TContact source(nullptr);
  source.SetName("Vet");
  source.SetLastName("Lee");
  source.SetComment("calls at six, caf\xC3\xA9 \xE2\x82\xAC");  // two characters outside ASCII, one byte each stored
  source.SetFax("");
  TMemoryStream tagged, legacy;
  source.WriteStream2(tagged);
  source.WriteStream(legacy);

  TNoticeCounter parent;
  TContact copy(&parent);
  tagged.SetPosition(0);
  copy.ReadStream2(tagged);
  EXPECT_EQ(tagged.Remaining(), 0u);
  // A notice for each text read that changed, as many as a contact with all its leaves made hears.
  TNoticeCounter leafParent;
  TContact withLeaves(&leafParent);
  for (int i = 1; i <= 12; ++i) ASSERT_NE(withLeaves.GetChild(i), nullptr);
  tagged.SetPosition(0);
  withLeaves.ReadStream2(tagged);
  EXPECT_EQ(parent.Count, 3);
  EXPECT_EQ(leafParent.Count, 3);
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(copy.IsChildUnmade(i)) << kFieldNames[i - 1];
  EXPECT_EQ(copy.GetName(), "Vet");
  EXPECT_EQ(copy.GetLastName(), "Lee");
  EXPECT_EQ(copy.GetComment(), source.GetComment());
  EXPECT_EQ(copy.GetFax(), "");
  // Written again, tagged and legacy, the same bytes.
  TMemoryStream again, againLegacy;
  copy.WriteStream2(again);
  copy.WriteStream(againLegacy);
  EXPECT_EQ(again.Bytes(), tagged.Bytes());
  EXPECT_EQ(copy.GetSize(), static_cast<int>(tagged.Size()));
  EXPECT_EQ(againLegacy.Bytes(), legacy.Bytes());

  // Read again, nothing changes and nothing is sent.
  tagged.SetPosition(0);
  copy.ReadStream2(tagged);
  EXPECT_EQ(parent.Count, 3);

  // A leaf asked for takes its text over; the others stay kept; the stored form is the same.
  auto& comment = dynamic_cast<TUndoString&>(*copy.GetChild(11));
  EXPECT_EQ(comment.GetValue(), source.GetComment());
  EXPECT_FALSE(copy.IsChildUnmade(11));
  EXPECT_TRUE(copy.IsChildUnmade(10));
  EXPECT_EQ(copy.GetComment(), source.GetComment());
  EXPECT_EQ(dynamic_cast<TUndoString&>(*copy.GetChild(10)).GetValue(), "Lee");
  TMemoryStream made;
  copy.WriteStream2(made);
  EXPECT_EQ(made.Bytes(), tagged.Bytes());

  // A stored form with empty texts empties kept ones too.
  TContact blank(nullptr);
  blank.SetName("Vet");
  TMemoryStream blankTagged;
  blank.WriteStream2(blankTagged);
  TContact emptied(&parent);
  tagged.SetPosition(0);
  emptied.ReadStream2(tagged);
  blankTagged.SetPosition(0);
  emptied.ReadStream2(blankTagged);
  EXPECT_EQ(emptied.GetLastName(), "");
  EXPECT_EQ(emptied.GetComment(), "");
  TMemoryStream emptiedTagged;
  emptied.WriteStream2(emptiedTagged);
  EXPECT_EQ(emptiedTagged.Bytes(), blankTagged.Bytes());

  // Cut short inside a kept text: the leaf's error.
  const std::string cut = tagged.AsString().substr(0, tagged.Size() - 3);
  TMemoryStream cutStream(cut);
  TContact broken(nullptr);
  EXPECT_THROW(broken.ReadStream2(cutStream), TReadError);
}

TEST(ContactTest, KeptTextsAreEditedClearedAndUndoneAsLeavesAre) {
  TContact source(nullptr);
  source.SetLastName("Lee");
  source.SetComment("calls at six");
  TMemoryStream tagged;
  source.WriteStream2(tagged);

  TContact contact(nullptr);
  tagged.SetPosition(0);
  contact.ReadStream2(tagged);
  contact.SaveSnapshot();
  contact.SetComment("calls at noon");
  EXPECT_FALSE(contact.IsChildUnmade(11));
  contact.Clear();
  EXPECT_EQ(contact.GetLastName(), "");
  EXPECT_EQ(contact.GetComment(), "");
  contact.Undo(0);
  EXPECT_EQ(contact.GetLastName(), "Lee");
  EXPECT_EQ(contact.GetComment(), "calls at six");

  // After a snapshot a read into a kept text goes through its leaf, so that undo restores the text read over.
  TContact armed(nullptr);
  tagged.SetPosition(0);
  armed.ReadStream2(tagged);
  armed.SaveSnapshot();
  TContact other(nullptr);
  other.SetLastName("Ngata");
  TMemoryStream otherTagged;
  other.WriteStream2(otherTagged);
  otherTagged.SetPosition(0);
  armed.ReadStream2(otherTagged);
  EXPECT_EQ(armed.GetLastName(), "Ngata");
  EXPECT_EQ(armed.GetComment(), "");
  armed.Undo(0);
  EXPECT_EQ(armed.GetLastName(), "Lee");
  EXPECT_EQ(armed.GetComment(), "calls at six");
}

TEST(ContactTest, LegacyRecordIsTheTwelveTextsWithoutTheName) {
  TContact contact(nullptr);
  contact.SetName("Vet");
  FillContact(contact, "");
  TMemoryStream s;
  contact.WriteStream(s);
  s.SetPosition(0);
  for (const char* field : kFieldNames) {
    const int32_t length = s.ReadInt32();
    EXPECT_EQ(s.ReadString(static_cast<size_t>(length)), field);
  }
  EXPECT_EQ(s.Remaining(), 0u);

  TContact copy(nullptr);
  s.SetPosition(0);
  copy.ReadStream(s);
  ExpectFilled(copy, "");
  EXPECT_EQ(copy.GetName(), "");

  TMemoryStream cut(s.AsString().substr(0, s.Size() - 1));
  EXPECT_THROW(copy.ReadStream(cut), TReadError);
}

TEST(ContactListTest, TaggedAndJsonRoundTrips) {
  TContactList list(nullptr);
  for (const char* name : {"Vet", ""}) {
    auto* contact = dynamic_cast<TContact*>(list.AddItem());
    ASSERT_NE(contact, nullptr);
    contact->SetName(name);
    FillContact(*contact, name);
  }

  TMemoryStream json;
  list.WriteJSON(json, "", "", "", "");
  // The name is written only when it is not empty.
  const std::string text = json.AsString();
  EXPECT_EQ(text.find("\"name\""), text.rfind("\"name\""));
  EXPECT_NE(text.find("\"name\": \"Vet\""), std::string::npos);

  TMemoryStream tagged;
  list.WriteStream2(tagged);
  for (TMemoryStream* s : {&tagged, &json}) {
    TContactList copy(nullptr);
    s->SetPosition(0);
    if (s == &tagged)
      copy.ReadStream2(*s);
    else
      copy.ReadJSON(*s);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetContact(0)->GetName(), "Vet");
    ExpectFilled(*copy.GetContact(0), "Vet");
    EXPECT_EQ(copy.GetContact(1)->GetName(), "");
    ExpectFilled(*copy.GetContact(1), "");
  }
}

TEST(ContactListTest, GetContactOfAnotherClassIsABadCast) {
  TContactList list(nullptr);
  list.Add(std::make_unique<TStoreObject>(nullptr));
  EXPECT_THROW(list.GetContact(0), std::bad_cast);
  EXPECT_THROW(list.GetContact(1), std::out_of_range);
}

}  // namespace
