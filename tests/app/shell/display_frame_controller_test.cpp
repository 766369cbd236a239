// The frame controller: which frame class a view name gives for an object and farmlet, and the page dump.
#include "app/shell/display_frame_controller.h"

#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/console_page_renderer.h"
#include "app/shell/frame_class_registry.h"
#include "common/app/version_info.h"
#include "controls/palette/tovrel_palette.h"
#include "export/console/page_renderer.h"
#include "frames/base/frame_display.h"
#include "frames/base/view_frame.h"
#include "frames/base/view_frame_class.h"
#include "frames/events/mating/frame_mating.h"
#include "frames/printing/print_windows.h"
#include "frames/pages/frame_mob_properties.h"
#include "frames/properties/feeds/frame_feed.h"
#include "frames/properties/feeds/frame_feeds.h"
#include "frames/properties/frame_block_group_properties.h"
#include "frames/properties/frame_enterprise_properties.h"
#include "frames/properties/frame_farm_properties.h"
#include "frames/properties/frame_forestry_properties.h"
#include "frames/properties/frame_nitrogen_properties.h"
#include "frames/properties/frame_pastoral_properties.h"
#include "frames/properties/frame_undeveloped_properties.h"
#include "model/core/farm.h"
#include "model/feed/feed.h"
#include "model/land/forestry_block.h"
#include "model/land/pastoral_block.h"
#include "model/land/undeveloped_block.h"
#include "reports/finance/prices/frames/frame_health_prices.h"
#include "reports/finance/prices/frames/frame_schedules.h"
#include "reports/finance/prices/frames/frame_store_prices.h"
#include "platform/console/output_error.h"
#include "platform/printer/printer.h"
#include "reports/stock/frames/frame_live_weights.h"
#include "reports/stock/frames/frame_live_weights3.h"
#include "reports/stock/frames/frame_matings.h"
#include "support/fake_printer.h"
#include "support/farm_set_env.h"
#include "support/test_farm.h"
#include "support/test_mob.h"

namespace fs = std::filesystem;

namespace {

// An object that answers a code letter of its own.
class TCodeObject : public TUndoObject {
  // Rows that go by the code letter alone can be tested with this object, without building a farm.
  // The mating rows, and the property rows of the three kinds of block, use real mobs and blocks
  // instead.
  UNDO_CLASS(TCodeObject, TUndoObject)
public:
  explicit TCodeObject(char ACode) : TUndoObject(nullptr), FCode(ACode) {}
  char GetCode() const override { return FCode; }

private:
  char FCode;
};

// A display frame that logs what it is given, what it exports and when it is freed, into a log that outlives it.
class TDumpFrame : public TFrameDisplay {
public:
  // TextOutputs is read once, while the frame is being built, so a test that wants a frame without
  // text outputs must change the flag before it asks for the dump.
  explicit TDumpFrame(QWidget* AOwner = nullptr) : TFrameDisplay(AOwner) {
    Loaded();
    EnableOutputs(true, TextOutputs);
  }
  ~TDumpFrame() override { Log.push_back("freed"); }

  // The record carries the name that the controller's table gives for "Dressing Out", so
  // registering it puts this logging frame in that page's place. The local static keeps one record
  // at one address for the whole run, which matters because class records are compared by address.
  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TFrameDressingOut", [](QWidget* AOwner) { return new TDumpFrame(AOwner); }};
    return kClass;
  }
  const TViewFrameClass& GetFrameClass() const override { return Class(); }
  // The log entry is written before the base class acts, so the log shows the order of the calls
  // themselves. AObject is dereferenced for its code letter and must not be null here.
  void SetSelObject(TUndoObject* AObject) override {
    Log.push_back(std::string("object ") + AObject->GetCode());
    TFrameDisplay::SetSelObject(AObject);
  }
  void SetSelUnit(int AUnit) override {
    Log.push_back("unit " + std::to_string(AUnit));
    TFrameDisplay::SetSelUnit(AUnit);
  }
  // The heading appears only when ADataOnly is false, so the file text shows which value arrived:
  // true gives "Ewes,45.5\r\n", false gives "Dressing out\r\nEwes,45.5\r\n". The line ends are
  // spelled out so that the tests can compare exact bytes.
  void ExportToFile(std::ostream& AFile, bool ADataOnly) override {
    Log.push_back(ADataOnly ? "export data" : "export all");
    AFile << (ADataOnly ? "" : "Dressing out\r\n") << "Ewes,45.5\r\n";
  }

