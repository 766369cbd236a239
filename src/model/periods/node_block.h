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
  ~TNodeBlock() { DestroyChildren(); }
  TNodeBlock(const TNodeBlock&) = delete;
  TNodeBlock& operator=(const TNodeBlock&) = delete;

  // The bytes a child of class T takes in the block.
  template <class T>
  static constexpr size_t Room() {
    static_assert(alignof(T) <= kAlign, "a node class needs more alignment than the block gives");
    return (sizeof(T) + kAlign - 1) / kAlign * kAlign;
  }

  // The bytes ACount children taking ABytes together need with their pointers, which sit after them.
  static constexpr size_t StorageBytes(size_t ABytes, size_t ACount) {
    return (ABytes + kAlign - 1) / kAlign * kAlign + ACount * sizeof(TDataNode*);
  }

  // Makes room for ACount children taking ABytes together; once, before the first Add.
  void Reserve(size_t ABytes, size_t ACount) {
    if (FNodes) throw std::logic_error("A node block is reserved once.");
    FBlock = std::make_unique_for_overwrite<std::byte[]>(StorageBytes(ABytes, ACount));
    Place(FBlock.get(), ABytes, ACount);
  }

  // Builds the next child in the block from AArgs; adding more than was reserved is a programming error.
  template <class T, class... TArgs>
  T& Add(TArgs&&... AArgs) {
    if (FUsed + Room<T>() > FCapacity || FCount == FRoom) throw std::logic_error("A node block is full.");
    T* node = ::new (FStorage + FUsed) T(std::forward<TArgs>(AArgs)...);
    FUsed += Room<T>();
    FNodes[FCount++] = node;
    return *node;
  }

  int GetCount() const { return static_cast<int>(FCount); }
  // Every reserved byte and pointer is taken.
  bool GetFull() const { return FUsed == FCapacity && FCount == FRoom; }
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

protected:
  // What operator new gives any block, so every node class whose alignment fits lands aligned.
  static constexpr size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  // Builds the children in AStorage (StorageBytes(ABytes, ACount) bytes, aligned to kAlign) instead of a heap block.
  void Place(std::byte* AStorage, size_t ABytes, size_t ACount) {
    FStorage = AStorage;
    FCapacity = ABytes;
    FNodes = reinterpret_cast<TDataNode**>(AStorage + StorageBytes(ABytes, 0));
    FRoom = ACount;
  }
  // Destroys the children, last first; the block is empty after it.
  void DestroyChildren() {
    for (; FCount > 0; --FCount) FNodes[FCount - 1]->~TDataNode();
  }

private:
  std::unique_ptr<std::byte[]> FBlock;  // the storage when the block made it
  std::byte* FStorage = nullptr;
  size_t FCapacity = 0;  // bytes
  size_t FUsed = 0;  // bytes
  TDataNode** FNodes = nullptr;  // the children, in the order added, in the block after them
  size_t FCount = 0;
  size_t FRoom = 0;  // pointers the block has room for
};

// A node block that holds its storage in itself, for an owner whose children's classes are fixed: the owner and its
// children then take no heap block of their own (a run makes hundreds of thousands of such records). AChildBytes is
// the sum of Room<T>() over the ACount children; the owner adds exactly those children.
template <size_t AChildBytes, size_t ACount>
class TNodeBlockIn : public TNodeBlock {
public:
  TNodeBlockIn() { Place(FBytes, AChildBytes, ACount); }
  // The children go before the storage they sit in.
  ~TNodeBlockIn() { DestroyChildren(); }

private:
  alignas(kAlign) std::byte FBytes[StorageBytes(AChildBytes, ACount)];
};
