#pragma once

#include <string>
#include <vector>

class TCrop;
class TEnterprise;
class TFarm;
class TFeed;
class TMob;
class TPastoralBlock;
class TPlan;
class TStockClass;
class TStoreObject;
class TSupplement;

// The model side of the monthly planning view's New and object menus, without widgets: what each menu offers and
// what choosing an item does to the plan. The callers add the undo entry and take the snapshot first.
namespace corvith {

// "Crop": the farm's feeds other than bought feeds, in list order.
std::vector<TFeed*> CropFeeds(const TFarm& AFarm);
// "Supplement": the farm's feeds other than cash crops that have no supplement in the plan yet, in list order.
std::vector<TFeed*> SupplementFeeds(const TFarm& AFarm, const TPlan& APlan);
// "Mob": the built-in stock classes of a species, in index order.
std::vector<const TStockClass*> StockClassesOf(int ASpecies);

// A new crop of the block growing AFeed, named uniquely from the feed's caption.
TCrop* AddCrop(TPastoralBlock& ABlock, TFeed& AFeed);
// A new mob of the enterprise's species and of AClass: named at the run's first month by the class's plural name, or,
// when a mob of the enterprise has that name, by that name followed by the first free number from 2; the class's
// default age, sex and live weight, mixed-age when the class cannot age, and no animals at the opening.
TMob* AddMob(TEnterprise& AEnterprise, const TStockClass& AClass);
// The plan's supplement of AFeed (made when there is none), marked.
TSupplement& AddSupplement(TPlan& APlan, TFeed& AFeed);

// A copy of a crop or a mob in its own list, named uniquely from the source's name; none for other objects.
TStoreObject* Duplicate(TStoreObject& AObject);
// Deletes a crop, a mob or a supplement from its list (a mob leaves its plan's mob systems first).
void Delete(TStoreObject& AObject);
// A supplement may be deleted while nothing of it was produced over its periods.
bool CanDeleteSupplement(TSupplement& ASupplement);

// The object's name for the object menu's captions.
std::string NameOf(const TStoreObject& AObject);

}  // namespace corvith
