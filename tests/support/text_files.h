#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Whole files as bytes, for tests that write a file for the code under test or check what it wrote.

inline std::string ReadText(const std::filesystem::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::filesystem::path& APath, std::string_view AText) {
  std::ofstream(APath, std::ios::binary) << AText;
}

// The text's bytes, as the zip and stream interfaces take them.
inline std::vector<uint8_t> Bytes(std::string_view AText) { return std::vector<uint8_t>(AText.begin(), AText.end()); }
