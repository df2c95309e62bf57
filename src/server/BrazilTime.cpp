/*
 * Formats one moment as the JSON of the time service, in Brazilian local time. The fields are all
 * taken from the same whole second and its milliseconds, so they agree with each other.
 */
#include "server/BrazilTime.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

namespace Server {

std::string DescribeBrazilTime(std::chrono::system_clock::time_point moment) {
  using namespace std::chrono;
  constexpr int FIRST_YEAR = 1900;
  // Rounding down keeps `rest` within 0 to 999 even before 1970: -0.25 s gives second -1 and 750
  // ms.
  const auto second = floor<seconds>(moment);
  const auto rest = floor<milliseconds>(moment - second).count();
  // Moving the moment back three hours lets the UTC conversion yield local time: 01:30 on 2 March
  // becomes 22:30 on 1 March.
  const std::tm local = fmt::gmtime(system_clock::to_time_t(second - BRAZIL_BEHIND_UTC));
  return nlohmann::ordered_json{{"year", FIRST_YEAR + local.tm_year},
                                {"month", local.tm_mon + 1},
                                {"day", local.tm_mday},
                                {"hour", local.tm_hour},
                                {"minute", local.tm_min},
                                {"seconds", local.tm_sec},
                                {"milliSeconds", rest},
                                {"dateTime", fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}", local, rest)},
                                {"date", fmt::format("{:%m/%d/%Y}", local)},
                                {"time", fmt::format("{:%H:%M}", local)},
                                {"timeZone", BRAZIL_ZONE},
                                {"dayOfWeek", fmt::format("{:%A}", local)},
                                {"dstActive", false}}
      .dump();
}

}  // namespace Server
