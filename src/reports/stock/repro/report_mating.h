#pragma once

#include <string>

class TMating;

// One row of the reproduction report: a mating of a mob, moved back by whole years for this row, with the mob's
// names at its mating, tailing and weaning dates. The mating is the model's (not owned); the model shares one mating
// between the years a mob sees, told by its years-back marker which year is read. So every value of a row is read
// through Mating, which writes the row's YearsBack into that marker first; a mating held on to across rows reads
// the wrong year.
class TReportMating {
public:
  // The mating, its years-back marker set to YearsBack.
  TMating* Mating() const;
  // Keeps AMating and takes its current years-back marker.
  void SetMating(TMating* AMating);

  int YearsBack = 0;
  std::string MobName1;  // at the mating date
  std::string MobName2;  // at the tailing date
  std::string MobName3;  // at the weaning date

private:
  TMating* FMating = nullptr;
};
