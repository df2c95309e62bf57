/*
 * Opens the share and permission sheets and asks for a push token, checking what the user sees and
 * what lands on disk. The fixture points HOME at a temporary folder, so that pictures are saved
 * there and not in the real home. Sheets get half a second to open before they are examined.
 */
#include "DeviceTest.h"
#include "app/bridges/CloudMessaging.h"
#include "app/bridges/NativePlugin.h"
#include "engine/core/Clock.h"

namespace Vantor::Plugin {
namespace {

class SheetsTest : public DeviceTest {
 protected:
  // The constructor runs before SetUp, so the variables are in place when the engine starts; the
  // member home already exists in its body. Inherited XDG variables could lead away from the
  // folders below it.
  SheetsTest() {
    setenv("HOME", home.Path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
  }

  void Share() {
    AndroidPlugin::ShareAvatarImage();
    Step(0.5);
    ASSERT_EQ(Overlay::Name(), "share");
  }

  void AskPermission() {
    AndroidPlugin::RequestNotificationPermission();
    Step(0.5);
  }

  Testing::TempDir home;
};

TEST_F(SheetsTest, SharingShowsThePictureAndKeepsEveryCopy) {
  const Color red(1, 0, 0);
  Pixels picture(1, 1);
  picture.Set(0, 0, red);
  Files::Write(FileHelper::GetFilePathFromDownloads("Avatar.png"), picture.EncodePng());
  Files::Write(home.Path() / ".config/user-dirs.dirs", "# Folders\nXDG_PICTURES_DIR=\"$HOME/Imagens\"\n");

  for (int time = 0; time < 3; ++time) {
    Share();
    EXPECT_TRUE(Shows("Imagem guardada!"));
    // They could cover the point whose color is read next.
    Find("Sparkles").SetActive(false);
    EXPECT_THAT(ColorAt(LocalToScreen(Find("Picture"))), Testing::LooksLike(red));
    Tap(Find("OkButton"));
    ASSERT_TRUE(Closes());
    Clock::Set(DateTime());  // So that two copies want the same name.
  }
  std::vector<std::string> copies;
  for (const auto& file : std::filesystem::directory_iterator(home.Path() / "Imagens/Kelvaro")) {
    copies.push_back(Files::Read(file.path()).value());
  }
  // A directory is listed in no fixed order, which does not matter here, as all three copies must
  // equal the same bytes.
  EXPECT_EQ(copies, std::vector(3, picture.EncodePng()));
}

TEST_F(SheetsTest, AMissingPictureIsNotCalledSaved) {
  Share();
  EXPECT_TRUE(Shows("Ops!"));
  Press(Key::Back);
  EXPECT_TRUE(Closes());
}

TEST_F(SheetsTest, ThePermissionIsAskedUntilItIsGiven) {
  for (const std::string answer : {"DenyButton", "", "AllowButton"}) {
    AskPermission();
    ASSERT_EQ(Overlay::Name(), "permission");
    // The empty entry means leaving with the Back key, after which the question must come again,
    // as after a refusal.
    answer.empty() ? Press(Key::Back) : Tap(Find(answer));
    ASSERT_TRUE(Closes());
  }
  AskPermission();
  EXPECT_EQ(Overlay::Name(), "");
}

TEST_F(SheetsTest, PushMessagingGetsAToken) {
  auto& messaging = Kelvaro::CloudMessaging::Instance();
  std::string token;
  // Connected before Init, so that the token cannot go by unheard.
  Kelvaro::NativePlugin::onPushToken.Connect(messaging, [&](const std::string& given) { token = given; });
  messaging.Init();
  Frames();
  EXPECT_TRUE(messaging.isMessagingReady);
  EXPECT_FALSE(token.empty());
}

}  // namespace
}  // namespace Vantor::Plugin
