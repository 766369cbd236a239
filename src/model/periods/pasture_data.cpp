/*
 * Keeps a record's pasture results and derives its per-hectare covers. The five cover fields sit
 * by value in FCovers, and Growth and Cover are nodes of their own. The operations that change or
 * combine records treat the covers first and then those two, which keeps child order. The derived
 * covers read the values together with this record's days, grazed areas and denominators, so they
 * follow every change without being stored. FinalCover is no child: Clear, CopyFrom and the
 * combining methods leave it as it is.
 */
#include "model/periods/pasture_data.h"

#include <cassert>

#include "model/periods/source_range.h"

namespace {

// The order must match GetChild: the first five follow TCover, then Growth at 5 and Cover at 6.
const char* const kPastureNames[] = {"GreenCover", "DeadCover", "StemCover", "MinCover", "Accessibility", "Growth", "Cover"};

// Names for the column listing only; StringByName has its own lower-case table, so a new computed
// value needs an entry in both.
const char* const kComputed[] = {"StartCover",   "StartCoverTotal",  "StartNonStem",  "StartPctGreen",
                                 "StartPctDead", "StartPctStem",     "FinishCover",   "FinishCoverTotal",
                                 "FinishNonStem", "MeanCover",       "FinalCover"};

// The parts are added in double, so the sum is rounded to float once, by the caller, and not after
// each addition.
double Sum3(double A, double B, double C) { return A + B + C; }

}  // namespace

TPastureData::TPastureData(TDataNodeParent AParent)
    : TDataNode(AParent),
      FGrowth(this),
      FCover(this) {}

TPastureData::~TPastureData() = default;

TPastureData::TCoverValues TPastureData::GetCoverValues(TCover ACover) const { return FCovers.Get(ACover); }

void TPastureData::SetCoverValues(TCover ACover, const TCoverValues& AValues) { FCovers.Set(ACover, AValues); }

// The child count is compared before the cast, so a node with another number of children is
// refused before any of its fields is read.
const TPastureData& TPastureData::Source(const TDataNode& ASource) const {
  if (ASource.GetChildCount() != GetChildCount()) ShapeMismatch();
  return SameShape<TPastureData>(ASource);
}

std::string TPastureData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 7 ? kPastureNames[AIndex] : std::string();
}

// Indexes 0 to 4 go through FCovers with the passing-days flag; an index outside 0 to 6 gives
// nullptr.
TDataNode* TPastureData::GetChild(int AIndex) const {
  if (AIndex >= 0 && AIndex < kCoverCount) return FCovers.Child(*this, AIndex, FPassingDays);
  if (AIndex == 5) return FGrowth.get();
  if (AIndex == 6) return FCover.get();
  return nullptr;
}

void TPastureData::SetDays(float ADays) {
  // The flag stands only while the base passes the days down, because GetChild hands it to FCovers
  // during that pass.
  FPassingDays = true;
  TDataNode::SetDays(ADays);
  FPassingDays = false;
}

void TPastureData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const TPastureData& source = Source(ASource);
  assert(HasPassDates(*this, source, APass));
  // Covers kept by value have no days of their own, so both records' days are read here and handed
  // to each cover's step.
  const float days = GetDays(), sourceDays = source.GetDays();
  FCovers.Combine(source.FCovers, [&](TCoverValues& AInto, const TCoverValues& AFrom) {
    TCoverField::AddShare(AInto, AFrom, APass, days, sourceDays);
  });
  FGrowth->AddShare(*source.FGrowth, APass);
  FCover->AddShare(*source.FCover, APass);
}

void TPastureData::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const TPastureData& source = Source(ASource);
  FCovers.Combine(source.FCovers, [&](TCoverValues& AInto, const TCoverValues& AFrom) {
    TCoverField::AddAdjacent(AInto, AFrom, AIsFirst, AIsLast);
  });
  FGrowth->AddAdjacent(*source.FGrowth, AIsFirst, AIsLast);
  FCover->AddAdjacent(*source.FCover, AIsFirst, AIsLast);
}

