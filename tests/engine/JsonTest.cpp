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
