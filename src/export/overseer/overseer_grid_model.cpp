/*
 * Shows an Overseer file as tabs of cells that read and write the model directly. Prepare decides
 * the tabs and their row counts from what the file holds at that moment. For each request Bind
 * works out a single cell afresh and returns its look together with small functions that read or
 * change the value behind it; DataCell, CellList, ListIndex, SetText and SetListIndex all go
 * through it, so display and editing follow the same rules. Those functions hold plain pointers
 * into the model, so a binding is used at once and not kept, and Prepare has to run again when
 * rows are added or removed.
 */
#include "export/overseer/overseer_grid_model.h"

#include <initializer_list>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "common/number_format.h"
#include "common/text/month_names.h"
#include "export/overseer/block_class.h"
#include "export/overseer/new_block.h"
#include "export/overseer/overseer_block.h"
#include "export/overseer/overseer_blocks.h"
#include "export/overseer/overseer_field.h"
#include "export/overseer/overseer_file.h"
#include "export/overseer/overseer_stock_rec.h"
#include "export/overseer/overseer_stock_rec_class.h"
#include "export/overseer/overseer_stock_rec_species.h"
#include "export/overseer/overseer_supp.h"
#include "export/overseer/overseer_supps.h"

// What one cell looks like and does. The functions that are set decide its kind: DataCell tries
// Label, then Get, then Entries, and a cell with none of them stays empty.
struct TOverseerGridModel::TBinding {
  TOverseerGridCell Cell;
  // A number cell: its value, its pattern ("" for the grid's default) and its write.
  std::function<double()> Get;
  // Left unset for labels and list cells, which is how SetText knows to ignore them.
  std::function<void(double)> Set;
  std::string Format;
  // A project-file field that is made only when an edit gives it a value.
  std::string FieldName;
  // A list cell: its entries, the chosen position (-1 for none) and the write of a chosen position.
  std::function<std::vector<std::string>()> Entries;
  std::function<int()> Index;
  // Receives a position that SetListIndex has already checked against the entries.
  std::function<void(int)> Choose;
  // A fixed or derived text.
  std::function<std::string()> Label;
};

