#pragma once

#include <functional>
#include <string>

struct TViewFrameClass;

// How a frame finds another frame class by its class name when it hosts frames of classes it does not know (the
// monthly planning view's sub-frames). The program's class registry lives above the frames, so the main window
// installs its look-up here for its lifetime; with none installed, or for a name not registered, a class is not
// found and the host leaves its place empty.
using TFrameClassLookup = std::function<const TViewFrameClass*(const std::string& AName)>;

// Makes ALookup the look-up (an empty one removes it) and returns the previous one.
TFrameClassLookup SetFrameClassLookup(TFrameClassLookup ALookup);
// The class registered under AName; null when there is none or no look-up is installed.
const TViewFrameClass* FindFrameClass(const std::string& AName);
