// The model switch: base model from the save record or the template, what a switch copies onto the
// ship, the shot holder given once, the shield bar, and a model name with no child.
#include "play/player/Trasformatore.hpp"

#include <gtest/gtest.h>

#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/player/InputManager.hpp"
#include "play/player/PlayerConfiniViewport.hpp"
#include "play/player/SparoAttivo.hpp"

namespace zv::test {
namespace {

// Builds a ship with two model children and checks what the model switch copies from a model onto
// the ship, the input manager and the HUD bars. Each model carries its own data, sprite, collider
// and gun holder, with values that differ so that a test can tell which model was applied. A test
// creates the ship switched off, sets fields if it needs to, activates it, and then calls Reset
// for the base model or Trasforma for a named one. The gun holder moves from the model to the
// ship, and the input manager points at it from then on.
class TrasformatoreTest : public ScenaDiGioco {
protected:
    void SetUp() override {
        ScenaDiGioco::SetUp();
        GameObject* canvas = h->create("CanvasScreen");
        h->scene().suspendCallbacks();  // the bars only hold what the switch writes
        energia = h->create("BarraEnergia", canvas)->addComponent<GestioneBarraEnergia>();
        GameObject* barraScudo = h->create("BarraScudo", canvas);
        scudo = barraScudo->addComponent<GestioneBarraScudo>();
        h->scene().resumeCallbacks();
        riempimento = h->create("Riempimento", barraScudo)->addComponent<Image>();
        // The shield bar starts empty and, further down, hidden, so a full and visible bar can be
        // put down to the switch.
        riempimento->setFillAmount(0);
        scudo->riempimento = riempimento;
        barraScudo->setActive(false);
        pollice = h->create("Pollice");
        input = pollice->addComponent<InputManager>();
    }

    // The ship with two models; switched on by the caller once its fields are set.
    GameObject* creaNave() {
        GameObject* nave = h->create("PlayerShip", pollice);
        // Activation is where the base model name is worked out, so the ship stays off until the
        // caller has set modelloForzato.
        nave->setActive(false);
        nave->addComponent<SpriteRenderer>();
        nave->addComponent<PolygonCollider2D>();
        nave->addComponent<DatiModelloAstronave>();
        nave->addComponent<PlayerConfiniViewport>();
        GameObject* fiamma = h->create("Fiamma", nave);
        h->create("Fiamma1", fiamma);
        // The flames start the wrong way round for "Astro1", which asks for Fiamma2; applying that
        // model has to switch one off and the other on.
        h->create("Fiamma2", fiamma)->setActive(false);
        modello(nave, "Astro1", {0.8f, 0.6f, "Fiamma2", -0.4f, 10, false, 0}, 1);
        // This model differs from the first in each value: more energy, a shield of 5, the other
        // flame, and two guns where the first has one.
        modello(nave, "Astro2", {0.5f, 0.7f, "Fiamma1", -0.6f, 14, true, 5}, 2);
        trasformatore = nave->addComponent<Trasformatore>();
        return nave;
    }
    // The order of these fields matters, because the models above are given as plain brace lists.
    struct Valori {
        float distanzaAvanti, margineSuperiore;
        const char* nomeFiamma;
        float altezzaFiamma, energia;
        bool haScudo;
        float capacitaScudo;
    };
    void modello(GameObject* nave, const char* nome, const Valori& v, int cannoni) {
        GameObject* m = h->create(nome, nave);
        m->setActive(false);
        auto sprite = std::make_shared<Sprite>();
        sprite->name = nome;
        // The ship's width is derived from this rectangle: 80 pixels come out as 0.8 units in the
        // clamp's size.
        sprite->rect = {0, 0, 80, 90};
        m->addComponent<SpriteRenderer>()->sprite = sprite;
        m->addComponent<PolygonCollider2D>()->setPoints({{0, 0.5f}, {0.4f, -0.3f}, {-0.4f, -0.3f}});
        auto* d = m->addComponent<DatiModelloAstronave>();
        d->distanzaAvanti = v.distanzaAvanti;
        d->margineSuperiore = v.margineSuperiore;
        d->oggettoSprite = m;
        d->nomeFiamma = v.nomeFiamma;
        d->altezzaFiamma = v.altezzaFiamma;
        d->energia = v.energia;
        d->haScudo = v.haScudo;
        d->capacitaScudo = v.capacitaScudo;
        GameObject* holder = h->create("OggettoSparo", m);
        holder->transform().setLocalPosition({0, 0.2f, 0});
        holder->addComponent<SparoAttivo>();
        // The number of guns serves as a label: counting a holder's children tells which model it
        // came from.
        for (int i = 0; i < cannoni; ++i) h->create("Cannone" + std::to_string(i + 1), holder);
    }
    // Looks at direct children alone, so holders still inside a model are not counted; the result
    // is the number handed over to the ship.
    int holderSullaNave(GameObject* nave) const {
        int n = 0;
        for (Transform* t : nave->transform().children()) n += t->gameObject().name() == "OggettoSparo" ? 1 : 0;
        return n;
    }

