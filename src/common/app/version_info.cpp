/*
 * Builds the version texts from two inputs: a product number used as four digits and an optional
 * four-part file version. The source is looked up again at each call, so one installed with
 * SetVersionSource takes effect at once; it is not copied and must outlive its use. Without one,
 * the values built into the program serve.
 */
#include "common/app/version_info.h"

#include "common/app/product_info.h"

namespace {

const TVersionSource* gSource = nullptr;

TVersionSource CurrentSource() { return gSource ? *gSource : BuildVersionSource(); }

// What follows the last "." of the file version text.
std::string BuildText() {
  const std::string text = GetFileVersionText();
  return text.substr(text.rfind('.') + 1);
}

std::string PaddedBuildText() {
  std::string build = BuildText();
  // Zeros first, then the text: inserting at the front makes GCC 12 warn falsely in optimised builds (-Wrestrict,
  // GCC bug 105329).
  if (build.size() < 2) build = std::string(2 - build.size(), '0') + build;
  return build;
}

// The product version number as its four digits, d1 first.
std::string ProductDigits() {
  // Only the last four digits count, and shorter numbers get zeros in front, so 612 gives "0612"
  // and VersionWith can index all four.
  std::string digits = std::to_string(CurrentSource().ProductNumber % 10000);
  if (digits.size() < 4) digits = std::string(4 - digits.size(), '0') + digits;  // not insert: see above
  return digits;
}

std::string VersionWith(const std::string& ABuild) {
  const std::string d = ProductDigits();
  const std::string head = std::string(1, d[0]) + "." + d[1] + ".";
  return d[2] == '0' ? head + d[3] + "." + ABuild : head + d[2] + d[3] + "." + ABuild;
}

}  // namespace

TVersionSource BuildVersionSource() {
  TVersionSource source;
  source.ProductNumber = kProductVersionNumber;
#if defined(TOVREL_VERSION_MAJOR) && defined(TOVREL_VERSION_MINOR) && defined(TOVREL_VERSION_PATCH) && \
    defined(TOVREL_VERSION_TWEAK)
  source.FileVersion = TFileVersion{TOVREL_VERSION_MAJOR, TOVREL_VERSION_MINOR, TOVREL_VERSION_PATCH,
                                    TOVREL_VERSION_TWEAK};
#endif
  return source;
}

void SetVersionSource(const TVersionSource* ASource) { gSource = ASource; }

std::string GetFileVersionText() {
  const auto version = CurrentSource().FileVersion;
  if (!version) return "0.0.0.0";
  return std::to_string(version->Major) + "." + std::to_string(version->Minor) + "." +
         std::to_string(version->Release) + "." + std::to_string(version->Build);
}

std::string GetVersionString() { return VersionWith(PaddedBuildText()); }

std::string GetVersionStringShort() { return VersionWith(BuildText()); }

std::string GetVersionNumber() { return ProductDigits() + PaddedBuildText(); }

std::string GetVersionCode() {
  std::string digits;
  for (const char c : GetFileVersionText())
    if (c != '.') digits += c;
  if (digits.size() < 2) digits = std::string(2 - digits.size(), '0') + digits;
  return ProductDigits() + digits;
}

std::string GetNameAndVersion() { return TProductInfo::GetName() + " " + GetVersionString(); }
