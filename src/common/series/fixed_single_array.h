#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_single.h"

// The shared body of TUndoSingleArray12 and TUndoSingleArray24: N owned float leaves indexed 1..N, children
// "Item1".."ItemN" with ids 0..N-1 after any inherited children. Legacy form: the leaves' 4-byte forms in index
// order; the other forms are the generic ones over the children. An index outside 1..N raises std::out_of_range.
// The leaves live inside the array, not on the heap one by one: a price set holds hundreds of these arrays.
template <int N>
class TFixedSingleArray : public TUndoObject {
public:
  explicit TFixedSingleArray(TUndoObject* AParent)
      : TUndoObject(AParent), FArr(MakeLeaves(this, std::make_index_sequence<N>())) {}

  float GetValue(int AIndex) const { return Leaf(AIndex).GetValue(); }
  // Through the leaf's setter: recorded for undo and announced.
  void SetValue(int AIndex, float AValue) { Leaf(AIndex).SetValue(AValue); }

  int GetChildCount() const override { return TUndoObject::GetChildCount() + N; }
  TUndoObject* GetChild(int AIndex) const override {
    const int i = AIndex - TUndoObject::GetChildCount();
    return i >= 0 && i < N ? &FArr[static_cast<size_t>(i)] : nullptr;
  }
  std::string GetChildName(int AIndex) const override {
    return "Item" + std::to_string(AIndex - TUndoObject::GetChildCount() + 1);
  }
  void ReadStream(TMemoryStream& AStream) override {
    for (auto& leaf : FArr) leaf.ReadStream(AStream);
  }
  void WriteStream(TMemoryStream& AStream) const override {
    for (const auto& leaf : FArr) leaf.WriteStream(AStream);
  }

private:
  TUndoSingle& Leaf(int AIndex) const {
    if (AIndex < 1 || AIndex > N) throw std::out_of_range("Array index " + std::to_string(AIndex) + " out of range");
    return FArr[static_cast<size_t>(AIndex - 1)];
  }

  // Each leaf is made in its place (the leaves can be neither copied nor moved).
  template <size_t... I>
  static std::array<TUndoSingle, N> MakeLeaves(TUndoObject* AParent, std::index_sequence<I...>) {
    return {{(static_cast<void>(I), TUndoSingle(AParent))...}};
  }

  mutable std::array<TUndoSingle, N> FArr;
};
