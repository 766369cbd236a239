#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "model/periods/data_node.h"
#include "model/periods/node_block.h"
#include "model/periods/simple_field1.h"

// The two values a TSimpleField1 leaf holds (its total and its stored value per grazed hectare), kept in a record
// that makes the leaf's node only when it is read: the growth, feed and diet records.
//
// The steps in leaf_value work on them as the leaf's own steps would, with the record standing in for the leaf: a
// leaf's days, single-period flag and grazed area at the mean are its record's. Each does the leaf's arithmetic in
// the same precision and order, so that a record answers to the bit whether its leaves' nodes are made or not. The
// steps of a whole record take its leaves in order.
struct TLeafValue {
  float Total = 0;
  float PerGrazeHa1 = 0;
};

namespace leaf_value {

// A total per grazed area (ha) as a leaf works it out: 0 unless the area is positive.
inline float PerGrazeArea(float ATotal, double AArea) { return AArea > 0 ? static_cast<float>(ATotal / AArea) : 0.0f; }

// Daily total: 0 unless the record has days.
inline float Daily(const TLeafValue& ALeaf, const TDataNode& ARecord) {
  const double days = ARecord.GetDays();
  return days > 0 ? static_cast<float>(ALeaf.Total / days) : 0.0f;
}

// The value per grazed hectare as read: a single period's stored value is first brought up to date from its total.
inline float PerGrazeHa1(TLeafValue& ALeaf, const TDataNode& ARecord) {
  if (ARecord.GetIsSinglePeriod()) ALeaf.PerGrazeHa1 = PerGrazeArea(ALeaf.Total, ARecord.GetGrazeArea(ppMean));
  return ALeaf.PerGrazeHa1;
}

// Once a leaf's node is made it holds the values: Pull takes them from it before a combination and Push writes them
// back after (and into a node just made).
inline void Pull(TLeafValue& ALeaf, const TSimpleField1& ANode) {
  // The steps take every leaf's areas at the mean, where a leaf is made.
  assert(ANode.GetPosition() == ppMean);
  ALeaf = {ANode.GetTotal(), ANode.GetStoredPerGrazeHa1()};
}

inline void Push(const TLeafValue& ALeaf, TSimpleField1& ANode) {
  ANode.SetTotal(ALeaf.Total);
  ANode.SetStoredPerGrazeHa1(ALeaf.PerGrazeHa1);
}

// AddShare's step for the leaves of a receiving record from the same leaves of a source record. The days and
// single-period flags are read once, as no leaf changes them; the grazed areas are read by ReadAreas, once for all
// leaves, or before each leaf where the record's own children combined between leaves may change them.
class TShareStep {
public:
  TShareStep(const TDataNode& AReceiver, const TDataNode& ASource)
      : FReceiver(AReceiver),
        FSource(ASource),
        FDays(AReceiver.GetDays()),
        FSourceDays(ASource.GetDays()),
        FSingle(AReceiver.GetIsSinglePeriod()),
        // The source's value is brought up to date only when it has days, as its daily value reads it.
        FSourceSingle(ASource.GetIsSinglePeriod() && FSourceDays > 0) {}

  // The grazed areas the pass answers, asked only of a single period.
  void ReadAreas(const TAddFromPass& APass) {
    FArea = FSingle ? APass.ReceiverAreas->GetGrazeArea(ppMean) : 0;
    FSourceArea = FSourceSingle ? APass.SourceAreas->GetGrazeArea(ppMean) : 0;
    assert(!FSingle || SameArea(FArea, FReceiver.GetGrazeArea(ppMean)));
    assert(!FSourceSingle || SameArea(FSourceArea, FSource.GetGrazeArea(ppMean)));
  }

  // The share of AFrom for ALeaf's days, added to ALeaf.
  void Add(TLeafValue& ALeaf, TLeafValue& AFrom) const {
    const float daily = FSourceDays > 0 ? static_cast<float>(AFrom.Total / FSourceDays) : 0.0f;
    ALeaf.Total = static_cast<float>(static_cast<double>(ALeaf.Total) + static_cast<double>(daily) * FDays);
    if (FSingle) ALeaf.PerGrazeHa1 = PerGrazeArea(ALeaf.Total, FArea);
    const double perHa = ALeaf.PerGrazeHa1;
    if (FSourceSingle) AFrom.PerGrazeHa1 = PerGrazeArea(AFrom.Total, FSourceArea);
    const float dailyPerHa = FSourceDays > 0 ? static_cast<float>(AFrom.PerGrazeHa1 / FSourceDays) : 0.0f;
    ALeaf.PerGrazeHa1 = static_cast<float>(perHa + static_cast<double>(dailyPerHa) * FDays);
  }

