#pragma once

// The point of a period at which a per-head quantity, an area or a head count is taken: its first day, its middle,
// or the day after its last day.
enum TPeriodPos { ppStart, ppMean, ppFinish };
