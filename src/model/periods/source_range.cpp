#include "model/periods/source_range.h"

#include <cmath>

#include "common/day_number.h"
#include "model/periods/data_node.h"

namespace {

// The day and month of ADate in the year of AYearOf; 29 February always lands on 28 February.
double IntoYearOf(double ADate, double AYearOf) {
  int y, m, d, year, mm, dd;
  DecodeDate(ADate, y, m, d);
  DecodeDate(AYearOf, year, mm, dd);
  if (m == 2 && d == 29) d = 28;
  return EncodeDate(year, m, d);
}

}  // namespace

bool SourceContainsReceiver(const TDataNode& AReceiver, const TDataNode& ASource, double& A, double& B) {
  const double s = AReceiver.GetStartDate();
  const double e = AReceiver.GetEndDate();
  double xs = ASource.GetStartDate();
  double xe = ASource.GetEndDate();
  if (e < xs || s > xe) {
    xs = IntoYearOf(xs, s);
    xe = IntoYearOf(xe, e);
  }
  const double sourceDays = ASource.GetDays();
  if (!(s >= xs && e <= xe) || !(sourceDays > 0)) return false;
  A = (s - xs) / sourceDays;
  B = (xe - e) / sourceDays;
  return true;
}