  // Shared by all frames of the class and not held in one, because the entry "freed" can only be
  // read after its frame is gone. The fixture's constructor clears it, since entries would
  // otherwise carry over from one test to the next.
  static inline std::vector<std::string> Log;
  static inline bool TextOutputs = true;
};

// Reads in binary mode so that "\r\n" comes back unchanged on platforms that translate line ends.
// A file that cannot be opened gives an empty string, not an error.
std::string DumpText(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DisplayFrameControllerTest : public ::testing::Test {
protected:
  // The palette and the printer are global pointers to members of this fixture, so they are set
  // before a test can make a frame. The static log and flag are reset here too, because a test may
  // leave them changed.
  DisplayFrameControllerTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
    FRegistry.Register(TDumpFrame::Class());
    TDumpFrame::Log.clear();
    TDumpFrame::TextOutputs = true;
    FFolder = fs::path(FEnv.Root()) / "dump";
    fs::create_directories(FFolder);
  }
  // The order matters: the print windows are freed while the printer and palette are still set,
  // and both pointers are cleared before the members they point to are destroyed, which happens
  // after this body has run.
  ~DisplayFrameControllerTest() override {
    FreePrintWindows();
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TFrameClassRegistry FRegistry;
  // Must stay below FRegistry, because members are built in the order of declaration and this one
  // is given the registry. The frame class is registered later, in the constructor's body, so the
  // tests count on the controller seeing classes added after it was built.
  TDisplayFrameController FController{FRegistry};
  fs::path FFolder;
};

}  // namespace

