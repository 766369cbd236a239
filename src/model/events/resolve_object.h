#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TUndoString;

// One named reference to an object that is looked up only when asked for: the stored name (child "Name"; its legacy
// form is the name as a string) and the target the owner's handler found for it, kept until the next reset. Targets
// are never owned. A reset (a different name, Touch, Clear) forgets the target and calls OnChanged.
class TResolveObject : public TUndoObject {
  UNDO_CLASS(TResolveObject, TUndoObject)
public:
  using TResolveEvent = std::function<void(TResolveObject* ASender, TUndoObject*& ATarget)>;
  using TChangedEvent = std::function<void(TResolveObject* ASender)>;

  explicit TResolveObject(TUndoObject* AParent);
  ~TResolveObject() override;

  std::string GetName() const;
  // A different name (compared exactly) is stored and resets the reference; an equal one changes nothing.
  void SetName(std::string_view AValue);
  // Asks the handler once per reset; without a handler the reference stays unresolved and the target none.
  TUndoObject* GetTarget();
  // Stores the target and marks the reference resolved, without asking the handler.
  void SetTarget(TUndoObject* AValue);
  bool GetFound() { return GetTarget() != nullptr; }
  bool GetNotFound() { return GetTarget() == nullptr; }
  bool GetResolved() const { return FResolved; }
  // The target as last resolved, without resolving.
  TUndoObject* GetCachedTarget() const { return FTarget; }
  void Touch();
  void Clear();
  void SetOnGetTarget(TResolveEvent AEvent) { FOnGetTarget = std::move(AEvent); }
  void SetOnChanged(TChangedEvent AEvent) { FOnChanged = std::move(AEvent); }

  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  bool FResolved = false;
  std::unique_ptr<TUndoString> FName;
  TChangedEvent FOnChanged;
  TResolveEvent FOnGetTarget;
  TUndoObject* FTarget = nullptr;  // not owned
};
