/*
 * Keeps a farm account's password in the credential store under a key built from both ids, so a
 * change to the key's form would cut off every password already stored.
 */
#include "import/farmiq/farmiq_account.h"

#include "model/links/import_user_id.h"
#include "model/core/farm.h"
#include "platform/credentials/credential_store.h"

std::string FarmIQPasswordKey(const TFarm& AFarm, const TImportUserID& AAccount) {
  return "farmiq-password-" + std::to_string(AFarm.GetCloudFarmID()) + "-" + std::to_string(AAccount.GetUserID());
}

std::string FarmIQPassword(const TFarm& AFarm, TImportUserID& AAccount) {
  const std::string inField = AAccount.GetPassword();
  if (!inField.empty()) {
    SetFarmIQPassword(AFarm, AAccount, inField);
    return inField;
  }
  return GetCredentialStore().Read(FarmIQPasswordKey(AFarm, AAccount)).value_or("");
}

bool SetFarmIQPassword(const TFarm& AFarm, TImportUserID& AAccount, const std::string& APassword) {
  if (!GetCredentialStore().Write(FarmIQPasswordKey(AFarm, AAccount), APassword)) return false;
  // Only reached once the store has kept the password, so a failed write leaves the field's copy.
  if (!AAccount.GetPassword().empty()) AAccount.SetPassword("");
  return true;
}
