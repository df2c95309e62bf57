// Pictures that may have to be downloaded first.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Components {

/// Shows a loading look while a sprite is fetched, and then the sprite or a failure look. Of several loads, the latest
/// wins, and the others do not call back.
class LazySprite : public Component {
 public:
  /// `reference` is the sprite's asset key. `onLoaded` runs only if it could be shown.
  void LoadSprite(const std::string& reference, Action onLoaded = {});
  /// Shows a sprite that is at hand, at once.
  void LoadSprite(const Sprite& sprite);

  // Each is optional.
  Sprite loadingSprite, loadFailSprite;
  /// The name of a spinner's template.
  std::string loadingIndicatorPrefab;

 private:
  virtual void Show(const Sprite& sprite) = 0;
  void EndLoad();

  /// The number of the only load whose answer still counts.
  int load_ = 0;
  Node loadingIndicator_;
};

/// For a canvas.
class LazyImage : public LazySprite {
 public:
  /// That of the same object, if left empty.
  Ref<Image> image;

 private:
  void Show(const Sprite& sprite) override;
};

/// For the world.
class LazySpriteRenderer : public LazySprite {
 public:
  /// That of the same object, if left empty.
  Ref<SpriteRenderer> spriteRenderer;

 private:
  void Show(const Sprite& sprite) override;
};

}  // namespace Vantor::Marrek::Components
