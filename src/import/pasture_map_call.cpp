/*
 * Sends one authorised GET and answers with text whatever happens: the body for a status from 200
 * to 299, the status line for another status, and the error text when the request did not complete
 * or a standard exception was thrown.
 */
#include "import/pasture_map_call.h"

#include <exception>

#include "cloud/cloud_text.h"
#include "common/app/cloud_address.h"
#include "common/app/tovrel_persist.h"
#include "platform/net/http_client.h"

std::string PastureMapGo(THttpClient& AClient) {
  try {
    TTovrelPersist* store = FindPersist();
    // The built-in login and address serve only when there is no settings store.
    const std::string login = store ? store->GetAsString("PastureMapLogin") : std::string(kPastureMapLogin);
    std::string url = store ? store->GetAsString("PastureMapURL") : std::string(kPastureMapURL);
    while (!url.empty() && url.back() == '/') url.pop_back();
    AClient.ClearHeaders();
    AClient.AddHeader("Authorization", "Basic " + EncodeBase64(login));
    AClient.AddHeader("PreAuthenticate", "true");
    const THttpReply reply = AClient.Send("GET", url + "/v1/user", std::nullopt);
    if (!reply.Completed) return reply.ErrorKind + reply.ErrorMessage;
    if (reply.StatusCode < 200 || reply.StatusCode > 299) return reply.StatusLine;
    return reply.Body;
  } catch (const std::exception& e) {
    return e.what();
  }
}
