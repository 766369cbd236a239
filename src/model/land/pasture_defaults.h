#pragma once

#include <string>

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
