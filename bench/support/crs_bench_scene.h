#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/day_number.h"
#include "common/persist/undo_string.h"
#include "import/crs/crs_import.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/sale.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"
#include "support/text_files.h"

// The demo farm grown to 10 copies of its blocks and 5 of its enterprises (30 mobs), holding 10,000 sales of an
// earlier Cashmanager RURAL import spread over the mobs and the run's first 360 days, each mob carrying the codes of
// its records; and an export of 10,000 transactions: every second one a recorded sale (every twentieth of them
// changed), the rest new. Today is 15 March 2026.
class TCRSBenchScene {
public:
  static constexpr int kRecords = 10000;

  TCRSBenchScene()
      : File((std::filesystem::temp_directory_path() / ("tovrel_crs_bench_" + std::to_string(::getpid()) + ".csv"))
                 .string()) {
    BuildScaledFarm(Farm, 10, 5);
    TEnterpriseList& enterprises = Farm.GetPlan()->GetEnterprises();
    const int mobs = enterprises.GetMobCount();
    const double start = Farm.GetCalendar().GetRun().GetStartDate();
    std::string csv = "Start,End,UID,Date,Type,Species,Class,Value,Number,Weight,Ent,Code,Name,Note\r\n";
    for (int i = 0; i < kRecords; ++i) {
      TMob& mob = *enterprises.GetMob(i % mobs);
      const std::string id = Numbered("R", i);
      const std::string date = DateText(start + (i % 360));
      const std::string mobClass = Numbered("C", i % mobs);
      const std::string line = ",," + id + "," + date + ",SALE,SH," + mobClass + ",100,1,30,E,W,Party";
      auto& sale = static_cast<TSale&>(*mob.GetEvents().AddByType(etSale));
      sale.SetEventDate(start + (i % 360));
      sale.GetCRS().GetID().SetValue(id);
      sale.GetCRS().SetFieldList("*" + line);
      sale.GetEventSource().SetSource(esCRS);
      if (i % 2 == 1) csv += ",," + Numbered("N", i) + "," + date + ",SALE,SH," + mobClass + ",100,1,30,E,W,X\r\n";
      else if (i % 20 == 0) csv += ",," + id + "," + date + ",SALE,SH," + mobClass + ",100,2,30,E,W,Party\r\n";
      else csv += line + "\r\n";
    }
    for (int m = 0; m < mobs; ++m) {
      TMob& mob = *enterprises.GetMob(m);
      mob.GetEvents().RefreshSets();
      mob.SetCRSEnterprise("E");
      mob.SetCRSStockClass(Numbered("C", m));
    }
    WriteText(File, csv);
  }
  ~TCRSBenchScene() { std::filesystem::remove(File); }
  TCRSBenchScene(const TCRSBenchScene&) = delete;
  TCRSBenchScene& operator=(const TCRSBenchScene&) = delete;

  // Step 1 of the import, as the wizard runs it before showing the records.
  void LoadStepOne(TCRSImport& AImport) {
    AImport.Farm = &Farm;
    AImport.LoadRecords(File);
  }

  TFakeClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
  const std::string File;

private:
  // Built by appending, which GCC 12's optimiser does not mistake for an overflowing copy.
  static std::string Numbered(const char* APrefix, int ANumber) {
    std::string text = APrefix;
    text += std::to_string(ANumber);
    return text;
  }
  static std::string DateText(double ADay) {
    int y = 0, m = 0, d = 0;
    DecodeDate(ADay, y, m, d);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
  }
};
