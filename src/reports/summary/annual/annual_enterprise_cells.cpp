// The enterprise tabs of the annual report: "Ent.Summ", "Ent.Finish", "Ent.Breed" and "Ent.Sale", one column (two on
// "Ent.Breed") per enterprise of the plan after two caption columns.
#include "common/text/text_utils.h"
#include "controls/grid/report_cell.h"
#include "model/core/plan.h"
#include "model/events/mating_period_group.h"
#include "model/events/mating_period_list.h"
#include "model/events/mating_period_set.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/stock_financial_period_set.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/month_period_list.h"
#include "model/stock/month_period_set.h"
#include "reports/summary/annual/annual_cell_kit.h"

using mating_report::TMatingPeriodSet;

namespace annual_kit {
namespace {

// A source without a plan counts as having no enterprises, so callers can ask for the count
// without testing the plan first.
int EnterpriseCount(const TAnnualSource& ASource) {
  return ASource.Plan ? ASource.Plan->GetEnterprises().GetCount() : 0;
}

// Answers null for a missing plan or an index outside the list. The cell methods apply looks and
// frames first and then return on null, so a column without an enterprise still gets its borders
// but no value.
TEnterprise* EnterpriseAt(const TAnnualSource& ASource, int AIndex) {
  if (!ASource.Plan || AIndex < 0 || AIndex >= EnterpriseCount(ASource)) return nullptr;
  return ASource.Plan->GetEnterprises().GetEnterprise(AIndex);
}

// Grey: "Ent.Finish" for breeding enterprises, "Ent.Breed" and "Ent.Sale" for the others, never "Ent.Summ".
bool Greyed(int AGroup, const TEnterprise& AEnterprise) {
  // The header and the value cells both ask this, so a column turns grey from its name downwards.
  // Grey changes the text colour alone; the values are still worked out and written.
  switch (AGroup) {
    case agEntFinish: return AEnterprise.GetIsBreeding();
    case agEntBreed:
    case agEntSale: return !AEnterprise.GetIsBreeding();
    default: return false;
  }
}

// Gross margin of the enterprise in dollars over the display range. An enterprise without an
// all-units list counts as 0, and "Ent.Summ" then shows its margin rows from that 0.
float Margin(const TEnterprise& AEnterprise) {
  TStockFinancialPeriodList* list = AEnterprise.GetFinancialPeriods().GetAllUnits();
  return list ? list->GetDisplay().GetData().GetMargin().GetDollars() : 0;
}

void EnterpriseHeader(TReportCell& ACell, const TAnnualSource& ASource, int ACols) {
  const int r = ACell.Row(), c = ACell.Col(), group = ACell.Group();
  const bool breed = group == agEntBreed;
  // "Ent.Breed" needs a third header row to name the two female age groups under each enterprise;
  // the other tabs need just the two name rows.
  const int rows = breed ? 3 : 2;
  if (c == 0 && r == 0) {
    ACell.SetColWidth(breed ? 0.5 : 1.5);
    ACell.SetColSpan(2);
    ACell.SetRowSpan(rows);
    ACell.SetBold(false);
    if (!breed) ACell.SetItalic(true);
    if (group == agEntSale) ACell.SetText("(males include mixed sex)");
  } else if (c == 1) {
    ACell.SetColWidth(1.5);
  } else if (c >= 2) {
    // On "Ent.Breed" two neighbouring columns belong to one enterprise: columns 2 and 3 give index
    // 0, columns 4 and 5 give index 1. BreedCell uses the same arithmetic, and the two must stay
    // in step or values land under the wrong name.
    const int k = breed ? (c - 2) / 2 : c - 2;
    TEnterprise* enterprise = EnterpriseAt(ASource, k);
    if (enterprise) {
      if (r < 2) {
        if (breed) ACell.SetColSpan(2);
        // The left column of a pair spans both, so the name is written there once and the right
        // column stays without text.
        if (!breed || (c - 2) % 2 == 0) {
          // A name takes two header rows: the first part goes in row 0 and the rest in row 1. The
          // split is repeated for each of the two cells because cells are filled independently.
          const auto [line1, line2] = SplitInTwoLines(enterprise->GetName());
          ACell.SetText(r == 0 ? line1 : line2);
        }
      } else {
        static const char* const kFemales[][2] = {{"Ewes", "Hoggets"}, {"Cows", "1-Years"}, {"Hinds", "1-Years"}};
        const TSpecies species = enterprise->GetSpecies();
        // The species value is used directly as the row index, so the table order has to match
        // TSpecies. The test keeps species after spDeer from reading past the table; their cells
        // stay without a caption.
        if (species <= spDeer) ACell.SetText(kFemales[species][(c - 2) % 2]);
      }
      if (Greyed(group, *enterprise)) ACell.SetTextColor(kGrey);
    }
  }
  OuterSides(ACell, rows, ACols, 1);
}

// Rows 0 to 3 are ratios and rows 4 to 6, in italics, are the amounts those ratios are built from,
// so a reader can check one against the other.
void SummCell(TReportCell& ACell, const TAnnualSource& ASource, int ACols) {
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 7, ACols, 1);
  // Both cells that meet at the dividing line set their shared side, row 3 at its bottom and row 4
  // at its top. FinishCell does the same for its blocks.
  if (r == 3) Side(ACell, 'B');
  if (r == 4) Side(ACell, 'T');
  ACell.SetItalic(r >= 4 && c >= 1);
  if (c == 0) {
    ACell.SetColWidth(1.5);
    if (r == 0) ACell.SetRowSpan(4);
    if (r == 4) {
      ACell.SetRowSpan(3);
      Caption(ACell, "Diagnostic");
    }
    ACell.Frame().SetVisible(true);
    return;
  }
  if (c == 1) {
    const std::string& cent = ASource.Cent;
    // Built on each call rather than held static, because the cent word comes from the source and
    // can differ between farms.
    const std::string kCaptions[] = {"GM / DM (" + cent + "/kg)", "GM / Product (" + cent + "/kg)",
                                     "kgDM / kg Product", "% of Feed Eaten", "Gross Margin", "kg DM Eaten",
                                     "kg Product"};
    Side(ACell, 'L');
    Side(ACell, 'R');
    Caption(ACell, r < 7 ? kCaptions[r] : "", 1.5);
    return;
  }
  if (c == 2) Side(ACell, 'L');
  ACell.SetDecimals(1);
  TEnterprise* enterprise = EnterpriseAt(ASource, c - 2);
  if (!enterprise) return;
  const TMonthPeriodSet& months = enterprise->GetMonthPeriods().GetDisplay();
  const double dm = months.TotalDMEaten();
  const double product = months.TotalProduct();
  const double margin = Margin(*enterprise);
  // Feed eaten by all stock of the plan, as the daily rate times the days of the display range. At
  // 1,000 kg a day over 365 days it is 365,000 kg, so an enterprise that ate 73,000 kg shows
  // 20.0%. It stays 0 when the plan has no stock set. The plan can be dereferenced here because
  // EnterpriseAt has already answered null without one.
  double planEaten = 0;
  if (TStockPeriodSet* stock = AnnualDisplayStock(*ASource.Plan))
    planEaten = double{stock->GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetDaily()} *
                ASource.Figures.FDays;
  switch (r) {
    // The margin is in dollars and the caption in cents, hence the factor of 100: $5,000 over
    // 40,000 kg gives 12.5.
    case 0: Ratio(ACell, margin * 100, dm, 1); break;
    case 1: Ratio(ACell, margin * 100, product, 1); break;
    case 2: Ratio(ACell, dm, product, 1); break;
    case 3: Ratio(ACell, dm * 100, planEaten, 1); break;
    case 4: Value(ACell, margin, 0); break;
    case 5: Value(ACell, dm, 0); break;
    case 6: Value(ACell, product, 0); break;
    default: break;
  }
}

// Rows run in blocks: purchase 0 to 3, sale 4 to 7, margin 8 to 10, and the live weight gain alone
// in row 11. The divider rows, kBlocks, the captions and the value switch all repeat this layout,
// so a new row means changing each of them.
void FinishCell(TReportCell& ACell, const TAnnualSource& ASource, int ACols) {
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 12, ACols, 1);
  for (int last : {3, 7, 10}) {
    if (r == last) Side(ACell, 'B');
    if (r == last + 1) Side(ACell, 'T');
  }
  if (c == 0) {
    ACell.SetColWidth(1.5);
    ACell.Frame().SetVisible(true);
    struct TBlock {
      int First, Rows;
      const char* Label;
    };
    static const TBlock kBlocks[] = {{0, 4, "Purchase"}, {4, 4, "Sale"}, {8, 3, "Margin"}};
    for (const TBlock& block : kBlocks)
      if (r == block.First) {
        ACell.SetRowSpan(block.Rows);
        Caption(ACell, block.Label);
      }
    // The last row belongs to no block, so its caption spans both caption columns. That is why the
    // entry for row 11 in the column 1 captions is empty.
    if (r == 11) {
      ACell.SetColSpan(2);
      Caption(ACell, "Avg. Lwt. Gain");
      ACell.Frame().Right().SetVisible(false);
    }
    return;
  }
  const std::string& d = ASource.Dollar;
  if (c == 1) {
    const std::string kCaptions[] = {"Number Purchased", "Avg. Live Weight", "Avg. Cost (" + d + "/hd)",
                                     "Avg. Cost (" + d + "/kg)", "Number Sold", "Avg. Carcass Weight",
                                     "Avg. Value (" + d + "/hd)", "Avg. Value (" + d + "/kg Cwt)",
                                     "Avg. Live Weight (kg/hd)", "Avg. Value (" + d + "/hd)",
                                     "Avg. Value (" + d + "/kg Lwt)", ""};
    Caption(ACell, r < 12 ? kCaptions[r] : "", 1.5);
    return;
  }
  if (c == 2) Side(ACell, 'L');
  ACell.SetDecimals(1);
  TEnterprise* enterprise = EnterpriseAt(ASource, c - 2);
  if (!enterprise) return;
  if (Greyed(agEntFinish, *enterprise)) ACell.SetTextColor(kGrey);
  const TMonthPeriodSet& m = enterprise->GetMonthPeriods().GetDisplay();
  // Margins are sale less purchase per head. Stock bought at 30 kg for $80 and sold at 45 kg for
  // $125 gives 15 kg and $45, and row 10 then shows $3.00 for each kg gained. Both differences are
  // negative when stock is sold lighter or for less.
  const double lwt = double{m.SaleLwtPerHead()} - m.PurchaseLwtPerHead();
  const double value = double{m.SaleValuePerHead()} - m.PurchaseCostPerHead();
  switch (r) {
    case 0: Value(ACell, m.PurchaseNum(), 0); break;
    case 1: Value(ACell, m.PurchaseLwtPerHead(), 1); break;
    case 2: Value(ACell, m.PurchaseCostPerHead(), 2); break;
    case 3: Value(ACell, m.PurchaseCostPerKgLwt(), 2); break;
    case 4: Value(ACell, m.SaleNum(), 0); break;
    case 5: Value(ACell, m.SaleCwtPerHead(), 1); break;
    case 6: Value(ACell, m.SaleValuePerHead(), 2); break;
    case 7: Value(ACell, m.SaleValuePerkgCwt(), 2); break;
    case 8: Value(ACell, lwt, 2); break;
    case 9: Value(ACell, value, 2); break;
    case 10: Ratio(ACell, value, lwt, 2); break;
    case 11: Value(ACell, m.AvgLiveWtGain(), 2); break;
    default: break;
  }
}

