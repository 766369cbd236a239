// The seed corpus of the farm_records fuzz target: each record filled with sample values and written by its own
// writers, behind the head the fuzz target expects. Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='FarmRecordsSeeds.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/store_list.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date13.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/links/import_user_id.h"
#include "model/links/import_user_id_list.h"
#include "common/persist/undo_string_list.h"
#include "model/links/import_event.h"
#include "model/links/import_event_list.h"
#include "model/links/import_field.h"
#include "model/links/import_field_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/core/audit_item.h"
#include "model/core/contact.h"
#include "common/persist/undo_guid.h"
#include "model/calendar/calendar.h"
#include "common/persist/undo_date_time.h"
#include "model/core/lifetime_id.h"
#include "model/calendar/month_range.h"
#include "model/events/birth_spread.h"
#include "model/events/birth_spread_list.h"
#include "model/finance/bull_prices.h"
#include "model/finance/contract_list.h"
#include "model/finance/dairy_share.h"
#include "model/finance/milk_contract.h"
#include "model/finance/milk_price_year_list.h"
#include "model/finance/simple_milk_price_year.h"
#include "model/finance/share_item.h"
#include "model/finance/dm_month_contract.h"
#include "model/finance/weight_gain_contract.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_by_age.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_prices.h"
#include "model/land/fertiliser.h"
#include "model/land/note.h"
#include "model/land/utilisation.h"
#include "model/stock/stock_exclusions.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "support/expense_plans_fill.h"
#include "support/farm_records.h"

namespace fs = std::filesystem;

