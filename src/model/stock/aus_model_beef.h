#pragma once

#include "model/stock/aus_model2.h"

// The energy model of beef cattle: the base model as it is.
class TAusModelBeef : public TAusModel2 {};
