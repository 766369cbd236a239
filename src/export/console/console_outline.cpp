/*
 * Writes a farm or one of its objects as an indented text tree or as JSON. WriteTree and
 * WriteTreeJSON descend into the children, which Blocks, Enterprises, Farmlets and Mobs pick for
 * the given farmlet, so both forms show the same objects in the same order. A negative farmlet
 * stands for the whole farm. An empty indent marks a top object, where the farmlet's name is
 * added. Label builds the bracketed codes from positions in the plan, so the codes change when the
 * plan's order does.
 */
#include "export/console/console_outline.h"

#include <algorithm>

#include "common/persist/undo_list.h"
#include "common/persist/undo_object.h"
#include "common/persist/value_text.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/land/block.h"
#include "model/land/block_display_list.h"
#include "model/land/blocks.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/console/text_output.h"

void TConsoleOutline::WriteTree(const std::string& AIndent, TStoreObject& AObject, int AFarmlet) {
  std::string line = AIndent + Label(AObject) + " " + AObject.GetName();
  if (AIndent.empty()) {
    // The empty line sets this tree apart from whatever was written before it.
    FOutput.WriteLine();
    if (AFarmlet >= 0) line += " (" + FFarm.GetPlan()->GetFarmlets().GetUnit(AFarmlet)->GetName() + ")";
  }
  FOutput.WriteLine(line);
  std::vector<TStoreObject*> children;
  // Only farms and enterprises have children here, so the descent ends at the latest with farm,
  // enterprise, mob; a farmlet is written as a single line.
  if (AObject.GetCode() == 'F') {
    for (const auto& kind : {Blocks(AFarmlet), Enterprises(AFarmlet), Farmlets(AFarmlet)})
      children.insert(children.end(), kind.begin(), kind.end());
  } else if (AObject.GetCode() == 'E') {
    children = Mobs(AObject, AFarmlet);
  }
  for (TStoreObject* child : children) WriteTree(AIndent + "  ", *child, AFarmlet);
}

void TConsoleOutline::WriteTreeJSON(const std::string& AIndent, TStoreObject& AObject, int AFarmlet, bool ALast) {
  const char code = AObject.GetCode();
  const bool parent = code == 'F' || code == 'E';
  const bool top = AIndent.empty() && AFarmlet >= 0;
  FOutput.WriteLine(AIndent + "{");
  Member(AIndent, "name", AObject.GetName(), true);
  // The comma is due only when another member follows: a block reported for the whole farm has
  // neither farmlet members nor lists, so "code" closes its object. The farm's code is a bare "F",
  // while other objects carry their bracketed label.
  Member(AIndent, "code", code == 'F' ? "F" : Label(AObject), parent || top);
  if (top) {
    Member(AIndent, "farmlet", FFarm.GetPlan()->GetFarmlets().GetUnit(AFarmlet)->GetName(), true);
    // The index counts from 0 and the code from 1, so farmlet 0 reads "U1". A comma follows only
    // when lists come after it.
    Member(AIndent, "farmletCode", 'U' + std::to_string(AFarmlet + 1), parent);
  }
  // List keys stand two spaces in from their object, and the objects in the list two more.
  const std::string inner = AIndent + "    ";
  if (code == 'E') {
    FOutput.WriteLine(AIndent + "  \"mobs\": [");
    WriteTreeJSONList(inner, Mobs(AObject, AFarmlet), AFarmlet);
    FOutput.WriteLine(AIndent + "  ]");
  } else if (code == 'F') {
    FOutput.WriteLine(AIndent + "  \"blocks\": [");
    WriteTreeJSONList(inner, Blocks(AFarmlet), AFarmlet);
    FOutput.WriteLine(AIndent + "  ],");
    FOutput.WriteLine(AIndent + "  \"enterprises\": [");
    WriteTreeJSONList(inner, Enterprises(AFarmlet), AFarmlet);
    // Fetched before the enterprise list is closed, because the comma after its bracket depends on
    // whether a farmlet list follows.
    const std::vector<TStoreObject*> farmlets = Farmlets(AFarmlet);
    FOutput.WriteLine(AIndent + (farmlets.empty() ? "  ]" : "  ],"));
    if (!farmlets.empty()) {
      // The key stands at the object's own indent, as the outline has always been written.
      FOutput.WriteLine(AIndent + "\"farmlets\": [");
      WriteTreeJSONList(inner, farmlets, AFarmlet);
      FOutput.WriteLine(AIndent + "  ]");
    }
  }
  FOutput.WriteLine(AIndent + (ALast ? "}" : "},"));
}

