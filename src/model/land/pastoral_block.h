#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/land/block.h"
#include "model/land/cover_log_owner.h"
#include "model/land/land_event_owner_query.h"
#include "model/land/paddock_list_owner.h"
#include "model/periods/allocation_owner.h"
#include "model/periods/area_source.h"

class TBlockCoverEventList;
class TConstraintList;
class TCropList;
class TDailySingle;
class TDecayList;
class TFertiliserList;
class TIrrigationList;
class TLandPeriodList;
class TLandPeriodListSet;
class TModelPeriodList;
class TModelState;
class TMonthlySingle;
class TNitrogenList;
class TOverseerBlockFields;
class TPaddockList;
class TPaddockList1;
class TPastureSite;
class TPastureType;
class TPeriodList;
class TPlanResultsQuery;
class TStockPeriodList;
class TUndoBoolean;
class TUndoByte;
class TUndoObjectPointer;
class TUtilisation;

// A piece of grazed land of a plan: its area (ha), pasture type and utilisation, its potential pasture growth rate by
// day (kg DM/ha/day), its crops, nitrogen, irrigation, fertiliser and grazing constraints, its paddocks and cover
// records, and the state of its pasture at the start of the run (control 0-1, percent green and dead; -1 for "take
// from the pasture type", replaced on first read). It owns every member; ExtendTemplate and PGRTemp are the plan's
// tools' (see there).
//
// Four result lists are filled on demand and kept until touched: LandPeriods (FillLandPeriods), ModelPeriods (the
// plan's multi-block model, which fills every block's at once: RunModel), ModelPeriods2 (the plan's whole-farm model
// scaled to the block: FillModelPeriods2) and StockPeriods (the plan's stock periods of the block's unit, scaled by
// the block's share: FillStockPeriods). The plan's lists and the run come through TPlanResultsQuery; without it the
// block's lists stay empty. Change marks LandPeriods and ModelPeriods2, Touch all four.
//
// Children, by index, with their tagged ids (16 and 22 unused): Name 0/0, PGRDaily 1/1, PastureType 2/2,
// Utilisation 3/3, CtrlPriority 4/4, Crops 5/5, Fertilisers 6/6, Nitrogen 7/7, Irrigation 8/8, Constraints 9/9,
// PaddocksOld 10/10, InitialControl 11/11, InitialPctGreen 12/12, InitialPctDead 13/13, Overseer 14/14,
// PGRComment 15/15, InitialFarmlet 16/17, OldCovers 17/18, Paddocks 18/19, Covers 19/20, OldBlockType 20/21,
// Area 21/23, LifetimeID 22/24, SortIndex 23/25, Decay 24/26. The extended children add "LandPeriods".
//
// The legacy stream grows by file version (see pastoral_block.cpp); it writes the current layout unless a save in an
// older layout runs, which writes the monthly growth series and leaves out the irrigation. Every write first copies
// the cover log into the legacy cover events and gives the legacy paddocks (at least one) equal shares of the area,
// which the legacy reader takes as the block's area. Reads of older files repair what those files lacked (see ReadStream).
class TPastoralBlock : public TBlock,
                       public TCoverLogOwner,
                       public TPaddockListOwner,
                       public TLandEventOwnerQuery,
                       public TAllocationOwner,
                       public TAreaSource {
  UNDO_CLASS(TPastoralBlock, TBlock)
public:
  static constexpr int kChildCount = 25;

  // Marks the constructor of a block made to be read from a tagged form.
  struct TToBeRead {};

  // The old-style paddocks of a new block are the default ones (TPaddockList1::AddDefaultPaddocks), made when first
  // asked for (GetPaddocksOld, GetChild, a write): until then the tree walks pass the unmade slot, so a file of many
  // blocks that leave the list out costs little.
  explicit TPastoralBlock(TUndoObject* AParent);
  // A new block to be read from a tagged form: the reader makes the old-style paddock list empty for a stored list
  // to fill (ExpectStoredPaddocksOld) when the stored block holds one (HoldsPaddocksOld).
  TPastoralBlock(TUndoObject* AParent, TToBeRead);
  ~TPastoralBlock() override;

  TBlockType GetBlockType() const override { return btPastoral; }
  void SetArea(float AValue) override { TBlock::SetArea(AValue); }
  TUndoList* GetPaddockList() const override;

  // Members.
  uint8_t GetOldBlockType() const;
  void SetOldBlockType(uint8_t AValue);
  TCropList& GetCrops() const { return *FCrops; }
  TCoverLog& GetCovers() const { return *FCovers; }
  TDecayList& GetDecay() const { return *FDecay; }
  TFertiliserList& GetFertilisers() const { return *FFertilisers; }
  TNitrogenList& GetNitrogen() const { return *FNitrogen; }
  TIrrigationList& GetIrrigation() const { return *FIrrigation; }
  TConstraintList& GetConstraints() const { return *FConstraints; }
  TOverseerBlockFields& GetOverseer() const { return *FOverseer; }
  TPaddockList1& GetPaddocksOld() const;
  void ExpectStoredPaddocksOld();
  // Whether the tagged form at the stream's position holds the old-style paddock list; false for a form that cannot
  // be walked. The position is kept.
  bool HoldsPaddocksOld(TMemoryStream& AStream) const;
  TPaddockList& GetPaddocks() const { return *FPaddocks; }
  TBlockCoverEventList& GetOldCovers() const { return *FOldCovers; }
  TDailySingle& GetPGRDaily() const { return *FPGRDaily; }
  // Copies a library curve into the growth rates: every month of the run range takes, for each ten-day third, the
  // site's value of that calendar month and third. One change notice; nothing without a calendar.
  void ApplySite(const TPastureSite& ASite);
  // The growth rates as older files store them: by month code and sub-codes 1-3.
  TMonthlySingle& GetOldGrowth() const { return *FOldGrowth; }
  // The strip-actuals tool's scratch series (no parent, so its writes send no notices): it creates, uses and frees
  // it; none otherwise.
  TDailySingle* GetPGRTemp() const { return FPGRTemp.get(); }
  TDailySingle& CreatePGRTemp();
  void FreePGRTemp();
  // The block of the previous plan Extend copies from: set by the plan's extension for its length only (not owned).
  TPastoralBlock* GetExtendTemplate() const { return FExtendTemplate; }
  void SetExtendTemplate(TPastoralBlock* ABlock) { FExtendTemplate = ABlock; }
  // The potential growth (kg DM/ha/day) the whole-farm model gives the block in part APart (1-3) of month ACode,
  // read from ModelPeriods2 (filled first); false, with AValue untouched, when that list has no such part.
  bool GetModelPotentialGrowth(int ACode, int APart, float& AValue) const;
  // The calibrated growth BeforeExtend prepares; none until then.
  TMonthlySingle* GetExtendGrowth() const { return FExtendGrowth.get(); }

  TPastureType* GetPastureType() const;
  void SetPastureType(TPastureType* AValue);
  bool UsingPastureType(const TPastureType* AType) const { return AType && GetPastureType() == AType; }
  TUtilisation* GetUtilisation() const;
  void SetUtilisation(TUtilisation* AValue);
  bool GetControlPriority() const;
  void SetControlPriority(bool AValue);
  std::string GetPGRComment() const;
  void SetPGRComment(std::string_view AValue);
  // The pasture type's flag; false without a pasture type.
  bool GetEditDecay() const;
  // The smaller of APct and the pasture type's control percent at ACover (kg DM/ha).
  float GetControlPct(float ACover, float APct) const;
  // 0 to 1; a change below 0.0005 is ignored, a value outside 0-1 is not stored but still announced.
  float GetInitialControl() const;
  void SetInitialControl(float AValue);
  // The legacy paddocks' initial cover (kg DM/ha).
  float GetInitialCover() const;
  void SetInitialCover(float AValue);
  // Percent green and dead at the start; a stored -1 is replaced by the pasture type's controlled target for the
  // calendar month of the run's first month on first read, kept as TakeInitialPcts keeps its values. Stem is the rest.
  float GetInitialPctGreen();
  float GetInitialPctDead();
  float GetInitialPctStem();
  // 0-100; a change within 0.05 is ignored. When stem would go negative the other percent gives way.
  void SetInitialPctGreen(float AValue);
  void SetInitialPctDead(float AValue);
  // The starting percents the model derives for a block still without them, set as the two setters do but without
  // an undo record or a change notice: the block keeps (and saves) them, and the farm stays as it was.
  void TakeInitialPcts(float AGreen, float ADead);
  int GetReserved(int AIndex) const;
  bool GetImporting() const override { return FImporting; }
  void SetImporting(bool AValue) { FImporting = AValue; }
  float GetTempMass() const { return FTempMass; }  // kg DM/ha, the multi-block model's working value
  void SetTempMass(float AValue) { FTempMass = AValue; }

  // Resolves the pasture type reference; when it is still empty the farm's pasture types are loaded from the
  // defaults if there are none, and the block takes the only type, or the second of several.
  void ResolvePastureType();
  void ResolveUtilisation();
  // Re-binds the paddock references of the crops and nitrogen applications.
  void ResolvePaddocks();

  // Result lists.
  TLandPeriodListSet& GetLandPeriods() const { return *FLandPeriods; }
  TModelPeriodList& GetModelPeriods() const { return *FModelPeriods; }
  TModelPeriodList& GetModelPeriods2() const { return *FModelPeriods2; }
  TStockPeriodList& GetStockPeriods() const { return *FStockPeriods; }
  // The multi-block model's working state of this block: run-time only, rebuilt by every run, never stored.
  TModelState& GetModelState() const { return *FModelState; }
  void Touch();
  // Touch but for the land lists, which read only the block, its calendar and its growth rates: what a change of the
  // plan's stock leaves as it was.
  void TouchAllButLand();
  // The multi-block model fills ModelPeriods itself: PreModel takes the fill handler away, PostModel puts it back.
  void PreModel();
  void PostModel();
  // The daily growth rate (kg DM/ha/day) of month ACode, part APart (0 the whole month, 1-3 its thirds).
  float GetGrowthRate(int ACode, int APart) const;
  // The cover of the block's point on the part's last day when above 0, else the model's finish cover (kg DM/ha).
  float GetDisplayEndCover(int ACode, int APart);

  // Year operations.
  void MoveYear(int AYears);
  void DropAfter(int ACode);
  void DropBefore(int ACode);
  void CopyArraysByMonth() {}
  void BeforeExtend();
  void Extend(int AMonths);

  // Questions of the tree, the farm and the results.
  std::string GetCaption() const override;
  std::string GetIDString() const override;
  bool GetCanDelete() const override { return true; }
  bool GetCanDuplicate() const override { return true; }
  bool GetCanScale() const override;
  float GetDenom(char ACode, int ADate1, int ADate2, int AUnit) override;

  // TCoverLogOwner: the block's own answers, the plan's passed on from above.
  std::string GetCoverLogName() const override { return GetName(); }
  void SetCoverLogName(std::string_view AName) override { SetName(AName); }
  float GetCoverLogArea() override { return GetArea(); }
  // The area less the crops on ADay.
  float GetCoverLogAreaOn(int ADay) override;
  std::string GetCoverLogBlockName() const override { return GetName(); }
  TCoverLog* GetParentLog() const override;
  TCoverLog* GetFarmLog() const override;
  TCoverEventList* GetCoverEvents() const override;
  int GetPastoralLogCount() const override;
  TCoverLog* GetPastoralLog(int AIndex) const override;
  TCalendar* GetCoverCalendar() const override;
  bool GetHasOwnPaddocks() const override;
  TPaddockList* GetPaddockListByBlockName(std::string_view AName) override;
  // TPaddockListOwner: the block's log and growth rate.
  TCoverLog* GetPaddockOwnerLog() const override { return FCovers.get(); }
  float GetPaddockGrowthRate(int ACode, int APart) const override { return GetGrowthRate(ACode, APart); }
  // TLandEventOwnerQuery: the all-units land periods.
  std::vector<TLandPeriodAreas> GetLandPeriodAreas() override;
  // TAllocationOwner: land lists follow the block's own allocation; stock lists do not depend on it.
  bool GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) override;
  // TAreaSource: the block's farm area and area, its land list of the unit.
  float GetSourceFarmArea(int AUnit) override;
  float GetSourceTotalArea(int AUnit) override;
  TLandPeriodList* GetSourceLandList(int AUnit) override;

  void Change() override;
  void Assign(const TUndoObject& ASource) override;
  int GetChildCount() const override { return kChildCount; }
  TUndoObject* GetChild(int AIndex) const override;
  // The old-style paddock list while it is unmade; a stored form offered for it is read into the list made then.
  bool IsChildUnmade(int AIndex) const override;
  bool KeepsUnmadeChild(int AIndex) const override;
  void SaveSnapshot() override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  int GetChildCountEx() const override { return 1; }
  TJSONObject* GetChildEx(int AIndex) const override;
  std::string GetChildNameEx(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  int GetSize() const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;

  // The fill handlers, public for the plan's runs and the tests.
  void FillLandPeriods(TPeriodList& AList);
  void FillModelPeriods2(TPeriodList& AList);
  void FillStockPeriods(TPeriodList& AList);
  void RunModel(TPeriodList& AList);

private:
  TPlanResultsQuery* FindResults() const;
  TCoverLogOwner* Above() const;
  // Copies the cover log into the legacy cover events, as every write does first (the stored forms are const).
  void SyncOldCovers() const;
  // The tagged and JSON writers' legacy paddocks: at least one, each an equal share of the area.
  void ShareOldPaddocks() const;
  // What the tagged and JSON readers settle after the children.
  void AfterRead2();
  // The legacy growth rows of files before the daily series.
  void ReadOldGrowth(TMemoryStream& AStream, int AVersion);
  void WriteOldGrowth(TMemoryStream& AStream) const;

  std::unique_ptr<TUndoByte> FOldBlockType;
  std::unique_ptr<TCropList> FCrops;
  std::unique_ptr<TCoverLog> FCovers;
  std::unique_ptr<TDecayList> FDecay;
  TPastoralBlock* FExtendTemplate = nullptr;  // not owned
  std::unique_ptr<TMonthlySingle> FExtendGrowth;  // kg DM/ha/day
  std::unique_ptr<TFertiliserList> FFertilisers;
  std::unique_ptr<TNitrogenList> FNitrogen;
  std::unique_ptr<TIrrigationList> FIrrigation;
  std::unique_ptr<TUndoSingle> FInitialControl;  // 0-1
  std::unique_ptr<TUndoString> FPGRComment;
  std::unique_ptr<TMonthlySingle> FOldGrowth;  // kg DM/ha/day
  std::unique_ptr<TDailySingle> FPGRDaily;  // kg DM/ha/day
  std::unique_ptr<TDailySingle> FPGRTemp;
  std::unique_ptr<TUndoObjectPointer> FPastureType;
  std::unique_ptr<TUndoObjectPointer> FUtilisation;
  std::unique_ptr<TUndoBoolean> FControlPriority;
  std::unique_ptr<TConstraintList> FConstraints;
  std::unique_ptr<TUndoSingle> FInitialPctGreen;  // %
  std::unique_ptr<TUndoSingle> FInitialPctDead;  // %
  bool FImporting = false;
  std::unique_ptr<TLandPeriodListSet> FLandPeriods;
  std::unique_ptr<TUndoInteger> FReserved1;
  std::unique_ptr<TUndoInteger> FReserved2;
  std::unique_ptr<TModelPeriodList> FModelPeriods;
  std::unique_ptr<TModelPeriodList> FModelPeriods2;
  std::unique_ptr<TStockPeriodList> FStockPeriods;
  std::unique_ptr<TModelState> FModelState;
  std::unique_ptr<TOverseerBlockFields> FOverseer;
  float FTempMass = 0;  // kg DM/ha
  mutable std::unique_ptr<TPaddockList1> FPaddocksOld;  // unmade until asked for
  bool FArmed = false;  // a snapshot was taken: a list made from now on records its first change
  std::unique_ptr<TPaddockList> FPaddocks;
  std::unique_ptr<TBlockCoverEventList> FOldCovers;
};
