#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/periods/data_node.h"

// The fixed children of a result node, built in one block of memory instead of one heap block each. A period's
// result tree has hundreds of nodes and a run builds and frees tens of thousands of trees: allocating and freeing the
// children one by one was the largest cost of a model run, and scattered each tree over the heap.
//
// The owner first adds up the room of its children (Room<T>() per child), calls Reserve once, then Add<T> for each
// child in child order. The block owns the children and destroys them with itself; they never move.
class TNodeBlock {
public:
  TNodeBlock() = default;
  ~TNodeBlock() {
    for (auto it = FNodes.rbegin(); it != FNodes.rend(); ++it) (*it)->~TDataNode();
  }
  TNodeBlock(const TNodeBlock&) = delete;
  TNodeBlock& operator=(const TNodeBlock&) = delete;

  // The bytes a child of class T takes in the block.
  template <class T>
  static constexpr size_t Room() {
    static_assert(alignof(T) <= kAlign, "a node class needs more alignment than the block gives");
    return (sizeof(T) + kAlign - 1) / kAlign * kAlign;
  }

  // Makes room for ACount children taking ABytes together; once, before the first Add.
  void Reserve(size_t ABytes, size_t ACount) {
    if (FBlock) throw std::logic_error("A node block is reserved once.");
    FBlock = std::make_unique_for_overwrite<std::byte[]>(ABytes);
    FCapacity = ABytes;
    FNodes.reserve(ACount);
  }

  // Builds the next child in the block from AArgs; adding more than was reserved is a programming error.
  template <class T, class... TArgs>
  T& Add(TArgs&&... AArgs) {
    if (FUsed + Room<T>() > FCapacity) throw std::logic_error("A node block is full.");
    T* node = ::new (FBlock.get() + FUsed) T(std::forward<TArgs>(AArgs)...);
    FUsed += Room<T>();
    FNodes.push_back(node);
    return *node;
  }

  int GetCount() const { return static_cast<int>(FNodes.size()); }
  // The children's steps of an AddFrom pass, each from the child of ASource at its position, in child order.
  void AddShare(const TNodeBlock& ASource, const TAddFromPass& APass) const {
    if (ASource.FNodes.size() != FNodes.size()) TDataNode::ShapeMismatch();
    for (size_t i = 0; i < FNodes.size(); ++i) FNodes[i]->AddShare(*ASource.FNodes[i], APass);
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
  std::vector<TDataNode*> FNodes;  // the children, in the order added
};
