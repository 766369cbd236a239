#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/stock/herd_cell.h"

class THist;

enum TDraftRule { drRandom, drLwtHi, drLwtLo, drAll };

// A mob's unweaned young as a list of cells, each a number of animals of one sex at one live weight (kg). The herd
// is created with a normal spread of weights, scaled when numbers change, smoothed as time passes and drafted by
// weight or at random. Every random choice reseeds the program-wide generator with a fixed value (or the day) and puts
// the earlier state back afterwards, so a run of the same farm gives the same herd every time. The herd owns its
// cells and the distribution GetAsHist returns.
class THerd {
public:
  THerd();
  ~THerd();
  THerd(const THerd&) = delete;
  THerd& operator=(const THerd&) = delete;

  int Count() const { return static_cast<int>(FCells.size()); }
  THerdCell* GetCell(int AIndex) const { return FCells.at(static_cast<size_t>(AIndex)).get(); }

  // A new cell at the end (or at AIndex), with a random number drawn below 2147483647 when asked.
  THerdCell* Add(bool AWithRandomNum);
  THerdCell* Insert(int AIndex, bool AWithRandomNum);
  void Clear() {
    FCells.clear();
    CellChanged();
  }
  void Assign(const THerd& AHerd);
  // Appends a copy of each of AHerd's cells.
  void Merge(const THerd& AHerd);
  // Appends a copy of ACell holding all but ANumber of its animals; ACell keeps ANumber.
  void SplitCell(THerdCell* ACell, int32_t ANumber);
  // By weight, then by random number (compared in single precision); otherwise the list order stays.
  void Sort();

  int32_t GetNumber(THerdState AState) const;
  float GetLwtMean(THerdState AState) const;
  // GetNumber and GetLwtMean of the males and of the females, from one walk of the cells.
  struct TSexTally {
    int32_t Number = 0;
    float LwtMean = 0;
  };
  struct TSexTallies {
    TSexTally Male;
    TSexTally Female;
  };
  TSexTallies GetSexTallies() const;
  // GetNumber, GetLwtMean and GetLwtCV of all the animals, from two walks of the cells.
  struct TAllTally {
    int32_t Number = 0;
    float LwtMean = 0;
    float LwtCV = 0;
  };
  TAllTally GetAllTally() const;
  float GetLwtSD(THerdState AState) const;
  float GetLwtCV(THerdState AState) const;
  // Females as a percentage of all animals; 0 when there are none.
  float PctFemale1() const;
  int32_t FlaggedNum() const;
  int32_t GetFlaggedNumMarked(bool AMarked) const;
  int32_t MarkedNum() const;
  // Flagged animals heavier (lighter) than AWeight; sorts the herd.
  int32_t NumberAbove(float AWeight);
  int32_t NumberBelow(float AWeight);
  // The herd's own distribution in 1 kg bins, filled from every cell (or the flagged ones).
  THist& GetAsHist(bool AFlaggedOnly);

  // Moves the matching cells so that their mean weight is AMean.
  void SetLwtMean(THerdState AState, float AMean);
  // About 30 cells holding ACount animals around AMean with coefficient of variation ACV (held to 0.01 .. 1).
  void SetNormal(float AMean, float ACV, int32_t ACount);
  void AddNormal(float AMean, float ACV, int32_t ACount, bool AFemale);
  // Scales the numbers to ANewTotal with random single-animal corrections, keeping the mean; an empty herd gets
  // half females and half males at ADefLwt. A herd whose cells are all marked is left as it is.
  void ScaleTo(int32_t ANewTotal, float ADefLwt);
  // Spreads the weights by a random step seeded with ADay, keeping each sex's mean.
  void Smooth(int32_t ADay);

  void UnflagAll();
  void UnmarkAll();
  void FlagByState(THerdState AState);
  void UnflagMarked();
  // A random flagged cell whose mark is AMarked, each animal about equally likely; nullptr when there is none.
  THerdCell* PickRandomCell(bool AMarked);
  // Marks (or unmarks) the AN heaviest (lightest) flagged animals, splitting a cell where needed.
  void MarkTop(int32_t AN, bool AMark);
  void MarkBottom(int32_t AN, bool AMark);
  // Marks ASell flagged animals by ARule, leaving the AKeep first in the rule's order. drAll with animals to keep is a
  // programming error (std::logic_error).
  void MarkForDrafting(int32_t AKeep, int32_t ASell, TDraftRule ARule);
  // A random draft of ASell animals shared between the sexes by the herd's percentage of females.
  void MarkForDrafting1(int32_t ASell);
  // Moves the marked cells, in order, out of this herd and into ASold (cleared first) when given.
  void DraftMarked(THerd* ASold);

  // A cell of the herd, or the list of cells, has changed: the answers kept from the cells are worked out again.
  void CellChanged() { ++FVersion; }

private:
  int32_t CountNumber(THerdState AState) const;
  float CountLwtMean(THerdState AState) const;
  TSexTallies CountSexTallies() const;
  TAllTally CountAllTally() const;
  // A run reads the young's numbers and weights again and again between changes: the answers for the whole herd are
  // kept with the version of the cells they were worked out from, each made on its first read.
  struct TKeptAnswers {
    uint64_t Version = UINT64_MAX;
    std::optional<int32_t> Number;
    std::optional<float> LwtMean;
    std::optional<TSexTallies> SexTallies;
    std::optional<TAllTally> AllTally;
  };
  TKeptAnswers& Kept() const;

  void MarkEnd(int32_t AN, bool AMark, bool ATop);
  bool HoldsAnimals() const { return GetNumber(hsAll) > 0; }

  std::vector<std::unique_ptr<THerdCell>> FCells;
  std::unique_ptr<THist> FHist;
  // The heights FHist was last built from (readers only read it), and the room GetAsHist gathers heights in.
  std::vector<std::pair<int32_t, float>> FHistHeights;
  std::vector<std::pair<int32_t, float>> FHeights;
  bool FHistFlaggedOnly = false;
  uint64_t FHistVersion = UINT64_MAX;  // the version FHist was last found to hold the cells of
  uint64_t FVersion = 0;  // counts every change of the cells
  mutable TKeptAnswers FKept;
};

inline void THerdCell::Changed() { FHerd->CellChanged(); }
