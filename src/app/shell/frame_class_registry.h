#pragma once

#include <map>
#include <string>
#include <vector>

struct TViewFrameClass;

// The frame classes the program has, by class name: how a view name the frame controller maps to a class name becomes
// a class that can make frames. Descriptors are borrowed (each class's one static descriptor); a name registered
// twice keeps the later descriptor.
class TFrameClassRegistry {
public:
  void Register(const TViewFrameClass& AClass);
  // The descriptor registered under AName; null when there is none.
  const TViewFrameClass* Find(const std::string& AName) const;
  std::vector<std::string> Names() const;

private:
  std::map<std::string, const TViewFrameClass*> FClasses;
};

// The registry of every frame class built into the program, filled on first use by RegisterFrameClasses.
const TFrameClassRegistry& GetFrameClasses();
// Adds every frame class of the program that a view name can answer: one line per class.
void RegisterFrameClasses(TFrameClassRegistry& ARegistry);
