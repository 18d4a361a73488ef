// Points with a floating popup, on every object that gives points (enemies, collectibles, boxes):
// `mostraPunti` adds the points to the score counter and shows a pooled popup of
// "Prefabbricati/UIWorld/ContenitorePuntoC64" (tagged "Punto") at the object, under the world
// canvas "CanvasWorld". At most `maxPopup` popups are on screen: when as many (or more) are
// already there, the first one found is removed to make room.
//
// Texts: 1..9 points show "+0N"; 10 or more the plain number; with a caption, the number, a line
// break and the caption. Size `dimensione` (0: 85). 500 points or more are bold, anything less is
// not (a pooled popup keeps no style from its last use).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;
class Gestore;
class Score;
class Text;

class MostraPuntoIngame : public Component {
public:
    bool senzaPopup = false;  // set on the template: points without a popup
    std::int32_t maxPopup = 5;

    // Found at start (or at the first call, when that comes first).
    Ref<Gestore> gestore;
    Ref<Score> score;

    std::vector<Ref<GameObject>> popupPresenti;  // found at the last call
    Ref<GameObject> ultimoPopup;
    Ref<Text> testoPopup;

    void start() override;

    void mostraPunti(GameObject* oggetto, std::int32_t punti, const std::string& testo, std::int32_t dimensione);
    // The same at a world point; the empty anchor object made for it goes again at the end of the frame.
    void mostraPuntiInPosizione(Vec3 posizione, std::int32_t punti, const std::string& testo, std::int32_t dimensione);

    // The popup's text for these points and caption.
    static std::string testoPunti(std::int32_t punti, const std::string& testo);

private:
    void trova();
    void liberaPosto();
    void riempi(GameObject& popup, std::int32_t punti, const std::string& testo, std::int32_t dimensione);
    bool trovato_ = false;
};

}  // namespace zv