// Checks the lookup from view name to class name, where an empty string means that no page
// answers. Small differences in the text count: "Profit & Loss" and "Profit & Loss (3)" give the
// farm's page, one trailing space gives the comparison page, and a doubled inner space gives
// nothing.
TEST(DisplayFrameController, ViewNamesGiveTheirFrameClasses) {
  TFarmSetEnv env;
  TCodeObject farms('A'), farm('F'), plan('P'), mob('M'), enterprise('E'), group('G'), farmlets('u');
  TTestFarm longTerm;
  longTerm.LongTerm = true;
  TTestFarm shortTerm;
  auto* mixedAged = new TTestSheepMob(&longTerm);
  // Takes ownership of the mob, while the raw pointer goes into the table below. It is declared
  // after the farm, so the mob is freed before the farm it was made with.
  const std::unique_ptr<TTestSheepMob> ownMixed(mixedAged);
  mixedAged->SetMixedAge(true);
  TTestSheepMob aged(&longTerm);
  aged.SetMixedAge(false);
  // Mixed-age like the first mob but on a short-term farm, and the mob before it is the reverse.
  // Together they show that the mating page needs both conditions, since either one alone gives
  // the matings list.
  TTestSheepMob mixedShort(&shortTerm);
  mixedShort.SetMixedAge(true);
  TForestryBlock forestry(nullptr);
  TPastoralBlock pastoral(nullptr);
  TUndevelopedBlock undeveloped(nullptr);

  // The unit can change the answer for the same object and text: "Supplements" of the farm gives
  // TFrameSupplements at unit -1 and TFrameUnitSupp at unit 0. So can the object: "Sales" has one
  // page for the plan, another for the all-farms object and a third for the mob.
  const struct {
    const TUndoObject* object;
    int unit;
    const char* text;
    const char* want;
  } kCases[] = {
      {&farm, -1, "Profit & Loss", "TFrameProfitLoss"},
      {&farm, -1, "Profit & Loss (3)", "TFrameProfitLoss"},
      {&farm, -1, "Profit & Loss ", "TFrameCompareProfitLoss"},
      {&farm, -1, "profit  & loss", ""},
      {&farm, -1, "Supply/Demand", "TFrameSupplyDemand2"},
      {&farm, -1, "Supply/Demand   ", "TFrameCompareSDSummary"},
      {&farm, -1, "Supply-Demand", "TFrameCompareSD"},
      {&farm, -1, "NET GROWTH", "TFrameNetGrowth1"},
      {&farm, -1, "Farmlets", "TFrameUnitAllocation2"},
      {&farm, -1, "Mobs/Farmlets", "TFrameUnitAllocation2"},
      {&farm, -1, "MobsFarmlets", "TFrameUnitAllocation2"},
      {&farm, -1, "Forage & Feeds", "TFrameSupplements"},
      {&farm, 0, "Forage & Feeds", "TFrameUnitSupp"},
      {&farm, -1, "Beef & Lamb Prices", "TFrameSchedules"},
      {&farm, -1, "Supplements", "TFrameSupplements"},
      {&farm, 0, "Supplements", "TFrameUnitSupp"},
      {&farm, -1, "Cover ", "TFrameCompareCover"},
      {&farm, -1, "Pasture  ", "TFrameComparePastureSummary"},
      {&farm, -1, "Mgt. Events", "TFrameMgteEvents"},
      {&farm, -1, "Dressing: Out", "TFrameDressingOut"},
      {mixedAged, -1, "Mating", "TFrameMating"},
      {&aged, -1, "Mating", "TFrameMatings"},
      {&mixedShort, -1, "Mating", "TFrameMatings"},
      {&enterprise, -1, "Mating", ""},
      {&forestry, -1, "Properties", "TFrameForestryProperties"},
      {&pastoral, -1, "Properties", "TFramePastoralProperties"},
      {&undeveloped, -1, "Properties", "TFrameUndevelopedProperties"},
      {&mob, -1, "Properties", "TFrameMobProperties"},
      {&group, -1, "Properties", ""},
      {&plan, -1, "Sales", "TFrameFarmSales"},
      {&farms, -1, "Sales", "TFrameCompareSales"},
      {&mob, -1, "Sales", "TFrameSales"},
      {&mob, -1, "Numbers", "TFrameNumbers"},
      {&enterprise, -1, "Numbers", "TFrameMobRec"},
      {&group, -1, "Numbers", ""},
      {&farm, -1, "Numbers", ""},
      {&group, -1, "Capital Value", "TFrameCapValue1"},
      {&farm, -1, "Capital Value", "TFrameCapValue"},
      {&farmlets, -1, "Allocation", "TFrameUnitAllocation2"},
      {&plan, -1, "Reproduction", ""},
      {&farm, -1, "Wool & Velvet", "TFrameWoolPrices"},
      {&farm, -1, "No such view", ""},
      {nullptr, -1, "Profit & Loss", ""},
  };
  for (const auto& c : kCases) {
    // The text is quoted in the trace because several rows differ only in trailing spaces, which
    // would not show in a failure message otherwise.
    SCOPED_TRACE(std::string("\"") + c.text + "\" unit " + std::to_string(c.unit));
    // The function is static and answers with a name, so no registry is involved and a row can be
    // checked whether or not its class is registered.
    EXPECT_EQ(TDisplayFrameController::FrameClassName(c.object, c.unit, c.text), c.want);
  }
}

TEST(DisplayFrameController, OnlyRegisteredClassesAnswer) {
  TCodeObject farm('F');
  TFrameClassRegistry registry;
  // The null maker does no harm because this test only looks classes up and never creates a frame.
  // The expectation compares addresses, so the registry has to hand back this very record.
  const TViewFrameClass dressing{"TFrameDressingOut", nullptr};
  registry.Register(dressing);
  const TDisplayFrameController controller(registry);
  EXPECT_EQ(controller.FrameByName(&farm, -1, "Dressing Out"), &dressing);
  EXPECT_EQ(controller.FrameByName(&farm, -1, "Profit & Loss"), nullptr);  // in the table, not built
  EXPECT_EQ(controller.FrameByName(nullptr, -1, "Dressing Out"), nullptr);

  // Which of the table's classes the program does not have yet: for information, not a failure.
  std::string missing;
  // Goes through the program's registry, not the local one above, which holds a single class and
  // would report nearly the whole table as missing.
  for (const std::string& name : TDisplayFrameController::TableClassNames())
    if (!GetFrameClasses().Find(name)) missing += " " + name;
  std::cout << "Frame classes not registered yet:" << missing << '\n';
}