// The two columns of an enterprise read different mating sets, adult on the left and hogget on the
// right. For cattle and deer the header labels the hogget set "1-Years".
void BreedCell(TReportCell& ACell, const TAnnualSource& ASource, int ACols) {
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 12, ACols, 1);
  ACell.SetBlankZero(true);
  if (c <= 1) {
    static const char* const kCaptions[] = {
        "Tupping Wt.", "Mean Birth Date", "Scan/Preg %", "Scanning Index", "Losses (Scan-Tail)", "Tail/Mark %",
        "Losses (Tail-Wean)", "Weaning %", "Survival (Scan-Wean)", "90/200 Day Wean Wt.", "Avg. Growth to Weaning",
        "Ewe/Cow/Hind Efficiency"};
    if (c == 0) {
      ACell.SetColSpan(2);
      Caption(ACell, r < 12 ? kCaptions[r] : "");
    }
    return;
  }
  ACell.SetDecimals(1);
  TEnterprise* enterprise = EnterpriseAt(ASource, (c - 2) / 2);
  if (!enterprise) return;
  if (Greyed(agEntBreed, *enterprise)) ACell.SetTextColor(kGrey);
  mating_report::TMatingPeriodGroup& group = enterprise->GetMatingPeriods();
  const TMatingPeriodSet& s = (c - 2) % 2 == 0 ? group.GetAdult().GetDisplay() : group.GetHogget().GetDisplay();
  const TSpecies species = enterprise->GetSpecies();
  switch (r) {
    case 0: Value(ACell, s.MateWt(), 1); break;
    case 1: ACell.SetText(s.BirthDateAsString()); break;
    case 2: Value(ACell, s.PregPct(), 1); break;
    case 3: Value(ACell, s.ScanningIndex(), 2); break;
    case 4: Value(ACell, s.LossesPregToTail(), 1); break;
    case 5: Value(ACell, s.TailPct(), 1); break;
    case 6: Value(ACell, s.LossesTailToWean(), 1); break;
    case 7: Value(ACell, s.WeanPct(), 1); break;
    case 8: Value(ACell, s.Survival(), 1); break;
    case 9: Value(ACell, s.WeanStdWt(), 1); break;
    // Growth is scaled by 1000 for display, so 0.25 shows as 250.0.
    case 10: Value(ACell, s.WeanGrowth() * 1000.0, 1); break;
    // Sheep have their own efficiency measure, while beef and deer share the dam one. For another
    // species the cell is left without a value.
    case 11:
      if (species == spSheep)
        Value(ACell, s.EweEfficiency(), 1);
      else if (species == spBeef || species == spDeer)
        Value(ACell, s.DamEfficiency(), 1);
      break;
    default: break;
  }
}

