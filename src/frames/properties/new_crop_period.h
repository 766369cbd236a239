#pragma once

#include <string>

// Where a new crop is put in time: its first and last days (day numbers, both included) and whether regrassing
// follows it.
struct TNewCropPeriod {
  double Date1 = 0;
  double Date2 = 0;
  bool Regrassing = false;
};

// The period a new crop of the named feed starts with over the display range (its first and last days). Any feed
// gets about four months around the middle of the range; "Baleage" and "Pasture Silage" start on the 15th of the
// range's first September and last 62 days, "Kale" the first December (182 days), "Turnips" the first October (131
// days, then regrassing), each from the range's start when it holds no such month. A range shorter than three months
// keeps the period inside its last month.
TNewCropPeriod NewCropPeriod(const std::string& AFeedName, double ADisplayStart, double ADisplayEnd);
