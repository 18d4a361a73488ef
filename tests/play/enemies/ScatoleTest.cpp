// Boxes and gift boxes as the player meets them on level 1's templates: points per hit while a box
// holds gifts and is on screen, one gift per hit animation, the empty box, the gifts rising with
// their own values and paying them, and a removed box coming back whole.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/hud/Score.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/pickups/GestisciRegalino.hpp"

namespace zv::test {
namespace {

// The camera at the origin shows y from -5 to 5; animations run (the hit animation, the gift's rise). Shots are player shots on layer 12 that are put on
// the box and taken away again, one contact each.
class Scatole : public ScenaDiGioco {
protected:
    void SetUp() override {
        ScenaDiGioco::SetUp();
        installAnim(h->engine());
        GeneratoreElementi::reimposta();
        GameObject* punteggio = h->create("Punteggio");
        punteggio->addComponent<Text>();
        score = punteggio->addComponent<Score>();
        // As in a level: 100 canvas units to the world unit.
        tela = h->create("CanvasWorld");
        tela->setTag("CanvasWorld");
        tela->transform().setLocalScale({0.01f, 0.01f, 1});
        tela->addComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        sparo = conCollider("Sparo1", lontano, 0.2f);
        sparo->setLayer(12);
        sparo->setTag("ProiettilePlayer");
        h->frames(1);
        GeneratoreElementi::inizializza();
    }
    void TearDown() override {
        GeneratoreElementi::reimposta();
        ScenaDiGioco::TearDown();
    }

    // A box from the map: the generator spawns it with the record's gifts and damage.
    GameObject* scatola(const char* nome, Vec3 pos, std::int32_t regali) {
        ElementoMappa e;
        e.nome = nome;
        e.posizione = pos;
        e.attivo = true;
        e.quantita = regali;
        e.danno = 1;
        std::vector<ElementoMappa> lista{e};
        GeneratoreElementi::stato().primaEsecuzione = true;
        GeneratoreElementi::generaElementiMappa(Gestore::cartellaNemici, lista, "nemici");
        EXPECT_TRUE(lista.empty());
        return GeneratoreElementi::stato().ultimaIstanza.get();
    }
    // `n` shots, one every `ogni` frames, counting each gift that comes up.
    void colpisci(GameObject& bersaglio, int n, int ogni = 4) {
        for (int i = 0; i < n; ++i) {
            sparo->transform().setPosition(bersaglio.transform().position());
            osserva(2);
            sparo->transform().setPosition(lontano);
            osserva(ogni - 2);
        }
    }
    void osserva(int frames) {
        for (int f = 0; f < frames; ++f) {
            h->frames(1);
            std::set<GameObject*> ora;
            for (GestisciRegalino* r : h->scene().findObjectsOfType<GestisciRegalino>()) {
                ora.insert(&r->gameObject());
                if (!visti.contains(&r->gameObject())) {
                    ++regaliApparsi;
                    framesRegali.push_back(frame);
                    valoriMostrati.push_back(testoDi(r->gameObject()));
                }
            }
            visti = ora;
            ++frame;
        }
    }
    static std::string testoDi(GameObject& regalo) {
        Transform* t = regalo.transform().find("Contenuto/Punto");
        auto* testo = t ? t->gameObject().getComponent<Text>() : nullptr;
        return testo ? testo->text : "<no text>";
    }
    static std::string spriteDi(const GameObject& go) {
        const auto* sr = go.getComponent<SpriteRenderer>();
        return sr && sr->sprite ? sr->sprite->name : "";
    }
    static int somma(const std::vector<std::string>& valori) {
        int s = 0;
        for (const std::string& v : valori) s += std::stoi(v);
        return s;
    }

    const Vec3 lontano{2.5f, -4.5f, 0};
    // Drawn at the world canvas's size, as the level's texts are (not a hundred times smaller).
    bool allaScalaDellaTela(const GameObject& go) const {
        return std::abs(go.transform().lossyScale().x - tela->transform().lossyScale().x) < 1e-6f;
    }

