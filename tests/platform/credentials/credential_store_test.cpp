/*
 * Checks the store that keeps secrets only for the session, where a second write replaces the
 * first, and how a store is installed for the whole program.
 */
#include "platform/credentials/credential_store.h"

#include <gtest/gtest.h>

namespace {

TEST(SessionCredentialStore, KeepsSecretsForItsLifetimeOnly) {
  TSessionCredentialStore store;
  EXPECT_FALSE(store.GetPersistent());
  EXPECT_FALSE(store.Read("proxy-password"));
  EXPECT_TRUE(store.Write("proxy-password", "one"));
  EXPECT_TRUE(store.Write("proxy-password", "two"));
  EXPECT_EQ(store.Read("proxy-password").value_or(""), "two");
  store.Erase("proxy-password");
  EXPECT_FALSE(store.Read("proxy-password"));
}

TEST(SessionCredentialStore, IsTheProgramsStoreUntilAnotherIsInstalled) {
  TSessionCredentialStore mine;
  SetCredentialStore(&mine);
  EXPECT_EQ(&GetCredentialStore(), &mine);
  // Null brings back the built-in store, and must be set before mine goes out of scope.
  SetCredentialStore(nullptr);
  EXPECT_NE(&GetCredentialStore(), &mine);
  EXPECT_FALSE(GetCredentialStore().GetPersistent());
}

}  // namespace
