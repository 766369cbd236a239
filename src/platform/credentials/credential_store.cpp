#include "platform/credentials/credential_store.h"

#include <memory>

namespace {

std::mutex gMutex;
TCredentialStore* gInstalled = nullptr;

}  // namespace

std::optional<std::string> TSessionCredentialStore::Read(const std::string& AKey) {
  std::lock_guard lock(FMutex);
  const auto found = FSecrets.find(AKey);
  if (found == FSecrets.end()) return std::nullopt;
  return found->second;
}

bool TSessionCredentialStore::Write(const std::string& AKey, const std::string& ASecret) {
  std::lock_guard lock(FMutex);
  FSecrets[AKey] = ASecret;
  return true;
}

void TSessionCredentialStore::Erase(const std::string& AKey) {
  std::lock_guard lock(FMutex);
  FSecrets.erase(AKey);
}

TCredentialStore& GetCredentialStore() {
  static TSessionCredentialStore session;
  std::lock_guard lock(gMutex);
  return gInstalled ? *gInstalled : session;
}

void SetCredentialStore(TCredentialStore* AStore) {
  std::lock_guard lock(gMutex);
  gInstalled = AStore;
}
