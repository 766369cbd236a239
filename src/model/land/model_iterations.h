#pragma once

// The number of iterations of the last pasture model run, whole-farm or multi-block (0 before any run); a report
// shows it followed by " iterations". One value for the whole program, main thread only.
int ModelIterations();
void SetModelIterations(int AValue);
