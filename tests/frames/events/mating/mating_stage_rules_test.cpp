// The rules of the mating and birth stage frames on real sheep, beef and deer matings: the three columns of the
// pregnancy and tailing results as overrides and actuals are entered, what each species and display flag shows,
// and the mated-dams table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/month_code.h"
#include "common/series/missing_integer.h"
#include "frames/events/rules/mating_stage_rules.h"
#include "mating_fixture.h"
#include "model/core/farm_context.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_scan.h"
#include "platform/canvas/system_colors.h"
#include "support/test_mating.h"

namespace {

using MatingStageRulesTest = MatingFixture;

// The expected text of one result in its three columns. An empty string means the field must be
// missing, which differs from a shown "0".
struct TColumnsWant {
  const char* Model;
  const char* Override;
  const char* Actual;
};

// A field as it reads: blank, or the value at its decimals (halves never occur in the cases).
std::string Shown(const TStageField& AField) {
  // A missing field is blank whatever its Value holds, so the flag has to be tested before the
  // number is formatted. Visible is not looked at: a hidden field still yields its text.
  if (AField.Missing) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", AField.Decimals, static_cast<double>(AField.Value));
  return text;
}

void ExpectColumns(const TStageColumns& AColumns, const TColumnsWant& AWant) {
  EXPECT_EQ(Shown(AColumns[scModel]), AWant.Model);
  EXPECT_EQ(Shown(AColumns[scOverride]), AWant.Override);
  EXPECT_EQ(Shown(AColumns[scActual]), AWant.Actual);
}

}  // namespace

// Each result has three linked forms: the index times the mating weight is the percentage, and the
// percentage of the dams mated is the number. With 60 kg and 200 ewes, 2.2 x 60 = 132 % and 132 %
// of 200 = 264.
TEST_F(MatingStageRulesTest, PregnancyColumnsFollowTheOverrideAndTheActual) {
  // Mated at 12 months or younger: the model scan index is 2.2.
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TMateMate& mate = mating.GetMate();
  const TMatingStageFlags flags;
  TMateStageView view = MateStageView(mating, flags, false);
  ExpectColumns(view.ScanIndex, {"2.20", "", ""});
  ExpectColumns(view.PregPct, {"132", "", ""});
  ExpectColumns(view.PregNum, {"264", "", ""});

  // An entry in one form fills the other two: 150 / 60 = 2.50 and 150 % of 200 = 300. Bold marks
  // the form that was entered, not the derived ones.
  mate.SetPregPctUser(150);
  // A view holds the values of the moment it was made, so it has to be built again after each
  // change to the mating.
  view = MateStageView(mating, flags, false);
  ExpectColumns(view.ScanIndex, {"2.20", "2.50", ""});
  ExpectColumns(view.PregPct, {"132", "150", ""});
  ExpectColumns(view.PregNum, {"264", "300", ""});
  EXPECT_TRUE(view.PregPct[scOverride].Bold);
  EXPECT_FALSE(view.PregNum[scOverride].Bold);

  // Entering a number replaces the percentage entered before: 250 / 200 = 125 %, and 125 / 60 =
  // 2.08. The bold moves to the number with it.
  mate.SetPregNumUser(250);
  view = MateStageView(mating, flags, false);
  ExpectColumns(view.ScanIndex, {"2.20", "2.08", ""});
  ExpectColumns(view.PregPct, {"132", "125", ""});
  EXPECT_TRUE(view.PregNum[scOverride].Bold);
  EXPECT_FALSE(view.PregPct[scOverride].Bold);

  // The percentage is entered again so that override and actual are both present. The actual works
  // out the same way, 135 / 60 = 2.25 and 135 % of 200 = 270, and takes the bold from the
  // override, whose values stay on show.
  mate.SetPregPctUser(150);
  mate.SetPregPctActual(135);
  view = MateStageView(mating, flags, false);
  ExpectColumns(view.ScanIndex, {"2.20", "2.50", "2.25"});
  ExpectColumns(view.PregPct, {"132", "150", "135"});
  ExpectColumns(view.PregNum, {"264", "300", "270"});
  EXPECT_TRUE(view.PregPct[scActual].Bold);
  EXPECT_FALSE(view.PregPct[scOverride].Bold);

  // A blank override stands for no override at all.
  mate.SetPregPctUser(-1);
  EXPECT_LT(mate.GetUserAmount(), 0);
  view = MateStageView(mating, flags, false);
  ExpectColumns(view.PregPct, {"132", "", "135"});
  ExpectColumns(view.ScanIndex, {"2.20", "", "2.25"});
}

