/*
 * Shows a sprite on an image or a sprite renderer, fetching it first when given a key. Starting,
 * finishing or replacing a load raises load_, which makes older answers void.
 */
#include "framework/ui/layout/LazyImage.h"

#include "framework/content/AddressableLoader.h"

namespace Vantor::Marrek::Components {

void LazySprite::LoadSprite(const std::string& reference, Action onLoaded) {
  EndLoad();
  if (!loadingIndicatorPrefab.empty()) loadingIndicator_ = Instantiate(loadingIndicatorPrefab, Object());
  if (loadingSprite) Show(loadingSprite);

  // Captures the number after EndLoad has raised it. If this load is 1 and another starts, load_
  // becomes 2 and the answer to 1 is dropped.
  const auto succeed = [this, load = load_, onLoaded](const Sprite& sprite) {
    if (load != load_) return;
    LoadSprite(sprite);
    onLoaded();
  };
  const auto fail = [this, load = load_] {
    if (load != load_) return;
    EndLoad();
    if (loadFailSprite) Show(loadFailSprite);
  };
  Addressables::AddressableLoader::LoadAssetReference<Sprite>(reference, {this, succeed}, {this, fail});
}

void LazySprite::LoadSprite(const Sprite& sprite) {
  EndLoad();
  Show(sprite);
}

void LazySprite::EndLoad() {
  ++load_;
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
