/*
 * Turns the operand and farmlet texts of a console run into operands, each a farm object paired
 * with a farmlet. ParseOperands and ParseFarmlets check the numbers against the plan and leave
 * their selections in FObjects and FFarmlets; Build then crosses the two and keeps the pairs that
 * belong together. Build fills an empty selection with a default, so both parsers have to run
 * before it; while FAny is set, it leaves an empty object selection empty. The operands point into
 * the farm, which must outlive them.
 */
#include "export/console/console_operand_list.h"

#include "common/comma_text.h"
#include "model/core/farm.h"
#include "model/core/farmlet_data.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/land/block.h"
#include "model/land/block_display_list.h"
#include "model/land/blocks.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

// Changes ASCII letters only, so the bytes of other UTF-8 characters pass unchanged and the locale
// plays no part.
std::string Upper(std::string AText) {
  for (char& c : AText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return AText;
}

// Takes off spaces only; a tab stays and makes WholeNumber refuse the text.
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
    // Checked after each digit, so a long row of digits stops here before the value can overflow.
    // With a limit of 12, "007" gives 7 and "13" gives -1.
    if (value > ALimit) return -1;
  }
  return value;
}

// The position from 1 that the text after the switch letter names in a list of ACount items, or 0 when it names none.
int Position(const std::string& AText, int ACount) {
  const long long n = WholeNumber(Trim(AText), ACount);
  // Both "0" and a text that is no number end as 0 here, because positions count from 1.
  return n < 1 ? 0 : static_cast<int>(n);
}

// "<AKind> switch "/<AText>" is not valid: <AReason>."
TOperandSwitchError Invalid(const char* AKind, const std::string& AText, const std::string& AReason) {
  return TOperandSwitchError(std::string(AKind) + " switch \"/" + AText + "\" is not valid: " + AReason + ".");
}

std::string Counted(int ACount, const char* AWhat) { return std::to_string(ACount) + " " + AWhat + "(s)"; }

// For a text of a switch letter and "*", every item of a list of ACount (AItem(0) ...) appended to AObjects; else the
// one item the position after the letter names, and when it names none the error AKind switch ... AReason.
template <class TItem>
void SelectListed(std::vector<TStoreObject*>& AObjects, const std::string& AText, int ACount, TItem AItem,
                  const char* AKind, const std::string& AReason) {
  if (AText.size() > 1 && AText[1] == '*') {
    for (int i = 0; i < ACount; ++i) AObjects.push_back(AItem(i));
    return;
  }
  // AText must hold at least its letter, which ParseOperand makes sure of. A bare "B" leaves an
  // empty text, which names no position and raises the error; "B3" gives position 3 and so item 2.
  const int n = Position(AText.substr(1), ACount);
  if (n == 0) throw Invalid(AKind, AText, AReason);
  AObjects.push_back(AItem(n - 1));
}

}  // namespace

void TConsoleOperandList::ParseOperands(TFarm& AFarm, const std::string& AOperands) {
  FObjects.clear();
  try {
    // The letters are matched as capitals, so "b2" works like "B2", and an error message quotes
    // the capital form.
    for (const std::string& item : SplitCommaText(AOperands)) ParseOperand(AFarm, Upper(item));
  } catch (const TOperandSwitchError&) {
    // A bad text also drops what earlier texts selected. FAny is already set when the error is
    // raised, so a Build after it makes no operands rather than falling back to the farm.
    FObjects.clear();
    throw;
  }
}

void TConsoleOperandList::ParseOperand(TFarm& AFarm, const std::string& AText) {
  FAny = false;
  if (AText.empty()) return;
  TPlan& plan = *AFarm.GetPlan();
  switch (AText[0]) {
    case 'F':
      FAny = true;
      FObjects.push_back(&AFarm);
      break;
    case 'B': {
      FAny = true;
      const TBlockDisplayList& blocks = plan.GetBlocks().GetDisplay();
      SelectListed(FObjects, AText, blocks.GetCount(), [&](int i) { return blocks.GetBlock(i); }, "Block",
                   "the plan has " + Counted(blocks.GetCount(), "block"));
      break;
    }
    case 'E': {
      FAny = true;
      // The "M" is looked for before the enterprise number is read: otherwise "E2M3" would fail as
      // a number, and "E*M1" would select every enterprise instead of mobs.
      if (const size_t m = AText.find('M'); m != std::string::npos) {
        ParseMobs(AFarm, AText, m);
        break;
      }
      const TEnterpriseList& enterprises = plan.GetEnterprises();
      SelectListed(FObjects, AText, enterprises.GetCount(), [&](int i) { return enterprises.GetEnterprise(i); },
                   "Enterprise", "the plan has " + Counted(enterprises.GetCount(), "enterprise"));
      break;
    }
    case 'S': {
      FAny = true;
      const TSpeciesGroupList& groups = plan.GetSpeciesGroups();
      SelectListed(FObjects, AText, groups.GetCount(), [&](int i) { return groups.GetGroup(i); }, "Species",
                   "the plan has " + std::to_string(groups.GetCount()) + " species");
      break;
    }
    // A text with another first letter selects nothing and raises no error.
    default: break;
  }
}

