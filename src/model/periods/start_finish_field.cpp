/*
 * Keeps the start and finish values in one store that holds two plain floats at first and a
 * pointer to two sub-field nodes once something asks for them. The value methods go through the
 * total getters and setters, which pick the form in use by FEndsMade, so they work in both forms
 * without making nodes.
 */
#include "model/periods/start_finish_field.h"

#include <memory>
#include <utility>

TStartFinishField::~TStartFinishField() {
  // The union's destructor is empty, so the pointer must be destroyed here, and only when made:
  // before that the same bytes hold the two floats.
  if (FEndsMade) std::destroy_at(&FStore.Ends);
}

TStartFinishField::TEnds& TStartFinishField::Ends() const {
  if (!FEndsMade) {
    auto ends = std::make_unique<TEnds>(const_cast<TStartFinishField*>(this));
    ends->Start->SetPosition(ppStart);
    ends->Finish->SetPosition(ppFinish);
    // Both floats must be read before construct_at, which puts the pointer over them. Should
    // making the nodes throw, the store and flag are still as they were.
    ends->Start->SetTotal(FStore.Totals[0]);
    ends->Finish->SetTotal(FStore.Totals[1]);
    std::construct_at(&FStore.Ends, std::move(ends));
    FEndsMade = true;
  }
  return *FStore.Ends;
}

// As a sub-field works them out: its grazed area at its position and its denominators are asked of this field.
float TStartFinishField::GetStartPerGrazeHa() const {
  const double area = GetGrazeArea(ppStart);
  return area > 0 ? static_cast<float>(GetStartTotal() / area) : 0.0f;
}

float TStartFinishField::GetFinishPerGrazeHa() const {
  const double area = GetGrazeArea(ppFinish);
  return area > 0 ? static_cast<float>(GetFinishTotal() / area) : 0.0f;
}

float TStartFinishField::DailyPerHeadOf(float ATotal) const {
  // Divides by days times heads in one step: 600 over 10 days and 3 heads gives 20. No days or no
  // heads gives 0.
  const double denom = static_cast<double>(GetDays()) * GetDenom('H');
  return denom == 0 ? 0.0f : static_cast<float>(ATotal / denom);
}

float TStartFinishField::GetStartDailyPerHead() const { return DailyPerHeadOf(GetStartTotal()); }
float TStartFinishField::GetFinishDailyPerHead() const { return DailyPerHeadOf(GetFinishTotal()); }

void TStartFinishField::ClearEnds() {
  SetStartTotal(0);
  SetFinishTotal(0);
}

void TStartFinishField::CopyEndsFrom(const TStartFinishField& ASource) {
  SetStartTotal(ASource.GetStartTotal());
  SetFinishTotal(ASource.GetFinishTotal());
}

void TStartFinishField::ScaleEndsBy(float AFactor) {
  SetStartTotal(static_cast<float>(static_cast<double>(GetStartTotal()) * AFactor));
  SetFinishTotal(static_cast<float>(static_cast<double>(GetFinishTotal()) * AFactor));
}

void TStartFinishField::SetDays(float ADays) {
  TSimpleField::SetDays(ADays);
  // Nodes not yet made need nothing here. Made ones are no children of the field, so their days
  // are set by hand.
  if (!GetDaysHeldBelow() || !FEndsMade) return;
  FStore.Ends->Start->SetDays(ADays);
  FStore.Ends->Finish->SetDays(ADays);
}

bool TStartFinishField::StringByName(std::string_view APath, std::string& AOutput) const {
  // The field's own words are tried on the whole path first; only then is it split, so that
  // "Start.daily" asks the start sub-field for "daily".
  if (TSimpleField::StringByName(APath, AOutput)) return true;
  std::string_view first, rest;
  SplitString(APath, first, rest);
  if (node_text::SameText(first, "START")) return GetStart().StringByName(rest, AOutput);
  if (node_text::SameText(first, "FINISH")) return GetFinish().StringByName(rest, AOutput);
  return false;
}

void TStartFinishField::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                       bool AHelp) const {
  TSimpleField::ListAllColumns(AFile, APrefix, AFilter, AHelp);
  GetStart().ListAllColumns(AFile, APrefix + ".Start", AFilter, AHelp);
  GetFinish().ListAllColumns(AFile, APrefix + ".Finish", AFilter, AHelp);
}
