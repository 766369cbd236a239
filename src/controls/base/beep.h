#pragma once

#include <functional>

// The simple warning sound of the controls (a clamped number, a refused action). It calls QApplication::beep unless
// a handler was set; tests set one to count the beeps instead of hearing them.
void Beep();
// Makes AHandler the sound (an empty one restores QApplication::beep) and returns the previous handler.
std::function<void()> SetBeepHandler(std::function<void()> AHandler);