// The program's own registry: the "Mating" row of a long-term farm's mixed-age mob gives the mating page, of any
// other mob the matings list.
TEST(DisplayFrameController, TheMatingRowGivesTheMatingPageOrTheMatingsList) {
  TFarmSetEnv env;
  TTestFarm longTerm;
  longTerm.LongTerm = true;
  TTestSheepMob mixedAged(&longTerm);
  mixedAged.SetMixedAge(true);
  TTestFarm shortTerm;
  TTestSheepMob ewes(&shortTerm);
  // This mob is mixed-age as well, so the term of the farm is the only difference between the two
  // lookups.
  ewes.SetMixedAge(true);
  const TDisplayFrameController controller;
  EXPECT_EQ(controller.FrameByName(&mixedAged, -1, "Mating"), &TFrameMating::FrameMatingClass());
  EXPECT_EQ(controller.FrameByName(&ewes, -1, "Mating"), &TFrameMatings::FrameMatingsClass());
}

// The program's own registry: a farm's price pages, the UK farm's "Beef & Lamb Prices" row among them.
TEST(DisplayFrameController, AFarmsPricePages) {
  TCodeObject farm('F');
  const TDisplayFrameController controller;
  EXPECT_EQ(controller.FrameByName(&farm, -1, "Schedules"), &TFrameSchedules::FrameSchedulesClass());
  EXPECT_EQ(controller.FrameByName(&farm, -1, "Beef & Lamb Prices"), &TFrameSchedules::FrameSchedulesClass());
  EXPECT_EQ(controller.FrameByName(&farm, -1, "Store"), &TFrameStorePrices::FrameStorePricesClass());
  EXPECT_EQ(controller.FrameByName(&farm, -1, "Animal Health"), &TFrameHealthPrices::FrameHealthPricesClass());
}

// The program's own registry: "Properties" of a farm, an enterprise, each kind of block, a block group, a feed, a
// nitrogen application and a mob gives its property page.
TEST(DisplayFrameController, PropertiesGiveThePropertyPages) {
  // The block group has code W here. The object with code G in the table test gets no page for
  // "Properties".
  TCodeObject farm('F'), enterprise('E'), group('W'), nitrogen('N'), mob('M');
  TForestryBlock forestry(nullptr);
  TPastoralBlock pastoral(nullptr);
  TUndevelopedBlock undeveloped(nullptr);
  TFeed feed(nullptr);
  const TDisplayFrameController controller;
  const struct {
    const TUndoObject* Object;
    const TViewFrameClass* Want;
  } kCases[] = {{&farm, &TFrameFarmProperties::FrameFarmPropertiesClass()},
                {&enterprise, &TFrameEnterpriseProperties::FrameEnterprisePropertiesClass()},
                {&pastoral, &TFramePastoralProperties::FramePastoralPropertiesClass()},
                {&forestry, &TFrameForestryProperties::FrameForestryPropertiesClass()},
                {&undeveloped, &TFrameUndevelopedProperties::FrameUndevelopedPropertiesClass()},
                {&group, &TFrameBlockGroupProperties::FrameBlockGroupPropertiesClass()},
                {&feed, &TFrameFeed::FrameFeedClass()},
                {&nitrogen, &TFrameNitrogenProperties::FrameNitrogenPropertiesClass()},
                {&mob, &TFrameMobProperties::FrameMobPropertiesClass()}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(1, c.Object->GetCode()));
    EXPECT_EQ(controller.FrameByName(c.Object, -1, "Properties"), c.Want);
  }
}

