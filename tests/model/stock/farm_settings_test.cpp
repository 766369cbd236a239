/*
 * Checks that the four switches of TFarmSettings keep a stored value apart from the one their
 * plain readers give. The setters and MakeCompatible change the stored values, while the plain
 * readers answer the same in each state tested. The tests also cover the child names, the binary
 * and JSON forms, undo, and the notice sent to the farm when a value really changes.
 */
#include "model/stock/farm_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "common/persist/memory_stream.h"
#include "support/fake_clock.h"
#include "support/test_farm.h"

namespace {

struct TSettingsSwitch {
  const char* name;
  void (TFarmSettings::*set)(bool);
  bool (TFarmSettings::*stored)() const;
};

// Each row pairs a setter with the getter for its stored value, so a mismatched pair would fail
// the setter test under its own name.
const TSettingsSwitch kSettingsSwitches[] = {
    {"FifteenDay", &TFarmSettings::SetFifteenDay, &TFarmSettings::GetStoredFifteenDay},
    {"FixedMD", &TFarmSettings::SetFixedMD, &TFarmSettings::GetStoredFixedMD},
    {"GrazeOnValue", &TFarmSettings::SetGrazeOnValue, &TFarmSettings::GetStoredGrazeOnValue},
    {"OverFeed", &TFarmSettings::SetOverFeed, &TFarmSettings::GetStoredOverFeed},
};

std::array<bool, 4> StoredSwitches(const TFarmSettings& ASettings) {
  return {ASettings.GetStoredFifteenDay(), ASettings.GetStoredFixedMD(), ASettings.GetStoredGrazeOnValue(),
          ASettings.GetStoredOverFeed()};
}

// These answers hold whether the stored switches are on or off, so the tests call this in both
// states.
void ExpectFixedReaders(const TFarmSettings& ASettings) {
  EXPECT_FALSE(ASettings.GetFifteenDay());
  EXPECT_FALSE(ASettings.GetFixedMD());
  EXPECT_FALSE(ASettings.GetGrazeOnValue());
  EXPECT_TRUE(ASettings.GetOverFeed());
}

TEST(FarmSettingsTest, StoredSwitchesStartOffAndTheReadersAnswerFixedValues) {
  TFarmSettings settings(nullptr);
  EXPECT_EQ(StoredSwitches(settings), (std::array<bool, 4>{false, false, false, false}));
  ExpectFixedReaders(settings);
  settings.MakeCompatible();
  EXPECT_EQ(StoredSwitches(settings), (std::array<bool, 4>{true, true, true, true}));
  ExpectFixedReaders(settings);
  settings.Clear();
  EXPECT_EQ(StoredSwitches(settings), (std::array<bool, 4>{false, false, false, false}));
}

TEST(FarmSettingsTest, ThreeChildrenAndOverFeedIsNotStored) {
  TFarmSettings settings(nullptr);
  ASSERT_EQ(settings.GetChildCount(), 3);
  const char* kNames[] = {"FifteenDay", "FFixedMD", "GrazeOnValue"};
  const char* kJSON[] = {"fifteenDay", "fFixedMD", "grazeOnValue"};
  for (int i = 0; i < 3; ++i) {
    // The second child's name starts with a double F, and its JSON key lowers just the first of
    // them.
    EXPECT_EQ(settings.GetChildName(i), kNames[i]);
    EXPECT_EQ(settings.GetChildNameLCC(i), kJSON[i]);
  }

  settings.MakeCompatible();
  TMemoryStream stream;
  settings.WriteStream2(stream);
  // GetSize must agree with the bytes really written.
  EXPECT_EQ(stream.Size(), static_cast<size_t>(settings.GetSize()));
  TFarmSettings copy(nullptr);
  // Writing leaves the position at the end, so reading needs it back at 0.
  stream.SetPosition(0);
  copy.ReadStream2(stream);
  // OverFeed was on in the source but is not written, so the copy keeps its initial false.
  EXPECT_EQ(StoredSwitches(copy), (std::array<bool, 4>{true, true, true, false}));

  TMemoryStream json;
  settings.WriteJSON(json, "", "", "", "");
  const std::string text = json.AsString();
  for (const char* key : kJSON) EXPECT_NE(text.find(key), std::string::npos) << key;
  // The first letter is left off so that both overFeed and OverFeed would be found.
  EXPECT_EQ(text.find("verFeed"), std::string::npos);
}

TEST(FarmSettingsTest, ASetterStoresANewValueUndoablyAndTouchesTheFarmOnce) {
  TFakeClock clock;
  for (const auto& s : kSettingsSwitches) {
    SCOPED_TRACE(s.name);
    TTestFarm farm;
    TFarmSettings settings(&farm);
    (settings.*s.set)(false);
    // False is already stored, so setting it again is no change and the farm is not touched.
    EXPECT_EQ(farm.TouchAllCount, 0);

    settings.SaveSnapshot();
    clock.AdvanceSeconds(1);
    (settings.*s.set)(true);
    EXPECT_TRUE((settings.*s.stored)());
    EXPECT_EQ(farm.TouchAllCount, 1);
    (settings.*s.set)(true);
    // Repeating the same value must not touch the farm a second time.
    EXPECT_EQ(farm.TouchAllCount, 1);
    ExpectFixedReaders(settings);

    settings.Undo(0);
    EXPECT_FALSE((settings.*s.stored)());
  }
}

}  // namespace
