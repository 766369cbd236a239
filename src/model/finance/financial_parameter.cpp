/*
 * Keeps one amount of money as two shares and derives the total from them at each read. The dry
 * matter for the per-kilogram figures comes from the owning record, so it follows that record's
 * current state. Methods that set replace both shares, while those that add keep what is there;
 * the ByShare forms split an amount by the farm owner's percentage. StringByName answers the
 * column words that ListAllColumns offers, and the two share names besides.
 */
#include "model/finance/financial_parameter.h"

#include <ostream>

#include "model/finance/financial_data.h"

// The parent link serves the node tree; FOwner keeps the typed pointer that GetDM needs.
TFinancialParameter::TFinancialParameter(TFinancialData* AParent)
    : TDataNode(TDataNodeParent(static_cast<TDataNode*>(AParent))), FOwner(AParent) {}

float TFinancialParameter::GetDollars() const { return static_cast<float>(double{FFarmer} + FMilker); }

float TFinancialParameter::GetDM() const { return FOwner ? FOwner->GetDM() : 0.0f; }

float TFinancialParameter::GetDollarsPerKgDM() const { return GetDollarsPerKgDMByShare(shTot); }

float TFinancialParameter::GetDollarsByShare(TSharePart AShare) const {
  switch (AShare) {
    case shFarmer:
      return FFarmer;
    case shMilker:
      return FMilker;
    default:
      return GetDollars();
  }
}

float TFinancialParameter::GetDollarsPerKgDMByShare(TSharePart AShare) const {
  const float dm = GetDM();
  // Guards the division: no dry matter gives 0. A farmer's share of 150 over 1000 kg gives 0.15
  // per kg.
  return dm > 0 ? static_cast<float>(double{GetDollarsByShare(AShare)} / dm) : 0.0f;
}

void TFinancialParameter::AddFrom(const TFinancialParameter& ASource, bool /*AAdjacent*/) { AddValue1(ASource); }

bool TFinancialParameter::GetAny() const { return GetDollars() != 0; }

void TFinancialParameter::ClearValue() {
  FFarmer = 0;
  FMilker = 0;
}

// The milker's share stays: adding a value without a share must not lose what the milker already holds.
void TFinancialParameter::AddValue(float ADollars) { FFarmer = static_cast<float>(double{FFarmer} + ADollars); }

// The split is a percentage, not a fraction: 200 at 75 adds 150 to the farmer and 50 to the
// milker. The milker gets the remainder, so the two parts make up the whole amount.
void TFinancialParameter::AddValueByShare(float ADollars, float AFarmShare) {
  const double farm = double{AFarmShare} / 100;
  FFarmer = static_cast<float>(FFarmer + ADollars * farm);
  FMilker = static_cast<float>(FMilker + ADollars * (1 - farm));
}

void TFinancialParameter::SetValue(float ADollars) {
  FFarmer = ADollars;
  FMilker = 0;
}

void TFinancialParameter::SetValueByShare(float ADollars, float AFarmShare) {
  const double farm = double{AFarmShare} / 100;
  FFarmer = static_cast<float>(ADollars * farm);
  FMilker = static_cast<float>(ADollars * (1 - farm));
}

void TFinancialParameter::AddValue1(const TFinancialParameter& AParam) {
  FFarmer = static_cast<float>(double{FFarmer} + AParam.FFarmer);
  FMilker = static_cast<float>(double{FMilker} + AParam.FMilker);
}

// Parent and owner stay, so the copy goes on reading the dry matter of its own record.
void TFinancialParameter::SetValue1(const TFinancialParameter& AParam) {
  FFarmer = AParam.FFarmer;
  FMilker = AParam.FMilker;
}

// The comparison is on the lower-cased word, but the message repeats the path as it was given. An
// unknown word still fills AOutput, so callers must look at the result to tell a value from a
// message.
bool TFinancialParameter::StringByName(std::string_view APath, std::string& AOutput) const {
  const std::string word = node_text::Lower(APath);
  if (word.empty() || word == "dollars") {
    AOutput = FormatValue(GetDollars());
  } else if (word == "farmer") {
    AOutput = FormatValue(FFarmer);
  } else if (word == "milker") {
    AOutput = FormatValue(FMilker);
  } else {
    AOutput = std::string(APath) + " not found";
    return false;
  }
  return true;
}

void TFinancialParameter::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                         bool AHelp) const {
  if (AHelp) {
    WriteOnMatch(AFile, APrefix + "[.Dollars]", AFilter);
    return;
  }
  WriteOnMatch(AFile, APrefix, AFilter);
  WriteOnMatch(AFile, APrefix + ".Dollars", AFilter);
}
