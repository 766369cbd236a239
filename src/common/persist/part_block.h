#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <utility>

// A fixed number of objects of one class made side by side in one allocation and never moved: the parts of an
// object that would otherwise take an allocation each. They are made one at a time, in index order, by Emplace and
// taken apart in the reverse order when the block goes. The block's constness does not reach its parts, as a
// pointer's does not reach what it points to.
template <class T>
class TPartBlock {
public:
  explicit TPartBlock(std::size_t ACapacity)
      : FItems(ACapacity ? static_cast<T*>(::operator new(sizeof(T) * ACapacity, std::align_val_t(alignof(T))))
                         : nullptr),
        FCapacity(ACapacity) {}
  ~TPartBlock() {
    while (FCount > 0) FItems[--FCount].~T();
    ::operator delete(FItems, std::align_val_t(alignof(T)));
  }
  TPartBlock(const TPartBlock&) = delete;
  TPartBlock& operator=(const TPartBlock&) = delete;

  // Makes the next part from AArgs; a logic error once all are made.
  template <class... TArgs>
  T& Emplace(TArgs&&... AArgs) {
    if (FCount == FCapacity) throw std::logic_error("TPartBlock::Emplace beyond its capacity");
    T* item = ::new (static_cast<void*>(FItems + FCount)) T(std::forward<TArgs>(AArgs)...);
    ++FCount;
    return *item;
  }

  // The parts made so far.
  std::size_t Count() const { return FCount; }
  T& operator[](std::size_t AIndex) const { return FItems[AIndex]; }

private:
  T* FItems;
  std::size_t FCapacity;
  std::size_t FCount = 0;
};
