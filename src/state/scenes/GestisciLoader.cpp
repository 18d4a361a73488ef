/*
 * Carries one scene name from start() to a background load. start() picks the picture and sets a
 * timer, which reaches avviaCaricamento() by its name; that shows the caption and starts the
 * caricaScena() coroutine. The coroutine keeps the operation in a member and polls it each frame.
 * Unset interface references are skipped, so the load goes ahead without them.
 */
#include "state/scenes/GestisciLoader.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "state/level/CaricamentoLivello.hpp"

namespace zv {
namespace {

constexpr std::string_view kInfinito = "inf-Liv";

// May return null after logging; start() tests the result, so a missing picture costs only an
// error line.
GameObject* trova(Scene& scena, std::string_view nome) {
    GameObject* go = scena.find(nome);
    if (!go) Log::error("GestisciLoader: no object \"" + std::string(nome) + "\" in the loading scene");
    return go;
}

}  // namespace

void GestisciLoader::start() {
    Time::setTargetFrameRate(30);
    if (testoDidascalia) testoDidascalia->setEnabled(false);

    Scene& scena = gameObject().scene();
    immagineAstronave = trova(scena, "Astronave");
    immagineInfinito = trova(scena, "Infinito");
    bool infinito = CaricamentoLivello::scenaDaCaricare == kInfinito;
    if (immagineInfinito) immagineInfinito->setActive(infinito);
    if (immagineAstronave) immagineAstronave->setActive(!infinito);

    invoke("avviaCaricamento", 0.1f);
}

void GestisciLoader::avviaCaricamento() {
    if (testoDidascalia) testoDidascalia->setEnabled(true);
    caricaConDidascalia(CaricamentoLivello::scenaDaCaricare);
}

void GestisciLoader::caricaConDidascalia(const std::string& NomeScena) {
    if (testoDidascalia) {
        if (NomeScena == kInfinito) {
            Localization& loc = Localization::instance();
            loc.ensureLoaded();
            testoDidascalia->text = loc.get("Menu.PartitaInfinita") + " !";
        } else {
            // Appends to the caption, so a second call would add a second number: "07-Liv" adds "
            // 7" each time.
            testoDidascalia->text += "  " + numeroLivello(NomeScena);
        }
    }
    startRoutine(caricaScena(NomeScena));
}

// The name is taken by value: the coroutine frame owns a copy, where a reference could dangle once
// the caller has returned.
Routine GestisciLoader::caricaScena(std::string NomeScena) {
    operazioneCaricamento = SceneManager::loadSceneAsync(NomeScena);
    if (!operazioneCaricamento) {
        // The engine has logged why; nothing to wait for, so the loading scene stays as it is.
        Log::error("GestisciLoader: cannot load '" + NomeScena + "'; staying in the loading scene");
        co_return;
    }
    operazioneCaricamento->allowSceneActivation = true;
    float progressione = 0;
    while (!operazioneCaricamento->isDone()) {
        // The clamp caps at exactly 1, so this exact float comparison is dependable.
        if (progressione != 1) {
            // The engine holds its progress at 0.9 until the scene can activate: 0.9 reads as full.
            progressione = std::clamp(operazioneCaricamento->progress() / 0.9f, 0.0f, 1.0f);
            mostraProgresso(progressione, percentuale(progressione));
        } else {
            mostraProgresso(1, "99%");
        }
        co_await nextFrame();
    }
}

void GestisciLoader::mostraProgresso(float frazione, const std::string& testo) {
    if (barraProgresso) barraProgresso->setValue(frazione);
    if (testoPercentuale) testoPercentuale->text = testo;
}

std::string GestisciLoader::numeroLivello(std::string_view nome) {
    std::string resto(nome);
    for (std::size_t at; (at = resto.find("-Liv")) != std::string::npos;) resto.erase(at, 4);
    // Once the first character is a zero, every zero goes: "07" gives "7", while "10" starts with
    // 1 and stays whole.
    if (!resto.empty() && resto.front() == '0') std::erase(resto, '0');
    return resto;
}

std::string GestisciLoader::percentuale(float frazione) {
    // 0.125 becomes 12.5 and shows "12%"; 0.375 becomes 37.5 and shows "38%".
    return std::to_string(static_cast<long>(text::roundHalfEven(static_cast<double>(frazione) * 100.0))) + "%";
}

}  // namespace zv
