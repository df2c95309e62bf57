/*
 * Drives single services of the app by hand: dialogs, adverts, a download, the plug-in's bridge,
 * colour listings and screenshots. The components do not call one another, and what they find goes
 * to the screen, a label, the log or a file. Two of them take time: the screenshot run is a
 * routine that pauses between steps and encodes on another thread, and the catalogue test hears of
 * its download through callbacks and needs the file before it can call the bridge.
 */
#include "home/dev/TestScenes.h"

#include <cstdlib>
#include <fstream>

#include "app/bridges/AdmobController.h"
#include "app/bridges/AndroidPlugin.h"
#include "app/tables/Constants.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/Pixels.h"
#include "engine/render/Screen.h"
#include "engine/render3d/Model.h"
#include "engine/runtime/Device.h"
#include "engine/ui/Button.h"
#include "framework/content/DownloadQueue.h"
#include "framework/navigation/Navigator.h"
#include "framework/storage/BuildSettings.h"
#include "framework/storage/FileHelper.h"
#include "framework/storage/MarrekConstants.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/gates/MathParentalControl.h"
#include "framework/ui/layout/LocalImageProvider.h"

using namespace Vantor;
using namespace Vantor::Kelvaro;

namespace {

namespace Files = Marrek::Files::FileHelper;

/// The advert units of the test screen.
std::string Unit(const char* setting) { return Marrek::BuildSettings::Get(setting); }
// These are names of build settings, not the units themselves; Unit looks the value up at each
// call.
constexpr char SLIME_INTERSTITIAL[] = "adSlimeInterstitial", PLAYER_INTERSTITIAL[] = "adPlayerInterstitial",
               SLIME_REWARDED[] = "adSlimeReplayRewarded", NATAL_REWARDED[] = "adChristmasRewarded";
constexpr char PRODUCT_NAME[] = "Kelvaro";

/// Every material of the model once, in the order of its meshes: a baked model keeps what was one surface of several
/// materials as parts of its own.
std::vector<std::shared_ptr<MeshMaterial>> MaterialsOf(const Model& model) {
  std::vector<std::shared_ptr<MeshMaterial>> materials;
  for (const auto& slots : model.materials) {
    for (const auto& material : slots) {
      // Compares pointers, not colours: a material shared by two meshes is listed once, while two
      // separate materials of the same colour both stay.
      if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
    }
  }
  return materials;
}

}  // namespace

void AlertTest::OnStart() {
  Marrek::BaseUI::AlertDialog::Show("Teste", "Mensagem de teste que pode conter muitas linhas", "YEAH", {}, "HELL NO!",
                                    {}, Marrek::BaseUI::DialogType::ConfirmCancel);
}

// A key whose model does not load is left out of the text, so there can be fewer lines than
// templates.
std::string GetAllColors::LogAllMaterials() const {
  std::string text;
  for (const std::string& key : templates) {
    const std::shared_ptr<const Model> model = Model::Load(key);
    if (!model) continue;
    // Keeps what follows the last slash: in "Models/Toolbox" the slash is at 6, so the name starts
    // at 7 and is "Toolbox". Without a slash, npos + 1 wraps to 0 and the whole key is kept.
    const std::string name = key.substr(key.rfind('/') + 1);
    text += fmt::format("(\"name\":\"{}\",\"materials\":[", name);
    for (const auto& material : MaterialsOf(*model)) {
      const Color linear = material->color.Linear();
      text += fmt::format("[{}, {}, {}], ", linear.r, linear.g, linear.b);
    }
    text += "])\n";
  }
  Log::Info("{}", text);
  return text;
}

void ResetScene::Reset() { Marrek::Navigation::Navigator::ReloadScene(); }

// The button must be on the same object as this component.
void ResetScene::OnWake() { Object().Get<Button>()->onClick.Connect(this, &ResetScene::Reset); }

void HiResScreenShots::ScreenShotItems() { StartRoutine(Shoot()); }

Routine HiResScreenShots::Shoot() {
  Log::Info("Starting...");
  // Everything is hidden first, so that each picture holds one item alone.
  for (Node item : items) item.SetActive(false);
  for (Node item : items) {
    Log::Info("STARTED: {}", item.Name());
    // The pauses let the screen change before the capture and again after it. They add up to 1.6
    // seconds an item, so ten items take at least 16 seconds.
    co_await Seconds(0.2f);
    item.SetActive(true);
    co_await Seconds(0.2f);
    // Without a folder no later picture could be saved either, so the run ends here, with the
    // current item still shown.
    if (!SaveScreenshotToDocuments(item.Name())) co_return;
    co_await Seconds(1);
    item.SetActive(false);
    co_await Seconds(0.2f);
    Log::Info("FINISHED: {}", item.Name());
  }
  Log::Info("Ending...");
}