// The model number 181.5 (121 % of 150) shows as 182 and the actual 172.5 (115 % of 150) as 172,
// each going to its even neighbour. The actual index follows the rounded number: 172 / 150 =
// 114.67 %, and divided by 50 kg that is 2.29, where 115 / 50 would give 2.30.
TEST_F(MatingStageRulesTest, OverridesInEachFormAndTheActualNumberRoundHalvesToEven) {
  const struct {
    const char* name;
    int number;
    float weight;
    TPregUserField field;
    float amount;
    float actual;
    TColumnsWant index, pct, num;
  } kCases[] = {
      {"scan index 2.4", 150, 55, ufBreedEffic, 2.4f, -1, {"2.20", "2.40", ""}, {"121", "132", ""}, {"182", "198", ""}},
      {"number 165", 150, 55, ufPregNum, 165, -1, {"2.20", "2.00", ""}, {"121", "110", ""}, {"182", "165", ""}},
      {"actual 115 %", 150, 50, ufPregPct, -1, 115, {"2.20", "", "2.29"}, {"110", "", "115"}, {"165", "", "172"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new enterprise, mob and mating, so no override carries over from the row
    // before.
    TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), c.number, c.weight);
    TMateMate& mate = mating.GetMate();
    // The row marked ufPregPct matches neither branch, so it has no override and its middle column
    // stays blank.
    if (c.field == ufBreedEffic) mate.SetBreedEfficUser(c.amount);
    if (c.field == ufPregNum) mate.SetPregNumUser(c.amount);
    // In the first two rows the actual is -1, which stands for no actual and must leave the third
    // column blank.
    mate.SetPregPctActual(c.actual);
    const TMateStageView view = MateStageView(mating, {}, false);
    ExpectColumns(view.ScanIndex, c.index);
    ExpectColumns(view.PregPct, c.pct);
    ExpectColumns(view.PregNum, c.num);
  }
}

// The index is the percentage divided by the mating weight, so at 0 kg it has no value and must be
// missing. The percentage and the number do not need the weight: 120 % of 100 dams is 120.
TEST_F(MatingStageRulesTest, WithoutAMatingWeightTheScanIndexOfAnOverrideIsBlank) {
  // The test mating of a species without a default weight weighs 0 kg.
  TTestMating mating(nullptr, spDairy);
  mating.GetNumbers().GetMate().SetUserCount(100);
  // The user count alone is not enough: the mated counts are worked out again from it, as the
  // fixture does for its own matings.
  mating.GetNumbers().CalculateMatedCounts();
  // The case rests on a weight of exactly 0, so the test stops here if the species ever gets a
  // default weight.
  ASSERT_EQ(mating.GetNumbers().GetMateWt().GetWeight(), 0);
  mating.GetMate().SetPregPctUser(120);
  const TMateStageView view = MateStageView(mating, {}, false);
  EXPECT_TRUE(view.ScanIndex[scOverride].Missing);
  EXPECT_EQ(Shown(view.PregPct[scOverride]), "120");
  EXPECT_EQ(Shown(view.PregNum[scOverride]), "120");
}

