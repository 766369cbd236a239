/*
 * Keeps one plain integer that the setter overwrites rather than adds to.
 */
#include "model/land/model_iterations.h"

namespace {
int GModelIterations = 0;
}  // namespace

int ModelIterations() { return GModelIterations; }

void SetModelIterations(int AValue) { GModelIterations = AValue; }
