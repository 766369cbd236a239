/*
 * Tests the credential store on the desktop's Secret Service, and the fall back to the session
 * store when no bus can be reached. Both tests skip themselves unless the environment variable set
 * for the private bus is present, so an ordinary run does not touch a user's keyring.
 */
#include "platform/credentials/secret_service_store.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// Run by scripts/secret_service_test.sh under a private session bus with a keyring of its own.
TEST(SecretServiceStore, WritesReadsOverwritesAndErasesAcrossStoreObjects) {
  if (!std::getenv("TOVREL_SECRET_SERVICE")) GTEST_SKIP() << "run through scripts/secret_service_test.sh";
  auto first = TSecretServiceStore::Connect();
  ASSERT_NE(first, nullptr) << "no Secret Service answered";
  EXPECT_TRUE(first->GetPersistent());
  EXPECT_TRUE(MakeProgramCredentialStore()->GetPersistent()) << "the program's store is the desktop's";
  // Clears what an earlier run may have left, so the next read starts from a known state.
  first->Erase("proxy-password");
  EXPECT_FALSE(first->Read("proxy-password"));
  EXPECT_TRUE(first->Write("proxy-password", "one"));
  EXPECT_EQ(first->Read("proxy-password").value_or(""), "one");
  EXPECT_TRUE(first->Write("proxy-password", "two"));
  // A separate connection sees the value, so it comes from the service and not from the first
  // object's memory.
  auto second = TSecretServiceStore::Connect();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Read("proxy-password").value_or(""), "two");
  second->Erase("proxy-password");
  EXPECT_FALSE(first->Read("proxy-password"));
}

TEST(SecretServiceStore, WithoutASessionBusThereIsNone) {
  if (!std::getenv("TOVREL_SECRET_SERVICE")) GTEST_SKIP() << "run through scripts/secret_service_test.sh";
  // Copied into strings, because the pointers from getenv may no longer hold after the variables
  // are changed.
  const std::string address = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
  const std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // A bus library may also look for the bus socket in this folder, so clearing the address alone
  // would not be enough.
  setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
  EXPECT_EQ(TSecretServiceStore::Connect(), nullptr);
  EXPECT_FALSE(MakeProgramCredentialStore()->GetPersistent()) << "the program's store is the session store";
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

}  // namespace
