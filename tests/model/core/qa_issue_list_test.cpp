/*
 * Checks a list of quality issues in which an issue is ignored when a text entry for it stands in
 * the list's exceptions. An issue forms its entry from the ordinal of its kind and an object name,
 * and some kinds also answer to a shared "Actual" entry. The issues themselves are working data
 * that a fill makes anew, while the exceptions are what gets stored, undone and purged. Most tests
 * use a list without a farm; the last one takes a farm through fill, ignore, save, load, refill
 * and undo under a fake clock.
 */
#include "model/core/qa_issue_list.h"

#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/qa/qa_fill.h"
#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_string_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"

namespace {

// Copies the exceptions in list order, so a comparison also catches a wrong order or a duplicate.
std::vector<std::string> Entries(const TQAIssueList& AList) {
  std::vector<std::string> entries;
  for (int i = 0; i < AList.GetExceptions().GetCount(); ++i) entries.push_back(AList.GetExceptions().GetItem(i));
  return entries;
}

TEST(QAIssueListTest, TheKindsByOrdinal) {
  // The ordinal is written as decimal text at the front of stored entries, as in "6Ewes" for
  // qaNoShear. Moving a kind would make exceptions in saved farms point at another one.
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
    // The second text that can mark the issue as ignored. Some kinds put "Actual" in place of the
    // object name, so one entry covers that kind for any object; the others repeat the first text.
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
  // An issue added without arguments starts at ordinal 0 with an empty name, so it reads as
  // qaNoCover until it is set.
  const TQAIssue& added = list.Add();
  EXPECT_EQ(added.GetIssueType(), qaNoCover);
  EXPECT_EQ(added.GetObjectName(), "");
}

TEST(QAIssueListTest, AnIssueIgnoredThroughItsActualEntryStaysIgnored) {
  TQAIssueList list(nullptr);
  list.GetExceptions().Add("0Actual");
  TQAIssue& issue = list.AddIssue(qaNoCover, "Hill");
  EXPECT_TRUE(issue.GetIgnore());
  // Clearing looks for the issue's own entry, "0Hill", which is not there. The shared "0Actual"
  // stays, and it still matches, so the issue remains ignored.
  issue.SetIgnore(false);
  EXPECT_EQ(Entries(list), std::vector<std::string>{"0Actual"});
  EXPECT_TRUE(issue.GetIgnore());
}

TEST(QAIssueListTest, IgnoringAddsOneEntryAndClearingDeletesIt) {
  TQAIssueList list(nullptr);
  TQAIssue& issue = list.AddIssue(qaNoShear, "Ewes");
  issue.SetIgnore(true);
  // Setting the flag twice must not add a second entry, or one later clear would not be enough to
  // undo it.
  issue.SetIgnore(true);
  EXPECT_EQ(Entries(list), std::vector<std::string>{"6Ewes"});
  EXPECT_TRUE(issue.GetIgnore());
  // An entry equal to it that was there before: the last one goes.
  list.GetExceptions().Add("1Hill");
  list.GetExceptions().Add("6Ewes");
  // The list is now 6Ewes, 1Hill, 6Ewes. This call removes the entry at index 2, and the one at
  // index 0 still keeps the issue ignored until the next call.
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
  // Valid items are numbered after skipping ignored ones: Ewes is 0, Lambs is 1, and Hoggets has
  // no number.
  EXPECT_EQ(list.GetValidItem(1)->GetObjectName(), "Lambs");
  // Index 2 exists in the full list of three but lies past the two valid items, so the answer is
  // null.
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
  // Present only to show that an issue leaves no trace in the stored forms checked below.
  list.AddIssue(qaNoShear, "Rams");
  ASSERT_EQ(list.GetChildCount(), 1);
  EXPECT_EQ(list.GetChildName(0), "Exceptions");
  EXPECT_EQ(list.GetChild(0), &list.GetExceptions());
  TMemoryStream legacy;
  list.WriteStream(legacy);
  // A four-byte count, then each text behind a four-byte length: 4 + (4 + 5) + (4 + 7) = 24.
  EXPECT_EQ(legacy.Size(), 24u);
  TMemoryStream tagged;
  list.WriteStream2(tagged);
  // The literal is split because a hex escape would swallow the following digits and letters, as
  // in "6E" or "0Ac". The explicit length of 18 is needed because the text contains a zero byte,
  // where a plain C string would end.
  EXPECT_EQ(tagged.AsString(), std::string("\x01\x0F\x00\x02\x05" "6Ewes" "\x07" "0Actual", 18));
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    TQAIssueList copy(nullptr);
    CopyThroughForm(list, copy, seed.FForm);
    EXPECT_EQ(Entries(copy), (std::vector<std::string>{"6Ewes", "0Actual"}));
    EXPECT_EQ(copy.GetCount(), 0);
  }
}

