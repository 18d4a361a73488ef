/*
 * Routes each energy change to the shield or to the ship, moves the fill with it, and throws
 * energy pick-ups while the bar is in the middle or low band. A change enters by modificaEnergia,
 * which asks scudoAttivo first; the ship's energy lives in its GestoreDanno, while the fill is
 * kept in the image and mirrored in riempimentoAttuale. On frames the shield does not take over,
 * update refreshes that mirror before controllaCaduta, which picks its band from it and leaves the
 * throw to lanciaEnergia.
 */
#include "play/player/GestioneBarraEnergia.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Image.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/player/BandeBarra.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/player/GestoreDanno.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

namespace {
constexpr std::int32_t kDifficoltaFacile = 1;
}

void GestioneBarraEnergia::start() {
    salvataggi_ = DichiarazionePersistenti::salvataggiDiScena();
    // The clock runs from the program's start: the first check is now, not at time 0, so a level
    // entered after long play does not run a check every frame until it catches up.
    prossimoControllo = Time::time();
    Reset();
}

GestoreDanno* GestioneBarraEnergia::gestoreDanno() {
    GameObject* nave = nave_.get();
    return nave ? nave->getComponent<GestoreDanno>() : nullptr;
}

bool GestioneBarraEnergia::scudoAttivo() const {
    GameObject* scudo = barraScudo.get();
    if (!scudo || !scudo->activeInHierarchy()) return false;
    auto* barra = scudo->getComponent<GestioneBarraScudo>();
    return barra && barra->riempimento && barra->riempimento->fillAmount() != 0;
}

void GestioneBarraEnergia::modificaEnergia(bool danno, float q) {
    if (scudoAttivo()) {
        Reset();
        barraScudo->getComponent<GestioneBarraScudo>()->modificaScudo(danno, q);
        return;
    }
    GestoreDanno* g = gestoreDanno();
    Image* barra = riempimento.get();
    if (!g) return;
    // The fill moves by a share of the capacity: with capacita 10, a loss of 3 lowers it by 0.3. A
    // capacity of 0 or less would give no usable share, so a step of 1 stands for the whole bar.
    const float passo = capacita > 0 ? q / capacita : 1;
    float fill = barra ? barra->fillAmount() : riempimentoAttuale;
    if (danno) {
        // A loss equal to the energy left still takes this branch and ends at exactly 0; a larger
        // one is cut to 0 below.
        if (g->energia - q >= 0) {
            g->energia -= q;
            fill -= passo;
        } else {
            g->energia = 0;
            fill = 0;
        }
    } else if (g->energia + q > capacita) {
        g->energia = capacita;
        fill = 1;
    } else {
        g->energia += q;
        fill += passo;
    }
    if (!barra) return;
    barra->setFillAmount(fill);
    // Read back from the image, so the mirror holds the value the bar really kept.
    riempimentoAttuale = barra->fillAmount();
    bandeBarra::colora(*barra, coloreAlto, coloreMedio);
}

void GestioneBarraEnergia::Reset() {
    riempimentoAttuale = 1;
    if (Image* barra = riempimento.get()) {
        barra->setFillAmount(1);
        barra->color = coloreAlto;
    }
}

void GestioneBarraEnergia::update() {
    GameObject* nave = nave_.cerca();
    auto* dati = nave ? nave->getComponent<DatiModelloAstronave>() : nullptr;
    if (dati && dati->capacitaScudo > 0 && scudoAttivo()) return;
    Image* barra = riempimento.get();
    if (!barra) return;
    riempimentoAttuale = barra->fillAmount();
    bandeBarra::lampeggia(*barra, timerLampeggio, coloreBasso);
    if (controllaCaduta()) lanciaEnergia();
}

void GestioneBarraEnergia::lanciaEnergia() {
    GameObject* cam = camera_.get();
    auto* movimento = cam ? cam->getComponent<CameraMovement>() : nullptr;
    if (movimento && movimento->InArresto())
        GeneratoreElementi::lanciaNelloSchermo("Energia");
    else
        GeneratoreElementi::lanciaDallAlto("Energia");
}

bool GestioneBarraEnergia::controllaCaduta() {
    if (Time::time() <= prossimoControllo) return false;
    GameObject* gc = gameController_.get();
    Gestore* gestore = gc ? gc->getComponent<Gestore>() : nullptr;
    if (gestore && gestore->livelloVinto) return false;
    // Adding the interval instead of restarting from now keeps a late frame from shifting the
    // schedule: a check due at 10 and run at 10.02 sets the next to 12.
    prossimoControllo += intervalloControllo;
    const float f = riempimentoAttuale;
    if (bandeBarra::inBandaMedia(f)) {
        const int estratto = Random::range(0, 100);
        // The zero test matters because a draw of 0 would otherwise pass a chance of 0.
        return probabilitaMedia != 0 && probabilitaMedia >= estratto &&
               GeneratoreElementi::contaAttivi("Energia", "Energia") <= 1;
    }
    // Fills outside both bands get no draw: 0.70 stops here, 0.30 goes on.
    if (f >= bandeBarra::kSogliaBassa) return false;
    const int estratto = Random::range(0, 100);
    std::int32_t probabilita = probabilitaBassa;
    if (salvataggi_ && salvataggi_->record.difficolta == kDifficoltaFacile) probabilita += bonusProbabilitaFacile;
    return probabilita != 0 && !CaricamentoLivello::energiaInScena && probabilita >= estratto;
}

GestioneBarraEnergia* GestioneBarraEnergia::diScena() {
    GameObject* go = GameObject::find("BarraEnergia");
    auto* b = go ? go->getComponent<GestioneBarraEnergia>() : nullptr;
    if (!b) Log::error("GestioneBarraEnergia: no \"BarraEnergia\" with an energy bar in the scene");
    return b;
}

}  // namespace zv