// The planning view finds its sub-frames in the program's registry by class name and makes them with its panel as
// their owner.
TEST(DisplayFrameController, ThePlanningSubFramesAreFoundByClassName) {
  for (const char* name : {"TFrameLiveWeights1", "TFrameCrop1", "TFrameNitrogen2"}) {
    SCOPED_TRACE(name);
    const TViewFrameClass* frameClass = GetFrameClasses().Find(name);
    // Stops the test at an unknown name, because the next line dereferences the pointer.
    ASSERT_NE(frameClass, nullptr);
    // With a null owner no Qt parent will delete the frame, so the unique_ptr is its only owner.
    // Given a parent widget as well, the frame would have two owners.
    const std::unique_ptr<TViewFrame> frame(frameClass->Create(nullptr));
    ASSERT_NE(frame, nullptr);
    // Compares addresses: a frame must report the same record that made it, not an equal copy.
    EXPECT_EQ(&frame->GetFrameClass(), frameClass);
  }
}

// "live weights" gives the live-weights page, "live weights [old]" the earlier page, whatever the object.
TEST(DisplayFrameController, LiveWeightsGiveTheLiveWeightsPages) {
  TCodeObject farm('F'), mob('M');
  const TDisplayFrameController controller;
  for (const TUndoObject* object : std::initializer_list<const TUndoObject*>{&farm, &mob}) {
    SCOPED_TRACE(std::string(1, object->GetCode()));
    EXPECT_EQ(controller.FrameByName(object, -1, "live weights"), &TFrameLiveWeights3::FrameLiveWeights3Class());
    EXPECT_EQ(controller.FrameByName(object, -1, "live weights [old]"), &TFrameLiveWeights::FrameLiveWeightsClass());
  }
}

// "Crops & Feeds" and "Report" give the feeds page whatever the object.
TEST(DisplayFrameController, CropsAndFeedsGiveTheFeedsPage) {
  TCodeObject farm('F'), mob('M');
  TFeed feed(nullptr);
  const TDisplayFrameController controller;
  // The list type is written out because the pointers have different types, TCodeObject and TFeed,
  // and a plain braced list could not deduce a common one.
  for (const TUndoObject* object : std::initializer_list<const TUndoObject*>{&farm, &mob, &feed})
    for (const char* view : {"Crops & Feeds", "Report"}) {
      SCOPED_TRACE(std::string(1, object->GetCode()) + " " + view);
      EXPECT_EQ(controller.FrameByName(object, -1, view), &TFrameFeeds::FrameFeedsClass());
    }
}

TEST_F(DisplayFrameControllerTest, VersionRewritesTheFileWithTheVersionLineWhateverTheObject) {
  const fs::path file = FFolder / "out.csv";
  // The old text is there so that a rewrite can be told from an append.
  std::ofstream(file, std::ios::binary) << "old text\r\n";
  TCodeObject group('G');
  // Both entries are cast because a braced list needs one type throughout, and a bare nullptr has
  // a type of its own.
  for (TUndoObject* object : {static_cast<TUndoObject*>(&group), static_cast<TUndoObject*>(nullptr)}) {
    // The last argument asks for appending, as the next test shows for an ordinary page, yet the
    // version page replaces the file. After the second pass it still holds one version line, not
    // two.
    EXPECT_TRUE(FController.DataDumpPage(object, -1, file.string(), "Version", true, true));
    EXPECT_EQ(DumpText(file), GetVersionString() + "\r\n");
  }
  // An empty log shows that no frame was made, since even an unused one would have logged "freed".
  EXPECT_TRUE(TDumpFrame::Log.empty());
}

TEST_F(DisplayFrameControllerTest, ARegisteredPageWritesTheFramesRowsAfterGivingItTheObjectThenTheUnit) {
  TFarm& farm = FEnv.Set().AddFarm();
  const fs::path file = FFolder / "out.csv";
  ASSERT_TRUE(FController.DataDumpPage(&farm, -1, file.string(), "Dressing Out", true, false));
  EXPECT_EQ(DumpText(file), "Ewes,45.5\r\n");
  // The exact list fixes the order: object first, then unit, then export. The frame is already
  // freed when the call returns.
  EXPECT_EQ(TDumpFrame::Log, (std::vector<std::string>{"object F", "unit -1", "export data", "freed"}));

  TDumpFrame::Log.clear();
  // The last two arguments are now reversed: not only the data, and append. The file keeps its
  // first row and gains the heading and a second row, and the capitals in the view name make no
  // difference.
  ASSERT_TRUE(FController.DataDumpPage(&farm, 2, file.string(), "DRESSING OUT", false, true));
  EXPECT_EQ(DumpText(file), "Ewes,45.5\r\nDressing out\r\nEwes,45.5\r\n");
  EXPECT_EQ(TDumpFrame::Log, (std::vector<std::string>{"object F", "unit 2", "export all", "freed"}));

  // Appending to a file that is not there yet makes it.
  const fs::path fresh = FFolder / "fresh.csv";
  ASSERT_TRUE(FController.DataDumpPage(&farm, -1, fresh.string(), "Dressing Out", true, true));
  EXPECT_EQ(DumpText(fresh), "Ewes,45.5\r\n");
}

