/*
 * Checks the components that remove objects meant for another device or platform, along with the
 * storage limit, the fade and the helpers for numbers and colours. The scene tests build nodes and
 * let frames pass before they look, while the helpers are plain calls checked against tables.
 */
#include "engine/runtime/Device.h"
#include "engine/ui/Image.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/platform/Extensions.h"
#include "support/EngineTest.h"

namespace Vantor::Marrek {
namespace {

using namespace Devices;
using namespace Extensions;
using PlatformTest = Testing::EngineTest;

TEST_F(PlatformTest, ObjectsForOtherDevicesLeaveTheScene) {
  const auto forDevice = [](DeviceTypeComponent::DeviceEnum type, bool immediate) {
    return Build({}, "Device", [=](Node node) {
      auto& filter = node.Add<DeviceTypeComponent>();
      filter.deviceType = type;
      filter.destroyImmediate = immediate;
    });
  };
  using enum DeviceTypeComponent::DeviceEnum;
  // Only the phone matches the device. The tablet object is not removed at once, so it still
  // exists until frames have run, whereas the immediate one below is gone when Build returns.
  const Node phone = forDevice(Smartphone, true), tablet = forDevice(Tablet, false);
  const Node android = Node::Create("Android"), ios = Node::Create("iOS");
  android.Add<PlatformDependentComponent>();
  ios.Add<PlatformDependentComponent>().platfom = PlatformDependentComponent::PlatformEnum::iOS;
  EXPECT_FALSE(forDevice(Tablet, true));
  EXPECT_TRUE(tablet);
  Frames();
  EXPECT_TRUE(phone && android);
  EXPECT_FALSE(tablet || ios);

  // The limit is exclusive: exactly 100 free megabytes are too few, and 101 are enough.
  for (const int megabytes : {100, 101}) {
    Device::SetFreeMegabytes(megabytes);
    EXPECT_EQ(DeviceInfo::hasStorageForVideoDownload(), megabytes == 101);
  }
}

TEST_F(PlatformTest, AFadeKeepsThePresentColourUnlessGivenOne) {
  auto& image = Node::Create("Heart").Add<Image>();
  image.color = {1, 0, 0, 1};
  // With no colour given, the red stays and only the alpha moves, ending at 0.5.
  AlphaFade(image, 0, 0.5f, 0.2f);
  Step(0.5);
  EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
  // The given colour replaces the red, but its alpha of 0 does not count: the fade ends at 1.
  AlphaFade(image, 0, 1, 0, {0, 0, 1, 0});
  Frames(2);
  EXPECT_EQ(image.color, (Color{0, 0, 1, 1}));
}

TEST(ExtensionsTest, NumbersAndColoursAreReadAndWritten) {
  // Dots group the thousands and a comma marks the decimals, with no grouping under F. Halves
  // round away from zero, so 2.5 gives 3, and -0.2 loses its sign when it rounds to 0.
  const std::tuple<double, const char*, const char*> numbers[] = {
      {999, "N0", "999"}, {10000, "N0", "10.000"},       {-1234567.5, "N1", "-1.234.567,5"},
      {2.5, "N0", "3"},   {12345.678, "F2", "12345,68"}, {-0.2, "N0", "0"}};
  for (const auto& [value, format, text] : numbers) EXPECT_EQ(ValueFormat(value, format), text);

  // Three digits are doubled one by one, so F80 becomes FF8800. With eight digits the last two are
  // the alpha.
  EXPECT_EQ(GetColorFromHex("F80"), Color::Hex(0xFF8800));
  EXPECT_EQ(GetColorFromHex("ff880000"), Color::Hex(0xFF8800, 0));
  for (const char* other : {"", "red", "#FF8800", "12345"}) EXPECT_EQ(GetColorFromHex(other), CLEAR) << other;
}

}  // namespace
}  // namespace Vantor::Marrek
