#pragma once

#include "common/day_number.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "frames/properties/property_scene.h"

// The feed pages' farm: the property pages' Hill Farm (run and display July 2025 to June 2026) with one feed of each
// class, in an order the class sort changes: Barley (bought, tonnes), Hay (conserved, bales, fed on the farm in
// August), "Feed Crop 1" (a feed crop of big bales, grown on River Flats), Wheat (cash crop), Kale (forage, tonnes
// DM), "Calf Meal" (calf feed, kg) and "Colostrum/Milk" (a milk calf feed, litres).
class TFeedScene : public TPropertyScene {
public:
  TFeedScene() {
    TFeedList& feeds = Farm.GetFeeds();
    Barley = &feeds.AddFeed("Barley", fcBought, "tonnes", 1000, 85, 12.5f, 90, 80, 30, 0, 400, 0, 0, 0, 0);
    Hay = &feeds.AddFeed("Hay", fcConserved, "bales", 500, 85, 10, 80, 65, 50, 2, 60, 100, 5, 0, 0);
    FeedCrop = &feeds.AddFeed("Feed Crop 1", fcFeed, "big bales", 250, 40, 10.5f, 75, 70, 45, 40, 80, 300, 4, 0, 0);
    Wheat = &feeds.AddFeed("Wheat", fcCashCrop, "tonnes", 1000, 86, 12, 100, 80, 25, 8, 350, 900, 20, 0, 0);
    Kale = &feeds.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 11, 80, 80, 30, 5, 0, 600, 0, 0, 0);
    CalfMeal = &feeds.AddFeed("Calf Meal", fcCalfFeed, "kg", 1, 88, 13, 100, 85, 20, 0, 0.9f, 0, 0, 0, 0);
    Milk = &feeds.AddFeed("Colostrum/Milk", fcCalfFeed, "litres", 1, 13, 2.8f, 100, 95, 0, 0, 0.5f, 0, 0, 0, 0);
    Milk->SetIsMilk(true);
    Barley->SetSystem(true);
    Plan().GetSupps().FindOrCreateByFeed(Hay).SetFedToFarm(202508, 0, false, 10);
    TCrop& crop = *Plan().GetPastoralBlocks().GetBlock(0)->GetCrops().AddCrop(FeedCrop);
    crop.SetDate1(EncodeDate(2025, 9, 1));
    crop.SetDate2(EncodeDate(2025, 12, 1));
    crop.SetArea(5);
    Plan().RefreshSupplements();
  }

  TFeed* Barley = nullptr;
  TFeed* Hay = nullptr;
  TFeed* FeedCrop = nullptr;
  TFeed* Wheat = nullptr;
  TFeed* Kale = nullptr;
  TFeed* CalfMeal = nullptr;
  TFeed* Milk = nullptr;
};
