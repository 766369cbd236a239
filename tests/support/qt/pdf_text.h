#pragma once

#include <cstdio>
#include <string>

// The text of a PDF file as pdftotext lays it out (poppler-utils); empty when it cannot be read.
inline std::string PdfText(const std::string& APdf) {
  std::string text;
  if (std::FILE* pipe = ::popen(("pdftotext -layout '" + APdf + "' -").c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}
