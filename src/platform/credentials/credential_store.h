#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Where the program keeps secrets (the proxy password, the cloud sign-in): never in a settings file.
class TCredentialStore {
public:
  virtual ~TCredentialStore() = default;
  virtual std::optional<std::string> Read(const std::string& AKey) = 0;
  // True when the secret is kept.
  virtual bool Write(const std::string& AKey, const std::string& ASecret) = 0;
  virtual void Erase(const std::string& AKey) = 0;
  // True when what it keeps outlives the program's run.
  virtual bool GetPersistent() const = 0;
};

// Secrets in memory, for this run only: the store where the desktop offers none.
class TSessionCredentialStore : public TCredentialStore {
public:
  std::optional<std::string> Read(const std::string& AKey) override;
  bool Write(const std::string& AKey, const std::string& ASecret) override;
  void Erase(const std::string& AKey) override;
  bool GetPersistent() const override { return false; }

private:
  std::mutex FMutex;
  std::map<std::string, std::string> FSecrets;
};

// The program's store: the one installed, else the one chosen at first use, the desktop's Secret Service store when
// one answers (TSecretServiceStore) and a session store otherwise. SetCredentialStore(nullptr) goes back to that.
TCredentialStore& GetCredentialStore();
// The store GetCredentialStore chooses at its first use: the desktop's when one answers, else a session store.
std::unique_ptr<TCredentialStore> MakeProgramCredentialStore();
void SetCredentialStore(TCredentialStore* AStore);
