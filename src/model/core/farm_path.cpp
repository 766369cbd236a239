/*
 * Works on path text alone and never touches the disk; the two splitting functions scan backwards
 * for the last delimiter.
 */
#include "model/core/farm_path.h"

namespace {

bool IsDelimiter(char c) { return c == '\\' || c == '/' || c == ':'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string MendOldFarmExtension(std::string_view APath) {
  constexpr std::string_view kOld = ".tvd";
  std::string result(APath);
  if (APath.size() < kOld.size()) return result;
  const size_t start = APath.size() - kOld.size();
  // Only the path's letters are lowered, because kOld is lower case already: "C:\Hill.TVD" becomes
  // "C:\Hill.tvx".
  for (size_t i = 0; i < kOld.size(); ++i)
    if (LowerAscii(APath[start + i]) != kOld[i]) return result;
  result.replace(start, kOld.size(), ".tvx");
  return result;
}

std::string PathPart(std::string_view APath) {
  for (size_t i = APath.size(); i > 0; --i)
    if (IsDelimiter(APath[i - 1])) return std::string(APath.substr(0, i));
  return {};
}

std::string RemoveExtension(std::string_view APath) {
  for (size_t i = APath.size(); i > 0; --i) {
    // Stopping at a delimiter keeps "C:\v1.2\Hill" whole instead of cutting it at the folder's
    // dot.
    if (IsDelimiter(APath[i - 1])) break;
    if (APath[i - 1] == '.') return std::string(APath.substr(0, i - 1));
  }
  return std::string(APath);
}
