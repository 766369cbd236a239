#pragma once

#include <fstream>
#include <iterator>
#include <string>

// The bytes of a file of tests/data/cloud (an empty text when it is missing).
inline std::string CloudDataFile(const char* AName) {
  std::ifstream in(std::string(TOVREL_TEST_DATA) + "/cloud/" + AName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
