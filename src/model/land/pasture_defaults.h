#pragma once

#include <string>

class TUndoObject;

// The built-in sward and energy rows of pasture types, January first. Sward rows are percentages of the standing dry
// matter (green and stem; dead makes up the rest); energy rows are MJ ME per kg DM.
struct TSwardRows {
  float Green[12];
  float Stem[12];
};

struct TEnergyRows {
  float Green[12];
  float Dead[12];
  float Stem[12];
};

struct TDefaultPasture {
  const char* Name;
  TSwardRows Controlled;
  TSwardRows Uncontrolled;
};

enum TDefaultPastureKind { dpLow = 0, dpMedium = 1, dpHigh = 2, dpUK = 3 };

const TDefaultPasture& DefaultPasture(TDefaultPastureKind AKind);
const TEnergyRows& DefaultEnergy();  // every region but the UK
const TEnergyRows& UKEnergy();

// The uncontrolled rows older files take from the quality word in a type's name: "Low", then "Medium", then "High"
// (case-sensitive; the last found wins); nullptr when the name holds none of them.
const TSwardRows* UncontrolledRowsForName(const std::string& AName);
// The same rows for the owner of a target (the name of the store object that holds it); nullptr when the owner is
// none or its name holds no quality word.
const TSwardRows* UncontrolledRowsForOwner(const TUndoObject* AOwner);

// The sward rule of a new stem value: stem clamped to 0-95, dead what the green and stem leave (at least 5), then the
// green gives way to what stem and dead leave.
struct TSwardSplit {
  float Green;
  float Dead;
};
TSwardSplit SplitForStem(float AGreen, float AStem);

// Every month of a target from ARows (SetGreen, then SetStem), for both forms of pasture target.
template <class TTarget>
void SetSwardRows(TTarget& ATarget, const TSwardRows& ARows) {
  for (int m = 1; m <= 12; ++m) {
    ATarget.SetGreen(m, 0, ARows.Green[m - 1]);
    ATarget.SetStem(m, 0, ARows.Stem[m - 1]);
  }
}
