// The plan's and the blocks' covers in their older form: master paddocks, farm cover events with paddock covers,
// block cover events, their stored forms, the conversions into cover logs and back, and the CSV export.
#include "model/land/old_cover_data.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/store_list.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_object_pointer.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/land/block_cover_event.h"
#include "model/land/block_cover_event_list.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"
#include "model/land/master_paddock.h"
#include "model/land/master_paddock_list.h"
#include "model/land/paddock_cover_list.h"
#include "platform/console/output_error.h"
#include "support/fake_clock.h"
#include "support/fake_cover_owner.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/old_cover_text.h"
#include "support/test_farm.h"
#include "support/text_files.h"

namespace {

// The whole day number of a date, for the calls that look things up by day.
int OldDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// A test farm on 15 March 2023 (its run July 2023 to June 2024) holding a fake plan with a block "Hill" of 40 ha (no
// paddocks), two blocks to refer to ("Flats", "Hill"), and older cover data with the masters North (12.5 ha), South
// (7.5 ha) and Yard (0 ha).
class OldCoverDataTest : public ::testing::Test {
public:
  OldCoverDataTest() {
    // The calendar is built after the farm and from its address, so the link back to it can only
    // be made here.
    FFarm.Cal = &FCalendar;
    FPlan.AddBlock("Hill", 40);
    static_cast<TStoreObject*>(FBlocks.AddItem())->SetName("Flats");
    static_cast<TStoreObject*>(FBlocks.AddItem())->SetName("Hill");
    // Masters find their blocks in this list. The copies made in the storage tests are given the
    // same list, so their references can resolve to the same block objects.
    FData.SetBlockList(&FBlocks);
    AddMaster("North", 12.5f);
    AddMaster("South", 7.5f);
    AddMaster("Yard", 0);
  }

  // Appends a master without giving it a walk order, as a new master numbers itself by its place
  // in the list.
  TMasterPaddock& AddMaster(const std::string& AName, float AArea) {
    auto& master = *static_cast<TMasterPaddock*>(FData.GetPaddocks().AddItem());
    master.SetName(AName);
    master.SetArea(AArea);
    return master;
  }
  // By position in the list, so the same index can mean another master after a sort or a deletion.
  TMasterPaddock& Master(int AIndex) { return *FData.GetPaddocks().GetPaddock(AIndex); }

  // A farm event of ADay with the covers of the first masters in order.
  TCoverEvent1& AddEvent(TOldCoverData& AData, int ADay, std::initializer_list<float> ACovers) {
    // The list of AData owns the event. Each cover is bound to the master at its own position, so
    // there must not be more covers than masters.
    auto& event = *static_cast<TCoverEvent1*>(AData.GetEvents().AddItem());
    // A quarter of a day is 6:00, which keeps the stored date off the whole day. Look-ups by day
    // must then match on the whole part.
    event.SetEventDate(ADay + 0.25);
    int i = 0;
    for (float cover : ACovers) {
      auto& paddock = *static_cast<TCoverPaddock*>(event.GetPaddocks().AddItem());
      paddock.SetCover(cover);
      paddock.SetMaster(AData.GetPaddocks().GetPaddock(i++));
    }
    return event;
  }

  // Declared first, so the clock is in place before the farm, the plan and the data are built.
  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TCalendar FCalendar{&FFarm};
  TFakeCoverPlan FPlan{&FFarm};
  TStoreList FBlocks{nullptr, &TStoreObject::ClassInfo()};
  TOldCoverData FData{&FPlan};
  // A day inside the farm's run, so conversions to a cover log accept it.
  const int FDay = OldDay(2024, 3, 2);
};

}  // namespace

TEST_F(OldCoverDataTest, EventProperties) {
  // Yard's cover of 3000 has no area behind it, so it enters neither the mean nor the maximum,
  // which stays at North's 2000.
  TCoverEvent1& event = AddEvent(FData, FDay, {2000, 1500, 3000});
  auto& empty = *static_cast<TCoverPaddock*>(event.GetPaddocks().AddItem());
  // Counting this zero would add South's 7.5 ha a second time and make the area 27.5 and the mean
  // 36250 / 27.5, about 1318, instead of 36250 / 20 = 1812.5.
  empty.SetMaster(&Master(1));  // a cover of 0 counts for nothing
  // (2000 x 12.5 + 1500 x 7.5) / 20; Yard has no area.
  EXPECT_FLOAT_EQ(event.GetAverageCover(), 1812.5f);
  EXPECT_FLOAT_EQ(event.GetBestCover(), 1812.5f);
  EXPECT_EQ(event.GetMaxCover(), 2000);
  EXPECT_EQ(event.GetTotArea(), 20);
  EXPECT_FALSE(event.GetEmpty());
  // The caption rounds the mean to a whole number with halves going up: 1812.5 becomes 1813.
  EXPECT_EQ(event.GetCaption(), "02 Mar 24 Cover 1813");
  EXPECT_EQ(event.GetDateAsString(), "02 Mar 24");
  EXPECT_EQ(event.GetEventDay(), FDay);
  // With no area left under any cover the mean answers 0 instead of dividing by zero.
  Master(0).SetArea(0);
  Master(1).SetArea(0);
  EXPECT_EQ(event.GetAverageCover(), 0);
  EXPECT_EQ(event.GetMaxCover(), 0);
  EXPECT_EQ(event.GetTotArea(), 0);

  // BestCover compares whole-number parts; writing it makes the event average-only.
  TCoverEvent1& average = AddEvent(FData, FDay, {});
  EXPECT_TRUE(average.GetEmpty());
  average.SetAverageOnly(true);
  // Marking an event average-only does not fill it; it is empty until it has a cover of its own.
  EXPECT_TRUE(average.GetEmpty());
  average.SetCover(1500.2f);
  // 1500.7 and the present 1500.2 have the same whole part, 1500, so the write is dropped and the
  // old fraction stays.
  average.SetBestCover(1500.7f);
  EXPECT_EQ(average.GetCover(), 1500.2f);
  TCoverEvent1& measured = AddEvent(FData, FDay, {1500.2f});
  // The areas were set to 0 above. Without an area the mean would be 0, and writing 1500.7 would
  // count as a change.
  Master(0).SetArea(4);
  measured.SetBestCover(1500.7f);
  EXPECT_FALSE(measured.GetAverageOnly());
  // 1600 differs from the whole part 1500, so the value is stored as the event's own cover. From
  // then on this cover answers for the event, not the mean of its paddocks.
  measured.SetBestCover(1600);
  EXPECT_TRUE(measured.GetAverageOnly());
  EXPECT_EQ(measured.GetCover(), 1600);
  EXPECT_EQ(measured.GetBestCover(), 1600);
}

