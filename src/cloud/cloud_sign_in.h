#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The stored sign-in of one service database: the user id and token, kept in the credential store under
// "cloud-sign-in-<database>" as "<user id>:<token>" and read back by splitting at the first colon (a token may hold
// colons). An entry whose user id is not a whole number above 0, or whose token is empty, reads as none.
class TCloudSignIn {
public:
  struct TEntry {
    int32_t UserID = 0;
    std::string Token;
  };

  static std::optional<TEntry> Load(int32_t ATargetDB);
  static bool Store(int32_t ATargetDB, int32_t AUserID, const std::string& AToken);
  static void Forget(int32_t ATargetDB);

  static std::string Key(int32_t ATargetDB) { return "cloud-sign-in-" + std::to_string(ATargetDB); }
};
