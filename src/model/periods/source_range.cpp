/*
 * Works out where a pass's source lies against its receiver, shifting it by years when the two do
 * not overlap, and leaves the result in the pass for SourceContainsReceiver.
 */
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
  // The target year may have no 29 February to encode.
  if (m == 2 && d == 29) d = 28;
  return EncodeDate(year, m, d);
}

}  // namespace

void PlaceSource(const TAddFromPass& APass) {
  const double s = APass.ReceiverStart;
  const double e = APass.ReceiverEnd;
  double xs = APass.SourceStart;
  double xe = APass.SourceEnd;
  if (e < xs || s > xe) {
    // A source of 1 to 31 July 2019 against a receiver of 10 to 20 July 2021 becomes 1 to 31 July
    // 2021, which then holds the receiver.
    xs = IntoYearOf(xs, s);
    xe = IntoYearOf(xe, e);
  }
  APass.PlacedSourceStart = xs;
  APass.PlacedSourceEnd = xe;
  // Either result replaces the negative mark of a source not yet placed; equal end dates count as
  // held.
  APass.PlacedSourceHoldsReceiver = s >= xs && e <= xe ? 1 : 0;
}

bool HasPassDates(const TDataNode& AReceiver, const TDataNode& ASource, const TAddFromPass& APass) {
  return AReceiver.GetStartDate() == APass.ReceiverStart && AReceiver.GetEndDate() == APass.ReceiverEnd &&
         ASource.GetStartDate() == APass.SourceStart && ASource.GetEndDate() == APass.SourceEnd;
}