void TPastureData::Clear() {
  FCovers.Clear();
  FGrowth->Clear();
  FCover->Clear();
}

void TPastureData::CopyFrom(const TDataNode& ASource) {
  const TPastureData& source = Source(ASource);
  FCovers.CopyFrom(source.FCovers);
  FGrowth->CopyFrom(*source.FGrowth);
  FCover->CopyFrom(*source.FCover);
}

void TPastureData::KeepFirst(float ADays) {
  // The covers have the record's days: a split refused is refused before any cover changes.
  const float days = GetDays();
  // The covers go first with the days read above; Growth and Cover then cut themselves by the same
  // ADays.
  FCovers.Change([&](TCoverValues& ACover) { TCoverField::KeepFirst(ACover, ADays, days); });
  FGrowth->KeepFirst(ADays);
  FCover->KeepFirst(ADays);
}

void TPastureData::KeepLast(float ADays) {
  // The covers have the record's days: a split refused is refused before any cover changes.
  const float days = GetDays();
  FCovers.Change([&](TCoverValues& ACover) { TCoverField::KeepLast(ACover, ADays, days); });
  FGrowth->KeepLast(ADays);
  FCover->KeepLast(ADays);
}

void TPastureData::ScaleBy(float AFactor) {
  FCovers.Change([&](TCoverValues& ACover) { TCoverField::ScaleBy(ACover, AFactor); });
  FGrowth->ScaleBy(AFactor);
  FCover->ScaleBy(AFactor);
}

// As a cover's node works them out: its grazed areas and denominators are asked of this record.
float TPastureData::StartPerGrazeHa(TCover ACover) const {
  // An area of 0 gives 0 instead of a division by zero: 40000 kg on 20 ha reads 2000, on 0 ha it
  // reads 0.
  const double area = GetGrazeArea(ppStart);
  return area > 0 ? static_cast<float>(GetCoverValues(ACover).Start / area) : 0.0f;
}

float TPastureData::FinishPerGrazeHa(TCover ACover) const {
  const double area = GetGrazeArea(ppFinish);
  return area > 0 ? static_cast<float>(GetCoverValues(ACover).Finish / area) : 0.0f;
}

float TPastureData::DailyPerGrazeHa(TCover ACover) const {
  // Total is a sum over the days, so it is divided by days as well as by the denominator: 1200000
  // over 30 days and a denominator of 20 gives 2000.
  const double denom = static_cast<double>(GetDays()) * GetDenom('G');
  return denom == 0 ? 0.0f : static_cast<float>(GetCoverValues(ACover).Total / denom);
}

float TPastureData::GetStartCover() const {
  return static_cast<float>(Sum3(StartPerGrazeHa(pcGreen), StartPerGrazeHa(pcDead), StartPerGrazeHa(pcStem)));
}

float TPastureData::GetStartCoverTotal() const {
  return static_cast<float>(
      Sum3(GetCoverValues(pcGreen).Start, GetCoverValues(pcDead).Start, GetCoverValues(pcStem).Start));
}

// Taken as the cover less stem, not as green plus dead; because the cover is already rounded to
// float, the two ways can differ in the last digit.
float TPastureData::GetStartNonStem() const {
  return static_cast<float>(static_cast<double>(GetStartCover()) - StartPerGrazeHa(pcStem));
}

// A share of the per-hectare start cover: 1500 of 2000 gives 75.
float TPastureData::StartPct(TCover ACover) const {
  const double cover = GetStartCover();
  return cover > 0 ? static_cast<float>(StartPerGrazeHa(ACover) * 100.0 / cover) : 0.0f;
}

float TPastureData::GetStartPctGreen() const { return StartPct(pcGreen); }
float TPastureData::GetStartPctDead() const { return StartPct(pcDead); }
float TPastureData::GetStartPctStem() const { return StartPct(pcStem); }

