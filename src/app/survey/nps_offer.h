#pragma once

#include <functional>
#include <optional>

#include "app/survey/nps_status.h"

class TTovrelPersist;

// The automatic offer of the survey at a closing of the main window, over the settings "NPSBlocked",
// "NPSSessionCount" and "NPSLastDate" (a day number) and the program's clock:
// - blocked: nothing;
// - fewer than 10 closings counted: this one is counted, nothing more;
// - the last answer no more than 365.0 days ago (date and time of day against the stored day): nothing, the count
//   unchanged;
// - otherwise ASurvey runs the survey, and its outcome is stored: npOK today's day number as the last answer, npNever
//   the block, npLater a count of 5 (so the sixth closing from now offers again), npError nothing.
// Answers the survey's outcome, or nothing when it was not offered.
std::optional<TNPSStatus> OfferNPS(TTovrelPersist& ASettings, const std::function<TNPSStatus()>& ASurvey);