TEST(QAIssueListTest, CaptionsByOrdinal) {
  const char* const kCaptions[] = {
      "Actual covers are missing for at least two adjacent months.",
      "At least one month has a zero pasture growth rate.",
      "July pasture growth rate is higher than August.",
      "June pasture growth rate is higher than May.",
      "Feed crop is being purchased.",
      "Supplements comprise more than 70% of total demand in some months.",
      "Mob is not shorn.",
      "Liveweight profile has a \"see-saw\" pattern in at least 3 consecutive months.",
      "Ewes are losing more than 85 g/d body weight.",
      "Ewes are gaining more than 15 g/d body weight in July or August. (Is this likely?)",
      "Cows are losing more than 1 kg/d body weight.",
      "Cows are gaining more than 100 g/d body weight in July or August.",
      "Mob is gaining more than 2 kg/d body weight.",
      "Actual weight is > 5% different from profile.",
      "One or more sales has no actual data.",
      "Actual sale weight is > 7% different from model.",
      "Actual sale price is > 3x different from default price.",
      "One or more purchases has no actual data.",
      "Actual purchase price is > 3x different from default price.",
      "Off-Farm transfers (for non-grazer sheep mobs) are not balanced by an equal number of On-Farm transfers.",
      "Off-Farm transfers (for non-grazer beef mobs) are not balanced by an equal number of On-Farm transfers.",
      "Off-Farm transfers (for non-grazer deer mobs) are not balanced by an equal number of On-Farm transfers.",
      "No grazing income/cost.",
      "Weaned offspring have no destination mob.",
      "No actual scanning data.",
      "No actual birth numbers.",
      "No actual weaning numbers.",
      "No actual scanning numbers (pregnancy calculated from model).",
      "No actual birth numbers (births calculated from losses).",
      "No actual weaning numbers (weaning calculated from losses).",
      "Enterprise income/kgDM too low.",
      "Enterprise Income/kgDM too high.",
      "Nothing eaten.",
      "Grazing mob has no contract.",
      "Total crop area exceeds block area at some point.",
      "Transfer destination farm not loaded.",
      "Transfer destination enterprise not found.",
      "Transfer destination mob not found.",
      "Transfer source farm not loaded.",
      "Transfer source enterprise not found.",
      "Transfer source mob not found.",
  };
  // Stops the build when a kind is added without its caption here, before the loop below could
  // read past the table.
  static_assert(std::size(kCaptions) == QAIssueTypeCount);
  TQAIssueList list(nullptr);  // no farm: the label is the default one
  for (int i = 0; i < QAIssueTypeCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.AddIssue(static_cast<TQAIssueType>(i), "Ewes").GetCaption(), kCaptions[i]);
  }
  // The first value after the last kind, a far larger one and a negative one all give "?" instead
  // of an index outside the captions.
  EXPECT_EQ(list.AddIssue(static_cast<TQAIssueType>(41), "Ewes").GetCaption(), "?");
  EXPECT_EQ(list.AddIssue(static_cast<TQAIssueType>(255), "Ewes").GetCaption(), "?");
  EXPECT_EQ(QAIssueCaption(-1), "?");
}

