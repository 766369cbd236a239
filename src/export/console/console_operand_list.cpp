#include "export/console/console_operand_list.h"

#include "common/comma_text.h"
#include "model/core/farm.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"

namespace {

std::string Upper(std::string AText) {
  for (char& c : AText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return AText;
}

std::string Trim(const std::string& AText) {
  size_t first = 0, last = AText.size();
  while (first < last && AText[first] == ' ') ++first;
  while (last > first && AText[last - 1] == ' ') --last;
  return AText.substr(first, last - first);
}

// The whole number of a text of digits, or -1 when it is not one or exceeds ALimit.
long long WholeNumber(const std::string& AText, long long ALimit) {
  if (AText.empty()) return -1;
  long long value = 0;
  for (const char c : AText) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    if (value > ALimit) return -1;
  }
  return value;
}

}  // namespace

void TConsoleOperandList::ParseOperands(TFarm& AFarm, const std::string& AOperands) {
  FObjects.clear();
  for (const std::string& item : SplitCommaText(AOperands)) {
    const std::string text = Upper(item);
    FAny = false;
    if (text.empty()) continue;
    switch (text[0]) {
      case 'F':
        FAny = true;
        FObjects.push_back(&AFarm);
        break;
      case 'B':
      case 'E':
      case 'S': FAny = true; break;
      default: break;
    }
  }
}

void TConsoleOperandList::ParseFarmlets(TFarm& AFarm, const std::string& AFarmlets) {
  FFarmlets.clear();
  const int count = AFarm.GetPlan()->GetFarmlets().Count();
  for (const std::string& item : SplitCommaText(AFarmlets)) {
    const std::string text = Upper(item);
    if (text.empty() || text[0] != 'U') continue;
    if (text == "U*") {
      for (int n = 1; n <= count; ++n) FFarmlets.push_back(std::to_string(n));
      continue;
    }
    const long long n = WholeNumber(Trim(text.substr(1)), count);
    if (n < 0)
      throw TFarmletSwitchError("Farmlet switch \"/" + item + "\" is not valid: the plan has " +
                                std::to_string(count) + " farmlet(s).");
    FFarmlets.push_back(std::to_string(n));
  }
}

void TConsoleOperandList::Build(TFarm& AFarm) {
  if (FFarmlets.empty()) FFarmlets.push_back("0");
  if (FObjects.empty() && !FAny) FObjects.push_back(&AFarm);
  for (TStoreObject* object : FObjects)
    for (const std::string& farmlet : FFarmlets) {
      if (object->GetCode() != 'F') continue;
      auto operand = std::make_unique<TConsoleOperand>();
      operand->SetOperand(object);
      operand->SetFarmlet(std::stoi(farmlet) - 1);
      operand->SetCode("F1");
      FList.push_back(std::move(operand));
    }
}

TConsoleOperand& TConsoleOperandList::GetOperand(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
  return *FList[static_cast<size_t>(AIndex)];
}
