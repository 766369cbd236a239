#pragma once

#include <functional>
#include <string>

class TCloudConnect;
class THttpClient;

// One call to the cloud service in the connection's order, for an online connection: the busy cursor for its length,
// redirects followed, the request's content type (and, when given, the accepted type) set, then ASend, which
// authenticates, sets the path, sends and answers whether the call succeeded. An error raised on the way becomes the
// connection's ErrMessage and fails the call. A failed call shows the connection's error dialog once (which takes
// the session offline). Answers the call's success.
bool CloudCall(TCloudConnect& AConnect, const std::string& AContentType, const std::function<bool()>& ASend,
               const char* AAcceptType = nullptr);

// Sets the request header AName (letter case ignored) to AValue: the first one of that name takes the value and later
// ones go; without one it is appended. A header set this way goes once, whatever was added before.
void SetRequestHeader(THttpClient& AClient, const std::string& AName, const std::string& AValue);
