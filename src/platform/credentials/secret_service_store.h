#pragma once

#include <memory>

#include "platform/credentials/credential_store.h"

// Secrets in the desktop's Secret Service (GNOME Keyring, KWallet...) over the session bus, through libsecret: the
// schema "org.tovrel.Quenlar.Credential" with the one attribute "key", in the default collection. They outlive the
// program. A failed call reads as no secret, or a write not kept.
class TSecretServiceStore : public TCredentialStore {
public:
  std::optional<std::string> Read(const std::string& AKey) override;
  bool Write(const std::string& AKey, const std::string& ASecret) override;
  void Erase(const std::string& AKey) override;
  bool GetPersistent() const override { return true; }

  // A store when a session bus is there and a Secret Service answers on it; none otherwise.
  static std::unique_ptr<TSecretServiceStore> Connect();
};
