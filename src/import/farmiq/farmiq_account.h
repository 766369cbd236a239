#pragma once

#include <string>

class TFarm;
class TImportUserID;

// The password of a farm's FarmIQ account is a secret of an outside service, and farm files travel (to consultants,
// to the cloud): it lives in the credential store under "farmiq-password-<cloud farm id>-<cloud user id>", never in
// the account's Password field. A password still in that field (from an older file) is moved into the store and the
// field emptied, the next time it is read or set here.

std::string FarmIQPasswordKey(const TFarm& AFarm, const TImportUserID& AAccount);
// The account's password: one left in the account's field is used and moved into the store (the field emptied once
// the store keeps it); otherwise the store's, empty when it holds none.
std::string FarmIQPassword(const TFarm& AFarm, TImportUserID& AAccount);
// Keeps APassword in the store and empties the account's field; false when the store did not keep it (the field is
// then left as it was).
bool SetFarmIQPassword(const TFarm& AFarm, TImportUserID& AAccount, const std::string& APassword);
