/*
 * Turns the plan's pastoral blocks into Overseer blocks and writes them as the text of a project
 * file. Template blocks read from a file are children of this container, while the blocks to be
 * written are kept apart in FNewBlocks. UpdateFromTovrel rebuilds that list and gives each block
 * the first template of its class, and the Update methods can then change single template fields.
 * AddToStringList writes each block, through its template when it has one and from fixed lines
 * otherwise. Templates must therefore be in place before UpdateFromTovrel, and the Update methods
 * called between it and the writing.
 */
#include "export/overseer/overseer_blocks.h"

#include <algorithm>

#include "common/day_number.h"
#include "common/number_format.h"
#include "export/overseer/overseer_block.h"
#include "export/overseer/overseer_name.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/pasture_data.h"
#include "model/stock/livestock_species.h"

namespace {

// The lines every block written without a template carries, before the fodder part.
constexpr const char* kDefaultLines[] = {
    "People = 0", "num_SewageDisposal = 0", "AreaCultivated = 0", "num_BushType = 0", "LiquidEffluentBlock = False",
    "BlockEffpondsludge = False", "BlockWPpondsludge = False", "BlockEffWPliquid = False", "BlockEffSolidsHP = False",
    "BlockEffSolidsFP = False", "BlockEffSolidsWP = False", "BlockEffLoafing = False", "DrainageDefault = True",
    "BlockEffStored = False", "MeanTempDefault = False", "num_RainSeason = 0", "num_AnnualPET = 0",
    "num_PETseason = 0", "num_hydrophobicity = 0", "UseDrainage = False", "num_DrCondition = -1",
    "UseRiparian = False", "ripSurfaceDrain = 0", "ripRunoffPass = 0", "ripLengthPond = 0", "ripStripAge = 0",
    "num_ripCondition = 0", "ripValleyWidth = 0", "ripStripLength = 0", " num_ripRunoffChannels = 0",
    "ripDryChannels = 0", "num_RipEntry = 0", "Ripconditionbypass = False", "UseRipBlockContribution = False",
    "StockTypeDairy = False", "StockTypeSheep = False", "StockTypeBeef = False", "StockTypeDeer = False",
    "StockTypeOther = False", "StockTypeDairyRep = False", "Merino = False", "Finishing = False",
    "DeerFinishing = False", "StreamAccess = False", "DeerWallow = True", "DeerPace = True", "num_clover = 3",
    "num_development = 1", "num_pasturetype = 1", "usepasturequality = False", "num_soil = 0", "num_soiltype = 0",
    "stony = False", "SoilDepth = 1", "SandySoil = False", "heavy = False", "kleachdefault = '(Not set)'",
    "num_Kres = 0", "num_OMstatus = 3", "OMchangeyears = 0", "Ctype = 0", "moled = False", "num_soiltexture = 0",
    "num_DrainageClass = 0", "num_effapprate = 0", "AECDefault = False", "typIndex = 0", "typorder = 0",
    "typgroup = 0", "typASC = -1", "typBD = -1", "typclay = -1", "typcarbon = -1.000000000000000000",
    "typStruct = -1.000000000000000000", "typkc = -1.000000000000000000", "typkreserve = -1.000000000000000000",
    "typhydroclass = -1.000000000000000000", "DCDfertN = False", "UseFertForm = False",
    "UseFertiliserobject = False", "num_annuallimematerial = 0", "num_limematerial = 0", "limeyears = 0",
    "num_effluenttype = 0", "num_effluentsource = 0", "effluentrate = 40000.000000000000000000",
    "ferteffIsLoading = False", "UseNomFertobject = False", "borderdyke = False", "Outwash = False",
    "num_irrsource = 1", "num_irrunits = 1", "irrconcN = 2.500000000000000000", "irrconcP = 0.100000000000000000",
    "irrconcK = 1.600000000000000000", "irrconcS = 2.500000000000000000", "irrconcCa = 9.300000000000001000",
    "irrconcMg = 2.200000000000000000", "irrconcNa = 9.500000000000000000", "borderHighRisk = False",
    "num_watersource = 0", "num_waterlocation = 0"};
// The fodder part of a pastoral block's default lines.
constexpr const char* kFodderLines[] = {"num_foddercrop = 0", "FodderCropTypical = True", "num_resown = 0",
                                        "num_FinGraze = 0",   "num_StGraze = 0",          "num_cult = 0",
                                        "FodderCropDairy = False", "FodderCropSheep = False",
                                        "FodderCropBeef = False",  "FodderCropDeer = False"};
// These follow the fodder part, or come straight after the default lines when the block has
// written its own fodder values.
constexpr const char* kClosingLines[] = {"num_foddercropdestin = 0", "num_CultMethod = 1", "FodderCropPasture = False",
                                         "FodderCropPriorAnimal = 0", "AddPadEff = False", "EffluentBlock = False"};

// Spelled with a capital like the fixed lines above; the file text uses this form throughout.
std::string BlockBool(bool AValue) { return AValue ? "True" : "False"; }
std::string BlockInt(int AValue) { return std::to_string(AValue); }
std::string BlockNum(double AValue) { return FormatPattern(AValue, "0.0"); }

// This and the two helpers below write only the new value of a field, while TNewBlock::SetTemplate
// reads the old one. A field the template lacks is added.
void BlockSetInt(TOverseerObject& AObject, const std::string& AName, int AValue) {
  AObject.FindOrCreateByName(AName).New().SetAsInteger(AValue);
}
void BlockSetNum(TOverseerObject& AObject, const std::string& AName, double AValue) {
  AObject.FindOrCreateByName(AName).New().SetAsFloat(AValue);
}
void BlockSetBool(TOverseerObject& AObject, const std::string& AName, bool AValue) {
  AObject.FindOrCreateByName(AName).New().SetAsBoolean(AValue);
}

int BlockMonthOf(double ADay) {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADay, year, month, day);
  return month;
}