bool HiResScreenShots::SaveScreenshotToDocuments(const std::string& name) {
  // HOME may be unset, and a path cannot be built from a null pointer; the folder then lies under
  // the working directory.
  const char* home = std::getenv("HOME");
  const std::filesystem::path folder =
      std::filesystem::path(home ? home : ".") / "Documents" / PRODUCT_NAME / directoryName;
  // With an error code the call reports a failure instead of throwing. A folder that exists
  // already is no failure.
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (failed) {
    Log::Warning("Cannot make the screenshot folder {}: {}", folder.string(), failed.message());
    return false;
  }
  // Waits for the picture before, so that one write runs at a time, and rethrows what that write
  // threw. The first call has no future yet, and get() needs a valid one.
  if (writing_.valid()) writing_.get();
  // The capture is made here on the calling thread, while the item is still shown; only encoding
  // and writing run aside. The lambda owns the picture and the path, so it does not touch the
  // component. An item named "Hat" ends up in Documents/Kelvaro/Screenshots/Hat.png, replacing an
  // older file of that name.
  writing_ = std::async(std::launch::async, [picture = Screen::Capture(), file = folder / (name + ".png")] {
    std::ofstream(file, std::ios::binary) << picture.EncodePng();
  });
  return true;
}

void MessageTesterObject::LoadSlimeInterstitial() { AndroidPlugin::LoadInterstitial(Unit(SLIME_INTERSTITIAL)); }
void MessageTesterObject::LoadPlayerInterstitial() { AndroidPlugin::LoadInterstitial(Unit(PLAYER_INTERSTITIAL)); }
// ShowSlimeReplayRewarded passes the same "test1", so the two must be changed together.
void MessageTesterObject::LoadSlimeRewarded() { AndroidPlugin::LoadRewarded(Unit(SLIME_REWARDED), "test1"); }

void MessageTesterObject::ShowPlayerInterstitial() {
  AdmobController::Instance().ShowInterstitial(Unit(PLAYER_INTERSTITIAL));
}

void MessageTesterObject::ShowSlimeInterstitial() {
  AdmobController::Instance().ShowInterstitial(Unit(SLIME_INTERSTITIAL));
}

void MessageTesterObject::ShowSlimeReplayRewarded() { AndroidPlugin::ShowRewarded(Unit(SLIME_REWARDED), "test1"); }
void MessageTesterObject::ShowNatal() { AndroidPlugin::ShowRewarded(Unit(NATAL_REWARDED), "test2"); }

// Adds a line to the label of the tester that woke last, which keeps the earlier answers readable.
void MessageTesterObject::UpdateHasRewardedAd(const std::string& line) { Instance->text->text += "\n" + line; }

void MessageTesterObject::OnDestroy() {
  // The plug-in keeps how the last advert ended; a new bridge object clears that.
  Device::onCall.Emit("resetAdReward", "[]");
}

void ParentalTest::OnStart() {
  Marrek::ParentalControl::MathParentalControl::Show({this, [] {}});
}

void PluginTest::Print(const std::string& line) { cosoleTM->text += line; }

void PluginTest::OnStart() {
  Print("RESOURCES FOLDER -> " + Files::GetDefaultResourcesFolder() + "\n");
  Print("json download STARTED!!!!!!\n");
  // The file is saved under the same constant that CallNativePlugin looks for and reads.
  Marrek::Downloaders::MarrekFileDownloader::Instance().StartDownload(
      {.url = Constants::API_JSON_LINK(),
       .fileName = Constants::API_JSON_FILE,
       .key = Constants::API_JSON_FILE,
       .onFinish = {this, [this] { Print("json download FINISHED!!!!!!\n"); }},
       .onError = {this, [this] { Print("json download ERROR!!!!!!\n"); }},
       .onCancel = {this, [this] { Print("json download cancel\n"); }},
       .shouldRedownload = true});
}

void PluginTest::CallNativePlugin() {
  // The file is missing until a download has finished, and there would be nothing to hand over.
  if (!Files::FileExists(Constants::API_JSON_FILE)) return Print("Json not downloaded\n");
  // The bridge gets one JSON array, in which the order counts: the class name, the catalogue's
  // text, then the word "activity".
  Device::onCall.Emit("openActivity", Json::WriteArray(Marrek::BuildSettings::Get("olderBridgeClass"),
                                                       Files::ReadJsonFromDownloads(Constants::API_JSON_FILE),
                                                       std::string("activity")));
}

void SpriteFromResTest::OnStart() {
  image = Object().Get<Image>();
  image->sprite = Application::UI::LocalImageProvider::GetSpriteFromSpriteSheet("AvatarSpriteSheets/", "access_ear_th",
                                                                                "av_access_ear_earrings_xmas2_th");
  // Without a sprite the whole object is hidden, rather than left as an empty picture.
  image->Object().SetActive(static_cast<bool>(image->sprite));
}
