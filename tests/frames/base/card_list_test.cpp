// The card layout of property pages: sizing cards to their controls, the number of columns, balancing, stretching
// and placing, on fake cards.
#include "frames/base/card_list.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// A card that keeps what the layout does to it.
class TFakeCard : public TCard {
public:
  TFakeCard(int AWidth, int AHeight, bool AVisible = true) : FVisible(AVisible) {
    Children.push_back({0, 0, AWidth - 8, AHeight - 8});
  }

  bool Visible() const override { return FVisible; }
  TCardBounds Bounds() const override { return At; }
  void SetBounds(const TCardBounds& ABounds) override { At = ABounds; }
  std::vector<TCardBounds> VisibleChildBounds() const override { return Children; }
  void Unalign() override { Unaligned = true; }
  void SetBorders(bool ABorders) override { Borders = ABorders ? 1 : 0; }
  void SetColor(TColour AColor) override { Color = AColor; }
  void SetParent(TCard& AHost) override { Parent = &AHost; }

  TCardBounds At;
  std::vector<TCardBounds> Children;
  bool Unaligned = false;
  int Borders = -1;  // -1 never set
  TColour Color = 0;
  TCard* Parent = nullptr;

private:
  bool FVisible;
};

struct TSize {
  int Width;
  int Height;
};

// Cards of the given sizes, kept in ACards, added to the list.
void AddCards(TCardList& AList, std::deque<TFakeCard>& ACards, const std::vector<TSize>& ASizes) {
  for (const TSize& size : ASizes) {
    ACards.emplace_back(size.Width, size.Height);
    AList.Add(ACards.back());
  }
}

class CardListTest : public ::testing::Test {
protected:
  // Cards of the given sizes in a list with the margin; the cards live as long as the test.
  TCardList& Cards(const std::vector<TSize>& ASizes, int AMargin) {
    FList.SetMargin(AMargin);
    AddCards(FList, FCards, ASizes);
    return FList;
  }
  TFakeCard& Card(int AIndex) { return FCards[static_cast<size_t>(AIndex)]; }

  std::deque<TFakeCard> FCards;
  TCardList FList;
  TFakeCard FHost{400, 400};
};

