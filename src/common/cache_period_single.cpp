/*
 * Picks one of the three caches by position and returns its address, so changes reach the object
 * itself.
 */
#include "common/cache_period_single.h"

TCacheSingle* TCachePeriodSingle::GetField(TPeriodPos AWhen) {
  switch (AWhen) {
    case ppStart:
      return &FStart;
    case ppMean:
      return &FMean;
    case ppFinish:
      return &FFinish;
  }
  return nullptr;
}
