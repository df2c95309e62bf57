/*
 * Turns calendar fields into Unix milliseconds and back, reads and writes them as ISO 8601, and
 * keeps a clock that can be set or stepped. Parsing runs a `Scanner` over the text, checks that
 * the date exists and hands the fields to `FromCalendar`, which ends in `FromUnixMilliseconds`,
 * where moments are clamped to their range. The clock follows the system until it is set or
 * stepped; its state is shared between threads under `clockMutex`.
 */
#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace Engine {
namespace {

namespace Chrono = std::chrono;

constexpr int64_t SECOND = 1000, MINUTE = 60 * SECOND, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
/// The years 1 to 9999, in Unix milliseconds. Holding moments to them keeps a wild timestamp from overflowing.
constexpr int64_t EARLIEST = -62135596800000 - DAY, LATEST = 253402300800000 + DAY;

/// Takes the pieces of a date off the front of a text.
struct Scanner {
  bool Skip(char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
  }

  bool AtDigit() const { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

  // Takes exactly `digits` digits. Too few or too high a number sets `failed` and scanning goes
  // on, so the caller checks once at the end.
  int Number(int digits, int highest) {
    int number = 0;
    for (; digits > 0 && AtDigit(); --digits, text.remove_prefix(1)) number = number * 10 + (text[0] - '0');
    if (digits > 0 || number > highest) failed = true;
    return number;
  }

  int NumberAfter(char separator, int highest) {
    if (!Skip(separator)) failed = true;
    return Number(2, highest);
  }

  void Time(CalendarTime& fields) {
    fields.hour = Number(2, 23);
    fields.minute = NumberAfter(':', 59);
    if (!Skip(':')) return;
    fields.second = Number(2, 59);
    if (!Skip('.')) return;
    if (!AtDigit()) failed = true;
    // ".5" gives 500. In ".1234" the weight has reached 0 by the fourth digit, so it is taken off
    // the text but adds nothing: 123, cut and not rounded.
    for (int weight = 100; AtDigit(); weight /= 10) fields.millisecond += weight * Number(1, 9);
  }

  std::optional<int> Offset() {
    if (Skip('Z')) return 0;
    const bool west = Skip('-');
    // No offset is not a failure. Anything else that stands here stays in the text, and `Parse`
    // refuses it as left over.
    if (!west && !Skip('+')) return std::nullopt;
    int minutes = Number(2, 23) * 60;
    // "-03:30", "-0330" and "-03" are all read. The sign is applied to the sum, so the first gives
    // -(180 + 30) = -210.
    if (Skip(':') || AtDigit()) minutes += Number(2, 59);
    return west ? -minutes : minutes;
  }

  std::string_view text;
  bool failed = false;
};

// The moment shifted by its offset, so that plain UTC arithmetic yields the local fields. It is
// good for reading fields, not for comparing moments.
Chrono::sys_time<Chrono::milliseconds> OnTheWall(const DateTime& time) {
  return Chrono::sys_time<Chrono::milliseconds>(
      Chrono::milliseconds(time.UnixMilliseconds() + time.OffsetMinutes().value_or(0) * MINUTE));
}

DateTime SystemNow() {
  const auto now = Chrono::system_clock::now();
  const std::time_t seconds = Chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DateTime::FromUnixMilliseconds(Chrono::floor<Chrono::milliseconds>(now.time_since_epoch()).count(),
                                        local.tm_gmtoff / 60);
}

/// The built-in time server reads the clock from its own threads.
std::mutex clockMutex;
/// What the clock was set to, and the system's time at that moment.
std::optional<DateTime> setTo;
DateTime setAt;
/// Seconds since then, once the clock is stepped.
std::optional<double> stepped;

// The caller must hold `clockMutex`. `Set` and `Step` use `SystemNow` rather than `Clock::Now`,
// which would lock it a second time.
DateTime ReadClock() {
  if (!setTo) return SystemNow();
  return setTo->AddSeconds(stepped ? *stepped : SystemNow().SecondsSince(setAt));
}

}  // namespace

DateTime DateTime::FromCalendar(const CalendarTime& fields, std::optional<int> offsetMinutes) {
  const Chrono::year_month month = Chrono::year(fields.year) / Chrono::January + Chrono::months(fields.month - 1);
  // The day is added as a plain count to the first of the month, so January 32 becomes February 1.
  const int64_t days = Chrono::sys_days(month / 1).time_since_epoch().count() + fields.day - 1;
  // Fields are local, so the offset is taken away to reach UTC: 10:00 at -180 becomes 13:00.
  const int64_t minutes = fields.minute - offsetMinutes.value_or(0);
  return FromUnixMilliseconds(
      days * DAY + fields.hour * HOUR + minutes * MINUTE + fields.second * SECOND + fields.millisecond, offsetMinutes);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, std::optional<int> offsetMinutes) {
  DateTime time;
  time.unixMilliseconds_ = std::clamp(milliseconds, EARLIEST, LATEST);
  time.offsetMinutes_ = offsetMinutes;
  return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{text};
  // Braces evaluate their items from left to right, which the scanner relies on; the arguments of
  // an ordinary call have no such order.
  CalendarTime fields{scanner.Number(4, 9999), scanner.NumberAfter('-', 12), scanner.NumberAfter('-', 31)};
  std::optional<int> offset;
  if (scanner.Skip('T') || scanner.Skip(' ')) {
    scanner.Time(fields);
    offset = scanner.Offset();
  }
  // Without this check February 30 would carry over into March.
  const bool exists = fields.year > 0 && (Chrono::year(fields.year) / fields.month / fields.day).ok();
  if (scanner.failed || !scanner.text.empty() || !exists) return std::nullopt;
  return FromCalendar(fields, offset);
}

std::string DateTime::ToString() const {
  const CalendarTime c = Calendar();
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
  if (c.millisecond != 0) text += fmt::format(".{:03}", c.millisecond);
  if (!offsetMinutes_) return text;
  if (*offsetMinutes_ == 0) return text + "Z";
  // The sign is written apart, so that -30 becomes "-00:30"; 0 hours could not show it.
  const int minutes = std::abs(*offsetMinutes_);
  return text + fmt::format("{}{:02}:{:02}", *offsetMinutes_ < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

CalendarTime DateTime::Calendar() const {
  const auto wall = OnTheWall(*this);
  // Rounds down also before 1970, so the time of day is never negative: -1 ms is 23:59:59.999 on
  // December 31, 1969.
  const auto midnight = Chrono::floor<Chrono::days>(wall);
  const Chrono::year_month_day date(midnight);
  const int64_t time = (wall - midnight).count();
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time / HOUR),
          .minute = static_cast<int>(time % HOUR / MINUTE),
          .second = static_cast<int>(time % MINUTE / SECOND),
          .millisecond = static_cast<int>(time % SECOND)};
}

int DateTime::DayOfWeek() const { return Chrono::weekday(Chrono::floor<Chrono::days>(OnTheWall(*this))).c_encoding(); }

DateTime DateTime::Date() const {
  const CalendarTime fields = Calendar();
  return FromCalendar({fields.year, fields.month, fields.day}, offsetMinutes_);
}

DateTime DateTime::AddSeconds(double seconds) const {
  return FromUnixMilliseconds(unixMilliseconds_ + std::llround(seconds * SECOND), offsetMinutes_);
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * static_cast<double>(DAY) / SECOND); }

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(unixMilliseconds_ - earlier.unixMilliseconds_) / SECOND;
}

DateTime Clock::Now() {
  const std::lock_guard lock(clockMutex);
  return ReadClock();
}

void Clock::Set(const DateTime& now) {
  const std::lock_guard lock(clockMutex);
  setTo = now;
  setAt = SystemNow();
  // A stepped clock stays stepped, and counts anew from the time just set.
  if (stepped) stepped = 0;
}

void Clock::Step(double seconds) {
  const std::lock_guard lock(clockMutex);
  if (!setTo) setTo = SystemNow();
  // Steps are summed as seconds and rounded to milliseconds only when read. Sixty steps of 1/60
  // make 1 second; rounded one by one to 17 ms they would make 1.02.
  stepped = stepped.value_or(0) + seconds;
}

}  // namespace Engine
