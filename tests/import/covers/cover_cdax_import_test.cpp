/*
 * Checks the import of meter covers into a farm: a source gives text, a reading turns it into
 * records on a worker thread, MatchPaddocks ties records to paddocks and ApplyCovers writes
 * heights and calibration to the farm. The tests run these stages separately over a farm built on
 * a fake clock. The reading is shared between its starter and the worker, so it can be dropped
 * while it runs, and a gated source lets a test decide when the worker goes on.
 */
#include "import/covers/cover_cdax_import.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/undo_dictionary.h"
#include "import/covers/cdax_record_list.h"
#include "import/covers/cdax_summary.h"
#include "import/covers/cover_import_start.h"
#include "import/covers/meter_reading.h"
#include "import/covers/pasture_meter_source.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/text_files.h"

namespace {

using cover_farm::Paddock;

class CoverCDaxImportTest : public ::testing::Test {
protected:
  CoverCDaxImportTest() {
    cover_farm::Build(Farm);
    Clock.AdvanceSeconds(60);  // the import begins after the farm was made
  }

  TCoverPoint& Occasion() { return cover_farm::FarmOccasion(Farm); }
  int Date() { return Occasion().GetDate(); }
  TPastoralBlockList& Blocks() { return Farm.GetPlan()->GetPastoralBlocks(); }

