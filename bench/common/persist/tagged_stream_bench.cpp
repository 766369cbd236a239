/*
 * Times writing a tree of 100 000 leaves to a tagged stream and reading it back. BuildTree gives
 * the same shape with or without values, so the read benchmark can write a filled tree once and
 * read its bytes into a second, unfilled one.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "common/persist/memory_stream.h"
#include "support/test_tree.h"

namespace {

// Four levels: the root, 10 groups, 100 subgroups in each, 100 leaves in each subgroup (100 000 leaves): integers,
// doubles and short texts.
std::unique_ptr<TTestObject> BuildTree(bool AFill) {
  auto root = std::make_unique<TTestObject>(nullptr);
  int n = 0;
  for (int g = 0; g < 10; ++g) {
    auto* group = root->Add<TTestObject>();
    for (int s = 0; s < 100; ++s) {
      auto* sub = group->Add<TTestObject>();
      for (int l = 0; l < 100; ++l, ++n) {
        // Each subgroup gets 34 integers, 33 doubles and 33 texts. n runs on across subgroups, so
        // leaf 100, the first of the second subgroup, is an integer holding 100.
        switch (l % 3) {
          case 0: {
            auto* leaf = sub->Add<TUndoInteger>();
            if (AFill) leaf->SetValue(n);
            break;
          }
          case 1: {
            auto* leaf = sub->Add<TUndoDouble>();
            if (AFill) leaf->SetValue(n * 0.25);
            break;
          }
          default: {
            auto* leaf = sub->Add<TUndoString>();
            if (AFill) leaf->SetValue("leaf " + std::to_string(n));
            break;
          }
        }
      }
    }
  }
  return root;
}

void BM_WriteTagged100kLeaves(benchmark::State& AState) {
  const auto tree = BuildTree(true);
  for (auto _ : AState) {
    // A new stream per pass keeps the output from piling up; its growth is part of the time.
    TMemoryStream s;
    tree->WriteStream2(s);
    benchmark::DoNotOptimize(s.Bytes().data());
  }
}
BENCHMARK(BM_WriteTagged100kLeaves)->Unit(benchmark::kMillisecond);

void BM_ReadTagged100kLeaves(benchmark::State& AState) {
  const auto source = BuildTree(true);
  TMemoryStream s;
  source->WriteStream2(s);
  const auto target = BuildTree(false);
  for (auto _ : AState) {
    // The stream has to be rewound, as writing and each read leave the position past the data.
    s.SetPosition(0);
    target->ReadStream2(s);
    benchmark::DoNotOptimize(target.get());
  }
}
BENCHMARK(BM_ReadTagged100kLeaves)->Unit(benchmark::kMillisecond);

}  // namespace
