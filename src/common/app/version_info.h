#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The program's version in the forms captions, saved files, the update check and reports need. It is made of the
// product version number fixed in the program (four decimal digits d1 d2 d3 d4) and the build number, the last of
// the four numbers of the build's file version. Tests install other numbers with SetVersionSource.

// The four numbers of a file version: major, minor, release, build.
struct TFileVersion {
  uint16_t Major = 0;
  uint16_t Minor = 0;
  uint16_t Release = 0;
  uint16_t Build = 0;
};

// Where the version comes from; nothing as the file version stands for a program without version information.
struct TVersionSource {
  uint16_t ProductNumber = 0;
  std::optional<TFileVersion> FileVersion;
};

inline constexpr uint16_t kProductVersionNumber = 8002;

// The build's own numbers: kProductVersionNumber and the file version the build gave the program.
TVersionSource BuildVersionSource();
// Installs other numbers (kept by pointer, so the source must outlive its use); nullptr restores the build's.
void SetVersionSource(const TVersionSource* ASource);

// "major.minor.release.build", "0.0.0.0" without version information.
std::string GetFileVersionText();
// d1.d2.d4.bb when d3 is 0, else d1.d2.d3d4.bb; bb the build number with at least two digits.
std::string GetVersionString();
// As GetVersionString with the build number as it is.
std::string GetVersionStringShort();
// The four digits of the product version number followed by the build number with at least two digits.
std::string GetVersionNumber();
// The update service's code: the four digits of the product version number, then the digits of the file version
// without its dots (at least two), "0000" without version information: 8002 and 7.1.0.12 give "800271012".
std::string GetVersionCode();
// The product's name, a blank and GetVersionString.
std::string GetNameAndVersion();
