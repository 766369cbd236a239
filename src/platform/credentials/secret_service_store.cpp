/*
 * Keeps secrets through libsecret's blocking calls, each filed under one schema with the key as
 * its attribute. Connect finds out whether a service answers before a store is made. The store has
 * no state of its own, and each GError is freed here, leaving callers only a plain result.
 */
#include "platform/credentials/secret_service_store.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

namespace {

const SecretSchema& Schema() {
  // The entry with the null name ends the attribute list.
  static const SecretSchema schema = {"org.tovrel.Quenlar.Credential",
                                      SECRET_SCHEMA_NONE,
                                      {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return schema;
}

// A non-empty address is enough. Otherwise the socket is looked for in the runtime folder, e.g.
// /run/user/1000/bus; a check that fails counts as no bus instead of throwing.
bool SessionBusNamed() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtime && *runtime && std::filesystem::exists(std::string(runtime) + "/bus", ignored);
}

}  // namespace

std::optional<std::string> TSecretServiceStore::Read(const std::string& AKey) {
  GError* error = nullptr;
  // The last nullptr ends the attribute pairs. A null result covers both a missing secret and a
  // failed call.
  gchar* secret = secret_password_lookup_sync(&Schema(), nullptr, &error, "key", AKey.c_str(), nullptr);
  if (error) g_error_free(error);
  if (!secret) return std::nullopt;
  std::string result(secret);
  // The string belongs to libsecret and must go back through its own free function, after the copy
  // is made.
  secret_password_free(secret);
  return result;
}

bool TSecretServiceStore::Write(const std::string& AKey, const std::string& ASecret) {
  GError* error = nullptr;
  const std::string label = "Tovrel Quenlar: " + AKey;
  // An item already stored under the same key is replaced, not duplicated.
  const gboolean kept = secret_password_store_sync(&Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                   ASecret.c_str(), nullptr, &error, "key", AKey.c_str(), nullptr);
  if (error) g_error_free(error);
  return kept;
}

void TSecretServiceStore::Erase(const std::string& AKey) {
  GError* error = nullptr;
  secret_password_clear_sync(&Schema(), nullptr, &error, "key", AKey.c_str(), nullptr);
  if (error) g_error_free(error);
}

std::unique_ptr<TSecretServiceStore> TSecretServiceStore::Connect() {
  // Without a session bus GLib would try to start one: no desktop store then.
  if (!SessionBusNamed()) return nullptr;
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (error) g_error_free(error);
  if (!service) return nullptr;
  // Only the answer mattered, so the reference obtained here is given back.
  g_object_unref(service);
  return std::make_unique<TSecretServiceStore>();
}
