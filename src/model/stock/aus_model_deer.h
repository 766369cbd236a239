#pragma once

#include "model/stock/aus_model2.h"

// The energy model of deer: the base model as it is.
class TAusModelDeer : public TAusModel2 {};
