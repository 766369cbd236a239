#pragma once

// The stock models keep many values in single precision: a value passes through Single wherever it is stored so.
inline float Single(double AValue) { return static_cast<float>(AValue); }
