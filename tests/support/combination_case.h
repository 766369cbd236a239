#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "model/periods/data_node.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/period_builder.h"

// A combination of the results of three periods: January 2024 (J), a quarter to 31 March 2024 that contains it (Q;
// from 20 December 2023 unless a test gives its start), and their list's set of all periods, which holds January (S).
//
// TResults is what a node class's test builds under one period or set, and offers:
// - Fill(ABase, ANodes): every value, different and not round, in one of the two forms (ANodes: through the nodes);
// - Roots(): the roots a whole-root combination goes to, in the same order in every results (the node's own and,
//   where the nodes it must match have a root of their own, theirs);
// - HoldDays(): reads a daily value, so that the days are held below the root before they change;
// - ExpectSameAsNodes(): every reading of the node equals the nodes' own, to the bit.
template <class TResults>
struct TCombinationCase {
  const char* Name;
  std::function<void(TResults& J, TResults& Q, TResults& S)> Apply;
};

// The combinations of whole roots every such node goes through, each applied to every root of the results in turn.
template <class TResults>
std::vector<TCombinationCase<TResults>> RootCombinations() {
  using TStep = void (*)(TDataNode& J, TDataNode& Q, TDataNode& S);
  const auto onEachRoot = [](TStep AStep) {
    return [AStep](TResults& J, TResults& Q, TResults& S) {
      const auto j = J.Roots(), q = Q.Roots(), s = S.Roots();
      for (std::size_t i = 0; i < j.size(); ++i) AStep(*j[i], *q[i], *s[i]);
    };
  };
  return {
      {"add a containing period into a period",
       onEachRoot([](TDataNode& J, TDataNode& Q, TDataNode&) { J.AddFrom(Q); })},
      {"add a period into a set", onEachRoot([](TDataNode& J, TDataNode&, TDataNode& S) { S.AddFrom(J); })},
      {"adjacent periods into a set", onEachRoot([](TDataNode& J, TDataNode& Q, TDataNode& S) {
         S.AddAdjacent(J, true, false);
         S.AddAdjacent(Q, false, true);
       })},
      {"copy a period", onEachRoot([](TDataNode& J, TDataNode& Q, TDataNode&) { J.CopyFrom(Q); })},
      {"keep the first days", onEachRoot([](TDataNode&, TDataNode& Q, TDataNode&) { Q.KeepFirst(40); })},
      {"keep the last days", onEachRoot([](TDataNode& J, TDataNode&, TDataNode&) { J.KeepLast(9); })},
      {"scale", onEachRoot([](TDataNode& J, TDataNode&, TDataNode&) { J.ScaleBy(0.37f); })},
      {"clear", onEachRoot([](TDataNode& J, TDataNode&, TDataNode&) { J.Clear(); })},
      {"new days",
       [](TResults& J, TResults&, TResults&) {
         // Read first, so that the days are held, then changed from the root.
         J.HoldDays();
         for (TDataNode* root : J.Roots()) root->SetDays(12);
       }},
  };
}

// RootCombinations, then AOwnCases, each on fresh results of J, Q and S in each of the first AForms forms: the
// receivers' (J and S) from bit 0, the sources' (Q) from bit 1. Then every results' ExpectSameAsNodes.
template <class TResults>
void ExpectCombinationsAsNodes(const std::vector<TCombinationCase<TResults>>& AOwnCases = {}, int AForms = 4,
                               double AQuarterStart = Day(2023, 12, 20)) {
  std::vector<TCombinationCase<TResults>> cases = RootCombinations<TResults>();
  cases.insert(cases.end(), AOwnCases.begin(), AOwnCases.end());
  for (const auto& c : cases)
    for (int form = 0; form < AForms; ++form) {
      SCOPED_TRACE(testing::Message() << c.Name << ", form " << form);
      TPeriodList list(nullptr);
      TPeriod& january = AddTestPeriod(list, Day(2024, 1, 1), Day(2024, 1, 31));
      TPeriod& quarter = AddTestPeriod(list, AQuarterStart, Day(2024, 3, 31));
      list.GetAll().AddPointer(&january);
      list.GetAll().UpdateDays();
      TResults j(&january), q(&quarter), both(&list.GetAll());
      j.Fill(123.4f, form & 1);
      q.Fill(987.6f, form & 2);
      both.Fill(55.5f, form & 1);
      c.Apply(j, q, both);
      for (TResults* results : {&j, &q, &both}) results->ExpectSameAsNodes();
    }
}