TEST_F(OldCoverDataTest, ComputedCoversAndEnough) {
  // A cover is enough from 200 up, whether measured or computed, and a measured one comes first.
  // Below 200 they differ in display: a measured 199.9 is still shown, while a computed 150 shows
  // as 0.
  const struct {
    const char* name;
    float cover, computed;
    bool enough, isComputed;
    float display;
  } kCases[] = {
      {"measured below 200", 199.9f, 0, false, false, 199.9f},
      {"measured at 200", 200, 0, true, false, 200},
      {"computed at 200", 0, 200, true, true, 200},
      {"computed below 200", 0, 150, false, true, 0},
      {"measured wins over computed", 1800, 900, true, false, 1800},
      {"nothing", 0, 0, false, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCoverEvent1& event = AddEvent(FData, FDay, {});
    // Average-only makes the event's own cover the measured value, so the table needs no paddocks.
    event.SetAverageOnly(true);
    event.SetCover(c.cover);
    event.SetComputed(c.computed);
    EXPECT_EQ(event.GetEnough(), c.enough);
    EXPECT_EQ(event.GetIsComputed(), c.isComputed);
    EXPECT_FLOAT_EQ(event.GetDisplayCover(), c.display);
    // A computed cover does not make an event non-empty; only a measured one does.
    EXPECT_EQ(event.GetEmpty(), c.cover <= 0);
  }
  TCoverEvent1& none = AddEvent(FData, FDay, {});
  // Without a cover the caption ends after the word, with no zero.
  EXPECT_EQ(none.GetCaption(), "02 Mar 24 Cover");
}

TEST_F(OldCoverDataTest, MonthCodesSourceAndDeletion) {
  // The month code is year x 100 + month, so March 2024 is 202403. The sub code is the part of the
  // month: 1 up to the 10th, 2 up to the 20th, 3 for the rest, whatever the length of the month.
  const struct {
    int day, code, sub;
  } kCases[] = {{10, 202403, 1}, {11, 202403, 2}, {20, 202403, 2}, {21, 202403, 3}, {31, 202403, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.day);
    TCoverEvent1& event = AddEvent(FData, OldDay(2024, 3, c.day), {});
    EXPECT_EQ(event.GetMonthCode(), c.code);
    EXPECT_EQ(event.GetSubCode(), c.sub);
  }
  TCoverEvent1& event = AddEvent(FData, FDay, {});
  EXPECT_TRUE(event.GetCanDelete());
  event.GetSource().SetSource(esCRS);
  EXPECT_TRUE(event.GetCanDelete());
  // Whether an event can be deleted depends on its source: one from esFarmIQ cannot, one from
  // esCRS can.
  event.GetSource().SetSource(esFarmIQ);
  EXPECT_FALSE(event.GetCanDelete());
  EXPECT_EQ(event.GetCode(), 'q');
  EXPECT_EQ(event.GetPaddocks().GetCount(), 0);
}

TEST_F(OldCoverDataTest, MastersNumberThemselvesAndCoversFallBackOnTheFirst) {
  EXPECT_EQ(Master(0).GetWalkOrder(), 1);
  EXPECT_EQ(Master(1).GetWalkOrder(), 2);
  EXPECT_EQ(Master(2).GetWalkOrder(), 3);
  // Changing a master's area may break whatever order the list was in, so the change resets the
  // sort mark to psNone.
  FData.GetPaddocks().SetSorted(psName);
  Master(1).SetArea(8);
  EXPECT_EQ(FData.GetPaddocks().GetSorted(), psNone);
  EXPECT_EQ(Master(0).GetBlockName(), "");
  Master(0).SetBlock(FBlocks.GetItem(1));
  EXPECT_EQ(Master(0).GetBlockName(), "Hill");

  TCoverEvent1& event = AddEvent(FData, FDay, {});
  // Added without a master, unlike the covers that AddEvent makes.
  auto& cover = *static_cast<TCoverPaddock*>(event.GetPaddocks().AddItem());
  EXPECT_EQ(cover.GetCode(), 'w');
  EXPECT_EQ(cover.GetStoredMaster(), nullptr);
  // Asking for the master changes the cover: with none bound it takes the first of the list and
  // stores it. The stored master is therefore null before this call and Master(0) after it, and
  // the order of these checks matters.
  EXPECT_EQ(cover.GetMaster(), &Master(0));
  EXPECT_EQ(cover.GetStoredMaster(), &Master(0));
  EXPECT_EQ(cover.GetArea(), 12.5f);
  // Outside older cover data there is no master to fall back on.
  TCoverPaddock alone(nullptr);
  EXPECT_EQ(alone.GetMaster(), nullptr);
  EXPECT_EQ(alone.GetArea(), 0);
}

TEST_F(OldCoverDataTest, ClearExceptInitialRemoveBlockAndClear) {
  // The first day of the run, 1 July 2023, is the day whose events count as initial.
  const int first = FCalendar.GetRun().GetStartDateInt();
  AddEvent(FData, first - 1, {});
  AddEvent(FData, first, {1800});
  AddEvent(FData, first + 1, {});
  AddEvent(FData, first, {});
  // Keeps both events of that day, with or without covers, and removes those of the day before and
  // the day after.
  FData.GetEvents().ClearExceptInitial();
  ASSERT_EQ(FData.GetEvents().GetCount(), 2);
  EXPECT_EQ(FData.GetEvents().GetEvent(0)->GetDateInt(), first);
  EXPECT_EQ(FData.GetEvents().GetEvent(1)->GetDateInt(), first);

  Master(0).SetBlock(FBlocks.GetItem(0));
  Master(1).SetBlock(FBlocks.GetItem(1));
  Master(2).SetBlock(FBlocks.GetItem(0));
  // Only the masters' references to this block are cleared. The masters stay, and the one on the
  // other block keeps its reference.
  FData.GetPaddocks().RemoveBlock(FBlocks.GetItem(0));
  EXPECT_EQ(Master(0).GetBlock(), nullptr);
  EXPECT_EQ(Master(1).GetBlock(), FBlocks.GetItem(1));
  EXPECT_EQ(Master(2).GetBlock(), nullptr);

  FData.Clear();
  EXPECT_EQ(FData.GetPaddocks().GetCount(), 0);
  EXPECT_EQ(FData.GetEvents().GetCount(), 0);
}

TEST_F(OldCoverDataTest, FindOrCreateOnAddsAverageOnlyEventsOfTheWholeDay) {
  TCoverEvent1& existing = AddEvent(FData, FDay, {1800});
  // The event is dated 6:00 on FDay, yet the whole day number finds it, so no second event is
  // made.
  EXPECT_EQ(FData.GetEvents().FindOrCreateOn(FDay), &existing);
  EXPECT_TRUE(FData.GetEvents().GetEventOn(FDay));
  TCoverEvent1* added = FData.GetEvents().FindOrCreateOn(FDay + 1);
  EXPECT_EQ(FData.GetEvents().GetCount(), 2);
  // A made event is dated on the whole day, without a time.
  EXPECT_EQ(added->GetEventDate(), FDay + 1);
  EXPECT_TRUE(added->GetAverageOnly());
  // The plain look-up answers null for a day without an event and makes none.
  EXPECT_EQ(FData.GetEvents().FindOn(FDay + 2), nullptr);
}

TEST_F(OldCoverDataTest, LegacyEventReadsByVersion) {
  // The fields that the versions share are the date, the number of paddocks, and for each paddock
  // its cover and the zero-based position of its master. The two flags add the later fields at the
  // end, in the order the reader expects them.
  const auto record = [&](bool AAverage, bool ASource) {
    TLegacyBytes bytes;
    bytes.Double(FDay).Int(1).Single(1850).Int(1);
    if (AAverage) bytes.Bool(true).Single(1700);
    if (ASource) bytes.Byte(esFarmIQ).Text("F-7").Text("");
    return bytes;
  };
  // The average-only flag and its cover are present from version 6384 on, the source from 7003 on.
  // Each pair of rows sits on both sides of one of these limits.
  const struct {
    uint16_t version;
    bool average, source;
  } kCases[] = {{6383, false, false}, {6384, true, false}, {7002, true, false}, {7003, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(c.version);
    // Read into an event of FData, because the position 1 in the record only means something among
    // this data's masters, where it is South.
    TCoverEvent1& event = AddEvent(FData, 0, {});
    TMemoryStream stream = record(c.average, c.source).Stream();
    event.ReadStream(stream);
    // Nothing left over shows that the reader took just the fields of its version. One field too
    // few or too many would shift whatever follows in a real file.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(event.GetDateInt(), FDay);
    ASSERT_EQ(event.GetPaddocks().GetCount(), 1);
    EXPECT_EQ(event.GetPaddocks().GetPaddock(0)->GetCover(), 1850);
    EXPECT_EQ(event.GetPaddocks().GetPaddock(0)->GetStoredMaster(), &Master(1));
    EXPECT_EQ(event.GetAverageOnly(), c.average);
    EXPECT_EQ(event.GetCover(), c.average ? 1700 : 0);
    // A record without a source reads as esTovrel.
    EXPECT_EQ(event.GetSource().GetSource(), c.source ? esFarmIQ : esTovrel);
    EXPECT_EQ(event.GetSource().ContainsID("F-7"), c.source);
  }
}

// Each older layout writes what its own readers know, and reads back whole at that version.
TEST_F(OldCoverDataTest, LegacyEventWritesByLayout) {
  TCoverEvent1& event = AddEvent(FData, FDay, {1850});
  event.SetAverageOnly(true);
  event.SetCover(1700);
  event.GetSource().SetSource(esCRS);
  TMemoryStream source;
  // The source's own writer gives its bytes, so the expected record below does not repeat that
  // layout.
  event.GetSource().WriteStream(source);
  // The 6.3.71 layout leaves out both the average and the source, the two 6.4 layouts leave out
  // the source, and the current one writes both. The version beside each is one whose reader
  // expects just those fields.
  const struct {
    const char* name;
    bool layout6371, layout645, layout646;
    uint16_t version;
    bool average, source;
  } kCases[] = {{"6.3.71", true, true, true, 6371, false, false},
                {"6.4.5", false, true, true, 6405, true, false},
                {"6.4.6", false, false, true, 6406, true, false},
                {"current", false, false, false, ProgramVersion, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TMemoryStream stream;
    {
      // The inner block ends the layout before the reading starts, where the stream version takes
      // over.
      TLegacyLayoutGuard layout(c.layout6371, c.layout645, c.layout646);
      event.WriteStream(stream);
    }
    TLegacyBytes want;
    want.Double(FDay + 0.25).Int(1).Single(1850).Int(0);
    if (c.average) want.Bool(true).Single(1700);
    if (c.source) want.Append(source);
    EXPECT_EQ(stream.Bytes(), want.Stream().Bytes());

    TStreamVersionGuard version(c.version);
    TCoverEvent1& copy = AddEvent(FData, 0, {});
    // Back to the start, as the position stands at the end after writing.
    stream.SetPosition(0);
    copy.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(copy.GetEventDate(), FDay + 0.25);
    EXPECT_EQ(copy.GetPaddocks().GetPaddock(0)->GetStoredMaster(), &Master(0));
    // The oldest layout has no place for the average-only mark, so the copy comes back as an
    // ordinary event with a cover of 0.
    EXPECT_EQ(copy.GetAverageOnly(), c.average);
    EXPECT_EQ(copy.GetCover(), c.average ? 1700 : 0);
    EXPECT_EQ(copy.GetSource().GetSource(), c.source ? esCRS : esTovrel);
  }
}

TEST_F(OldCoverDataTest, LegacyRecordsOfMastersAndPaddockCovers) {
  // Gives a walk order that differs from the master's place in the list, so the bytes show which
  // of the two is stored.
  Master(0).SetWalkOrder(3);  // last of the three
  Master(0).SetBlock(FBlocks.GetItem(1));
  TMemoryStream master;
  Master(0).WriteStream(master);
  // Name, area and walk order make up the whole record. The block set above leaves no trace in it.
  EXPECT_EQ(master.Bytes(), TLegacyBytes().Text("North").Single(12.5f).Int(3).Stream().Bytes());

  TCoverEvent1& event = AddEvent(FData, FDay, {0, 1850});
  // A name is set so that the bytes below can show it is left out: a paddock cover stores only its
  // cover and the position of its master.
  event.GetPaddocks().GetPaddock(1)->SetName("not stored");
  TMemoryStream cover;
  event.GetPaddocks().GetPaddock(1)->WriteStream(cover);
  EXPECT_EQ(cover.Bytes(), TLegacyBytes().Single(1850).Int(1).Stream().Bytes());

  // The whole record: the masters, then the events; the master positions are bound once both are read.
  TMemoryStream whole;
  FData.WriteStream(whole);
  TOldCoverData copy(&FPlan);
  copy.SetBlockList(&FBlocks);
  whole.SetPosition(0);
  copy.ReadStream(whole);
  EXPECT_EQ(whole.Remaining(), 0u);
  EXPECT_EQ(copy.GetPaddocks().GetPaddock(0)->GetBlock(), nullptr);  // never in the legacy record
  // The copy has no blocks, since the legacy record does not carry them. The original's block is
  // cleared too, so that the comparison covers everything else.
  Master(0).SetBlock(nullptr);
  EXPECT_EQ(old_cover_text::All(copy), old_cover_text::All(FData));
}

TEST_F(OldCoverDataTest, TaggedAndJSONKeepTheBlockAndMasterReferences) {
  Master(0).SetBlock(FBlocks.GetItem(1));
  Master(2).SetBlock(FBlocks.GetItem(0));
  TCoverEvent1& event = AddEvent(FData, FDay, {1800, 1500, 900});
  // The first and the third cover swap masters. A reader that bound covers to masters simply in
  // order would then be caught.
  event.GetPaddocks().GetPaddock(0)->SetMaster(&Master(2));
  event.GetPaddocks().GetPaddock(2)->SetMaster(&Master(0));
  event.GetSource().SetSource(esFarmIQ);
  event.GetSource().AddID("F-1");
  AddEvent(FData, FDay + 1, {}).SetBestCover(1750);
  // Both forms go through the same checks: the copy must give the same text, and its references
  // must lead to the right objects.
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TOldCoverData copy(&FPlan);
    copy.SetBlockList(&FBlocks);
    CopyThroughForm(FData, copy, form);
    EXPECT_EQ(old_cover_text::All(copy), old_cover_text::All(FData));
    // Blocks are compared with the shared list's own objects, but the covers' masters below must
    // be those of the copy. A pointer into FData there would tie the copy to the original.
    EXPECT_EQ(copy.GetPaddocks().GetPaddock(0)->GetBlock(), FBlocks.GetItem(1));
    EXPECT_EQ(copy.GetPaddocks().GetPaddock(2)->GetBlock(), FBlocks.GetItem(0));
    const TCoverPaddockList& covers = copy.GetEvents().GetEvent(0)->GetPaddocks();
    EXPECT_EQ(covers.GetPaddock(0)->GetStoredMaster(), copy.GetPaddocks().GetPaddock(2));
    EXPECT_EQ(covers.GetPaddock(1)->GetStoredMaster(), copy.GetPaddocks().GetPaddock(1));
    EXPECT_TRUE(copy.GetEvents().GetEvent(0)->GetSource().ContainsID("F-1"));
  }
  TMemoryStream json;
  FData.WriteJSON(json, "", "", "", "");
  // JSON writes a block as its zero-based position followed by its name, so "Hill", the second of
  // the list, becomes "1 (Hill)".
  EXPECT_NE(json.AsString().find("\"block\": \"1 (Hill)\""), std::string::npos);
  EXPECT_NE(json.AsString().find("\"walkOrder\": 3"), std::string::npos);
}

TEST_F(OldCoverDataTest, ExportWritesOneLinePerPaddockCover) {
  // Names with quotes and a comma need quoting in CSV, and each quote inside is doubled.
  Master(0).SetName("Big \"Top\" Flat");
  Master(1).SetName("South,East");
  // 1500.25 is exact in binary, so the 1500.3 in the file shows that halves round up at one
  // decimal.
  AddEvent(FData, FDay, {1850, 1500.25f});
  // An average-only event has no paddock covers and so gives no line at all. Its date, the day
  // before, is missing from the expected text.
  AddEvent(FData, FDay - 1, {}).SetBestCover(1700);
  // Zero covers are exported like the others, so this event gives three lines.
  AddEvent(FData, OldDay(2024, 3, 9), {0, 0, 2000});
  // The process number in the name keeps test runs going on at the same time from overwriting each
  // other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("old_covers_export_" + std::to_string(::getpid()) + ".csv");
  FData.Export(file.string());
  EXPECT_EQ(ReadText(file),
            "Date,Paddock,Area,Cover\r\n"
            "\"02 Mar 24\",\"Big \"\"Top\"\" Flat\",12.5,1850.0\r\n"
            "\"02 Mar 24\",\"South,East\",7.5,1500.3\r\n"
            "\"09 Mar 24\",\"Big \"\"Top\"\" Flat\",12.5,0.0\r\n"
            "\"09 Mar 24\",\"South,East\",7.5,0.0\r\n"
            "\"09 Mar 24\",Yard,0.0,2000.0\r\n");
  std::filesystem::remove(file);
  // The folder does not exist, so the file cannot be opened, and this must surface as an exception
  // rather than as a silent missing export.
  EXPECT_THROW(FData.Export((file / "no folder" / "covers.csv").string()), TOutputError);
}

TEST_F(OldCoverDataTest, ExportQuotesNamesThatNeedIt) {
  // A blank, a comma, a quote or a tab puts the field in quotes; a plain word stays bare.
  const struct {
    const char* name;
    const char* field;
  } kCases[] = {{"North", "North"},          {"North Flat", "\"North Flat\""}, {"A,B", "\"A,B\""},
                {"Big \"Top\"", "\"Big \"\"Top\"\"\""}, {"Tab\tHere", "\"Tab\tHere\""}};
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("old_covers_names_" + std::to_string(::getpid()) + ".csv");
  // One event with one cover gives a single line to compare, in which only the name changes from
  // row to row.
  AddEvent(FData, FDay, {1850});
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Master(0).SetName(c.name);
    FData.Export(file.string());
    EXPECT_EQ(ReadText(file), std::string("Date,Paddock,Area,Cover\r\n\"02 Mar 24\",") + c.field + ",12.5,1850.0\r\n");
  }
  std::filesystem::remove(file);
}

// Into the fake plan's farm log and own paddocks.
TEST_F(OldCoverDataTest, CopyToCoverLogMakesPaddocksAndPoints) {
  // The walk is turned round, so the paddocks made must take their numbers from the masters and
  // not from their place in the list.
  Master(0).SetWalkOrder(2);
  Master(1).SetWalkOrder(1);
  TCoverEvent1& average = AddEvent(FData, OldDay(2023, 9, 1), {});
  average.SetBestCover(1800);
  average.GetSource().SetSource(esCRS);
  AddEvent(FData, FDay, {2000, 1500});
  // One day before the run's first day. This event and the next one must leave no point in any
  // log.
  AddEvent(FData, OldDay(2023, 6, 30), {}).SetBestCover(1600);  // before the run
  AddEvent(FData, OldDay(2024, 7, 1), {2100});  // after the run
  // A cover whose master was deleted matches none of the paddocks made, and one whose master is not known at all is
  // not filed under the first master.
  TCoverEvent1& odd = AddEvent(FData, OldDay(2024, 4, 1), {1700, 1650, 1600});
  FData.GetPaddocks().DeleteItem(2);
  // Two masters are left, so position 5 names none of them, and resolving the reference cannot
  // bind it.
  odd.GetPaddocks().GetPaddock(1)->GetMasterPointer().SetPIndex(5);
  odd.GetPaddocks().GetPaddock(1)->ResolveMaster();
  FData.CopyToCoverLog(*FPlan.Log, *FPlan.Paddocks);

  EXPECT_EQ(old_cover_text::Paddocks(*FPlan.Paddocks), "North 12.5 2; South 7.5 1; ");
  const TPaddock& north = *FPlan.Paddocks->GetPaddock(0);
  const TPaddock& south = *FPlan.Paddocks->GetPaddock(1);
  TCoverLog& farm = *FPlan.Log;
  // Of the five events three lie inside the run: 1 September, 2 March and 1 April.
  ASSERT_EQ(farm.GetCount(), 3);
  EXPECT_EQ(farm.GetPoint(0)->GetDate(), OldDay(2023, 9, 1));
  EXPECT_EQ(farm.GetPoint(0)->GetSupplied(), 1800);
  EXPECT_EQ(farm.GetPoint(0)->GetEvent().GetEventSource(), esCRS);
  EXPECT_EQ(farm.GetPoint(1)->GetDate(), FDay);
  // The day has paddock covers, so the farm point holds no supplied value of its own. Its mass is
  // worked out from the paddocks, as the last check shows.
  EXPECT_EQ(farm.GetPoint(1)->GetSupplied(), 0);
  EXPECT_EQ(farm.GetPoint(2)->GetDate(), OldDay(2024, 4, 1));
  // North has the covers of 2 March and 1 April. South has only the first, because its April cover
  // lost its master.
  EXPECT_EQ(north.GetCovers().GetCount(), 2);
  EXPECT_EQ(north.GetCovers().GetMassOn(FDay), 2000);
  EXPECT_EQ(north.GetCovers().GetMassOn(OldDay(2024, 4, 1)), 1700);
  ASSERT_EQ(south.GetCovers().GetCount(), 1);
  EXPECT_EQ(south.GetCovers().GetMassOn(FDay), 1500);
  // The farm point of a day with paddock covers takes their mean.
  EXPECT_FLOAT_EQ(farm.GetMassOn(FDay), 1812.5f);
}

TEST_F(OldCoverDataTest, CopyToCoverLogAppendsEveryPaddockCoverAndLeavesAReadLogAlone) {
  // Two events on one day. Each paddock cover becomes its own point, so North gets two points for
  // that day instead of one replacing the other.
  AddEvent(FData, FDay, {2000});
  AddEvent(FData, FDay, {2100});
  FData.CopyToCoverLog(*FPlan.Log, *FPlan.Paddocks);
  EXPECT_EQ(FPlan.Paddocks->GetPaddock(0)->GetCovers().GetCount(), 2);

  TFakeCoverPlan read(&FFarm);
  // The log holds no points but counts as read from a file, so being empty is not what lets a
  // conversion go ahead. Nothing is converted, and no paddocks are made either.
  old_cover_text::ReadEmptyLog(*read.Log);
  FData.CopyToCoverLog(*read.Log, *read.Paddocks);
  EXPECT_EQ(read.Paddocks->GetCount(), 0);
  EXPECT_EQ(read.Log->GetCount(), 0);
}

TEST_F(OldCoverDataTest, CopyFromCoverLogRefreshesTheEventsOfSuppliedPoints) {
  TCoverEvent1& close = AddEvent(FData, FDay, {});
  // The event has no cover yet, so this differs from 0 and makes it average-only with 1500.9. The
  // log's 1500.4 below has the same whole part and must not replace it.
  close.SetBestCover(1500.9f);
  // The mean of this event is 1812.5, so the log's 1650 counts as a change. The event becomes
  // average-only but keeps its two paddock covers.
  TCoverEvent1& measured = AddEvent(FData, FDay + 2, {2000, 1500});
  TCoverEvent1& untouched = AddEvent(FData, FDay + 3, {1900});
  TCoverLog& farm = *FPlan.Log;
  farm.SetMassOn(FDay, 1500.4f);
  farm.SetMassOn(FDay + 1, 1700);
  // The line before already made the point of this day, so this finds it and only sets its source,
  // which the new event has to take over.
  farm.FindOrCreateOn(FDay + 1)->GetEvent().SetEventSource(esFarmIQ);
  farm.SetMassOn(FDay + 2, 1650);
  // A computed value is not a supplied one, so the event of this day keeps its paddock covers as
  // its source of truth.
  farm.FindOrCreateOn(FDay + 3)->SetComputed(1750);  // not supplied
  FData.CopyFromCoverLog(farm);

  ASSERT_EQ(FData.GetEvents().GetCount(), 4);
  EXPECT_EQ(close.GetCover(), 1500.9f);
  EXPECT_EQ(measured.GetAverageOnly(), true);
  EXPECT_EQ(measured.GetCover(), 1650);
  EXPECT_EQ(measured.GetPaddocks().GetCount(), 2);
  EXPECT_FALSE(untouched.GetAverageOnly());
  // A missing event goes to the end of the list, not to its place by date: its day lies before
  // that of the events at positions 1 and 2.
  const TCoverEvent1& added = *FData.GetEvents().GetEvent(3);
  EXPECT_EQ(added.GetDateInt(), FDay + 1);
  EXPECT_TRUE(added.GetAverageOnly());
  EXPECT_EQ(added.GetCover(), 1700);
  EXPECT_EQ(added.GetSource().GetSource(), esFarmIQ);
  // Nothing else changes: the masters and the paddock covers stay as they were.
  EXPECT_EQ(FData.GetPaddocks().GetCount(), 3);
  EXPECT_EQ(measured.GetPaddocks().GetPaddock(0)->GetCover(), 2000);
  EXPECT_EQ(measured.GetPaddocks().GetPaddock(1)->GetStoredMaster(), &Master(1));
  EXPECT_EQ(untouched.GetPaddocks().GetPaddock(0)->GetCover(), 1900);
}

TEST_F(OldCoverDataTest, BlockEventProperties) {
  TBlockCoverEventList events(FPlan.Blocks[0].get());
  TBlockCoverEvent& event = *events.FindOrCreateOn(FDay);
  // Asking twice for one day gives the same event, so callers can use this freely without piling
  // up duplicates.
  EXPECT_EQ(events.FindOrCreateOn(FDay), &event);
  EXPECT_TRUE(events.GetEventOn(FDay));
  EXPECT_EQ(event.GetDateInt(), FDay);
  EXPECT_FALSE(event.GetCanDelete());
  EXPECT_EQ(event.GetCaption(), "02 Mar 24 Cover");
  // The computed cover stands in while nothing is measured. Once a cover is set below, that one
  // wins and the event no longer counts as computed.
  event.SetComputed(1400);
  EXPECT_TRUE(event.GetIsComputed());
  EXPECT_EQ(event.GetBestCover(), 1400);
  EXPECT_EQ(event.GetCaption(), "02 Mar 24 Cover 1400");
  event.SetCover(1850);
  EXPECT_FALSE(event.GetIsComputed());
  EXPECT_EQ(event.GetBestCover(), 1850);
  EXPECT_EQ(event.GetCaption(), "02 Mar 24 Cover 1850");
}

// On the log of the fake plan's block "Hill".
TEST_F(OldCoverDataTest, BlockConversionsBothWays) {
  TFakeCoverBlock& hill = *FPlan.Blocks[0];
  TBlockCoverEventList events(&hill);
  events.FindOrCreateOn(FDay)->SetCover(1600);
  // An event without a cover gives no point, so of the three events only the first reaches the
  // log.
  events.FindOrCreateOn(FDay + 5);
  events.FindOrCreateOn(70000)->SetCover(1500);  // beyond any day a log holds
  events.CopyToCoverLog(*hill.Log);
  ASSERT_EQ(hill.Log->GetCount(), 1);
  EXPECT_EQ(hill.Log->GetPoint(0)->GetDate(), FDay);
  EXPECT_EQ(hill.Log->GetPoint(0)->GetSupplied(), 1600);

  // Before writing: supplied points set the cover of their day's event, adding one when missing.
  hill.Log->SetMassOn(FDay, 1650);
  // No event exists for this day, so one is added; the computed point of the next day adds none.
  // That makes the three events four.
  hill.Log->SetMassOn(FDay + 9, 1700);
  hill.Log->FindOrCreateOn(FDay + 10)->SetComputed(1200);
  events.CopyFromCoverLog(*hill.Log);
  ASSERT_EQ(events.GetCount(), 4);
  EXPECT_EQ(events.GetEvent(0)->GetCover(), 1650);
  // The event without a cover has no point in the log, and copying back leaves it alone at 0.
  EXPECT_EQ(events.GetEvent(1)->GetCover(), 0);
  EXPECT_EQ(events.GetEvent(3)->GetDateInt(), FDay + 9);
  EXPECT_EQ(events.GetEvent(3)->GetCover(), 1700);

  // A log read from a file is not converted.
  TFakeCoverBlock& other = FPlan.AddBlock("Flats", 10);
  // Marks the log as one that came from a file, though it has no points.
  old_cover_text::ReadEmptyLog(*other.Log);
  events.CopyToCoverLog(*other.Log);
  EXPECT_EQ(other.Log->GetCount(), 0);
}

TEST_F(OldCoverDataTest, BlockEventsTravelInTaggedAndJSON) {
  TBlockCoverEventList events(&FPlan);
  events.FindOrCreateOn(FDay)->SetCover(1600);
  // A name without a cover, so the copy also shows that an event with no cover is stored and not
  // dropped.
  events.FindOrCreateOn(FDay + 3)->SetName("Walk");
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TBlockCoverEventList copy(&FPlan);
    CopyThroughForm(events, copy, form);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetEvent(0)->GetDateInt(), FDay);
    EXPECT_EQ(copy.GetEvent(0)->GetCover(), 1600);
    EXPECT_EQ(copy.GetEvent(1)->GetName(), "Walk");
  }
}

