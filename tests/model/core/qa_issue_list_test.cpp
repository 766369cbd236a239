#include "model/core/qa_issue_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_string_list.h"
#include "support/form_seeds.h"

namespace {

std::vector<std::string> Entries(const TQAIssueList& AList) {
  std::vector<std::string> entries;
  for (int i = 0; i < AList.GetExceptions().GetCount(); ++i) entries.push_back(AList.GetExceptions().GetItem(i));
  return entries;
}

TEST(QAIssueListTest, TheKindsByOrdinal) {
  EXPECT_EQ(qaNoCover, 0);
  EXPECT_EQ(qaNoShear, 6);
  EXPECT_EQ(qaSheepTr, 19);
  EXPECT_EQ(qaCropArea, 34);
  EXPECT_EQ(qaNoTransferSrcMob, 40);
  EXPECT_EQ(QAIssueTypeCount, 41);
}

TEST(QAIssueListTest, ExceptionEntries) {
  const struct {
    TQAIssueType type;
    const char* object;
    const char* entry;
    const char* entry2;
  } kCases[] = {
      {qaNoShear, "Ewes", "6Ewes", "6Ewes"},          {qaNoCover, "Hill", "0Hill", "0Actual"},
      {qaNoPGR, "Hill", "1Hill", "1Actual"},          {qaJulyPGR, "Hill", "2Hill", "2Actual"},
      {qaJunePGR, "Hill", "3Hill", "3Actual"},        {qaHiSupp, "Hill", "5Hill", "5Actual"},
      {qaSheepTr, "Hill", "19Hill", "19Actual"},      {qaBeefTr, "Hill", "20Hill", "20Actual"},
      {qaDeerTr, "Hill", "21Hill", "21Actual"},       {qaBuyFeed, "Hay", "4Hay", "4Hay"},
      {qaCropArea, "Block 1", "34Block 1", "34Block 1"},
  };
  TQAIssueList list(nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.entry);
    const TQAIssue& issue = list.AddIssue(c.type, c.object);
    EXPECT_EQ(issue.GetIssueType(), c.type);
    EXPECT_EQ(issue.GetObjectName(), c.object);
    EXPECT_EQ(issue.GetAsString(), c.entry);
    EXPECT_EQ(issue.GetAsString2(), c.entry2);
  }
  const TQAIssue& added = list.Add();
  EXPECT_EQ(added.GetIssueType(), qaNoCover);
  EXPECT_EQ(added.GetObjectName(), "");
}

TEST(QAIssueListTest, AnIssueIgnoredThroughItsActualEntryStaysIgnored) {
  TQAIssueList list(nullptr);
  list.GetExceptions().Add("0Actual");
  TQAIssue& issue = list.AddIssue(qaNoCover, "Hill");
  EXPECT_TRUE(issue.GetIgnore());
  issue.SetIgnore(false);
  EXPECT_EQ(Entries(list), std::vector<std::string>{"0Actual"});
  EXPECT_TRUE(issue.GetIgnore());
}

TEST(QAIssueListTest, IgnoringAddsOneEntryAndClearingDeletesIt) {
  TQAIssueList list(nullptr);
  TQAIssue& issue = list.AddIssue(qaNoShear, "Ewes");
  issue.SetIgnore(true);
  issue.SetIgnore(true);
  EXPECT_EQ(Entries(list), std::vector<std::string>{"6Ewes"});
  EXPECT_TRUE(issue.GetIgnore());
  // An entry equal to it that was there before: the last one goes.
  list.GetExceptions().Add("1Hill");
  list.GetExceptions().Add("6Ewes");
  issue.SetIgnore(false);
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"6Ewes", "1Hill"}));
  issue.SetIgnore(false);
  EXPECT_EQ(Entries(list), std::vector<std::string>{"1Hill"});
  EXPECT_FALSE(issue.GetIgnore());
  issue.SetIgnore(false);  // not ignored: nothing changes
  EXPECT_EQ(Entries(list), std::vector<std::string>{"1Hill"});
}

TEST(QAIssueListTest, ValidItemsSkipIgnoredIssuesAndClearKeepsTheExceptions) {
  TQAIssueList list(nullptr);
  list.AddIssue(qaNoShear, "Ewes");
  list.AddIssue(qaNoShear, "Hoggets").SetIgnore(true);
  list.AddIssue(qaHiGain, "Lambs");
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetValidCount(), 2);
  ASSERT_NE(list.GetValidItem(1), nullptr);
  EXPECT_EQ(list.GetValidItem(1)->GetObjectName(), "Lambs");
  EXPECT_EQ(list.GetValidItem(2), nullptr);
  EXPECT_EQ(list.GetValidItem(-1), nullptr);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetValidItem(0), nullptr);
  EXPECT_EQ(Entries(list), std::vector<std::string>{"6Hoggets"});
}

TEST(QAIssueListTest, StoredFormsHoldTheExceptionsAlone) {
  TQAIssueList list(nullptr);
  list.GetExceptions().Add("6Ewes");
  list.GetExceptions().Add("0Actual");
  list.AddIssue(qaNoShear, "Rams");
  ASSERT_EQ(list.GetChildCount(), 1);
  EXPECT_EQ(list.GetChildName(0), "Exceptions");
  EXPECT_EQ(list.GetChild(0), &list.GetExceptions());
  TMemoryStream legacy;
  list.WriteStream(legacy);
  EXPECT_EQ(legacy.Size(), 24u);
  TMemoryStream tagged;
  list.WriteStream2(tagged);
  EXPECT_EQ(tagged.AsString(), std::string("\x01\x0F\x00\x02\x05" "6Ewes" "\x07" "0Actual", 18));
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    TQAIssueList copy(nullptr);
    CopyThroughForm(list, copy, seed.FForm);
    EXPECT_EQ(Entries(copy), (std::vector<std::string>{"6Ewes", "0Actual"}));
    EXPECT_EQ(copy.GetCount(), 0);
  }
}

}  // namespace