void SaleCell(TReportCell& ACell, const TAnnualSource& ASource, int ACols) {
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 24, ACols, 1);
  ACell.SetBlankZero(true);
  const int block = r / 4, line = r % 4;
  if (line == 0) Side(ACell, 'T');
  if (line == 3) Side(ACell, 'B');
  if (c == 0) {
    static const char* const kBlocks[] = {"Female Offspring", "Male Offspring", "1-Year Females",
                                          "1-Year Males",     "2-Year+ Females", "2-Year+ Males"};
    ACell.SetColWidth(1.5);
    ACell.Frame().SetVisible(true);
    if (line == 0) {
      ACell.SetRowSpan(4);
      Caption(ACell, block < 6 ? kBlocks[block] : "");
    }
    return;
  }
  const std::string& d = ASource.Dollar;
  if (c == 1) {
    const std::string kCaptions[] = {"Avg. Sale Live Wt.(kg)", "Avg. Sale " + d + "/head", "Avg. Sale " + d + "/kg",
                                     "Avg. LWG"};
    Side(ACell, 'R');
    Caption(ACell, kCaptions[line], 1.5);
    return;
  }
  ACell.SetDecimals(1);
  TEnterprise* enterprise = EnterpriseAt(ASource, c - 2);
  if (!enterprise) return;
  if (Greyed(agEntSale, *enterprise)) ACell.SetTextColor(kGrey);
  const TSpecies species = enterprise->GetSpecies();
  const TMonthPeriodSet& m = enterprise->GetMonthPeriods().GetDisplay();
  // Totals are summed over the classes of the block before dividing, which weights each class by
  // its size. With 10 head weighing 400 kg and 30 head weighing 1,500 kg the average is 1,900 / 40
  // = 47.5 kg, not the 45 kg midway between the two class averages. Where EntSaleClasses gives no
  // classes the sums stay 0.
  double n = 0, lwt = 0, value = 0, gain = 0, head = 0;
  for (int index : EntSaleClasses(species, block)) {
    n += m.GetSaleNumByClass(index);
    lwt += m.GetSaleTotalLwtByClass(index);
    value += m.GetSaleTotalValueByClass(index);
    gain += m.GetTotalLiveWtGainByClass(index);
    head += m.GetAvgNumberByClass(index);
  }
  switch (line) {
    case 0: Ratio(ACell, lwt, n, 1, true); break;
    case 1: Ratio(ACell, value, n, 2, true); break;
    case 2: Ratio(ACell, value, lwt, 2, true); break;
    default:
      if (species == spSheep)
        Ratio(ACell, gain * 1000, head, 0, true);
      else
        Ratio(ACell, gain, head, 2, true);
      break;
  }
}

}  // namespace

// Entry point for the four enterprise tabs. The column count comes from the shared shape, so the
// outer frame follows the number of enterprises. The header band is handled first; any other band
// goes to the tab's own method, and a group outside these four leaves the cell as it came.
void EnterpriseCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  const int group = ACell.Group();
  const int cols = AnnualGroupShape(group, 0, EnterpriseCount(ASource)).Cols;
  if (ABand == abHeader) {
    EnterpriseHeader(ACell, ASource, cols);
    return;
  }
  switch (group) {
    case agEntSumm: SummCell(ACell, ASource, cols); break;
    case agEntFinish: FinishCell(ACell, ASource, cols); break;
    case agEntBreed: BreedCell(ACell, ASource, cols); break;
    case agEntSale: SaleCell(ACell, ASource, cols); break;
    default: break;
  }
}

}  // namespace annual_kit
