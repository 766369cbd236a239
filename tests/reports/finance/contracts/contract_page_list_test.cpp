// The contracts page's list without a display: new names by kind, display order with its separators, the default
// selection and the selection after a delete.
#include "reports/finance/contracts/contract_page_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "support/contract_report_farm.h"

namespace contract_page_list_test {

// Checks TContractPageList against the contract lists of the fixture's farm. A kind is an index
// from 0 to 4 (grazing by age, grazing by month, weight gain, dry matter by age, dry matter by
// month) and also selects the list a new contract goes into. NewName reads the lists directly,
// while the display order, separators and selections come from a list made by Build. The tests
// call Invalidate before Build whenever contracts were added, renamed or cleared.
class ContractPageListTest : public ::testing::Test {
protected:
  ContractPageListTest() { F.Set().SetCurrent(F.Hill); }

  TContractLists& Lists() { return F.Hill->GetContracts(); }
  TContract& Add(int AKind) {
    // The name is asked for before AddItem, so the new, still unnamed contract plays no part in
    // the numbering.
    const std::string name = TContractPageList::NewName(AKind, Lists());
    auto& contract = *static_cast<TContract*>(Lists().GetListByIndex(AKind)->AddItem());
    contract.SetName(name);
    return contract;
  }
  // The display list's names, "-" for a separator.
  std::vector<std::string> Shown() {
    FList.Invalidate();
    FList.Build(Lists());
    std::vector<std::string> names;
    for (int i = 0; i < FList.GetCount(); ++i) {
      if (FList.SeparatorBefore(i)) names.push_back("-");
      names.push_back(FList.GetContract(i)->GetName());
    }
    return names;
  }

  TContractReportFarm F;
  TContractPageList FList;
};

TEST_F(ContractPageListTest, NewContractsAreNamedByKind) {
  // The mob lets go of its contract before the lists are cleared, so its pointer does not outlive
  // the contract. Clearing also frees number 1 for the names below.
  F.Grazers->GetContractPointer().SetObject(nullptr);
  Lists().Clear();
  std::vector<std::string> names;
  // Kind 2 comes twice because its first name has no number: the second is "LWG Contract 2", where
  // the other kinds start at 1.
  for (int kind : {0, 1, 2, 2, 3}) names.push_back(Add(kind).GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"Grazing Contract (by age) 1", "Grazing Contract (by month) 1",
                                             "LWG Contract", "LWG Contract 2", "DM Contract (by age) 1"}));
  EXPECT_EQ(Add(4).GetName(), "DM Contract (by month) 1");
  EXPECT_EQ(Add(0).GetName(), "Grazing Contract (by age) 2");
  // A by-month contract given the next by-age name takes that number out of the series.
  Add(1).SetName("Grazing Contract (by age) 3");
  // Numbers 1 and 2 stand in the by-age list and 3 in the by-month list, so 4 comes out only if
  // names are compared across kinds.
  EXPECT_EQ(Add(0).GetName(), "Grazing Contract (by age) 4");

  const char* const kUndo[] = {"Grazing Contract (by age)", "Grazing Contract (by month)", "Weight Gain Contract",
                               "Dry Matter Age Contract", "Dry Matter Month Contract"};
  for (int k = 0; k < TContractPageList::kKinds; ++k) EXPECT_EQ(TContractPageList::UndoText(k), kUndo[k]);
}

TEST_F(ContractPageListTest, DisplayOrderSeparatorsAndSelection) {
  // The fixture's by-age contract is in use by "Grazers".
  Add(3).SetName("DM B");
  Add(3).SetName("DM A");
  Add(2);
  Add(0).SetName("A by age");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A by age", "Grazing Contract (by age) 1", "-", "LWG Contract", "-",
                                               "DM A", "DM B"}));
  EXPECT_EQ(FList.DefaultContract(), F.Agewise);
  F.Grazers->GetContractPointer().SetObject(nullptr);
  // The list is not built again after the mob lets go, so the default is worked out from the
  // contract's use at the time of the call. With none in use it is the first shown.
  EXPECT_EQ(FList.DefaultContract()->GetName(), "A by age");

  // Indices count contracts, not separators: 0 and 1 are by age, 2 is "LWG Contract", 3 is "DM A".
  // An index past the end falls back to the last contract.
  EXPECT_EQ(FList.AfterDelete(3)->GetName(), "DM A");
  EXPECT_EQ(FList.AfterDelete(FList.GetCount())->GetName(), "DM B");
  Lists().Clear();
  FList.Invalidate();
  FList.Build(Lists());
  EXPECT_EQ(FList.AfterDelete(0), nullptr);
  EXPECT_EQ(FList.DefaultContract(), nullptr);
}

}  // namespace contract_page_list_test
