/*
 * Swaps the sprite shown by one renderer or image and keeps the box collider in step. start fills
 * an empty target and may draw a random entry; ImpostaSprite finds a sprite by name, shows it
 * through mostra and passes its list position to aggiornaCollider.
 */
#include "play/enemies/CambiaSprite.hpp"

#include <algorithm>
#include <charconv>

#include "platform/core/Random.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"

namespace zv {

namespace {
// "2,5" gives "2" and "5"; a trailing comma or an empty text gives an empty part, which matches no
// position.
std::vector<std::string> dividiAVirgole(const std::string& testo) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t virgola = testo.find(',', inizio);
        parti.push_back(testo.substr(inizio, virgola - inizio));
        if (virgola == std::string::npos) return parti;
        inizio = virgola + 1;
    }
}

// Accepts only text that is a number to its last character: "3a" stops at the a and fails, as does
// a value too big for an int.
bool leggiIntero(const std::string& testo, int& valore) {
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    return errore == std::errc{} && fine == testo.data() + testo.size();
}
}  // namespace

void CambiaSprite::start() {
    const std::shared_ptr<Sprite> primo = listaSprite.empty() ? nullptr : listaSprite.front();
    if (SpriteRenderer* sr = rendererSprite.get()) {
        if (!sr->sprite) sr->sprite = primo;
    } else if (Image* im = immagine.get()) {
        if (!im->sprite) im->sprite = primo;
    } else {
        return;
    }
    if (!spriteCasuale || listaSprite.empty()) return;
    // The upper bound is exclusive and one short of the count, so the last sprite is never drawn
    // (a one-sprite list gives 0). Kept as the game has always drawn it.
    indiceCasuale = Random::range(0, static_cast<int>(listaSprite.size()) - 1);
    if (const auto& s = listaSprite[static_cast<std::size_t>(indiceCasuale)]) ImpostaSprite(s->name);
}

void CambiaSprite::ImpostaSprite(std::string_view nome) {
    if (!indiciSenzaCollider.empty()) {
        std::erase(indiciSenzaCollider, ' ');
        listaIndici = dividiAVirgole(indiciSenzaCollider);
    }
    // The first entry with the name wins, and empty slots are skipped before their name is read.
    const auto trovato = std::find_if(listaSprite.begin(), listaSprite.end(),
                                      [&](const std::shared_ptr<Sprite>& s) { return s && s->name == nome; });
    if (trovato == listaSprite.end()) return;
    mostra(*trovato);
    aggiornaCollider(static_cast<int>(trovato - listaSprite.begin()));
}

void CambiaSprite::mostra(const std::shared_ptr<Sprite>& sprite) {
    if (SpriteRenderer* sr = rendererSprite.get())
        sr->sprite = sprite;
    else if (Image* im = immagine.get())
        im->sprite = sprite;
}

// With "1,3", position 1 switches the box off and position 2 switches it on, even if something
// else had turned it off.
void CambiaSprite::aggiornaCollider(int posizione) {
    if (!listaIndici) return;
    auto* box = getComponent<BoxCollider2D>();
    if (!box) return;
    const bool senza = std::any_of(listaIndici->begin(), listaIndici->end(), [&](const std::string& voce) {
        int i = 0;
        return leggiIntero(voce, i) && i == posizione;
    });
    box->setEnabled(!senza);
}

}  // namespace zv
