#pragma once

#include <string>
#include <vector>

#include "frames/events/rules/mating_stage_rules.h"
#include "model/events/event_timing.h"

class TMating;

// The rules of the mating page that need no widget: which of its three stages is current, shows only its date or is
// past, from where each stage's date lies against the run; and the warnings the page raises.

struct TMatingPageFlags {
  TMatingStageFlags Mate;
  TMatingStageFlags Birth;
  TMatingStageFlags Wean;
};

// The stage timings of one mating.
struct TMatingPageTimings {
  TEventTiming Mate = etNever;
  TEventTiming Birth = etNever;
  TEventTiming Tail = etNever;
  TEventTiming Wean = etNever;
};
TMatingPageTimings MatingPageTimings(TMating& AMating);

// The stage flags of the page. The mixed-age mob of a long-term farm (ALongTerm and AMixedAge) has no run year of
// its own: all three stages are highlighted in full.
TMatingPageFlags MatingPageStageFlags(const TMatingPageTimings& ATimings, bool ALongTerm, bool AMixedAge, bool ALocked);

// A warning of the page: its text and the help page it points to.
struct TMatingPageWarning {
  std::string Text;
  std::string HelpPage;
};

// The warnings of AMating shown with AFlags, in the order the page raises them: offspring weaned into no mob,
// negative values of the highlighted stages, mated numbers that are fixed.
std::vector<TMatingPageWarning> MatingPageWarnings(TMating& AMating, const TMatingPageFlags& AFlags);
