/*
 * Maps stored smoothing numbers to intervals and back, as inverses over 0 to 3; siDaily leaves the
 * second switch for the final return of 0.
 */
#include "reports/pasture/smooth_choice.h"

TSmoothInterval SmoothIntervalFromStored(int AStored) {
  switch (AStored) {
    case 1:
      return siTenDaily;
    case 2:
      return siMonthly;
    case 3:
      return siHide;
    default:
      return siDaily;
  }
}

int SmoothStoredFromInterval(TSmoothInterval AInterval) {
  switch (AInterval) {
    case siTenDaily:
      return 1;
    case siMonthly:
      return 2;
    case siHide:
      return 3;
    case siDaily:
      break;
  }
  return 0;
}
