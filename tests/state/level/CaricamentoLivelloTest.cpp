// The level loader: map layers into spawn records (position formula, rotation, tile properties, the
// "si" rule, "." decimals, skipped rectangles), malformed map data, colours, and a level-1 scene that
// reads the real map, pre-warms the pool by Buffer.numeroPrecarica, spawns and returns.
#include "state/level/CaricamentoLivello.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "fx/Buffer.hpp"
#include "fx/FxTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/Template.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/tilemap/MapTemplate.hpp"
#include "platform/tilemap/TileMapInfo.hpp"
#include "platform/tilemap/TilemapTypes.hpp"
#include "state/StateTypes.hpp"
#include "state/level/DatiPersonalizzatiTile.hpp"
#include "state/pool/ObjectPool.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Handed to the Harness by both fixtures below; the fx types are included because the pool
// templates carry a Buffer component.
void registraTipi() {
    registerStateTypes();
    registerFxTypes();
    registerTilemapTypes();
    registerPhysicsTypes();
    registerRenderTypes();
}

using D = DatiPersonalizzatiTile;
// Field texts for a map object's tile data.
using Testi = std::vector<std::pair<std::string D::*, std::string>>;

// A map as the level manager places it: (-4.2, 133) at scale 0.01199, tiles of 64 x 64.
class MappaDiProva : public ::testing::Test {
protected:
    // Builds the least that leggiOggettiMappa needs: a placed and scaled map, its TileMapInfo, and
    // a "Nemici" layer as its child. Tiles of 64 make the half-tile offset 32 in the position
    // test.
    MappaDiProva() : h(test::repoAssets(), registraTipi) {
        mappa = h.create("Mappa_1(Clone)");
        mappa->transform().setLocalPosition({-4.2f, 133, 0});
        mappa->transform().setLocalScale({0.01199f, 0.01199f, 0.01199f});
        auto* g = mappa->addComponent<TileMapInfo>();
        g->tileWidth = 64;
        g->tileHeight = 64;
        strato = h.create("Nemici", mappa);
    }
    // Adds one object to the layer. Each text is written through its member pointer, so a case can
    // set any string property without a separate helper. With conDati false the texts are ignored,
    // because there is no component to hold them.
    GameObject* oggetto(const std::string& nome, Vec3 pos, const Testi& testi = {}, bool collider = true,
                        bool conDati = true) {
        GameObject* o = h.create(nome, strato);
        o->transform().setLocalPosition(pos);
        if (collider) o->addComponent<BoxCollider2D>();
        if (conDati) {
            auto* d = o->addComponent<DatiPersonalizzatiTile>();
            for (const auto& [campo, testo] : testi) d->*campo = testo;
        }
        return o;
    }
    // Expects exactly one object that gives a record, so tests that loop must clear the layer
    // between cases. The empty record returned on failure avoids indexing an empty vector after
    // the expectation has already failed.
    ElementoMappa leggiUno() {
        std::vector<ElementoMappa> e;
        EXPECT_TRUE(CaricamentoLivello::leggiOggettiMappa(mappa, "Nemici", e));
        EXPECT_EQ(e.size(), 1u);
        return e.empty() ? ElementoMappa{} : e[0];
    }

    test::Harness h;
    GameObject* mappa;
    GameObject* strato;
};

// The expected x is the map's x plus scale times (local x + 32), and y is the map's y plus scale
// times (local y - 32). For (100, -200): -4.2 + 0.01199 * 132 = -2.61732 and 133 - 0.01199 * 232 =
// 130.21832.
TEST_F(MappaDiProva, PositionFollowsTheMapsPlaceScaleAndHalfTile) {
    struct Caso {
        Vec3 locale;
        Vec3 atteso;
    };
    const Caso casi[] = {
        {{100, -200, 0}, {-2.61732f, 130.21832f, 0}},
        {{0, 0, 0}, {-4.2f + 0.01199f * 32, 133 - 0.01199f * 32, 0}},
        {{0, 0, 1.5f}, {-4.2f + 0.01199f * 32, 133 - 0.01199f * 32, 1.5f}},  // z is taken as it is
    };
    for (const Caso& c : casi) {
        // Goes from the last child to the first, because immediate destruction shortens the list
        // and would shift the indexes still to be visited.
        for (int i = strato->transform().childCount() - 1; i >= 0; --i)
            h.scene().destroyImmediate(&strato->transform().child(i)->gameObject());
        oggetto("nave", c.locale);
        const ElementoMappa e = leggiUno();
        EXPECT_FLOAT_EQ(e.posizione.x, c.atteso.x);
        EXPECT_FLOAT_EQ(e.posizione.y, c.atteso.y);
        EXPECT_FLOAT_EQ(e.posizione.z, c.atteso.z);
    }
}

