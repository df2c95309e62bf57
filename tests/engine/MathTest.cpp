#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Color, ReadsSixOrEightDigitsAndNothingElse) {
  EXPECT_EQ(Color::Parse("#7440e8")->ToHex(), "7440E8");
  EXPECT_EQ(Color::Parse("FF000000"), (Color{1, 0, 0, 0}));
  for (const char* text : {"", "FFF", "GG0000", "-12345", "FF00FF0"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Color, TurnsScreenValuesBackIntoLight) {
  // The straight part near black, the curve above it, and both ends; alpha is left alone.
  const Color linear = Color{0.04045f, 0.5f, 1, 0.3f}.Linear();
  EXPECT_NEAR(linear.r, 0.0031308f, 1e-6f);
  EXPECT_NEAR(linear.g, 0.2140411f, 1e-6f);
  EXPECT_FLOAT_EQ(linear.b, 1);
  EXPECT_FLOAT_EQ(linear.a, 0.3f);
  EXPECT_EQ(BLACK.Linear(), BLACK);
}

}  // namespace Engine
