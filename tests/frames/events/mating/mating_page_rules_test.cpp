// The mating page's rules: the stage flags from where each stage lies against the run, and its three warnings on
// real matings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/events/rules/mating_page_rules.h"
#include "mating_fixture.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"

namespace {

using MatingPageRulesTest = MatingFixture;

// "H", "D", "G" for Highlight, DateOnly and Grayed, "-" for none of them.
std::string MatingPageLook(const TMatingStageFlags& AFlags) {
  // The letters are appended in the fixed order H, D, G, so a stage that is both highlighted and
  // grayed reads "HG" and the expected strings in the table must keep that order.
  std::string look;
  if (AFlags.Highlight) look += "H";
  if (AFlags.DateOnly) look += "D";
  if (AFlags.Grayed) look += "G";
  return look.empty() ? "-" : look;
}

// Joins text and help page into one string, so a single vector comparison checks wording, help
// page, number and order of the warnings.
std::vector<std::string> WarningTexts(const std::vector<TMatingPageWarning>& AWarnings) {
  std::vector<std::string> texts;
  for (const TMatingPageWarning& warning : AWarnings) texts.push_back(warning.Text + " (" + warning.HelpPage + ")");
  return texts;
}

// Timings are listed as mating, birth, tailing, weaning. Birth takes its highlight from its own
// timing and its gray from the tailing: birth present with tailing past gives "HG". A past stage
// stays "G" while weaning is in the run, but turns "DG" once weaning is past too. Long-term with
// mixed age highlights all three stages although every timing is past.
TEST(MatingPageRules, StageFlagsFollowTheTimings) {
  const struct {
    const char* Name;
    TMatingPageTimings Timings;
    bool LongTerm, MixedAge;
    const char *Mate, *Birth, *Wean;
  } kCases[] = {
      {"weaning in the run, mating before", {etPast, etPast, etPast, etPresent}, false, false, "G", "G", "H"},
      {"all three before the run", {etPast, etPast, etPast, etPast}, false, false, "DG", "DG", "DG"},
      {"all within the run", {etPresent, etPresent, etPresent, etPresent}, false, false, "H", "H", "H"},
      {"all after the run", {etFuture, etFuture, etFuture, etFuture}, false, false, "D", "D", "D"},
      {"birth in, tailing before", {etPast, etPresent, etPast, etPresent}, false, false, "G", "HG", "H"},
      {"no mating", {etNever, etNever, etNever, etNever}, false, false, "D", "D", "D"},
      {"long-term mixed-age", {etPast, etPast, etPast, etPast}, true, true, "HG", "HG", "HG"},
      {"long-term young mob", {etPast, etPast, etPast, etPresent}, true, false, "G", "G", "H"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    const TMatingPageFlags flags = MatingPageStageFlags(c.Timings, c.LongTerm, c.MixedAge, true);
    EXPECT_EQ(MatingPageLook(flags.Mate), c.Mate);
    EXPECT_EQ(MatingPageLook(flags.Birth), c.Birth);
    EXPECT_EQ(MatingPageLook(flags.Wean), c.Wean);
    // Locked is passed as true for every row and has to reach all three stages, whatever their
    // timing.
    for (const TMatingStageFlags* stage : {&flags.Mate, &flags.Birth, &flags.Wean}) {
      EXPECT_TRUE(stage->Locked);
      EXPECT_EQ(stage->LongTerm, c.LongTerm);
      EXPECT_EQ(stage->MixedAge, c.LongTerm && c.MixedAge);
    }
  }
}

TEST_F(MatingPageRulesTest, WarningsOfTheHighlightedStages) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 1), 200);
  TMob& dam = dynamic_cast<TMob&>(*mating.GetMob());
  // These are the timings of the first table row, so weaning alone is highlighted. The warning
  // about fixed mated numbers still appears, so it does not depend on the mating stage being
  // highlighted.
  TMatingPageFlags flags = MatingPageStageFlags({etPast, etPast, etPast, etPresent}, false, false, false);
  // Both sexes get a destination here, which keeps the allocation warning out of the first check.
  mating.GetWean().SetMobFemale(&dam);
  mating.GetWean().SetMobMale(&dam);
  // The fixture's mating has a user mated count.
  EXPECT_EQ(WarningTexts(MatingPageWarnings(mating, flags)),
            (std::vector<std::string>{"Some mated ewe numbers are fixed. (warnmatenum)"}));

  // Without male offspring there would be nothing to allocate, and the next check would fail for
  // the wrong reason.
  ASSERT_GT(mating.GetWean().GetNumMale(), 0);
  mating.GetWean().SetMobMale(nullptr);
  EXPECT_EQ(WarningTexts(MatingPageWarnings(mating, flags)),
            (std::vector<std::string>{"Some Lambs are not allocated to mobs. (warnlambmobs)",
                                      "Some mated ewe numbers are fixed. (warnmatenum)"}));
  mating.GetWean().SetMobMale(nullptr);
  flags.Wean.Highlight = false;  // weaning outside the run year: nothing to allocate
  EXPECT_EQ(MatingPageWarnings(mating, flags).size(), 1u);

  // Override losses: -1 is no override, so only a value below it is negative. A tailing % above the pregnancy %
  // gives a negative loss.
  flags.Birth.Highlight = true;
  const float pregPct = mating.GetMate().GetPregPct();
  ASSERT_GT(pregPct, 0);
  // 1.005 times the pregnancy % is a loss of -0.5 %, which lies above -1 and so raises no warning.
  // The factor 1.02 further down gives -2 %, which does.
  mating.GetBirth().SetTailPctUser(pregPct * 1.005f);
  EXPECT_NEAR(mating.GetBirth().GetTailLossUser(), -0.5, 0.01);
  EXPECT_EQ(MatingPageWarnings(mating, flags).size(), 1u);
  mating.GetBirth().SetTailPctUser(pregPct * 1.02f);
  EXPECT_NEAR(mating.GetBirth().GetTailLossUser(), -2, 0.01);
  const std::vector<TMatingPageWarning> warnings = MatingPageWarnings(mating, flags);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].Text, "Some values are negative.");
  EXPECT_EQ(warnings[0].HelpPage, "warnmateneg");
  // The negative loss is still stored; dropping the highlight alone silences its warning.
  flags.Birth.Highlight = false;
  EXPECT_EQ(MatingPageWarnings(mating, flags).size(), 1u);
  mating.GetBirth().SetTailPctUser(-1);

  // Dropping the user count removes the last warning. The other two are already out: the tailing
  // override is back at -1 and weaning is not highlighted.
  mating.GetNumbers().SetToDefault();
  EXPECT_TRUE(MatingPageWarnings(mating, flags).empty());
}

}  // namespace
