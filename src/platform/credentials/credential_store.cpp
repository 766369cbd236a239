/*
 * Picks the store for secrets and implements the one in memory. An installed store wins at each
 * call; otherwise the program's own is built once and kept. gMutex guards that choice, while each
 * session store guards its map with its own lock.
 */
#include "platform/credentials/credential_store.h"

#include <memory>

#include "platform/credentials/secret_service_store.h"

namespace {

std::mutex gMutex;
// Not owned: it must stay alive while it is installed.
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
  // Built with gMutex held, so other callers wait until the desktop's service has answered or
  // failed.
  static const std::unique_ptr<TCredentialStore> store = MakeProgramCredentialStore();  // chosen once
  return *store;
}

std::unique_ptr<TCredentialStore> MakeProgramCredentialStore() {
  if (auto desktop = TSecretServiceStore::Connect()) return desktop;
  return std::make_unique<TSessionCredentialStore>();
}

void SetCredentialStore(TCredentialStore* AStore) {
  std::lock_guard lock(gMutex);
  gInstalled = AStore;
}
