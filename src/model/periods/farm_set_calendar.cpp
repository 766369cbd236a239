/*
 * Holds one global calendar pointer, null until set and not owned.
 */
#include "model/periods/farm_set_calendar.h"

namespace {

TCalendar* gFarmSetCal = nullptr;

}  // namespace

TCalendar* GetFarmSetCal() { return gFarmSetCal; }

void SetFarmSetCal(TCalendar* ACal) { gFarmSetCal = ACal; }
