#pragma once

#include <cstdint>
#include <memory>

#include "model/stock/livestock_species.h"

class TAcquire;
class THerd;
class TLactation;
class TMobEvent;
class TMobHist;
class TShedMove;

// The stock of a mob during its run: the adults (a TMobHist), the unweaned young (a THerd), the pregnancy and
// lactation tallies and the head housed. It brings in what acquisitions add, applies housing moves and copies its
// distributions into each event before and after the run applies it. It owns its parts; made afresh for each run.
class TMobState {
public:
  explicit TMobState(TSpecies ASpecies);
  ~TMobState();
  TMobState(const TMobState&) = delete;
  TMobState& operator=(const TMobState&) = delete;

  TMobHist& GetMain() const { return *FMain; }
  THerd& GetOffspring() const { return *FOffspring; }
  TLactation& GetPreg() const { return *FPreg; }
  TLactation& GetLact() const { return *FLact; }
  TSpecies GetSpecies() const { return FSpecies; }
  // The head housed, never more than the adults: a larger stored value is lowered (and kept) when read.
  int32_t GetNumShed();
  void SetNumShed(int32_t AValue) { FNumShed = AValue; }
  // Young present.
  bool GetLactating() const;

  // Clears the adults, the young and both tallies; the head housed stay.
  void Clear();
  // Adds the adults, their wool, pregnancy and lactation and their young that the acquisition brings; nothing when
  // it brings no animals.
  void AcquireStock(TAcquire& AEvent);
  // Applies a housing move through the event's own housing step (which may rewrite a "set to" move).
  void ShedMoveStock(TShedMove& AEvent);
  // Copy the adults and young into the event's before (after) distributions and means.
  void SavePreEventData(TMobEvent& AEvent);
  void SavePostEventData(TMobEvent& AEvent);
  // SavePostEventData after an event that left the adults and young as SavePreEventData found them: the after
  // distributions and means become the before ones, which is what copying the stock again would give.
  void SaveUnchangedPostEventData(TMobEvent& AEvent);
  // Smooths the adults' distribution and the young's weights (seeded by ADay).
  void Smooth(int32_t ADay);

private:
  void SaveEventData(TMobEvent& AEvent, bool APost);

  std::unique_ptr<TMobHist> FMain;
  std::unique_ptr<THerd> FOffspring;
  std::unique_ptr<TLactation> FPreg;
  std::unique_ptr<TLactation> FLact;
  TSpecies FSpecies;
  int32_t FNumShed = 0;
};
