/*
 * Puts QProcess behind the TProcessStarter interface, with no state kept between starts.
 */
#pragma once

#include "platform/process/process_starter.h"

// Starts programs through QProcess::startDetached.
class TQtProcessStarter : public TProcessStarter {
public:
  bool StartDetached(const std::string& AProgram, const std::vector<std::string>& AArguments) override;
};