// The potential growth per farm hectare the whole-farm model gives a plan block over the display range.
float PotentialGrowth(TPastoralBlock& ABlock) {
  // UpdateFromTovrel uses this figure only as a ratio between blocks, so the unit cancels out.
  TModelPeriodSet& display = ABlock.GetModelPeriods2().GetDisplay();
  return display.GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2);
}

}  // namespace

// The order is default lines, optional fodder part, closing lines, then an empty nested TFertV5
// object with its own end. The end of the block itself is left to the caller. AFodderPart must be
// false when the caller has already written the fodder values, or those names would appear twice.
void AddDefaultBlockLines(std::vector<std::string>& ALines, const std::string& AMargin, bool AFodderPart) {
  for (const char* line : kDefaultLines) ALines.push_back(AMargin + line);
  if (AFodderPart)
    for (const char* line : kFodderLines) ALines.push_back(AMargin + line);
  for (const char* line : kClosingLines) ALines.push_back(AMargin + line);
  ALines.push_back(AMargin + "object TFertV5");
  ALines.push_back(AMargin + "end");
}

// The container takes ownership, and the cast relies on AdoptChild returning the very object it
// was given.
TOverseerBlock& TOverseerBlocks::AddTemplateBlock() {
  return static_cast<TOverseerBlock&>(AdoptChild(std::make_unique<TOverseerBlock>(this)));
}

// Blocks are held by pointer, so the reference stays valid when the list grows or a block is
// inserted in front of it, until the list is cleared.
TNewBlock& TOverseerBlocks::AddNewBlock() {
  FNewBlocks.push_back(std::make_unique<TNewBlock>());
  return *FNewBlocks.back();
}

