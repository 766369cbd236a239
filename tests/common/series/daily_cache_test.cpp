#include "common/series/daily_cache.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

TEST(DailyCache, CodedCellsByYearMonthAndPart) {
  TDailySingleCache cache;
  TDailySingleCacheItem& whole = cache.GetByCode(202007, 0);
  TDailySingleCacheItem& first = cache.GetByCode(202007, 1);
  TDailySingleCacheItem& typical = cache.GetByCode(7, 0);
  EXPECT_NE(&whole, &first);
  EXPECT_NE(&whole, &typical);  // 202007 and 7 lie in different years
  EXPECT_EQ(&cache.GetByCode(202007, 0), &whole);
  ASSERT_EQ(cache.GetYearCount(), 2);
  EXPECT_EQ(cache.GetYear(0).GetYear(), 2020);
  EXPECT_EQ(cache.GetYear(1).GetYear(), 0);
  EXPECT_THROW(cache.GetByCode(202013, 0), std::out_of_range);
  EXPECT_THROW(cache.GetByCode(202001, 4), std::out_of_range);
  EXPECT_EQ(cache.GetYearCount(), 2);
}

TEST(DailyCache, SpanCellsKeepTheirDaysAndOrder) {
  TDailyByteCache cache;
  TDailyByteCacheItem& a = cache.GetByDate(100, 130);
  TDailyByteCacheItem& b = cache.GetByDate(100, 131);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(&cache.GetByDate(100, 130), &a);
  ASSERT_EQ(cache.GetCount(), 2);
  EXPECT_EQ(&cache.GetItem(0), &a);
  EXPECT_EQ(a.GetDay1(), 100);
  EXPECT_EQ(a.GetDay2(), 130);
  EXPECT_EQ(a.GetDays(), 31);
}

TEST(DailyCache, ManySpanCellsAreFoundAgainAsTheIndexGrows) {
  TDailySingleCache cache;
  std::vector<TDailySingleCacheItem*> made;
  // Spans sharing first days, last days and negative days, enough to grow the index several times.
  for (int i = 0; i < 200; ++i) made.push_back(&cache.GetByDate(i % 7 - 3, i));
  ASSERT_EQ(cache.GetCount(), 200);
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(&cache.GetByDate(i % 7 - 3, i), made[static_cast<size_t>(i)]);
    EXPECT_EQ(&cache.GetItem(i), made[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(cache.GetCount(), 200);
  cache.Clear();
  EXPECT_NE(&cache.GetByDate(-3, 0), nullptr);
  EXPECT_EQ(cache.GetCount(), 1);
}

TEST(DailyCache, DailyDividesTheTotalByTheDaysCovered) {
  TDailySingleCache cache;
  TDailySingleCacheItem& span = cache.GetByDate(1, 4);
  span.SetTotal(10);
  EXPECT_DOUBLE_EQ(span.GetDaily(), 2.5);
  // A coded cell whose days were never set covers one day.
  TDailySingleCacheItem& coded = cache.GetByCode(202301, 0);
  coded.SetTotal(10);
  EXPECT_DOUBLE_EQ(coded.GetDaily(), 10);
}

TEST(DailyCache, TouchWalksTheCellsOnlyOnceUntilTheNextRead) {
  TDailyBooleanCache cache;
  TDailyBooleanCacheItem& month = cache.GetByCode(202301, 2);
  TDailyBooleanCacheItem& span = cache.GetByDate(5, 9);
  month.SetIntact(true);
  span.SetIntact(true);
  cache.Touch();
  EXPECT_TRUE(cache.GetTouched());
  EXPECT_FALSE(month.GetIntact());
  EXPECT_FALSE(span.GetIntact());

  // A second touch without a read does no work: a cell marked intact behind the cache's back stays so.
  month.SetIntact(true);
  cache.Touch();
  EXPECT_TRUE(month.GetIntact());

  // A read, then a touch, makes every cell stale again.
  span.SetIntact(true);
  cache.GetByDate(5, 9);
  EXPECT_FALSE(cache.GetTouched());
  cache.Touch();
  EXPECT_FALSE(month.GetIntact());
  EXPECT_FALSE(span.GetIntact());
  EXPECT_FALSE(cache.GetByCode(202301, 3).GetIntact());
}

TEST(DailyCache, ClearFreesEverything) {
  TDailyByteCache cache;
  cache.GetByCode(202301, 0);
  cache.GetByDate(1, 2);
  cache.Clear();
  EXPECT_EQ(cache.GetCount(), 0);
  EXPECT_EQ(cache.GetYearCount(), 0);
}
