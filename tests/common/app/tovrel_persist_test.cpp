/*
 * Drives a TTovrelPersist over real ini files in a faked home and checks both the values it
 * answers and the exact text it leaves on disk. Single settings, screen text sizes and the
 * recent-file list go to settings.ini; second texts and window and panel geometry go to forms.ini.
 * Reads go from the typed cache to the file and then to a built-in default, while writes reach the
 * file before the cache. Tests therefore often edit a file behind a live store, or build a second
 * store, to tell cached answers from stored ones.
 */
#include "common/app/tovrel_persist.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/cloud_address.h"
#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "platform/ini/ini_write_error.h"
#include "support/fake_dock_panel.h"
#include "support/fake_folders.h"
#include "support/fake_form_window.h"
#include "support/fake_screen.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

class PersistTest : public ::testing::Test {
protected:
  std::string Settings() const { return FInfo.AppDir() + "/settings.ini"; }
  std::string Forms() const { return FInfo.AppDir() + "/forms.ini"; }

  TFakeFolders FFolders;
  TProductInfo FInfo;
  // Members are initialised in the order they are declared: the faked home first, then the product
  // info, and only then the folders made from it. Moving this line up would use FInfo before it is
  // built.
  bool FFoldersMade = CreateStartFolders(FInfo);
};

}  // namespace

// The first read puts 10 in the integer cache under a key that ignores case, so the later edit to
// 12 stays unseen by GetAsInt. The text read has no cached value yet and goes to the file, which
// is why it answers 12.
TEST_F(PersistTest, KeysOfAnyCaseAreOneSettingWithOneCachedValue) {
  WriteText(Settings(), "[GENERAL]\nscreentext=10\n");
  TTovrelPersist store(FInfo);
  EXPECT_EQ(store.GetAsInt("ScreenText"), 10);
  WriteText(Settings(), "[GENERAL]\nscreentext=12\n");  // another program changes the file
  EXPECT_EQ(store.GetAsInt("SCREENTEXT"), 10);
  EXPECT_EQ(store.GetAsString("screenText"), "12");  // each type has its own cache
}

// No settings file exists here, so each answer comes from the built-in table. A key without an
// entry reads as false, 0, 0.0 or an empty text, depending on the type asked for.
TEST_F(PersistTest, BuiltInDefaults) {
  TTovrelPersist store(FInfo);
  for (const char* key : {"AutoBackup", "OffFarmTransfers", "dlcovers", "PrintVersion", "ShowGestation", "SROffFarm",
                          "MultiHighlight", "autocalc", "ShowCanonical", "agrigatesync"})
    EXPECT_TRUE(store.GetAsBool(key)) << key;
  for (const char* key : {"NPSBlocked", "UseProxy", "unknown"}) EXPECT_FALSE(store.GetAsBool(key)) << key;

  const struct {
    const char* key;
    int32_t value;
  } kInts[] = {{"PrintScale", 100},      {"productionfilter1", 80}, {"ScreenText", 8},    {"ScreenRowHeight", 14},
               {"CDaxPort", 4},          {"exportdpi", 600},        {"RowShading", 2},    {"PrintRowShading", 2},
               {"CustomColour", 8421504}, {"unknown", 0}};
  for (const auto& c : kInts) EXPECT_EQ(store.GetAsInt(c.key), c.value) << c.key;

  const struct {
    const char* key;
    float value;
  } kFloats[] = {{"Kg", 0.49f}, {"KgLact", 0.6f}, {"KgMilk", 0.7f}, {"Kl", 0.63f},
                 {"Km", 0.73f}, {"MatWt", 70.0f}, {"unknown", 0.0f}};
  // Floats are compared exactly, so a default has to be the same float as the literal here,
  // without a detour that rounds differently.
  for (const auto& c : kFloats) EXPECT_EQ(store.GetAsFloat(c.key), c.value) << c.key;

  EXPECT_EQ(store.GetAsString("AggTestURL"), "https://" + std::string(kApiManagementHost) + "/classic/agrigate-data/");
  EXPECT_EQ(store.GetAsString("AggProdURL"), store.GetAsString("AggTestURL"));
  EXPECT_EQ(store.GetAsString("DataDir"), FFolders.Home() + "/Tovrel");
  EXPECT_EQ(store.GetAsString("unknown"), "");
}