TEST_F(MatingStageRulesTest, SpeciesShowTheirOwnFieldsAndCaptions) {
  const struct {
    TSpecies species;
    const char* mated;
    const char* offspring;
    bool sheep;
  } kCases[] = {{spSheep, "Mated Ewes", "Lambs", true},
                {spBeef, "Mated Cows", "Calves", false},
                {spDeer, "Mated Hinds", "Fawns", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mated);
    // A weight of 0 tells the fixture to set no user weight, so the mating keeps the one it has by
    // default.
    TMating& mating = AddMating(c.species, EncodeDate(2021, 4, 16), 100, 0, 20);
    const TMateStageView view = MateStageView(mating, {}, false);
    EXPECT_EQ(view.Base.MateNumCaption, c.mated);
    EXPECT_EQ(view.PregNum[scModel].Caption, c.offspring);
    EXPECT_EQ(view.Weight.Visible, c.sheep);
    EXPECT_EQ(view.ScanIndex[scModel].Visible, c.sheep);
    EXPECT_EQ(view.ScanIndex[scActual].Visible, c.sheep);
    EXPECT_EQ(view.ScanningLabelVisible, c.sheep);
    EXPECT_EQ(view.TestingLabelsVisible, !c.sheep);
    // The override bar starts 15 lower for beef and deer, where the scan index fields above are
    // hidden.
    EXPECT_EQ(view.OverrideBarTop, c.sheep ? 39 : 54);
  }
}

TEST_F(MatingStageRulesTest, AgeAtMatingShowsInWholeMonthsButNotForAMixedAgeMob) {
  // Mated 3 months and a little into the run at 17 months: 20 months.
  TMating& young = AddMating(spSheep, EncodeDate(2021, 10, 2), 100, 0, 17);
  EXPECT_EQ(MateStageView(young, {}, false).AgeText, "20m");
  // A mixed-age mob has no single age to show, so the text is empty even though the mob has a
  // start age of 30.
  TMob& mixed = AddBreedingMob(spSheep, "Mixed", 30, true);
  TMating& old = *mixed.GetMatings()->AddMating();
  EXPECT_EQ(MateStageView(old, {}, false).AgeText, "");
}

// The flags are reset to {} between the blocks, so each block shows the effect of its own setting
// without the ones before it.
TEST_F(MatingStageRulesTest, FlagsSetColoursFormatsAndWhatShows) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 100, 55);
  TMatingStageFlags flags;
  TMateStageView view = MateStageView(mating, flags, false);
  EXPECT_EQ(view.Base.FrameColor, clBtnFace);
  EXPECT_EQ(view.Base.TextColor, clGrayText);
  EXPECT_EQ(view.Base.DateFormat, "dd mmm yy");
  EXPECT_FALSE(view.Base.DateReadOnly);

  flags.Highlight = true;
  view = MateStageView(mating, flags, false);
  EXPECT_EQ(view.Base.FrameColor, clBtnHighlight);
  EXPECT_EQ(view.Base.TextColor, clWindowText);

  flags = {};
  flags.LongTerm = true;
  flags.MixedAge = true;
  // On a long-term farm the date of a mixed-age mob is shown without its year.
  EXPECT_EQ(MateStageView(mating, flags, false).Base.DateFormat, "dd mmm");

  flags = {};
  flags.IsEvent = true;
  EXPECT_TRUE(MateStageView(mating, flags, false).Base.DateReadOnly);

  flags = {};
  // DateOnly hides the mated number, the weight, the sire breed, the scanning fields and every
  // column of the three results.
  flags.DateOnly = true;
  view = MateStageView(mating, flags, false);
  EXPECT_FALSE(view.Base.MateNumVisible);
  EXPECT_FALSE(view.MateNum.Visible);
  EXPECT_FALSE(view.Weight.Visible);
  EXPECT_FALSE(view.SireBreedVisible);
  EXPECT_FALSE(view.ScannedVisible);
  EXPECT_FALSE(view.ScanDateVisible);
  EXPECT_FALSE(view.ScanningLabelVisible);
  for (const TStageColumns* columns : {&view.ScanIndex, &view.PregPct, &view.PregNum})
    for (const TStageField& field : *columns) EXPECT_FALSE(field.Visible);

  // Two columns: an override shows in the model field.
  mating.GetMate().SetPregPctUser(140);
  flags = {};
  flags.SimpleMode = true;
  // For a 55 kg ewe the model percentage would be 2.2 x 55 = 121, so reading 140 in the model
  // field proves that the override has taken its place.
  view = MateStageView(mating, flags, false);
  EXPECT_FALSE(view.PregPct[scOverride].Visible);
  EXPECT_EQ(Shown(view.PregPct[scModel]), "140");
  EXPECT_FALSE(view.OverrideBarVisible);

  // The diagnostic switch shows the percentages to 1 decimal in its colour.
  view = MateStageView(mating, {}, true);
  // The switch applies to all three percentage columns, not just to the model one.
  for (const TStageField& field : view.PregPct) {
    EXPECT_EQ(field.Decimals, 1);
    EXPECT_TRUE(field.Diagnostic);
  }
}