// A reference outliving what it names (freed by its list) answers nothing rather than freed memory.
TEST_F(OldCoverDataTest, ReferencesToFreedItemsAnswerNothing) {
  Master(0).SetBlock(FBlocks.GetItem(1));
  TCoverEvent1& event = AddEvent(FData, FDay, {1800});
  TCoverPaddock& cover = *event.GetPaddocks().GetPaddock(0);
  // Frees the blocks while a master still refers to one of them. The reference has to notice this
  // by itself, since nothing calls RemoveBlock here.
  FBlocks.ClearWithoutUndo();
  EXPECT_EQ(Master(0).GetBlock(), nullptr);
  EXPECT_EQ(Master(0).GetBlockName(), "");
  // Frees the masters as well. GetMaster normally falls back on the first one, but the list is now
  // empty, so it too answers null and the area and mean become 0.
  FData.GetPaddocks().ClearWithoutUndo();
  EXPECT_EQ(cover.GetStoredMaster(), nullptr);
  EXPECT_EQ(cover.GetMaster(), nullptr);
  EXPECT_EQ(cover.GetArea(), 0);
  EXPECT_EQ(event.GetAverageCover(), 0);
}

// The farm events' queries and edits by day, month and nearness, here and on the blocks' older events.
TEST_F(OldCoverDataTest, EventListQueriesAndEditsByDay) {
  TCoverEventList1& events = FData.GetEvents();
  TFakeCoverBlock& hill = *FPlan.Blocks[0];
  const int first = FCalendar.GetRun().GetStartDateInt();
  TCoverEvent1& measured = AddEvent(FData, FDay, {2000, 1500});
  TCoverEvent1& average = AddEvent(FData, FDay + 10, {});
  average.SetBestCover(1800);
  // Forty days on is 11 April, an event with a computed cover and nothing measured. The checks
  // below use it to separate the two kinds.
  TCoverEvent1& computed = AddEvent(FData, FDay + 40, {});
  computed.SetComputed(1700);
  // Makes the block's event for this day when there is none. The farm's list reaches such events
  // through the plan.
  hill.OldCovers->SetCoverOn(FDay, 1900);
  EXPECT_EQ(hill.OldCovers->GetCoverOn(FDay), 1900);
  EXPECT_EQ(hill.OldCovers->GetCoverOn(FDay + 1), 0);

  EXPECT_NEAR(events.GetCoverOn(FDay), (2000 * 12.5f + 1500 * 7.5f) / 20, 1e-3);
  EXPECT_TRUE(events.GetAnyCoverOn(FDay));
  EXPECT_FALSE(events.GetAnyCoverOn(FDay + 40)) << "computed only";
  EXPECT_EQ(events.GetCoverOn(FDay + 1), 0);
  EXPECT_TRUE(events.GetAnyMeasured());
  EXPECT_TRUE(events.GetAnyComputed());
  EXPECT_TRUE(events.AnyInDisplay());
  // Part 0 stands for the whole month, 1 to 3 for its parts.
  EXPECT_TRUE(events.GetAnyByMonth(202403, 0));
  EXPECT_TRUE(events.GetAnyByMonth(202403, 2));  // the 12th
  EXPECT_FALSE(events.GetAnyByMonth(202403, 3));
  // Looks strictly before the given day: asked for FDay + 10 it passes over the event of that very
  // day.
  EXPECT_EQ(events.GetPreviousDate(FDay + 10), FDay);
  EXPECT_EQ(events.GetPreviousDate(FDay + 41), FDay + 40) << "a computed cover of 200 or more is enough";
  EXPECT_EQ(events.GetPreviousDate(FDay), first - 1) << "none before: the day before the run";

  // The first three dates have an event close enough and add nothing. The last lies 16 days before
  // the first event, too far, so an event is made on that day itself and the count goes up by one.
  // At FDay + 5 both neighbours are 5 days away and the earlier one is taken.
  const struct {
    const char* Name;
    double Date;
    bool Near;
    int Current;  // the day FindNearest makes current
  } kNear[] = {
      {"the same day", FDay + 0.0, true, FDay},
      {"15 days after: nearer the second", FDay + 15.5, true, FDay + 10},
      {"between: the first of equal distance", FDay + 5.0, true, FDay},
      {"16 days before the first", FDay - 16.0, false, FDay - 16},
  };
  for (const auto& c : kNear) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(events.AnyNear(c.Date), c.Near);
    // Taken before FindNearest, as that call may itself add an event.
    const int count = events.GetCount();
    events.FindNearest(c.Date);
    EXPECT_EQ(static_cast<int>(events.GetCurrentDate()), c.Current);
    EXPECT_EQ(events.GetCount(), c.Near ? count : count + 1);
    EXPECT_EQ(events.Current()->GetDateInt(), c.Current);
  }
  ASSERT_EQ(events.GetCount(), 4);
  events.SetCurrentDate(FDay + 3);
  // Reading the current event can change the list: when its day has none, one is made.
  EXPECT_EQ(events.Current()->GetDateInt(), FDay + 3);
  ASSERT_EQ(events.GetCount(), 5) << "Current made the missing event";

  // Cover count and status of a day: the farm event's cover and each block's.
  EXPECT_EQ(events.CoverCount(FDay), 2);
  // The status describes the day of the last update, so it has to be updated before each day is
  // read.
  events.UpdateStatus(FDay);
  EXPECT_TRUE(events.GetStatus().AnyFarmCover);
  EXPECT_TRUE(events.GetStatus().AnyBlockCovers);
  events.UpdateStatus(FDay + 40);
  // An event with only a computed cover counts as a farm event but not as a farm cover.
  EXPECT_TRUE(events.GetStatus().AnyFarmEvent);
  EXPECT_FALSE(events.GetStatus().AnyFarmCover);
  EXPECT_FALSE(events.GetStatus().AnyBlockEvents);
  // Both the farm and the block now hold a computed cover, on different days. Each call below
  // clears one day, and the second shows that the blocks are included.
  hill.OldCovers->FindOrCreateOn(FDay)->SetComputed(1650);
  events.ClearComputedCovers(FDay + 40);
  EXPECT_EQ(computed.GetComputed(), 0);
  events.ClearComputedCovers(FDay);
  EXPECT_EQ(hill.OldCovers->FindOn(FDay)->GetComputed(), 0);

  // The last day of a part.
  const int endOfPart1 = OldDay(2024, 3, 10);
  // Events on 2 and 5 March lie in this part, yet the answer is no: only its last day, the 10th,
  // is looked at.
  EXPECT_FALSE(events.GetAnyByEndMonth(202403, 1));
  events.SetCoverByEndMonth(202403, 1, 1750);
  EXPECT_TRUE(events.GetAnyByEndMonth(202403, 1));
  EXPECT_EQ(events.GetCoverByEndMonth(202403, 1), 1750);
  EXPECT_TRUE(events.FindOn(endOfPart1)->GetAverageOnly());
  // Writing 0 removes the average-only event instead of leaving an empty one behind.
  events.SetCoverByEndMonth(202403, 1, 0);
  EXPECT_FALSE(events.GetEventOn(endOfPart1));
  EXPECT_EQ(events.GetCoverByEndMonth(202403, 1), 0);

  // Deleting by day: the first that is not the exception, or of a source; with the blocks' events.
  average.GetSource().SetSource(esCRS);
  // The event comes from esCRS, so a deletion that names another source leaves it alone.
  events.DeleteOn1(FDay + 10, esFarmIQ);
  EXPECT_TRUE(events.GetEventOn(FDay + 10));
  events.DeleteOn1(FDay + 10, esCRS);
  EXPECT_FALSE(events.GetEventOn(FDay + 10));
  // The second argument is the event to spare. It is the only one of its day, so nothing is
  // deleted.
  events.DeleteOn(FDay, &measured);
  EXPECT_EQ(events.FindOn(FDay), &measured);
  // With nothing to spare, the farm's event goes and the block's event of that day goes with it.
  events.DeleteAllOn(FDay, nullptr);
  EXPECT_FALSE(events.GetEventOn(FDay));
  EXPECT_FALSE(hill.OldCovers->GetEventOn(FDay));

  // Empties go, zero paddock covers first; the rest sorted by day.
  TCoverEvent1& zeros = AddEvent(FData, FDay - 30, {0, 0});
  // Loses its zero cover but keeps the one of 1600, so the event stays. The event above has only
  // zeros, ends up without covers and is removed.
  TCoverEvent1& mixed = AddEvent(FData, FDay - 60, {0, 1600});
  events.PurgeEmpties();
  EXPECT_EQ(mixed.GetPaddocks().GetCount(), 1);
  for (int i = 0; i < events.GetCount(); ++i) {
    EXPECT_NE(events.GetEvent(i), &zeros);
    EXPECT_FALSE(events.GetEvent(i)->GetEmpty());
  }
  events.SortByDate();
  for (int i = 1; i < events.GetCount(); ++i)
    EXPECT_LE(events.GetEvent(i - 1)->GetDateInt(), events.GetEvent(i)->GetDateInt());
  EXPECT_EQ(events.GetEvent(0), &mixed);
}