// A number or flag that is empty, not a number or out of range counts as missing and gives the
// built-in default, so "grey" reads as 8421504. Texts need no conversion, so there an empty value
// stays empty instead of turning into the default folder.
TEST_F(PersistTest, StoredTextsThatDoNotConvertReadAsTheDefault) {
  WriteText(Settings(),
            "[GENERAL]\ndatadir=\nprintscale=\nautobackup=\nkg=\ncustomcolour=grey\nsrofffarm=yes\nkm=abc\n"
            "kl=0,55\nkglact=0.65\nmatwt=1e60\nshowcolors=2\n");
  TTovrelPersist store(FInfo);
  EXPECT_EQ(store.GetAsString("DataDir"), "");  // a present empty text is empty
  EXPECT_EQ(store.GetAsInt("PrintScale"), 100);
  EXPECT_TRUE(store.GetAsBool("AutoBackup"));
  EXPECT_EQ(store.GetAsFloat("Kg"), 0.49f);
  EXPECT_EQ(store.GetAsInt("CustomColour"), 8421504);
  EXPECT_TRUE(store.GetAsBool("SROffFarm"));
  EXPECT_EQ(store.GetAsFloat("Km"), 0.73f);
  EXPECT_EQ(store.GetAsFloat("Kl"), 0.55f);  // a decimal comma of an older file
  EXPECT_EQ(store.GetAsFloat("KgLact"), 0.65f);
  EXPECT_EQ(store.GetAsFloat("MatWt"), 70.0f);  // beyond a float's range
  // A flag need not be exactly 1 to read as true; 2 does as well.
  EXPECT_TRUE(store.GetAsBool("ShowColors"));
}

TEST_F(PersistTest, AValueWrittenGoesToTheFileAndIsReadBackFromTheCache) {
  TTovrelPersist store(FInfo);
  store.SetAsBool("UseProxy", true);
  store.SetAsInt("PrintScale", 80);
  store.SetAsFloat("Kg", 0.49f);
  store.SetAsString("ProxyServer", "proxy.example:8080");
  // Keys are written in lower case and in the order they were first set. The float appears as the
  // short 0.49, not with the extra digits of its binary value.
  EXPECT_EQ(ReadText(Settings()), "[GENERAL]\nuseproxy=1\nprintscale=80\nkg=0.49\nproxyserver=proxy.example:8080\n");

  // With the file gone, the right answers can only come from the cache. The check that the file is
  // still missing afterwards shows that reading never writes.
  fs::remove(Settings());
  EXPECT_TRUE(store.GetAsBool("useproxy"));
  EXPECT_EQ(store.GetAsInt("PRINTSCALE"), 80);
  EXPECT_EQ(store.GetAsFloat("kg"), 0.49f);
  EXPECT_EQ(store.GetAsString("ProxyServer"), "proxy.example:8080");
  EXPECT_FALSE(fs::exists(Settings()));

  TTovrelPersist next(FInfo);  // the next start reads the file again
  EXPECT_FALSE(next.GetAsBool("UseProxy"));
}

// Toggle, Inc and Dec start from the value in force, default included: AutoBackup is true by
// default, so one toggle stores 0, and the counter goes 0, 1, 2, 1. At the largest 32-bit value
// Inc stays put instead of wrapping to a negative number.
TEST_F(PersistTest, ToggleIncAndDec) {
  TTovrelPersist store(FInfo);
  store.Toggle("AutoBackup");
  EXPECT_FALSE(store.GetAsBool("autobackup"));
  store.Inc("NPSSessionCount");
  store.Inc("NPSSessionCount");
  store.Dec("npssessioncount");
  EXPECT_EQ(store.GetAsInt("NPSSessionCount"), 1);
  EXPECT_EQ(ReadText(Settings()), "[GENERAL]\nautobackup=0\nnpssessioncount=1\n");
  store.SetAsInt("Steepness", std::numeric_limits<int32_t>::max());
  store.Inc("Steepness");
  EXPECT_EQ(store.GetAsInt("Steepness"), std::numeric_limits<int32_t>::max());
}

