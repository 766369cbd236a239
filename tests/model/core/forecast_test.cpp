/*
 * Checks that a forecast's name, update date and location survive the legacy, tagged and JSON
 * forms, by writing one object to a memory stream and reading it into a fresh one. The legacy form
 * carries no name, and JSON leaves out an empty one.
 */
#include "model/core/forecast.h"

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"

namespace {

TEST(ForecastTest, LegacyRecordIs12BytesWithoutTheName) {
  TForecast forecast(nullptr);
  forecast.SetName("Ruakura");
  forecast.SetLastUpdated(45001);
  forecast.SetLocationID(93);
  TMemoryStream s;
  forecast.WriteStream(s);
  // A double of 8 bytes and an int32 of 4, so neither the name nor a length for it is stored.
  ASSERT_EQ(s.Size(), 12u);
  s.SetPosition(0);
  EXPECT_EQ(s.ReadDouble(), 45001);
  EXPECT_EQ(s.ReadInt32(), 93);

  TForecast copy(nullptr);
  s.SetPosition(0);
  copy.ReadStream(s);
  EXPECT_EQ(copy.GetName(), "");
  EXPECT_EQ(copy.GetLastUpdated(), 45001);
  EXPECT_EQ(copy.GetLocationID(), 93);
}

TEST(ForecastTest, TaggedAndJsonForms) {
  TForecast forecast(nullptr);
  forecast.SetLastUpdated(45001);
  forecast.SetLocationID(93);
  TMemoryStream json;
  forecast.WriteJSON(json, "", "", "", "");
  // Day 45001, counted from 30 December 1899, is 16 March 2023.
  EXPECT_EQ(json.AsString(),
            "{\r\n"
            "  \"lastUpdated\": \"2023-03-16\",\r\n"
            "  \"locationID\": 93\r\n"
            "}\r\n");

  forecast.SetName("Ruakura");
  TMemoryStream named;
  forecast.WriteJSON(named, "", "", "", "");
  // Searching backwards from position 0 can only match at the very start, so the name has to come
  // first.
  EXPECT_EQ(named.AsString().rfind("{\r\n  \"name\": \"Ruakura\",\r\n", 0), 0u);
  TForecast fromJson(nullptr);
  named.SetPosition(0);
  fromJson.ReadJSON(named);
  EXPECT_EQ(fromJson.GetName(), "Ruakura");
  EXPECT_EQ(fromJson.GetLastUpdated(), 45001);
  EXPECT_EQ(fromJson.GetLocationID(), 93);

  TMemoryStream tagged;
  forecast.WriteStream2(tagged);
  TForecast copy(nullptr);
  tagged.SetPosition(0);
  copy.ReadStream2(tagged);
  EXPECT_EQ(copy.GetName(), "Ruakura");
  EXPECT_EQ(copy.GetLastUpdated(), 45001);
  EXPECT_EQ(copy.GetLocationID(), 93);
}

}  // namespace
