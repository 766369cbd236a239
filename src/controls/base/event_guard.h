#pragma once

#include <functional>

// Runs a handler from Qt's event handling, through which nothing may be thrown: a failure is shown through the
// installed error display and the window goes on.
void GuardEvent(const std::function<void()>& AHandler);