// The row height is 1.7 times the screen text and a button grows by screen text / 8, both rounded
// to the nearest whole number. For 9 that gives 15.3, so 15, and 75 * 9 / 8 = 84.375, so 84. A
// stored 6 is raised to 8 first, where buttons keep their nominal width.
TEST_F(PersistTest, ScreenTextRowHeightAndButtonWidth) {
  const struct {
    int32_t stored;
    int screenText;
    int rowHeight;
    int button75;
    int button100;
  } kCases[] = {
      {6, 8, 14, 75, 100},    // at least 8; 13.6 rounds to 14
      {10, 10, 17, 94, 125},  // 93.75 rounds to 94
      {9, 9, 15, 84, 112},    // 112.5 rounds to the even 112
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    WriteText(Settings(), "[GENERAL]\nScreenText=" + std::to_string(c.stored) + "\nscreenrowheight=99\n");
    TTovrelPersist store(FInfo);
    EXPECT_EQ(store.GetScreenText(), c.screenText);
    EXPECT_EQ(store.GetScreenRowHeight(), c.rowHeight);  // the stored row height is not read
    EXPECT_EQ(store.ButtonWidth(75), c.button75);
    EXPECT_EQ(store.ButtonWidth(100), c.button100);
  }
}

// Both keys are written, although GetScreenRowHeight works its answer out from the screen text and
// ignores the stored height.
TEST_F(PersistTest, SetScreenTextRecordsTheRowHeight) {
  TTovrelPersist store(FInfo);
  store.SetScreenText(10);
  EXPECT_EQ(ReadText(Settings()), "[GENERAL]\nscreentext=10\nscreenrowheight=17\n");
  EXPECT_EQ(store.GetScreenText(), 10);
}

