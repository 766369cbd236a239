#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Whole files as bytes, for tests that write a file for the code under test or check what it wrote.

inline std::string ReadText(const std::filesystem::path& APath) {
  // In blocks: a character at a time, the unoptimised, instrumented tests spend seconds on a file of megabytes.
  std::ifstream in(APath, std::ios::binary);
  std::string text;
  // Sized once: grown as it is read, a file of tens of megabytes is copied over and over.
  std::error_code error;
  if (const auto size = std::filesystem::file_size(APath, error); !error) text.reserve(size);
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<size_t>(in.gcount()));
  return text;
}

inline void WriteText(const std::filesystem::path& APath, std::string_view AText) {
  std::ofstream(APath, std::ios::binary) << AText;
}

// The text's bytes, as the zip and stream interfaces take them.
inline std::vector<uint8_t> Bytes(std::string_view AText) { return std::vector<uint8_t>(AText.begin(), AText.end()); }
