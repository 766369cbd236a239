/*
 * Checks that a sign-in is kept per database number as one id:token secret in the credential
 * store, read back whole or not at all, and removed by Forget.
 */
#include "cloud/cloud_sign_in.h"

#include <gtest/gtest.h>

#include "platform/credentials/credential_store.h"
#include "support/fake_credential_store.h"

namespace {

TEST(CloudSignIn, StoresPerDatabaseAndReadsOnlyWholeEntries) {
  TFakeCredentialStore store;
  EXPECT_TRUE(TCloudSignIn::Store(0, 42, "abc"));
  EXPECT_EQ(store.Secrets.at("cloud-sign-in-0"), "42:abc");
  const auto read = TCloudSignIn::Load(0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->UserID, 42);
  EXPECT_EQ(read->Token, "abc");
  EXPECT_FALSE(TCloudSignIn::Load(2));
  // The entry splits at its first colon, so a token may contain more.
  store.Secrets["cloud-sign-in-1"] = "7:a:b";
  ASSERT_TRUE(TCloudSignIn::Load(1));
  EXPECT_EQ(TCloudSignIn::Load(1)->Token, "a:b");
  // The last ID overflows 32 bits.
  for (const char* entry : {"abc", ":abc", "0:abc", "x:abc", "42:", "-4:abc", "99999999999:abc"}) {
    SCOPED_TRACE(entry);
    store.Secrets["cloud-sign-in-3"] = entry;
    EXPECT_FALSE(TCloudSignIn::Load(3));
  }
  TCloudSignIn::Forget(0);
  EXPECT_FALSE(TCloudSignIn::Load(0));
  EXPECT_EQ(store.Secrets.count("cloud-sign-in-0"), 0u);
}

}  // namespace
