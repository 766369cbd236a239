#pragma once

#include <cstdint>
#include <string>

class THttpClient;

// The user's HTTP proxy: the five plain settings of section "GENERAL" ("UseProxy", "ProxyServer", "ProxyPort",
// "ProxyAuth", "ProxyUsername") and the password, which lives in the credential store under "proxy-password" and
// never in a settings file. Older versions kept a scrambled password in forms.ini ("Token1", "Token2"); its rules
// are not kept, so the first Load empties both keys and keeps no password from them.
//
// The set of open farms owns the one instance; the cloud connection applies it before every request.
class TProxy {
public:
  static constexpr const char* kPasswordKey = "proxy-password";

  bool UseProxy = false;
  bool Authenticate = false;
  std::string Server;
  std::string Username;
  int32_t Port = 0;

  bool GetLoaded() const { return FLoaded; }
  // Off, no server, user or port; Loaded stays.
  void Clear();
  // Reads the five settings (the defaults without a settings store) and empties the legacy keys; Loaded becomes true.
  void Load();
  // Writes the five settings; not the password.
  void Save() const;
  // The client's proxy from the fields (loading them first when not loaded): none unless UseProxy; the user name and
  // password only with Authenticate.
  void Apply(THttpClient& AClient);

  std::string GetPassword() const;
  // An empty password erases the stored one.
  void SetPassword(const std::string& APassword);

private:
  bool FLoaded = false;
};
