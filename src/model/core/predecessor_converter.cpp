/*
 * Keeps the one program-wide converter in a function-local static, created empty on first use,
 * whatever the start-up order.
 */
#include "model/core/predecessor_converter.h"

namespace {

TPredecessorConverter& Converter() {
  static TPredecessorConverter converter;
  return converter;
}

}  // namespace

const TPredecessorConverter& GetPredecessorConverter() { return Converter(); }

void SetPredecessorConverter(TPredecessorConverter AConverter) { Converter() = std::move(AConverter); }
