#pragma once

#include <string>

#include "app/shell/command_states.h"

// What the Support menu depends on as it opens.
struct TSupportMenuInput {
  bool Offline = true;          // the cloud connection is offline
  bool Diagnostic = false;
  std::string ProductCaption;   // the product's name with every "&" doubled
};

// The Support menu's entries as it opens: Run Team Viewer enabled, Go Offline only while online, the help and about
// captions, Force Error and the feedback survey shown only with the Diagnostic switch on.
TMenuStates SupportMenuStates(const TSupportMenuInput& AInput);
