#pragma once

#include <cassert>
#include <memory>

#include "model/periods/data_node.h"
#include "model/periods/node_block.h"

// The values of a record's N children of one node class that hands its values out and takes them back as one
// TNode::TValues (TSimpleField, TCompoundField, TCoverField), kept in the record until one child's node is asked for.
// Then the N nodes are made together in one block, as children of the record, each with the values kept; from then on
// the nodes hold the values, and they live as long as the record.
//
// The record combines the children by value through the steps here, either way: with the nodes made, the values are a
// working copy, pulled from the nodes before a step and pushed back after. Each step takes the children in order;
// one that throws (a split without days) leaves the nodes as they were.
template <class TNode, int N>
class TValueNodes {
public:
  using TValues = typename TNode::TValues;

  bool GetMade() const { return FNodes != nullptr; }
  // Child AIndex's node, all N made as children of AOwner on the first call.
  TNode& Node(const TDataNode& AOwner, int AIndex) const {
    if (!FNodes) {
      FNodes = std::make_unique<TNodes>(const_cast<TDataNode*>(&AOwner));
      Push();
    }
    return FNodes->Block.template Get<TNode>(AIndex);
  }
  // Child AIndex's node for a walk down the record's children: null while the nodes are not made and days are passed
  // down (APassingDays), which a child not made takes from the record when it is.
  TNode* Child(const TDataNode& AOwner, int AIndex, bool APassingDays) const {
    return APassingDays && !FNodes ? nullptr : &Node(AOwner, AIndex);
  }

  // Child AIndex's values, read or written without making the nodes.
  TValues Get(int AIndex) const { return FNodes ? MadeNode(AIndex).GetValues() : FValues[AIndex]; }
  void Set(int AIndex, const TValues& AValues) {
    if (FNodes)
      MadeNode(AIndex).SetValues(AValues);
    else
      FValues[AIndex] = AValues;
  }

  // AStep(values, source values) for each child and the same child of ASource.
  template <class TStep>
  void Combine(const TValueNodes& ASource, TStep&& AStep) {
    Pull();
    ASource.Pull();
    for (int i = 0; i < N; ++i) AStep(FValues[i], static_cast<const TValues&>(ASource.FValues[i]));
    Push();
  }
  // AStep(values) for each child.
  template <class TStep>
  void Change(TStep&& AStep) {
    Pull();
    for (auto& values : FValues) AStep(values);
    Push();
  }
  void Clear() {
    for (auto& values : FValues) values = TValues();
    Push();
  }
  void CopyFrom(const TValueNodes& ASource) {
    ASource.Pull();
    for (int i = 0; i < N; ++i) FValues[i] = ASource.FValues[i];
    Push();
  }

private:
  struct TNodes {
    explicit TNodes(TDataNode* AOwner) {
      for (int i = 0; i < N; ++i) Block.template Add<TNode>(AOwner);
      assert(Block.GetFull());
    }
    TNodeBlockIn<N * TNodeBlock::Room<TNode>(), N> Block;
  };

  TNode& MadeNode(int AIndex) const { return FNodes->Block.template Get<TNode>(AIndex); }
  void Pull() const {
    if (!FNodes) return;
    for (int i = 0; i < N; ++i) FValues[i] = MadeNode(i).GetValues();
  }
  void Push() const {
    if (!FNodes) return;
    for (int i = 0; i < N; ++i) MadeNode(i).SetValues(FValues[i]);
  }

  mutable TValues FValues[N];
  mutable std::unique_ptr<TNodes> FNodes;
};
