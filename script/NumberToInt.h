// Truncation of a script number toward zero that is defined for every double: values beyond
// the int range saturate and NaN gives 0, so no script can make the conversion undefined.
#pragma once

#include <cmath>
#include <cstdint>

inline int32_t NumberToInt(double number) {
  if (std::isnan(number)) return 0;
  if (number >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  if (number <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  return static_cast<int32_t>(number);
}
