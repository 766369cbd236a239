#pragma once

#include <cstdint>

// The offspring of one mating that died or left the mob alive, by sex, tallied by the enterprise on every run and
// read by the weaning module and the system events. Never stored.
class TMatingTally {
public:
  int32_t Female = 0;
  int32_t Male = 0;

  int32_t GetOffspring() const { return Female + Male; }
  void IncFemale(int32_t AN) { Female += AN; }
  void IncMale(int32_t AN) { Male += AN; }
  // Half (truncated toward zero) to the females, the rest to the males.
  void IncOffspring(int32_t AN) {
    Female += AN / 2;
    Male += AN - AN / 2;
  }
  void Clear() { Female = Male = 0; }
};

// One stretch of the cycle: the young that died and those that left alive.
class TMatingTallyPeriod {
public:
  TMatingTally Died;
  TMatingTally Weaned;

  void Clear() {
    Died.Clear();
    Weaned.Clear();
  }
};

// From pregnancy to tailing, from tailing to weaning, and on the weaning day.
class TMatingTallies {
public:
  TMatingTallyPeriod PreTail;
  TMatingTallyPeriod PreWean;
  TMatingTallyPeriod WeanDay;

  void Clear() {
    PreTail.Clear();
    PreWean.Clear();
    WeanDay.Clear();
  }
};