TEST_F(MatingStageRulesTest, ScanningLocksTheActualAndShowsItsDialogButton) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 100, 55);
  TMateScan& scan = mating.GetScan();
  // The state is set explicitly, so the first checks do not depend on what a new mating starts
  // with.
  scan.SetScanned(false);
  TMateStageView view = MateStageView(mating, {}, false);
  EXPECT_FALSE(view.ActualPregEllipsis);
  EXPECT_FALSE(view.ScanDateVisible);
  EXPECT_FALSE(view.PregPct[scActual].ReadOnly);

  // Marking the mating as scanned is enough to show the button and the scan date, before there are
  // any scan numbers. A long-term view hides the button again.
  scan.SetScanned(true);
  view = MateStageView(mating, {}, false);
  EXPECT_TRUE(view.ActualPregEllipsis);
  EXPECT_TRUE(view.ScanDateVisible);
  TMatingStageFlags longTerm;
  longTerm.LongTerm = true;
  EXPECT_FALSE(MateStageView(mating, longTerm, false).ActualPregEllipsis);

  // Once there are scan numbers the actual percentage must not be typed over, so its field is
  // read-only.
  scan.SetNumber(1, 10);
  EXPECT_TRUE(MateStageView(mating, {}, false).PregPct[scActual].ReadOnly);
}

// The lower limit is the later of two dates: the run start less three years, 1 July 2018, and the
// mob's earliest mating. A mob aged 60 months at the start meets the first, one aged 12 months the
// second.
TEST_F(MatingStageRulesTest, MatingDateRangeFollowsTheRunOrTheYearsBack) {
  // Three years before the run, or the mob's earliest mating when that is later (a young mob).
  const struct {
    // A min of 0 is no date: it marks the row where the mob's own earliest mating is expected to
    // be the limit.
    int startAge;
    double min;
  } kCases[] = {{60, EncodeDate(2018, 7, 1)}, {12, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.startAge);
    TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 100, 55, c.startAge);
    const double earliest = mating.GetAncestor<TMob>()->GetEarliestMateDate();
    const TMateStageView view = MateStageView(mating, {}, false);
    if (c.min > 0) {
      // Checks that the row really is the case it stands for. If the earliest mating were later
      // than 2018, the limit below would come from the other rule.
      EXPECT_LT(earliest, c.min);
      EXPECT_EQ(view.DateMin, c.min);
    } else {
      EXPECT_GT(earliest, EncodeDate(2018, 7, 1));
      EXPECT_EQ(view.DateMin, earliest);
    }
    EXPECT_EQ(view.DateMax, Farm.GetCalendar().GetRun().GetEndDate());
    // Scanning has to fall between the mating and the birth, so its range moves with those two
    // dates.
    EXPECT_EQ(view.ScanDateMin, mating.GetMateDate());
    EXPECT_EQ(view.ScanDateMax, mating.GetBirthDate());
  }

  // A mating shown years back on a long-term farm ranges over the run as many years back.
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 100, 55, 60);
  TMatingStageFlags longTerm;
  longTerm.LongTerm = true;
  // YearsBack is set just for the call that builds the view and put back at once. The view keeps
  // its dates, so they can be checked afterwards. The start moves from 1 July 2021 to 1 July 2019
  // and the end by the same 24 months, without the three years' reach of the ordinary range.
  mating.YearsBack = 2;
  const TMateStageView view = MateStageView(mating, longTerm, false);
  mating.YearsBack = 0;
  EXPECT_EQ(view.DateMin, EncodeDate(2019, 7, 1));
  EXPECT_EQ(view.DateMax, IncMonth(Farm.GetCalendar().GetRun().GetEndDate(), -24));
}

