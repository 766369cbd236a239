#pragma once

#include "support/farm_set_env.h"

// The program's one set of open farms for benchmark scenes that live as long as the program: a program holds one
// global set, so every such scene adds its farms to this one, made on first use and never freed.
inline TFarmSetEnv& BenchFarmSetEnv() {
  static TFarmSetEnv* env = new TFarmSetEnv();
  return *env;
}
