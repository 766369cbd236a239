#pragma once

#include "reports/summary/farm/fs_annual_block.h"

class TFarmContext;

// Block 4: conversion efficiency, gross income per kilogram of product and gross margin per kilogram of potential
// dry matter.
class TFSBlock4 : public TFSAnnualBlock {
public:
  void Build(bool AIsOffset, const TFarmContext* AContext);
};