TEST_F(MatingStageRulesTest, BirthColumnsFromPregnancyAndTheTailingEntries) {
  // 200 dams at birth with 150 % pregnant, mated older than 12 months: a model loss of 17.5 %.
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  // The pregnancy actual is the base of every loss here: the loss is the part of the 150 % that
  // does not reach tailing.
  mating.GetMate().SetPregPctActual(150);
  mating.SetCompatibilityMode(false);
  TMateBirth& birth = mating.GetBirth();
  TBirthStageView view = BirthStageView(mating, {}, false);
  // 150 less 17.5 % is about 123.7 %, shown as 124. The number comes from the unrounded
  // percentage, so 200 dams give 247 and not 248.
  ExpectColumns(view.TailLoss, {"17.5", "", ""});
  ExpectColumns(view.TailPct, {"124", "", ""});
  ExpectColumns(view.TailNum, {"247", "", ""});
  EXPECT_EQ(view.TailPct[scModel].Caption, "Lambing %");
  EXPECT_EQ(view.TailNum[scModel].Caption, "Lambs");
  EXPECT_EQ(view.Caption, "Lambing");
  // Under the diagnostic switch the percentage shows its decimal.
  view = BirthStageView(mating, {}, true);
  EXPECT_EQ(Shown(view.TailPct[scModel]), "123.7");
  EXPECT_TRUE(view.TailPct[scModel].Diagnostic);
  EXPECT_FALSE(view.TailLoss[scModel].Diagnostic);
  // In compatibility mode the model percentage is whole, and the number follows it.
  mating.SetCompatibilityMode(true);
  view = BirthStageView(mating, {}, false);
  ExpectColumns(view.TailPct, {"124", "", ""});
  ExpectColumns(view.TailNum, {"248", "", ""});
  mating.SetCompatibilityMode(false);

  // 120 out of 150 is a loss of 30 / 150 = 20 %, and 120 % of 200 dams is 240.
  birth.SetTailPctUser(120);
  view = BirthStageView(mating, {}, false);
  ExpectColumns(view.TailLoss, {"17.5", "20.0", ""});
  ExpectColumns(view.TailNum, {"247", "240", ""});
  EXPECT_TRUE(view.TailPct[scOverride].Bold);

  // The entry is a number this time and is worked back: 230 / 200 = 115 %, a loss of 35 / 150 =
  // 23.3 %. As in the pregnancy results, the actual takes the bold from the override.
  birth.SetTailNumActual(230);
  view = BirthStageView(mating, {}, false);
  ExpectColumns(view.TailPct, {"124", "120", "115"});
  ExpectColumns(view.TailLoss, {"17.5", "20.0", "23.3"});
  EXPECT_FALSE(view.TailPct[scOverride].Bold);
  EXPECT_TRUE(view.TailNum[scActual].Bold);

  // -1 clears the override, and its column has to become blank instead of showing -1.
  birth.SetTailPctUser(-1);
  EXPECT_LT(birth.GetUserAmount(), 0);
  EXPECT_TRUE(BirthStageView(mating, {}, false).TailPct[scOverride].Missing);
}

