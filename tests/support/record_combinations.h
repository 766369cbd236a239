#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "model/periods/period.h"
#include "model/periods/period_list.h"
#include "support/period_builder.h"

// Checks a result record that keeps some of its children's values in itself against the same children as nodes.
// TResults is the results of one period or set: built from its parent, it holds the record under a root of its own
// (Root) and beside it the nodes (Want); Fill(base, nodes) writes every value, different and not round, into both,
// the record's through its nodes when nodes is true and by value otherwise; ExpectSameAsNodes() compares them.
//
// Each combination a period list makes is applied to the roots of a period (January), a period that contains it
// (AQuarterStart to 31 March) and a set holding January, with the receivers and the sources each in either form, and
// every record must then answer as its nodes, to the bit. AReadBelow reads something below a January record and its
// nodes, so that days set from the root must be passed down.
template <class TResults>
void ExpectCombinationsAsTheNodes(double AQuarterStart, const std::function<void(TResults&)>& AReadBelow) {
  using TOperation = std::function<void(TResults& AJanuary, TResults& AQuarter, TResults& ABoth)>;
  const struct {
    const char* name;
    TOperation apply;
  } kOperations[] = {
      {"add a containing period into a period",
       [](TResults& J, TResults& Q, TResults&) {
         J.Root.AddFrom(Q.Root);
         J.Want.AddFrom(Q.Want);
       }},
      {"add a period into a set",
       [](TResults& J, TResults&, TResults& S) {
         S.Root.AddFrom(J.Root);
         S.Want.AddFrom(J.Want);
       }},
      {"adjacent periods into a set",
       [](TResults& J, TResults& Q, TResults& S) {
         S.Root.AddAdjacent(J.Root, true, false);
         S.Root.AddAdjacent(Q.Root, false, true);
         S.Want.AddAdjacent(J.Want, true, false);
         S.Want.AddAdjacent(Q.Want, false, true);
       }},
      {"copy a period",
       [](TResults& J, TResults& Q, TResults&) {
         J.Root.CopyFrom(Q.Root);
         J.Want.CopyFrom(Q.Want);
       }},
      {"keep the first days",
       [](TResults&, TResults& Q, TResults&) {
         Q.Root.KeepFirst(40);
         Q.Want.KeepFirst(40);
       }},
      {"keep the last days",
       [](TResults& J, TResults&, TResults&) {
         J.Root.KeepLast(9);
         J.Want.KeepLast(9);
       }},
      {"scale",
       [](TResults& J, TResults&, TResults&) {
         J.Root.ScaleBy(0.37f);
         J.Want.ScaleBy(0.37f);
       }},
      {"clear",
       [](TResults& J, TResults&, TResults&) {
         J.Root.Clear();
         J.Want.Clear();
       }},
      {"new days",
       [&](TResults& J, TResults&, TResults&) {
         AReadBelow(J);
         J.Root.SetDays(12);
         J.Want.SetDays(12);
       }},
  };
  for (const auto& op : kOperations)
    for (int form = 0; form < 4; ++form) {
      SCOPED_TRACE(testing::Message() << op.name << ", form " << form);
      TPeriodList list(nullptr);
      TPeriod& january = AddTestPeriod(list, Day(2024, 1, 1), Day(2024, 1, 31));
      TPeriod& quarter = AddTestPeriod(list, AQuarterStart, Day(2024, 3, 31));
      list.GetAll().AddPointer(&january);
      list.GetAll().UpdateDays();
      TResults j(&january), q(&quarter), both(&list.GetAll());
      // The receivers' form from bit 0, the sources' from bit 1.
      j.Fill(123.4f, form & 1);
      q.Fill(987.6f, form & 2);
      both.Fill(55.5f, form & 1);
      op.apply(j, q, both);
      for (TResults* results : {&j, &q, &both}) results->ExpectSameAsNodes();
    }
}
