#include "model/periods/pasture_data.h"

#include <cassert>

namespace {

const char* const kPastureNames[] = {"GreenCover", "DeadCover", "StemCover", "MinCover", "Accessibility", "Growth", "Cover"};

const char* const kComputed[] = {"StartCover",   "StartCoverTotal",  "StartNonStem",  "StartPctGreen",
                                 "StartPctDead", "StartPctStem",     "FinishCover",   "FinishCoverTotal",
                                 "FinishNonStem", "MeanCover",       "FinalCover"};

double Sum3(double A, double B, double C) { return A + B + C; }

}  // namespace

TPastureData::TPastureData(TDataNodeParent AParent)
    : TDataNode(AParent),
      FGrowth(this),
      FCover(this) {
  for (int i = 0; i < 5; ++i) FCovers.Add<TCoverField>(this);
  assert(FCovers.GetFull());
}

TPastureData::~TPastureData() = default;

std::string TPastureData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 7 ? kPastureNames[AIndex] : std::string();
}

TDataNode* TPastureData::GetChild(int AIndex) const {
  if (AIndex >= 0 && AIndex < 5) return FCovers.Get(AIndex);
  if (AIndex == 5) return FGrowth.get();
  if (AIndex == 6) return FCover.get();
  return nullptr;
}

float TPastureData::GetStartCover() const {
  return static_cast<float>(Sum3(GetGreenCover().GetStartPerGrazeHa(), GetDeadCover().GetStartPerGrazeHa(),
                                 GetStemCover().GetStartPerGrazeHa()));
}

float TPastureData::GetStartCoverTotal() const {
  return static_cast<float>(Sum3(GetGreenCover().GetStartTotal(), GetDeadCover().GetStartTotal(),
                                 GetStemCover().GetStartTotal()));
}

float TPastureData::GetStartNonStem() const {
  return static_cast<float>(static_cast<double>(GetStartCover()) - GetStemCover().GetStartPerGrazeHa());
}

float TPastureData::StartPct(const TCoverField& APool) const {
  const double cover = GetStartCover();
  return cover > 0 ? static_cast<float>(APool.GetStartPerGrazeHa() * 100.0 / cover) : 0.0f;
}

float TPastureData::GetStartPctGreen() const { return StartPct(GetGreenCover()); }
float TPastureData::GetStartPctDead() const { return StartPct(GetDeadCover()); }
float TPastureData::GetStartPctStem() const { return StartPct(GetStemCover()); }

float TPastureData::GetFinishCover() const {
  return static_cast<float>(Sum3(GetGreenCover().GetFinishPerGrazeHa(),
                                 GetDeadCover().GetFinishPerGrazeHa(),
                                 GetStemCover().GetFinishPerGrazeHa()));
}

float TPastureData::GetFinishCoverTotal() const {
  return static_cast<float>(Sum3(GetGreenCover().GetFinishTotal(), GetDeadCover().GetFinishTotal(),
                                 GetStemCover().GetFinishTotal()));
}

float TPastureData::GetFinishNonStem() const {
  return static_cast<float>(static_cast<double>(GetFinishCover()) - GetStemCover().GetFinishPerGrazeHa());
}

float TPastureData::GetMeanCover() const {
  return static_cast<float>(Sum3(GetGreenCover().GetDailyPerGrazeHa(), GetDeadCover().GetDailyPerGrazeHa(),
                                 GetStemCover().GetDailyPerGrazeHa()));
}

void TPastureData::ScaleStartOrFinish(bool AStart, float AValue) {
  const float current = AStart ? GetStartCover() : GetFinishCover();
  if (AValue == current || !(current > 0)) return;
  const double factor = static_cast<double>(AValue) / current;
  for (TCoverField* pool : {&GetGreenCover(), &GetStemCover(), &GetDeadCover()}) {
    if (AStart)
      pool->SetStartTotal(static_cast<float>(pool->GetStartTotal() * factor));
    else
      pool->SetFinishTotal(static_cast<float>(pool->GetFinishTotal() * factor));
  }
}

void TPastureData::SetStartCover(float AValue) { ScaleStartOrFinish(true, AValue); }
void TPastureData::SetFinishCover(float AValue) { ScaleStartOrFinish(false, AValue); }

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

void TPastureData::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                  bool AHelp) const {
  TDataNode::ListAllColumns(AFile, APrefix, AFilter, AHelp);
  for (const char* name : kComputed) WriteOnMatch(AFile, APrefix + "." + name, AFilter);
}