TEST_F(MappaDiProva, RecordTakesNameRotationAndProperties) {
    // The signs are deliberate cases: "-2.25" must stay negative, and "+10" must be accepted and
    // read as 10. The sprite keeps its inner space, unlike the object's name, which loses its "
    // (3)" suffix.
    const Testi d = {{&D::attivo, "si"},         {&D::velocita, "1.5"},   {&D::velocitaMassima, "-2.25"},
                     {&D::sprite, "Nave Rossa"}, {&D::vita, "12"},        {&D::danno, "3"},
                     {&D::puntiMorte, "500"},    {&D::puntiColpo, "+10"}, {&D::dropMin, "1"},
                     {&D::dropMax, "4"},         {&D::quantita, "7"}};
    GameObject* o = oggetto("Potenziamento_5 (3)", {0, 0, 0}, d);
    o->transform().setLocalRotation(Quat::euler(0, 0, -90));
    const ElementoMappa e = leggiUno();
    EXPECT_EQ(e.nome, "Potenziamento_5");
    EXPECT_EQ(e.rotazione, Quat::euler(0, 0, -90));
    EXPECT_EQ(e.generato, 0);
    EXPECT_TRUE(e.attivo);
    EXPECT_EQ(e.velocita, 1.5f);
    EXPECT_EQ(e.velocitaMassima, -2.25f);
    EXPECT_EQ(e.sprite, "Nave Rossa");
    EXPECT_EQ(e.vita, 12);
    EXPECT_EQ(e.danno, 3);
    EXPECT_EQ(e.puntiMorte, 500);
    EXPECT_EQ(e.puntiColpo, 10);
    EXPECT_EQ(e.dropMin, 1);
    EXPECT_EQ(e.dropMax, 4);
    EXPECT_EQ(e.quantita, 7);
    // Reading the layer also switches off the object's collider, so the call changes the map as
    // well as filling the records.
    EXPECT_FALSE(o->getComponent<BoxCollider2D>()->enabled());
}

// The comparison is exact, so a capital letter or a trailing space makes the record inactive. No
// case is an error: leggiUno expects the read to succeed for each of them.
TEST_F(MappaDiProva, OnlySiMakesARecordActive) {
    const std::pair<const char*, bool> casi[] = {{"si", true}, {"Si", false},  {"SI", false},  {"no", false},
                                                 {"", false},  {"si ", false}, {"true", false}};
    for (const auto& [testo, atteso] : casi) {
        auto* o = oggetto("nave", {}, {{&D::attivo, testo}});
        EXPECT_EQ(leggiUno().attivo, atteso) << '"' << testo << '"';
        // Removed so that the next leggiUno finds a single object again.
        h.scene().destroyImmediate(o);
    }
}

TEST_F(MappaDiProva, EmptyPropertiesGiveZerosAndNoSprite) {
    oggetto("Asteroide", {});
    const ElementoMappa e = leggiUno();
    ElementoMappa atteso;
    atteso.nome = "Asteroide";
    // Position and rotation are copied from the result, since they depend on the map's placement.
    // The equality below then compares the remaining fields with a default record.
    atteso.posizione = e.posizione;
    atteso.rotazione = e.rotazione;
    EXPECT_EQ(e, atteso);
}

// Number parsing that follows the C locale would stop at the point under a comma-decimal locale
// and read "1.5" as 1.
TEST_F(MappaDiProva, DecimalsUseAPointWhateverTheLocale) {
    const char* virgola = nullptr;
    // Locale names differ between systems, so several are tried and the first one accepted stays
    // set for the read below. With none installed the test is skipped, as it would prove nothing.
    for (const char* nome : {"de_DE.UTF-8", "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE", "it_IT"})
        if (std::setlocale(LC_ALL, nome)) {
            virgola = nome;
            break;
        }
    if (!virgola) GTEST_SKIP() << "no comma-decimal locale is installed";
    oggetto("nave", {}, {{&D::velocita, "1.5"}});
    const float v = leggiUno().velocita;
    // Set back before the check, so the tests that follow run under the "C" locale again.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(v, 1.5f);
}

