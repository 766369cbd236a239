#pragma once

#include <functional>
#include <string>

class QWidget;
class TViewFrame;

// What a host needs to know of one class of view frame: its name and how to make a frame of it. Every frame class
// has exactly one descriptor (a static object its class answers through TViewFrame::GetFrameClass), so descriptors
// compare by address. Create makes a new frame owned by AOwner (its Qt parent, which frees it); the host parents and
// places it further as it needs.
struct TViewFrameClass {
  std::string Name;
  std::function<TViewFrame*(QWidget* AOwner)> Create;
  // The descriptor of the class this one derives from; null for the root class.
  const TViewFrameClass* Parent = nullptr;

  // Whether this class is AClass or derives from it.
  bool InheritsFrom(const TViewFrameClass& AClass) const {
    for (const TViewFrameClass* c = this; c; c = c->Parent)
      if (c == &AClass) return true;
    return false;
  }
};
