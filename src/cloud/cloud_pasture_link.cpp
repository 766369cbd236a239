/*
 * Forwards the pasture code's requests to the cloud data and to its connection, keeping no state
 * of its own besides the reference to TCloudData, which must outlive it. Redirects, headers, URL
 * and error message are all set on that one shared connection, so they must be in place before Get
 * sends the request.
 */
#include "cloud/cloud_pasture_link.h"

#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_help.h"
#include "platform/net/http_client.h"

std::string TCloudPastureLink::GetLocalHelpPath() const { return FData.GetHelp().Main().LocalPath(); }

bool TCloudPastureLink::LoadRecordsFromServer() { return FData.LoadRecordsFromServer(); }

bool TCloudPastureLink::UpdateFromRecords() { return FData.UpdateFromRecords(); }

std::vector<TPastureCloud::TCloudFarm> TCloudPastureLink::GetFarms() const {
  std::vector<TPastureCloud::TCloudFarm> farms;
  const TCloudFarmList& list = FData.GetFarms();
  // The result is a separate vector in list order, with no farm filtered out.
  for (int i = 0; i < list.GetCount(); ++i) farms.push_back({list.GetFarm(i)->GetID(), list.GetFarm(i)->GetName()});
  return farms;
}

void TCloudPastureLink::Authenticate() { FData.GetConnect()->Authenticate(); }

void TCloudPastureLink::SetFollowRedirects(bool AValue) { FData.GetConnect()->HTTP().State().FollowRedirects = AValue; }

// The leading :: reaches the free function; without it the name would find this two-argument
// member and not compile.
void TCloudPastureLink::SetRequestHeader(const std::string& AName, const std::string& AValue) {
  ::SetRequestHeader(FData.GetConnect()->HTTP(), AName, AValue);
}

void TCloudPastureLink::SetURL(const std::string& APath) { FData.GetConnect()->URL = APath; }

bool TCloudPastureLink::Get(std::string& AReply) {
  TCloudConnect& connect = *FData.GetConnect();
  // OK() is asked only when Get1 itself succeeded.
  return connect.Get1(AReply) && connect.OK();
}

std::string TCloudPastureLink::GetErrorMessage() const { return FData.GetConnect()->ErrMessage; }

void TCloudPastureLink::SetErrorMessage(const std::string& AMessage) { FData.GetConnect()->ErrMessage = AMessage; }

void TCloudPastureLink::DisplayErrorMessage() { FData.GetConnect()->DisplayErrorMessage(); }
