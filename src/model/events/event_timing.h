#pragma once

// Where a stage date of a mating lies against the run range.
enum TEventTiming { etNever = 0, etPast = 1, etPresent = 2, etFuture = 3 };