void TConsoleOutline::WriteTreeJSONList(const std::string& AIndent, const std::vector<TStoreObject*>& AObjects,
                                        int AFarmlet) {
  // The last object gets no comma after its brace. An empty list writes nothing, which leaves just
  // the two brackets around it.
  for (size_t i = 0; i < AObjects.size(); ++i) WriteTreeJSON(AIndent, *AObjects[i], AFarmlet, i + 1 == AObjects.size());
}

void TConsoleOutline::Member(const std::string& AIndent, const std::string& AKey, const std::string& AText,
                             bool AComma) {
  // The text is escaped before it is quoted, so a quote inside a name does not end the string. The
  // key is written as it is and must need no escaping.
  FOutput.WriteLine(AIndent + "  \"" + AKey + "\": " + value_text::InQuotes(json_text::Escape(AText)) +
                    (AComma ? "," : ""));
}

std::vector<TStoreObject*> TConsoleOutline::Blocks(int AFarmlet) const {
  const TBlockDisplayList& display = FFarm.GetPlan()->GetBlocks().GetDisplay();
  std::vector<TStoreObject*> kept;
  for (int i = 0; i < display.GetCount(); ++i)
    if (TBlock* block = display.GetBlock(i); block->GetAllocation().GetAll().GetIncludes(AFarmlet))
      kept.push_back(block);
  return kept;
}

std::vector<TStoreObject*> TConsoleOutline::Enterprises(int AFarmlet) const {
  const TEnterpriseList& list = FFarm.GetPlan()->GetEnterprises();
  std::vector<TStoreObject*> kept;
  for (int i = 0; i < list.GetCount(); ++i)
    if (TEnterprise* ent = list.GetEnterprise(i); ent->GetVisibleForUnitAll(AFarmlet)) kept.push_back(ent);
  return kept;
}

std::vector<TStoreObject*> TConsoleOutline::Farmlets(int AFarmlet) const {
  std::vector<TStoreObject*> kept;
  // The outline of a single farmlet lists no farmlets, which also keeps the "farmlets" key out of
  // its JSON.
  if (AFarmlet >= 0) return kept;
  const TFarmletData& farmlets = FFarm.GetPlan()->GetFarmlets();
  for (int i = 0; i < farmlets.Count(); ++i) kept.push_back(farmlets.GetUnit(i));
  return kept;
}

std::vector<TStoreObject*> TConsoleOutline::Mobs(TStoreObject& AEnterprise, int AFarmlet) const {
  // The cast holds only for an object with code 'E', which both callers check first.
  const TMobList& list = static_cast<TEnterprise&>(AEnterprise).GetMobs();
  std::vector<TStoreObject*> kept;
  for (int i = 0; i < list.GetCount(); ++i)
    if (TMob* mob = list.GetMob(i); mob->GetAllocation().GetAll().GetIncludes(AFarmlet)) kept.push_back(mob);
  return kept;
}

std::string TConsoleOutline::Label(TStoreObject& AObject) const {
  const TPlan& plan = *FFarm.GetPlan();
  const auto position = [](int AIndex) { return std::to_string(AIndex + 1); };
  switch (AObject.GetCode()) {
    case 'F': {
      // The farm's place among the open farms; a farm outside the set stands alone.
      const auto* farms = dynamic_cast<const TUndoList*>(AObject.GetParent());
      // A negative index is raised to 0, so a farm its list does not find reads "[F1]" and not
      // "[F0]".
      return "[F" + position(farms ? std::max(farms->IndexOf(&AObject), 0) : 0) + "]";
    }
    case 'B': return "[B" + position(plan.GetBlocks().GetDisplay().IndexOf(&static_cast<TBlock&>(AObject))) + "]";
    case 'E': return "[E" + position(plan.GetEnterprises().IndexOf(&AObject)) + "]";
    case 'M': {
      auto& mob = static_cast<TMob&>(AObject);
      // The mob's number counts within its own enterprise: the third mob of the second enterprise
      // reads "[E2M3]".
      TEnterprise& ent = *mob.GetEnterprise();
      return "[E" + position(plan.GetEnterprises().IndexOf(&ent)) + "M" + position(ent.GetMobs().IndexOf(&mob)) +
             "]";
    }
    // Species groups read "[G1]" here, while the operand list gives the same group the code "S1".
    case 'G': return "[G" + position(plan.GetSpeciesGroups().IndexOf(&static_cast<TSpeciesGroup&>(AObject))) + "]";
    case 'U': return "[U" + position(plan.GetFarmlets().IndexOf(&static_cast<TFarmlet&>(AObject))) + "]";
    // A kind without a position shows only its code letter in brackets.
    default: return std::string{'[', AObject.GetCode(), ']'};
  }
}
