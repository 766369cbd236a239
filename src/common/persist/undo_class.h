#pragma once

#include <memory>
#include <string>
#include <type_traits>

class TUndoObject;

// A class reference: the class's name ("TUndoInteger"), its parent class and its virtual constructor. Lists keep one
// as the class of their items and name their items' XML elements after it, less the first letter. Create is empty
// for classes that cannot be built from a parent alone (abstract classes, classes whose constructor needs more).
struct TUndoClassInfo {
  const char* Name;
  const TUndoClassInfo* Parent;
  std::unique_ptr<TUndoObject> (*Create)(TUndoObject* AParent);

  // True when this class is AClass or derives from it.
  bool InheritsFrom(const TUndoClassInfo& AClass) const {
    for (const TUndoClassInfo* c = this; c; c = c->Parent)
      if (c == &AClass) return true;
    return false;
  }

  // The name less its first letter: "TUndoInteger" gives "UndoInteger".
  std::string ElementName() const {
    const std::string name(Name);
    return name.empty() ? name : name.substr(1);
  }

  // Builds the object; a programming error for a class without a virtual constructor.
  std::unique_ptr<TUndoObject> New(TUndoObject* AParent) const;

  template <class T>
  static constexpr auto FactoryOf() -> std::unique_ptr<TUndoObject> (*)(TUndoObject*) {
    if constexpr (std::is_abstract_v<T> || !std::is_constructible_v<T, TUndoObject*>)
      return nullptr;
    else
      return [](TUndoObject* AParent) -> std::unique_ptr<TUndoObject> { return std::make_unique<T>(AParent); };
  }
};

using TUndoClass = const TUndoClassInfo*;
using TUndoObjectClass = const TUndoClassInfo*;

// Declares the class reference of a class derived from TUndoObject: a static ClassInfo() and the virtual GetClass().
// Put it first in the class body; it leaves the access at public.
#define UNDO_CLASS(AClass, AParentClass)                                                                         \
 public:                                                                                                         \
  static const TUndoClassInfo& ClassInfo() {                                                                     \
    static const TUndoClassInfo info{#AClass, &AParentClass::ClassInfo(), TUndoClassInfo::FactoryOf<AClass>()}; \
    return info;                                                                                                 \
  }                                                                                                              \
  const TUndoClassInfo& GetClass() const override { return ClassInfo(); }
