#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"

// The tagged form a child writes when it is made and left holding its first values: what an owner that keeps the
// child unmade (TUndoObject::IsChildUnmade) writes in its place, byte for byte, and how it recognises a stored form
// that would leave the child as made.
class TUnmadeForm {
public:
  explicit TUnmadeForm(const TUndoObject& AModel) {
    TMemoryStream stream;
    AModel.WriteStream2(stream);
    FBytes = stream.AsString();
  }

  // The empty object (the byte 00), which the tagged walks write and skip for an unmade slot of their own.
  bool GetIsEmptyObject() const { return FBytes.size() == 1 && FBytes[0] == 0; }
  int GetSize() const { return static_cast<int>(FBytes.size()); }
  void Write(TMemoryStream& AStream) const { AStream.WriteString(FBytes); }
  // When the stream holds this very form at its position, passes it and answers true: reading it into the made child
  // would change nothing. Otherwise leaves the stream where it was.
  bool Pass(TMemoryStream& AStream) const {
    if (AStream.Remaining() < FBytes.size()) return false;
    if (FBytes.compare(0, FBytes.size(), reinterpret_cast<const char*>(AStream.Bytes().data() + AStream.Position()),
                       FBytes.size()) != 0)
      return false;
    AStream.Seek(static_cast<int64_t>(FBytes.size()));
    return true;
  }

private:
  std::string FBytes;
};

// A child as made and holding its first values, made once for a kind of slot and never changed (it has no parent):
// what an unmade slot of that kind answers to reads and writes in the legacy and tagged forms. Owners keep one per
// kind in a function-local static.
template <class T>
class TUnmadeChild {
public:
  explicit TUnmadeChild(std::unique_ptr<T> AModel) : FModel(std::move(AModel)), FForm(*FModel) {}
  TUnmadeChild() : TUnmadeChild(std::make_unique<T>(nullptr)) {}

  const T& Get() const { return *FModel; }
  const TUnmadeForm& GetForm() const { return FForm; }
  // The slot's object when it is made, else the model: for a read that must not make the slot.
  const T& Read(const std::unique_ptr<T>& ASlot) const { return ASlot ? *ASlot : *FModel; }

private:
  std::unique_ptr<T> FModel;
  TUnmadeForm FForm;
};

// The model of a child as its class's constructor makes it, for the slots whose first values are those.
template <class T>
const TUnmadeChild<T>& MadeAsNew() {
  static const TUnmadeChild<T> model;
  return model;
}

// The slot's object, made by AMake (holding its first values, with its owner as parent) when it is not there yet. A
// slot made once its owner's tree has taken a snapshot is armed, so that its first change is recorded and undo
// brings its first values back.
template <class T, class TMake>
T& MakeChild(std::unique_ptr<T>& ASlot, bool AArmed, TMake AMake) {
  if (!ASlot) {
    ASlot = AMake();
    if (AArmed) ASlot->SaveSnapshot();
  }
  return *ASlot;
}

// The unmade-slot answers of an owner whose unmade children stand for themselves made at their first values
// (TUndoObject::IsChildUnmade): the owner answers UnmadeForm for each child, and the tagged walks write that form in
// an unmade child's place and leave the child unmade when they read the same form (any other is read into the child,
// made for it). Slots the owner does not keep unmade are TBase's.
template <class TBase>
class TUnmadeFormOwner : public TBase {
public:
  using TBase::TBase;

  bool IsChildUnmade(int AIndex) const override {
    return UnmadeForm(AIndex) != nullptr || TBase::IsChildUnmade(AIndex);
  }
  bool KeepsUnmadeChild(int AIndex) const override {
    if (const TUnmadeForm* form = UnmadeForm(AIndex)) return !form->GetIsEmptyObject();
    return TBase::KeepsUnmadeChild(AIndex);
  }
  bool ReadUnmadeChild2(int AIndex, TMemoryStream& AStream) override {
    if (const TUnmadeForm* form = UnmadeForm(AIndex)) return form->Pass(AStream);
    return TBase::ReadUnmadeChild2(AIndex, AStream);
  }
  int GetUnmadeChildSize(int AIndex) const override {
    if (const TUnmadeForm* form = UnmadeForm(AIndex)) return form->GetSize();
    return TBase::GetUnmadeChildSize(AIndex);
  }
  void WriteUnmadeChild2(int AIndex, TMemoryStream& AStream) const override {
    if (const TUnmadeForm* form = UnmadeForm(AIndex)) return form->Write(AStream);
    TBase::WriteUnmadeChild2(AIndex, AStream);
  }
  void SaveSnapshot() override {
    FArmed = true;
    TBase::SaveSnapshot();
  }

protected:
  // The form the unmade child writes; nullptr when the child is made, or made always.
  virtual const TUnmadeForm* UnmadeForm(int AIndex) const = 0;
  // Whether a snapshot was taken: a child made from now on records its first change (MakeChild's AArmed).
  bool GetArmed() const { return FArmed; }
  // The slot's object, made as its class's constructor makes it, with this owner as parent, when it is not there.
  template <class T>
  T& MadeChild(std::unique_ptr<T>& ASlot) const {
    return MakeChild(ASlot, FArmed, [this] { return std::make_unique<T>(const_cast<TUnmadeFormOwner*>(this)); });
  }

private:
  bool FArmed = false;
};