namespace {

// One file of the corpus: its name within the corpus folder and its whole content. The content is
// a head of two bytes followed by the record as its writer left it. The first head byte holds kind
// and form together, the second picks the stream version; ReadBackWhole takes them apart again and
// skips both with substr(2).
struct TSeed {
  std::string FFile;
  std::string FBytes;
};

// A fixed identity, so that the seeds are the same at every writing.
void FixIdentity(TLifetimeID& AID, int ANumber) {
  // The last group of a GUID has twelve digits and ten zeros stand here, so ANumber must have two
  // digits: 31 ends the text in 000000000031. A number below 10 or above 99 would give a text of
  // the wrong length.
  AID.GetGUID()->SetAsString("00000000-0000-0000-0000-0000000000" + std::to_string(ANumber));
  AID.GetCreatedOn()->SetValue(45000.5);
}

// Gives the record sample values by its run-time type. A failed pointer cast yields null, so
// control falls to the next branch and the first match wins; a type derived from another one
// tested here would have to stand before it. A record that no branch matches is left as
// constructed, without an error, and its seeds then hold no sample values. The values are
// constants because the seeds are compared byte for byte.
void Fill(TUndoObject& ARecord) {
  if (auto* context = dynamic_cast<TFarmContext*>(&ARecord)) {
    context->SetRegion(5);
    context->SetDistrict(3);
    context->SetGSTNumber("12-345-678");
    context->SetIsReal(true);
  } else if (auto* corp = dynamic_cast<TCorpFarm*>(&ARecord)) {
    corp->SetFarmID(1201);
    corp->SetModelID(7);
    corp->SetLastUpdated(45000);
  } else if (auto* corvith = dynamic_cast<TCorvithInfo*>(&ARecord)) {
    corvith->SetShowFeeds(true);
    corvith->SetShowLand(false);
  } else if (auto* cover = dynamic_cast<TTargetCoverInfo*>(&ARecord)) {
    cover->SetShowRange(false);
  } else if (auto* person = dynamic_cast<TOstmerePerson*>(&ARecord)) {
    person->SetFirstName("ann");
    person->SetSurname("smith");
    person->SetAddress1("12 Hill Road");
    person->SetAddress3("Te Awamutu");
    person->SetEmail("ann@example.nz");
    person->SetIsFarmer(true);
  } else if (auto* forecast = dynamic_cast<TForecast*>(&ARecord)) {
    forecast->SetName("Ruakura");
    forecast->SetLastUpdated(45001);
    forecast->SetLocationID(93);
  } else if (auto* header = dynamic_cast<TTovrelHeader*>(&ARecord)) {
    header->SetName("Hill");
    auto* item = dynamic_cast<TAuditItem*>(header->GetAuditList().AddItem());
    item->SetName("Saved");
    item->SetItemApp("Tovrel");
    item->SetAction("Save");
    item->SetItemDate(40000.5);
    item->SetItemVersion(6135);
    header->SetOstmereEmail("ann@example.nz");
    header->SetOstmereName("Ann");
    header->SetLockedBy(2);
    header->SetFarmerID("F-17");
    header->SetDescription("Hill country");
    header->SetIsTovrel(true);
  } else if (auto* contacts = dynamic_cast<TContactList*>(&ARecord)) {
    auto* contact = dynamic_cast<TContact*>(contacts->AddItem());
    contact->SetName("Vet");
    contact->SetFirstName("Ann");
    contact->SetLastName("Smith");
    contact->SetPhone("07 871 1234");
    // The inner quotes must be escaped in the JSON form and come back unchanged.
    contact->SetComment("Calving \"on call\"");
    // A second contact with nothing set, so the list also holds an item just as AddItem leaves it.
    contacts->AddItem();
  } else if (auto* general = dynamic_cast<TGeneral*>(&ARecord)) {
    general->SetTovvrelID("ID-7");
    general->SetPriceIndex(3);
    general->SetLastUsedFileName("/farms/hill.tvx");
    general->SetRangeAbove(1, 150);
    general->SetRangeBelow(12, 250);
    general->GetCorvith().SetShowGraphs(true);
    general->GetCover().SetShowRange(false);
  } else if (auto* dressingOut = dynamic_cast<TDressingOut*>(&ARecord)) {
    dressingOut->GetLamb().SetPct(5, 43.5f);
    dressingOut->GetCow().SetLwt1(2, 260);
    dressingOut->GetStag().SetWeaning(50);
    dressingOut->SetReference(drBodyWt);
  } else if (auto* notes = dynamic_cast<TNoteList*>(&ARecord)) {
    // The second text has a carriage return and a line feed inside, which a JSON string can hold
    // only as escapes.
    for (const char* content : {"Weaned", "Rain\r\n45 mm"}) {
      auto* note = static_cast<TNote*>(notes->AddItem());
      note->SetAuthor("Ann");
      note->SetContent(content);
      // The fraction 0.5625 is 9/16, which a double holds exactly, so no rounding enters the
      // stored value; as a part of a day it is 13:30.
      note->GetNoteDate().SetValue(45000.5625);
    }
  } else if (auto* profiles = dynamic_cast<TUtilisationList*>(&ARecord)) {
    auto* profile = static_cast<TUtilisation*>(profiles->AddItem());
    // Months 1 to 4 get 100 and months 5 to 12 get 90, so a reader that shifts the months by one
    // yields a different record.
    for (int m = 1; m <= 12; ++m) profile->SetByMonth(m, m < 5 ? 100 : 90);
    profile->SetSystem(true);
    static_cast<TUtilisation*>(profiles->AddItem())->SetByMonth(7, 55.5f);
  } else if (auto* fertilisers = dynamic_cast<TFertiliserList*>(&ARecord)) {
    auto* record = static_cast<TFertiliser*>(fertilisers->AddItem());
    record->SetArea(12.5f);
    record->SetCost(1830);
    record->SetProduct("Superphosphate");
    record->SetRate(250);
  } else if (auto* fields = dynamic_cast<TOverseerBlockFields*>(&ARecord)) {
    fields->GetKmFromCoast().SetValue(35);
    fields->GetSoilOrder().SetValue(10);
    fields->GetTemperature().SetValue(11.5f);
    fields->GetFertP().SetValue(32);
    fields->GetIrrigMonth1().SetValue(10);
    fields->GetIrrigMonth2().SetValue(3);
    fields->GetReservedSingle(0).SetValue(1);
  } else if (auto* schedules = dynamic_cast<TPriceList*>(&ARecord)) {
    // One set: the JSON form of a set is some 50 KB.
    for (const char* name : {"Store"}) {
      auto* price = static_cast<TPrice*>(schedules->AddItem());
      price->SetName(name);
      // As a read leaves them: shown from the farm's display start, indicator classes at relativity 1.
      TMonthRange& display = price->GetPriceCal().GetDisplay();
      display.SetStart1Code(schedules->GetCal()->GetDisplay().GetStart1Code());
      TStockPrices& stock = price->GetStockPrices();
      // The type of a braced range is deduced from its elements, not from the loop variable, so
      // they must all have one type; hence the cast of each group to the shared base pointer.
      for (TStockPriceGroup* group : {static_cast<TStockPriceGroup*>(&stock.GetBull()),
                                      static_cast<TStockPriceGroup*>(&stock.GetDairy()),
                                      static_cast<TStockPriceGroup*>(&stock.GetDeer()),
                                      static_cast<TStockPriceGroup*>(&stock.GetPrime()),
                                      static_cast<TStockPriceGroup*>(&stock.GetSheep())})
        group->GetIndicatorClass()->ResetRelativities();
    }
    // Set after the loop above, so that resetting the relativities cannot wipe it out.
    schedules->GetPrice(0)->GetStockPrices().GetSheep().GetMAEwe().SetRelativity(202401, 0.3f);
    schedules->GetPrice(0)->SetSystem(true);
    FixIdentity(schedules->GetPrice(0)->GetLifetimeID(), 31);
  } else if (auto* prices = dynamic_cast<TLocalPrices*>(&ARecord)) {
    prices->SetWoolPrice(2, 1, 9.9f);
    prices->SetAnHealth(40, 55);
    prices->GetCrutchCostNotUsed().SetLamb(0.6f);
    prices->SetShedCostNotUsed(24);
  } else if (auto* spreads = dynamic_cast<TBirthSpreadList*>(&ARecord)) {
    spreads->AddDefaultSpread()->SetStartDate(45140);
    auto* spread = static_cast<TBirthSpread*>(spreads->AddItem());
    spread->SetPctByWeek(2, 35);
    spread->SetSystem(true);
  } else if (auto* contracts = dynamic_cast<TContractLists*>(&ARecord)) {
    contracts->AddDefaultContracts();
    auto* gain = static_cast<TWeightGainContract*>(contracts->GetByWeightGain().AddItem());
    gain->SetName("Bulls by gain");
    gain->SetValue(1.25f);
    auto* dryMatter = static_cast<TDMMonthContract*>(contracts->GetByDMMonth().AddItem());
    dryMatter->SetName("Winter DM");
    dryMatter->SetMonthlyFee(7, 25);
    // Numbers the contracts of all five lists in one run from 40. The walk comes after the last
    // AddItem, or the added contracts would keep identities of their own. A contract added to an
    // earlier list shifts the numbers of those after it and so changes the committed seeds; the
    // two digits of FixIdentity leave room for 60 contracts, 40 to 99.
    int id = 40;
    for (int list = 0; list < 5; ++list)
      for (int i = 0; i < contracts->GetListByIndex(list)->GetCount(); ++i)
        FixIdentity(contracts->GetListByIndex(list)->GetContract(i)->GetLifetimeID(), id++);
  } else if (auto* shares = dynamic_cast<TDairyShareList*>(&ARecord)) {
    shares->AddDefaultScheme();
    auto* scheme = static_cast<TDairyShare*>(shares->AddItem());
    scheme->SetIsCurrent(true);
    scheme->GetItem(siMilkIncome).SetMilker(50);
    scheme->GetItem(siRates).SetFarmer(80);
  } else if (auto* milk = dynamic_cast<TMilkContractList*>(&ARecord)) {
    milk->AddDefaultContracts();
    // Relies on the order of the default contracts: the one at index 1 must keep years of the
    // simple type, since static_cast does not check this at run time.
    auto* simple = static_cast<TSimpleMilkPriceYear*>(milk->GetContract(1)->GetYears()->AddYear());
    simple->SetYear(2024);
    simple->SetStandard(7.25f);
    // Needs the defaults to give the first contract a season at index 1; none is added here.
    milk->GetContract(0)->GetYears()->GetSeason(1)->SetDairyNZLevy(0.04f);
  } else if (auto* years = dynamic_cast<TTaxYearList*>(&ARecord)) {
    years->Add2017Year();
    TTaxYear* year = years->FindOrAddYear(2024);
    year->GetSheep().SetByIndex(3, 152.5f);
    year->GetWapiti().SetByIndex(5, 1900);
    // Relies on the year added first standing at index 0. If the 2024 year stood there, it would
    // take 60 and then 61, and the other year would keep an identity that was not fixed.
    FixIdentity(years->GetYear(0)->GetLifetimeID(), 60);
    FixIdentity(year->GetLifetimeID(), 61);
  } else if (auto* exclusions = dynamic_cast<TExclusions*>(&ARecord)) {
    exclusions->SetSupply(202403, true);
    exclusions->SetFinancialByYear(2023, true);
    exclusions->GetBeef().SetWeanByYear(2024, true);
    exclusions->GetDeer().SetPreg(202404, true);
  } else if (auto* plans = dynamic_cast<TExpensePlanList*>(&ARecord)) {
    expense_plans_fill::Fill(*plans);
  } else if (auto* link = dynamic_cast<TCloudInfo*>(&ARecord)) {
    link->SetFarmID(6538);
    link->SetMonthCode(202403);
    link->SetIsMonitoring(true);
    link->GetPricesUpdated().SetValue(45000.5);
    link->GetCoversUpdated().SetValue(45002.75);
  } else if (auto* import = dynamic_cast<TImportFarmID*>(&ARecord)) {
    TImportUserID& account = *import->GetUserIDs().AddID();
    account.SetAutoImport(true);
    account.SetUserID(42);
    account.SetUserName("ann");
    account.SetFarmRef("F1");
    import->SetLastSource(2);
    import->SetLastSerial("S9");
    import->SetStartDate(44927);
  } else if (auto* qa = dynamic_cast<TQAIssueList*>(&ARecord)) {
    qa->GetExceptions().Add("6Ewes");
    qa->GetExceptions().Add("0Actual");
  } else if (auto* groups = dynamic_cast<TImportMobs*>(&ARecord)) {
    // The references are bound to the items the lists handed out, so the setters change the group,
    // its event and the event's field in place. This gives the record three nested levels, while
    // the offspring group below has just a name.
    TImportMob& group = *groups->GetAdult().Add();
    group.SetGroupName("2019 Ewes");
    group.SetGroupID("G1");
    group.SetBalance(250);
    TImportEvent& sale = *group.GetEvents().Add();
    sale.SetEventID("T5");
    sale.SetQuantity(-10);
    TImportField& field = *sale.GetFields().Add();
    field.SetName("Lot");
    field.SetValue("7");
    groups->GetOffspring().Add()->SetGroupName("Lambs");
  }
}

// Returns the record in the given form without the two head bytes. Seeds and ReadBackWhole both
// write through here, so the bytes they compare come from the same writer calls.
std::string Written(const TUndoObject& ARecord, TFarmRecordForm AForm) {
  TMemoryStream s;
  switch (AForm) {
    case TFarmRecordForm::Legacy:
      ARecord.WriteStream(s);
      break;
    case TFarmRecordForm::Tagged:
      ARecord.WriteStream2(s);
      break;
    case TFarmRecordForm::JSON:
      ARecord.WriteJSON(s, "", "", "", "");
      break;
  }
  return s.AsString();
}

// Every record in every form; the legacy forms of the records whose reader follows the file version at the newest
// version whose layout their writer writes.
std::vector<TSeed> Seeds() {
  // A new kind needs a row here and a branch in Fill. The name becomes the start of the file name
  // and must be unique, or two seeds would share one file. The version goes into the head for all
  // three forms and must be one that FarmRecordVersions lists, as the head stores a position in
  // that table. The 27 rows in 3 forms make 81 seeds.
  const struct {
    TFarmRecordKind FKind;
    const char* FName;
    uint16_t FVersion;
  } kRecords[] = {{TFarmRecordKind::Context, "context", ProgramVersion},
                  {TFarmRecordKind::Corp, "corp", ProgramVersion},
                  {TFarmRecordKind::Corvith, "corvith", ProgramVersion},
                  {TFarmRecordKind::Cover, "cover", ProgramVersion},
                  {TFarmRecordKind::Person, "person", 5605},
                  {TFarmRecordKind::Forecast, "forecast", ProgramVersion},
                  {TFarmRecordKind::Header, "header", 6135},
                  {TFarmRecordKind::Contacts, "contacts", ProgramVersion},
                  {TFarmRecordKind::General, "general", ProgramVersion},
                  {TFarmRecordKind::DressingOut, "dressing_out", ProgramVersion},
                  {TFarmRecordKind::Notes, "notes", ProgramVersion},
                  {TFarmRecordKind::Utilisations, "utilisations", ProgramVersion},
                  {TFarmRecordKind::Fertilisers, "fertilisers", ProgramVersion},
                  {TFarmRecordKind::OverseerBlock, "overseer_block", ProgramVersion},
                  {TFarmRecordKind::Schedules, "schedules", ProgramVersion},
                  {TFarmRecordKind::Prices, "prices", ProgramVersion},
                  {TFarmRecordKind::Contracts, "contracts", ProgramVersion},
                  {TFarmRecordKind::TaxYears, "tax_years", ProgramVersion},
                  {TFarmRecordKind::Exclusions, "exclusions", ProgramVersion},
                  {TFarmRecordKind::BirthSpreads, "birth_spreads", ProgramVersion},
                  {TFarmRecordKind::DairyShares, "dairy_shares", ProgramVersion},
                  {TFarmRecordKind::MilkContracts, "milk_contracts", ProgramVersion},
                  {TFarmRecordKind::ExpensePlans, "expense_plans", ProgramVersion},
                  {TFarmRecordKind::Cloud, "cloud", ProgramVersion},
                  {TFarmRecordKind::Import, "import", ProgramVersion},
                  {TFarmRecordKind::QA, "qa", ProgramVersion},
                  {TFarmRecordKind::ImportMobs, "import_mobs", ProgramVersion}};
  const struct {
    TFarmRecordForm FForm;
    const char* FName;
  } kForms[] = {
      {TFarmRecordForm::Legacy, "legacy"}, {TFarmRecordForm::Tagged, "tagged"}, {TFarmRecordForm::JSON, "json"}};
  std::vector<TSeed> seeds;
  for (const auto& r : kRecords) {
    // A new holder for each kind, filled once and then written in each form, so the three seeds of
    // a kind describe the same values. The reference is used only while the holder is in scope.
    TFarmRecordHolder holder(r.FKind);
    TUndoObject& record = holder.Record();
    Fill(record);
    for (const auto& f : kForms) {
      // Braces make a string of these two characters; with parentheses the same arguments would
      // mean a count and a fill character.
      std::string bytes{static_cast<char>(FarmRecordKindByte(r.FKind, f.FForm)),
                        static_cast<char>(FarmRecordVersionByte(r.FVersion))};
      bytes += Written(record, f.FForm);
      // The tax years in JSON form, for example, go to tax_years_json.bin.
      seeds.push_back({std::string(r.FName) + "_" + f.FName + ".bin", bytes});
    }
  }
  return seeds;
}

// Found by going two levels up from the test data folder. The comparison and the rewriting share
// this path, so both work on the same files.
fs::path RecordsCorpus() { return fs::path(TOVREL_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / "farm_records"; }

// Reads in binary mode, so that no line ends are translated. A file that cannot be opened gives an
// empty string, which the comparison then reports as a difference, as a seed has at least its
// head.
std::string FileBytes(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The committed seeds are the ones the writers make now, so a change of a stored form shows here.
TEST(FarmRecordsSeeds, AreWhatTheWritersWriteAndSmall) {
  size_t files = 0;
  // Comparing the counts finds a file left over from a removed or renamed record, which the loop
  // over the seeds would not look at. Subfolders are not entered or counted.
  for (const auto& entry : fs::directory_iterator(RecordsCorpus())) files += entry.is_regular_file() ? 1 : 0;
  const std::vector<TSeed> seeds = Seeds();
  EXPECT_EQ(files, seeds.size());
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.FFile);
    EXPECT_EQ(FileBytes(RecordsCorpus() / seed.FFile), seed.FBytes);
    // The head counts towards the limit, so a record may take at most 65533 bytes. A second price
    // set in Fill, at some 50 KB each in JSON, would go past it.
    EXPECT_LT(seed.FBytes.size(), 64u * 1024);
  }
}

// Each seed reads back whole at its version, so the fuzzer starts from inputs that reach the end of every reader.
TEST(FarmRecordsSeeds, ReadBackWhole) {
  for (const auto& seed : Seeds()) {
    SCOPED_TRACE(seed.FFile);
    // Undoes the packing of the head: kind times 3 plus form. A byte of 14 gives kind 4 and form
    // 2. The cast to uint8_t comes first because char may be signed, and a byte above 127 would
    // then give a negative kind.
    const auto kind = static_cast<TFarmRecordKind>(static_cast<uint8_t>(seed.FBytes[0]) / 3);
    const auto form = static_cast<TFarmRecordForm>(static_cast<uint8_t>(seed.FBytes[0]) % 3);
    // Named, so that it lives to the end of the pass and covers both the read and the second
    // writing; an unnamed temporary would be gone before the read began.
    TStreamVersionGuard version(FarmRecordVersions[static_cast<uint8_t>(seed.FBytes[1])]);
    // This record is not passed to Fill, so sample values found in it at the end can only have
    // come from the read.
    TFarmRecordHolder holder(kind);
    TUndoObject* record = &holder.Record();
    TMemoryStream s(seed.FBytes.substr(2));
    if (form == TFarmRecordForm::Legacy) {
      record->ReadStream(s);
      // Bytes left over would mean that the reader stopped before the end of what the writer
      // wrote, even if it raised no error.
      EXPECT_EQ(s.Remaining(), 0u);
    } else if (form == TFarmRecordForm::Tagged) {
      record->ReadStream2(s);
      EXPECT_EQ(s.Remaining(), 0u);
    } else {
      // The JSON form is not checked for a remainder; here the read must not throw, and the
      // comparison below does the rest.
      EXPECT_NO_THROW(record->ReadJSON(s));
    }
    // Writing the record again finds what the read itself does not report: a sample value that was
    // skipped or put in the wrong field gives other bytes than the seed.
    EXPECT_EQ(Written(*record, form), seed.FBytes.substr(2));
  }
}

// The prefix keeps gtest from running this with the other tests, which matters because it replaces
// the files that AreWhatTheWritersWriteAndSmall compares against.
TEST(FarmRecordsSeeds, DISABLED_Write) {
  // Clears the folder first, so that seeds of renamed or dropped records do not stay behind and
  // upset the count. The folder must exist already: the iterator throws if it does not, and
  // nothing here creates it.
  for (const auto& entry : fs::directory_iterator(RecordsCorpus())) fs::remove(entry.path());
  for (const auto& seed : Seeds()) {
    std::ofstream out(RecordsCorpus() / seed.FFile, std::ios::binary | std::ios::trunc);
    // Written by length and in binary mode, so zero bytes and line ends in a record reach the file
    // unchanged.
    out.write(seed.FBytes.data(), static_cast<std::streamsize>(seed.FBytes.size()));
  }
}
