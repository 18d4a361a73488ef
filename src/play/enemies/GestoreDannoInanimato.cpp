/*
 * Runs a gift box: a shot on it scores points and starts a white flash, and a box without gifts
 * shows its empty sprite. Both hit callbacks end in colpo, which scores and restarts the flash
 * timer; update then advances the flash and checks `regali`. start has to come first, as it
 * collects the materials that passoFlash swaps.
 */
#include "play/enemies/GestoreDannoInanimato.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/enemies/CambiaSprite.hpp"
#include "play/hud/MostraPuntoIngame.hpp"
#include "play/level/DistruggiSeVarcaConfini.hpp"
#include "play/level/UtilitaOggetti.hpp"

namespace zv {

namespace {
constexpr int kStratoSparo = 12, kStratoSparoFisso = 16;
}  // namespace

void GestoreDannoInanimato::start() {
    punti_ = getComponent<MostraPuntoIngame>();
    if (!punti_) punti_ = gameObject().addComponent<MostraPuntoIngame>();
    // Read before the first flash, so that passoFlash has the object's own material to put back.
    if (auto* sr = getComponent<SpriteRenderer>()) materialeNormale = sr->material;
    materialeBianco = Resources::load<Material>("Materiali/Bianco");
    luce.prendi(gameObject());
    reimposta();
}

void GestoreDannoInanimato::reimposta() {
    mostraSprite("box");
}

void GestoreDannoInanimato::svuota() {
    mostraSprite("boxEmpty");
}

void GestoreDannoInanimato::distruggi() {
    UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

void GestoreDannoInanimato::mostraSprite(const char* nome) {
    if (auto* cs = getComponent<CambiaSprite>()) cs->ImpostaSprite(nome);
}

void GestoreDannoInanimato::onParticleCollision(GameObject& /*altro*/) {
    colpo();
}

void GestoreDannoInanimato::onTriggerEnter2D(Collider2D& altro) {
    const int strato = altro.gameObject().layer();
    if (strato == kStratoSparo || strato == kStratoSparoFisso) colpo();
}

// A box without DistruggiSeVarcaConfini counts as in view.
bool GestoreDannoInanimato::inVista() const {
    const auto* confini = getComponent<DistruggiSeVarcaConfini>();
    return !confini || confini->inVista;
}

// A box above or below the screen is out of the player's reach: shots there score nothing.
void GestoreDannoInanimato::colpo() {
    if (regali <= 0 || !inVista()) return;
    if (puntiColpo > 0)
        if (MostraPuntoIngame* p = punti_.get()) p->mostraPunti(&gameObject(), puntiColpo, "", 0);
    // Back to 0 even during a flash, so a new hit prolongs it.
    timerFlash = 0;
    flashAttivo = true;
}

void GestoreDannoInanimato::update() {
    if (flashAbilitato && flashAttivo) passoFlash();
    // Repeats every frame once the gifts are gone, so the "box" sprite set by reimposta lasts only
    // if `regali` is raised before the next update.
    if (regali <= 0) svuota();
}

void GestoreDannoInanimato::passoFlash() {
    auto* sr = getComponent<SpriteRenderer>();
    if (timerFlash < kDurataFlash) {
        // Time is added after the test, so even one long frame shows white before a later update
        // restores the material.
        timerFlash += Time::deltaTime();
        if (sr) sr->material = materialeBianco;
        luce.accendi();
        return;
    }
    timerFlash = 0;
    flashAttivo = false;
    if (sr) sr->material = materialeNormale;
    luce.ripristina();
}

}  // namespace zv