  // Add for each leaf in order. Most combinations are of two single periods with days and grazed areas, where every
  // test of Add passes: the same steps without the tests, which the compiler can take several leaves at a time.
  template <std::size_t N>
  void AddAll(std::span<TLeafValue, N> ALeaves, std::span<TLeafValue, N> AFrom) const {
    if (!(FSingle && FSourceSingle && FArea > 0 && FSourceArea > 0 && FSourceDays > 0)) {
      for (std::size_t i = 0; i < N; ++i) Add(ALeaves[i], AFrom[i]);
      return;
    }
    const double area = FArea, sourceArea = FSourceArea;
    for (std::size_t i = 0; i < N; ++i) {
      TLeafValue& leaf = ALeaves[i];
      TLeafValue& from = AFrom[i];
      const float daily = static_cast<float>(from.Total / FSourceDays);
      leaf.Total = static_cast<float>(static_cast<double>(leaf.Total) + static_cast<double>(daily) * FDays);
      leaf.PerGrazeHa1 = static_cast<float>(leaf.Total / area);
      const double perHa = leaf.PerGrazeHa1;
      from.PerGrazeHa1 = static_cast<float>(from.Total / sourceArea);
      const float dailyPerHa = static_cast<float>(from.PerGrazeHa1 / FSourceDays);
      leaf.PerGrazeHa1 = static_cast<float>(perHa + static_cast<double>(dailyPerHa) * FDays);
    }
  }

private:
  [[maybe_unused]] static bool SameArea(float A, float B) { return A == B || (std::isnan(A) && std::isnan(B)); }

  // Asked again, to check the pass's answers.
  [[maybe_unused]] const TDataNode& FReceiver;
  [[maybe_unused]] const TDataNode& FSource;
  const float FDays;
  const double FSourceDays;
  const bool FSingle;
  const bool FSourceSingle;
  float FArea = 0;
  float FSourceArea = 0;
};

// AddAdjacent: AFrom of the source record ASource added to ALeaf of ARecord.
inline void AddAdjacent(TLeafValue& ALeaf, const TDataNode& ARecord, TLeafValue& AFrom, const TDataNode& ASource) {
  ALeaf.Total = static_cast<float>(static_cast<double>(ALeaf.Total) + AFrom.Total);
  const double perHa = PerGrazeHa1(ALeaf, ARecord);
  ALeaf.PerGrazeHa1 = static_cast<float>(perHa + PerGrazeHa1(AFrom, ASource));
}

// CopyFrom: AFrom of the source record ASource, its value per grazed hectare as read.
inline void CopyFrom(TLeafValue& ALeaf, TLeafValue& AFrom, const TDataNode& ASource) {
  ALeaf.Total = AFrom.Total;
  ALeaf.PerGrazeHa1 = PerGrazeHa1(AFrom, ASource);
}

// KeepFirst and KeepLast: a split keeps the same share of each value, whichever end it keeps. Throws
// std::logic_error when the record has no days (with the value per grazed hectare read).
inline void Split(TLeafValue& ALeaf, const TDataNode& ARecord, float ADays) {
  const double perHa = PerGrazeHa1(ALeaf, ARecord);
  const float days = ARecord.GetDays();
  if (!(days > 0)) throw std::logic_error("Only a node of at least one day can be split.");
  ALeaf.Total = static_cast<float>(static_cast<double>(ALeaf.Total) * ADays / days);
  ALeaf.PerGrazeHa1 = static_cast<float>(perHa * ADays / static_cast<double>(days));
}

// ScaleBy: both values, the one per grazed hectare as stored.
inline void ScaleBy(TLeafValue& ALeaf, float AFactor) {
  ALeaf.Total = static_cast<float>(static_cast<double>(ALeaf.Total) * AFactor);
  ALeaf.PerGrazeHa1 = static_cast<float>(static_cast<double>(ALeaf.PerGrazeHa1) * AFactor);
}

// Runs AStep, which may throw, over values pulled from made nodes, then APush, also when AStep throws: the nodes
// keep what the step did up to the throw.
template <class TStep, class TPush>
void ThenPush(TStep&& AStep, TPush&& APush) {
  try {
    AStep();
  } catch (...) {
    APush();
    throw;
  }
  APush();
}

// A record's leaf values in node order, and how to reach their nodes once the record has made them: from then on
// the nodes hold the values, and the values are a working copy, pulled from the nodes before a step and pushed back
// after. N is fixed for a class, so that the steps' loops are too.
template <int N>
struct TRecordLeaves {
  std::span<TLeafValue, N> Values;
  const TDataNode& Record;
  // Leaf AIndex's node of ARecord; null while the record has not made its leaves' nodes.
  TSimpleField1& (*NodeOf)(const TDataNode& ARecord, int AIndex);

