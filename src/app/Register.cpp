/*
 * Hands the stage and the template table their builders; the product catalogue is read inside its
 * lambda, so each provider built from that template loads it anew.
 */
#include "app/Register.h"

#include "app/catalogue/InappsProvider.h"
#include "app/scenes/Builders.h"
#include "app/startup/BackgroundWatcher.h"
#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro {

void Register() {
  Stage::Register(Scenes::SPLASH, BuildSplashScreen);
  Stage::Register(Scenes::DEFAULT_LOADING_SCENE, [](Node root) { BuildLoadingScene(root, LoadingDecoration::Slime); });
  Templates::Register(InappsProvider::TEMPLATE, [](Node root) {
    root.Add<InappsProvider>().inapps = KelvaroInappsAsset::Load("Catalogue/Inapps");
  });
  BackgroundWatcher::Init();
}

}  // namespace Vantor::Kelvaro
