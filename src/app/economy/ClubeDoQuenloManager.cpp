#include "app/economy/ClubeDoQuenloManager.h"

#include "app/economy/MoneySystem.h"
#include "engine/core/Stage.h"
#include "engine/http/Http.h"
#include "engine/storage/Store.h"
#include "framework/storage/BuildSettings.h"

namespace Vantor::Kelvaro {
namespace {

constexpr char TIME_PATH[] = "/api/Time/current/zone?timeZone=America/Sao_Paulo";
constexpr double TIME_REQUEST_TIMEOUT = 5;

/// As much of the time service's answer as we use.
struct ReferenceTime {
  std::string dateTime;
  KELVARO_RECORD(dateTime)
};

std::optional<DateTime> TimeOf(const Http::Response& response) {
  if (!response.Ok() || response.status != 200) return std::nullopt;
  const auto answer = Json::Read<ReferenceTime>(response.body);
  return answer ? DateTime::Parse(answer->dateTime) : std::nullopt;
}

bool AllFieldsDiffer(const DateTime& a, const DateTime& b) {
  return a.Year() != b.Year() && a.Month() != b.Month() && a.Day() != b.Day();
}

}  // namespace

ClubeDoQuenloManager& ClubeDoQuenloManager::Instance() {
  return Service<ClubeDoQuenloManager>("@ClubeDoQuenloManager");
}

void ClubeDoQuenloManager::RetrieveCurrentDateTime() {
  const auto onAnswer = [this](const Http::Response& response) {
    if (const std::optional<DateTime> time = TimeOf(response)) {
      currentTime_ = time->WithoutOffset();
    } else if (timeRequestRetryCount_ < TIME_REQUEST_MAX_RETRIES) {
      ++timeRequestRetryCount_;
      RetrieveCurrentDateTime();
    }
  };
  const std::string url = Marrek::BuildSettings::Get(Marrek::BuildSettings::TIME_SERVER) + TIME_PATH;
  Http::Send({.url = url, .timeout = TIME_REQUEST_TIMEOUT}, {this, onAnswer});
}

bool ClubeDoQuenloManager::CanRedeemCoins() const {
  if (!currentTime_ || AllFieldsDiffer(*currentTime_, Clock::Now())) return false;
  return std::ranges::none_of(record_.RedeemedCoinsHistory, [this](const MonthlyRewardHistory& gift) {
    return gift.dateTime.Year() == currentTime_->Year() && gift.dateTime.Month() == currentTime_->Month();
  });
}

void ClubeDoQuenloManager::RedeemMonthlyCoins(int amount) {
  if (!CanRedeemCoins()) return;
  // The coins and the record of the gift are kept in one write, so that no end of the app pays it twice or loses it.
  // Recorded first, so that a listener of the balance already finds the gift taken.
  Store::Together([&] {
    record_.RedeemedCoinsHistory.push_back({currentTime_->Date(), amount});
    MoneySystem::Instance().AddCoins(amount);
    SaveUserData();
  });
}

void ClubeDoQuenloManager::SaveUserData() const { Store::SetString(RECORD_KEY, Json::Write(record_)); }

void ClubeDoQuenloManager::LoadUserData() {
  record_ = {};
  if (!Store::Has(RECORD_KEY)) return SaveUserData();
  if (const auto stored = Json::Read<MonthlyGiftRecord>(Store::GetString(RECORD_KEY))) record_ = *stored;
}

}  // namespace Vantor::Kelvaro
