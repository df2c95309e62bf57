#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Color, ReadsSixOrEightDigitsAndNothingElse) {
  EXPECT_EQ(Color::Parse("#7440e8")->ToHex(), "7440E8");
  EXPECT_EQ(Color::Parse("FF000000"), (Color{1, 0, 0, 0}));
  for (const char* text : {"", "FFF", "GG0000", "-12345", "FF00FF0"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

}  // namespace Engine
