/*
 * Checks the ordered list of rules that decides which mob weaned calves go to. A rule takes a
 * number of calves, those born by a date, or all the rest. Allotting walks the rules in order,
 * records days and heads on them, and moves the until date of number and catch-all rules. The
 * later tests take such lists through copying, undo, current and older stored forms, extending by
 * a year and dropping years. Most compare whole lists as plain rows, which leave out the allotted
 * days and the new marks, so those are checked apart.
 */
#include "model/stock/dest_mob_list.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/stock/wean_mob_query.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

// A farm that also answers for the mob list: the mob whose extend template bears a name.
class TFakeWeanMobFarm : public TTestFarm, public TWeanMobQuery {
public:
  // No match gives nullopt, not an empty name, so the caller can tell it apart and keep the name
  // it has.
  std::optional<std::string> FindMobByTemplateName(std::string_view AName) const override {
    const auto found = Mobs.find(std::string(AName));
    if (found == Mobs.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::string, std::string> Mobs;
};

struct TDestRow {
  std::string name;
  TDestMobRule rule;
  double until;
  int32_t number = 0;
  // Compares all four fields, the date exactly; this works because dates here are whole day
  // numbers.
  bool operator==(const TDestRow&) const = default;
};

// GoogleTest finds this through the row's namespace and uses it to print readable rows when a
// comparison fails.
void PrintTo(const TDestRow& ARow, std::ostream* AOut) {
  *AOut << "{" << ARow.name << ", rule " << int(ARow.rule) << ", " << ARow.until << ", " << ARow.number << "}";
}

std::vector<TDestRow> DestRows(const TDestMobList& AList) {
  std::vector<TDestRow> rows;
  for (int i = 0; i < AList.GetCount(); ++i) {
    const TDestMobItem* item = AList.GetMob(i);
    rows.push_back({item->GetName(), item->GetRule(), item->GetUntilDate(), item->GetNumber()});
  }
  return rows;
}

void FillDestList(TDestMobList& AList, const std::vector<TDestRow>& ARows) {
  // Clearing first lets a test fill the same list again for its next case.
  AList.Clear();
  for (const TDestRow& row : ARows) {
    TDestMobItem* item = AList.AddMob();
    item->SetName(row.name);
    item->SetRule(row.rule);
    item->SetUntilDate(row.until);
    item->SetNumber(row.number);
  }
}

double DestDay(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }

// Lists under a farm whose run is July 2023 - June 2024.
class DestMobListTest : public ::testing::Test {
protected:
  DestMobListTest() {
    FFarm.Cal = &FCal;
    // The run gives the list its first month, used below for rules without a date and for
    // extending.
    FCal.GetRun().SetStart1Code(202307);
    FCal.GetRun().SetCount(12);
  }

  TFakeClock FClock;
  TFakeWeanMobFarm FFarm;
  TCalendar FCal{nullptr};
  // Comes after the farm it points to, so it is destroyed before that farm.
  TDestMobList FList{&FFarm};
};

TEST_F(DestMobListTest, InitialiseGivesHeifersTheirShareThenTheBobbies) {
  // 10 calves give the heifers 3 and 25 give them 7, which fits three tenths with the part calf
  // dropped.
  FList.Initialise(true, 10, "Bobby", "Heifers");
  EXPECT_EQ(DestRows(FList), (std::vector<TDestRow>{{"Heifers", dmrNumber, 0, 3}, {"Bobby", dmrAll, 0, 0}}));
  EXPECT_TRUE(FList.GetInitialised());
  FList.Initialise(true, 25, "Bobby", "Heifers");
  EXPECT_EQ(FList.GetMob(0)->GetNumber(), 7);
  // Without the heifer share their name goes unused, and the new catch-all replaces both earlier
  // rules.
  FList.Initialise(false, 25, "Bulls", "Heifers");
  EXPECT_EQ(DestRows(FList), (std::vector<TDestRow>{{"Bulls", dmrAll, 0, 0}}));
}

TEST_F(DestMobListTest, AllottingCalvesFollowsTheRulesInOrder) {
  FillDestList(FList, {{"Heifers", dmrNumber, 0, 3}, {"Rest", dmrAll, 0}});
  FList.AddCalves(DestDay(2024, 3, 1), 2);
  // The heifers hold 2 of their 3 after the first day, so 1 of these 4 fills them up and the other
  // 3 go on to Rest.
  FList.AddCalves(DestDay(2024, 3, 8), 4);
  EXPECT_EQ(FList.GetMob(0)->GetWeaned(), 3);
  // Stops the test here if a day is missing, since the next line reads the second one.
  ASSERT_EQ(FList.GetMob(0)->GetDayCount(), 2);
  EXPECT_EQ(FList.GetMob(0)->GetDay(1).Weaned, 1);
  EXPECT_EQ(FList.GetMob(1)->GetWeaned(), 3);
  // A number rule and a catch-all take the last day they were given calves as their until date.
  EXPECT_EQ(FList.GetMob(0)->GetUntilDate(), DestDay(2024, 3, 8));
  EXPECT_EQ(FList.GetMob(1)->GetUntilDate(), DestDay(2024, 3, 8));
  EXPECT_EQ(FList.GetWeaned(), 6);

  // A date rule takes the calves born by its date and keeps the date.
  FillDestList(FList, {{"Early", dmrDate, DestDay(2024, 3, 5)}, {"Late", dmrAll, 0}});
  FList.AddCalves(DestDay(2024, 3, 3), 2);
  // 6 March is past Early's 5 March, so all 5 calves go on to Late.
  FList.AddCalves(DestDay(2024, 3, 6), 5);
  EXPECT_EQ(FList.GetMob(0)->GetWeaned(), 2);
  EXPECT_EQ(FList.GetMob(0)->GetUntilDate(), DestDay(2024, 3, 5));
  EXPECT_EQ(FList.GetMob(1)->GetWeaned(), 5);

  // Tidied first: a catch-all is added, and rules after the first are dropped.
  FillDestList(FList, {{"Early", dmrDate, DestDay(2024, 3, 5)}});
  // Cleared so that the check below can show that tidying the rules does not mark the list as
  // initialised.
  FList.SetInitialised(false);
  FList.AddCalves(DestDay(2024, 3, 9), 4);
  // The added rule has no name. It takes all 4 calves, since 9 March is past Early's date.
  EXPECT_EQ(DestRows(FList), (std::vector<TDestRow>{{"Early", dmrDate, DestDay(2024, 3, 5)}, {"", dmrAll, DestDay(2024, 3, 9)}}));
  EXPECT_FALSE(FList.GetInitialised());
  FillDestList(FList, {{"A", dmrAll, 0}, {"B", dmrDate, 0}, {"C", dmrAll, 0}});
  // A takes everything, so no calf could ever reach B or C, and they are removed. A catch-all that
  // comes last stays, as in the cases above.
  FList.AddCalves(DestDay(2024, 3, 9), 4);
  EXPECT_EQ(DestRows(FList), (std::vector<TDestRow>{{"A", dmrAll, DestDay(2024, 3, 9)}}));
  FList.ClearDays();
  EXPECT_EQ(FList.GetWeaned(), 0);
}

TEST_F(DestMobListTest, WeanedInRangeStopsAtTheFirstDayAfterIt) {
  TDestMobItem& item = *FList.AddMob();
  item.AddCalves(DestDay(2024, 3, 1), 2);
  item.AddCalves(DestDay(2024, 3, 8), 1);
  // Out of date order on purpose: the days are kept as added, 1, 8 and 5 March.
  item.AddCalves(DestDay(2024, 3, 5), 4);
  // Counting takes 2 on the 1st, meets the 8th and stops, so the 4 calves of the 5th are missed.
  // Days have to be added in date order for a range to be complete.
  EXPECT_EQ(item.GetWeanedInRange(DestDay(2024, 3, 1), DestDay(2024, 3, 6)), 2);
  // Here the 1st is passed over as too early and the 8th is still inside, so 1 + 4 = 5.
  EXPECT_EQ(item.GetWeanedInRange(DestDay(2024, 3, 2), DestDay(2024, 3, 8)), 5);
  EXPECT_EQ(item.GetWeaned(), 7);
}

TEST_F(DestMobListTest, QueriesByDateAndTheTextsOfARule) {
  FillDestList(FList, {{"Early", dmrNumber, DestDay(2024, 3, 8)}, {"Twin", dmrDate, DestDay(2024, 3, 8)},
                       {"Late", dmrAll, DestDay(2024, 4, 2)}});
  EXPECT_EQ(FList.GetMobOn(DestDay(2024, 3, 7)), "");
  // Two rules share this date, and the first of them answers.
  EXPECT_EQ(FList.GetMobOn(DestDay(2024, 3, 8)), "Early");
  // A day after the last rule's date falls to that rule, while 7 March, before every date, gives
  // an empty name.
  EXPECT_EQ(FList.GetMobOn(DestDay(2024, 5, 1)), "Late");
  // True for a day that is no rule's date, false on a date that is.
  EXPECT_TRUE(FList.IsEndOfPeriod(DestDay(2024, 3, 7)));
  EXPECT_FALSE(FList.IsEndOfPeriod(DestDay(2024, 3, 8)));
  EXPECT_TRUE(FList.Includes("Twin"));
  EXPECT_FALSE(FList.Includes("twin"));

  // Renames the first rule with this date and leaves its twin alone. A date that no rule has, as
  // in the second call, adds a rule at the end.
  FList.Update("Renamed", DestDay(2024, 3, 8));
  EXPECT_EQ(FList.GetMob(0)->GetName(), "Renamed");
  EXPECT_EQ(FList.GetMob(1)->GetName(), "Twin");
  FList.Update("New", DestDay(2024, 5, 9));
  ASSERT_EQ(FList.GetCount(), 4);
  EXPECT_EQ(FList.GetMob(3)->GetName(), "New");
  EXPECT_EQ(FList.GetMob(3)->GetUntilDate(), DestDay(2024, 5, 9));

  // The text depends on the rule's place: the list's first rule reads "First" or "All", a later
  // one "Next" or "Remainder". A date rule reads the same anywhere.
  const struct {
    TDestMobRule rule;
    const char *first, *later;
  } kTexts[] = {{dmrAll, "All", "Remainder"}, {dmrNumber, "First", "Next"}, {dmrDate, "Born by", "Born by"}};
  for (const auto& t : kTexts) {
    FList.GetMob(0)->SetRule(t.rule);
    FList.GetMob(1)->SetRule(t.rule);
    EXPECT_EQ(FList.GetMob(0)->GetRuleAsString(), t.first);
    EXPECT_EQ(FList.GetMob(1)->GetRuleAsString(), t.later);
  }
  EXPECT_EQ(FList.GetMob(0)->GetUntilDateAsString(), "08 Mar 24");
  EXPECT_EQ(FList.GetMob(0)->GetMonthCode(), 202403);
  // Without a date the month falls back to the run's first, 202307; a list without a farm has no
  // run to ask and gives 0.
  FList.GetMob(0)->SetUntilDate(0);
  EXPECT_EQ(FList.GetMob(0)->GetMonthCode(), 202307);
  TDestMobList outside(nullptr);
  EXPECT_EQ(outside.AddMob()->GetMonthCode(), 0);
}

TEST_F(DestMobListTest, AssignCopiesTheRulesButNotTheDays) {
  FillDestList(FList, {{"Heifers", dmrNumber, DestDay(2024, 3, 8), 4}, {"Rest", dmrAll, 0}});
  // Gives the source some weaned calves, 4 and 2, so that the zero in the copy means something.
  FList.AddCalves(DestDay(2024, 3, 8), 6);
  TDestMobList copy(&FFarm);
  // A row that must vanish: Assign replaces the list and does not add to it.
  copy.AddMob()->SetName("old");
  copy.Assign(FList);
  EXPECT_EQ(DestRows(copy), DestRows(FList));
  EXPECT_EQ(copy.GetWeaned(), 0);
}

TEST_F(DestMobListTest, StoredFormsAndOlderFiles) {
  FillDestList(FList, {{"Heifers", dmrNumber, DestDay(2024, 3, 8), 4}, {"Rest", dmrAll, DestDay(2024, 4, 1)}});
  FList.SetInitialised(false);
  TMemoryStream legacy;
  FList.WriteStream(legacy);
  TDestMobList copy(&FFarm);
  legacy.SetPosition(0);
  copy.ReadStream(legacy);
  // The reader must use up exactly what was written, or whatever follows in a stream would be read
  // from the wrong place.
  EXPECT_EQ(legacy.Remaining(), 0u);
  EXPECT_EQ(DestRows(copy), DestRows(FList));
  EXPECT_FALSE(copy.GetInitialised());

  // Before 6341 a rule was a name and a date: each date moves up a place and the last rule takes the rest.
  TLegacyBytes v6340;
  v6340.Int(3).Text("A").Double(DestDay(2024, 3, 1)).Text("B").Double(DestDay(2024, 3, 9)).Text("C").Double(DestDay(2024, 4, 2));
  {
    // The block bounds the guard, so the older version applies to this read and not to later ones.
    TStreamVersionGuard version(6340);
    TMemoryStream stream = v6340.Stream();
    copy.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
  }
  // A's own 1 March is lost: A gets B's 9 March and B gets C's 2 April. C has no later rule to
  // take a date from and keeps its own.
  EXPECT_EQ(DestRows(copy), (std::vector<TDestRow>{{"A", dmrDate, DestDay(2024, 3, 9)},
                                                   {"B", dmrDate, DestDay(2024, 4, 2)},
                                                   {"C", dmrAll, DestDay(2024, 4, 2)}}));
  // The old form has no such flag, so a list read from it counts as initialised.
  EXPECT_TRUE(copy.GetInitialised());
  {
    TStreamVersionGuard version(6340);
    // A count of zero still yields one nameless catch-all, so that calves have somewhere to go.
    TMemoryStream empty = TLegacyBytes().Int(0).Stream();
    copy.ReadStream(empty);
  }
  EXPECT_EQ(DestRows(copy), (std::vector<TDestRow>{{"", dmrAll, 0}}));

  TLegacyBytes v6341;
  // Order matters: the count, then name, date, rule byte and number for each rule, and the list's
  // flag last.
  v6341.Int(1).Text("A").Double(DestDay(2024, 3, 1)).Byte(dmrNumber).Int(9).Bool(false);
  {
    TStreamVersionGuard version(6341);
    TMemoryStream stream = v6341.Stream();
    copy.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
  }
  EXPECT_EQ(DestRows(copy), (std::vector<TDestRow>{{"A", dmrNumber, DestDay(2024, 3, 1), 9}}));
  EXPECT_FALSE(copy.GetInitialised());

  // Tagged: the list's form, then Initialised.
  FList.SetInitialised(true);
  TMemoryStream tagged;
  FList.WriteStream2(tagged);
  EXPECT_EQ(tagged.Size(), static_cast<size_t>(FList.GetSize()));
  TDestMobList bare(nullptr);
  bare.Assign(FList);
  TMemoryStream items;
  // The qualified call writes the plain list form and skips the override; the one byte of
  // difference below is the Initialised flag.
  static_cast<const TUndoList&>(bare).TUndoList::WriteStream2(items);
  EXPECT_EQ(tagged.Size(), items.Size() + 1);
  tagged.SetPosition(0);
  TDestMobList back(&FFarm);
  back.ReadStream2(tagged);
  EXPECT_EQ(tagged.Remaining(), 0u);
  EXPECT_EQ(DestRows(back), DestRows(FList));
  EXPECT_TRUE(back.GetInitialised());

  const char* kNames[] = {"Name", "UntilDate", "Rule", "Number"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(FList.GetMob(0)->GetChildName(i), kNames[i]);
}

TEST_F(DestMobListTest, UndoRestoresInitialised) {
  FList.SaveSnapshot();
  // Puts the change later than the snapshot, so that the undo has something to take back.
  FClock.AdvanceSeconds(1);
  FList.SetInitialised(true);
  FList.Undo(0);
  EXPECT_FALSE(FList.GetInitialised());
}

TEST_F(DestMobListTest, ExtendAddsTheTemplatesRulesAYearOn) {
  const std::vector<TDestRow> own = {
      {"X", dmrDate, DestDay(2022, 5, 20)}, {"A", dmrDate, DestDay(2022, 10, 15)}, {"B", dmrAll, DestDay(2022, 11, 1)}};
  FillDestList(FList, own);
  TDestMobList tmpl(&FFarm);
  FillDestList(tmpl, own);
  // Half a year adds nothing, not even the rules that would still fall within the run.
  FList.Extend(tmpl, 6);
  EXPECT_EQ(DestRows(FList), own);

  FList.Extend(tmpl, 12);
  // The old catch-all B becomes a date rule ending on 30 June 2023, the day before the run, or it
  // would take every later calf. A and B follow a year on. X would land on 20 May 2023, before the
  // run, and is not added.
  EXPECT_EQ(DestRows(FList), (std::vector<TDestRow>{{"X", dmrDate, DestDay(2022, 5, 20)},
                                                    {"A", dmrDate, DestDay(2022, 10, 15)},
                                                    {"B", dmrDate, DestDay(2023, 6, 30)},
                                                    {"A", dmrDate, DestDay(2023, 10, 15)},
                                                    {"B", dmrAll, DestDay(2023, 11, 1)}}));
  std::vector<bool> marks;
  for (int i = 0; i < FList.GetCount(); ++i) marks.push_back(FList.GetMob(i)->GetNewlyCreated());
  EXPECT_EQ(marks, (std::vector<bool>{false, false, false, true, true}));

  FFarm.Mobs["A"] = "A 2024";
  // Looks up mobs for newly created rules alone: the old A keeps its name and the new one becomes
  // "A 2024". B has no match and stays as it is.
  FList.FindWeanMobs();
  EXPECT_EQ(FList.GetMob(1)->GetName(), "A");
  EXPECT_EQ(FList.GetMob(3)->GetName(), "A 2024");
  EXPECT_EQ(FList.GetMob(4)->GetName(), "B");
  FList.TidyUpAfterExtend();
  for (int i = 0; i < FList.GetCount(); ++i) EXPECT_FALSE(FList.GetMob(i)->GetNewlyCreated()) << i;

  // Its own template: what the call adds is not copied again.
  FillDestList(FList, own);
  // The last date differs from the case above. B has already been cut to 30 June 2023 when it is
  // copied, so a year on gives 30 June 2024 and not 1 November 2023.
  FList.Extend(FList, 12);
  EXPECT_EQ(DestRows(FList), (std::vector<TDestRow>{{"X", dmrDate, DestDay(2022, 5, 20)},
                                                    {"A", dmrDate, DestDay(2022, 10, 15)},
                                                    {"B", dmrDate, DestDay(2023, 6, 30)},
                                                    {"A", dmrDate, DestDay(2023, 10, 15)},
                                                    {"B", dmrAll, DestDay(2024, 6, 30)}}));

  TDestMobList outside(nullptr);
  FillDestList(outside, own);
  // Without a farm there is no run to extend into, so the list stays as it was.
  outside.Extend(tmpl, 12);
  EXPECT_EQ(DestRows(outside), own);
}

TEST_F(DestMobListTest, DroppingTheFirstOrLastYear) {
  const std::vector<TDestRow> three = {
      {"A", dmrDate, DestDay(2022, 10, 15)}, {"B", dmrDate, DestDay(2023, 6, 30)}, {"C", dmrAll, 0}};
  FillDestList(FList, three);
  // The month given is dropped too, so B of June 2023 goes along with A.
  FList.DropBefore(202306);
  EXPECT_EQ(DestRows(FList), (std::vector<TDestRow>{{"C", dmrAll, 0}}));
  FillDestList(FList, three);
  // The first rule goes even when the month lies before every date in the list.
  FList.DropBefore(202201);
  EXPECT_EQ(DestRows(FList), (std::vector<TDestRow>{{"B", dmrDate, DestDay(2023, 6, 30)}, {"C", dmrAll, 0}}));

  FillDestList(FList, {{"A", dmrDate, DestDay(2022, 10, 15)},
                       {"B", dmrDate, DestDay(2022, 12, 31)},
                       {"C", dmrDate, DestDay(2023, 6, 30)},
                       {"D", dmrAll, 0}});
  // Rules up to December 2022 stay. B is now last, so it turns into a catch-all but keeps its
  // date, and the list can still place every calf.
  FList.DropAfter(202212);
  EXPECT_EQ(DestRows(FList),
            (std::vector<TDestRow>{{"A", dmrDate, DestDay(2022, 10, 15)}, {"B", dmrAll, DestDay(2022, 12, 31)}}));
}

}  // namespace