  // Members are built in this order: the clock comes first so that the farm is made on its time,
  // and Farm needs Env.
  TFakeClock Clock{cover_farm::Day(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
};

// A source that answers its text once the test lets it, counting its calls.
class TGatedMeterSource : public TPastureMeterSource {
public:
  explicit TGatedMeterSource(std::string AText) : FText(std::move(AText)) {}
  std::string GetSummary(int APort) override {
    while (!Open.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Port = APort;
    return FText;
  }
  std::atomic<bool> Open{false};
  std::atomic<int> Port{0};

private:
  std::string FText;
};

}  // namespace

TEST_F(CoverCDaxImportTest, MatchesByStoredIdentifierBeforeTheApparentNumber) {
  TCDAXRecordList samples;
  samples.FillWithTestData();
  // Sorting by identifier moves 1003 from index 3 to index 4, where it is checked below.
  samples.Sort();
  MatchPaddocks(samples, Blocks());
  // 1003 takes the first paddock whose name's first run of digits is 3 ("River 3"); no other sample matches.
  for (int i = 0; i < samples.GetCount(); ++i) {
    const TCDAXRecord& r = samples.GetRecord(i);
    SCOPED_TRACE(r.GetCDaxIDAsString());
    EXPECT_EQ(r.Paddock, r.PaddockID == 3 ? &Paddock(Farm, 0, 0) : nullptr);
  }
  // A stored identifier wins: 1003 now goes to this paddock although "River 3" still has the
  // number, and matching again overwrites the earlier result.
  Paddock(Farm, 1, 2).GetIDs().SetValueFor("CX", "1003");
  MatchPaddocks(samples, Blocks());
  EXPECT_EQ(samples.GetRecord(4).GetCDaxID(), 1003);
  EXPECT_EQ(samples.GetRecord(4).Paddock, &Paddock(Farm, 1, 2));

  TCDAXRecordList one;
  ReadCDaxSummary("1,0,7,1,80,600,200,0", one);
  MatchPaddocks(one, Blocks());
  EXPECT_EQ(one.GetRecord(0).Paddock, &Paddock(Farm, 1, 1));
  EXPECT_EQ(PaddockItems(one, 1, Blocks()).size(), 5u);
  EXPECT_EQ(PaddockItems(one, 0, Blocks()).size(), 6u);
}

TEST_F(CoverCDaxImportTest, AppliesHeightsAndTheCalibrationAndASecondImportReplacesThem) {
  TCDAXRecordList records;
  ReadCDaxSummary("1,2,5,7,80,600,200,0", records);
  records.GetRecord(0).Paddock = &Paddock(Farm, 0, 1);
  ApplyCovers(records, Occasion());
  TCoverLog& log = Paddock(Farm, 0, 1).GetCovers();
  ASSERT_EQ(log.GetCount(), 1);
  // The point keeps the raw height and the day's cover event keeps the calibration; together they
  // give 600 + 80 * 20 = 2200, and 600 + 90 * 20 = 2400 after the second import.
  EXPECT_EQ(log.GetPoint(0)->GetMethod(), cmGenericHeight);
  EXPECT_EQ(log.GetPoint(0)->GetHeight(), 80);
  EXPECT_FLOAT_EQ(log.GetMassOn(Date()), 2200);
  const TCoverEvent& event = *Farm.GetPlan()->GetCoverEventList().GetByDate(Date());
  EXPECT_EQ(event.GetSlope(), 20);
  EXPECT_EQ(event.GetIntercept(), 600);
  EXPECT_EQ(event.GetMethod(), cmCDAX);
  // The import stores the identifier on the paddock, so a later match can go by it.
  EXPECT_EQ(Paddock(Farm, 0, 1).GetIDs().GetValueFor("CX"), "2005");

  records.GetRecord(0).Height = 90;
  ApplyCovers(records, Occasion());
  ASSERT_EQ(log.GetCount(), 1);
  EXPECT_FLOAT_EQ(log.GetMassOn(Date()), 2400);
}

TEST_F(CoverCDaxImportTest, AReadingFillsItsOwnStateOnTheWorkerAndACancelledOneIsLetGo) {
  auto source = std::make_shared<TGatedMeterSource>("1,2,5,7,80,600,200,0|1,2,6,7,0,600,200,0");
  auto reading = std::make_shared<TMeterReading>();
  TMeterReading::Start(reading, source, 4);
  // The gate is still shut, so the reading cannot be done yet. Opening it must come before
  // JoinAll, which would otherwise wait for a worker that cannot finish.
  EXPECT_FALSE(reading->GetDone());
  source->Open = true;
  TMeterReading::JoinAll();
  EXPECT_TRUE(reading->GetDone());
  EXPECT_EQ(source->Port, 4);
  EXPECT_EQ(reading->GetRecords().GetCount(), 2);

  // Cancelled: the dialog drops the reading, which the worker still finishes into.
  const double began = BeginCoverImport(Occasion(), "Add", "CDAX Cover Event");
  auto late = std::make_shared<TGatedMeterSource>("1,2,5,7,80,600,200,0");
  std::weak_ptr<TMeterReading> dropped;
  {
    // This is the test's only strong reference; it ends with the block while the worker is still
    // held at the gate, so the worker's own share keeps the reading alive until it finishes, and
    // then the weak pointer expires.
    auto cancelled = std::make_shared<TMeterReading>();
    dropped = cancelled;
    TMeterReading::Start(cancelled, late, 1);
  }
  Farm.GetPlan()->Undo(began);
  late->Open = true;
  TMeterReading::JoinAll();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Paddock(Farm, 0, 1).GetCovers().GetCount(), 0);
}

TEST_F(CoverCDaxImportTest, AFailingSourceGivesNoRecordsAndNoError) {
  const std::string missing = Env.Root() + "/no-summary.txt";
  const std::string saved = Env.Root() + "/summary.txt";
  WriteText(saved, "MAJOR = 03 | MINOR = 01|1,2,5,7,80,600,200,0\r\n");
  const struct {
    const char* name;
    std::shared_ptr<TPastureMeterSource> source;
    int records;
    const char* error;
  } kCases[] = {{"unavailable", MakePastureMeterSource(""), 0, ""},
                {"missing file", MakePastureMeterSource(missing), 0, ""},
                {"refused version", MakePastureMeterSource(saved), 0, kCDaxRefusedVersion},
                {"ends in =", std::make_shared<TGatedMeterSource>("1,2,5,7,80,600,200,0|="), 0, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Read runs on this thread, so a shut gate would hang the test. The last case throws while
    // parsing; Read turns that into no records and no error text, even though its first row is
    // good.
    if (auto* gated = dynamic_cast<TGatedMeterSource*>(c.source.get())) gated->Open = true;
    TMeterReading reading;
    reading.Read(*c.source, 1);
    EXPECT_EQ(reading.GetRecords().GetCount(), c.records);
    EXPECT_EQ(reading.GetRecords().GetError(), c.error);
  }
}
