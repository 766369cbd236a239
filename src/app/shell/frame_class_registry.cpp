/*
 * Maps class names to the descriptors from which display frames are made. RegisterFrameClasses
 * fills a registry with one call per frame class; GetFrameClasses does this once, on its first
 * call, and then hands out the same read-only registry. TDisplayFrameController looks up the names
 * of its view table here, so a view can open only when its class is registered under the same
 * spelling. The registry stores pointers and does not own the descriptors, which must therefore
 * outlive it. Some registered classes have no row in that table: a view name cannot reach them,
 * but Find by class name can.
 */
#include "app/shell/frame_class_registry.h"

#include "frames/base/view_frame_class.h"
#include "frames/covers/frame_cover_event.h"
#include "frames/covers/frame_cover_events.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/events/mating/frame_mating.h"
#include "frames/pages/frame_cap_value1.h"
#include "frames/pages/frame_dressing_out.h"
#include "frames/pages/frame_mob_properties.h"
#include "frames/pages/frame_qa.h"
#include "frames/pages/frame_quality.h"
#include "frames/pages/frame_wool_prices.h"
#include "frames/properties/feeds/frame_feed.h"
#include "frames/properties/feeds/frame_feeds.h"
#include "frames/properties/corvith/frame_corvith.h"
#include "frames/properties/frame_block_group_properties.h"
#include "frames/properties/frame_crops.h"
#include "frames/properties/frame_enterprise_properties.h"
#include "frames/properties/frame_farm_properties.h"
#include "frames/properties/frame_forestry_properties.h"
#include "frames/properties/frame_nitrogen.h"
#include "frames/properties/frame_nitrogen_properties.h"
#include "frames/properties/frame_overseer_block_fields.h"
#include "frames/properties/frame_overseer_plan_fields.h"
#include "frames/properties/frame_paddocks2.h"
#include "frames/properties/frame_pastoral_properties.h"
#include "frames/properties/frame_undeveloped_properties.h"
#include "frames/properties/frame_utilisation.h"
#include "frames/properties/frame_utilisations.h"
#include "frames/properties/planning/frame_crop1.h"
#include "frames/properties/planning/frame_live_weights1.h"
#include "frames/properties/planning/frame_nitrogen2.h"
#include "reports/analysis/frames/frame_event_dump.h"
#include "reports/analysis/frames/frame_ghg2.h"
#include "reports/analysis/frames/frame_kpi.h"
#include "reports/analysis/frames/frame_kpis.h"
#include "reports/analysis/frames/frame_oresvane.h"
#include "reports/finance/frames/frame_calderhay.h"
#include "reports/finance/frames/frame_cap_value.h"
#include "reports/finance/frames/frame_cash_flow1.h"
#include "reports/finance/frames/frame_compare_profit_loss.h"
#include "reports/finance/frames/frame_contract_report.h"
#include "reports/finance/frames/frame_contracts.h"
#include "reports/finance/frames/frame_expense_plans.h"
#include "reports/finance/frames/frame_farm_sales.h"
#include "reports/finance/frames/frame_financial.h"
#include "reports/finance/frames/frame_gross_margin.h"
#include "reports/finance/frames/frame_profit_loss.h"
#include "reports/finance/frames/frame_system.h"
#include "reports/finance/frames/frame_systems.h"
#include "reports/finance/frames/frame_transactions.h"
#include "reports/finance/stockgm/frame_stock_financial.h"
#include "reports/finance/timeline/frame_all_farms_properties.h"
#include "reports/finance/tax/frame_tax_year.h"
#include "reports/finance/tax/frame_tax_years.h"
#include "reports/finance/ytd/frame_ytd_test.h"
#include "reports/finance/zelk/frame_zelk.h"
#include "reports/finance/zelk/frame_zelk_detail.h"
#include "reports/finance/prices/frames/frame_health_prices.h"
#include "reports/finance/prices/frames/frame_schedules.h"
#include "reports/finance/prices/frames/frame_store_prices.h"
#include "reports/pasture/frames/frame_cover_report.h"
#include "reports/pasture/frames/frame_farm_exclusions.h"
#include "reports/pasture/frames/frame_land_use.h"
#include "reports/pasture/frames/frame_min_cover.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_compare_cover.h"
#include "reports/pasture/frames/frame_farm_demand.h"
#include "reports/pasture/frames/frame_pgr_targets.h"
#include "reports/pasture/frames/frame_net_growth2.h"
#include "reports/pasture/frames/frame_pasture_calibration.h"
#include "reports/pasture/frames/frame_pasture_history.h"
#include "reports/pasture/frames/frame_pasture_reports.h"
#include "reports/pasture/frames/frame_supply_demand2.h"
#include "reports/pasture/frames/frame_pasture.h"
#include "reports/pasture/frames/frame_performance.h"
#include "reports/pasture/frames/frame_pasture_growth2.h"
#include "reports/pasture/frames/frame_pasture_type.h"
#include "reports/pasture/frames/frame_pasture_types.h"
#include "reports/pasture/frames/frame_supp_inventory.h"
#include "reports/pasture/frames/frame_supplements.h"
#include "reports/pasture/frames/frame_target_cover2.h"
#include "reports/pasture/frames/frame_unit_properties.h"
#include "reports/pasture/frames/frame_unit_supp.h"
#include "reports/stock/frames/frame_allocation.h"
#include "reports/stock/frames/frame_custom.h"
#include "reports/stock/frames/frame_deaths.h"
#include "reports/stock/frames/frame_demand.h"
#include "reports/stock/frames/frame_housing.h"
#include "reports/stock/frames/frame_numbers.h"
#include "reports/stock/frames/frame_intake2.h"
#include "reports/stock/frames/frame_live_weights.h"
#include "reports/stock/frames/frame_live_weights2.h"
#include "reports/stock/frames/frame_live_weights3.h"
#include "reports/stock/frames/frame_mgte_events.h"
#include "reports/stock/frames/frame_mob_profile.h"
#include "reports/stock/frames/frame_mob_rec.h"
#include "reports/stock/frames/frame_model_days.h"
#include "reports/stock/frames/frame_repro.h"
#include "reports/stock/frames/frame_matings.h"
#include "reports/stock/frames/frame_mob_links.h"
#include "reports/stock/frames/frame_unit_allocation2.h"
#include "reports/stock/frames/frame_repro2.h"
#include "reports/stock/frames/frame_shearing.h"
#include "reports/stock/frames/frame_shearings.h"
#include "reports/stock/frames/frame_velveting.h"
#include "reports/stock/frames/frame_velvetings.h"
#include "reports/stock/frames/frame_stock_rec.h"
#include "reports/stock/frames/frame_target_lwt2.h"
#include "reports/stock/frames/frame_transfers.h"
#include "reports/stock/frames/frame_weight_rec.h"
#include "reports/stock/prodrec/frame_prod_rec.h"
#include "reports/stock/production/frame_production2.h"
#include "reports/summary/frames/frame_compare_demand.h"
#include "reports/summary/frames/frame_compare_farm_summary.h"
#include "reports/summary/frames/frame_compare_ghg.h"
#include "reports/summary/frames/frame_compare_pasture_summary.h"
#include "reports/summary/frames/frame_compare_sd_summary.h"
#include "reports/summary/frames/frame_compare_stock.h"
#include "reports/summary/frames/frame_summaries.h"
#include "reports/summary/frames/frame_compare_sd.h"
#include "reports/summary/frames/frame_compare_supply.h"
#include "reports/summary/frames/frame_compare_sales.h"
#include "reports/summary/frames/frame_annual_report.h"
#include "reports/summary/frames/frame_combined_annual_report.h"
#include "reports/summary/frames/frame_compare_gross_margin.h"
#include "reports/summary/frames/frame_compare_plan_summ.h"
#include "reports/summary/frames/frame_last_import.h"
#include "reports/summary/frames/frame_notes.h"
#include "reports/summary/frames/frame_plan_summ.h"
#include "reports/summary/frames/frame_qa_summary.h"