TEST_F(DisplayFrameControllerTest, APageNoClassAnswersOrWithoutTextOutputsLeavesTheFileAlone) {
  TFarm& farm = FEnv.Set().AddFarm();
  const fs::path file = FFolder / "out.csv";
  std::ofstream(file, std::ios::binary) << "keep\r\n";
  // The two refusals have different causes. "Numbers" has no page for a farm, while "Profit &
  // Loss" has a class name that this registry does not hold. Neither gets as far as making a
  // frame, so the log stays empty.
  EXPECT_FALSE(FController.DataDumpPage(&farm, -1, file.string(), "Numbers", true, false));
  EXPECT_FALSE(FController.DataDumpPage(&farm, -1, file.string(), "Profit & Loss", true, false));
  EXPECT_TRUE(TDumpFrame::Log.empty());
  TDumpFrame::TextOutputs = false;
  EXPECT_FALSE(FController.DataDumpPage(&farm, -1, file.string(), "Dressing Out", true, false));
  // Here the class is found, so a frame is made and given its selection before the dump is
  // refused. The log therefore has the object, the unit and "freed", but no export entry.
  EXPECT_EQ(TDumpFrame::Log, (std::vector<std::string>{"object F", "unit -1", "freed"}));
  EXPECT_EQ(DumpText(file), "keep\r\n");
  // Counts the folder's entries, with the empty braces as the end iterator. One entry means that
  // the refused dumps left no extra file beside the original.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(FFolder), {}).size(), 1u);
}

TEST_F(DisplayFrameControllerTest, AnUnwritablePathRaisesAndTheFrameIsFreed) {
  TFarm& farm = FEnv.Set().AddFarm();
  // The folder "missing" is never created, so the file in it cannot be opened for writing.
  const std::string file = (FFolder / "missing" / "out.csv").string();
  EXPECT_THROW(FController.DataDumpPage(&farm, -1, file, "Dressing Out", true, false), TOutputError);
  // The frame must be freed on the way out of the exception too, so its destructor's entry has to
  // be the last one.
  EXPECT_EQ(TDumpFrame::Log.back(), "freed");
  EXPECT_FALSE(fs::exists(FFolder / "missing"));
}

// The window's program installs the renderer the console's page dump calls; it renders through the program's own
// registry and starts nothing of Qt for a page no class answers.
TEST(ConsolePageRenderer, InstalledForItsLifetime) {
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  const fs::path file = fs::path(env.Root()) / "page.csv";
  // Presumes that no other test in the same process has left a renderer installed.
  EXPECT_FALSE(GetPageRenderer());
  {
    // The inner scope sets the renderer's lifetime: it is installed from this line to the closing
    // brace, and the check after the brace needs it gone.
    const TConsolePageRenderer renderer;
    ASSERT_TRUE(GetPageRenderer());
    EXPECT_FALSE(GetPageRenderer()(&farm, -1, file.string(), "Numbers", true, false));
    EXPECT_FALSE(renderer.Started());
    EXPECT_FALSE(fs::exists(file));
    // The version page needs no frame class, so it succeeds where "Numbers" was refused, and it
    // creates the file that was absent until now.
    EXPECT_TRUE(GetPageRenderer()(&farm, -1, file.string(), "VERSION", true, false));
    EXPECT_EQ(DumpText(file), GetVersionString() + "\r\n");
  }
  EXPECT_FALSE(GetPageRenderer());
}