// Printing lays views out for a smaller size without storing it: nothing reaches settings.ini, and the user's size
// is back when the scope ends, also when it ends by an exception.
TEST_F(PersistTest, AScreenTextOverrideHoldsInMemoryAndGivesBackWhatWasInForce) {
  WriteText(Settings(), "[GENERAL]\nScreenText=10\n");
  TTovrelPersist store(FInfo);
  {
    TTovrelPersist::TScreenTextOverride print(store, 7);
    EXPECT_EQ(store.GetScreenText(), 8);  // 7 reads as 8
    EXPECT_EQ(store.GetScreenRowHeight(), 14);
    {
      // Overrides nest: when the inner one ends, the outer one's 8 is back, not the stored 10.
      // Each gives back what it found, so they must end in the reverse order of their creation, as
      // scopes do.
      TTovrelPersist::TScreenTextOverride inner(store, 12);
      EXPECT_EQ(store.GetScreenText(), 12);
    }
    EXPECT_EQ(store.GetScreenText(), 8);
  }
  EXPECT_EQ(store.GetScreenText(), 10);
  try {
    TTovrelPersist::TScreenTextOverride print(store, 7);
    // Unwinding the stack destroys the override before the handler runs, so the stored size is in
    // force again by the time the exception is caught.
    throw std::runtime_error("queueing failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store.GetScreenText(), 10);
  EXPECT_EQ(ReadText(Settings()), "[GENERAL]\nScreenText=10\n");
}

// Multiplying the largest 32-bit value by 1.7, or by -100 / 8, leaves the integer range. The
// results are held at the nearest limit, so a damaged setting gives an absurd size but no wrapped
// one.
TEST_F(PersistTest, AHugeScreenTextCannotOverflow) {
  WriteText(Settings(), "[GENERAL]\nscreentext=2147483647\n");
  TTovrelPersist store(FInfo);
  EXPECT_EQ(store.GetScreenRowHeight(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store.ButtonWidth(-100), std::numeric_limits<int32_t>::min());
}

TEST_F(PersistTest, FormsTextsAndCommonTexts) {
  TTovrelPersist store(FInfo);
  store.SetAsString2("Token1", "half");
  EXPECT_EQ(ReadText(Forms()), "[GENERAL]\ntoken1=half\n");
  EXPECT_EQ(store.GetAsString2("TOKEN1"), "half");
  // A key missing from forms.ini falls back to the same built-in default as one missing from
  // settings.ini.
  EXPECT_EQ(store.GetAsString2("DataDir"), FFolders.Home() + "/Tovrel");
  struct stat info {};
  stat(Forms().c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0600u);  // may hold halves of a password

  // Common texts come from the settings.ini in the program folder, not from the user's own. The
  // file is written after the store was built and is still found, so it is not read at creation.
  // Section and key match in any case, and a key it lacks gives the built-in address.
  WriteText(FFolders.ProgramFolder() + "/settings.ini", "[General]\nAggProdURL=https://other/\n");
  EXPECT_EQ(store.GetAsCommonString("aggprodurl"), "https://other/");
  EXPECT_EQ(store.GetAsCommonString("AggTestURL"), AgrigateDataURL());
}

// This test does without the PersistTest fixture, because that one creates the folders up front.
// The second store at the end has an empty cache, so its false can only come from the file just
// written.
TEST(PersistWithoutFolders, TheFirstWriteMakesTheMissingSettingsFolder) {
  TFakeFolders folders;
  const TProductInfo info;  // a fresh account: the application folder does not exist yet
  ASSERT_FALSE(fs::exists(info.AppDir()));
  TTovrelPersist store(info);
  store.SetAsBool("AutoBackup", false);
  EXPECT_TRUE(fs::is_directory(info.AppDir()));
  EXPECT_EQ(ReadText(info.AppDir() + "/settings.ini"), "[GENERAL]\nautobackup=0\n");
  EXPECT_FALSE(TTovrelPersist(info).GetAsBool("AutoBackup"));
}

namespace {

// A store whose two files cannot be written: a folder stands where each file should be, which refuses the write
// even to root.
class RefusedPersist : public ::testing::Test {
protected:
  RefusedPersist() {
    // create_directories also makes the application folder on the way, so the write fails at the
    // file itself and not for want of a parent folder.
    fs::create_directories(FInfo.AppDir() + "/settings.ini");
    fs::create_directories(FInfo.AppDir() + "/forms.ini");
  }
  std::string Refused(const char* AFile) const { return "Unable to write to " + FInfo.AppDir() + "/" + AFile; }

  TFakeFolders FFolders;
  const TProductInfo FInfo;
};

}  // namespace

// Without a handler a refused write throws, and because the file comes before the cache, the
// earlier value stays in force: true for AutoBackup, 100 for PrintScale. Caching first would leave
// the program working with a value that was never stored.
TEST_F(RefusedPersist, ARefusedWriteRaisesAndLeavesTheCache) {
  TTovrelPersist store(FInfo);
  EXPECT_TRUE(store.GetAsBool("AutoBackup"));
  try {
    store.SetAsBool("AutoBackup", false);
    FAIL() << "no error";
  } catch (const TIniWriteError& e) {
    EXPECT_EQ(e.what(), Refused("settings.ini"));
  }
  EXPECT_TRUE(store.GetAsBool("AutoBackup"));
  EXPECT_THROW(store.SetAsInt("PrintScale", 5), TIniWriteError);
  EXPECT_EQ(store.GetAsInt("PrintScale"), 100);
  EXPECT_THROW(store.SetAsFloat("Kg", 1), TIniWriteError);
  EXPECT_EQ(store.GetAsFloat("Kg"), 0.49f);
  EXPECT_THROW(store.SetAsString("DataDir", "/x"), TIniWriteError);
  EXPECT_EQ(store.GetAsString("DataDir"), FInfo.DataDir());
  try {
    store.SetAsString2("Token1", "x");
    FAIL() << "no error";
  } catch (const TIniWriteError& e) {
    EXPECT_EQ(e.what(), Refused("forms.ini"));
  }
  EXPECT_THROW(store.Recent().UpdateWith("a.tvx"), TIniWriteError);
}

// With a handler installed every refused write goes to it instead, and the typed values hold for the rest of the run.
TEST_F(RefusedPersist, AHandlerHearsOfEachRefusedWriteAndTheValuesHoldInMemory) {
  TTovrelPersist store(FInfo);
  std::vector<std::string> refused;
  store.SetOnWriteRefused([&](const std::exception& AError) { refused.emplace_back(AError.what()); });
  store.SetAsBool("AutoBackup", false);
  store.SetAsInt("PrintScale", 5);
  store.SetAsFloat("Kg", 1);
  store.SetAsString("DataDir", "/x");
  store.SetAsString2("Token1", "x");
  store.Recent().UpdateWith("a.tvx");
  TFakeFormWindow window;
  // Saving a form involves five keys and still makes one report, as the single forms.ini entry for
  // it in the expected list shows.
  store.SaveForm(window, "Main");
  TFakeDockPanel panel(paLeft, 200, 300);
  store.SavePanel(panel, "Main");
  EXPECT_FALSE(store.GetAsBool("AutoBackup"));
  EXPECT_EQ(store.GetAsInt("PrintScale"), 5);
  EXPECT_EQ(store.GetAsFloat("Kg"), 1.0f);
  EXPECT_EQ(store.GetAsString("DataDir"), "/x");
  // The messages follow the order of the calls above: four typed values in settings.ini, the
  // second text in forms.ini, the recent list in settings.ini, then the window and the panel in
  // forms.ini. That makes eight, one for each call.
  EXPECT_EQ(refused, (std::vector<std::string>{Refused("settings.ini"), Refused("settings.ini"), Refused("settings.ini"),
                                               Refused("settings.ini"), Refused("forms.ini"), Refused("settings.ini"),
                                               Refused("forms.ini"), Refused("forms.ini")}));
}

TEST(PersistAccess, NeedsAnInstalledStore) {
  // This holds only while no other test leaves a store installed.
  EXPECT_THROW(GetPersist(), std::logic_error);
  TFakeFolders folders;
  const TProductInfo info;
  TTovrelPersist store(info);
  SetPersist(&store);
  EXPECT_EQ(&GetPersist(), &store);
  // The installed pointer does not own the store, which is a local here. Taking it out again keeps
  // later code from reaching a destroyed object.
  SetPersist(nullptr);
}

// Windows and panels.

TEST_F(PersistTest, FirstStartFitsTheDefaultSizeIntoTheWorkAreaWithRoomForTheTitleBar) {
  const struct {
    const char* name;
    int screenWidth, screenHeight;
    TWindowBounds workArea;
    TWindowBounds want;
  } kCases[] = {
      {"Main", 1920, 1080, {0, 0, 1920, 1080}, {460, 140, 1000, 800}},
      {"Main", 800, 600, {0, 0, 800, 600}, {80, 60, 640, 480}},  // both defaults exceed the screen: 80 %
      // As high as the screen: the frame's title bar (30 pixels) would stand above it, so the window gives up twice
      // that (room above it whether the frame or the client is placed there); at 80 % it would open lower than the
      // cloud dialog shown over it (680).
      {"Main", 1280, 800, {0, 0, 1280, 800}, {140, 30, 1000, 740}},
      {"Main", 1280, 820, {0, 0, 1280, 820}, {140, 30, 1000, 760}},
      // A panel of 32 pixels at the top of the screen.
      {"Main", 1280, 1024, {0, 32, 1280, 992}, {140, 128, 1000, 800}},
      {"CloudOpen", 1920, 1080, {0, 0, 1920, 1080}, {487, 200, 946, 680}},
      {"ModelSettings", 1920, 1080, {0, 0, 1920, 1080}, {640, 300, 640, 480}},  // no default of its own
      {"Help", 1000, 500, {0, 0, 1000, 500}, {50, 50, 900, 400}},
      {"Preview", 1920, 1080, {0, 0, 1920, 1080}, {399, 125, 1122, 829}},
  };
  TTovrelPersist store(FInfo);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
    // The screen is not passed to LoadForm, so the fake has to be alive while the window is
    // loaded. Each case builds its own and drops it at the end of the round.
    TFakeScreen screen(c.screenWidth, c.screenHeight);
    screen.SetWorkArea(c.workArea);
    TFakeFormWindow window;
    // Starting out maximised shows that a first start actively sets the normal state instead of
    // leaving the window as it was.
    window.SetMaximised(true);
    store.LoadForm(window, c.name);
    EXPECT_EQ(window.Bounds(), c.want);
    EXPECT_FALSE(window.Maximised());
  }
}

// A stored window that leaves the desktop is moved back with a margin of 5 pixels and shrunk to
// the desktop less 10 if it is too large. For the right edge, 1500 + 1200 exceeds 1920, so the
// left becomes 1920 - 1200 - 5 = 715. The desktop spans all monitors and may start at a negative
// position, so -1500 is a valid left when it begins at -1920. The huge values would overflow if
// position and size were added as 32-bit integers.
TEST_F(PersistTest, AStoredWindowIsKeptOnTheVirtualScreen) {
  const struct {
    const char* name;
    TWindowBounds stored;
    TWindowBounds desktop;
    TWindowBounds want;
  } kCases[] = {
      {"fits", {100, 50, 800, 600}, {0, 0, 1920, 1080}, {100, 50, 800, 600}},
      {"past the right edge", {1500, 100, 1200, 700}, {0, 0, 1920, 1080}, {715, 100, 1200, 700}},
      {"left of the desktop", {-3000, 100, 800, 600}, {0, 0, 1920, 1080}, {5, 100, 800, 600}},
      {"wider than the desktop", {0, 0, 3000, 600}, {0, 0, 1920, 1080}, {5, 0, 1910, 600}},
      {"below the bottom", {100, 900, 800, 600}, {0, 0, 1920, 1080}, {100, 475, 800, 600}},
      {"taller than the desktop", {100, 0, 800, 2000}, {0, 0, 1920, 1080}, {100, 5, 800, 1070}},
      {"second monitor on the left", {-1500, 100, 800, 600}, {-1920, 0, 3840, 1080}, {-1500, 100, 800, 600}},
      {"huge values", {2147483647, 2147483647, 2147483647, 2147483647}, {0, 0, 1920, 1080}, {5, 5, 1910, 1070}},
  };
  TTovrelPersist store(FInfo);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The same store serves every round, so LoadForm has to read forms.ini anew each time; window
    // geometry is not cached like the typed settings.
    WriteText(Forms(), "[DIALOG]\nleft=" + std::to_string(c.stored.Left) + "\ntop=" + std::to_string(c.stored.Top) +
                           "\nwidth=" + std::to_string(c.stored.Width) + "\nheight=" +
                           std::to_string(c.stored.Height) + "\n");
    const TFakeScreen screen(1920, 1080, c.desktop);
    TFakeFormWindow window;
    store.LoadForm(window, "Dialog");
    EXPECT_EQ(window.Bounds(), c.want);
  }
}

// A section header alone does not count as stored; one key below it is enough. Without this rule
// an empty section would open the window at the defaults for missing keys instead of its
// first-start size.
TEST_F(PersistTest, AnEmptySectionCountsAsAFirstStart) {
  WriteText(Forms(), "[MAIN]\n");
  const TFakeScreen screen(1920, 1080);
  TTovrelPersist store(FInfo);
  TFakeFormWindow window;
  EXPECT_FALSE(store.FormStored("Main"));
  store.LoadForm(window, "Main");
  EXPECT_EQ(window.Bounds(), (TWindowBounds{460, 140, 1000, 800}));
  WriteText(Forms(), "[MAIN]\nwidth=900\n");
  TTovrelPersist stored(FInfo);
  EXPECT_TRUE(stored.FormStored("main"));
  EXPECT_FALSE(stored.FormStored("CloudOpen"));
}

// Once a section holds something, each missing key has its own fixed default, here 100, 100, 750
// and 550. These differ from Main's first-start size of 1000 x 800 and are not centred.
TEST_F(PersistTest, AStoredSectionWithMissingKeysUsesTheKeyDefaults) {
  WriteText(Forms(), "[MAIN]\nmaximised=1\n");
  const TFakeScreen screen(1920, 1080);
  TTovrelPersist store(FInfo);
  TFakeFormWindow window;
  store.LoadForm(window, "main");
  EXPECT_EQ(window.Bounds(), (TWindowBounds{100, 100, 750, 550}));
  EXPECT_TRUE(window.Maximised());
}

TEST_F(PersistTest, AMaximisedWindowKeepsItsNormalGeometry) {
  const TFakeScreen screen(1920, 1080);
  TTovrelPersist store(FInfo);
  TFakeFormWindow window;
  window.SetBounds({200, 150, 900, 700});
  store.SaveForm(window, "Main");
  EXPECT_EQ(ReadText(Forms()), "[MAIN]\nmaximised=0\nleft=200\ntop=150\nwidth=900\nheight=700\n");

  // The bounds of a maximised window are those of the screen. Only the flag is rewritten, so the
  // 900 x 700 saved before survives and is what the window returns to when it is restored.
  window.SetBounds({0, 0, 1920, 1080});
  window.SetMaximised(true);
  store.SaveForm(window, "Main");
  EXPECT_EQ(ReadText(Forms()), "[MAIN]\nmaximised=1\nleft=200\ntop=150\nwidth=900\nheight=700\n");

  TFakeFormWindow restored;
  store.LoadForm(restored, "Main");
  EXPECT_EQ(restored.Bounds(), (TWindowBounds{200, 150, 900, 700}));
  EXPECT_TRUE(restored.Maximised());
}

// One stored margin serves either direction: a panel docked at the top or bottom takes it as its
// height, one at the left or right as its width, and the other measure keeps the fake's starting
// 111 or 222. Anything below 20 is raised to 20, so a panel cannot come back too thin to grab. An
// undocked panel is left alone even when a margin is stored for its name.
TEST_F(PersistTest, PanelsRestoreTheirMarginAsHeightOrWidth) {
  WriteText(Forms(), "[MAINRIGHT]\nmargin=5\n[PADDOCKS]\nmargin=275\n");
  TTovrelPersist store(FInfo);
  const struct {
    const char* name;
    TPanelAlign align;
    int width, height;
  } kCases[] = {
      {"MainRight", paRight, 20, 222},  // stored 5: at least 20
      {"Paddocks", paTop, 111, 275},
      {"MainMenu", paLeft, 150, 222},
      {"Main", paBottom, 111, 240},
      {"Supps", paTop, 111, 320},   // no default of its own: 320 top or bottom,
      {"Supps", paLeft, 150, 222},  // 150 otherwise
      {"Paddocks", paNone, 111, 222},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeDockPanel panel(c.align);
    store.LoadPanel(panel, c.name);
    EXPECT_EQ(panel.Width(), c.width);
    EXPECT_EQ(panel.Height(), c.height);
  }
}

// The measure across the docked edge is saved: 300 is a height, 180 a width. A panel with no edge
// has none to save, so no section for Events appears.
TEST_F(PersistTest, PanelsStoreTheSizeTheirEdgeUses) {
  TTovrelPersist store(FInfo);
  store.SavePanel(TFakeDockPanel(paTop, 10, 300), "Preview");
  store.SavePanel(TFakeDockPanel(paLeft, 180, 20), "MainMenu");
  store.SavePanel(TFakeDockPanel(paNone, 1, 2), "Events");
  EXPECT_EQ(ReadText(Forms()), "[PREVIEW]\nmargin=300\n[MAINMENU]\nmargin=180\n");
}

// The recent-file list.

TEST_F(PersistTest, RecentListLoadsAtCreation) {
  // The count decides how many entries are loaded. The missing file1 becomes an empty name, so the
  // later entries keep their positions.
  WriteText(Settings(), "[RECENT]\ncount=3\nfile0=a.tvx\nfile2=c.tvx\n");
  TTovrelPersist store(FInfo);
  ASSERT_EQ(store.Recent().Count(), 3);
  EXPECT_EQ(store.Recent().GetItem(0), "a.tvx");
  EXPECT_EQ(store.Recent().GetItem(1), "");  // kept as it stands
  EXPECT_EQ(store.Recent().GetItem(2), "c.tvx");
  EXPECT_TRUE(store.Recent().Any());
  EXPECT_THROW(store.Recent().GetItem(3), std::out_of_range);
}

// The count is held between 0 and 100 before entries are read, so a damaged file cannot make the
// list fill memory. The 99 entries without a key load as empty names.
TEST_F(PersistTest, RecentListWithADamagedCountStaysSmall) {
  WriteText(Settings(), "[RECENT]\ncount=2000000000\nfile0=a.tvx\n");
  TTovrelPersist store(FInfo);
  EXPECT_EQ(store.Recent().Count(), 100);
  WriteText(Settings(), "[RECENT]\ncount=-4\n");
  // The list was read when the store was created, so the edited file takes effect only after an
  // explicit Load.
  store.Recent().Load();
  EXPECT_FALSE(store.Recent().Any());
}

// The newest name stands last. Moving c from the middle shifts d and e down one place and leaves
// the count at 5, and the GENERAL section in the same file is untouched.
TEST_F(PersistTest, RecentNameMovesToTheEnd) {
  WriteText(Settings(), "[GENERAL]\nkg=0.5\n[RECENT]\ncount=5\nfile0=a\nfile1=b\nfile2=c\nfile3=d\nfile4=e\n");
  TTovrelPersist store(FInfo);
  store.Recent().UpdateWith("c");
  EXPECT_EQ(ReadText(Settings()),
            "[GENERAL]\nkg=0.5\n[RECENT]\ncount=5\nfile0=a\nfile1=b\nfile2=d\nfile3=e\nfile4=c\n");
  EXPECT_EQ(store.Recent().GetItem(4), "c");
}

// When a new name joins nine, the first and oldest goes, so f1 moves to position 0. A list that is
// already longer would shrink no further than this one name per update.
TEST_F(PersistTest, RecentListDropsOnlyTheOldestPerUpdate) {
  std::string text = "[RECENT]\ncount=9\n";
  for (int i = 0; i < 9; ++i) text += "file" + std::to_string(i) + "=f" + std::to_string(i) + "\n";
  WriteText(Settings(), text);
  TTovrelPersist store(FInfo);
  store.Recent().UpdateWith("new");
  ASSERT_EQ(store.Recent().Count(), 9);
  EXPECT_EQ(store.Recent().GetItem(0), "f1");
  EXPECT_EQ(store.Recent().GetItem(8), "new");
  store.Recent().UpdateWith("newer");  // nine stay nine: one name goes per update
  ASSERT_EQ(store.Recent().Count(), 9);
  EXPECT_EQ(store.Recent().GetItem(0), "f2");
}

// Names are compared exactly, so B and b are two entries. Both copies of a go before it is added
// once at the end, which turns four entries into three, and the leftover file3 key disappears from
// the file.
TEST_F(PersistTest, RecentListRemovesEveryEarlierCopyAndIgnoresAnEmptyName) {
  WriteText(Settings(), "[RECENT]\ncount=4\nfile0=a\nfile1=B\nfile2=a\nfile3=b\n");
  TTovrelPersist store(FInfo);
  const std::string before = ReadText(Settings());
  store.Recent().UpdateWith("");
  EXPECT_EQ(ReadText(Settings()), before);
  store.Recent().UpdateWith("a");
  EXPECT_EQ(ReadText(Settings()), "[RECENT]\ncount=3\nfile0=B\nfile1=b\nfile2=a\n");
}