float TPastureData::GetFinishCover() const {
  return static_cast<float>(Sum3(FinishPerGrazeHa(pcGreen), FinishPerGrazeHa(pcDead), FinishPerGrazeHa(pcStem)));
}

float TPastureData::GetFinishCoverTotal() const {
  return static_cast<float>(
      Sum3(GetCoverValues(pcGreen).Finish, GetCoverValues(pcDead).Finish, GetCoverValues(pcStem).Finish));
}

float TPastureData::GetFinishNonStem() const {
  return static_cast<float>(static_cast<double>(GetFinishCover()) - FinishPerGrazeHa(pcStem));
}

float TPastureData::GetMeanCover() const {
  return static_cast<float>(Sum3(DailyPerGrazeHa(pcGreen), DailyPerGrazeHa(pcDead), DailyPerGrazeHa(pcStem)));
}

// The target is per grazed hectare but the stored values are kg, so both are moved by one ratio,
// which keeps the pools' proportions. Raising the start cover from 2000 to 2200 gives 1.1: a pool
// starting at 10000 kg goes to 11000, and over 30 days its Total grows by 30 × 1000 / 2 = 15000.
void TPastureData::ScaleStartOrFinish(bool AStart, float AValue) {
  const float current = AStart ? GetStartCover() : GetFinishCover();
  // The negated test also stops a NaN cover, and no ratio is ever taken from 0.
  if (AValue == current || !(current > 0)) return;
  const double factor = static_cast<double>(AValue) / current;
  // A negative day count is taken as 0, so then only the end value moves.
  const double days = GetDays() > 0 ? GetDays() : 0;
  for (TCover pool : {pcGreen, pcStem, pcDead}) {
    TCoverValues values = GetCoverValues(pool);
    // This refers into the local copy, so nothing reaches the record until SetCoverValues below.
    float& end = AStart ? values.Start : values.Finish;
    const double before = end;
    end = static_cast<float>(end * factor);
    values.Total = static_cast<float>(values.Total + days * (end - before) / 2);
    SetCoverValues(pool, values);
  }
}

void TPastureData::SetStartCover(float AValue) { ScaleStartOrFinish(true, AValue); }
void TPastureData::SetFinishCover(float AValue) { ScaleStartOrFinish(false, AValue); }

// The base looks among the children first; only a path it does not find is compared with the
// computed names, trimmed and in lower case. On failure AOutput holds a message with the path as
// it was given.
bool TPastureData::StringByName(std::string_view APath, std::string& AOutput) const {
  if (TDataNode::StringByName(APath, AOutput)) return true;
  const std::string name = node_text::Lower(node_text::Trim(APath));
  const struct {
    const char* Name;
    float (TPastureData::*Value)() const;
  } kValues[] = {{"startcover", &TPastureData::GetStartCover},
                 {"startcovertotal", &TPastureData::GetStartCoverTotal},
                 {"startnonstem", &TPastureData::GetStartNonStem},
                 {"startpctgreen", &TPastureData::GetStartPctGreen},
                 {"startpctdead", &TPastureData::GetStartPctDead},
                 {"startpctstem", &TPastureData::GetStartPctStem},
                 {"finishcover", &TPastureData::GetFinishCover},
                 {"finishcovertotal", &TPastureData::GetFinishCoverTotal},
                 {"finishnonstem", &TPastureData::GetFinishNonStem},
                 {"meancover", &TPastureData::GetMeanCover},
                 {"finalcover", &TPastureData::GetFinalCover}};
  for (const auto& value : kValues)
    if (name == value.Name) {
      AOutput = FormatValue((this->*value.Value)());
      return true;
    }
  AOutput = std::string(APath) + " not found";
  return false;
}

// The computed names follow the base's columns, each under APrefix and subject to the same filter.
void TPastureData::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                  bool AHelp) const {
  TDataNode::ListAllColumns(AFile, APrefix, AFilter, AHelp);
  for (const char* name : kComputed) WriteOnMatch(AFile, APrefix + "." + name, AFilter);
}