TEST_F(OldCoverDataTest, BoundaryCodesOfAnEventsDay) {
  // Each day belongs to the nearest end of a part: the 10th, the 20th or the last of the month.
  // The delta is the distance in days without a sign, so the 6th is 4 from the 10th and the 15th
  // is 5. The first five days of a month go back to the month before: 3 January 2024 is 3 days
  // from the end of December 2023. In a 28-day February the 25th is expected to give 4 instead of
  // 5.
  const struct {
    int Y, M, D;
    int Code, Sub, Delta;
  } kCases[] = {
      {2024, 3, 1, 202402, 3, 1},  {2024, 3, 5, 202402, 3, 5},  {2024, 3, 6, 202403, 1, 4},
      {2024, 3, 15, 202403, 1, 5}, {2024, 3, 16, 202403, 2, 4}, {2024, 3, 25, 202403, 2, 5},
      {2024, 3, 26, 202403, 3, 5}, {2024, 3, 31, 202403, 3, 0}, {2023, 2, 25, 202302, 2, 4},
      {2024, 2, 25, 202402, 2, 5},  // 29 days: the 25th is itself
      {2024, 1, 3, 202312, 3, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Y) + "-" + std::to_string(c.M) + "-" + std::to_string(c.D));
    TCoverEvent1& event = AddEvent(FData, OldDay(c.Y, c.M, c.D), {});
    // The three results come back through reference arguments, so they start at values that no row
    // expects for the codes.
    int code = 0, sub = 0, delta = 0;
    event.GetBoundaryCodes(code, sub, delta);
    EXPECT_EQ(code, c.Code);
    EXPECT_EQ(sub, c.Sub);
    EXPECT_EQ(delta, c.Delta);
  }
}

