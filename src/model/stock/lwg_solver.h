#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// An explicit finite-difference solver for the drift and diffusion of a live-weight density on a fixed grid of
// points 0 .. NumGridPoints, with an adaptive time step (a MacCormack predictor and corrector for the drift, a central
// difference for the diffusion). Point -1 mirrors point 1. THist::Evolve loads a distribution into P, runs it and
// reads P back; dx is the distribution's bin width in kg, so alpha (kg/day) and beta (kg^2/day) act in kg.
class TLwgSolver {
public:
  // Grid arrays run from -1 to 501.
  class TGridArray {
  public:
    double& operator[](int AIndex) { return FValues[static_cast<size_t>(AIndex + 1)]; }
    double operator[](int AIndex) const { return FValues[static_cast<size_t>(AIndex + 1)]; }

  private:
    std::array<double, 503> FValues{};
  };

  static constexpr int GridPoints = 500;

  TLwgSolver(double ADays, double ALwg, double ABinSize);
  virtual ~TLwgSolver() = default;

  // Advances P by one accepted time step, halving dt until no point changes by more than Err relatively.
  virtual void Step();
  // Divides P[0 .. N] by its sum when that is above 0, and mirrors point 1 into -1.
  void Normalise();
  // Steps until ti reaches FDays: drift FLwg, diffusion (FLwg / 30)^2, the step limited for stability, and doubled
  // while the changes stay small.
  void Run();

  TGridArray SpatialGrid;
  double dx;
  double xmin = 0;
  int32_t NumGridPoints = GridPoints;
  double ti = 0;   // days
  double dt = 0.25;   // days
  double dt0 = 0.25;  // days
  int32_t NumIters = 1;
  TGridArray P;
  TGridArray PON;
  double FDays;
  double FLwg;  // kg/day
  TGridArray Temp;
  bool TimeStepTooBig = false;
  double dmax = 0;
  double Err = 5;
  double Emi = 0.5;
  double alpha = 0;  // kg/day
  double beta = 0;   // kg^2/day
  int32_t minbin = 0;

private:
  // One try at the step with the current dt; false when a point rejected it.
  bool TryStep();
};