void TConsoleOperandList::ParseMobs(TFarm& AFarm, const std::string& AText, size_t AM) {
  const TEnterpriseList& enterprises = AFarm.GetPlan()->GetEnterprises();
  // For "E2M3" the "M" stands at index 2, so the enterprise text is "2" and the mob text "3".
  const std::string entText = Trim(AText.substr(1, AM - 1));
  const std::string mobText = Trim(AText.substr(AM + 1));
  std::vector<TEnterprise*> named;
  if (entText == "*") {
    for (int e = 0; e < enterprises.GetCount(); ++e) named.push_back(enterprises.GetEnterprise(e));
  } else if (const int e = Position(entText, enterprises.GetCount()); e > 0) {
    named.push_back(enterprises.GetEnterprise(e - 1));
  }
  const std::string entReason = "the plan has " + Counted(enterprises.GetCount(), "enterprise");
  // In a plan without enterprises "E*M*" selects nothing without an error, while "E*M1" is refused
  // because it names a mob that cannot exist.
  if (named.empty() && (entText != "*" || mobText != "*")) throw Invalid("Mob", AText, entReason);
  // Every mob of the named enterprises is checked before any is selected, so that a bad text selects nothing.
  std::vector<TStoreObject*> mobs;
  for (TEnterprise* ent : named) {
    const TMobList& list = ent->GetMobs();
    if (mobText == "*") {
      for (int m = 0; m < list.GetCount(); ++m) mobs.push_back(list.GetMob(m));
      continue;
    }
    // The number must exist in each named enterprise: with enterprises of 3 and 1 mobs, "E*M2"
    // raises the error for the second one.
    const int m = Position(mobText, list.GetCount());
    if (m == 0)
      throw Invalid("Mob", AText,
                    "enterprise " + std::to_string(enterprises.IndexOf(ent) + 1) + " has " +
                        Counted(list.GetCount(), "mob"));
    mobs.push_back(list.GetMob(m - 1));
  }
  FObjects.insert(FObjects.end(), mobs.begin(), mobs.end());
}

void TConsoleOperandList::ParseFarmlets(TFarm& AFarm, const std::string& AFarmlets) {
  FFarmlets.clear();
  const int count = AFarm.GetPlan()->GetFarmlets().Count();
  for (const std::string& item : SplitCommaText(AFarmlets)) {
    const std::string text = Upper(item);
    if (text.empty() || text[0] != 'U') continue;
    // Numbers are kept as texts counting from 1, which leaves "0" free for the whole farm; in a
    // plan of two farmlets "U*" adds "1" and "2".
    if (text == "U*") {
      for (int n = 1; n <= count; ++n) FFarmlets.push_back(std::to_string(n));
      continue;
    }
    const long long n = WholeNumber(Trim(text.substr(1)), count);
    // Only a negative result is an error here, unlike in Position, because "U0" is valid and means
    // the whole farm.
    if (n < 0)
      throw TFarmletSwitchError("Farmlet switch \"/" + item + "\" is not valid: the plan has " +
                                std::to_string(count) + " farmlet(s).");
    FFarmlets.push_back(std::to_string(n));
  }
}

// Running this again without Clear adds to the operands already in the list.
void TConsoleOperandList::Build(TFarm& AFarm) {
  if (FFarmlets.empty()) FFarmlets.push_back("0");
  if (FObjects.empty() && !FAny) FObjects.push_back(&AFarm);
  TPlan& plan = *AFarm.GetPlan();
  // Operands come out object by object: "B1,B2" with "U1,U2" gives B1 for both farmlets, then B2
  // for both, as far as the pairs are kept.
  for (TStoreObject* object : FObjects)
    for (const std::string& farmlet : FFarmlets) {
      // The number becomes an index, so "3" gives 2 and "0" gives -1, the whole farm.
      const int f = std::stoi(farmlet) - 1;
      std::string code;
      switch (object->GetCode()) {
        case 'F': code = "F1"; break;
        case 'B': {
          auto& block = static_cast<TBlock&>(*object);
          if (block.GetAllocation().GetAll().GetIncludes(f))
            code = 'B' + std::to_string(plan.GetBlocks().GetDisplay().IndexOf(&block) + 1);
          break;
        }
        case 'E': {
          auto& ent = static_cast<TEnterprise&>(*object);
          // The whole farm is tested first, so an enterprise is kept there without asking for its
          // visibility.
          if (f < 0 || ent.GetVisibleForUnitAll(f))
            code = 'E' + std::to_string(plan.GetEnterprises().IndexOf(&ent) + 1);
          break;
        }
        case 'M': {
          auto& mob = static_cast<TMob&>(*object);
          TEnterprise& ent = *mob.GetEnterprise();
          // The mob's own allocation decides, not the visibility of its enterprise.
          if (mob.GetAllocation().GetAll().GetIncludes(f))
            code = 'E' + std::to_string(plan.GetEnterprises().IndexOf(&ent) + 1) + "M" +
                   std::to_string(ent.GetMobs().IndexOf(&mob) + 1);
          break;
        }
        case 'G': {
          auto& group = static_cast<TSpeciesGroup&>(*object);
          // GetAny is asked for the whole farm too, so a group it refuses leaves no operand there
          // either.
          if (group.GetAny() && group.GetVisibleForUnitAll(f))
            code = 'S' + std::to_string(plan.GetSpeciesGroups().IndexOf(&group) + 1);
          break;
        }
        default: break;
      }
      // An empty code marks a pair that does not belong together, or an object of a kind not
      // handled above.
      if (code.empty()) continue;
      auto operand = std::make_unique<TConsoleOperand>();
      operand->SetOperand(object);
      operand->SetFarmlet(f);
      operand->SetCode(std::move(code));
      FList.push_back(std::move(operand));
    }
}

TConsoleOperand& TConsoleOperandList::GetOperand(int AIndex) const {
  // The check comes before the cast to size_t, which would turn a negative index into a huge one.
  if (AIndex < 0 || AIndex >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
  return *FList[static_cast<size_t>(AIndex)];
}
