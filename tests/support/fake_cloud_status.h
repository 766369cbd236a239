/*
 * Keeps the connection state in independent fields that setters write and getters return, so
 * setting a user leaves the offline flag as it was.
 */
#pragma once

#include <string>
#include <utility>

#include "common/app/cloud_status.h"

// A cloud connection state set by hand.
class TFakeCloudStatus : public TCloudStatus {
public:
  bool GetOffline() const override { return FOffline; }
  // Fixed: no setter can make this fake await sign-in.
  bool GetAwaitingSignIn() const override { return false; }
  int32_t GetUserID() const override { return FUserID; }
  std::string GetUserName() const override { return FUserName; }
  void SetOffline(bool AOffline) { FOffline = AOffline; }
  void SetUserID(int32_t AUserID) { FUserID = AUserID; }
  void SetUserName(std::string AUserName) { FUserName = std::move(AUserName); }

private:
  bool FOffline = false;
  int32_t FUserID = 0;
  std::string FUserName;
};
