#pragma once

#include <string>
#include <vector>

// Starts another program, detached from this one: the program's path and its arguments as they are, with no shell
// between (nothing in them is expanded or split). False when the program could not be started.
class TProcessStarter {
public:
  virtual ~TProcessStarter() = default;
  virtual bool StartDetached(const std::string& AProgram, const std::vector<std::string>& AArguments) = 0;
};

// The installed starter; std::logic_error when none is installed.
TProcessStarter& GetProcessStarter();
void SetProcessStarter(TProcessStarter* AStarter);
