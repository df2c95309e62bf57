#include "framework/ui/layout/LazyImage.h"

#include "framework/content/AddressableLoader.h"

namespace Vantor::Marrek::Components {

void LazySprite::LoadSprite(const std::string& reference, Action onLoaded) {
  EndLoad();
  if (!loadingIndicatorPrefab.empty()) loadingIndicator_ = Instantiate(loadingIndicatorPrefab, Object());
  if (loadingSprite) Show(loadingSprite);

  const auto succeed = [this, onLoaded](const Sprite& sprite) {
    LoadSprite(sprite);
    onLoaded();
  };
  const auto fail = [this] {
    EndLoad();
    if (loadFailSprite) Show(loadFailSprite);
  };
  const Tracked* load = &load_.emplace();
  Addressables::AddressableLoader::LoadAssetReference<Sprite>(reference, {load, succeed}, {load, fail});
}

void LazySprite::LoadSprite(const Sprite& sprite) {
  EndLoad();
  Show(sprite);
}

void LazySprite::EndLoad() {
  load_.reset();
  Destroy(loadingIndicator_);
}

void LazyImage::Show(const Sprite& sprite) {
  if (!image) image = Object().Get<Image>();
  image->sprite = sprite;
}

void LazySpriteRenderer::Show(const Sprite& sprite) {
  if (!spriteRenderer) spriteRenderer = Object().Get<SpriteRenderer>();
  spriteRenderer->sprite = sprite;
}

}  // namespace Vantor::Marrek::Components