// Ewes mated in April 2022 lamb after the run has ended in June 2022, so there are no results to
// show, only dates to plan with.
TEST_F(MatingStageRulesTest, TailingAfterTheRunShowsOnlyTheDates) {
  TMating& mating = AddMating(spSheep, EncodeDate(2022, 4, 16), 200, 0, 30);
  // The mating date is chosen to give this timing; without it the hidden fields below would prove
  // nothing.
  ASSERT_EQ(mating.GetBirth().GetTailTiming(), etFuture);
  TBirthStageView view = BirthStageView(mating, {}, false);
  EXPECT_FALSE(view.MateNum.Visible);
  for (const TStageColumns* columns : {&view.TailLoss, &view.TailPct, &view.TailNum})
    for (const TStageField& field : *columns) EXPECT_FALSE(field.Visible);
  EXPECT_TRUE(view.TailDateVisible);
  EXPECT_FALSE(view.LossLabelsVisible);

  // The long-term view shows the results in spite of the future timing, but the override number
  // cannot be edited there.
  TMatingStageFlags longTerm;
  longTerm.LongTerm = true;
  view = BirthStageView(mating, longTerm, false);
  EXPECT_TRUE(view.TailPct[scModel].Visible);
  EXPECT_TRUE(view.TailNum[scOverride].ReadOnly);
}

TEST_F(MatingStageRulesTest, BirthDatesReachAHundredDaysAndTailingFourMonths) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  TMatingStageFlags flags;
  flags.IsEvent = true;
  const TBirthStageView view = BirthStageView(mating, flags, false);
  // 21 September is 158 days after the mating. The birth range runs 100 days to either side of it,
  // and tailing may be from the birth date itself to four calendar months later.
  EXPECT_EQ(view.BirthDate, EncodeDate(2021, 9, 21));
  EXPECT_EQ(view.BirthDateMin, EncodeDate(2021, 6, 13));
  EXPECT_EQ(view.BirthDateMax, EncodeDate(2021, 12, 30));
  EXPECT_EQ(view.TailDateMin, EncodeDate(2021, 9, 21));
  EXPECT_EQ(view.TailDateMax, EncodeDate(2022, 1, 21));
  // Editable in an event editor, unlike the base's date.
  EXPECT_FALSE(view.BirthDateReadOnly);
  EXPECT_TRUE(view.Base.DateReadOnly);
  // Locked overrides the exception for event editors and makes the birth date read-only as well.
  flags.Locked = true;
  EXPECT_TRUE(BirthStageView(mating, flags, false).BirthDateReadOnly);
}

TEST_F(MatingStageRulesTest, ARecordedTailNumberStandsAsTheActual) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  // No actual is entered through the birth's own setters, so the 212 in the actual column can come
  // only from the recorded value. The field is read-only because the record, not the user,
  // supplies it.
  mating.GetBirth().SetFarmIQIntact(true);
  mating.GetBirth().GetTailNumFarmIQ().SetValue(212);
  const TBirthStageView view = BirthStageView(mating, {}, false);
  EXPECT_TRUE(view.TailNum[scActual].ReadOnly);
  EXPECT_EQ(Shown(view.TailNum[scActual]), "212");
}

