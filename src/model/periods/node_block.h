#pragma once

#include <cstddef>
#include <cstdint>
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

  // The bytes ACount children taking ABytes together need with their places, which sit after them.
  static constexpr size_t StorageBytes(size_t ABytes, size_t ACount) {
    return (ABytes + kAlign - 1) / kAlign * kAlign + ACount * sizeof(TOffset);
  }
  // The most bytes of children a block holds: a child's place is kept as its two-byte offset in the storage, and
  // the children's bytes are rounded up to the alignment.
  static constexpr size_t kMaxBytes = 0xFFF0;

  // Makes room for ACount children taking ABytes together; once, before the first Add.
  void Reserve(size_t ABytes, size_t ACount) {
    if (FStorage) throw std::logic_error("A node block is reserved once.");
    if (ABytes > kMaxBytes || ACount > kMaxBytes) throw std::logic_error("A node block is too large.");
    FBlock = std::make_unique_for_overwrite<std::byte[]>(StorageBytes(ABytes, ACount));
    Place(FBlock.get(), ABytes, ACount);
  }

  // Builds the next child in the block from AArgs; adding more than was reserved is a programming error.
  template <class T, class... TArgs>
  T& Add(TArgs&&... AArgs) {
    if (FUsed + Room<T>() > FCapacity || FCount == FRoom) throw std::logic_error("A node block is full.");
    T* node = ::new (FStorage + FUsed) T(std::forward<TArgs>(AArgs)...);
    // The node's own address, which for a class with several bases need not be where it was built.
    Offsets()[FCount++] =
        static_cast<TOffset>(reinterpret_cast<std::byte*>(static_cast<TDataNode*>(node)) - FStorage);
    FUsed += static_cast<std::uint16_t>(Room<T>());
    return *node;
  }

  int GetCount() const { return FCount; }
  // Every reserved byte and place is taken.
  bool GetFull() const { return FUsed == FCapacity && FCount == FRoom; }
  // The children's steps of an AddFrom pass, each from the child of ASource at its position, in child order.
  void AddShare(const TNodeBlock& ASource, const TAddFromPass& APass) const {
    if (ASource.FCount != FCount) TDataNode::ShapeMismatch();
    const TOffset* places = Offsets();
    const TOffset* sourcePlaces = ASource.Offsets();
    for (int i = 0, count = FCount; i < count; ++i)
      At(FStorage, places[i])->AddShare(*At(ASource.FStorage, sourcePlaces[i]), APass);
  }
  TDataNode* Get(int AIndex) const { return At(FStorage, Offsets()[static_cast<size_t>(AIndex)]); }
  template <class T>
  T& Get(int AIndex) const {
    return static_cast<T&>(*Get(AIndex));
  }

protected:
  // A word: what the node classes need (a vtable pointer, floats, pointers), checked for each class by Room. More
  // would pad most children and the records holding their blocks, and a run holds millions of them.
  static constexpr size_t kAlign = alignof(void*);

  // Builds the children in AStorage (StorageBytes(ABytes, ACount) bytes, aligned to kAlign) instead of a heap block.
  void Place(std::byte* AStorage, size_t ABytes, size_t ACount) {
    FStorage = AStorage;
    // The children's rooms are whole multiples of the alignment, so the bytes they fill come to this.
    FCapacity = static_cast<std::uint16_t>(StorageBytes(ABytes, 0));
    FRoom = static_cast<std::uint16_t>(ACount);
  }
  // Destroys the children, last first; the block is empty after it.
  void DestroyChildren() {
    for (; FCount > 0; --FCount) Get(FCount - 1)->~TDataNode();
  }

private:
  // A child's place: its offset from the start of the storage. Two bytes instead of a pointer's eight: a run holds
  // a few million of them.
  using TOffset = std::uint16_t;
  // The places, in the order added, in the storage after the children.
  TOffset* Offsets() const { return reinterpret_cast<TOffset*>(FStorage + FCapacity); }
  static TDataNode* At(std::byte* AStorage, TOffset AOffset) { return reinterpret_cast<TDataNode*>(AStorage + AOffset); }

  std::unique_ptr<std::byte[]> FBlock;  // the storage when the block made it
  std::byte* FStorage = nullptr;
  std::uint16_t FCapacity = 0;  // bytes
  std::uint16_t FUsed = 0;  // bytes
  std::uint16_t FCount = 0;
  std::uint16_t FRoom = 0;  // places the block has room for
};

// A node block that holds its storage in itself, for an owner whose children's classes are fixed: the owner and its
// children then take no heap block of their own (a run makes hundreds of thousands of such records). AChildBytes is
// the sum of Room<T>() over the ACount children; the owner adds exactly those children.
template <size_t AChildBytes, size_t ACount>
class TNodeBlockIn : public TNodeBlock {
  static_assert(AChildBytes <= kMaxBytes && ACount <= kMaxBytes && kMaxBytes % kAlign == 0, "a node block is too large");

public:
  TNodeBlockIn() { Place(FBytes, AChildBytes, ACount); }
  // The children go before the storage they sit in.
  ~TNodeBlockIn() { DestroyChildren(); }

private:
  alignas(kAlign) std::byte FBytes[StorageBytes(AChildBytes, ACount)];
};
