// The loading scene "Caricamento": shows which level comes next and loads the scene named by
// CaricamentoLivello::scenaDaCaricare in the background, with a progress bar and a percentage.
//
// At start: 30 frames per second, caption hidden, the "Infinito" picture for the endless level and
// the "Astronave" picture otherwise. 0.1 s later (scaled time) the caption shows and the load
// starts; the bar and the percentage follow it once per frame until the engine replaces the scene.
// A name the engine refuses is logged and the loading scene stays.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

class AsyncOperation;

class GestisciLoader : public Component {
public:
    Ref<Slider> barraProgresso;
    Ref<Text> testoPercentuale;
    Ref<Text> testoDidascalia;          // its text on the scene is the caption's first part
    Ref<GameObject> immagineAstronave;  // found by name at start
    Ref<GameObject> immagineInfinito;   // found by name at start
    std::shared_ptr<AsyncOperation> operazioneCaricamento;

    void start() override;
    // Timed, 0.1 s after start.
    void avviaCaricamento();
    void caricaConDidascalia(const std::string& NomeScena);
    Routine caricaScena(std::string NomeScena);

    // "07-Liv" -> "7", "10-Liv" -> "10".
    static std::string numeroLivello(std::string_view nome);
    // The label for a fraction 0..1: whole percent, halves to even, then "%".
    static std::string percentuale(float frazione);

private:
    void mostraProgresso(float frazione, const std::string& testo);
};

}  // namespace zv
