#pragma once

#include <cstdint>

// Cows conceiving on one day of a calving spread (MatingDay, days from the spread's start) with up to three
// submission days (-1: none) and whether each was by artificial insemination. Not stored.
class TMatingDay {
public:
  static constexpr int kSubmissions = 3;

  int32_t Number = 0;  // cows
  int32_t MatingDay = 0;

  void Assign(const TMatingDay& ASource);
  // Fills the first free submission slot; nothing when all three are used.
  void AddSubmission(int32_t ADay, bool AAI);
  // Number − ACount when ACount < Number, else 0.
  void RemoveCows(int32_t ACount);
  int32_t GetSubmission(int ASlot) const { return FDays[ASlot]; }
  bool GetAI(int ASlot) const { return FAI[ASlot]; }

private:
  int32_t FDays[kSubmissions] = {-1, -1, -1};
  bool FAI[kSubmissions] = {false, false, false};
};