TEST_F(CardListTest, ColumnsFollowTheCountAndShapeOfTheCards) {
  const struct {
    const char* name;
    std::vector<TSize> sizes;
    int columns;
  } kCases[] = {
      {"six equal cards", {{80, 80}, {80, 80}, {80, 80}, {80, 80}, {80, 80}, {80, 80}}, 3},
      {"one square card", {{120, 120}}, 1},
      {"three cards, one tall", {{100, 100}, {100, 100}, {100, 150}}, 2},
      {"two tall cards", {{100, 200}, {100, 200}}, 3},
      // Far wider than tall: the formula rounds to no column, which would leave the card off the page.
      {"one very wide card", {{500, 50}}, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCardList list;
    std::deque<TFakeCard> cards;
    AddCards(list, cards, c.sizes);
    TFakeCard host(400, 400);
    list.Arrange(host);
    EXPECT_EQ(list.GetColCount(), c.columns);
    ASSERT_NE(list.Columns(), nullptr);
    EXPECT_EQ(list.Columns()->Count(), c.columns);
    EXPECT_EQ(host.Borders, 0);
    for (const TFakeCard& card : cards) EXPECT_EQ(card.Parent, &host);
  }
}

TEST_F(CardListTest, NoCardsGiveNoColumnAndTheHostKeepsItsBevels) {
  FList.Arrange(FHost);
  EXPECT_EQ(FList.GetColCount(), 0);
  ASSERT_NE(FList.Columns(), nullptr);
  EXPECT_FALSE(FList.Columns()->Any());
  EXPECT_EQ(FHost.Borders, -1);
  EXPECT_EQ(FList.RequiredHeight(), 0);
  EXPECT_EQ(FList.RequiredWidth(), 5);
}

TEST_F(CardListTest, ATallLastCardMovesRightAndIsStretched) {
  TCardList& list = Cards({{100, 100}, {100, 100}, {100, 150}}, 10);
  list.Arrange(FHost);
  ASSERT_EQ(list.Columns()->Count(), 2);
  EXPECT_EQ(list.Columns()->GetColumn(0).Count(), 2);
  EXPECT_EQ(list.Columns()->GetColumn(1).Count(), 1);
  EXPECT_EQ(Card(0).At, (TCardBounds{10, 10, 100, 100}));
  EXPECT_EQ(Card(1).At, (TCardBounds{10, 120, 100, 100}));
  // 150 × (230 / 170 in single precision) rounds to 203; the last card then takes the rest up to 230.
  EXPECT_EQ(Card(2).At, (TCardBounds{120, 10, 100, 210}));
  EXPECT_EQ(list.RequiredHeight(), 230);
  EXPECT_EQ(list.RequiredWidth(), 230);
  for (int c = 0; c < 2; ++c) EXPECT_EQ(list.Columns()->GetColumn(c).TotalHeight(), 230);
}

TEST_F(CardListTest, TwoTallCardsEndRightOfAnEmptyFirstColumn) {
  TCardList& list = Cards({{100, 200}, {100, 200}}, 10);
  list.Arrange(FHost);
  ASSERT_EQ(list.GetColCount(), 3);
  EXPECT_FALSE(list.Columns()->GetColumn(0).Any());
  // An empty column still takes one margin of width.
  EXPECT_EQ(Card(0).At, (TCardBounds{20, 10, 100, 200}));
  EXPECT_EQ(Card(1).At, (TCardBounds{130, 10, 100, 200}));
  EXPECT_EQ(list.RequiredWidth(), 240);
  EXPECT_EQ(list.RequiredHeight(), 220);
}

TEST_F(CardListTest, BalancingInTwoColumns) {
  const struct {
    const char* name;
    std::vector<TSize> sizes;
    std::vector<int> counts;  // cards per column after balancing
    int firstLeft;            // of the first card
  } kCases[] = {
      // Totals 230 and 10, d = 109: |119 − 121| = 2 < 220 moves the second card; then |229 − 11| = 218 is not
      // below 0, so the next pass moves nothing.
      {"two cards of 100", {{60, 100}, {60, 100}}, {1, 1}, 10},
      // Totals 120 and 10: |119 − 11| = 108 < 110 moves the only card right.
      {"a single card", {{60, 100}}, {0, 1}, 20},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCardList list;
    list.SetMargin(10);
    list.SetColCount(2);
    std::deque<TFakeCard> cards;
    AddCards(list, cards, c.sizes);
    TFakeCard host(400, 400);
    list.Arrange(host);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(list.Columns()->GetColumn(i).Count(), c.counts[static_cast<size_t>(i)]);
    EXPECT_EQ(cards.front().At.Left, c.firstLeft);
    EXPECT_EQ(cards.front().At.Top, 10);
  }
  TCardList& single = Cards({{60, 100}}, 10);
  single.SetColCount(2);
  single.Arrange(FHost);
  EXPECT_EQ(single.RequiredWidth(), 10 + 10 + (60 + 10));
}

TEST_F(CardListTest, AddSizesCardsToTheirControlsAndLeavesHiddenOnesOut) {
  TFakeCard hidden(300, 300, false);
  TFakeCard empty(0, 0);
  empty.Children.clear();
  TFakeCard fields(0, 0);
  fields.Children = {{5, 4, 100, 21}, {5, 30, 140, 21}};
  fields.At = {33, 44, 500, 500};
  FList.Add(hidden);
  FList.Add(empty);
  FList.Add(fields);
  EXPECT_EQ(FList.Count(), 2);
  EXPECT_FALSE(hidden.Unaligned);
  EXPECT_TRUE(empty.Unaligned);
  EXPECT_EQ(empty.At, (TCardBounds{0, 0, 10, 10}));
  EXPECT_EQ(fields.At, (TCardBounds{33, 44, 5 + 140 + 8, 30 + 21 + 8}));
  // The hidden card does not count for the columns either: the two shown give round(√(2 × 1.6 ÷ 163/69)) = 1, with
  // the hidden one they would give round(√(3 × 1.6 ÷ 463/369)) = 2.
  FList.Arrange(FHost);
  EXPECT_EQ(FList.GetColCount(), 1);
  EXPECT_EQ(hidden.Parent, nullptr);
}

TEST_F(CardListTest, TheColumnCountSurvivesClearAndLaterArrangements) {
  TCardList& list = Cards({{80, 80}, {80, 80}, {80, 80}, {80, 80}, {80, 80}, {80, 80}}, 10);
  list.Arrange(FHost);
  ASSERT_EQ(list.GetColCount(), 3);
  list.Clear();
  EXPECT_FALSE(list.Any());
  EXPECT_EQ(list.GetColCount(), 3);
  EXPECT_FALSE(list.Columns()->Any());
  // One card alone would give one column; the page keeps the three it opened with.
  TFakeCard one(80, 80);
  list.Add(one);
  list.Arrange(FHost);
  EXPECT_EQ(list.GetColCount(), 3);
  EXPECT_EQ(list.Columns()->Count(), 3);
}

TEST_F(CardListTest, StretchedColumnsAllEndAtTheSameHeight) {
  // Heights whose stretched sizes round unevenly.
  TCardList& list = Cards({{90, 37}, {90, 41}, {90, 53}, {90, 29}, {90, 71}, {90, 33}, {90, 47}}, 10);
  list.Arrange(FHost);
  ASSERT_GT(list.Columns()->Count(), 1);
  for (int c = 0; c < list.Columns()->Count(); ++c) {
    const TCardList& column = list.Columns()->GetColumn(c);
    if (!column.Any()) continue;
    const TCardBounds last = column.Last()->Bounds();
    EXPECT_EQ(last.Top + last.Height + 10, list.RequiredHeight()) << "column " << c;
  }
}

TEST_F(CardListTest, MeasuresAndBulkSettings) {
  EXPECT_DOUBLE_EQ(FList.AspectRatio(), 1.0);
  EXPECT_EQ(FList.MaxWidth(), 0);
  EXPECT_EQ(FList.TotalHeight(), 5);
  EXPECT_EQ(FList.Last(), nullptr);
  TCardList& list = Cards({{100, 50}, {60, 30}}, 10);
  EXPECT_DOUBLE_EQ(list.AspectRatio(), 160.0 / 80.0);
  EXPECT_EQ(list.MaxWidth(), 100);
  EXPECT_EQ(list.TotalHeight(), 10 + 60 + 40);
  EXPECT_EQ(list.Last(), &Card(1));

  list.StandardiseWidths();
  EXPECT_EQ(Card(1).At.Width, 100);
  list.SetBorders(true);
  EXPECT_EQ(Card(0).Borders, 1);
  list.SetBorders(false);
  EXPECT_EQ(Card(1).Borders, 0);
  list.SetColors(0x123456);
  EXPECT_EQ(Card(0).Color, 0x123456u);

  TFakeCard top(40, 40);
  list.AddAtTop(top);
  EXPECT_EQ(list.GetCard(0), &top);
  EXPECT_EQ(top.At, (TCardBounds{}));  // put in as it is, not sized
  EXPECT_EQ(list.Count(), 3);
  list.DeleteLast();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Last(), &Card(0));
  EXPECT_EQ(Card(1).At.Width, 100);  // the card itself is untouched

  TFakeCard flat(0, 0);
  flat.Children.clear();
  TCardList zero;
  zero.Add(flat);
  flat.At = {0, 0, 0, 0};
  EXPECT_DOUBLE_EQ(zero.AspectRatio(), 1.0);
}

}  // namespace
