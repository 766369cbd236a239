/*
 * Takes the place of the import's dialogs: each question adds an entry to Asked in call order and
 * is answered from DateRangeOK, Match or Answer. The other recorded fields hold just the latest
 * call's values.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "import/farmiq/farmiq_dialogs.h"

// Answers the import's questions as a test tells it and records what was asked; installed for its lifetime.
class TFakeFarmIQDialogs : public TFarmIQDialogs {
public:
  TFakeFarmIQDialogs() { SetFarmIQDialogs(this); }
  // Clears the installed dialogs instead of restoring earlier ones, so the lifetimes of two fakes
  // must not overlap.
  ~TFakeFarmIQDialogs() override { SetFarmIQDialogs(nullptr); }
  TFakeFarmIQDialogs(const TFakeFarmIQDialogs&) = delete;
  TFakeFarmIQDialogs& operator=(const TFakeFarmIQDialogs&) = delete;

  bool AskDateRange(const std::string& ACaption, double AEarliest, double ALatest, double& AStart,
                    double& AEnd) override {
    Asked.push_back(ACaption);
    // AStart and AEnd arrive holding the proposal and are left unchanged, so with DateRangeOK set
    // the proposed range is the one accepted.
    ProposedStart = AStart;
    ProposedEnd = AEnd;
    Earliest = AEarliest;
    Latest = ALatest;
    return DateRangeOK;
  }
  bool MatchMobs(TFarm& AFarm, bool, int AAge, TImportMobList& AList, bool& AAnyChanges) override {
    Asked.push_back("match " + std::to_string(AAge));
    // Cleared first, so it stays false unless Match sets it, also when no Match is given.
    AAnyChanges = false;
    return Match ? Match(AFarm, AAge, AList, AAnyChanges) : false;
  }
  TSummary Summary(bool AAnyChanges, const std::string& AText1, const std::string& AText2, bool AAny) override {
    Asked.push_back("summary");
    SummaryAnyChanges = AAnyChanges;
    Text1 = AText1;
    Text2 = AText2;
    Any = AAny;
    return Answer;
  }

  bool DateRangeOK = true;
  double ProposedStart = 0, ProposedEnd = 0, Earliest = 0, Latest = 0;
  std::function<bool(TFarm&, int, TImportMobList&, bool&)> Match;
  TSummary Answer{true, false};
  std::vector<std::string> Asked;
  bool SummaryAnyChanges = false;
  std::string Text1, Text2;
  bool Any = false;
};
