/*
 * Run sets the drift and diffusion rates and caps dt, Step retries TryStep at half the dt until a
 * try is accepted, and the accepted PON is copied into P and rescaled to sum to 1. P must be
 * loaded before Run.
 */
#include "model/stock/lwg_solver.h"

#include <algorithm>
#include <cmath>

TLwgSolver::TLwgSolver(double ADays, double ALwg, double ABinSize) : dx(ABinSize), FDays(ADays), FLwg(ALwg) {
  for (int k = -1; k <= NumGridPoints + 1; ++k) SpatialGrid[k] = k;
}

void TLwgSolver::Normalise() {
  double sum = 0;
  for (int k = 0; k <= NumGridPoints; ++k) sum += P[k];
  if (sum > 0)
    for (int k = 0; k <= NumGridPoints; ++k) P[k] /= sum;
  P[-1] = P[1];
}

bool TLwgSolver::TryStep() {
  const int n = NumGridPoints;
  const double a = (alpha / 2) * (dt / dx);
  const double b = beta * (dt / dx) / dx;
  for (int k = 0; k <= n; ++k) Temp[k] = P[k] - a * (P[k + 1] - P[k - 1]);
  Temp[-1] = Temp[1];
  for (int k = 0; k <= n; ++k) {
    const double before = k == 0 ? Temp[-1] : P[k - 1];
    double value = P[k] - a * (Temp[k + 1] - Temp[k - 1]) + b * (P[k + 1] - 2 * P[k] + before);
    if (value < 0.0001) value = 0;
    PON[k] = value;
    // Points at or below 0.00001 are not judged, since dividing by a density near zero would
    // reject steps over nothing.
    if (P[k] > 0.00001) {
      const double change = std::fabs(value - P[k]) / P[k];
      if (change > Err) {
        TimeStepTooBig = true;
        return false;
      }
      dmax = std::max(dmax, change);
    }
  }
  PON[-1] = PON[1];
  return true;
}

void TLwgSolver::Step() {
  TimeStepTooBig = false;
  dmax = 0;
  Err = 5;
  Emi = 0.5;
  ti += dt;
  while (!TryStep()) {
    dt /= 2;
    for (int k = -1; k <= NumGridPoints; ++k) PON[k] = P[k];
    TimeStepTooBig = false;
  }
  for (int k = 0; k <= NumGridPoints; ++k) P[k] = PON[k];
  P[-1] = P[1];
  Normalise();
}

void TLwgSolver::Run() {
  ti = 0;
  do {
    alpha = FLwg;
    beta = (FLwg / 30) * (FLwg / 30);
    // The cap lets drift cross at most one bin per step: with dx 5 and FLwg 1 the limits are 5 and
    // 11250 days, so dt stays 0.25.
    const double c = std::min(dx / alpha, dx * dx / (2 * beta));
    if (c < dt) dt = dt0 = c;
    Step();
    if (dmax < Emi && dt < dt0) dt = 2 * dt;
  } while (ti < FDays);
}
