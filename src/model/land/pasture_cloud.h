#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the growth library asks of the cloud service: the connection that fetches a farm's pasture history, the
// cloud data's list of the user's farms, and the local folder of the help content (where "pgr.lib" lies). The cloud
// layer implements it; the library holds it by pointer and does not own it. Whether the connection is offline is
// read from the installed cloud status (common/app/cloud_status.h), not from here.
class TPastureCloud {
public:
  struct TCloudFarm {
    int32_t ID = 0;
    std::string Name;
  };

  virtual ~TPastureCloud() = default;

  // The local folder of the help content; empty when there is none.
  virtual std::string GetLocalHelpPath() const = 0;

  // The cloud data: loads the user's farm records from the server (false on failure), then updates itself from them
  // (false on failure); its farms in order.
  virtual bool LoadRecordsFromServer() = 0;
  virtual bool UpdateFromRecords() = 0;
  virtual std::vector<TCloudFarm> GetFarms() const = 0;

  // The connection: signs in, follows redirects, takes request headers and the request path (relative to the
  // service's address), and GETs it: true on success, with the reply's body in AReply. Errors may also be raised as
  // exceptions; the caller catches them and stores their message.
  virtual void Authenticate() = 0;
  virtual void SetFollowRedirects(bool AValue) = 0;
  virtual void SetRequestHeader(const std::string& AName, const std::string& AValue) = 0;
  virtual void SetURL(const std::string& APath) = 0;
  virtual bool Get(std::string& AReply) = 0;
  virtual std::string GetErrorMessage() const = 0;
  virtual void SetErrorMessage(const std::string& AMessage) = 0;
  // Shows the connection's error message to the user.
  virtual void DisplayErrorMessage() = 0;
};