// Stores the address of the descriptor under its Name. A second descriptor with the same Name
// silently replaces the first, so names must be unique, and a temporary must not be passed, since
// the pointer would dangle.
void TFrameClassRegistry::Register(const TViewFrameClass& AClass) { FClasses[AClass.Name] = &AClass; }

// Gives null for an unknown name, and the caller must test for that, as DataDumpPage does with the
// result of FrameByName. The pointer is borrowed; the caller must not delete it.
const TViewFrameClass* TFrameClassRegistry::Find(const std::string& AName) const {
  // Uses find because operator[] would add an empty entry for an unknown name, and cannot be
  // called in a const method.
  const auto found = FClasses.find(AName);
  return found == FClasses.end() ? nullptr : found->second;
}

// Copies the names, so the list is not changed by later registrations. Its order is the
// container's own iteration order, so don't read the order of the Register calls into it.
std::vector<std::string> TFrameClassRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, frameClass] : FClasses) names.push_back(name);
  return names;
}

// The local static is filled on the first call and reused afterwards, so lookups through it share
// one registry. Threads that arrive together wait for that first fill, as the language requires.
// The reference is const: a class has to be added in RegisterFrameClasses and not through this
// result.
const TFrameClassRegistry& GetFrameClasses() {
  static const TFrameClassRegistry registry = [] {
    TFrameClassRegistry filled;
    // Filling a local first means callers see the registry only when it is complete; an exception
    // here leaves the static unset, and the next call tries again.
    RegisterFrameClasses(filled);
    return filled;
  }();
  return registry;
}

