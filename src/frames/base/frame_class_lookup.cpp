/*
 * Keeps one look-up function for the whole process in a function-local static, built on first use,
 * which SetFrameClassLookup swaps and FindFrameClass calls if it is not empty.
 */
#include "frames/base/frame_class_lookup.h"

#include <utility>

namespace {

TFrameClassLookup& InstalledLookup() {
  static TFrameClassLookup lookup;
  return lookup;
}

}  // namespace

TFrameClassLookup SetFrameClassLookup(TFrameClassLookup ALookup) {
  TFrameClassLookup previous = std::move(InstalledLookup());
  InstalledLookup() = std::move(ALookup);
  return previous;
}

const TViewFrameClass* FindFrameClass(const std::string& AName) {
  const TFrameClassLookup& lookup = InstalledLookup();
  return lookup ? lookup(AName) : nullptr;
}
