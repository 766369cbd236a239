#pragma once

#include <cstdint>
#include <string>

// What the application log, the identity stamps and the notes read of the cloud connection: plain reads with no side
// effect. The cloud data implements it; the readers hold it by pointer and do not own it.
class TCloudStatus {
public:
  virtual ~TCloudStatus() = default;
  // True when the connection's offline flag or its training flag is set.
  virtual bool GetOffline() const = 0;
  // True while the session is offline only because it waits for the user to sign in or choose to work offline:
  // nothing is sent meanwhile, but the user has not chosen to be offline.
  virtual bool GetAwaitingSignIn() const = 0;
  // The signed-in user's numeric id; 0 until the program sets it after sign-in.
  virtual int32_t GetUserID() const = 0;
  // The signed-in account's user name (UTF-8); empty while no one is signed in.
  virtual std::string GetUserName() const = 0;
};

// The cloud connection of the program, which the set of open farms installs at start-up (nullptr when there is none,
// as in tests and the console tool); identity stamps take the signed-in user from it, new notes their author. Not
// owned.
TCloudStatus* GetCloudStatus();
void SetCloudStatus(TCloudStatus* AStatus);
