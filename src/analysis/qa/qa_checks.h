#pragma once

#include <string>

class TQAInput;
class TQAIssueList;

// The plan quality checks: each step reads the plan through the input and adds its issues to the list through
// AddIssue, one per object and kind (one per offending supplement, block or event for the kinds 4, 34 and 35-40).
// Run calls the steps in this order; within a step issues follow the objects' order and, for one object, their
// ordinals. The monitoring checks (0, 13-18, 24-29) run only when the input's farm is monitoring. Holds references
// only; nothing is thrown.
class TQAChecks {
public:
  TQAChecks(TQAInput& AInput, TQAIssueList& AList);

  void Run();

  void CheckPasture();      // 0 1 2 3
  void CheckCropArea();     // 34
  void CheckSupplements();  // 4, then 5
  void CheckShearing();     // 6
  void CheckLiveWeights();  // 7 for all mobs, then 8-12 for all mobs, then 13 for all mobs
  void CheckSales();        // 14 15 16
  void CheckPurchases();    // 17 18
  void CheckTransfers();    // 19 20 21, then 35-40
  void CheckGrazing();      // 22 or 33
  void CheckMatings();      // 23 for all mobs, then 24-26 per mob, then 27-29 per mob
  void CheckIncome();       // 30 31 or 32

private:
  // A mating module's month is not after the current month; nothing is without a current month.
  bool Past(int AMonthCode) const;

  TQAInput& FInput;
  TQAIssueList& FList;
  bool FMonitoring;
  int FCurrentCode;  // 0 when none is set
  std::string FPlanName;
};