    GameObject* pollice = nullptr;
    InputManager* input = nullptr;
    Trasformatore* trasformatore = nullptr;
    GestioneBarraEnergia* energia = nullptr;
    GestioneBarraScudo* scudo = nullptr;
    Image* riempimento = nullptr;
};

TEST_F(TrasformatoreTest, TheBaseModelComesFromTheHangarUnlessTheTemplateForcesOne) {
    EXPECT_EQ(Trasformatore::NomeModello(0), "Astro1");
    // The saved index counts from 0 and the names from 1, so index 6 is "Astro7".
    EXPECT_EQ(Trasformatore::NomeModello(6), "Astro7");
    salvataggi->record.modelloAstronave = 2;
    GameObject* nave = creaNave();
    nave->setActive(true);
    // The record's index 2 gives "Astro3". The ship has no such child, but activation settles just
    // the name, so none is needed here.
    EXPECT_EQ(trasformatore->modelloBase, "Astro3");
    destroy(nave);
    h->frames(1);
    GameObject* forzata = creaNave();
    // The record still says 2, so a result of "Astro2" shows that the forced name wins. It has to
    // be set before activation.
    trasformatore->modelloForzato = "Astro2";
    forzata->setActive(true);
    EXPECT_EQ(trasformatore->modelloBase, "Astro2");
}

TEST_F(TrasformatoreTest, ResetCopiesTheBaseModelOntoTheShipAndGivesItItsGuns) {
    GameObject* nave = creaNave();
    nave->setActive(true);
    h->frames(1);
    EXPECT_FALSE(input->oggettoSparo) << "no holder before the first model";
    trasformatore->Reset();
    auto* datiNave = nave->getComponent<DatiModelloAstronave>();
    EXPECT_FLOAT_EQ(datiNave->distanzaAvanti, 0.8f);
    EXPECT_FLOAT_EQ(datiNave->margineSuperiore, 0.6f);
    // From here to the clamp's size, each expected value is one given to "Astro1" in creaNave(),
    // read from the place it was copied to.
    EXPECT_FLOAT_EQ(datiNave->energia, 10);
    EXPECT_EQ(datiNave->nomeFiamma, "Fiamma2");
    EXPECT_EQ(nave->getComponent<SpriteRenderer>()->sprite->name, "Astro1");
    EXPECT_EQ(nave->getComponent<PolygonCollider2D>()->pointCount(), 3);
    EXPECT_FLOAT_EQ(nave->transform().find("Fiamma")->localPosition().y, -0.4f);
    EXPECT_FALSE(nave->transform().find("Fiamma/Fiamma1")->gameObject().activeSelf());
    EXPECT_TRUE(nave->transform().find("Fiamma/Fiamma2")->gameObject().activeSelf());
    // The model's ship-ahead distance also becomes the limit of the input manager's slide.
    EXPECT_FLOAT_EQ(input->avanzamentoMassimo, 0.8f);
    EXPECT_FLOAT_EQ(energia->capacita, 10);
    EXPECT_NEAR(nave->getComponent<PlayerConfiniViewport>()->dimensioneAstronave.x, 0.8f, 1e-5f);
    ASSERT_TRUE(input->oggettoSparo);
    // The holder itself was moved out of the model. It keeps its local height of 0.2 and is now
    // active, although the model it came from was created switched off.
    EXPECT_EQ(input->oggettoSparo->transform().parent(), &nave->transform());
    EXPECT_TRUE(input->oggettoSparo->activeInHierarchy());
    EXPECT_NEAR(input->oggettoSparo->transform().localPosition().y, 0.2f, 1e-5f);
    EXPECT_EQ(holderSullaNave(nave), 1);
}

TEST_F(TrasformatoreTest, ALaterModelKeepsTheFirstHolderAndShowsItsShieldUntilReset) {
    GameObject* nave = creaNave();
    nave->setActive(true);
    trasformatore->Reset();
    // Kept for comparison: after the next switch the input manager must still point at this same
    // object.
    GameObject* primo = input->oggettoSparo.get();
    // "Astro2" brings its data and its shield but not its guns, because the ship already has an
    // active holder.
    trasformatore->Trasforma("Astro2", false);
    EXPECT_EQ(holderSullaNave(nave), 1);
    EXPECT_EQ(input->oggettoSparo.get(), primo);
    EXPECT_EQ(primo->transform().childCount(), 1) << "still the first model's guns";
    EXPECT_TRUE(scudo->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(riempimento->fillAmount(), 1);
    EXPECT_EQ(trasformatore->barraScudo.get(), &scudo->gameObject());
    trasformatore->Reset();
    // The base model has no shield, so going back to it hides the bar and empties it.
    EXPECT_FALSE(scudo->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(riempimento->fillAmount(), 0);
    // A holder that is switched off no longer counts as present. The same switch that changed
    // nothing before now hands over the holder with two guns.
    primo->setActive(false);
    trasformatore->Trasforma("Astro2", false);
    EXPECT_EQ(input->oggettoSparo->transform().childCount(), 2) << "a deactivated holder makes room";
}

TEST_F(TrasformatoreTest, AModelNameWithNoChildKeepsTheModelTheShipHas) {
    GameObject* nave = creaNave();
    nave->setActive(true);
    trasformatore->Reset();
    // No child is called "Astro9", so the switch logs the name and leaves the sprite and the
    // energy of "Astro1" as they were.
    trasformatore->Trasforma("Astro9", false);
    EXPECT_EQ(nave->getComponent<SpriteRenderer>()->sprite->name, "Astro1");
    EXPECT_FLOAT_EQ(nave->getComponent<DatiModelloAstronave>()->energia, 10);
    EXPECT_TRUE(h->log().contains("Trasformatore: modello non trovato: Astro9"));
}

}  // namespace
}  // namespace zv::test
