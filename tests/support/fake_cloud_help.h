#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/online/cloud_help.h"

// A help set with a local folder set by hand; it records its updates and searches and answers Results.
class TFakeCloudHelpModule : public TCloudHelpModule {
public:
  std::string LocalPath() const override { return Path; }
  void UpdateIfNeeded() override {
    if (OnUpdate) OnUpdate();
    ++Updates;
  }
  TSearchResultList SearchOnServer(const std::string& AText) override {
    Searches.push_back(AText);
    return Results;
  }

  std::string Path;
  int Updates = 0;
  std::vector<std::string> Searches;
  TSearchResultList Results;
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

  TFakeCloudHelpModule MainSet;
  TFakeCloudHelpModule CloudSet;
};
