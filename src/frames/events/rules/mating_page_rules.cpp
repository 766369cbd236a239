/*
 * Works out how the mating page shows its three stages and which warnings it raises. The timings
 * that MatingPageTimings reads from a mating go into MatingPageStageFlags, and the resulting flags
 * go into MatingPageWarnings, which checks a stage's values only while that stage is highlighted.
 * The flags passed with a mating therefore have to come from that same mating's timings.
 */
#include "frames/events/rules/mating_page_rules.h"

#include <cctype>

#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_numbers.h"

namespace {

// A user override loss of -1 means there is none; only a value below it is a negative entry.
constexpr float kMatingPageNoOverride = -1;

std::string MatingPageLower(std::string AText) {
  // The standard tolower accepts only unsigned char values and EOF, so a char that may be negative
  // has to be cast first.
  for (char& c : AText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return AText;
}

}  // namespace

TMatingPageTimings MatingPageTimings(TMating& AMating) {
  TMatingPageTimings timings;
  timings.Mate = AMating.GetMate().GetTiming();
  timings.Birth = AMating.GetBirth().GetBirthTiming();
  timings.Tail = AMating.GetBirth().GetTailTiming();
  timings.Wean = AMating.GetWean().GetTiming();
  return timings;
}

TMatingPageFlags MatingPageStageFlags(const TMatingPageTimings& ATimings, bool ALongTerm, bool AMixedAge,
                                      bool ALocked) {
  TMatingPageFlags flags;
  const bool weanPast = ATimings.Wean == etPast;
  flags.Mate.Highlight = ATimings.Mate == etPresent;
  flags.Mate.DateOnly = ATimings.Mate == etNever || ATimings.Mate == etFuture || weanPast;
  flags.Mate.Grayed = ATimings.Mate == etPast;
  flags.Birth.Highlight = ATimings.Birth == etPresent;
  flags.Birth.DateOnly = ATimings.Birth == etNever || ATimings.Birth == etFuture || weanPast;
  // The birth stage also covers tailing, so it is greyed once tailing is past, not as soon as
  // birth is.
  flags.Birth.Grayed = ATimings.Tail == etPast;
  flags.Wean.Highlight = ATimings.Wean == etPresent;
  flags.Wean.DateOnly = ATimings.Wean != etPresent;
  flags.Wean.Grayed = weanPast;
  for (TMatingStageFlags* stage : {&flags.Mate, &flags.Birth, &flags.Wean}) {
    stage->LongTerm = ALongTerm;
    stage->Locked = ALocked;
    // Has to follow the timing rules because it overrides them; Grayed stays as the timing set it.
    if (ALongTerm && AMixedAge) {
      stage->Highlight = true;
      stage->DateOnly = false;
      stage->MixedAge = true;
    }
  }
  return flags;
}

std::vector<TMatingPageWarning> MatingPageWarnings(TMating& AMating, const TMatingPageFlags& AFlags) {
  std::vector<TMatingPageWarning> warnings;
  TMateWean& wean = AMating.GetWean();
  // A count of zero needs no mob. The sexes are tested separately, so one of them without a mob is
  // enough for the warning.
  if (AFlags.Wean.Highlight && ((wean.GetNumMale() > 0 && !wean.GetMobMale()) ||
                                (wean.GetNumFemale() > 0 && !wean.GetMobFemale())))
    warnings.push_back({"Some " + AMating.OffspringLabel() + " are not allocated to mobs.", "warnlambmobs"});
  TMateBirth& birth = AMating.GetBirth();
  // A loss override of exactly -1 passes as blank while -2 counts as negative; the percentages are
  // tested against 0 instead.
  const bool negative = (AFlags.Mate.Highlight && AMating.GetMate().GetPregPct() < 0) ||
                        (AFlags.Birth.Highlight && birth.GetTailLossUser() < kMatingPageNoOverride) ||
                        (AFlags.Birth.Highlight && birth.GetTailPct() < 0) ||
                        (AFlags.Wean.Highlight && wean.GetWeanLossUser() < kMatingPageNoOverride) ||
                        (AFlags.Wean.Highlight && wean.GetWeanPctBest() < 0);
  if (negative) warnings.push_back({"Some values are negative.", "warnmateneg"});
  // Does not depend on the flags, so this warning can appear whichever stage is current.
  if (!AMating.GetNumbers().IsDefault())
    warnings.push_back({"Some mated " + MatingPageLower(AMating.DamLabel()) + " numbers are fixed.", "warnmatenum"});
  return warnings;
}
