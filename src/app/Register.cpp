#include "app/Register.h"

#include "app/catalogue/InappsProvider.h"
#include "app/startup/BackgroundWatcher.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro {

void Register() {
  Templates::Register(InappsProvider::TEMPLATE, [](Node root) {
    root.Add<InappsProvider>().inapps = KelvaroInappsAsset::Load("Catalogue/Inapps");
  });
  BackgroundWatcher::Init();
}

}  // namespace Vantor::Kelvaro