  void Pull() const {
    if (!NodeOf) return;
    for (std::size_t i = 0; i < Values.size(); ++i) leaf_value::Pull(Values[i], NodeOf(Record, static_cast<int>(i)));
  }
  void Push() const {
    if (!NodeOf) return;
    for (std::size_t i = 0; i < Values.size(); ++i) leaf_value::Push(Values[i], NodeOf(Record, static_cast<int>(i)));
  }
};

// The nodes of a record's N leaves, made together in one block when the record first hands one out, each with the
// values the record kept.
template <int N>
class TLeafNodes {
public:
  bool GetMade() const { return FBlock != nullptr; }
  // Leaf AIndex's node, once made.
  TSimpleField1& Get(int AIndex) const { return FBlock->template Get<TSimpleField1>(AIndex); }
  // Makes the nodes as children of AOwner with AValues, unless they are made.
  void Make(TDataNode* AOwner, std::span<const TLeafValue, N> AValues) {
    if (FBlock) return;
    FBlock = std::make_unique<TBlock>();
    for (int i = 0; i < N; ++i) FBlock->template Add<TSimpleField1>(AOwner);
    assert(FBlock->GetFull());
    for (int i = 0; i < N; ++i) Push(AValues[static_cast<std::size_t>(i)], Get(i));
  }

private:
  using TBlock = TNodeBlockIn<N * TNodeBlock::Room<TSimpleField1>(), N>;
  std::unique_ptr<TBlock> FBlock;
};

// The steps of a whole record, with a source record of the same class where there is one. AWalk(count, leafStep)
// calls leafStep with each leaf's index in order, as TInOrder does; a record that holds other children besides
// combines them in between (see TFeedData).
struct TInOrder {
  template <class TLeafStep>
  void operator()(std::size_t ACount, TLeafStep&& ALeafStep) const {
    for (std::size_t i = 0; i < ACount; ++i) ALeafStep(static_cast<int>(i));
  }
};

// AddShare. The grazed areas are read once for all leaves in order, as nothing the leaves change enters them, and
// before each leaf with another walk, whose children combined in between may change them.
template <int N, class TWalk = TInOrder>
void AddShare(const TRecordLeaves<N>& AReceiver, const TRecordLeaves<N>& ASource, const TAddFromPass& APass,
              TWalk&& AWalk = TInOrder()) {
  constexpr bool areasOnce = std::is_same_v<std::decay_t<TWalk>, TInOrder>;
  AReceiver.Pull();
  ASource.Pull();
  TShareStep step(AReceiver.Record, ASource.Record);
  if constexpr (areasOnce) {
    step.ReadAreas(APass);
    step.AddAll(AReceiver.Values, ASource.Values);
  } else {
    AWalk(AReceiver.Values.size(), [&](int AIndex) {
      step.ReadAreas(APass);
      step.Add(AReceiver.Values[AIndex], ASource.Values[AIndex]);
    });
  }
  AReceiver.Push();
  ASource.Push();
}

template <int N, class TWalk = TInOrder>
void AddAdjacent(const TRecordLeaves<N>& AReceiver, const TRecordLeaves<N>& ASource, TWalk&& AWalk = TInOrder()) {
  AReceiver.Pull();
  ASource.Pull();
  AWalk(AReceiver.Values.size(), [&](int AIndex) {
    AddAdjacent(AReceiver.Values[AIndex], AReceiver.Record, ASource.Values[AIndex], ASource.Record);
  });
  AReceiver.Push();
  ASource.Push();
}

template <int N, class TWalk = TInOrder>
void Clear(const TRecordLeaves<N>& ALeaves, TWalk&& AWalk = TInOrder()) {
  AWalk(ALeaves.Values.size(), [&](int AIndex) { ALeaves.Values[AIndex] = TLeafValue(); });
  ALeaves.Push();
}

template <int N, class TWalk = TInOrder>
void CopyFrom(const TRecordLeaves<N>& AReceiver, const TRecordLeaves<N>& ASource, TWalk&& AWalk = TInOrder()) {
  ASource.Pull();
  AWalk(AReceiver.Values.size(),
        [&](int AIndex) { CopyFrom(AReceiver.Values[AIndex], ASource.Values[AIndex], ASource.Record); });
  AReceiver.Push();
  ASource.Push();
}

// KeepFirst and KeepLast. Without days it throws, after pushing what it did up to the throw.
template <int N, class TWalk = TInOrder>
void Split(const TRecordLeaves<N>& ALeaves, float ADays, TWalk&& AWalk = TInOrder()) {
  ALeaves.Pull();
  ThenPush(
      [&] {
        AWalk(ALeaves.Values.size(), [&](int AIndex) { Split(ALeaves.Values[AIndex], ALeaves.Record, ADays); });
      },
      [&] { ALeaves.Push(); });
}

template <int N, class TWalk = TInOrder>
void ScaleBy(const TRecordLeaves<N>& ALeaves, float AFactor, TWalk&& AWalk = TInOrder()) {
  ALeaves.Pull();
  AWalk(ALeaves.Values.size(), [&](int AIndex) { ScaleBy(ALeaves.Values[AIndex], AFactor); });
  ALeaves.Push();
}

}  // namespace leaf_value
