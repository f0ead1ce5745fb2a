#pragma once

#include <string>

namespace wd::StringUtils {

/// Gold in the format "#,##0": 12000 reads "12,000" on every device.
std::string Currency(int amount);

/// These show the components of a time span, not totals: what does not fit the largest unit is dropped.
std::string ConvertSecondTo_D_H_M_S(float second);
std::string ConvertSecondTo_H_M_S(int second);
std::string ConvertSecondTo_M_S(int second);
std::string ConvertSecondTo_M_S_MS(float second);
/// 300 reads "00:05".
std::string ConvertSecondTo_M(float second);
std::string ConvertSecondTo_M_Single(float second);
std::string ConvertSecondTo_S(float second);

/// 15 random hexadecimal digits.
std::string GenerateUniqueId();

}  // namespace wd::StringUtils