    Score* score = nullptr;
    GameObject* tela = nullptr;
    GameObject* sparo = nullptr;
    std::set<GameObject*> visti;
    int regaliApparsi = 0;
    int frame = 0;
    std::vector<int> framesRegali;
    std::vector<std::string> valoriMostrati;
};

struct CasoPunti {
    const char* nome;
    float y;
    std::int32_t regali;
    std::int64_t punti;
    const char* sprite;
};

TEST_F(Scatole, AHitScoresOnlyWhileTheBoxHoldsGiftsAndIsOnScreen) {
    const CasoPunti casi[] = {
        {"box on screen", 0, 1, 4 * 5, "box"},
        {"box wholly above the screen", 5.6f, 1, 0, "box"},
        {"box just inside the top", 4.5f, 1, 4 * 5, "box"},
        {"box low on screen", -4.5f, 1, 4 * 5, "box"},
        {"box with nothing left", 0, 0, 0, "boxEmpty"},
    };
    for (const CasoPunti& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::int64_t prima = score->punteggio;
        GameObject* box = scatola("Scatola", {0, c.y, 0}, c.regali);
        ASSERT_NE(box, nullptr);
        osserva(2);
        colpisci(*box, 4, 12);
        osserva(2);
        EXPECT_EQ(score->punteggio - prima, c.punti);
        EXPECT_EQ(spriteDi(*box), c.sprite);
        EXPECT_EQ(regaliApparsi, 0) << "a plain box gives no gifts";
        for (GameObject* popup : h->scene().findAllWithTag("Punto")) EXPECT_TRUE(allaScalaDellaTela(*popup));
        UtilitaOggetti::DistruggiOggetto(box, false, false);
        osserva(1);
    }
}

TEST_F(Scatole, AStreamOfShotsGetsOneGiftPerHitAnimationThenAnEmptyBoxThatScoresNoMore) {
    GameObject* box = scatola("ScatolaRegali", {0, 0, 0}, 3);
    ASSERT_NE(box, nullptr);
    box->getComponent<GestoreDannoInanimato>()->puntiColpo = 0;  // only the gifts' points count here
    osserva(2);
    colpisci(*box, 40);  // 15 hits a second for a little under three seconds
    osserva(120);        // every gift has risen and paid
    EXPECT_EQ(regaliApparsi, 3);
    for (std::size_t i = 1; i < framesRegali.size(); ++i)
        EXPECT_GE(framesRegali[i] - framesRegali[i - 1], 18) << "one gift per 0.3 s hit animation";
    EXPECT_EQ(score->punteggio, somma(valoriMostrati)) << "each gift pays what it showed";
    EXPECT_EQ(spriteDi(*box), "boxEmpty");

    box->getComponent<GestoreDannoInanimato>()->puntiColpo = 5;
    const std::int64_t vuota = score->punteggio;
    colpisci(*box, 5);
    osserva(120);
    EXPECT_EQ(score->punteggio, vuota) << "an empty box gives neither points nor gifts";
    EXPECT_EQ(regaliApparsi, 3);

    // Removed and spawned again from the pool, the same box is whole and full.
    UtilitaOggetti::DistruggiOggetto(box, false, false);
    osserva(1);
    GameObject* dinuovo = scatola("ScatolaRegali", {0, 0, 0}, 3);
    EXPECT_EQ(dinuovo, box);
    EXPECT_EQ(spriteDi(*dinuovo), "box");
    colpisci(*dinuovo, 1);
    osserva(2);
    EXPECT_EQ(regaliApparsi, 4);
}

TEST_F(Scatole, GiftsUpTogetherShowTheirOwnValuesAndPayThem) {
    for (int i = 0; i < 30; ++i)
        ASSERT_NE(
            GeneratoreElementi::istanziaRegalino("Regalino", {static_cast<float>(i % 5) - 2, 0, 0}, 1, "VersoAlto"),
            nullptr);
    osserva(1);
    ASSERT_EQ(regaliApparsi, 30);
    std::set<std::string> diversi;
    for (const std::string& v : valoriMostrati) {
        const int n = std::stoi(v);
        EXPECT_TRUE(n >= 50 && n <= 90 && n % 10 == 0) << v;
        diversi.insert(v);
    }
    EXPECT_GT(diversi.size(), 1u) << "each gift draws its own value";
    for (GestisciRegalino* r : h->scene().findObjectsOfType<GestisciRegalino>()) {
        EXPECT_EQ(r->transform().parent(), &tela->transform());
        EXPECT_TRUE(allaScalaDellaTela(r->gameObject()));
    }
    osserva(120);
    EXPECT_EQ(score->punteggio, somma(valoriMostrati));
    EXPECT_TRUE(visti.empty()) << "paid gifts leave the screen";
}

}  // namespace
}  // namespace zv::test
