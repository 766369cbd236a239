#pragma once

#include <string>
#include <vector>

#include "model/finance/contract.h"

class TAcquire;
class TContractLists;
class TMob;

// What the mob's property page shows and does, free of any widget: the age captions and the conversion of a shown
// age back to the stored start age, the birth month, the imported groups the mob stands for with the captions of
// their popup menu, the contract kinds and the page's text form.
namespace mob_sheet {

// Months from the run's first month to the display range's first month (AtEnd false), or to the month after the
// display range's last month (AtEnd true): the offsets between the stored start age and the two ages shown.
int ShownAgeOffset(const TMob& AMob, bool AAtEnd);
// "Age in " and the first day of the display range, or the day after its last day, as "mmm yy".
std::string AgeCaption(const TMob& AMob, bool AAtEnd);
// The mob's age in whole months on that day, halves rounded to even.
int ShownAge(const TMob& AMob, bool AAtEnd);
// The start age a value typed into the first (AtEnd false) or second age field stands for.
int StartAgeFromShown(const TMob& AMob, int AValue, bool AAtEnd);
// The birth month as "mmm yyyy", ADelta months of pending spinner clicks making the mob that much older.
std::string BirthMonthText(const TMob& AMob, int ADelta);

// The names of the mob's imported groups: the adult groups, then the offspring groups each followed by
// " (Offspring)".
std::vector<std::string> ImportedGroupNames(const TMob& AMob);
// The captions of the imported-groups popup: Remove and Assign for the selected group's text (empty for none
// selected), and Assign for all ACount groups.
std::string RemoveGroupCaption(const std::string& ASelected);
std::string AssignGroupCaption(const std::string& ASelected);
std::string AssignAllGroupsCaption(int ACount);

// The contract kinds of the "Contract Type" field, item 0 "Grazing", 1 "Weight Gain", 2 "Dry Matter Eaten".
const std::vector<std::string>& ContractKindItems();
int ContractKindIndex(TContractType AType);
// Whether AType belongs to kind AIndex.
bool ContractTypeInKind(TContractType AType, int AIndex);
// The type a mob takes for kind AIndex: its own when that already belongs to the kind, else the kind's first type.
TContractType ContractTypeForKind(TContractType ACurrent, int AIndex);

// Contract kind AIndex chosen for AMob: its contract type becomes one of the kind (kept when it already is), and a
// contract of another kind is removed.
void ChooseContractKind(TMob& AMob, int AIndex);

// "None", then the farm's contracts of kind AIndex (grazing, weight gain or dry matter), each with its contract.
TContractItems ContractItems(TContractLists& AContracts, int AIndex);

// The items of the "Ownership" field, in the order of TOwnership: "Normal", "Grazing On-Farm", "Grazing Off-Farm".
const std::vector<std::string>& OwnershipItems();
// Ownership item AIndex chosen for AMob. A grazing ownership is refused, with a message, for a mob with animals
// weaned in; a mob with sales or purchases asks first whether they may become transfers, and anything but Yes
// refuses. Refused: false, nothing written. Otherwise sales and purchases are converted, the ownership set and, for
// "Normal", the contract removed.
bool ChooseOwnership(TMob& AMob, int AIndex);

// The event whose numbers the opening-state editor shows: the mob's opening event when the display range starts in
// the run's first month; otherwise the month-initial event of the display range's first month, for which the mob's
// period lists are run first (they make those events). None when the mob has no calendar or no such event.
TAcquire* OpeningStateEvent(TMob& AMob);

// The breed named AName of the mob's species becomes its sire breed (ASire) or its dam breed; a dairy mob's dam breed
// becomes its sire breed too. A name of no breed of the species writes nothing and answers false.
bool ChooseBreed(TMob& AMob, const std::string& AName, bool ASire);

// A comma-separated value: quoted, inner quotes doubled, when it holds a comma or a double quote; as it stands
// otherwise.
std::string CSVValue(const std::string& AText);
// The page's text form: species, dam breed, sex, start age ("Mixed" for a mixed-age mob) and ownership.
std::vector<std::string> CSVLines(const TMob& AMob);

}  // namespace mob_sheet
