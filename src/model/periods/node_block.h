#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "model/periods/data_node.h"

// The fixed children of a result node, built in one block of memory instead of one heap block each. A period's
// result tree has hundreds of nodes and a run builds and frees tens of thousands of trees: allocating and freeing the
// children one by one was the largest cost of a model run, and scattered each tree over the heap.
//
// The owner first adds up the room of its children (Room<T>() per child), calls Reserve once, then Add<T> for each
// child in child order; adding more children or bytes than reserved is a programming error. The block owns the
// children and destroys them with itself; they never move.
class TNodeBlock {
public:
  TNodeBlock() = default;
  ~TNodeBlock() {
    for (size_t i = FCount; i > 0; --i) FNodes[i - 1]->~TDataNode();
  }
  TNodeBlock(const TNodeBlock&) = delete;
  TNodeBlock& operator=(const TNodeBlock&) = delete;

  // The bytes a child of class T takes in the block.
  template <class T>
  static constexpr size_t Room() {
    static_assert(alignof(T) <= kAlign, "a node class needs more alignment than the block gives");
    return (sizeof(T) + kAlign - 1) / kAlign * kAlign;
  }

  // Makes room for ACount children taking ABytes together; once, before the first Add. The children's pointers sit
  // after them in the same block.
  void Reserve(size_t ABytes, size_t ACount) {
    if (FBlock) throw std::logic_error("A node block is reserved once.");
    const size_t bytes = (ABytes + kAlign - 1) / kAlign * kAlign;
    FBlock = std::make_unique_for_overwrite<std::byte[]>(bytes + ACount * sizeof(TDataNode*));
    FCapacity = ABytes;
    FNodes = reinterpret_cast<TDataNode**>(FBlock.get() + bytes);
    FRoom = ACount;
  }

  // Builds the next child in the block from AArgs; adding more than was reserved is a programming error.
  template <class T, class... TArgs>
  T& Add(TArgs&&... AArgs) {
    if (FUsed + Room<T>() > FCapacity || FCount == FRoom) throw std::logic_error("A node block is full.");
    T* node = ::new (FBlock.get() + FUsed) T(std::forward<TArgs>(AArgs)...);
    FUsed += Room<T>();
    FNodes[FCount++] = node;
    return *node;
  }

  int GetCount() const { return static_cast<int>(FCount); }
  // The children's steps of an AddFrom pass, each from the child of ASource at its position, in child order.
  void AddShare(const TNodeBlock& ASource, const TAddFromPass& APass) const {
    if (ASource.FCount != FCount) TDataNode::ShapeMismatch();
    for (size_t i = 0; i < FCount; ++i) FNodes[i]->AddShare(*ASource.FNodes[i], APass);
  }
  TDataNode* Get(int AIndex) const { return FNodes[static_cast<size_t>(AIndex)]; }
  template <class T>
  T& Get(int AIndex) const {
    return static_cast<T&>(*FNodes[static_cast<size_t>(AIndex)]);
  }

private:
  // What operator new gives any block, so every node class whose alignment fits lands aligned.
  static constexpr size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  std::unique_ptr<std::byte[]> FBlock;
  size_t FCapacity = 0;  // bytes
  size_t FUsed = 0;  // bytes
  TDataNode** FNodes = nullptr;  // the children, in the order added, in the block after them
  size_t FCount = 0;
  size_t FRoom = 0;  // pointers the block has room for
};
