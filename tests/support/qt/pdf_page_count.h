#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The pages of a PDF file as Qt writes it: its "/Type /Page" objects (not "/Type /Pages"); 0 for a missing file.
inline int PdfPageCount(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string pdf = text.str();
  int count = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++count;
  return count;
}
