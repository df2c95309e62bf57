/*
 * Fetches levels by index and remembers the one being played while scenes change. GameManager asks
 * LevelsProvider for a template, stores it with its index in `currentLevelInfo`, and only then
 * navigates, since the level scene reads it from there on entering. Both objects are persistent
 * singletons, made at first use and kept until DestroyInstance.
 */
#include "games/runner/jump/flow/GameManager.h"

#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "framework/content/AddressableLoader.h"
#include "framework/navigation/Navigator.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

LevelsProvider& LevelsProvider::Instance() {
  if (!instance_) instance_ = Instantiate(TEMPLATE).SetName("@LevelsProvider").MakePersistent().Get<LevelsProvider>();
  return *instance_;
}

void LevelsProvider::DestroyInstance() {
  // The reference is emptied before the object goes, so a later Instance() makes a new one.
  if (instance_) Destroy(std::exchange(instance_, {})->Object());
}

void LevelsProvider::RequestLevelTemplateByIndex(int index, Callback<LevelTemplate> onLevelRetrieved,
                                                 Action onLevelRetrievedFail) {
  // An index outside the list never reaches the loader. With three levels, 0 to 2 are loaded,
  // while -1 and 3 go to the fail action.
  if (index < 0 || IsFinalLevel(index)) return Post(onLevelRetrievedFail);
  Marrek::Addressables::AddressableLoader::LoadAssetReference(levelTemplatesAssetReferences[index], onLevelRetrieved,
                                                              onLevelRetrievedFail);
}

GameManager& GameManager::Instance() {
  if (!instance_) instance_ = Node::Create("@GameManager").MakePersistent().Add<GameManager>();
  return *instance_;
}

void GameManager::DestroyInstance() {
  if (instance_) Destroy(std::exchange(instance_, {})->Object());
}

void GameManager::LoadLevelAndNavigate(int levelIndex, Action onFail) {
  const auto open = [=, this](LevelTemplate level) {
    // The navigator would drop this request, so the level that is opening must stay the current one.
    if (Marrek::Navigation::Navigator::IsBusy()) return onFail();
    currentLevelInfo = {std::move(level), levelIndex};
    NavigateTo(Scenes::JA_LEVEL);
  };
  LevelsProvider::Instance().RequestLevelTemplateByIndex(levelIndex, {this, open}, onFail);
}

void GameManager::LoadLevel(int levelIndex, Action onLoad) {
  const auto keep = [=, this](LevelTemplate level) {
    currentLevelInfo = {std::move(level), levelIndex};
    onLoad();
  };
  // No fail action is passed here, so `onLoad` runs only after a level has arrived.
  LevelsProvider::Instance().RequestLevelTemplateByIndex(levelIndex, {this, keep});
}

void GameManager::LoadNextLevel(Action onFail) {
  // A level must be current, since value() throws on an empty optional. With three levels, index 2
  // gives 3, which is final and leads to the map.
  const int next = currentLevelInfo.value().levelIndex + 1;
  if (LevelsProvider::Instance().IsFinalLevel(next)) return NavigateTo(Scenes::JA_MAP);
  LoadLevelAndNavigate(next, onFail);
}

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
