/*
 * Keeps twelve monthly head counts, month 1 at array index 0, and averages them over the whole
 * year: 120 head in six months gives 60.
 */
#include "export/overseer/overseer_stock_rec_class.h"

int32_t TOverseerStockRecClass::GetNumber(int AMonth) const {
  return AMonth >= 1 && AMonth <= 12 ? FNumbers[static_cast<size_t>(AMonth - 1)] : 0;
}

void TOverseerStockRecClass::SetNumber(int AMonth, int32_t ACount) {
  if (AMonth >= 1 && AMonth <= 12) FNumbers[static_cast<size_t>(AMonth - 1)] = ACount;
}

double TOverseerStockRecClass::AvgNumber() const {
  double sum = 0;
  for (int32_t n : FNumbers) sum += n;
  return sum / 12;
}