TEST_F(MappaDiProva, RectangleObjectsGiveNoRecordButLoseTheirCollider) {
    GameObject* r = oggetto("RectangleObject", {});
    oggetto("nave (2)", {});
    std::vector<ElementoMappa> e;
    // The list starts with an entry to show that names are appended and that earlier ones survive.
    // The rectangle adds neither a record nor a name, so the two outputs stay in step.
    std::vector<std::string> nomi = {"prima"};
    ASSERT_TRUE(CaricamentoLivello::leggiOggettiMappa(mappa, "Nemici", e, &nomi));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].nome, "nave");
    EXPECT_EQ(nomi, (std::vector<std::string>{"prima", "nave"}));
    EXPECT_FALSE(r->getComponent<BoxCollider2D>()->enabled());
}

// Fault: malformed map data stops the set-up with a logged error naming object and property.
TEST_F(MappaDiProva, MalformedDataIsLoggedAndLeavesTheListsAlone) {
    // A null campo leaves all the properties empty, so the missing component is the one defect in
    // that case. Each text in registrato must be found in the logged errors, which ties the
    // message to the object, the property or the bad value.
    struct Caso {
        const char* cosa;
        bool collider, conDati;
        std::string DatiPersonalizzatiTile::*campo;
        const char* valore;
        std::vector<std::string> registrato;
    };
    // "inf" is refused for an integer field, and 99999999999 is beyond the 2147483647 that a
    // 32-bit int can hold. "1,5" must be rejected whole, not cut to 1.
    const Caso casi[] = {
        {"no collider", false, true, nullptr, "", {"Nemici/rotto", "BoxCollider2D"}},
        {"no tile data", true, false, nullptr, "", {"Nemici/rotto", "DatiPersonalizzatiTile"}},
        {"word for an int", true, true, &DatiPersonalizzatiTile::danno, "tre", {"Nemici/rotto", "danno", "tre"}},
        {"decimal for an int", true, true, &DatiPersonalizzatiTile::puntiMorte, "1.5", {"puntiMorte"}},
        {"comma decimal", true, true, &DatiPersonalizzatiTile::velocita, "1,5", {"velocita", "1,5"}},
        {"not finite", true, true, &DatiPersonalizzatiTile::vita, "inf", {"vita"}},
        {"too large", true, true, &DatiPersonalizzatiTile::dropMax, "99999999999", {"dropMax"}},
    };
    for (const Caso& c : casi) {
        for (int i = strato->transform().childCount() - 1; i >= 0; --i)
            h.scene().destroyImmediate(&strato->transform().child(i)->gameObject());
        // A good object comes before the broken one, so the read has something valid in hand when
        // it fails and must still not pass it on.
        oggetto("buono", {});
        Testi d;
        if (c.campo) d.push_back({c.campo, c.valore});
        oggetto("rotto", {}, d, c.collider, c.conDati);
        h.log().clear();
        // Both lists start with one element. A size of 1 afterwards shows that the failed call
        // neither cleared them nor appended the good object's record.
        std::vector<ElementoMappa> e(1);
        std::vector<std::string> nomi = {"x"};
        EXPECT_FALSE(CaricamentoLivello::leggiOggettiMappa(mappa, "Nemici", e, &nomi)) << c.cosa;
        EXPECT_EQ(e.size(), 1u) << c.cosa;
        EXPECT_EQ(nomi.size(), 1u) << c.cosa;
        for (const auto& testo : c.registrato)
            EXPECT_TRUE(h.log().contains(LogLevel::Error, testo)) << c.cosa << ": " << testo;
    }
}

TEST_F(MappaDiProva, AMissingLayerOrGridIsLogged) {
    std::vector<ElementoMappa> e;
    EXPECT_FALSE(CaricamentoLivello::leggiOggettiMappa(mappa, "Oggetti", e));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "Oggetti"));
    EXPECT_FALSE(CaricamentoLivello::leggiOggettiMappa(nullptr, "Nemici", e));
    // The grid is removed last, so that the earlier failures come from the missing layer and the
    // null map and not from this.
    h.scene().destroyImmediate(mappa->getComponent<TileMapInfo>());
    EXPECT_FALSE(CaricamentoLivello::leggiOggettiMappa(mappa, "Nemici", e));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "TileMapInfo"));
}

