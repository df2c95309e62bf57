#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Server {

constexpr std::string_view BRAZIL_ZONE = "America/Sao_Paulo";
/// São Paulo has had no summer time since 2019.
constexpr std::chrono::hours BRAZIL_BEHIND_UTC{3};

/// The time service's JSON answer for that moment.
std::string DescribeBrazilTime(std::chrono::system_clock::time_point moment);

}  // namespace Server
