#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/land/block_list.h"
#include "model/land/target_cover_query.h"

class TCrop;
class TMonthlySingle;
class TPaddock;
class TPastoralBlock;

// The pastoral blocks of a plan (TPastoralBlock items owned by the list): through it the plan, the models, the
// planning grid and the importers reach the blocks as one farm. New blocks are named "Block", "Block 2", ...
//
// Farm-wide starting values are means over the blocks weighted by each block's pasture area (ha) in the first month
// of the display range, read from the block's all-units land periods (which fills them); the list remembers the
// farm-wide initial cover last set (kg DM/ha) for the blocks added later. Older files also carry actual end-of-month
// covers, which the list holds (ActualEndCoverTmp) until the plan turns them into points of its cover log
// (ConvertCovers). The list answers the old targets' conversion (TTargetCoverQuery).
//
// Legacy stream: the items; then, for files of 6112-6135, twelve singles (calendar months January to December, set
// on the first twelve run months), for files of 6136-6383 the series' own stream; the series is written only while a
// farm is saved in the 6.3.71 layout. Tagged and JSON forms are the list's own.
class TPastoralBlockList : public TBlockList, public TTargetCoverQuery {
  UNDO_CLASS(TPastoralBlockList, TBlockList)
public:
  explicit TPastoralBlockList(TUndoObject* AParent);
  ~TPastoralBlockList() override;

  TPastoralBlock* GetBlock(int AIndex) const;
  // The first block named exactly AName; nullptr if none.
  using TStoreList::FindByName;
  TPastoralBlock* FindByName(std::string_view AName) const;
  // The blocks whose type is pastoral (all of this list's).
  int GetPastoralCount() const;
  TPastoralBlock* GetPastoralBlock(int AIndex) const;
  TMonthlySingle& GetActualEndCoverTmp() const { return *FActualEndCoverTmp; }

  // Remembers the farm-wide initial cover, adds a block named from "Block", gives every block that cover, marks the
  // plan's cover log for rebuilding and announces the change. While the list is read, only adds the block.
  TUndoObject* AddItem() override;
  // Clears the plan's master paddocks' references to the block and marks the plan's cover log, then deletes it.
  void DeleteItem(int AIndex) override;

  void TouchAll();
  // Every block's TouchAllButLand.
  void TouchAllButLand();
  void RefreshSets();
  void ResolvePastureTypes();
  void MoveYear(int AYears);
  void DropAfter(int ACode);
  void DropBefore(int ACode);
  // The actual end covers read from older files become the masses of the plan's cover points on the last day of
  // their month part (codes above 99999, values above 0).
  void ConvertCovers();

  // Areas (ha) of the blocks starting in unit AUnit, every block for a negative unit.
  float GetAreaPlus(int AUnit) const { return GetArea(AUnit); }
  // "0.0 ha" below 10 and not 0, else "0 ha".
  std::string GetAreaAsString(int AUnit) const;

  // Weighted farm-wide starting state (see the class comment): control 0-1 (1 without weight), percents (0 without
  // weight), cover kg DM/ha (the value last set while the list is empty; without weight the first block's for two
  // or more blocks, 0 for one).
  float GetInitialControl() const;
  float GetInitialPctGreen() const;
  float GetInitialPctDead() const;
  float GetInitialPctStem() const { return 100 - (GetInitialPctGreen() + GetInitialPctDead()); }
  float GetInitialCover() const override;
  // Spread one value over every block, unless it is within a small tolerance of the farm-wide value (0.0005, 0.05,
  // 0.05, 0.5); on an empty list only a change is announced (the cover is remembered).
  void SetInitialControl(float AValue);
  void SetInitialPctGreen(float AValue);
  void SetInitialPctDead(float AValue);
  void SetInitialCover(float AValue);

  // What the pasture model asks on day ADay. The control percent: the pasture-weighted mean of the blocks' control
  // percents at ACover, not above APct. The crop factor: the area-weighted growth over the uncropped-area-weighted
  // growth (1 for fewer than two blocks or when either mean is undefined).
  float GetControlPct(int ADay, float ACover, float APct) const;
  float GetCropFactor(int ADay) const;
  // The pasture-weighted utilisation of month ACode (0 without weight).
  float GetAvgUtil(int ACode) const;
  // The area-weighted controlled pasture quality of month ACode, part APart (MJ ME/kg DM); 10.8 without area. It
  // depends on the calendar month and the part alone; inside a TQualityScope each is summed once.
  float GetControlledQuality(int ACode, int APart) const;