TOverseerBlock* TOverseerBlocks::FirstOfType(int AType) const {
  // Children that are not blocks are passed over. The type must match exactly, unlike in the class
  // methods below, where any type but 2 counts as pastoral.
  for (int i = 0; i < ChildCount(); ++i)
    if (auto* block = dynamic_cast<TOverseerBlock*>(&GetChild(i)); block && block->GetBlockType() == AType)
      return block;
  return nullptr;
}

int TOverseerBlocks::GetNewBlockCountByClass(TBlockClass AClass) const {
  return static_cast<int>(std::count_if(FNewBlocks.begin(), FNewBlocks.end(),
                                        [AClass](const auto& ABlock) { return ABlock->BlockClass == AClass; }));
}

// The index falls only on blocks of the wanted class: among pastoral, fodder, pastoral, index 1 of
// the pastoral class gives the third block. A negative index or one past the last gives null.
TNewBlock* TOverseerBlocks::GetNewBlockByClass(TBlockClass AClass, int AIndex) const {
  for (const auto& block : FNewBlocks)
    if (block->BlockClass == AClass && AIndex-- == 0) return block.get();
  return nullptr;
}

// A block whose type field is missing reads as type 0 and so counts as pastoral.
// GetOldBlockByClass sorts by the same test, so its valid indexes run from 0 to this count less
// one.
int TOverseerBlocks::GetOldBlockCountByClass(TBlockClass AClass) const {
  int count = 0;
  for (int i = 0; i < ChildCount(); ++i)
    if (auto* block = dynamic_cast<TOverseerBlock*>(&GetChild(i)))
      if ((block->GetBlockType() == 2 ? bcFodder : bcPastoral) == AClass) ++count;
  return count;
}

TOverseerBlock* TOverseerBlocks::GetOldBlockByClass(TBlockClass AClass, int AIndex) const {
  for (int i = 0; i < ChildCount(); ++i) {
    auto* block = dynamic_cast<TOverseerBlock*>(&GetChild(i));
    if (!block) continue;
    const TBlockClass blockClass = block->GetBlockType() == 2 ? bcFodder : bcPastoral;
    if (blockClass == AClass && AIndex-- == 0) return block;
  }
  return nullptr;
}

// The value goes into the templates, not into the new blocks. Blocks sharing a template just store
// the same value again, and blocks without one are passed over. The same holds for the two methods
// below.
void TOverseerBlocks::UpdateIntField(const std::string& AName, int AValue) {
  for (const auto& block : FNewBlocks)
    if (block->GetTemplate()) BlockSetInt(*block->GetTemplate(), AName, AValue);
}

void TOverseerBlocks::UpdateFloatField(const std::string& AName, double AValue) {
  for (const auto& block : FNewBlocks)
    if (block->GetTemplate()) BlockSetNum(*block->GetTemplate(), AName, AValue);
}

void TOverseerBlocks::UpdateBoolField(const std::string& AName, bool AValue) {
  for (const auto& block : FNewBlocks)
    if (block->GetTemplate()) BlockSetBool(*block->GetTemplate(), AName, AValue);
}

