#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace {

using namespace Engine;

enum class Kind { Plain, Rare };

struct Item {
  int id = 7;
  KELVARO_RECORD(id)
};

struct Toy : Item {
  std::string title = "bola";
  float price = 0.1f;
  Kind kind = Kind::Rare;
  Item box;
  std::optional<std::set<std::string>> tags;
  std::map<int, bool> levels{{2, true}};
  Vec2 place{1, 2};
  DateTime day = *DateTime::Parse("2025-03-01");
  std::vector<Toy> parts;
  KELVARO_RECORD(Json::Base<Item>(this), Json::Named("name", title), price, kind, box, tags, levels, place, day, parts)
};

TEST(Json, WritesInOrderAndReadsBack) {
  EXPECT_EQ(Json::Write(Toy{}), R"({"id":7,"name":"bola","price":0.1,"kind":1,"box":{"id":7},"tags":null,)"
                                R"("levels":{"2":true},"place":{"x":1,"y":2},"day":"2025-03-01T00:00:00","parts":[]})");
  const Toy toy{.title = "\"pião\"\n", .tags = {{"a", "b"}}, .parts = {Toy{}}};
  EXPECT_EQ(Json::Write(Json::Read<Toy>(Json::Write(toy))), Json::Write(toy));
  EXPECT_EQ(Json::WriteArray("a\xff", 1, WHITE), "[\"a\uFFFD\",1,{\"r\":1,\"g\":1,\"b\":1,\"a\":1}]");
}

TEST(Json, MissingMembersAreZeroedOrKeepTheirDefaults) {
  const char* text = R"({"place":[3,4],"unknown":[{}]})";
  EXPECT_EQ(Json::Write(Json::Read<Toy>(text)),
            R"({"id":0,"name":"","price":0,"kind":0,"box":{"id":0},"tags":null,)"
            R"("levels":{},"place":{"x":3,"y":4},"day":"1970-01-01T00:00:00","parts":[]})");
  EXPECT_EQ(Json::Write(Json::ReadOver<Toy>(text)), Json::Write(Toy{.place = {3, 4}}));
}

TEST(Json, WhatDoesNotFitFailsTheRead) {
  for (const char* text :
       {"", "null", "[]", "{", R"({"id":"7"})", R"({"id":1.5})", R"({"id":4294967296})", R"({"price":1e300})",
        R"({"tags":[1]})", R"({"levels":{"x":true}})", R"({"day":"soon"})", "{\"name\":\"\xff\"}"}) {
    EXPECT_FALSE(Json::Read<Toy>(text)) << text;
  }
  std::string opening, closing;
  for (int i = 0; i < 100000; ++i) opening += R"({"parts":[)", closing += "]}";
  EXPECT_FALSE(Json::Read<Toy>(opening + closing));
}

enum class Weather { Sun, Rain };
std::span<const std::string_view> NamesOf(Weather) {
  static constexpr std::string_view NAMES[] = {"Sun", "Rain"};
  return NAMES;
}

struct Shape {
  virtual ~Shape() = default;
  virtual void ListMembers(Json::Archive& archive) = 0;
  static std::span<const Json::Kind<Shape>> Kinds();
};
struct Circle : Shape {
  int radius = 1;
  KELVARO_RECORD(radius)
};
struct Square : Shape {
  Weather side = Weather::Rain;
  KELVARO_RECORD(Json::ByName("side", side))
};
std::span<const Json::Kind<Shape>> Shape::Kinds() {
  static const Json::Kind<Shape> KINDS[] = {Json::KindOf<Shape, Circle>("My.Circle"),
                                            Json::KindOf<Shape, Square>("My.Square")};
  return KINDS;
}

struct Forecast {
  Weather today = Weather::Sun;
  std::vector<Weather> week{Weather::Rain};
  std::map<Weather, int> rain{{Weather::Sun, 0}, {Weather::Rain, 5}};
  std::vector<std::unique_ptr<Shape>> shapes;
  KELVARO_RECORD(Json::ByName("today", today), Json::ByName("week", week), Json::ByName("rain", rain), shapes)
};

TEST(Json, SpellsEnumerationsByNameAndTagsItemsWithTheirClass) {
  Forecast forecast;
  forecast.shapes.push_back(std::make_unique<Square>());
  forecast.shapes.push_back(std::make_unique<Circle>());
  const std::string text = Json::Write(forecast);
  EXPECT_EQ(text, R"({"today":"Sun","week":["Rain"],"rain":{"Sun":0,"Rain":5},)"
                  R"("shapes":[{"$type":"My.Square","side":"Rain"},{"$type":"My.Circle","radius":1}]})");
  EXPECT_EQ(Json::Write(Json::Read<Forecast>(text)), text);

  // A given map replaces the default one; a missing member keeps it.
  const auto read = Json::ReadOver<Forecast>(R"({"rain":{"Rain":2},"shapes":[{"$type":"My.Circle"}]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rain, (std::map<Weather, int>{{Weather::Rain, 2}}));
  EXPECT_EQ(read->week, std::vector{Weather::Rain});
  EXPECT_EQ(dynamic_cast<const Circle&>(*read->shapes.at(0)).radius, 1);

  for (const char* wrong : {R"({"today":"Snow"})", R"({"today":0})", R"({"week":["Sun","Hail"]})",
                            R"({"rain":{"Hail":1}})", R"({"shapes":[{"radius":2}]})",
                            R"({"shapes":[{"$type":"Circle"}]})", R"({"shapes":[{"$type":"My.Square","side":"x"}]})"}) {
    EXPECT_FALSE(Json::ReadOver<Forecast>(wrong)) << wrong;
  }
}

TEST(DateTime, ReadsIsoTextAndCountsAcrossTheCalendar) {
  const DateTime late = DateTime::Parse("2024-02-28T22:30:00.1234567-03:00").value();
  EXPECT_EQ(late.UnixMilliseconds(), 1709170200123);
  EXPECT_EQ(late.InOffset(0).ToString(), "2024-02-29T01:30:00.123Z");
  EXPECT_EQ(late.AddDays(2).Date().ToString(), "2024-03-01T00:00:00-03:00");
  for (const char* text : {"", "2025-02-29", "2025-00-01", "2025-03-01T24:00", "2025-03-01T10:00x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