// Works on the registry it is given, so a separate one can be filled with the same classes. The
// order of the calls matters only if two descriptors share a Name, where the later one wins. Each
// accessor has to return a descriptor that lives on after the call, because its address is kept.
void RegisterFrameClasses(TFrameClassRegistry& ARegistry) {
  // Each view page adds its class here as it is built.
  ARegistry.Register(TFrameAllEventsDisplay::FrameAllEventsDisplayClass());
  // Reached by "mating" only for a mixed-age mob with the long-term flag; other mobs get
  // TFrameMatings for the same view name.
  ARegistry.Register(TFrameMating::FrameMatingClass());
  ARegistry.Register(TFrameQA::FrameQAClass());
  ARegistry.Register(TFrameQuality::FrameQualityClass());
  // "capital value" leads here for objects with code 'E' or 'G'; with other codes it leads to
  // TFrameCapValue, registered further down.
  ARegistry.Register(TFrameCapValue1::FrameCapValue1Class());
  ARegistry.Register(TFrameDressingOut::FrameDressingOutClass());
  // Serves two rows, "wool" and "wool & velvet"; one registration is enough, since the key is the
  // class and not the view.
  ARegistry.Register(TFrameWoolPrices::FrameWoolPricesClass());
  ARegistry.Register(TFrameSchedules::FrameSchedulesClass());
  ARegistry.Register(TFrameStorePrices::FrameStorePricesClass());
  ARegistry.Register(TFrameHealthPrices::FrameHealthPricesClass());
  // The classes of the "properties" view begin here, chosen by the object's code: 'F' for this
  // one, 'E' and 'M' for the two after it.
  ARegistry.Register(TFrameFarmProperties::FrameFarmPropertiesClass());
  ARegistry.Register(TFrameEnterpriseProperties::FrameEnterprisePropertiesClass());
  ARegistry.Register(TFrameMobProperties::FrameMobPropertiesClass());
  // This class and the next two are picked by a block's kind, 0, 1 and 2 in this order; without
  // its entry a block of that kind would have no properties view.
  ARegistry.Register(TFramePastoralProperties::FramePastoralPropertiesClass());
  ARegistry.Register(TFrameForestryProperties::FrameForestryPropertiesClass());
  ARegistry.Register(TFrameUndevelopedProperties::FrameUndevelopedPropertiesClass());
  ARegistry.Register(TFrameBlockGroupProperties::FrameBlockGroupPropertiesClass());
  ARegistry.Register(TFrameNitrogenProperties::FrameNitrogenPropertiesClass());
  ARegistry.Register(TFrameFeed::FrameFeedClass());
  ARegistry.Register(TFrameFeeds::FrameFeedsClass());
  // No row of the view table gives TFrameUtilisation, so FrameByName does not find it;
  // "utilisation patterns" leads to TFrameUtilisations, the next entry.
  ARegistry.Register(TFrameUtilisation::FrameUtilisationClass());
  ARegistry.Register(TFrameUtilisations::FrameUtilisationsClass());
  // Has no row in the view table either, like TFrameCrop1 and TFrameNitrogen2 below. Removing such
  // a line leaves the view names working but makes Find give null for the class.
  ARegistry.Register(TFrameLiveWeights1::FrameLiveWeights1Class());
  ARegistry.Register(TFramePaddocks2::FramePaddocks2Class());
  ARegistry.Register(TFrameCrops::FrameCropsClass());
  ARegistry.Register(TFrameNitrogen::FrameNitrogenClass());
  ARegistry.Register(TFrameAllocation::FrameAllocationClass());
  ARegistry.Register(TFrameCrop1::FrameCrop1Class());
  ARegistry.Register(TFrameNitrogen2::FrameNitrogen2Class());
  ARegistry.Register(TFrameCorvith::FrameCorvithClass());
  // "overseer" on an object with code 'B' gives this class, and on other objects
  // TFrameOverseerPlanFields, so the one view name needs both lines.
  ARegistry.Register(TFrameOverseerBlockFields::FrameOverseerBlockFieldsClass());
  ARegistry.Register(TFrameOverseerPlanFields::FrameOverseerPlanFieldsClass());
  ARegistry.Register(TFrameCustom::FrameCustomClass());
  ARegistry.Register(TFrameDeaths::FrameDeathsClass());
  ARegistry.Register(TFrameDemand::FrameDemandClass());
  ARegistry.Register(TFrameHousing::FrameHousingClass());
  // "numbers" gives this class for code 'M' and TFrameMobRec for 'E'. There is no fallback row, so
  // other codes get no frame from that name.
  ARegistry.Register(TFrameNumbers::FrameNumbersClass());
  ARegistry.Register(TFrameIntake2::FrameIntake2Class());
  ARegistry.Register(TFrameMgteEvents::FrameMgteEventsClass());
  ARegistry.Register(TFrameMobProfile::FrameMobProfileClass());
  ARegistry.Register(TFrameModelDays::FrameModelDaysClass());
  // "live weights [old]" asks for this class and "live weights" for TFrameLiveWeights3, while
  // TFrameLiveWeights2 has no row.
  ARegistry.Register(TFrameLiveWeights::FrameLiveWeightsClass());
  ARegistry.Register(TFrameLiveWeights2::FrameLiveWeights2Class());
  ARegistry.Register(TFrameLiveWeights3::FrameLiveWeights3Class());
  ARegistry.Register(TFrameTargetLwt2::FrameTargetLwt2Class());
  ARegistry.Register(TFrameRepro::FrameReproClass());
  ARegistry.Register(TFrameRepro2::FrameRepro2Class());
  ARegistry.Register(TFrameMatings::FrameMatingsClass());
  ARegistry.Register(TFrameMobLinks::FrameMobLinksClass());
  // Shared by three rows: "allocation" for code 'u', "management units" and "mob sizes". The
  // aliases "farmlets" and "mobsfarmlets" end here too, so losing this entry would affect five
  // view names.
  ARegistry.Register(TFrameUnitAllocation2::FrameUnitAllocation2Class());
  ARegistry.Register(TFrameShearings::FrameShearingsClass());
  ARegistry.Register(TFrameVelvetings::FrameVelvetingsClass());
  ARegistry.Register(TFrameShearing::FrameShearingClass());
  ARegistry.Register(TFrameVelveting::FrameVelvetingClass());
  ARegistry.Register(TFrameTransfers::FrameTransfersClass());
  ARegistry.Register(TFrameStockRec::FrameStockRecClass());
  ARegistry.Register(TFrameMobRec::FrameMobRecClass());
  ARegistry.Register(TFrameWeightRec::FrameWeightRecClass());
  ARegistry.Register(TFrameProdRec::FrameProdRecClass());
  ARegistry.Register(TFrameProfitLoss::FrameProfitLossClass());
  ARegistry.Register(TFrameCompareProfitLoss::FrameCompareProfitLossClass());
  ARegistry.Register(TFrameCashFlow1::FrameCashFlow1Class());
  ARegistry.Register(TFrameCapValue::FrameCapValueClass());
  ARegistry.Register(TFrameGrossMargin::FrameGrossMarginClass());
  ARegistry.Register(TFrameFinancial::FrameFinancialClass());
  ARegistry.Register(TFrameStockFinancial::FrameStockFinancialClass());
  ARegistry.Register(TFrameTaxYears::FrameTaxYearsClass());
  // Found by its class name and by no view name; the "tax values" row gives TFrameTaxYears, the
  // entry above.
  ARegistry.Register(TFrameTaxYear::FrameTaxYearClass());
  ARegistry.Register(TFrameYTDTest::FrameYTDTestClass());
  ARegistry.Register(TFrameAllFarmsProperties::FrameAllFarmsPropertiesClass());
  ARegistry.Register(TFrameZELK::FrameZELKClass());
  ARegistry.Register(TFrameZELKDetail::FrameZELKDetailClass());
  // "sales" comes here after codes 'A', 'F' and 'P' have been taken by TFrameCompareSales and
  // TFrameFarmSales; "sales2" comes here for every object.
  ARegistry.Register(TFrameSales::FrameSalesClass());
  ARegistry.Register(TFramePurchases::FramePurchasesClass());
  ARegistry.Register(TFrameAllTransactions::FrameAllTransactionsClass());
  ARegistry.Register(TFrameFarmSales::FrameFarmSalesClass());
  ARegistry.Register(TFrameCompareSales::FrameCompareSalesClass());
  ARegistry.Register(TFrameAnnualReport::FrameAnnualReportClass());
  ARegistry.Register(TFrameCombinedAnnualReport::FrameCombinedAnnualReportClass());
  ARegistry.Register(TFrameCalderhaySales::FrameCalderhaySalesClass());
  ARegistry.Register(TFrameCalderhayPurchases::FrameCalderhayPurchasesClass());
  ARegistry.Register(TFrameSystems::FrameSystemsClass());
  ARegistry.Register(TFrameSystem::FrameSystemClass());
  ARegistry.Register(TFrameContracts::FrameContractsClass());
  ARegistry.Register(TFrameContractReport::FrameContractReportClass());
  ARegistry.Register(TFrameExpensePlans::FrameExpensePlansClass());
  ARegistry.Register(TFrameProduction2::FrameProduction2Class());
  ARegistry.Register(TFrameTargetCover2::FrameTargetCover2Class());
  // "supplements" gives this class when the selected unit is 0 or more and TFrameSupplements when
  // it is -1; the alias "forage & feeds" follows the same choice.
  ARegistry.Register(TFrameUnitSupp::FrameUnitSuppClass());
  ARegistry.Register(TFramePastureType::FramePastureTypeClass());
  ARegistry.Register(TFramePastureTypes::FramePastureTypesClass());
  ARegistry.Register(TFrameUnitProperties::FrameUnitPropertiesClass());
  ARegistry.Register(TFrameFarmExclusions::FrameFarmExclusionsClass());
  ARegistry.Register(TFrameSupplements::FrameSupplementsClass());
  ARegistry.Register(TFrameSuppInventory::FrameSuppInventoryClass());
  ARegistry.Register(TFramePasture::FramePastureClass());
  ARegistry.Register(TFramePerformance::FramePerformanceClass());
  // Asked for by "pasture growth " with its trailing blank; without the blank, or through the
  // alias "net growth", the name leads to TFrameNetGrowth1.
  ARegistry.Register(TFramePastureGrowth2::FramePastureGrowth2Class());
  // Has no row of its own, nor have TFrameCoverEvents and TFrameCoverEvent; "cover" gives
  // TFrameCoverReportA and "cover-block mean" TFrameCoverReportB.
  ARegistry.Register(TFrameCoverReport::FrameCoverReportClass());
  ARegistry.Register(TFrameCoverReportA::FrameCoverReportAClass());
  ARegistry.Register(TFrameCoverReportB::FrameCoverReportBClass());
  ARegistry.Register(TFrameCoverEvents::FrameCoverEventsClass());
  ARegistry.Register(TFrameCoverEvent::FrameCoverEventClass());
  ARegistry.Register(TFrameMinCover::FrameMinCoverClass());
  ARegistry.Register(TFrameLandUse::FrameLandUseClass());
  ARegistry.Register(TFrameSupplyDemand2::FrameSupplyDemand2Class());
  ARegistry.Register(TFrameNetGrowth1::FrameNetGrowth1Class());
  ARegistry.Register(TFramePastureHistory::FramePastureHistoryClass());
  ARegistry.Register(TFramePastureReports::FramePastureReportsClass());
  ARegistry.Register(TFramePastureCalibration::FramePastureCalibrationClass());
  ARegistry.Register(TFrameCompareFarmSummary::FrameCompareFarmSummaryClass());
  // The blanks in the view name count: "pasture  " with two gives this class, "pasture" with none
  // gives TFramePastureReports, and with one blank no row matches.
  ARegistry.Register(TFrameComparePastureSummary::FrameComparePastureSummaryClass());
  ARegistry.Register(TFrameCompareStock::FrameCompareStockClass());
  // Its row ends in three blanks, "supplydemand   "; without them TFrameSupplyDemand2 answers, and
  // "supply-demand" gives TFrameCompareSD.
  ARegistry.Register(TFrameCompareSDSummary::FrameCompareSDSummaryClass());
  ARegistry.Register(TFrameSummaries::FrameSummariesClass());
  ARegistry.Register(TFrameCompareDemand::FrameCompareDemandClass());
  ARegistry.Register(TFrameCompareSupply::FrameCompareSupplyClass());
  ARegistry.Register(TFrameCompareSD::FrameCompareSDClass());
  ARegistry.Register(TFrameCompareGHG::FrameCompareGHGClass());
  ARegistry.Register(TFramePlanSumm::FramePlanSummClass());
  ARegistry.Register(TFrameComparePlanSumm::FrameComparePlanSummClass());
  ARegistry.Register(TFrameCompareGrossMargin::FrameCompareGrossMarginClass());
  ARegistry.Register(TFrameNotes::FrameNotesClass());
  ARegistry.Register(TFrameQASummary::FrameQASummaryClass());
  ARegistry.Register(TFrameLastImport::FrameLastImportClass());
  ARegistry.Register(TFrameCompareCover::FrameCompareCoverClass());
  ARegistry.Register(TFrameFarmDemand::FrameFarmDemandClass());
  ARegistry.Register(TFramePGRTargets::FramePGRTargetsClass());
  ARegistry.Register(TFrameNetGrowth2::FrameNetGrowth2Class());
  ARegistry.Register(TFrameGHG2::FrameGHG2Class());
  ARegistry.Register(TFrameOresvane::FrameOresvaneClass());
  // "db kpis" gives this class and plain "kpis" the next one, so the plural in the view name does
  // not point to the plural class.
  ARegistry.Register(TFrameKPIs::FrameKPIsClass());
  ARegistry.Register(TFrameKPI::FrameKPIClass());
  ARegistry.Register(TFrameEventDump::FrameEventDumpClass());
}
