// Column paths typed on the console command line, read against a result tree that has every kind of field: a path
// must give a value or a " not found" text, never a crash. Filters of the column listing take the same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/periods/compound_field.h"
#include "model/periods/cover_field.h"
#include "model/periods/data_node.h"
#include "model/periods/diet_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/transaction_field.h"
#include "support/fuzz_target.h"

namespace {

class TRoot : public TDataNode {
public:
  TRoot() : TDataNode(nullptr) {
    Add(std::make_unique<TSimpleField1>(this), "Growth");
    Add(std::make_unique<TCompoundField>(this), "Number");
    Add(std::make_unique<TCoverField>(this), "Cover");
    Add(std::make_unique<TTransactionField>(this), "Sold");
    Add(std::make_unique<TDietField>(this), "Intake");
    SetDays(30);
  }
  int GetChildCount() const override { return static_cast<int>(FChildren.size()); }
  std::string GetChildName(int AIndex) const override { return FNames[static_cast<size_t>(AIndex)]; }
  TDataNode* GetChild(int AIndex) const override { return FChildren[static_cast<size_t>(AIndex)].get(); }
  float GetGrazeArea(TPeriodPos) const override { return 12.5f; }

private:
  void Add(std::unique_ptr<TDataNode> AChild, const char* AName) {
    FChildren.push_back(std::move(AChild));
    FNames.emplace_back(AName);
  }
  std::vector<std::unique_ptr<TDataNode>> FChildren;
  std::vector<std::string> FNames;
};

}  // namespace

FUZZ_TARGET(column_path)(const uint8_t* data, size_t size) {
  static TRoot root;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string output;
  root.StringByName(text, output);
  std::ostringstream lines;
  root.ListAllColumns(lines, "", std::string(text.substr(0, 64)), size % 2 == 0);
  return 0;
}
