#pragma once

#include <string>
#include <vector>

class TMessagePrompt;
class TSingleInstance;

// The question a start asks while another copy of the program runs for this user (line breaks as carriage returns).
inline constexpr const char* kAlreadyRunningText =
    "Tovrel Quenlar is already running on this machine.\rYou can start another session, but will not be able to edit "
    "or save files. \rContinue?";

// Whether a start with the arguments AArgs asks the question when another copy runs: with no argument, or with one
// that is empty or does not begin with "-" or "/"; never for a console switch alone or two and more arguments.
bool AsksWhenAnotherCopyRuns(const std::vector<std::string>& AArgs);

// The single-instance test, before any window exists: true when the start goes on. With another copy running and a
// start that asks, the warning with OK and Cancel is shown through APrompt: OK makes this a read-only session for the
// rest of the process (every farm read-only, nothing saved), Cancel ends the start.
bool PassSingleInstanceTest(const TSingleInstance& AInstance, const std::vector<std::string>& AArgs,
                            TMessagePrompt& APrompt);
