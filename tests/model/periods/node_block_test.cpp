/*
 * Checks a block that builds nodes of different classes in one piece of storage and destroys them
 * with itself. The caller reserves the bytes, summed with Room for each class, and the number of
 * children, then adds them in order and reads them back by index. A variant carries its storage
 * inside itself and needs no Reserve. Going beyond either limit throws std::logic_error and leaves
 * the children already built untouched.
 */
#include "model/periods/node_block.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/periods/compound_field.h"
#include "model/periods/simple_field.h"
#include "model/periods/transaction_field.h"

namespace {

// A node that counts the live nodes of its class, so a test sees the block destroy what it built.
class TCountedNode : public TDataNode {
public:
  explicit TCountedNode(TDataNodeParent AParent, int& ALive) : TDataNode(AParent), FLive(ALive) { ++FLive; }
  ~TCountedNode() override { --FLive; }

private:
  // The node holds a reference, so the counter must outlive it; the tests declare it before the
  // block for that reason.
  int& FLive;
};

}  // namespace

TEST(NodeBlock, BuildsMixedChildrenInOrderUnderTheirParent) {
  TSimpleField root(nullptr);
  TNodeBlock block;
  // The bytes are the sum over the classes to be added, and the second argument is the number of
  // children.
  block.Reserve(2 * TNodeBlock::Room<TSimpleField>() + TNodeBlock::Room<TCompoundField>() +
                    TNodeBlock::Room<TTransactionField>(),
                4);
  block.Add<TSimpleField>(&root).SetTotal(1);
  block.Add<TCompoundField>(&root).SetTotal(2);
  block.Add<TTransactionField>(&root);
  block.Add<TSimpleField>(&root).SetTotal(4);

  ASSERT_EQ(block.GetCount(), 4);
  for (int i = 0; i < block.GetCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(block.Get(i)->GetParent().Node, &root);
    // Classes of different size share the storage, so each child must still start at an address
    // that suits its type.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.Get(i)) % alignof(TTransactionField), 0u);
  }
  EXPECT_EQ(block.Get<TSimpleField>(0).GetTotal(), 1.0f);
  EXPECT_EQ(block.Get<TCompoundField>(1).GetTotal(), 2.0f);
  EXPECT_EQ(block.Get<TSimpleField>(3).GetTotal(), 4.0f);
  // The untyped Get returns the base class, and the casts show that the object behind it kept its
  // real class.
  EXPECT_NE(dynamic_cast<TCompoundField*>(block.Get(1)), nullptr);
  EXPECT_NE(dynamic_cast<TTransactionField*>(block.Get(2)), nullptr);
}

TEST(NodeBlock, DestroysEveryChildWithItself) {
  int live = 0;
  {
    TNodeBlock block;
    block.Reserve(3 * TNodeBlock::Room<TCountedNode>(), 3);
    for (int i = 0; i < 3; ++i) block.Add<TCountedNode>(nullptr, live);
    EXPECT_EQ(live, 3);
  }
  EXPECT_EQ(live, 0);
}

TEST(NodeBlock, AddingBeyondTheReservedRoomIsAProgrammingError) {
  int live = 0;
  TNodeBlock block;
  block.Reserve(TNodeBlock::Room<TCountedNode>(), 1);
  block.Add<TCountedNode>(nullptr, live);
  EXPECT_THROW(block.Add<TCountedNode>(nullptr, live), std::logic_error);
  // Storage can be reserved once; moving it would leave pointers to the existing children
  // dangling.
  EXPECT_THROW(block.Reserve(TNodeBlock::Room<TCountedNode>(), 1), std::logic_error);
  EXPECT_EQ(block.GetCount(), 1);
  // The refused child was not built, or the counter would be 2.
  EXPECT_EQ(live, 1);
  // The count reserved bounds the children as the bytes do.
  TNodeBlock counted;
  counted.Reserve(2 * TNodeBlock::Room<TCountedNode>(), 1);
  counted.Add<TCountedNode>(nullptr, live);
  EXPECT_THROW(counted.Add<TCountedNode>(nullptr, live), std::logic_error);
  EXPECT_EQ(counted.GetCount(), 1);
  // One node lives in each of the two blocks.
  EXPECT_EQ(live, 2);
  // A child's place is kept in two bytes, which bound the room a block can reserve.
  TNodeBlock large;
  EXPECT_THROW(large.Reserve(TNodeBlock::kMaxBytes + 1, 1), std::logic_error);
  // The refused request leaves the block unreserved, so it can still take the largest size
  // allowed.
  large.Reserve(TNodeBlock::kMaxBytes, 1);
  EXPECT_EQ(large.GetCount(), 0);
}

// A block holding its storage: the children sit inside the holder, are destroyed with it, and it takes no more than
// the room it was made for.
TEST(NodeBlock, ABlockHoldingItsStorageBuildsItsChildrenInItself) {
  int live = 0;
  {
    struct THolder {
      TNodeBlockIn<TNodeBlock::Room<TCountedNode>() + TNodeBlock::Room<TCompoundField>(), 2> Block;
    };
    auto holder = std::make_unique<THolder>();
    // The children are added through the base class, so code that takes a plain TNodeBlock works
    // with either kind of storage.
    TNodeBlock& block = holder->Block;
    EXPECT_FALSE(block.GetFull());
    TCompoundField root(nullptr);
    block.Add<TCountedNode>(&root, live);
    block.Add<TCompoundField>(&root).SetTotal(5);
    EXPECT_TRUE(block.GetFull());
    EXPECT_EQ(live, 1);
    // Each child's address must fall between the holder's first byte and its end, which shows that
    // no separate memory was taken.
    const auto* first = reinterpret_cast<const std::byte*>(holder.get());
    for (int i = 0; i < block.GetCount(); ++i) {
      SCOPED_TRACE(i);
      const auto* child = reinterpret_cast<const std::byte*>(block.Get(i));
      EXPECT_GE(child, first);
      EXPECT_LT(child, first + sizeof(THolder));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(child) % alignof(TCompoundField), 0u);
      EXPECT_EQ(block.Get(i)->GetParent().Node, &root);
    }
    EXPECT_EQ(block.Get<TCompoundField>(1).GetTotal(), 5.0f);
    EXPECT_THROW(block.Add<TCountedNode>(&root, live), std::logic_error);
    // The storage is part of the object, so reserving more is refused just as a second Reserve is.
    EXPECT_THROW(block.Reserve(TNodeBlock::Room<TCountedNode>(), 1), std::logic_error);
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0);
}