TEST_F(MatingStageRulesTest, MatedDamsRowsEditWhatTheModelDoesNotKnow) {
  TMating& mating = AddMating(spBeef, EncodeDate(2021, 4, 16), 80);
  EXPECT_EQ(MatedDamsCaption(mating), "Mated Cows");
  // The rows are a copy of the counts. After each change they have to be fetched again, as the old
  // vector keeps its old numbers.
  std::vector<TMatedDamsRow> rows = MatedDamsRows(mating);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].Label, "at Mating");
  EXPECT_EQ(rows[1].Label2, "and Transfers Out");
  EXPECT_EQ(rows[0].Count, 80);
  EXPECT_TRUE(rows[0].Red);  // the number mated is the user's
  EXPECT_TRUE(rows[1].Editable);
  EXPECT_FALSE(rows[3].Editable);
  EXPECT_TRUE(rows[3].Bold);

  // The second argument is the row's index. Row 1 takes dams away, so the subtotal in row 3 and
  // the last row both fall to 80 - 5 = 75, and the row turns red as a user's entry.
  SetMatedDamsCount(mating, 1, 5);
  rows = MatedDamsRows(mating);
  EXPECT_TRUE(rows[1].Red);
  EXPECT_EQ(rows[3].Count, 75);
  EXPECT_EQ(rows[6].Count, 75);
  // Row 5 adds dams after the subtotal, so the last row becomes 75 + 3 = 78.
  SetMatedDamsCount(mating, 5, 3);
  EXPECT_EQ(MatedDamsRows(mating)[6].Count, 78);

  TMatingNumbers& numbers = mating.GetNumbers();
  // Making the counts at mating, tailing and weaning known closes every row to editing, including
  // the rows between them.
  for (TMatingCount* count : {&numbers.GetMate(), &numbers.GetTail(), &numbers.GetWean()}) count->SetCountKnown(true);
  rows = MatedDamsRows(mating);
  for (const TMatedDamsRow& row : rows) EXPECT_FALSE(row.Editable) << row.Label;
  EXPECT_TRUE(rows[0].Bold);
}

// The percentage counts offspring per dam scanned, with dry dams in the total only. The first row
// gives (50 + 2 x 35 + 3 x 5) / 100 = 135 %, the second (10 + 10 + 3) / 20 = 115 %.
TEST_F(MatingStageRulesTest, ScanTotalsAndTheirPercentage) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 100, 55);
  TMateScan& scan = mating.GetScan();
  const struct {
    int dry, single, twin, triplet, total;
    float pct;
  } kCases[] = {{10, 50, 35, 5, 100, 135}, {4, 10, 5, 1, 20, 115}, {0, 0, 0, 0, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.total);
    // The index is the number of offspring carried. The rows share one scan, so all four numbers
    // are set each time, or counts from the row before would remain.
    scan.SetNumber(0, c.dry);
    scan.SetNumber(1, c.single);
    scan.SetNumber(2, c.twin);
    scan.SetNumber(3, c.triplet);
    EXPECT_EQ(ScanTotals(scan).Scanned, c.total);
    EXPECT_FLOAT_EQ(ScanTotals(scan).PregPct, c.pct);
    // With nothing scanned the total's percentage is 0, but ScannedPregPct gives -1, so an empty
    // scan reads as no actual instead of as an actual of 0 %.
    EXPECT_FLOAT_EQ(ScannedPregPct(scan), c.total > 0 ? c.pct : -1);
  }
  EXPECT_EQ(ScanCaptions(spBeef).Group, "Cows Tested");
  EXPECT_EQ(ScanCaptions(spBeef).Title, "Pregnancy Testing Results");
  EXPECT_EQ(ScanCaptions(spDeer).Group, "Hinds Tested");
  EXPECT_EQ(ScanCaptions(spSheep).Total, "Total Scanned");
}

TEST_F(MatingStageRulesTest, BirthTextsNameTheTailingEvent) {
  TMating& mating = AddMating(spSheep, EncodeDate(2024, 4, 16), 100, 0, 30);
  mating.GetBirth().SetTailDate(EncodeDate(2024, 10, 10));
  const std::string text = BirthMidPointText(mating);
  // 42 is the length of the expected opening sentence; a change of wording needs a new length too.
  EXPECT_EQ(text.substr(0, 42), "This event marks the mid-point of Lambing.");
  // The name of the tailing event comes from the farm's own labels, so the expected ending is
  // built from the same label and not from a fixed word.
  const std::string end = "edit the " + Farm.GetContext().GetLabelTailing() + " event of 10 Oct 24.";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);

  const TGestationCaptions captions = GestationCaptions(mating);
  EXPECT_EQ(captions.Spread, "Half Lambing Spread");
  EXPECT_EQ(captions.Gestation, "From start mating to start lambing");
  EXPECT_EQ(captions.SpreadNote, "From start lambing to mid lambing");
}
