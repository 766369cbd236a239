#pragma once

#include <string>

class THttpClient;

// The pasture-mapping service's test call: GET "<PastureMapURL>/v1/user" on AClient with the demonstration login of
// the setting "PastureMapLogin" as Basic authorisation ("Authorization" and "PreAuthenticate: true", each once: the
// custom headers are cleared first). Answers the reply body as it stands, or the client's error text (the status line
// for a refused request). The address goes over HTTPS; plain HTTP only to this computer, which the client enforces
// before it connects. The login is never logged or shown.
std::string PastureMapGo(THttpClient& AClient);
