#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/repeated_elements.h"
#include "support/scaled_farm.h"

namespace fs = std::filesystem;

namespace {

// Each list of the demo farm's JSON form filled to about a megabyte with its smallest valid element, opened as the
// console opens a file: a list with a bound refuses the file with the bound's message, any other reads, holding
// little more than a few dozen times the file's bytes. The files stay in the test-output folder, when the build has
// one, for the console's timings.
class FarmReadBounds : public ::testing::Test {
protected:
  static constexpr size_t kFileBytes = 1000 * 1000;
  // The heap a read may hold per byte of the file it read (where the allocator tells).
  static constexpr size_t kMostHeldPerByte = 64;

  TFakeClock FClock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv FEnv;

  static fs::path Folder() {
#ifdef TOVREL_TEST_OUTPUT
    const fs::path folder = fs::path(TOVREL_TEST_OUTPUT) / "repeated-elements";
#else
    const fs::path folder = fs::temp_directory_path() / "tovrel-repeated-elements";
#endif
    fs::create_directories(folder);
    return folder;
  }

  std::string DemoJSON() {
    TFarm& farm = FEnv.Set().AddFarm();
    BuildDemoFarm(farm);
    TMemoryStream out;
    farm.WriteJSON(out, "", "", "", "");
    FEnv.Set().CloseCurrent();
    return out.AsString();
  }

  // Opens APath as the console does and expects the read error AMessage.
  void ExpectRefused(const std::string& APath, const std::string& AMessage) {
    TFarm& farm = FEnv.Set().AddFarm();
    try {
      farm.LoadFromFile(APath);
      ADD_FAILURE() << "read beyond the bound";
    } catch (const TReadError& e) {
      EXPECT_EQ(e.Message(), AMessage);
    }
    FEnv.Set().CloseCurrent();
  }

