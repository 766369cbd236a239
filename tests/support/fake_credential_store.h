/*
 * Keeps secrets in memory in place of a real store, and logs changes so a test can check which
 * keys were written or erased, and in what order.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/credentials/credential_store.h"

// A store in a map that records every write and erase, installed for its lifetime.
class TFakeCredentialStore : public TCredentialStore {
public:
  TFakeCredentialStore() { SetCredentialStore(this); }
  ~TFakeCredentialStore() override { SetCredentialStore(nullptr); }
  TFakeCredentialStore(const TFakeCredentialStore&) = delete;
  TFakeCredentialStore& operator=(const TFakeCredentialStore&) = delete;

  std::optional<std::string> Read(const std::string& AKey) override {
    const auto found = Secrets.find(AKey);
    if (found == Secrets.end()) return std::nullopt;
    return found->second;
  }
  bool Write(const std::string& AKey, const std::string& ASecret) override {
    Calls.push_back("write " + AKey);
    Secrets[AKey] = ASecret;
    return true;
  }
  // Logged even when the key is absent; reads are not logged.
  void Erase(const std::string& AKey) override {
    Calls.push_back("erase " + AKey);
    Secrets.erase(AKey);
  }
  bool GetPersistent() const override { return true; }

  // Public, so a test can fill it without adding to Calls.
  std::map<std::string, std::string> Secrets;
  std::vector<std::string> Calls;
};
