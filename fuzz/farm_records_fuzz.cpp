// The farm's small records read from outside bytes in each stored form at the file versions their legacy readers
// tell apart, then written again in every form. The input's head (record, form, version) is laid out in
// tests/support/farm_records.h. Only the read error may escape; anything else (a crash, a sanitizer report, another
// exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "../tests/support/fake_text_measurer.h"
#include "../tests/support/farm_records.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_object.h"
#include "model/links/import_user_id.h"
#include "common/persist/undo_string_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/events/birth_spread.h"
#include "model/finance/agewise_contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/finance/dairy_share.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_shear.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/full_milk_price_year.h"
#include "model/finance/milk_contract.h"
#include "model/finance/milk_contract_list.h"
#include "model/finance/milk_price_month.h"
#include "model/finance/milk_price_month_list.h"
#include "model/finance/milk_price_year_list.h"
#include "model/finance/share_item.h"
#include "model/finance/price.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_prices.h"
#include "model/land/note.h"
#include "model/stock/stock_exclusions.h"
#include "model/stock/tax_year.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"
#include "support/stored_forms.h"

// Two head bytes choose the record's kind, form and version, one reader fills the record, and it
// is written before any question is put. The casts that follow are separate tests on the record's
// real class, so a block runs only for a record it fits. Several blocks change the record, and
// those changes are not written again.
FUZZ_TARGET(farm_records)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 2) return 0;
  // One byte carries two choices: 7 gives kind 2 (7 / 3) and form 1, tagged (7 % 3). The quotient
  // runs from 0 to 85, so a kind numbered 86 or higher could not be reached.
  const auto kind = static_cast<TFarmRecordKind>((data[0] / 3) % FarmRecordKinds);
  const auto form = static_cast<TFarmRecordForm>(data[0] % 3);
  // The guard must stand before the read and lives to the end of the function, so the writing and
  // the questions run under the same version.
  TStreamVersionGuard version(FarmRecordVersions[data[1] % std::size(FarmRecordVersions)]);
  TFarmRecordHolder holder(kind);
  // The record belongs to the holder and is handled through its base class, so one switch can read
  // whichever kind was picked.
  TUndoObject* record = &holder.Record();
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  try {
    switch (form) {
      case TFarmRecordForm::Legacy:
        record->ReadStream(stream);
        break;
      case TFarmRecordForm::Tagged:
        record->ReadStream2(stream);
        break;
      case TFarmRecordForm::JSON:
        record->ReadJSON(stream);
        break;
    }
  } catch (const TReadError&) {
    // A record whose read failed is neither written nor asked anything.
    return 0;
  }
  WriteStoredForms(*record, "Root");
  if (auto* context = dynamic_cast<TFarmContext*>(record)) {
    context->GetRegionName();
    context->GetDistrictName();
  }
  if (auto* person = dynamic_cast<TOstmerePerson*>(record)) {
    person->GetFullAddress();
    person->GetID();
  }
  if (auto* general = dynamic_cast<TGeneral*>(record)) general->GetLongTermAsString();
  if (auto* table = dynamic_cast<TDressingOut*>(record)) {
    // Items count from 0 but ranges from 1 up to and including kRanges. The last argument is true
    // for the first item alone, so both of its values are tried.
    for (int i = 0; i < TDressingOut::kItems; ++i) {
      const TDressingOutItem& item = table->GetItemByIndex(i);
      item.GetCarcassWt(40, 2, i == 0);
      item.GetLiveWt(20, 2, i == 0);
      for (int range = 1; range <= TDressingOutItem::kRanges; ++range) item.GetRangeLabel(range);
    }
  }
  if (auto* notes = dynamic_cast<TNoteList*>(record)) {
    notes->LastNote();
    notes->LastHdr();
    // The fake measurer lets the lines be built without a real font or screen.
    for (int i = 0; i < notes->GetCount(); ++i) notes->GetNote(i)->BuildLines(TFakeTextMeasurer(), 200);
  }
  if (auto* fields = dynamic_cast<TOverseerBlockFields*>(record)) {
    fields->GetSoilOrderAsString();
    fields->GetTopographyAsString();
    fields->GetIrrigMonth1AsString();
    for (int i = 0; i < TOverseerBlockFields::kValueCount; ++i) fields->GetValue(i).GetAsString();
  }
  if (auto* schedules = dynamic_cast<TPriceList*>(record)) {
    schedules->FirstNonAuto();
    schedules->SecondNonAuto();
    for (int i = 0; i < schedules->GetCount(); ++i) {
      const TStockPrices& prices = schedules->GetPrice(i)->GetStockPrices();
      // Tries 15 sex values with 3 age classes, 45 lookups for each schedule. FindClass may return
      // null, so a price is asked only of a class that was found.
      for (int sex = 0; sex <= 14; ++sex)
        for (int ageClass = 1; ageClass <= 3; ++ageClass)
          if (const TStockPriceClass* found = prices.FindClass(static_cast<TSexType>(sex), 20, ageClass, sex % 2 == 0))
            found->PricePerHead(202401, 300, false, false);
    }
    // Adding and removing automatic prices waits until the loop over the schedules is done, so its
    // indexes are not disturbed.
    schedules->EnsureAutoPriceExists();
    schedules->RemoveAutoPrices();
  }
  if (auto* spreads = dynamic_cast<TBirthSpreadList*>(record)) {
    for (int i = 0; i < spreads->GetCount(); ++i) {
      const TBirthSpread* spread = spreads->GetBirthSpread(i);
      spread->GetMeanWeek();
      spread->GetMaxPct();
      spread->GetMonthAxisDays();
      spread->NonRandomWeek(10, 3);
      spread->NonRandomDay(10, 3);
      spread->GetPctBefore(45000);
    }
  }
  if (auto* prices = dynamic_cast<TLocalPrices*>(record)) {
    for (int code = -1; code <= 47; ++code) {
      prices->GetAnHealth(code);
      // In C++ the remainder of -1 by 3 is -1, which the test turns into 0 before the cast. Code 0
      // also gives 0, and 47 gives 2.
      prices->GetWoolPriceBySC(static_cast<TWoolType>(code % 3 < 0 ? 0 : code % 3), code);
    }
    prices->GetVelvetPriceByAge(30);
  }
  if (auto* contracts = dynamic_cast<TContractLists*>(record)) {
    TContractItems items;
    contracts->FillItemList(items);
    // An entry's contract pointer may be null, so it is tested before use.
    for (const auto& item : items)
      if (item.second) {
        item.second->GetQAString();
        contracts->FindLike(item.second);
        if (auto* byAge = dynamic_cast<TAgewiseContract*>(item.second)) byAge->FeeByAge(12.5f);
      }
    contracts->GetGrazing().FillItemList(items);
    contracts->GetDryMatter().SortByName();
    contracts->FindOrCreateFixedPriceGrazingContract(2.5f);
    // Deleting comes last, after the contract pointers gathered in the list have been used, and
    // only when there is an item to delete.
    if (contracts->GetByMonth().GetCount() > 0) contracts->GetByMonth().DeleteItem(0);
  }
  if (auto* years = dynamic_cast<TTaxYearList*>(record)) {
    years->CurrentYear();
    years->MostRecent();
    for (int i = 0; i < years->GetCount(); ++i)
      for (int sex = 0; sex < kSexCount; ++sex)
        years->GetYear(i)->CapitalValue(static_cast<TSexType>(sex), 30, sex % 2 == 0, brRedDeer);
    // May add a year, so it follows the loop over the years.
    years->FindOrAddYear(2030);
    TTaxYearList other(nullptr);
    years->YearInForce(other, 45000);
  }
  if (auto* shares = dynamic_cast<TDairyShareList*>(record)) {
    for (int i = 0; i < shares->GetCount(); ++i) {
      TDairyShare* scheme = shares->GetShare(i);
      scheme->GetAny();
      for (int k = 0; k < TDairyShare::kDisplayCount; ++k) scheme->ByDisplayIndex(k)->GetFarmer();
    }
    shares->AddItem();
  }
  if (auto* milk = dynamic_cast<TMilkContractList*>(record)) {
    for (int i = 0; i < milk->GetCount(); ++i) {
      TMilkPriceYearList* seasons = milk->GetContract(i)->GetYears();
      // A contract may have no list of seasons, and is then skipped.
      if (!seasons) continue;
      for (int k = 0; k < seasons->GetCount(); ++k) {
        TMilkPriceYear* season = seasons->GetSeason(k);
        season->GetName();
        season->GetUsingLabel();
        if (auto* full = dynamic_cast<TFullMilkPriceYear*>(season)) {
          // The two lists are taken by address, so the calls reach the season's own months and not
          // copies.
          for (TMilkPriceMonthList* months : {&full->GetMonths(), &full->GetValueAdd()})
            for (int m = 0; m < months->GetCount(); ++m) {
              months->GetMonth(m)->GetCaption();
              months->GetMonth(m)->GetFat();
              months->GetMonth(m)->GetMonthCode1();
              months->GetProteinIncrease(m);
            }
          full->GetMonths().UpdateSolidsPrice(3, 4.5f);
        }
      }
      seasons->GetPrimarySeason(202406);
      seasons->MostRecent1();
      // Sorting and adding would move or extend the seasons, so both wait until the loop by index
      // has ended.
      seasons->SortByYear();
      seasons->AddYear();
    }
    milk->AddFullContract();
  }
  if (auto* plans = dynamic_cast<TExpensePlanList*>(record)) {
    TLocalPrices prices(nullptr);
    plans->UpdateModelPrices(prices);
    for (int i = 0; i < plans->GetCount(); ++i) {
      TExpensePlan& plan = *plans->GetPlan(i);
      plan.GetCanDelete();
      TExpenseYearList& years = plan.GetYears();
      for (int k = 0; k < years.GetCount(); ++k) {
        TExpenseYear& year = *years.GetYear(k);
        year.GetName();
        year.DateRangeAsString();
        for (int row = 0; row < TExpenseYear::kReportCount; ++row) year.GetReportField(202403, row)->GetPerSU(202403);
        for (int index = 0; index < TExpenseYear::kInternalCount; ++index) {
          TExpenseField& field = *year.GetInternalField(index);
          field.GetTotalByMonth(202403, 0);
          field.GetTiming().AsString();
          // Reconcile comes after the total and the timing text have been asked, so those see the
          // timing as it was read.
          field.GetTiming().Reconcile();
        }
        for (int code = 0; code < 40; ++code) {
          year.GetModel().GetHealth().GetByStockClass(code);
          year.GetModel().GetShear().GetByStockClass(code);
        }
        year.SetModelFlags(k % 2 == 0);
      }
      years.GetNearestByCode(202403);
      years.GetNextAvailableYear();
      years.SortByYear();
    }
    TExpensePlanList copy(&holder);
    // The default plans go in first, so UpdateFrom meets a list that was already given plans
    // instead of a new one.
    copy.AddDefaultPlans(true);
    copy.UpdateFrom(*plans);
  }
  if (auto* exclusions = dynamic_cast<TExclusions*>(record)) {
    for (int index = -1; index <= 15; ++index) exclusions->GetByIndexAndYear(index, 2024);
    exclusions->SetByIndexAndYear(3, 2024, true);
  }
  if (auto* link = dynamic_cast<TCloudInfo*>(record)) link->SetIsMonitoring(!link->GetIsMonitoring());
  if (auto* import = dynamic_cast<TImportFarmID*>(record)) {
    import->GetLastSourceAsString();
    import->Current().GetPassword();
  }
  if (auto* qa = dynamic_cast<TQAIssueList*>(record)) {
    // Issues on the names the entries hold, ignored and cleared again.
    for (int i = 0; i < qa->GetExceptions().GetCount() && i < 8; ++i) {
      // The entry is copied, so the text stays valid even if the calls below change the
      // exceptions.
      const std::string entry = qa->GetExceptions().GetItem(i);
      const auto type = static_cast<TQAIssueType>(i % QAIssueTypeCount);
      // Drops the entry's first character, so "Xabc" gives "abc". An empty entry starts at 0,
      // because substr from 1 would throw out_of_range, which the target does not catch.
      TQAIssue& issue = qa->AddIssue(type, entry.substr(entry.empty() ? 0 : 1));
      // Flipped twice, so both directions run whichever state the issue starts in.
      issue.SetIgnore(!issue.GetIgnore());
      issue.SetIgnore(!issue.GetIgnore());
    }
    // With no valid items the index asked for is -1.
    qa->GetValidItem(qa->GetValidCount() - 1);
    qa->Clear();
  }
  if (auto* groups = dynamic_cast<TImportMobs*>(record)) {
    // An age may have no list. Groups of each age are matched against the adult list, at most 8
    // per age to bound the work, and Clear comes only after the last use of their pointers.
    for (int age = 0; age < 3; ++age)
      if (const TImportMobList* list = groups->GetByAge(age))
        for (int i = 0; i < list->GetCount() && i < 8; ++i) groups->GetAdult().MatchExists(list->GetMob(i));
    groups->GetAny();
    groups->Clear();
  }
  return 0;
}