namespace {

// Header layouts, two rows a tab: "|" lies under the text above it, "<" under the text to its left.
struct THeader {
  std::vector<const char*> Upper;
  std::vector<const char*> Lower;
};

// The two rows of a layout must be equally long, because HeaderCell checks a column against the
// upper row only and then reads the lower one too. The column order is also the one Bind uses, so
// a column moved here must be moved there.
const THeader& HeaderOf(TOverseerGridModel::TTabKind AKind) {
  static const THeader kFarm{{"Sheep", "Beef", "Deer", "Dairy"}, {"|", "|", "|", "|"}};
  static const THeader kPastoral{
      {"Block", "Template", "Area (ha)", "Relative", "Nitrogen kg N/ha", "<", "Sold Supplement t DM", "<", "<"},
      {"|", "Block", "|", "Yield", "Total", "Winter", "Hay", "Baleage", "Silage"}};
  static const THeader kLocation{
      {"Block", "Region", "Topography", "Distance", "Rainfall", "Temperature", "Irrigation", "<", "<"},
      {"|", "|", "|", "from Coast km", "mm",
       "\xC2\xB0"
       "C",
       "mm/yr", "from", "to"}};
  static const THeader kSoil{{"Block", "Soil", "Olsen P", "QT K", "QT Ca", "QT Mg", "QT Na", "Organic"},
                             {"|", "Group", "|", "|", "|", "|", "|", "S"}};
  static const THeader kFodder{{"Block", "Template", "Area (ha)", "Crop", "Yield", "Month", "<", "<", "<"},
                               {"|", "Block", "|", "|", "(tDM/ha)", "Cultivate", "Feed Start", "Feed End", "Resow"}};
  static const THeader kSupps{{"Supplement", "Feed ", "Feed ", "t DM", "Fed To"},
                              {"|", "Category", "Type", "Bought", "|"}};
  static const THeader kStock{{"Mob", "Class", "Breed", "Number", "<", "<",           "<", "<", "<", "<",
                               "<",   "<",     "<",     "<",      "<", "Weight (kg)", "<", "<", "<", "Age"},
                              {"|", "|", "|", "J", "A", "S",   "O",     "N",   "D",     "J",
                               "F", "M", "A", "M", "J", "Max", "Start", "End", "Carc.", "(m)"}};
  switch (AKind) {
    case TOverseerGridModel::tkFarm: return kFarm;
    case TOverseerGridModel::tkPastoral: return kPastoral;
    case TOverseerGridModel::tkLocation: return kLocation;
    case TOverseerGridModel::tkSoil: return kSoil;
    case TOverseerGridModel::tkFodder: return kFodder;
    case TOverseerGridModel::tkSupps: return kSupps;
    case TOverseerGridModel::tkStock: return kStock;
  }
  throw std::logic_error("unknown Overseer grid tab");
}

// Only a lone character counts as a mark. An empty text fails the first test, so the second
// character is not read past its end.
bool IsMark(const char* AText) { return AText[0] != 0 && (AText[1] == 0) && (AText[0] == '|' || AText[0] == '<'); }

// The grid's default number text: up to 7 significant digits, no trailing zeros.
std::string DefaultNumberText(double AValue) {
  std::string text = FormatFixed7(AValue, 6);
  // A text like "2.500000" becomes "2.5" and "12.000000" becomes "12". Without a decimal point,
  // zeros belong to the number, as in "100", and with an exponent they may belong to that, so both
  // are left alone.
  if (text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// The empty entry takes position 0, so a position in the list is also the code stored in the
// model: in the soil list position 2 is "Brown", and 0 means no choice.
std::vector<std::string> WithEmptyFirst(std::initializer_list<const char*> ANames) {
  std::vector<std::string> list{""};
  list.insert(list.end(), ANames.begin(), ANames.end());
  return list;
}

// A stored code the list does not cover shows as nothing chosen: with 14 entries, code 13 is the
// last one and code 14 gives -1.
int InList(int APosition, size_t ACount) {
  return APosition >= 0 && static_cast<size_t>(APosition) < ACount ? APosition : -1;
}

// The month a stock tab's column shows: July in column 3 to December in 8, January in 9 to June in 14.
int StockMonth(int ACol) { return ACol <= 8 ? ACol + 4 : ACol - 8; }

const char* const kOADMilking[] = {"Never", "All", "Calving", "Drying Off", "Half Season"};

}  // namespace

// Thirteen entries, so that the position is the month number and 0 stands for no month.
std::vector<std::string> TOverseerGridModel::MonthList() {
  std::vector<std::string> list{""};
  for (int m = 1; m <= 12; ++m) list.push_back(TMonthNames::English().GetShortName(m));
  return list;
}

// Code 0 gives an empty name, which makes eighteen entries whose positions are the region codes.
std::vector<std::string> TOverseerGridModel::RegionList() {
  std::vector<std::string> list;
  for (int r = 0; r <= 17; ++r) list.push_back(TOverseerFile::RegionName(r));
  return list;
}

std::vector<std::string> TOverseerGridModel::SoilOrderList() {
  return WithEmptyFirst({"Allophanic", "Brown", "Gley", "Granular", "Melanic", "Organic", "Oxidic", "Pallic", "Podzols",
                         "Pumice", "Recent", "Semiarid", "Ultic"});
}

std::vector<std::string> TOverseerGridModel::TopographyList() {
  return WithEmptyFirst({"Flat", "Rolling", "Easy hill", "Steep hill"});
}

std::vector<std::string> TOverseerGridModel::FodderCropList() {
  return WithEmptyFirst(
      {"Turnips Barkant", "Turnips Globe", "Kale", "Rape", "Swedes", "Oats leafy", "Triticale", "Maize"});
}

// StockRec appends the stock object when the file has none, so even a read through this const
// method can add to the file's tree.
TOverseerStockRecSpecies& TOverseerGridModel::Species(int ACode) const { return *FFile->StockRec().GetByIndex(ACode); }

void TOverseerGridModel::Prepare() {
  FTabs.clear();
  // Without a file there are no tabs at all.
  if (!FFile) return;
  TOverseerBlocks* blocks = FFile->GetBlocks();
  // Zero rows when the file has no block container. Bind then rejects every row of the block tabs,
  // which keeps it from using the null pointer.
  const int pastoral = blocks ? blocks->GetNewBlockCountByClass(bcPastoral) : 0;
  const int fodder = blocks ? blocks->GetNewBlockCountByClass(bcFodder) : 0;
  // The numbers are header columns, data columns and data rows. Here 4 species captions stand over
  // 12 data columns, three for each species; on the other tabs the two column counts are equal.
  FTabs.push_back({"Farm", tkFarm, 4, 12, 7});
  FTabs.push_back({"Pastoral Blocks", tkPastoral, 9, 9, pastoral});
  FTabs.push_back({"Location", tkLocation, 9, 9, pastoral});
  FTabs.push_back({"Soil", tkSoil, 8, 8, pastoral});
  FTabs.push_back({"Fodder Crop Blocks", tkFodder, 9, 9, fodder});
  FTabs.push_back({"Supplements", tkSupps, 5, 5, FFile->Supps().SuppCount()});
  static const char* const kSpecies[] = {"Sheep", "Beef", "Deer", "Dairy"};
  // A species without stock gets no tab, so the tab's position does not tell the species: without
  // beef, deer follows sheep directly. The tab therefore carries the species code itself.
  for (int s = 0; s < 4; ++s) {
    const TOverseerStockRecSpecies& species = Species(s);
    if (species.Any()) FTabs.push_back({kSpecies[s], tkStock, 20, 20, species.Count(), s});
  }
}

TOverseerGridCell TOverseerGridModel::HeaderCell(int ATab, int ARow, int ACol) const {
  const TTab& tab = GetTab(ATab);
  const THeader& header = HeaderOf(tab.Kind);
  // A negative column turns into a huge unsigned number and fails the range check below like one
  // that is too large.
  const auto col = static_cast<size_t>(ACol);
  if (ARow < 0 || ARow >= kHeaderRows || col >= header.Upper.size()) throw std::out_of_range("Overseer header cell");
  const std::vector<const char*>& row = ARow == 0 ? header.Upper : header.Lower;
  TOverseerGridCell cell;
  // Bind sets the same widths for the data cells of these columns, so the two places have to
  // change together.
  if (tab.Kind == tkSupps && ACol < 3) cell.Width = 2.0;
  if (tab.Kind == tkStock && ACol < 3) cell.Width = 3.0;
  // A marked place belongs to the cell above or to its left, so it is returned without text.
  if (IsMark(row[col])) {
    cell.Covered = true;
    return cell;
  }
  cell.Text = row[col];
  // Each "<" that follows widens the cell by one column: "Nitrogen kg N/ha" spans 2 and "Number"
  // spans the 12 months.
  while (col + static_cast<size_t>(cell.ColSpan) < row.size() && std::string(row[col + cell.ColSpan]) == "<")
    ++cell.ColSpan;
  if (ARow == 0) {
    if (std::string(header.Lower[col]) == "|")
      cell.RowSpan = 2;
    else
      cell.NoLineBelow = cell.ColSpan == 1;  // an upper text over its lower one, not a caption over columns
  }
  return cell;
}

// The single place that knows what stands behind each cell; a row or column outside the tab
// throws. The helpers each fill in one kind of cell, and the switch picks among them by tab and
// column. The functions returned capture pointers and values, not the locals of this call, so they
// still work after it has ended.
TOverseerGridModel::TBinding TOverseerGridModel::Bind(int ATab, int ARow, int ACol) const {
  const TTab& tab = GetTab(ATab);
  if (ARow < 0 || ARow >= tab.DataRows || ACol < 0 || ACol >= tab.DataColumns)
    throw std::out_of_range("Overseer grid cell");
  TBinding b;
  TOverseerGridCell& cell = b.Cell;
  // A label has no write function and is not made editable, so edits to it are ignored.
  const auto label = [&](std::string AText) {
    cell.Shaded = true;
    b.Label = [text = std::move(AText)] { return text; };
  };
  // AValue points at a member of the model, so an edit takes effect there immediately. The
  // member's type decides the write: an integer receives the rounded number, any other type a
  // plain conversion.
  const auto number = [&](auto* AValue, const char* AFormat) {
    using T = std::remove_pointer_t<decltype(AValue)>;
    cell.Editable = true;
    b.Format = AFormat;
    b.Get = [AValue] { return static_cast<double>(*AValue); };
    if constexpr (std::is_integral_v<T>)
      b.Set = [AValue](double v) { *AValue = RoundToInt32(v); };
    else
      b.Set = [AValue](double v) { *AValue = static_cast<T>(v); };
  };
  const auto list = [&](std::function<std::vector<std::string>()> AEntries, std::function<int()> AIndex,
                        std::function<void(int)> AChoose) {
    cell.Editable = true;
    cell.List = true;
    b.Entries = std::move(AEntries);
    b.Index = std::move(AIndex);
    b.Choose = std::move(AChoose);
  };
  // For months stored as plain numbers: the list position goes into the member unchanged, with 0
  // for no month.
  const auto monthList = [&](int* AMonth) {
    list(
        MonthList, [AMonth] { return InList(*AMonth, 13); }, [AMonth](int p) { *AMonth = p; });
  };
  TOverseerFile* file = FFile;
  // For numbers kept as a property of the file's root. Reading does not make a missing field but
  // gives 0, which DataCell shows as blank; the name is kept so that SetText can tell whether the
  // field exists.
  const auto fileField = [&](const char* AName) {
    cell.Editable = true;
    b.FieldName = AName;
    b.Get = [file, AName] {
      const TOverseerField* field = file->GetFieldByName(AName);
      return field ? field->New().AsFloat() : 0.0;
    };
    b.Set = [file, AName](double v) { file->FindOrCreateByName(AName).New().SetAsFloat(v); };
  };

  switch (tab.Kind) {
    case tkFarm: {
      // Three columns belong to each species: label, value and, on day rows, month. Column 7 gives
      // species 2, first column 6 and part 1, the value column for deer.
      const int species = ACol / 3;
      const int first = species * 3;
      const int part = ACol - first;
      // The day and month columns together are as wide as the two parts' sum of 1.0, so a value
      // spanning both fills the same space.
      if (part == 1) cell.Width = 0.4;
      if (part == 2) cell.Width = 0.6;
      if (species < 3 ? !Species(species).Any() : !Species(3).Any()) {
        cell.Shaded = true;
        if (ARow == 0 && part == 0) {
          // One shaded cell covers the whole area of 3 columns by 7 rows for a species without
          // stock; the other cells there are only marked as covered.
          cell.ColSpan = 3;
          cell.RowSpan = 7;
        } else {
          cell.Covered = true;
        }
        return b;
      }
      if (species == 3) {
        static const struct {
          const char* label;
          const char* field;
        } kDairy[] = {{"Milk Solids (kg/yr)", "MilkIn"},    {"Milk Volume (l/yr)", "MilkYield"},
                      {"Milk Fat (kg/yr)", "Fat"},          {"Lacatation Length", "LactLen"},
                      {"OAD Milking", "OADmilk"},           {"Cow Mature Wt (kg)", "DairyWeight"},
                      {"Replacement %", "DairyReplacement"}};
        // Dairy has no day rows, so each value spans parts 1 and 2 and part 2 is always covered.
        // The table's order is the row order.
        if (part == 0) {
          label(kDairy[ARow].label);
        } else if (part == 2) {
          cell.Covered = true;
        } else if (ARow == 4) {
          cell.ColSpan = 2;
          b.FieldName = "OADmilk";
          // The field holds 1 to 5 while positions run from 0 to 4, so one is taken off on reading
          // and added on writing: a stored 3 shows "Calving". A missing field shows nothing chosen
          // and is made by the first choice.
          list([] { return std::vector<std::string>(std::begin(kOADMilking), std::end(kOADMilking)); },
               [file] {
                 const TOverseerField* field = file->GetFieldByName("OADmilk");
                 return field ? InList(field->New().AsInteger() - 1, 5) : -1;
               },
               [file](int p) { file->FindOrCreateByName("OADmilk").New().SetAsInteger(p + 1); });
        } else {
          cell.ColSpan = 2;
          fileField(kDairy[ARow].field);
        }
        return b;
      }
      static const char* const kBirth[] = {"Lambing", "Calving", "Fawning"};
      TOverseerStockRecSpecies* rec = &Species(species);
      // Dairy needs seven rows and the others fewer: row 6 is blank filling for sheep, beef and
      // deer, and row 5 as well for beef, which has neither wool nor velvet here.
      const bool wide = ARow == 6 || (ARow == 5 && species == 1);
      if (wide) {
        if (part == 0) {
          label("");
          cell.ColSpan = 3;
        } else {
          cell.Covered = true;
        }
        return b;
      }
      if (part == 0) {
        static const char* const kWool[] = {"Wool (kg/yr)", "", "Velvet (kg/yr)"};
        const std::string x = kBirth[species];
        // Indexed by row, 0 to 5, since row 6 has returned already. For beef the first and third
        // read "Calving %" and "Calving Day".
        const std::string labels[] = {x + " %",      "Replacement %",   x + " Day",
                                      "Weaning Day", "Weaning Wt (kg)", kWool[species]};
        label(labels[ARow]);
        return b;
      }
      // Rows 2 and 3 hold a date, with the day in part 1 and the month in part 2. On the other
      // rows the value spans both parts, so part 2 is covered.
      const bool dayRow = ARow == 2 || ARow == 3;
      if (part == 2 && !dayRow) {
        cell.Covered = true;
        return b;
      }
      if (!dayRow) cell.ColSpan = 2;
      switch (ARow) {
        case 0: number(&rec->BirthPct, ""); break;
        case 1: number(&rec->ReplacementPct, ""); break;
        case 4: number(&rec->WeanWt, ""); break;
        // Wool and velvet totals are fields of the file's root, not of the species record; beef
        // does not get this far.
        case 5: fileField(species == 0 ? "WoolIn" : "VelvetIn"); break;
        case 2:
        case 3: {
          // Both date rows share this code: row 2 reads and writes the birth date, row 3 the
          // weaning date.
          const bool birth = ARow == 2;
          if (part == 1) {
            cell.Editable = true;
            b.Format = "0";
            b.Get = [rec, birth] { return birth ? rec->GetBirthDay() : rec->GetWeanDay(); };
            b.Set = [rec, birth](double v) {
              birth ? rec->SetBirthDay(RoundToInt32(v)) : rec->SetWeanDay(RoundToInt32(v));
            };
          } else {
            list(
                MonthList, [rec, birth] { return InList(birth ? rec->GetBirthMonth() : rec->GetWeanMonth(), 13); },
                [rec, birth](int p) { birth ? rec->SetBirthMonth(p) : rec->SetWeanMonth(p); });
          }
          break;
        }
        default: break;
      }
      return b;
    }
    case tkPastoral:
    case tkLocation:
    case tkSoil:
    case tkFodder: {
      const TBlockClass blockClass = tab.Kind == tkFodder ? bcFodder : bcPastoral;
      TOverseerBlocks* blocks = file->GetBlocks();
      // The row counts only blocks of this class, just as Prepare counted them. Pastoral, Location
      // and Soil therefore show the same block in the same row.
      TNewBlock* block = blocks->GetNewBlockByClass(blockClass, ARow);
      if (ACol == 0) {
        label(block->Name);
        return b;
      }
      const auto templateList = [&] {
        cell.White = true;
        list(
            [blocks, blockClass] {
              std::vector<std::string> names{"<None>"};
              for (int i = 0; i < blocks->GetOldBlockCountByClass(blockClass); ++i)
                names.push_back(blocks->GetOldBlockByClass(blockClass, i)->GetName());
              return names;
            },
            [blocks, blockClass, block] {
              if (!block->GetTemplate()) return 0;
              for (int i = 0; i < blocks->GetOldBlockCountByClass(blockClass); ++i)
                if (blocks->GetOldBlockByClass(blockClass, i) == block->GetTemplate()) return i + 1;
              // The block has a template, but not one of this class, so no entry is shown as
              // chosen.
              return -1;
            },
            [blocks, blockClass, block](int p) {
              block->SetTemplate(p <= 0 ? nullptr : blocks->GetOldBlockByClass(blockClass, p - 1));
            });
      };
      if (tab.Kind == tkPastoral) {
        // In column order from column 2 on, so column 2 is Area and column 8 SoldSilage.
        float* values[] = {&block->Area,    &block->RelYield,    &block->NFert,     &block->NWinter,
                           &block->SoldHay, &block->SoldBaleage, &block->SoldSilage};
        if (ACol == 1)
          templateList();
        else
          number(values[ACol - 2], ACol == 2 ? "0.0" : "0.00");
      } else if (tab.Kind == tkLocation) {
        switch (ACol) {
          case 1:
            // The region belongs to the file and not to a block, so only the first row can change
            // it. The other rows replace the label's fixed text with a function that reads the
            // region afresh, and so follow a change made in row 0.
            if (ARow > 0) {
              label("");
              b.Label = [file] { return file->RegionAsString(); };
            } else {
              list(
                  RegionList,
                  [file] {
                    const TOverseerField* field = file->GetFieldByName("Region");
                    // Without the field, position 0 is chosen, which is the empty name; the field
                    // is made only when a region is picked.
                    return field ? InList(field->New().AsInteger(), 18) : 0;
                  },
                  [file](int p) { file->FindOrCreateByName("Region").New().SetAsInteger(p); });
            }
            break;
          case 2:
            list(
                TopographyList, [block] { return InList(block->Topography, 5); },
                [block](int p) { block->Topography = p; });
            break;
          case 3: number(&block->KmFromCoast, "0"); break;
          case 4: number(&block->Rainfall, "0"); break;
          case 5: number(&block->Temperature, "0.0"); break;
          case 6: number(&block->IrrigRate, "0"); break;
          case 7: monthList(&block->IrrigMonth1); break;
          case 8: monthList(&block->IrrigMonth2); break;
          default: break;
        }
      } else if (tab.Kind == tkSoil) {
        // In column order from column 2, "Olsen P", to column 7, "Organic S".
        float* values[] = {&block->FertP, &block->FertK, &block->FertCa, &block->FertMg, &block->FertNa, &block->FertS};
        if (ACol == 1)
          list(
              SoilOrderList, [block] { return InList(block->SoilOrder, 14); },
              [block](int p) { block->SoilOrder = p; });
        else
          number(values[ACol - 2], "0.0");
      } else {
        int* months[] = {&block->FodderMonth1, &block->FodderMonth2, &block->FodderMonth3, &block->FodderMonth4};
        switch (ACol) {
          case 1: templateList(); break;
          case 2: number(&block->Area, "0.0"); break;
          case 3:
            list(
                FodderCropList, [block] { return InList(block->FodderCode, 9); },
                [block](int p) { block->FodderCode = p; });
            break;
          case 4: number(&block->FodderYield, "0.0"); break;
          // Columns 5 to 8 are the four months in header order; the last case takes them all
          // because the range check has ruled out any higher column.
          default: monthList(months[ACol - 5]); break;
        }
      }
      return b;
    }
    case tkSupps: {
      TOverseerSupps* supps = &file->Supps();
      TOverseerSupp* supp = &supps->GetSupp(ARow);
      if (ACol < 3) cell.Width = 2.0;
      switch (ACol) {
        case 0: label(supp->Name); break;
        case 1:
          // Categories count from 1 and the list has no empty entry, so category 1 is position 0.
          // The types and animals below are shifted in the same way.
          list(
              [] {
                std::vector<std::string> names;
                for (int c = 1; c <= TOverseerSupps::CatCount(); ++c) names.push_back(TOverseerSupps::CatName(c));
                return names;
              },
              [supp] { return InList(supp->GetSuppCat() - 1, static_cast<size_t>(TOverseerSupps::CatCount())); },
              [supp](int p) { supp->SetSuppCat(p + 1); });
          break;
        case 2:
          list(
              [supps, supp] {
                std::vector<std::string> names;
                for (int t = 1; t <= supps->TypeCount(supp->GetSuppCat()); ++t)
                  names.push_back(supps->TypeName(supp->GetSuppCat(), t));
                return names;
              },
              [supps, supp] {
                return InList(supp->SuppType - 1, static_cast<size_t>(supps->TypeCount(supp->GetSuppCat())));
              },
              [supp](int p) { supp->SuppType = p + 1; });
          break;
        case 3: number(&supp->Bought, "0.00"); break;
        case 4:
          list(
              [] {
                std::vector<std::string> names;
                for (int a = 1; a <= TOverseerSupps::AnimalTypeCount(); ++a)
                  names.push_back(TOverseerSupps::AnimalTypeName(a));
                return names;
              },
              [supp] { return InList(supp->AnimalType - 1, static_cast<size_t>(TOverseerSupps::AnimalTypeCount())); },
              [supp](int p) { supp->AnimalType = p + 1; });
          break;
        default: break;
      }
      return b;
    }
    case tkStock: {
      const int species = tab.Species;
      TOverseerStockRecClass* stockClass = &Species(species).GetClass(ARow);
      if (ACol < 3) cell.Width = 3.0;
      // Makes the entries function for either column: true lists the species' classes, false its
      // breeds. Both count from 0, so unlike the supplement codes they are stored without a shift.
      const auto names = [species](bool AClasses) {
        return [species, AClasses] {
          std::vector<std::string> list;
          const int count = AClasses ? TOverseerStockRec::ClassCount(species) : TOverseerStockRec::BreedCount(species);
          for (int i = 0; i < count; ++i)
            list.push_back(AClasses ? TOverseerStockRec::ClassName(species, i)
                                    : TOverseerStockRec::BreedName(species, i));
          return list;
        };
      };
      if (ACol == 0) {
        label(stockClass->MobName);
      } else if (ACol == 1) {
        list(
            names(true),
            [stockClass, species] {
              return InList(stockClass->StockClass, static_cast<size_t>(TOverseerStockRec::ClassCount(species)));
            },
            [stockClass](int p) { stockClass->StockClass = p; });
      } else if (ACol == 2) {
        list(
            names(false),
            [stockClass, species] {
              return InList(stockClass->Breed, static_cast<size_t>(TOverseerStockRec::BreedCount(species)));
            },
            [stockClass](int p) { stockClass->Breed = p; });
      } else if (ACol <= 14) {
        // The columns run from July to June, but the numbers are kept by calendar month: column 3
        // reads month 7 and column 9 month 1.
        const int month = StockMonth(ACol);
        cell.Editable = true;
        b.Format = "0";
        b.Get = [stockClass, month] { return static_cast<double>(stockClass->GetNumber(month)); };
        b.Set = [stockClass, month](double v) { stockClass->SetNumber(month, RoundToInt32(v)); };
      } else {
        // In column order from 15, mature weight, to 19, starting age.
        float* values[] = {&stockClass->MatureWt, &stockClass->LwtStart, &stockClass->LwtEnd, &stockClass->CarcassWt,
                           &stockClass->StartAge};
        number(values[ACol - 15], "");
        // Mixed-age mobs lock columns 16 to 19. Weaned ones lock only the starting weight and age,
        // leaving the end and carcass weights open, and column 15 can be edited for every mob. The
        // value still shows; clearing Editable is what makes SetText refuse it.
        const bool weanedToo = ACol == 16 || ACol == 19;
        if (ACol > 15 && (stockClass->MixedAge || (weanedToo && stockClass->Weaned))) {
          cell.Editable = false;
          cell.Shaded = true;
        }
      }
      return b;
    }
  }
  return b;
}

TOverseerGridCell TOverseerGridModel::DataCell(int ATab, int ARow, int ACol) const {
  TBinding b = Bind(ATab, ARow, ACol);
  TOverseerGridCell cell = std::move(b.Cell);
  if (b.Label) {
    cell.Text = b.Label();
  } else if (b.Get) {
    const double value = b.Get();
    // Zero shows as an empty cell, so a value of 0 and a missing field look the same.
    if (value != 0) cell.Text = b.Format.empty() ? DefaultNumberText(value) : FormatPattern(value, b.Format);
  } else if (b.Entries) {
    const int index = b.Index();
    const std::vector<std::string> entries = b.Entries();
    // A position of -1, or one past the entries, leaves the cell blank.
    if (index >= 0 && static_cast<size_t>(index) < entries.size()) cell.Text = entries[static_cast<size_t>(index)];
  }
  return cell;
}

std::vector<std::string> TOverseerGridModel::CellList(int ATab, int ARow, int ACol) const {
  const TBinding b = Bind(ATab, ARow, ACol);
  return b.Cell.List ? b.Entries() : std::vector<std::string>();
}

int TOverseerGridModel::ListIndex(int ATab, int ARow, int ACol) const {
  const TBinding b = Bind(ATab, ARow, ACol);
  return b.Cell.List ? b.Index() : -1;
}

void TOverseerGridModel::SetText(int ATab, int ARow, int ACol, const std::string& AText) {
  const TBinding b = Bind(ATab, ARow, ACol);
  // List cells are editable too but have no Set, so typed text does not change them; they go
  // through SetListIndex.
  if (!b.Cell.Editable || !b.Set) return;
  // A field the file lacks is made only when the edit gives it a value.
  if (!b.FieldName.empty() && AText.empty() && !FFile->GetFieldByName(b.FieldName)) return;
  b.Set(ReadFixed7(AText));
}

void TOverseerGridModel::SetListIndex(int ATab, int ARow, int ACol, int AIndex) {
  const TBinding b = Bind(ATab, ARow, ACol);
  if (!b.Cell.Editable || !b.Cell.List) return;
  // Checked against the entries as they are now, so the -1 that ListIndex gives for no choice is
  // never written back.
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= b.Entries().size()) return;
  b.Choose(AIndex);
}
