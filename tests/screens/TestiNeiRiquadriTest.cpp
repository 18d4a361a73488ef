// Every text of every built screen, in each of the five languages, is drawn whole and inside the
// frame that holds it (a panel, a button, the dropdown's box) or, without one, inside the screen.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/Sprite.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "screens/AmbienteSchermate.hpp"

namespace zv::test {
namespace {

const std::vector<std::string> kSchermate = {"Cover",     "Start",   "Settaggi", "Livelli", "Hangar",   "Caricamento",
                                             "PlayGames", "Crediti", "Feedback", "TheEnd",  "Risultati"};

Impianto tutteLeSchermate() {
    Impianto i;
    Palcoscenico& p = i.palcoscenico.emplace();
    p.reali = kSchermate;
    p.build = kSchermate;
    i.fotogrammiApertura = 2;
    i.immagini = false;  // the layout needs no picture
    return i;
}

// The pictures that frame what they hold, with the room their rim takes: a text under one of them
// must stay inside the rim. The rims are measured on the sprites (pixels from the picture's edge to
// the inner side of the neon tube) and stretch with the picture; a pill's round ends take more.
std::optional<Rect> dentroCornice(const Image& im, const Rect& r) {
    if (!im.sprite || im.sprite->rect.width <= 0 || im.sprite->rect.height <= 0) return std::nullopt;
    const std::string& n = im.sprite->name;
    const std::string nome = n.substr(n.find('/') == std::string::npos ? 0 : n.find('/') + 1);
    auto rientro = [&](float px, float py) {
        const float x = px * r.width / im.sprite->rect.width, y = py * r.height / im.sprite->rect.height;
        return Rect{r.x + x, r.y + y, r.width - 2 * x, r.height - 2 * y};
    };
    if (nome == "Pannello" || nome == "PannelloScuro" || nome == "Cornice") return rientro(12, 12);
    if (nome == "Bottone" || nome == "BottonePremuto" || nome == "BottoneRosso") return rientro(25, 12);
    return std::nullopt;
}

// A rectangle of `rt` (local, relative to its pivot) in canvas space.
Rect inCanvas(const RectTransform& rt, const Rect& locale) {
    const Vec3 a = rt.toWorld({locale.x, locale.y});
    const Vec3 b = rt.toWorld({locale.x + locale.width, locale.y + locale.height});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Where the glyphs are drawn, relative to the text's pivot.
Rect disegnato(Text& t) {
    const TextLayout& l = t.layout();
    float x0 = std::numeric_limits<float>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const LaidGlyph& g : l.glyphs) {
        if (g.cp == U' ') continue;
        const LineInfo* riga = &l.lines.front();
        for (const LineInfo& li : l.lines)
            if (std::abs(li.topY - g.topLeft.y) < 0.5f) riga = &li;
        x0 = std::min(x0, g.topLeft.x);
        x1 = std::max(x1, g.topLeft.x + g.advance);
        y1 = std::max(y1, g.topLeft.y);
        y0 = std::min(y0, g.topLeft.y - riga->height);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool dentro(const Rect& interno, const Rect& esterno) {
    const float tolleranza = 1;
    return interno.x >= esterno.x - tolleranza && interno.y >= esterno.y - tolleranza &&
           interno.x + interno.width <= esterno.x + esterno.width + tolleranza &&
           interno.y + interno.height <= esterno.y + esterno.height + tolleranza;
}

std::string percorso(const GameObject& go) {
    std::string p = go.name();
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

std::string scritto(const Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << ", " << r.y << " .. " << r.x + r.width << ", " << r.y + r.height << "]";
    return s.str();
}

class TestiNeiRiquadriTest : public AmbienteSchermate {
protected:
    TestiNeiRiquadriTest() : AmbienteSchermate(tutteLeSchermate()) {}

    // The complaints about one screen as it stands now.
    std::vector<std::string> fuoriPosto() {
        std::vector<std::string> errori;
        std::vector<GameObject*> tutti;
        std::function<void(GameObject*)> raccogli = [&](GameObject* go) {
            tutti.push_back(go);
            for (Transform* c : go->transform().children()) raccogli(&c->gameObject());
        };
        for (GameObject* r : h->scene().rootObjects()) raccogli(r);
        for (GameObject* go : tutti) {
            Text* t = go->getComponent<Text>();
            if (!t || !go->activeInHierarchy() || !t->enabled() || t->text.empty()) continue;
            auto* rt = go->getComponent<RectTransform>();
            if (!rt) continue;
            const std::string chi = percorso(*go) + " \"" + t->text + "\"";
            if (!t->layout().fits) errori.push_back(chi + ": cut short in its own box");
            const Rect testo = inCanvas(*rt, disegnato(*t));
            const RectTransform* riquadro = nullptr;
            Rect locale{};
            for (Transform* p = go->transform().parent(); p && !riquadro; p = p->parent()) {
                auto* prt = p->gameObject().getComponent<RectTransform>();
                if (!prt) continue;
                // A scrolled list's texts are brought into view by scrolling: they stay in the list.
                if (auto* sr = p->gameObject().getComponent<ScrollRect>(); sr && sr->content) {
                    riquadro = sr->content.get();
                    locale = riquadro->rect();
                    break;
                }
                auto* im = p->gameObject().getComponent<Image>();
                if (auto r = im && im->enabled() ? dentroCornice(*im, prt->rect()) : std::nullopt) {
                    riquadro = prt;
                    locale = *r;
                } else if (!p->parent()) {  // the screen
                    riquadro = prt;
                    locale = prt->rect();
                }
            }
            if (!riquadro) continue;
            const Rect fuori = inCanvas(*riquadro, locale);
            if (!dentro(testo, fuori))
                errori.push_back(chi + " drawn at " + scritto(testo) + " leaves " + riquadro->gameObject().name() +
                                 " " + scritto(fuori));
        }
        return errori;
    }
};

class LinguaTest : public TestiNeiRiquadriTest, public ::testing::WithParamInterface<int> {};

TEST_P(LinguaTest, EveryTextOfEveryScreenStaysInsideItsFrame) {
    struct Apertura {
        std::string scena;
        std::string daCaricare;
    };
    std::vector<Apertura> aperture;
    for (const std::string& s : kSchermate) aperture.push_back({s, ""});
    aperture.push_back({"Hangar", "inf-Liv"});  // the endless start page shows more
    {
        const int lingua = GetParam();
        // The screens in the player's order, on one record: the menu stores its font table first.
        Persistenti p;
        p.Lingua = lingua;
        p.MigliorePunteggioModInfinita = 987654321;
        scrivi(p);
        for (const Apertura& a : aperture) {
            SCOPED_TRACE(a.scena + (a.daCaricare.empty() ? "" : " for " + a.daCaricare) + " in " +
                         GestoreSalvataggi::nomeLingua(lingua));
            CaricamentoLivello::scenaDaCaricare = a.daCaricare;
            apri(a.scena);
            h->seconds(2.5f);                  // openings and typed texts are done
            if (scena() != a.scena) continue;  // the cover has moved on by itself
            for (const std::string& e : fuoriPosto()) ADD_FAILURE() << e;
        }
    }
}

std::string nomeDelCaso(const ::testing::TestParamInfo<int>& caso) {
    static const char* const nomi[] = {"English", "Italiano", "Espanol", "Deutsch", "Francais"};
    return nomi[caso.param];
}

INSTANTIATE_TEST_SUITE_P(Lingue, LinguaTest, ::testing::Range(0, 5), nomeDelCaso);

}  // namespace
}  // namespace zv::test