  // Keeps the controlled qualities for its length: the stock fills of a model run ask for one with every mob period,
  // and each answer is a sum over all blocks. Nothing edits the blocks (areas, pasture types, the list itself) or the
  // pasture types' targets and qualities while a run fills its lists, so no notice clears the kept answers: they are
  // dropped when the outermost scope ends, and a fill after an edit sums again. Scopes nest.
  class TQualityScope {
  public:
    explicit TQualityScope(const TPastoralBlockList& AList);
    ~TQualityScope();
    TQualityScope(const TQualityScope&) = delete;
    TQualityScope& operator=(const TQualityScope&) = delete;

  private:
    const TPastoralBlockList& FList;
  };
  // The plan's recorded cover at the end of the month part when above 0, else the plan's modelled finish cover.
  float GetDisplayEndCover(int ACode, int APart) const;
  float GetEndCover(int AMonthCode) const override { return GetDisplayEndCover(AMonthCode, 0); }

  // Crops, counted block by block; nullptr beyond the end.
  bool GetAnyCrops() const;
  int GetCropCount() const;
  TCrop* GetCrop(int AIndex) const;
  int GetVisibleCropCount() const;
  TCrop* GetVisibleCrop(int AIndex) const;
  // Utilised dry matter (kg) of the conserved-feed crops whose last day falls in month ACode.
  float GetConsDM(int ACode) const;
  float GetConsValue() const;
  float GetForageValue() const;
  float GetGrainValue() const;
  float GetNCost() const;

  // Nitrogen of month ACode as the plan's all-units land data holds it: area (ha), rate (kg N/ha) and response
  // (kg DM/kg N), 0 where undefined. Setting the area replaces the month's applications with one per block dated
  // on the month's first day, sharing the area (at most the plan's pasture area) by the blocks' pasture areas and
  // keeping the month's rate and response; a rate of 0 removes the month's nitrogen.
  float GetMonthlyNArea(int ACode) const;
  float GetMonthlyNRate(int ACode) const;
  float GetMonthlyNResp(int ACode) const;
  void SetMonthlyNArea(int ACode, float AValue);
  void SetMonthlyNRate(int ACode, float AValue);
  void SetMonthlyNResp(int ACode, float AValue);

  // Paddocks: unique names ("Top", "Top (2)", ... in block order) and look-ups.
  void BuildUniquePaddockNames();
  int PaddocksWithThisUniqueName(std::string_view AName) const;
  TPaddock* PaddockByUniqueName(std::string_view AName) const;
  // The first paddock of a block, else of the plan's own paddocks, whose identifier under AKey is AValue.
  TPaddock* PaddockByID(std::string_view AKey, std::string_view AValue) const;
  TPaddock* PaddockByNumber(int ANumber) const;

  // Whether some block's log has a point with mass above 0 on ADay; whether some block's log gives a mass above 0
  // on ADay; whether every block's log gives a mass other than 0 (true for no blocks).
  bool GetAnyBlockCoversOn(int ADay) const;
  bool GetAnyCoversOn(int ADay) const;
  bool GetAllCoversOn(int ADay) const;

  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // Each stored block is made without the default old-style paddocks when its form holds that list, which replaces
  // them; it ends as a new block read.
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  // A block's pasture area (ha) in the whole month ACode of its all-units land periods; 0 without them.
  double PastureAreaIn(TPastoralBlock& ABlock, int ACode) const;
  // The month whose areas weight the farm-wide starting values: the first display month when the run holds it, else
  // the run's first month (a month outside the run has no land data); 0 without a calendar or run.
  int WeightMonthCode() const;
  // The weighted mean of AValue over the blocks; false when the weights sum to 0.
  template <class TValue>
  bool WeightedMean(TValue AValue, double& AMean) const;
  // Gives every block a farm-wide value through ASet, unless it lies within ATolerance of AGet(); on an empty list
  // only announces a change.
  template <class TGet, class TSet>
  void SpreadInitial(float AValue, double ATolerance, TGet AGet, TSet ASet);
  void DeleteNitrogenOf(int ACode);

  float SumControlledQuality(int AMonth, int APart) const;

  // The controlled qualities kept inside a TQualityScope, by calendar month 1-12 and part 0-3 (NaN: not yet summed).
  struct TKeptQualities {
    float Value[12][4];
  };
  mutable std::unique_ptr<TKeptQualities> FKeptQualities;
  mutable int FQualityScopes = 0;
  bool FReading = false;
  float FInitialCover = 0;  // kg DM/ha, not stored
  std::unique_ptr<TMonthlySingle> FActualEndCoverTmp;  // kg DM/ha
};
