#include "platform/credentials/credential_store.h"

#include <memory>

#include "platform/credentials/secret_service_store.h"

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
  std::lock_guard lock(gMutex);
  if (gInstalled) return *gInstalled;
  // Chosen once, at first use: the desktop's store when one answers, else this run's.
  static const std::unique_ptr<TCredentialStore> store = []() -> std::unique_ptr<TCredentialStore> {
    if (auto desktop = TSecretServiceStore::Connect()) return desktop;
    return std::make_unique<TSessionCredentialStore>();
  }();
  return *store;
}

void SetCredentialStore(TCredentialStore* AStore) {
  std::lock_guard lock(gMutex);
  gInstalled = AStore;
}
