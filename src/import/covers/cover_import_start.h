#pragma once

#include <cstdint>
#include <string>

class TCoverPoint;
class TPlan;

// The steps every cover import of a measuring occasion takes first and last. An occasion is a point of a block's
// log or of the plan's farm log.

// The plan holding the occasion. Raises std::logic_error for a point outside a plan.
TPlan& OccasionPlan(const TCoverPoint& AOccasion);

// Adds the undo-log entry (AAction, AElement) and snapshots the occasion's plan; returns the time the import began,
// to undo back to.
double BeginCoverImport(const TCoverPoint& AOccasion, const std::string& AAction, const std::string& AElement);

// Counts the activity code for the occasion's farm's cloud model, when it has one.
void CountCoverActivity(const TCoverPoint& AOccasion, int32_t ACode);

// Activity codes of the cover imports and the recording list.
inline constexpr int32_t kActivityMeterImport = 105;
inline constexpr int32_t kActivityCoverCSVImport = 107;
inline constexpr int32_t kActivityRecordingList = 128;
