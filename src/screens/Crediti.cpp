/*
 * Fills two labels and wires two buttons once, at start; after that the screen only reacts to
 * clicks. Both helpers log a missing object and carry on, so one absent label or button does not
 * stop the steps after it.
 */
#include "screens/Crediti.hpp"

#include <chrono>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"

namespace zv {

namespace {

void scrivi(const char* oggetto, const std::string& testo) {
    GameObject* go = GameObject::find(oggetto);
    if (Text* t = go ? go->getComponent<Text>() : nullptr)
        t->text = testo;
    else
        Log::error(std::string("Crediti: no text \"") + oggetto + "\" in the scene");
}

int annoCorrente() {
    // year_month_day is built from whole days, hence the floor. system_clock counts in UTC, so the
    // year changes at midnight UTC, not at local midnight.
    const auto oggi = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day(oggi).year());
}

}  // namespace

std::string Crediti::scrittaAnno(int anno) {
    // The format pads to four digits: 2031 stays 2031, while 7 would be written 0007.
    return text::format("{0:0000} - Tarnix", anno);
}

void Crediti::start() {
    Time::setTargetFrameRate(30);
    scrivi("Anno", scrittaAnno(annoCorrente()));
    scrivi("Versione", "V. " + DeviceInfo::appVersion());
    collegaPulsante("Crediti", "Indietro", *this, [this] { indietro(); });
    collegaPulsante("Crediti", "Contact", *this, [this] { contatti(); });
}

void Crediti::indietro() {
    AvviaDissolvenza::Dissolvi("Start", Color{0, 0, 0, 1}, 4, 0.5f);
}

void Crediti::contatti() {
    SceneManager::loadScene("Feedback");
}

}  // namespace zv