// Each plan block yields one block per fodder crop and, if any area is left, a pastoral block in
// front of them. Nitrogen and sold supplements go to the pastoral block only.
void TOverseerBlocks::UpdateFromTovrel(TPlan& APlan) {
  // Starting from an empty list makes a repeated call rebuild the blocks instead of adding them
  // again; references to earlier new blocks end here.
  ClearNewBlocks();
  TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  const TMonthRange& display = APlan.GetCal()->GetDisplay();
  const double firstDay = display.GetStartDate();
  const double lastDay = display.GetEndDate();

  float growthBase = 0;
  // The base is the first growth above 0, not simply that of the first block. Growths of 0, 40 and
  // 50 give base 40 and relative yields of 0, 1 and 1.25.
  for (int b = 0; b < blocks.GetCount() && growthBase <= 0; ++b) growthBase = PotentialGrowth(*blocks.GetBlock(b));
  // The species flags are asked of the whole plan, so all fodder crops get the same four flags.
  const bool fedToDairy = APlan.GetAnyBySpecies(spDairy, -1);
  const bool fedToSheep = APlan.GetAnyBySpecies(spSheep, -1);
  const bool fedToBeef = APlan.GetAnyBySpecies(spBeef, -1);
  const bool fedToDeer = APlan.GetAnyBySpecies(spDeer, -1);

  for (int b = 0; b < blocks.GetCount(); ++b) {
    TPastoralBlock& plan = *blocks.GetBlock(b);
    TCropList& crops = plan.GetCrops();
    // Remembers where this plan block's entries begin, so that its pastoral block can be inserted
    // there after the crops have been added.
    const size_t first = FNewBlocks.size();
    const float blockArea = plan.GetArea();
    float remainder = blockArea;
    const int fodderCount = crops.FodderCount();
    for (int c = 0; c < fodderCount; ++c) {
      TCrop& crop = *crops.GetFodderCrop(c);
      TNewBlock& block = AddNewBlock();
      block.Source = &plan;
      // The class must be set before the template: a new block starts as pastoral, and SetTemplate
      // would then fill in the pastoral inputs.
      block.BlockClass = bcFodder;
      block.SetTemplate(FirstFodderCropBlock());
      block.Name = OverseerBlockName(plan.GetName() + " - " + crop.GetName());
      block.Area = crop.GetArea();
      block.FodderCode = crop.GetFodderCode();
      // From kg to tonnes per hectare: 60000 kg on 5 ha gives 12. A crop without area gets 0
      // rather than a division by zero.
      block.FodderYield = crop.GetArea() > 0 ? crop.GetRawYieldDM() / (crop.GetArea() * 1000) : 0;
      block.FodderMonth1 = BlockMonthOf(crop.GetDate1());
      // Grazing is taken to start two months after cultivation, wrapping at the year's end: month
      // 10 gives 12 and month 11 gives 1.
      block.FodderMonth2 = block.FodderMonth1 + 2 > 12 ? block.FodderMonth1 + 2 - 12 : block.FodderMonth1 + 2;
      block.FodderMonth3 = BlockMonthOf(crop.GetDate2());
      // Resowing falls in the month grazing finishes; 0 marks a crop that is not followed by new
      // pasture.
      block.FodderMonth4 = crop.GetRegrassing() ? BlockMonthOf(crop.GetDate2()) : 0;
      block.FedToDairy = fedToDairy;
      block.FedToSheep = fedToSheep;
      block.FedToBeef = fedToBeef;
      block.FedToDeer = fedToDeer;
      remainder -= crop.GetArea();
    }
    // When crops take up the whole block there is no pastoral block, and the fodder blocks already
    // added stand alone.
    if (remainder <= 0) continue;

    // Built outside the list because its place is in front of the crops; the reference stays valid
    // when the pointer is moved into the list.
    auto pastoral = std::make_unique<TNewBlock>();
    TNewBlock& block = *pastoral;
    block.Source = &plan;
    block.BlockClass = bcPastoral;
    block.Name = OverseerBlockName(plan.GetName());
    block.Area = remainder;
    // When no block has any growth there is nothing to compare with, and every block gets 1.
    block.RelYield = growthBase > 0 ? PotentialGrowth(plan) / growthBase : 1;
    // The nitrogen rate below is divided by this area.
    if (blockArea > 0) {
      TNitrogenList& nitrogen = plan.GetNitrogen();
      for (int n = 0; n < nitrogen.GetCount(); ++n) {
        const TNitrogen& application = *nitrogen.GetNitrogen(n);
        const double day = application.GetDate1();
        if (day < firstDay || day > lastDay) continue;
        // The amount is spread over the whole plan block, including the part under crops, and not
        // just the remainder: 50 kg/ha on 4 of 10 ha adds 20 kg/ha.
        const float amount = application.GetRate() * application.GetArea() / blockArea;
        block.NFert += amount;
        const int month = BlockMonthOf(day);
        // Winter nitrogen is also part of NFert, so the two must not be added together.
        if (month == 6 || month == 7) block.NWinter += amount;
      }
    }
    TSupplementList& supps = APlan.GetSupps();
    for (int s = 0; s < supps.GetCount(); ++s) {
      TSupplement& supp = *supps.GetSupp(s);
      const TFeed* feed = supp.GetFeed();
      // Only conserved feeds can count as hay, baleage or silage sold.
      if (!feed || feed->GetFeedClass() != fcConserved) continue;
      const float ratio = supp.GetPeriods().GetDisplay().GetSoldRatio();
      // Written as a negated test so that a ratio that is not a number is skipped too; the same
      // goes for the tonnage below.
      if (!(ratio > 0)) continue;
      float yield = 0;  // kg DM
      for (int c = 0; c < crops.GetCount(); ++c) {
        const TCrop& crop = *crops.GetCrop(c);
        // Feeds are compared by identity, so the crop must refer to the same feed object as the
        // supplement. The upper limit is the start of the day after the range, which keeps a date
        // with a part of the last day in it.
        if (crop.GetFeed() == feed && crop.GetDate2() >= firstDay && crop.GetDate2() < lastDay + 1)
          yield += crop.GetRawYieldDM();
      }
      // The sold share belongs to the supplement as a whole and is applied to this block's own
      // yield: 20000 kg at a ratio of 0.25 gives 5 t.
      const float tonnes = yield * ratio / 1000;
      if (!(tonnes > 0)) continue;
      const int category = feed->GetOverseerCategory();
      // Category 1 is hay. Category 2 is baleage when the type is 4 and silage for other types, so
      // the type test has to come first. Other categories add nothing.
      if (category == 1)
        block.SoldHay += tonnes;
      else if (category == 2 && feed->GetOverseerType() == 4)
        block.SoldBaleage += tonnes;
      else if (category == 2)
        block.SoldSilage += tonnes;
    }
    // The inputs are taken once the source is known.
    block.SetTemplate(FirstPastoralBlock());
    // The pastoral remainder goes in front of the block's fodder crops.
    FNewBlocks.insert(FNewBlocks.begin() + static_cast<std::ptrdiff_t>(first), std::move(pastoral));
  }
}

