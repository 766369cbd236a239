#pragma once

#include <vector>

class TCalendar;
class TMob;

// Where the performance page's plots draw their dashed name-change lines: the bottom-axis positions (display
// sub-period width units) of the first day of every display month whose name in force differs from the month
// before's; none when the mob's name does not vary over the display range.
std::vector<double> NameChangeWidths(const TMob& AMob, const TCalendar& ACal);
