// Dates, and the device's wall clock. For the time that frames run on, see Time.h.
//
//   const bool isNew = Clock::Now() < DateTime::FromUnixMilliseconds(video.timestamp).AddDays(3);
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A date and time as a calendar and a clock on the wall show it.
struct CalendarTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// A moment, with the offset from UTC in which its calendar fields are told. One without an offset, such as
/// "2025-03-01T00:00:00", keeps its fields as they are and compares as if it were in UTC. The default is 1970-01-01.
class DateTime {
 public:
  /// Fields beyond their range carry over: month 13 is January of the next year.
  static DateTime FromCalendar(const CalendarTime& fields, std::optional<int> offsetMinutes = {});
  static DateTime FromUnixMilliseconds(int64_t milliseconds, std::optional<int> offsetMinutes = 0);
  /// Reads ISO 8601: a date; then maybe a time, with or without seconds and their fraction; then maybe "Z" or an
  /// offset.
  static std::optional<DateTime> Parse(std::string_view text);

  /// ISO 8601, as in "2025-03-15T10:00:00-03:00"; with milliseconds and an offset only if it has them.
  std::string ToString() const;

  CalendarTime Calendar() const;
  int Year() const { return Calendar().year; }
  int Month() const { return Calendar().month; }
  int Day() const { return Calendar().day; }
  /// 0 is Sunday.
  int DayOfWeek() const;
  int64_t UnixMilliseconds() const { return unixMilliseconds_; }
  std::optional<int> OffsetMinutes() const { return offsetMinutes_; }

  /// The start of the same day.
  DateTime Date() const;
  /// The same moment, told in another offset.
  DateTime InOffset(int minutes) const { return FromUnixMilliseconds(unixMilliseconds_, minutes); }
  /// The same calendar fields, with no offset.
  DateTime WithoutOffset() const { return FromCalendar(Calendar()); }
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  double SecondsSince(const DateTime& earlier) const;

  bool operator==(const DateTime& other) const { return unixMilliseconds_ == other.unixMilliseconds_; }
  auto operator<=>(const DateTime& other) const { return unixMilliseconds_ <=> other.unixMilliseconds_; }

 private:
  int64_t unixMilliseconds_ = 0;
  std::optional<int> offsetMinutes_;
};

namespace Clock {

/// In the device's own offset. Any thread may ask.
DateTime Now();
/// Sets the clock, which runs on from there: for tests and the driver, before or after the runtime starts.
void Set(const DateTime& now);

/// The runtime's step when time is stepped: from the first call on, the clock moves only by these, also while paused.
void Step(double seconds);

}  // namespace Clock
}  // namespace Engine