// The master paddocks: look-ups from an event's covers, sums, sorts with their reverse flag, walk-order moves and
// deletion.
TEST_F(OldCoverDataTest, MasterPaddocksSortRenumberAndDelete) {
  TMasterPaddockList& masters = FData.GetPaddocks();
  // Puts the names in list order together with their walk numbers, so one comparison catches a
  // wrong order as well as a wrong number. It captures the list by reference and shows its state
  // at each call.
  const auto names = [&masters] {
    std::string text;
    for (int i = 0; i < masters.GetCount(); ++i)
      text += masters.GetPaddock(i)->GetName() + std::to_string(masters.GetPaddock(i)->GetWalkOrder()) + " ";
    return text;
  };
  TCoverEvent1& event = AddEvent(FData, FDay, {2000, 1500});
  TCoverPaddockList& covers = event.GetPaddocks();
  EXPECT_EQ(covers.FindByPaddock(1), covers.GetPaddock(1));
  EXPECT_EQ(covers.FindByPaddockObject(&Master(0)), covers.GetPaddock(0));
  // Position 2 is a master without a cover in this event and 9 is no master at all; both answer
  // null.
  EXPECT_EQ(covers.FindByPaddock(2), nullptr);
  EXPECT_EQ(covers.FindByPaddock(9), nullptr);
  // Adds a cover already bound to that master, so asking again finds it instead of adding another.
  TCoverPaddock* yard = covers.FindOrCreateByPaddock(2);
  ASSERT_NE(yard, nullptr);
  EXPECT_EQ(yard->GetMaster(), &Master(2));
  EXPECT_EQ(covers.FindOrCreateByPaddock(2), yard);
  EXPECT_EQ(covers.GetCount(), 3);
  yard->SetCover(1700);
  // Ascending: 1500, 1700, 2000. From here on a cover's position no longer matches that of its
  // master.
  covers.SortByCover();
  EXPECT_EQ(covers.GetPaddock(0)->GetCover(), 1500);
  EXPECT_EQ(covers.GetPaddock(2)->GetCover(), 2000);

  EXPECT_EQ(masters.TotalArea(), 20);
  // North and South are equally long, and the first one wins.
  EXPECT_EQ(masters.LongestName(), "North");
  Master(2).SetBlock(FBlocks.GetItem(0));  // Flats
  Master(0).SetBlock(FBlocks.GetItem(1));  // Hill
  // In lower case this name would come after Yard if letters were compared by code. The expected
  // orders below have it between North and Yard, so sorting by name ignores case.
  Master(1).SetName("south");
  // Sorting the masters by cover takes the covers from the current event, so its day must be set
  // first.
  FData.GetEvents().SetCurrentDate(FDay);
  // The rows build on one another and cannot be reordered. Repeating a sort with the flag set
  // turns the order round, and that direction stays for the next key, which is why the first sort
  // by name runs backwards. The second one turns it back. By block, south has none and comes
  // first, then Flats, then Hill; this sort leaves the mark psArea.
  const struct {
    const char* Name;
    void (TMasterPaddockList::*Sort)(bool);
    bool Reversible;
    const char* Want;
    TPaddockSort Sorted;
  } kSorts[] = {
      {"area", &TMasterPaddockList::SortByArea, true, "Yard3 south2 North1 ", psArea},
      {"area again: reversed", &TMasterPaddockList::SortByArea, true, "North1 south2 Yard3 ", psArea},
      {"name, still reversed", &TMasterPaddockList::SortByName, false, "Yard3 south2 North1 ", psName},
      {"name again: back", &TMasterPaddockList::SortByName, true, "North1 south2 Yard3 ", psName},
      {"block: none first", &TMasterPaddockList::SortByBlock, false, "south2 Yard3 North1 ", psArea},
      {"cover in the current event", &TMasterPaddockList::SortByCover, false, "south2 Yard3 North1 ", psCover},
      {"walk order", &TMasterPaddockList::SortByWalkOrder, false, "North1 south2 Yard3 ", psWalk},
  };
  for (const auto& c : kSorts) {
    SCOPED_TRACE(c.Name);
    (masters.*c.Sort)(c.Reversible);
    EXPECT_EQ(names(), c.Want);
    EXPECT_EQ(masters.GetSorted(), c.Sorted);
  }

  // Moving a paddock in the walk renumbers the others and keeps the list's order.
  Master(2).SetWalkOrder(1);
  EXPECT_EQ(names(), "North2 south3 Yard1 ");
  EXPECT_EQ(masters.GetSorted(), psNone);
  // Yard moves from 1 to 2, where North stands. Going up, it lands behind North, which closes the
  // gap and becomes 1.
  Master(2).SetWalkOrder(2);
  EXPECT_EQ(names(), "North1 south3 Yard2 ") << "a higher number: after the paddock it meets";
  // 9 is more than the number of paddocks, so it means the last place. North becomes 3 and the two
  // others move down by one.
  Master(0).SetWalkOrder(9);
  EXPECT_EQ(names(), "North3 south2 Yard1 ");

  // A paddock with a cover cannot be deleted; deleting one takes its covers along and renumbers.
  EXPECT_FALSE(Master(1).CanDelete());
  // A new master without covers, the one case here in which deletion is allowed. It takes number 4
  // and drops to 3 once south is gone.
  AddMaster("Spare", 1);
  EXPECT_TRUE(Master(3).CanDelete());
  masters.DeleteItem(1);
  EXPECT_EQ(names(), "North2 Yard1 Spare3 ");
  EXPECT_EQ(covers.GetCount(), 2);
  // Checks that the cover removed was the deleted master's own, not just that one fewer is left.
  for (int i = 0; i < covers.GetCount(); ++i) EXPECT_NE(covers.GetPaddock(i)->GetCover(), 1500);
}

// A paddock's older covers: net growth between measured dates and the apparent cover from a rate.
TEST_F(OldCoverDataTest, PaddockCoversGiveNetGrowthAndApparentCover) {
  TPaddockCoverList covers(&FPlan);
  covers.SetCoverByDate(FDay, 1500);
  covers.SetCoverByDate(FDay + 10, 1800);
  // Growth is the rise since the previous measured date per day: (1800 - 1500) / 10 = 30. It is -1
  // when that day has no measurement or none came before it. The apparent cover carries the last
  // measurement forward at the given rate, so five days after 1800 it is 1800 + 5 x 20 = 1900.
  // Before the first measurement it is 0.
  const struct {
    const char* Name;
    int Day;
    float Growth, Apparent;  // apparent at 20 kg DM/ha/day
  } kCases[] = {
      {"the first measurement: no previous date", FDay, -1, 1500},
      {"ten days on", FDay + 10, 30, 1800},
      {"not measured that day", FDay + 15, -1, 1800 + 5 * 20},
      {"before any", FDay - 1, -1, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FLOAT_EQ(covers.GetNetGrowth(c.Day), c.Growth);
    EXPECT_FLOAT_EQ(covers.GetApparentCover(c.Day, 20), c.Apparent);
  }
}
