/*
 * These tests cover an identifier node made of four children: a GUID, a source, a modification
 * value and a comment. They check the order of the children, undo of the source, and the JSON and
 * tagged forms, both of which come from walking those children.
 */
#include "common/persist/unique_id.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/persist/memory_stream.h"
#include "support/fake_clock.h"

namespace {

TEST(UniqueID, HasFourChildrenInOrderAndSourceNone) {
  TUniqueID id(nullptr);
  ASSERT_EQ(id.GetChildCount(), 4);
  const char* names[] = {"GUID", "Source", "Modified", "Comment"};
  // The source has no getter for its object, only for its value, so its null entry skips the
  // identity check while name and parent are still compared.
  const TUndoObject* children[] = {id.GetGUID(), nullptr, id.GetModified(), id.GetComment()};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(id.GetChildName(i), names[i]);
    if (children[i]) {
      EXPECT_EQ(id.GetChild(i), children[i]);
    }
    EXPECT_EQ(id.GetChild(i)->GetParent(), &id);
  }
  EXPECT_EQ(id.GetChild(4), nullptr);
  EXPECT_EQ(id.GetSource(), usNone);
}

TEST(UniqueID, SourceUndoes) {
  TFakeClock clock;
  TUniqueID id(nullptr);
  clock.AdvanceSeconds(1);
  id.SaveSnapshot();
  const double t = clock.Now();
  id.SetSource(usExternal);
  EXPECT_EQ(id.GetSource(), usExternal);
  id.Undo(t);
  EXPECT_EQ(id.GetSource(), usNone);
}

TEST(UniqueID, StoredFormsWalkTheChildren) {
  TUniqueID id(nullptr);
  id.GetGUID()->SetAsString("00112233-4455-6677-8899-aabbccddeeff");
  id.SetSource(usTovrel);
  id.GetComment()->SetValue("c");
  TMemoryStream s;
  id.WriteJSON(s, "", "", "", "");
  // Only the first letter of a name is lowered, hence "gUID". The source is written as its number,
  // and the modification value, not set here, as null.
  EXPECT_EQ(s.AsString(),
            "{\r\n"
            "  \"gUID\": \"00112233-4455-6677-8899-aabbccddeeff\",\r\n"
            "  \"source\": 1,\r\n"
            "  \"modified\": null,\r\n"
            "  \"comment\": \"c\"\r\n"
            "}\r\n");
  TMemoryStream tagged;
  id.WriteStream2(tagged);
  TUniqueID back(nullptr);
  tagged.SetPosition(0);
  back.ReadStream2(tagged);
  EXPECT_EQ(back.GetGUID()->GetAsString(), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(back.GetSource(), usTovrel);
  EXPECT_EQ(back.GetComment()->GetValue(), "c");
  TMemoryStream legacy;
  // The untagged form is refused with an exception, so a caller has to use the tagged or JSON
  // form.
  EXPECT_THROW(id.WriteStream(legacy), std::logic_error);
}

}  // namespace
