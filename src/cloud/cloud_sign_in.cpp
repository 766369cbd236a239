/*
 * Saves, reads back and erases the sign-in of a service database as one credential string. The key
 * is built from the database number, so sign-ins of different databases stay apart.
 */
#include "cloud/cloud_sign_in.h"

#include "common/number_format.h"
#include "platform/credentials/credential_store.h"

std::optional<TCloudSignIn::TEntry> TCloudSignIn::Load(int32_t ATargetDB) {
  const std::optional<std::string> stored = GetCredentialStore().Read(Key(ATargetDB));
  if (!stored) return std::nullopt;
  const size_t colon = stored->find(':');
  if (colon == std::string::npos) return std::nullopt;
  TEntry entry;
  const std::string user = stored->substr(0, colon);
  // The digit test turns away "+5" and " 5" before parsing, which leaves overflow, such as
  // 3000000000, and zero to the later tests.
  if (user.empty() || user.find_first_not_of("0123456789") != std::string::npos ||
      !TryParseInt32(user, entry.UserID) || entry.UserID <= 0)
    return std::nullopt;
  entry.Token = stored->substr(colon + 1);
  if (entry.Token.empty()) return std::nullopt;
  return entry;
}

bool TCloudSignIn::Store(int32_t ATargetDB, int32_t AUserID, const std::string& AToken) {
  return GetCredentialStore().Write(Key(ATargetDB), std::to_string(AUserID) + ":" + AToken);
}

void TCloudSignIn::Forget(int32_t ATargetDB) { GetCredentialStore().Erase(Key(ATargetDB)); }
