#pragma once

class TCalendar;

// The calendar of the set of open farms, used by period lists whose owner has no farm (the aggregate plan). The set of
// open farms installs it when it is created and removes it (nullptr) when it is freed; tests install their own.
TCalendar* GetFarmSetCal();
void SetFarmSetCal(TCalendar* ACal);
