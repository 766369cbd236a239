#include <benchmark/benchmark.h>

#include <string>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_record_list.h"
#include "support/farm_set_env.h"

namespace {

// A listing of AFarms farms with AModels models each, as the service writes it.
std::string MergeListing(int AFarms, int AModels) {
  std::string text =
      "<ArrayOfFarmDto xmlns=\"http://schemas.datacontract.org/2004/07/Tovrel.Cloud\" "
      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">";
  for (int f = 0; f < AFarms; ++f) {
    text += "<FarmDto><Active>true</Active><CreatedBy>42</CreatedBy><CreatedOn>2021-06-01T09:30:00</CreatedOn>"
            "<EstArea>512.5</EstArea><FarmID>" + std::to_string(1000 + f) + "</FarmID><FarmName>Farm " +
            std::to_string(f) + "</FarmName><GSTNumber i:nil=\"true\"/><IsReal>true</IsReal>"
            "<IsTarnwick>false</IsTarnwick><Models>";
    for (int m = 0; m < AModels; ++m)
      text += "<ModelDto><CheckedOutDate>2024-03-02T08:00:00</CheckedOutDate><CheckedOutName>Bob Smith"
              "</CheckedOutName><CheckedOutUser>55</CheckedOutUser><FolderName>" +
              std::string(m == 0 ? "Monitoring" : m < 4 ? "Plans" : "Scenarios") + "</FolderName><IsMonitoring>" +
              std::string(m == 0 ? "true" : "false") + "</IsMonitoring><Locked>true</Locked><ModelID>" +
              std::to_string(f * 100 + m) + "</ModelID><ModelName>Scenario " + std::to_string(m) +
              "</ModelName><ModifiedDate>2024-02-20T16:05:12.250</ModifiedDate><ModifiedName>Ann Lee</ModifiedName>"
              "<MonthCode>202402</MonthCode><StatusId>1</StatusId></ModelDto>";
    text += "</Models><PriceFileCode>3</PriceFileCode><RegionID>305</RegionID><RoleID>2</RoleID>"
            "<SubscriptionID>4</SubscriptionID><UserName>Ann Lee</UserName></FarmDto>";
  }
  return text + "</ArrayOfFarmDto>";
}

// The merge of a listing of 500 farms x 10 models into a manifest that already holds them (range 1) or into an empty
// one (range 0); the listing is read outside the timing.
void BM_UpdateFromRecords(benchmark::State& state) {
  TFarmSetEnv env;
  const std::string text = MergeListing(500, 10);
  TCloudData data(nullptr, false);
  data.GetConnect()->WorkOffline();
  data.GetConnect()->SetLog([](const std::string&) {});
  const bool holding = state.range(0) == 1;
  if (holding) {
    data.GetRecords().ReadListing(text);
    data.UpdateFromRecords();
  }
  for (auto _ : state) {
    state.PauseTiming();
    if (!holding) data.GetFarms().ClearWithoutUndo();
    data.GetRecords().ReadListing(text);
    state.ResumeTiming();
    data.UpdateFromRecords();
    benchmark::DoNotOptimize(data.GetFarms().GetCount());
  }
}
BENCHMARK(BM_UpdateFromRecords)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
