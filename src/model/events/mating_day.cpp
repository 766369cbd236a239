/*
 * Fills the submission slots of a day in order and takes cows off it without going below zero.
 */
#include "model/events/mating_day.h"

void TMatingDay::Assign(const TMatingDay& ASource) { *this = ASource; }

void TMatingDay::AddSubmission(int32_t ADay, bool AAI) {
  for (int i = 0; i < kSubmissions; ++i) {
    if (FDays[i] >= 0) continue;
    FDays[i] = ADay;
    FAI[i] = AAI;
    return;
  }
}

void TMatingDay::RemoveCows(int32_t ACount) { Number = ACount < Number ? Number - ACount : 0; }
