/*
 * Checks where the FarmIQ password is kept: in the credential store, under a key made of the cloud
 * farm id and the user id. The farm's import account holds a password just until it is first read,
 * when the read itself moves it to the store. The status double must be installed before the
 * account is asked for, as it supplies the user.
 */
#include "import/farmiq/farmiq_account.h"

#include <string>

#include <gtest/gtest.h>

#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "common/app/cloud_status.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_status.h"
#include "support/fake_credential_store.h"

namespace {

class FarmIQAccountTest : public ::testing::Test {
protected:
  FarmIQAccountTest() {
    SetCloudStatus(&FStatus);
    FStatus.SetUserID(42);
    FFarm.GetCloud().SetFarmID(6538);
  }
  // FStatus dies with the fixture, so the global pointer to it is cleared first.
  ~FarmIQAccountTest() override { SetCloudStatus(nullptr); }

  TFakeClock FClock{45000.5};
  TFakeCloudStatus FStatus;
  TFakeCredentialStore FStore;
  TFarm FFarm{nullptr};
};

TEST_F(FarmIQAccountTest, ThePasswordLivesInTheStoreAndNeverInTheFarm) {
  TImportUserID& account = FFarm.GetImport().Current();
  EXPECT_EQ(FarmIQPasswordKey(FFarm, account), "farmiq-password-6538-42");
  EXPECT_EQ(FarmIQPassword(FFarm, account), "") << "nothing kept yet";
  ASSERT_TRUE(SetFarmIQPassword(FFarm, account, "p<w&'"));
  EXPECT_EQ(FStore.Secrets["farmiq-password-6538-42"], "p<w&'");
  EXPECT_EQ(account.GetPassword(), "");
  EXPECT_EQ(FarmIQPassword(FFarm, account), "p<w&'");
  TMemoryStream saved;
  FFarm.GetImport().WriteStream2(saved);
  EXPECT_EQ(saved.AsString().find("p<w"), std::string::npos) << "the farm's stored form holds no password";
}

TEST_F(FarmIQAccountTest, APasswordFromAnOlderFileMovesIntoTheStore) {
  TImportUserID& account = FFarm.GetImport().Current();
  account.SetPassword("old secret");
  EXPECT_EQ(FarmIQPassword(FFarm, account), "old secret");
  EXPECT_EQ(account.GetPassword(), "") << "the field is emptied once the store keeps it";
  EXPECT_EQ(FStore.Secrets["farmiq-password-6538-42"], "old secret");
  EXPECT_EQ(FarmIQPassword(FFarm, account), "old secret");
  // Another user means another account and key, so the secret kept for user 42 is not found.
  FStatus.SetUserID(43);
  EXPECT_EQ(FarmIQPassword(FFarm, FFarm.GetImport().Current()), "") << "each cloud user has an account of his own";
}

}  // namespace
