// What the feed sheet shows and allows without its widgets: the units offered, the suffixes, the field rules of each
// class and state, the refused class changes and the texts of the feeds table.
#include "frames/properties/feeds/feed_sheet_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/feed/feed_list.h"

namespace {

using namespace feed_sheet;

// The three flags are enabled, read-only and visible, in that order. These four constants are the
// visible states that the rules below are compared with.
constexpr TFieldState kOpen{true, false, true};
// Disabled without being read-only is the state of a value that does not apply to the feed, and
// its field stays empty.
constexpr TFieldState kOff{false, false, true};
// Disabled and read-only together means that the value applies and is still shown, but cannot be
// edited.
constexpr TFieldState kOffReadOnly{false, true, true};
constexpr TFieldState kReadOnly{true, true, true};

// The smallest input for one class: the flags not set here keep their defaults, so each test
// switches on just the state it is about.
TRuleInput Input(TFeedClass AClass, const std::string& AName = "Feed") {
  TRuleInput input;
  input.Class = AClass;
  input.Name = AName;
  // Forage crops are the one class that cannot be bought. The rules read this flag, so it has to
  // agree with the class or the buying fields would be checked against an impossible feed.
  input.CanBuy = AClass != fcForage;
  return input;
}

TEST(FeedSheetValues, UnitsListAddsTheFeedsUnitsOnceWhateverTheirCaseAndSorts) {
  // "Bales" matches the standard "bales" apart from case and adds nothing, the empty unit is
  // dropped, and "kg" is added.
  EXPECT_EQ(UnitItems({"Bales", "kg", ""}),
            (std::vector<std::string>{"bales", "big bales", "kg", "tonnes", "tonnes DM"}));
  // Of "Sacks" and "sacks" the first spelling stays. The sort ignores case too: by character codes
  // the capital S would come before every lower-case unit.
  EXPECT_EQ(UnitItems({"Sacks", "sacks", "litres", "TONNES"}),
            (std::vector<std::string>{"bales", "big bales", "litres", "Sacks", "tonnes", "tonnes DM"}));
}

TEST(FeedSheetValues, SuffixesFollowTheUnitTheCurrencyAndMilk) {
  TFarm farm(nullptr);
  // The region decides the currency sign, which is passed to SuffixesOf as text. The later calls
  // pass "$" directly, without changing the region.
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  TFeedList& feeds = farm.GetFeeds();
  TFeed& hay = feeds.AddFeed("Hay", fcConserved, "bales", 500, 85, 10, 80, 65, 50, 2, 60, 100, 5, 0, 0);
  const TSuffixes bales = SuffixesOf(hay, farm.GetContext().GetDollarSign());
  // Amounts per unit use the singular, "bale", while the yield counts units and keeps the plural,
  // "bales/ha".
  EXPECT_EQ(bales.UnitSize, "kg/bale");
  EXPECT_EQ(bales.Yield, "bales/ha");
  EXPECT_EQ(bales.Price, "£/bale");
  EXPECT_EQ(bales.CostUnit, "£/bale");
  EXPECT_EQ(bales.CostHa, "£/ha");
  EXPECT_EQ(bales.Energy, "MJ/kgDM");
  hay.SetUnitName("tonnes");
  EXPECT_EQ(SuffixesOf(hay, "$").UnitSize, "kg/tonne");
  EXPECT_EQ(SuffixesOf(hay, "$").Price, "$/tonne");
  hay.SetIsMilk(true);
  // The milk flag switches the energy to litres, not the unit's name, which is still "tonnes"
  // here.
  EXPECT_EQ(SuffixesOf(hay, "$").Energy, "MJ/litre");
}

// The class rules, field by field, for the cases that differ.
TEST(FeedSheetValues, ClassRules) {
  {
    SCOPED_TRACE("cash crop");
    const TSheetRules r = Rules(Input(fcCashCrop));
    EXPECT_EQ(r.Note, "Not available for feeding to animals.");
    // Compared as whole states: these values must be off and also not read-only, since a cash crop
    // has no feeding values to show.
    for (const TFieldState* s : {&r.DryMatter, &r.Energy, &r.Utilisation, &r.Digestibility, &r.NDF, &r.CrudeProtein})
      EXPECT_EQ(*s, kOff);
    EXPECT_EQ(r.Price, kOpen);
    EXPECT_EQ(r.PriceCaption, "Buy/Sell Price");
    EXPECT_TRUE(r.AverageCover.Visible);
  }
  {
    SCOPED_TRACE("forage crop");
    const TSheetRules r = Rules(Input(fcForage));
    EXPECT_EQ(r.Note, "No capital value (perishable).");
    // Follows from CanBuy being false for this class. The price then has to serve for selling
    // alone, which is why its caption changes too.
    EXPECT_FALSE(r.AutoBuy.Visible);
    EXPECT_EQ(r.Price, kOff);
    EXPECT_EQ(r.PriceCaption, "Sell Price");
    EXPECT_EQ(r.DryMatter, kOpen);
  }
  {
    SCOPED_TRACE("bought feed");
    const TSheetRules r = Rules(Input(fcBought));
    EXPECT_EQ(r.Note, "");
    EXPECT_FALSE(r.AverageCover.Visible);
    EXPECT_FALSE(r.ResidualLabelBlack);
    // Nothing is grown, so everything about yield, growing cost and harvest is disabled.
    for (const TFieldState* s : {&r.Residual, &r.Yield, &r.FeedDelay, &r.PostHarvest, &r.CostHa, &r.CostUnit})
      EXPECT_FALSE(s->Enabled);
    EXPECT_TRUE(r.AutoBuy.Visible);
    EXPECT_EQ(r.AutoBuyCaption, "Automatically buy when needed");
  }
  {
    SCOPED_TRACE("milk");
    TRuleInput input = Input(fcCalfFeed, "Colostrum/Milk");
    input.Milk = true;
    const TSheetRules r = Rules(input);
    for (const TFieldState* s : {&r.DryMatter, &r.Digestibility, &r.NDF, &r.CrudeProtein}) EXPECT_FALSE(s->Enabled);
    EXPECT_EQ(r.Energy, kOpen);
    EXPECT_EQ(r.AutoBuyCaption, "Use whole milk when needed");
    // The price is hidden for milk, not merely disabled, and the automatic purchase turns into the
    // use of whole milk.
    EXPECT_FALSE(r.Price.Visible);
    EXPECT_TRUE(r.Name.ReadOnly);
  }
  {
    SCOPED_TRACE("grown with its own residual");
    TRuleInput input = Input(fcFeed);
    // Checked before the flag is set, to show that the residual opens because of HasResidual and
    // not because of the class.
    EXPECT_FALSE(Rules(input).Residual.Enabled);
    input.HasResidual = true;
    const TSheetRules r = Rules(input);
    EXPECT_EQ(r.Residual, kOpen);
    EXPECT_EQ(r.AverageCover, kOpen);
    EXPECT_TRUE(r.ResidualLabelBlack);
    EXPECT_EQ(r.PostHarvest, kOpen);
  }
  {
    SCOPED_TRACE("varying series");
    TRuleInput input = Input(fcConserved);
    // A series that varies cannot be shown as one number, so its field becomes read-only. Each
    // series is judged by itself: the utilisation stays open.
    input.EnergyVaries = true;
    const TSheetRules r = Rules(input);
    EXPECT_EQ(r.Energy, kReadOnly);
    EXPECT_EQ(r.Utilisation, kOpen);
  }
  {
    SCOPED_TRACE("locked");
    TRuleInput input = Input(fcConserved);
    input.Locked = true;
    input.HasResidual = true;
    const TSheetRules r = Rules(input);
    // The name and the unit size stay enabled and are merely read-only, unlike the fields in the
    // loop below, which are disabled as well.
    EXPECT_EQ(r.Name, kReadOnly);
    EXPECT_EQ(r.UnitSize, kReadOnly);
    // Every value that applies to the feed stays readable: read-only as well as disabled.
    for (const TFieldState* s : {&r.Units, &r.DryMatter, &r.Energy, &r.Utilisation, &r.Digestibility, &r.NDF,
                                 &r.CrudeProtein, &r.Residual, &r.Yield, &r.FeedDelay, &r.PostHarvest, &r.CostHa,
                                 &r.CostUnit, &r.Price})
      EXPECT_EQ(*s, kOffReadOnly);
    EXPECT_FALSE(r.AverageCover.Enabled);
  }
  {
    SCOPED_TRACE("locked, values that do not apply stay empty");
    TRuleInput input = Input(fcCashCrop);
    input.Locked = true;
    TSheetRules r = Rules(input);
    // The lock must not turn these into read-only fields, or values that have no meaning for a
    // cash crop would appear in grey.
    for (const TFieldState* s : {&r.DryMatter, &r.Energy, &r.Digestibility, &r.NDF, &r.CrudeProtein})
      EXPECT_EQ(*s, kOff);
    input = Input(fcBought);
    input.Locked = true;
    r = Rules(input);
    for (const TFieldState* s : {&r.Residual, &r.Yield, &r.FeedDelay, &r.CostHa, &r.CostUnit}) EXPECT_EQ(*s, kOff);
    // The same locked bought feed shows both states: its dry matter applies and stays readable,
    // while its growing values stay empty.
    EXPECT_EQ(r.DryMatter, kOffReadOnly);
  }
}

TEST(FeedSheetValues, CalfFeedsOfFixedNamesKeepTheirNames) {
  const struct {
    TFeedClass feedClass;
    const char* name;
    bool readOnly;
  } kCases[] = {{fcCalfFeed, "Calf Meal", true},      {fcCalfFeed, "Milk Replacer", true},
                {fcCalfFeed, "Colostrum/Milk", true}, {fcCalfFeed, "Calf Feed 1", false},
                {fcBought, "Calf Meal", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rules(Input(c.feedClass, c.name)).Name.ReadOnly, c.readOnly);
  }
}

TEST(FeedSheetValues, CategoryIsReadOnlyUnlessTheDiagnosticReportsAreOn) {
  const struct {
    bool dgnReports, locked, readOnly;
  } kCases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
  for (const auto& c : kCases) {
    TRuleInput input = Input(fcConserved);
    input.DgnReports = c.dgnReports;
    input.Locked = c.locked;
    const TFieldState category = Rules(input).Category;
    EXPECT_TRUE(category.Enabled);
    EXPECT_EQ(category.ReadOnly, c.readOnly) << c.dgnReports << c.locked;
  }
}

TEST(FeedSheetValues, AverageCoverBoxOnlyForGrownClasses) {
  for (const TFeedClass feedClass : {fcConserved, fcCashCrop, fcFeed, fcBought, fcForage, fcCalfFeed}) {
    SCOPED_TRACE(static_cast<int>(feedClass));
    EXPECT_EQ(Rules(Input(feedClass)).AverageCover.Visible, IsGrown(feedClass));
  }
}

TEST(FeedSheetValues, ColourCaption) {
  EXPECT_EQ(ColourCaption(0x80FFFF, false, false), "Click here to edit...");
  // The value is padded to eight hex digits, so 80FFFF gains two zeros. The second flag is the
  // lock, which empties the caption even with the third flag on.
  EXPECT_EQ(ColourCaption(0x80FFFF, false, true), "$0080FFFF");
  EXPECT_EQ(ColourCaption(0x80FFFF, true, true), "");
}

TEST(FeedSheetValues, ClassChangesRefusedWhileFedOrProduced) {
  TFarm farm(nullptr);
  TFeed& hay = farm.GetFeeds().AddFeed("Hay", fcConserved, "bales", 500, 85, 10, 80, 65, 50, 2, 60, 100, 5, 0, 0);
  // The two flags say whether the feed is being fed and whether it is being produced. Being fed
  // rules out a cash crop, which animals cannot eat.
  EXPECT_EQ(RefusedClassChange(hay, fcCashCrop, true, false),
            "Hay cannot be made into a Cash Crop, as it is being fed on this farm.");
  EXPECT_EQ(RefusedClassChange(hay, fcBought, false, true),
            "Hay cannot be made into a Buy-only Feed, as it is being produced on this farm.");
  // The flags do not block each other's class: a produced feed may become a cash crop, which is
  // grown too, and a fed one may become a bought feed.
  EXPECT_EQ(RefusedClassChange(hay, fcCashCrop, false, true), "");
  EXPECT_EQ(RefusedClassChange(hay, fcBought, true, false), "");
  EXPECT_EQ(RefusedClassChange(hay, fcForage, true, true), "");
}

TEST(FeedSheetValues, NamesAndTableTexts) {
  EXPECT_EQ(StoredName("lucerne"), "Lucerne");
  // A first letter outside ASCII takes more than one byte in UTF-8. It must come through whole,
  // not have its first byte changed.
  EXPECT_EQ(StoredName("Ökofutter"), "Ökofutter");
  EXPECT_EQ(StoredName(""), "");
  EXPECT_EQ(ClassItems(), (std::vector<std::string>{"Conservation", "Cash Crop", "Feed Crop", "Buy-only Feed",
                                                     "Forage Crop", "Calf Feed"}));
  // The table has wording of its own, "Conserved" and "Bought", where the class list says
  // "Conservation" and "Buy-only Feed". The two sets of texts must not be merged.
  const std::vector<std::string> texts = {TableClassText(fcConserved), TableClassText(fcCashCrop),
                                          TableClassText(fcFeed),      TableClassText(fcBought),
                                          TableClassText(fcForage),    TableClassText(fcCalfFeed)};
  EXPECT_EQ(texts, (std::vector<std::string>{"Conserved", "Cash Crop", "Feed Crop", "Bought", "Forage Crop",
                                             "Calf Feed"}));
}

}  // namespace
