/*
 * Derives a month's dates, length and title from its year and number on each call, storing none.
 */
#include "controls/fields/cal_month.h"

#include "common/day_number.h"
#include "common/text/date_time_format.h"

int TCalMonth::StartDate() const { return static_cast<int>(EncodeDate(FYear, FMonth, 1)); }

int TCalMonth::Days() const { return DaysInMonth(FYear, FMonth); }

std::string TCalMonth::AsString() const { return FormatDateTime("mmmm yyyy", StartDate()); }