void TOverseerBlocks::AddToStringList(std::vector<std::string>& ALines, const std::string& AMargin) {
  // List order is file order, which puts each pastoral block before its own fodder crops.
  for (const auto& block : FNewBlocks) {
    if (block->GetTemplate())
      WriteFromTemplate(*block, ALines, AMargin);
    else
      WriteDefault(*block, ALines, AMargin);
  }
}

// Stores the block's values in its template and writes the template out at once. Several blocks
// may share one template, so filling and writing must stay together: the next block overwrites
// these values. Each branch sets its fields without condition, which keeps a value of the previous
// block of that class from showing through. Fields not set here go out as the template holds them.
void TOverseerBlocks::WriteFromTemplate(const TNewBlock& ABlock, std::vector<std::string>& ALines,
                                        const std::string& AMargin) {
  TOverseerBlock& t = *ABlock.GetTemplate();
  t.FindOrCreateByName("Name").New().SetAsString(ABlock.Name);
  BlockSetNum(t, "Area", ABlock.Area);
  // The template's BlockType is not touched, so a fodder block needs a template that is itself a
  // fodder block.
  if (ABlock.BlockClass == bcFodder) {
    BlockSetInt(t, "num_foddercrop", ABlock.FodderCode);
    BlockSetNum(t, "FodderCropYield", ABlock.FodderYield);
    BlockSetBool(t, "FodderCropTypical", false);
    BlockSetInt(t, "num_cult", ABlock.FodderMonth1);
    BlockSetInt(t, "num_StGraze", ABlock.FodderMonth2);
    BlockSetInt(t, "num_FinGraze", ABlock.FodderMonth3);
    BlockSetInt(t, "num_resown", ABlock.FodderMonth4);
    BlockSetBool(t, "FodderCropDairy", ABlock.FedToDairy);
    BlockSetBool(t, "FodderCropSheep", ABlock.FedToSheep);
    BlockSetBool(t, "FodderCropBeef", ABlock.FedToBeef);
    BlockSetBool(t, "FodderCropDeer", ABlock.FedToDeer);
  } else {
    BlockSetNum(t, "InterAssess", ABlock.RelYield);
    BlockSetNum(t, "FertN", ABlock.NFert);
    BlockSetNum(t, "Nwin", ABlock.NWinter);
    // The amounts sold, written below, are tonnes for the whole block and not per hectare.
    BlockSetBool(t, "perhasuppout", false);
    BlockSetInt(t, "num_slope", ABlock.Topography);
    BlockSetNum(t, "Coast", ABlock.KmFromCoast);
    BlockSetNum(t, "Rain", ABlock.Rainfall);
    BlockSetNum(t, "MeanTemp", ABlock.Temperature);
    BlockSetNum(t, "irr", ABlock.IrrigRate);
    BlockSetInt(t, "StartIrrMonth", ABlock.IrrigMonth1);
    // The days are derived from the months at this point, so they agree with them even if the
    // months were changed after the template was set.
    BlockSetInt(t, "StartIrrDay", ABlock.IrrigDay1());
    BlockSetInt(t, "EndIrrMonth", ABlock.IrrigMonth2);
    BlockSetInt(t, "EndIrrDay", ABlock.IrrigDay2());
    BlockSetInt(t, "num_soilorder", ABlock.SoilOrder);
    BlockSetNum(t, "olsenP", ABlock.FertP);
    BlockSetNum(t, "qtK", ABlock.FertK);
    BlockSetNum(t, "QTCa", ABlock.FertCa);
    BlockSetNum(t, "QTMg", ABlock.FertMg);
    BlockSetNum(t, "QTna", ABlock.FertNa);
    BlockSetNum(t, "PESo", ABlock.FertS);
    // All three slots are written even when fewer kinds are sold, which replaces what the template
    // had there. With only 12 t of baleage sold, slot 1 gets type 2 and rate 12, and slots 2 and 3
    // get type 0 and rate 0.
    for (int k = 1; k <= 3; ++k) {
      const std::string digit = std::to_string(k);
      BlockSetInt(t, "num_suppouttype" + digit, ABlock.GetSuppType(k));
      t.FindOrCreateByName1("num_suppoutrate" + digit, "0.00").New().SetAsFloat(ABlock.GetSuppSold(k));
      BlockSetInt(t, "num_suppoutdestin" + digit, 4);
      BlockSetBool(t, "num_suppoutDW" + digit, true);
      BlockSetInt(t, "supoutbltrans" + digit, 0);
    }
  }
  // Comes last, since the template must hold all the values of this block before it is turned into
  // lines.
  t.AddToStringList(ALines, AMargin);
}

