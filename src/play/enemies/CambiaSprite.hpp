// A sprite switcher: shows the sprite of `listaSprite` whose name it is given, on `rendererSprite` or
// else on the UI image `immagine`, and switches the object's box collider off for the list positions
// named in `indiciSenzaCollider` (comma-separated, 0-based; empty leaves the collider alone). At start
// it can pick a random sprite.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"

namespace zv {

class CambiaSprite : public Component {
public:
    Ref<SpriteRenderer> rendererSprite;
    Ref<Image> immagine;
    std::vector<std::shared_ptr<Sprite>> listaSprite{nullptr};  // a new switcher holds one empty slot
    bool spriteCasuale = false;
    std::string indiciSenzaCollider;
    int indiceCasuale = 0;
    // `indiciSenzaCollider` split at commas; absent until the first call with a non-empty text.
    std::optional<std::vector<std::string>> listaIndici;

    // Nothing happens for a name that is not in the list. A list entry that is not a whole number
    // matches no position.
    void ImpostaSprite(std::string_view nome);

    void start() override;

private:
    void mostra(const std::shared_ptr<Sprite>& sprite);
    void aggiornaCollider(int posizione);
};

}  // namespace zv
