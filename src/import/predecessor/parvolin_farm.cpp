#include "import/predecessor/parvolin_farm.h"

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/series/monthly_string.h"
#include "common/persist/stream_version.h"
#include "import/predecessor/parvolin_class.h"
#include "import/predecessor/parvolin_context.h"
#include "import/predecessor/parvolin_land.h"
#include "import/predecessor/parvolin_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_defaults.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/feed/feed_list.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"

namespace {

// One class record of an enterprise kind: class index, caption, the record (1-based) it ages from (0 none) and which
// weaning weight it takes (0 none, else the n-th kept weight of the kind).
struct TClassRow {
  int FClass;
  const char* FCaption;
  int FAfter;
  int FWeaning;
};

constexpr TClassRow kSheepRows[] = {
    {0, "Ewe Lambs", 0, 1},    {1, "Ewe Hgts", 1, 0},    {2, "Ewes", 2, 0},
    {3, "Ram Lambs", 0, 2},    {4, "Ram Hgts", 4, 0},    {5, "Rams", 5, 0},
    {6, "Wether Lambs", 0, 3}, {7, "Wether Hgts", 7, 0}, {8, "Wethers", 8, 0},
};
constexpr TClassRow kBeefRows[] = {
    {9, "Heifer Calves", 0, 1}, {10, "1Yr Heifers", 1, 0}, {11, "2Yr Heifers", 2, 0}, {12, "Cows", 3, 0},
    {13, "Bull Calves", 0, 2},  {14, "1Yr Bulls", 5, 0},   {15, "2Yr Bulls", 6, 0},   {16, "Bulls", 7, 0},
    {17, "Steer Calves", 0, 3}, {18, "1Yr Steers", 9, 0},  {19, "2Yr Steers", 10, 0}, {20, "Steers", 11, 0},
    {10, "IC Heifers", 0, 0},   {10, "IC Heifers", 0, 0},  {10, "IC Heifers", 0, 0},
};
constexpr TClassRow kDeerRows[] = {
    {21, "Hind Fawns", 0, 1}, {22, "1Yr Hinds", 1, 0}, {23, "2Yr Hinds", 2, 0}, {23, "2Yr Hinds", 2, 0},
    {24, "Hinds", 4, 0},      {25, "Stag Fawns", 0, 2}, {26, "1Yr Stags", 6, 0}, {27, "2Yr Stags", 7, 0},
    {28, "3Yr Stags", 8, 0},  {29, "Stags", 9, 0},
};

// Leading and trailing blanks and control characters go.
std::string Trimmed(const std::string& AText) {
  size_t begin = 0, end = AText.size();
  while (begin < end && static_cast<unsigned char>(AText[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(AText[end - 1]) <= ' ') --end;
  return AText.substr(begin, end - begin);
}

struct TKindPart {
  float FWeaning[3] = {0, 0, 0};
  float FAdjustMatureWt = 1;
  float FAdjustWool = 1;
  bool FYoungStock = false;
  TParvolinShearing FShearing[9];
  int FVelvet[4] = {0, 0, 0, 0};
};

// Six reals of which the 2nd, 4th and 6th are the weaning weights.
void ReadWeaningReals(TMemoryStream& AStream, TKindPart& APart) {
  for (int i = 0; i < 6; ++i) {
    const double value = ReadParvolinReal6(AStream);
    if (i % 2 == 1) APart.FWeaning[i / 2] = static_cast<float>(value);
  }
}

void ReadSheepPart(TMemoryStream& AStream, bool AWide, int& ADam, int& ASire, TKindPart& APart) {
  ADam = AStream.ReadByte();
  ASire = AStream.ReadByte();
  AStream.ReadByte();
  APart.FAdjustMatureWt = static_cast<float>(AStream.ReadByte()) / 100.0f;
  APart.FAdjustWool = static_cast<float>(AStream.ReadByte()) / 100.0f;
  SkipParvolinBytes(AStream, 1 + 18 + 36 + 32 + 16);
  for (int r = 1; r <= 9; ++r) APart.FShearing[r - 1] = ReadParvolinShearing(AStream, r);
  ReadWeaningReals(AStream, APart);
  SkipParvolinBytes(AStream, 36 + 12);
  APart.FYoungStock = AStream.ReadByte() != 0;
  SkipParvolinBytes(AStream, 504 + 12 + (AWide ? 4 : 3));
}

void ReadBeefPart(TMemoryStream& AStream, bool AWide, int& ADam, int& ASire, TKindPart& APart) {
  ADam = AStream.ReadByte();
  ASire = AStream.ReadByte();
  SkipParvolinBytes(AStream, 2);
  APart.FAdjustMatureWt = static_cast<float>(AStream.ReadByte()) / 100.0f;
  SkipParvolinBytes(AStream, 1 + 6 + (AWide ? 24 : 6) + 36 + 16 + 8);
  ReadWeaningReals(AStream, APart);
  SkipParvolinBytes(AStream, 36);
  APart.FYoungStock = AStream.ReadByte() != 0;
  SkipParvolinBytes(AStream, 1 + 360 + 6 + (AWide ? 4 : 3));
}

void ReadDeerPart(TMemoryStream& AStream, bool AWide, int& ADam, int& ASire, TKindPart& APart) {
  ADam = AStream.ReadByte();
  ASire = AStream.ReadByte();
  SkipParvolinBytes(AStream, 2);
  APart.FAdjustMatureWt = static_cast<float>(AStream.ReadByte()) / 100.0f;
  SkipParvolinBytes(AStream, 2 + 6 + 1 + (AWide ? 4 : 2) + 18 + 16 + 8);
  APart.FWeaning[0] = static_cast<float>(ReadParvolinReal6(AStream));
  APart.FWeaning[1] = static_cast<float>(ReadParvolinReal6(AStream));
  SkipParvolinBytes(AStream, 12);
  for (int& velvet : APart.FVelvet) velvet = AStream.ReadByte();
  APart.FYoungStock = AStream.ReadByte() != 0;
  SkipParvolinBytes(AStream, 1 + 504 + 12 + (AWide ? 4 : 3));
}

// The prefix and the fixed part of a stock-enterprise record; kind 0 where the kind byte is none of 1-3, which ends
// the record.
struct TEnterpriseHead {
  std::string Name;
  int Kind = 0;
  int Dam = 0, Sire = 0;
  TKindPart Part;
};

TEnterpriseHead ReadEnterpriseHead(TMemoryStream& AStream, const TParvolinContext& AContext) {
  TEnterpriseHead head;
  head.Name = ReadParvolinText13(AStream);
  SkipParvolinBytes(AStream, 1 + 1 + 144);
  if (AContext.FVersion >= 4060 && AContext.FVersion < 4080) SkipParvolinBytes(AStream, 6);
  const int kind = AStream.ReadByte();
  if (kind < 1 || kind > 3) return head;
  head.Kind = kind;
  const bool wide = AContext.FVersion >= 4080;
  if (kind == 1)
    ReadSheepPart(AStream, wide, head.Dam, head.Sire, head.Part);
  else if (kind == 2)
    ReadBeefPart(AStream, wide, head.Dam, head.Sire, head.Part);
  else
    ReadDeerPart(AStream, wide, head.Dam, head.Sire, head.Part);
  return head;
}

int ClassRecordCount(int AKind) { return AKind == 1 ? 9 : AKind == 2 ? 15 : AKind == 3 ? 10 : 0; }

void ReadEnterprise(TMemoryStream& AStream, TParvolinContext& AContext) {
  const TEnterpriseHead head = ReadEnterpriseHead(AStream, AContext);
  const int kind = head.Kind;
  if (kind == 0) return;
  const TSpecies species = kind == 1 ? spSheep : kind == 2 ? spBeef : spDeer;
  const std::string& name = head.Name;
  const TKindPart& part = head.Part;
  AContext.FDamBreed = ParvolinBreed(species, head.Dam);
  AContext.FSireBreed = ParvolinBreed(species, head.Sire);

  auto& enterprise = *static_cast<TEnterprise*>(AContext.FPlan->GetEnterprises().AddItem());
  enterprise.SetSpecies(species);
  enterprise.SetName(name);
  const TClassRow* rows = kind == 1 ? kSheepRows : kind == 2 ? kBeefRows : kDeerRows;
  const int count = ClassRecordCount(kind);
  TMob* mobs[15] = {};
  int32_t carried = 0;
  TParvolinDeathNumbers deaths;
  for (int r = 0; r < count; ++r) {
    const TClassRow& row = rows[r];
    TParvolinClassInput input;
    input.FClass = row.FClass;
    input.FCaption = row.FCaption;
    input.FPredecessor = row.FAfter > 0 ? mobs[row.FAfter - 1] : nullptr;
    input.FWeaningWt = row.FWeaning > 0 ? part.FWeaning[row.FWeaning - 1] : 0.0f;
    input.FYoungStock = part.FYoungStock;
    if (kind == 1) {
      input.FShear1 = part.FShearing[r].FFirst;
      input.FShear2 = part.FShearing[r].FSecond;
    }
    if (kind == 3 && r >= 6) input.FVelvet = part.FVelvet[r - 6];
    input.FAdjustMatureWt = part.FAdjustMatureWt;
    input.FAdjustWool = part.FAdjustWool;
    mobs[r] = ReadParvolinClass(AStream, AContext, enterprise, input, carried, deaths);
  }
  deaths.ApplyAll();
  TMobList& list = enterprise.GetMobs();
  for (int i = 0; i < list.GetCount(); ++i) list.GetMob(i)->GetEvents().RefreshSets();
}

// A file whose blocks name a pasture type the farm lacks, whose supplements or crops find no feed, or that ends before
// the end of its last section is refused whole, so the whole file is looked at before the stock is converted, which is
// nearly all of a conversion's work: such a file is refused at once, with the error the conversion would meet. The
// records are only passed over, by the conversion's own readers, and the stream goes back to where it stood. The farm
// is not touched: the pasture types its blocks will refer to are the built-in ones, counted without being made.
void CheckFileBeforeStock(TMemoryStream& AStream, const TParvolinContext& AContext, int AEnterprises, int ABlocks,
                          int ARecords21, int ARecords61) {
  const size_t start = AStream.Position();
  for (int i = 0; i < AEnterprises; ++i) {
    const int kind = ReadEnterpriseHead(AStream, AContext).Kind;
    for (int r = 0; r < ClassRecordCount(kind); ++r) SkipParvolinClass(AStream, AContext);
  }
  const bool crops = CheckParvolinBlocks(AStream, ABlocks, AContext.FFarm->GetPastureTypes().GetDefaultCount());
  SkipParvolinBytes(AStream, 21 * ARecords21 + 61 * ARecords61);
  CheckParvolinTail(AStream, crops);
  AStream.SetPosition(start);
}

TSexType SexOf(const TMob& AMob) { return AMob.GetMobClass().GetSex().GetSex(); }

// The "IC Heifers" move up among the heifer mobs and, at most twice, in front of a mixed-age cow mob.
void OrderHeifers(TEnterprise& AEnterprise) {
  TMobList& mobs = AEnterprise.GetMobs();
  for (int pass = 0; pass < 2; ++pass) {
    int marker = 0;
    for (int j = mobs.GetCount() - 1; j >= 1; --j) {
      if (SexOf(*mobs.GetMob(j)) == sxHeifer && SexOf(*mobs.GetMob(j - 1)) != sxHeifer) {
        mobs.SwapItems(j, j - 1);
        marker = j - 1;
      }
    }
    if (marker > 1 && mobs.GetMob(marker - 1)->GetMixedAge()) mobs.SwapItems(marker, marker - 1);
  }
}

// Mobs that hold no animals go; a "New " placeholder of one takes its name.
void DropEmptyMobs(TEnterprise& AEnterprise, const TFarm& AFarm) {
  TMobList& mobs = AEnterprise.GetMobs();
  const int code = AFarm.GetCalendar().GetRun().GetStart1Code();
  for (int j = mobs.GetCount() - 1; j >= 0; --j) {
    if (j >= mobs.GetCount()) continue;
    TMob& mob = *mobs.GetMob(j);
    if (!mob.Empty()) continue;
    const std::string name = mob.GetName();
    mobs.DeleteItem(j);
    for (int k = 0; k < mobs.GetCount(); ++k)
      if (mobs.GetMob(k)->GetName() == "New " + name) mobs.GetMob(k)->GetNames().SetByCode(code, name);
  }
}

}  // namespace

TPredecessorResult ReadParvolinFarm(TMemoryStream& AStream, TFarm& AFarm, TPlan& APlan) {
  TParvolinContext context;
  context.FFarm = &AFarm;
  context.FPlan = &APlan;
  context.FVersion = GetStreamVersion();

  // The head of the file and the look over the rest read only the bytes, so that a file they refuse costs no built-in
  // pasture types, schedule or calendar made for nothing; the farm is filled after them.
  SkipParvolinBytes(AStream, 13);
  TPredecessorResult result;
  result.Description = Trimmed(ReadParvolinText13(AStream));
  context.FShortTerm = AStream.ReadByte() != 0;
  if (context.FVersion >= 4010) AStream.ReadByte();
  AStream.ReadByte();
  const int position = ReadParvolinInt16(AStream);
  const float initialCover = static_cast<float>(ReadParvolinReal6(AStream));
  const int enterprises = AStream.ReadByte();
  const int blocks = AStream.ReadByte();
  const int records21 = AStream.ReadByte();
  const int records61 = AStream.ReadByte();
  // A position outside 1-12 counts from July as the others do.
  context.FStartMonth = context.FShortTerm ? ParvolinPositionMonth((((position - 1) % 12) + 12) % 12 + 1) : 7;
  CheckFileBeforeStock(AStream, context, enterprises, blocks, records21, records61);

  APlan.Clear();
  AFarm.GetPastureTypes().LoadDefaults();
  AddDefaultSchedule(AFarm);
  AFarm.GetCalendar().GetRun().SetStart1Month(context.FStartMonth);
  // The year shown is the converted year: the display range starts with the run.
  AFarm.GetCalendar().Standardise();
  result.StartMonth = context.FStartMonth;
  result.LongTerm = !context.FShortTerm;
  // The term is set before any mob exists: the records' modelled weights then come from a model of the file's term,
  // and the loader's setting of it afterwards converts nothing.
  AFarm.GetGeneral().SetLongTerm(result.LongTerm);

  TEnterpriseList& list = APlan.GetEnterprises();
  while (list.GetCount() > 0) list.DeleteItem(list.GetCount() - 1);
  for (int i = 0; i < enterprises; ++i) ReadEnterprise(AStream, context);
  for (int i = 0; i < list.GetCount(); ++i) {
    TEnterprise& enterprise = *list.GetEnterprise(i);
    if (enterprise.GetSpecies() == spBeef) OrderHeifers(enterprise);
  }
  for (int i = 0; i < list.GetCount(); ++i) DropEmptyMobs(*list.GetEnterprise(i), AFarm);

  TPastoralBlockList& blockList = APlan.GetPastoralBlocks();
  while (blockList.GetCount() > 0) blockList.DeleteItem(blockList.GetCount() - 1);
  for (int i = 0; i < blocks; ++i) ReadParvolinBlock(AStream, context, initialCover);
  SkipParvolinBytes(AStream, 21 * records21 + 61 * records61);
  ReadParvolinPrices(AStream, AFarm);
  ReadParvolinDressingOut(AStream, AFarm);
  AFarm.GetFeeds().Clear();
  TParvolinFeedMap map{};
  ReadParvolinFeeds(AStream, AFarm, map);
  ReadParvolinSupplements(AStream, context, map);
  ResolveParvolinCrops(context, map);
  return result;
}

TParvolinConverterInstall::TParvolinConverterInstall() { SetPredecessorConverter(&ReadParvolinFarm); }

TParvolinConverterInstall::~TParvolinConverterInstall() { SetPredecessorConverter({}); }
