// The inventory bar on "TavolaElementiPosseduti": the owned ship parts, oldest first (at most
// `maxElementi` kept, the oldest dropped), one icon per pick-up kind with an optional "+N" count,
// and the countdown of a timed part started from its icon. Names are kept without "(Clone)" and
// without "_"; an icon is known by its `Gestione` name, the pick-up name with its "_".
//
// An icon leaves by destruction (removal of its part, an emptied inventory) or by going back to
// the pool (its count spent); either way its countdown text goes with it. Nothing here is saved.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;
class Gestore;
class MissiliARicerca;

class Inventario : public Component {
public:
    static constexpr const char* modelloIcona = "Prefabbricati/UI/IconaInventario";

    std::vector<std::string> elementi;
    std::int32_t maxElementi = 9;
    Ref<Gestore> gestore;
    Ref<MissiliARicerca> missili;  // the launcher, whose stock goes to 0 with its part

    // The inventory on "TavolaElementiPosseduti"; null (logged) when the scene has none.
    static Inventario* diScena();
    // A pick-up or part name without "(Clone)" and without "_".
    static std::string nomePulito(std::string_view nome);

    void start() override;

    void registraElemento(std::string_view nome);
    // Shows (or, for a kind already shown, counts up) the icon of `raccolto` and starts the countdown
    // of `nomeParte` for `secondi` on a new icon.
    void aggiungiElemento(GameObject* raccolto, std::string_view nomeParte, float secondi);
    // Drops the entry, destroys its icon and switches the ship part off.
    void rimuoviElemento(std::string_view nome);
    // True when the ship part `nome` (without "_") is active.
    bool possiedeElemento(std::string_view nome) const;
    // The first owned name containing `testo`.
    std::optional<std::string> cercaElemento(std::string_view testo) const;
    // The "+N" text of the icon of `nome` from its count; at 0 or less the icon goes. No icon: nothing.
    void aggiornaContatoreIcona(std::string_view nome);
    // No entries and no icons.
    void svuota();

    // The direct child of `tavola` whose `Gestione` name equals `nome`; a child without `Gestione`
    // ends the search.
    static GameObject* trovaIcona(GameObject& tavola, std::string_view nome);
    // A child named `nome` at any depth, inactive ones included.
    static GameObject* trovaFiglio(GameObject& oggetto, std::string_view nome);
    // Destroys the first icon whose name without "_" equals `nome`.
    static void distruggiIcona(GameObject& tavola, std::string_view nome);
    static void distruggiTutteIcone(GameObject& tavola);

private:
    GameObject* creaIcona(GameObject& raccolto, const std::string& nome);
    static void mostraConteggio(GameObject& icona, std::int32_t quantita);
    GameObject* parteAttiva(std::string_view nome) const;
    void azzeraMissili();
};

}  // namespace zv