// Writes a complete block object without a template: first the values of the block, then the fixed
// lines shared by both classes. The lines inside the object are indented by two more spaces than
// its opening and closing lines.
void TOverseerBlocks::WriteDefault(const TNewBlock& ABlock, std::vector<std::string>& ALines,
                                   const std::string& AMargin) {
  const std::string m = AMargin + "  ";
  ALines.push_back(AMargin + "object TPastoralBlockv5");
  if (ABlock.BlockClass == bcFodder) {
    ALines.push_back(m + "BlockType = 2");
    // The name goes between apostrophes as it is, which relies on its holding none; an apostrophe
    // inside would end the text early.
    ALines.push_back(m + "Name = '" + ABlock.Name + "'");
    ALines.push_back(m + "Area = " + BlockNum(ABlock.Area));
    ALines.push_back(m + "num_foddercrop = " + BlockInt(ABlock.FodderCode));
    ALines.push_back(m + "FodderCropYield = " + BlockNum(ABlock.FodderYield));
    ALines.push_back(m + "FodderCropTypical = False");
    ALines.push_back(m + "num_cult = " + BlockInt(ABlock.FodderMonth1));
    ALines.push_back(m + "num_StGraze = " + BlockInt(ABlock.FodderMonth2));
    ALines.push_back(m + "num_FinGraze = " + BlockInt(ABlock.FodderMonth3));
    ALines.push_back(m + "num_resown = " + BlockInt(ABlock.FodderMonth4));
    ALines.push_back(m + "FodderCropDairy = " + BlockBool(ABlock.FedToDairy));
    ALines.push_back(m + "FodderCropSheep = " + BlockBool(ABlock.FedToSheep));
    ALines.push_back(m + "FodderCropBeef = " + BlockBool(ABlock.FedToBeef));
    ALines.push_back(m + "FodderCropDeer = " + BlockBool(ABlock.FedToDeer));
    // The fodder values were written just above, so the fixed fodder part is left out.
    AddDefaultBlockLines(ALines, m, false);
  } else {
    ALines.push_back(m + "BlockType = 1");
    ALines.push_back(m + "Name = '" + ABlock.Name + "'");
    ALines.push_back(m + "Area = " + BlockNum(ABlock.Area));
    ALines.push_back(m + "InterAssess = " + BlockNum(ABlock.RelYield));
    ALines.push_back(m + "FertN = " + BlockNum(ABlock.NFert));
    ALines.push_back(m + "Nwin = " + BlockNum(ABlock.NWinter));
    ALines.push_back(m + "perhasuppout = False");
    ALines.push_back(m + "num_slope = " + BlockInt(ABlock.Topography));
    // Coast and rain are written as whole numbers, the other measurements with one decimal.
    ALines.push_back(m + "Coast = " + FormatPattern(ABlock.KmFromCoast, "0"));
    ALines.push_back(m + "Rain = " + FormatPattern(ABlock.Rainfall, "0"));
    ALines.push_back(m + "MeanTemp = " + BlockNum(ABlock.Temperature));
    ALines.push_back(m + "irr = " + BlockNum(ABlock.IrrigRate));
    ALines.push_back(m + "StartIrrMonth = " + BlockInt(ABlock.IrrigMonth1));
    ALines.push_back(m + "StartIrrDay = " + BlockInt(ABlock.IrrigDay1()));
    ALines.push_back(m + "EndIrrMonth = " + BlockInt(ABlock.IrrigMonth2));
    ALines.push_back(m + "EndIrrDay = " + BlockInt(ABlock.IrrigDay2()));
    ALines.push_back(m + "num_soilorder = " + BlockInt(ABlock.SoilOrder));
    ALines.push_back(m + "olsenP = " + BlockNum(ABlock.FertP));
    ALines.push_back(m + "qtK = " + BlockNum(ABlock.FertK));
    ALines.push_back(m + "QTCa = " + BlockNum(ABlock.FertCa));
    ALines.push_back(m + "QTMg = " + BlockNum(ABlock.FertMg));
    ALines.push_back(m + "QTna = " + BlockNum(ABlock.FertNa));
    ALines.push_back(m + "PESo = " + BlockNum(ABlock.FertS));
    for (int k = 1; k <= 3; ++k) {
      const std::string digit = std::to_string(k);
      ALines.push_back(m + "num_suppouttype" + digit + " = 0");
      ALines.push_back(m + "num_suppoutdestin" + digit + " = -1");
      ALines.push_back(m + "num_suppoutDW" + digit + " = False");
      ALines.push_back(m + "supoutbltrans" + digit + " = 0");
    }
    // A pastoral block has written no fodder values of its own, so the fixed part supplies them,
    // with crop code 0 and all months 0.
    AddDefaultBlockLines(ALines, m, true);
  }
  // Closes the block object; the nested TFertV5 object has already been closed with its own end.
  ALines.push_back(AMargin + "end");
}
