#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

// Compares AText with the golden file AName under tests/data; TOVREL_UPDATE_GOLDEN=1 in the environment rewrites it
// instead (on purpose only).
inline void ExpectGolden(const std::string& AText, const std::string& AName) {
  const std::string path = std::string(TOVREL_TEST_DATA) + "/" + AName;
  if (std::getenv("TOVREL_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << AText;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(AText, golden.str()) << "golden file " << path;
}