TEST(QAIssueListTest, TheSupplementLabelIsTheFarms) {
  TFakeClock clock{EncodeDate(2024, 7, 1) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  TQAIssue& issue = farm.GetPlan()->GetQA().AddIssue(qaHiSupp, "Plan");
  EXPECT_EQ(issue.GetCaption(), "Supplements comprise more than 70% of total demand in some months.");
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  // The issue was added before the region changed, so its caption must be put together when asked
  // for and not kept from the time of adding.
  EXPECT_EQ(issue.GetCaption(), "Forage & Feeds comprise more than 70% of total demand in some months.");
  EXPECT_EQ(farm.GetPlan()->GetQA().AddIssue(qaNoShear, "Ewes").GetCaption(), "Mob is not shorn.");
}

TEST(QAIssueListTest, EntriesCompareCaseSensitively) {
  TQAIssueList list(nullptr);
  list.GetExceptions().Add("6ewes");
  TQAIssue& issue = list.AddIssue(qaNoShear, "Ewes");
  EXPECT_FALSE(issue.GetIgnore());
  EXPECT_FALSE(list.MatchesIssue("6ewes"));
  EXPECT_TRUE(list.MatchesIssue("6Ewes"));
  // "6ewes" matches no issue in the list because of its case, so the purge drops it even though it
  // differs from "6Ewes" in one letter.
  list.PurgeExceptions(12);
  EXPECT_EQ(Entries(list), std::vector<std::string>{});
}

// Issues are never stored: a farm saved after a fill holds its exceptions alone; undo brings back an entry a fill
// purged.
TEST(QAIssueListTest, AFilledListSavesItsExceptionsAndUndoRestoresAPurgedEntry) {
  TFakeClock clock{EncodeDate(2024, 7, 1) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  for (TMonthRange* range : {&farm.GetCalendar().GetRun(), &farm.GetCalendar().GetDisplay()}) {
    range->SetStart1Code(202407);
    range->SetCount(12);
  }
  TQAIssueList& qa = farm.GetPlan()->GetQA();
  qa.GetExceptions().Add("7Old Mob");
  // Must come after the entry is added and before the fill purges it, since this is the state the
  // undo at the end returns to.
  farm.SaveSnapshot();
  clock.AdvanceSeconds(10);
  FillQAIssues(qa);
  ASSERT_GT(qa.GetCount(), 0);  // a plan without blocks grows nothing
  // Taken from the filled list rather than written out, so the test does not depend on which kind
  // the fill reports first.
  const std::string entry = qa.GetItem(0).GetAsString();
  EXPECT_EQ(Entries(qa), std::vector<std::string>{});
  qa.GetItem(0).SetIgnore(true);

  const std::string path = env.Root() + "/qa.tvx";
  farm.SaveToFile(path);
  TFarm& copy = env.Set().AddFarm();
  copy.LoadFromFile(path);
  EXPECT_EQ(copy.GetPlan()->GetQA().GetCount(), 0);
  EXPECT_EQ(Entries(copy.GetPlan()->GetQA()), std::vector<std::string>{entry});
  // The loaded list starts without issues; filling it makes the same issue again, and the saved
  // entry marks it as ignored.
  FillQAIssues(copy.GetPlan()->GetQA());
  EXPECT_TRUE(copy.GetPlan()->GetQA().GetItem(0).GetIgnore());

  // Times are in days, so 5.0 / 86400 is five seconds. That lies between the snapshot at 0 s and
  // the fill at 10 s, so the undo takes back both the purge and the later ignore entry.
  farm.Undo(EncodeDate(2024, 7, 1) + 0.5 + 5.0 / 86400);  // back to before the fill
  EXPECT_EQ(Entries(qa), std::vector<std::string>{"7Old Mob"});
}

}  // namespace