TEST(CaricamentoLivelloColori, HexTextsBecomeOpaqueColours) {
    Log::Capture log;
    struct Caso {
        const char* testo;
        std::optional<Color> atteso;
    };
    // Each pair of hex digits is one channel divided by 255: 7D is 7 * 16 + 13 = 125 and 80 is
    // 128. Either letter case works and alpha is 1. A leading "#", a missing digit, a non-hex
    // letter or empty text gives no colour.
    const Caso casi[] = {
        {"7D7D7D", Color{125 / 255.f, 125 / 255.f, 125 / 255.f, 1}},
        {"ff0080", Color{1, 0, 128 / 255.f, 1}},
        {"000000", Color{0, 0, 0, 1}},
        {"#7D7D7D", std::nullopt},
        {"7D7D7", std::nullopt},
        {"GG0000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Caso& c : casi) {
        auto v = CaricamentoLivello::coloreDaHex(c.testo);
        // Stops the test on a mismatch, so the dereference of c.atteso below happens only when it
        // holds a colour.
        ASSERT_EQ(v.has_value(), c.atteso.has_value()) << c.testo;
        if (v)
            EXPECT_EQ(*v, *c.atteso) << c.testo;
        else
            EXPECT_TRUE(log.contains(LogLevel::Error, std::string("\"") + c.testo + "\"")) << c.testo;
    }
}

// Only empty text becomes "0"; a single space passes through unchanged, so blanks are not trimmed
// here.
TEST(CaricamentoLivelloTesti, ValoreOZero) {
    EXPECT_EQ(CaricamentoLivello::valoreOZero(""), "0");
    EXPECT_EQ(CaricamentoLivello::valoreOZero(" "), " ");
    EXPECT_EQ(CaricamentoLivello::valoreOZero("2.5"), "2.5");
}

// A copy of the game's assets with templates made for the test, so the real level-1 map is read
// and the pool is pre-warmed with known templates.
class Livello1 : public ::testing::Test {
protected:
    // Runs inside the constructor's initialiser list, so the files are on disk before the Harness
    // is given the folder. It returns its argument to allow that chaining.
    static test::TempFolder& preparaAssets(test::TempFolder& t) {
        namespace fs = std::filesystem;
        fs::copy(test::repoAssets() / "Maps", t.path() / "Maps", fs::copy_options::recursive);
        // The parent folders are made first because ofstream doesn't create them. The stream is a
        // temporary, so the file is flushed and closed by the end of its statement.
        auto scrivi = [&](const std::string& percorso, const std::string& json) {
            fs::path f = t.path() / "Resources" / (percorso + ".json");
            fs::create_directories(f.parent_path());
            std::ofstream(f) << json;
        };
        auto conBuffer = [](const std::string& nome, int n) {
            return R"({"name": ")" + nome + R"(", "components": [{"type": "Buffer", "numeroPrecarica": )" +
                   std::to_string(n) + "}]}";
        };
        scrivi("Prefabbricati/ElementiDaMappa/Livello1/NavettaNemica", R"({"name": "NavettaNemica"})");
        scrivi("Prefabbricati/ElementiDaMappa/Livello1/boss_Cometa", R"({"name": "boss_Cometa"})");
        scrivi("Prefabbricati/Particellari/Esplosione", conBuffer("Esplosione", 4));
        // Has no Buffer on purpose: it is the template that makes leggiPrecarichiParticellari fail
        // below.
        scrivi("Prefabbricati/Particellari/Scia", R"({"name": "Scia"})");
        // Two templates share the name Fragola but carry different counts, 5 here and 9 in
        // UIWorld, so the pool sizes reveal which folder a lookup by name has chosen.
        scrivi("Prefabbricati/Collezionabili/Livello1/Fragola", conBuffer("Fragola", 5));
        scrivi("Prefabbricati/UIWorld/Fragola", conBuffer("Fragola", 9));
        scrivi("Prefabbricati/Spari/Gemma", conBuffer("Gemma", 2));
        scrivi("Prefabbricati/Regalini/Regalino", R"({"name": "Regalino"})");
        scrivi("Prefabbricati/UIWorld/ContenitorePuntoC64", R"({"name": "ContenitorePuntoC64"})");
        return t;
    }
    // The pools are reached through static calls and are not part of the fixture, so they are
    // cleared on both sides of a test. The destructor's body runs before h is destroyed, so the
    // clearing happens while the harness still exists.
    Livello1() : h(preparaAssets(tmp).path(), registraTipi) { ObjectPoolSystem::Clear(); }
    ~Livello1() override { ObjectPoolSystem::Clear(); }

    // Counts the pooled instances waiting for reuse. A template without a pool gives 0, so the
    // checks can ask about one that was never pre-warmed. The function below does the same for
    // instances in play.
    static std::size_t pronti(const GameObject* modello) {
        const ObjectPool* p = ObjectPoolSystem::poolOf(modello);
        return p ? p->inactiveList().size() : 0;
    }
    static std::size_t fuori(const GameObject* modello) {
        const ObjectPool* p = ObjectPoolSystem::poolOf(modello);
        return p ? p->activeList().size() : 0;
    }
    static GameObject* modello(const std::string& percorso) { return Resources::load<GameObject>(percorso); }

    test::TempFolder tmp;
    test::Harness h;
};

TEST_F(Livello1, MapLoadsPreWarmsSpawnsAndReturns) {
    GameObject* tpl = loadMapTemplate("Mappa_1");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(loadMapTemplate("Mappa_1.tmx"), tpl);  // built once
    GameObject* mappa = instantiate(tpl, {-4.2f, 133, 0}, Quat{});
    // The scale enters the position formula, so it has to be set before the layers are read.
    mappa->transform().setLocalScale({0.01199f, 0.01199f, 0.01199f});
    EXPECT_NE(mappa->name().find("Mappa"), std::string::npos);
    ASSERT_NE(mappa->transform().find("Primo"), nullptr);
    ASSERT_NE(mappa->transform().find("Secondo"), nullptr);

    std::vector<ElementoMappa> nemici, oggetti;
    std::vector<std::string> nomi;
    ASSERT_TRUE(CaricamentoLivello::leggiOggettiMappa(mappa, "Nemici", nemici, &nomi));
    ASSERT_TRUE(CaricamentoLivello::leggiOggettiMappa(mappa, "Oggetti", oggetti));
    ASSERT_FALSE(nemici.empty());
    ASSERT_FALSE(oggetti.empty());
    // One name per record, repeats included. The pre-warming below relies on this list, and the
    // "Oggetti" layer is read without one.
    EXPECT_EQ(nomi.size(), nemici.size());
    for (const auto& e : nemici) {
        EXPECT_TRUE(e.attivo) << e.nome;
        EXPECT_EQ(e.nome.find(' '), std::string::npos);
        EXPECT_GT(e.posizione.x, -2.8f) << e.nome;
        EXPECT_LT(e.posizione.x, 2.8f) << e.nome;
    }
    const auto boss = std::find_if(nemici.begin(), nemici.end(), [](auto& e) { return e.nome == "boss_Cometa"; });
    // Checked before use, because the iterator is dereferenced in the lines that follow. The same
    // guard is applied to missili.
    ASSERT_NE(boss, nemici.end());
    EXPECT_NEAR(boss->posizione.x, 0, 0.01);
    EXPECT_NEAR(boss->posizione.y, 125, 0.01);
    EXPECT_EQ(boss->vita, 250);
    EXPECT_EQ(boss->puntiMorte, 20000);
    const auto missili =
        std::find_if(oggetti.begin(), oggetti.end(), [](auto& e) { return e.nome == "MissiliARicerca_1"; });
    ASSERT_NE(missili, oggetti.end());
    EXPECT_EQ(missili->quantita, 4);

    // Enemies: 6 of an ordinary template, 1 of a boss; names without a template are skipped.
    CaricamentoLivello::precaricaNemici(nomi, 6);
    GameObject* navetta = modello("Prefabbricati/ElementiDaMappa/Livello1/NavettaNemica");
    GameObject* cometa = modello("Prefabbricati/ElementiDaMappa/Livello1/boss_Cometa");
    EXPECT_EQ(pronti(navetta), 6u);
    EXPECT_EQ(pronti(cometa), 1u);

    // Particles and objects by their Buffer.numeroPrecarica; a template without a Buffer is an error.
    std::vector<Ref<GameObject>> particellari = {modello("Prefabbricati/Particellari/Esplosione"),
                                                 modello("Prefabbricati/Particellari/Scia")};
    std::vector<PrecaricoPool> vociP;
    // The result is false because of Scia, yet the entry for Esplosione is kept and can still be
    // used. The input list is emptied as well, so the caller can't walk it again afterwards.
    EXPECT_FALSE(CaricamentoLivello::leggiPrecarichiParticellari(particellari, vociP));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "Scia"));
    EXPECT_TRUE(particellari.empty());
    EXPECT_EQ(vociP, (std::vector<PrecaricoPool>{{"Esplosione", 4}}));
    CaricamentoLivello::precaricaParticellari(vociP);
    EXPECT_EQ(pronti(modello("Prefabbricati/Particellari/Esplosione")), 4u);

    std::vector<Ref<GameObject>> lista = {modello("Prefabbricati/Collezionabili/Livello1/Fragola"),
                                          modello("Prefabbricati/Spari/Gemma")};
    std::vector<PrecaricoPool> vociO;
    EXPECT_TRUE(CaricamentoLivello::leggiPrecarichiOggetti(lista, vociO));
    // An entry carries just a name and a count, so the template is searched for again by name.
    // Fragola exists in two folders: the one under Collezionabili gets its 5 and the one in
    // UIWorld gets none.
    CaricamentoLivello::precaricaOggetti(vociO);
    EXPECT_EQ(pronti(modello("Prefabbricati/Collezionabili/Livello1/Fragola")), 5u);  // the first folder
    EXPECT_EQ(pronti(modello("Prefabbricati/UIWorld/Fragola")), 0u);
    EXPECT_EQ(pronti(modello("Prefabbricati/Spari/Gemma")), 2u);

    std::vector<PrecaricoPool> regalini;
    // The Regalino template has no Buffer, so the count of 7 checked below comes from this call
    // and not from the template.
    CaricamentoLivello::aggiungiPrecaricoRegalino(regalini);
    CaricamentoLivello::precaricaRegalini(regalini);
    EXPECT_EQ(pronti(modello("Prefabbricati/Regalini/Regalino")), 7u);
    CaricamentoLivello::precaricaPuntiC64(10);
    EXPECT_EQ(pronti(modello("Prefabbricati/UIWorld/ContenitorePuntoC64")), 10u);
    CaricamentoLivello::precarica("Prefabbricati/Particellari/Esplosione", 0);
    // The count is a level to reach, not an amount to add: with 4 already waiting, a request for 3
    // creates nothing. The request for 0 before it adds nothing either.
    CaricamentoLivello::precarica("Prefabbricati/Particellari/Esplosione", 3);  // already holds 4
    EXPECT_EQ(pronti(modello("Prefabbricati/Particellari/Esplosione")), 4u);

    // Spawn two enemies at their records, return one.
    std::vector<GameObject*> vivi;
    // The size test stops at two spawns although the loop goes on through the remaining records.
    for (const auto& e : nemici)
        if (e.nome == "NavettaNemica" && vivi.size() < 2)
            vivi.push_back(ObjectPoolSystem::Spawn(navetta, e.posizione, e.rotazione));
    ASSERT_EQ(vivi.size(), 2u);
    // All 6 pre-warmed instances stay accounted for: two spawns leave 2 out and 4 waiting, and one
    // return makes that 1 and 5. The respawn further down gives 2 and 4, still 6 in total, so no
    // seventh was created.
    EXPECT_EQ(fuori(navetta), 2u);
    EXPECT_EQ(pronti(navetta), 4u);
    EXPECT_TRUE(vivi[0]->activeSelf());
    EXPECT_TRUE(ObjectPoolSystem::Despawn(vivi[0]));
    EXPECT_FALSE(vivi[0]->activeSelf());
    EXPECT_EQ(fuori(navetta), 1u);
    EXPECT_EQ(pronti(navetta), 5u);
    GameObject* riuso = ObjectPoolSystem::Spawn(navetta, {0, 1, 0}, Quat{});  // from the queue, no new one
    EXPECT_EQ(fuori(navetta) + pronti(navetta), 6u);
    // A reused instance must take the new position and not keep the one from its earlier life.
    EXPECT_EQ(riuso->transform().position(), Vec3(0, 1, 0));
}

// Checks that the "numeroPrecarica" key in the template's JSON reaches the component's field. The
// 4 is the count given to Esplosione in preparaAssets; the pre-warming counts in the test above
// depend on this link.
TEST_F(Livello1, BufferFieldIsNumeroPrecarica) {
    GameObject* esplosione = modello("Prefabbricati/Particellari/Esplosione");
    ASSERT_NE(esplosione, nullptr);
    ASSERT_NE(esplosione->getComponent<Buffer>(), nullptr);
    EXPECT_EQ(esplosione->getComponent<Buffer>()->numeroPrecarica, 4);
}

}  // namespace
}  // namespace zv
