#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/online/cloud_help.h"

// A help set with a local folder set by hand; it records its updates and searches and answers Results, or fails
// with SearchError.
class TFakeCloudHelpModule : public TCloudHelpModule {
public:
  std::string LocalPath() const override { return Path; }
  void UpdateIfNeeded() override {
    if (OnUpdate) OnUpdate();
    ++Updates;
  }
  const TSearchResultList& SearchOnServer(const std::string& AText) override {
    Searches.push_back(AText);
    if (!SearchError.empty()) throw std::runtime_error(SearchError);
    Results.SearchTerm = AText;
    return Results;
  }

  std::string Path;
  int Updates = 0;
  std::vector<std::string> Searches;
  TSearchResultList Results;
  std::string SearchError;  // when set, the search fails with this message
  std::function<void()> OnUpdate;
};

// The program's two help sets, installed for the fake's lifetime.
class TFakeCloudHelp : public TCloudHelp {
public:
  TFakeCloudHelp() { SetCloudHelp(this); }
  ~TFakeCloudHelp() override { SetCloudHelp(nullptr); }
  TFakeCloudHelp(const TFakeCloudHelp&) = delete;
  TFakeCloudHelp& operator=(const TFakeCloudHelp&) = delete;

  TCloudHelpModule& Main() override { return MainSet; }
  TCloudHelpModule& Cloud() override { return CloudSet; }
  void RefreshCSSFiles() override { ++CSSRefreshes; }

  TFakeCloudHelpModule MainSet;
  TFakeCloudHelpModule CloudSet;
  int CSSRefreshes = 0;
};