  static std::string Write(const std::string& AName, const std::string& AText) {
    std::string name = AName;
    for (char& c : name)
      if (c == '/') c = '-';
    const std::string path = (Folder() / (name + ".json")).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << AText;
    return path;
  }
};

struct TBoundCase {
  const char* Path;
  const char* Noun;  // empty: no bound, the file reads
  const char* Holder;
  int Most;
};

// Every list the demo's JSON form holds at these levels; a list the form gains fails the test until it is named here.
const TBoundCase kCases[] = {
    {"schedules", "price sets", "a farm", 2000},
    {"taxYears", "tax years", "a farm", 1000},
    {"utilisations", "utilisation profiles", "a farm", 1000},
    {"expensePlans", "expense plans", "a farm", 1000},
    {"feeds", "feeds", "a farm", 2000},
    {"pastures", "pastures", "a farm", 1000},
    {"notes", "notes", "a farm", 10000},
    {"pastureCurves", "pasture curves", "a farm", 1000},
    {"pastureTypes", "pasture types", "a farm", 500},
    {"dairyShares1", "dairy shares", "a farm", 1000},
    {"plan/oldBlocks", "pastoral blocks", "a plan", 2000},
    {"plan/enterprises", "enterprises", "a plan", 1000},
    {"plan/supps", "supplements", "a plan", 1000},
    {"plan/mobSystems", "mob systems", "a plan", 1000},
    {"plan/paddocks2", "paddocks", "a plan", 2000},
    {"plan/covers", "cover measurements", "a plan", 50000},
    {"plan/coverEvents", "cover events", "a plan", 2000},
    {"plan/decay", "decay records", "a plan", 50000},
    {"plan/enterprises/0/mobs", "mobs", "an enterprise", 2000},
};

const TBoundCase* CaseOf(const std::string& APath) {
  for (const TBoundCase& c : kCases)
    if (APath == c.Path) return &c;
  return nullptr;
}

TEST_F(FarmReadBounds, EveryListFilledWithItsSmallestElementIsRefusedOrReadsInProportion) {
  const std::string demo = DemoJSON();
  const std::vector<repeated_elements::TJSONList> lists = repeated_elements::FarmJSONLists(demo);
  ASSERT_GE(lists.size(), 16u);
  for (const repeated_elements::TJSONList& list : lists) {
    SCOPED_TRACE(list.Path);
    const TBoundCase* bound = CaseOf(list.Path);
    ASSERT_NE(bound, nullptr) << "a list without an expected outcome";
    int added = 0;
    const std::string text = repeated_elements::RepeatSmallestElement(demo, list, kFileBytes, added);
    const std::string path = Write(list.Path, text);
    const size_t before = mallinfo2().uordblks;
    TFarm& farm = FEnv.Set().AddFarm();
    if (*bound->Noun) {
      try {
        farm.LoadFromFile(path);
        ADD_FAILURE() << "read " << added << " more items than a bound of " << bound->Most;
      } catch (const TReadError& e) {
        EXPECT_EQ(e.Message(), "The file holds " + std::to_string(list.Count + added) + " " + bound->Noun + "; " +
                                   bound->Holder + " holds at most " + std::to_string(bound->Most) + ".");
      }
    } else {
      EXPECT_NO_THROW(farm.LoadFromFile(path));
    }
    const size_t after = mallinfo2().uordblks;
    EXPECT_LT(after > before ? after - before : 0, kMostHeldPerByte * text.size());
    FEnv.Set().CloseCurrent();
  }
}

TEST_F(FarmReadBounds, AListAtItsBoundReadsAndOneMoreIsRefused) {
  const std::string demo = DemoJSON();
  for (const repeated_elements::TJSONList& list : repeated_elements::FarmJSONLists(demo)) {
    if (list.Path != std::string("schedules")) continue;
    for (const int more : {0, 1}) {
      SCOPED_TRACE(more);
      const size_t bytes = demo.size() + 3 * static_cast<size_t>(2000 - list.Count + more);
      int added = 0;
      const std::string path =
          Write("schedules-at-bound", repeated_elements::RepeatSmallestElement(demo, list, bytes, added));
      ASSERT_EQ(list.Count + added, 2000 + more);
      TFarm& farm = FEnv.Set().AddFarm();
      if (more == 0) {
        farm.LoadFromFile(path);
        EXPECT_EQ(farm.GetSchedules().GetCount(), 2000);
        // The copies come first; the demo's own set, last, holds stock prices of its own.
        EXPECT_FALSE(farm.GetSchedules().GetPrice(0)->GetHasOwnStockPrices());
        EXPECT_TRUE(farm.GetSchedules().GetPrice(1999)->GetHasOwnStockPrices());
      } else {
        EXPECT_THROW(farm.LoadFromFile(path), TReadError);
      }
      FEnv.Set().CloseCurrent();
    }
  }
}

// A damaged text whose brackets hide the items from the count (an item holds a list where a name belongs, and the
// read takes what follows as further items) is refused once the read reaches the bound.
TEST_F(FarmReadBounds, ItemsTheBracketsHideAreBoundedAsTheyAreRead) {
  std::string text = R"({"plan":{"oldBlocks":[{},{[,)";
  for (int k = 0; k < 2100; ++k) text += "{},";
  text += "{}]}]}}";
  const std::string path = Write("hidden-blocks", text);
  ExpectRefused(path, "The file holds 2001 pastoral blocks; a plan holds at most 2000.");
  fs::remove(path);
}

TEST_F(FarmReadBounds, EveryStoredFormRefusesAListBeyondItsBound) {
  TFarm& farm = FEnv.Set().AddFarm();
  BuildDemoFarm(farm);
  while (farm.GetSchedules().GetCount() < 2001) farm.GetSchedules().AddItem();
  const std::vector<std::string> files = SaveInEveryForm(farm, Folder(), "schedules-beyond-bound");
  FEnv.Set().CloseCurrent();
  // 2001 of the demo's price sets make a JSON text past the 64 MiB a stored file may hold: those forms are refused
  // from their size (or their entry's) before the bound is reached.
  int bounded = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    TFarm& loaded = FEnv.Set().AddFarm();
    std::string message = "no error";
    try {
      loaded.LoadFromFile(file);
    } catch (const TReadError& e) {
      message = e.Message();
    }
    FEnv.Set().CloseCurrent();
    const bool tooLarge = (message.rfind("The file is too large to read: ", 0) == 0 ||
                           message.rfind("The zip entry ", 0) == 0) &&
                          message.find("bytes, more than the limit of 67108864 bytes") != std::string::npos;
    if (!tooLarge) {
      EXPECT_EQ(message, "The file holds 2001 price sets; a farm holds at most 2000.");
      ++bounded;
    }
    fs::remove(file);
  }
  EXPECT_GE(bounded, 3);
}

}  // namespace
