/*
 * Wraps one request in the steps shared by cloud calls, and replaces a request header without
 * leaving duplicates.
 */
#include "cloud/cloud_call.h"

#include <exception>
#include <strings.h>

#include "cloud/cloud_connect.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"

bool CloudCall(TCloudConnect& AConnect, const std::string& AContentType, const std::function<bool()>& ASend,
               const char* AAcceptType) {
  TBusyCursorGuard busy;
  bool ok = false;
  try {
    // These settings are made before ASend runs, so ASend can still override them.
    THttpClientState& state = AConnect.HTTP().State();
    state.FollowRedirects = true;
    state.ContentType = AContentType;
    // Without a type the client keeps the one set earlier.
    if (AAcceptType) state.AcceptType = AAcceptType;
    ok = ASend();
  } catch (const std::exception& e) {
    AConnect.ErrMessage = e.what();
    ok = false;
  }
  if (!ok) AConnect.DisplayErrorMessage();
  return ok;
}

void SetRequestHeader(THttpClient& AClient, const std::string& AName, const std::string& AValue) {
  auto& headers = AClient.State().Headers;
  bool set = false;
  for (auto it = headers.begin(); it != headers.end();) {
    if (strcasecmp(it->first.c_str(), AName.c_str()) != 0) {
      ++it;
    } else if (!set) {
      it->second = AValue;
      set = true;
      ++it;
    } else {
      // Erase returns the next entry, so the iterator must not be advanced as well.
      it = headers.erase(it);
    }
  }
  if (!set) headers.emplace_back(AName, AValue);
}
