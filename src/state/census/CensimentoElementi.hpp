// Developer tool: counts, on each listed level map, the active elements of each element template in
// the map's "Nemici" layer, and writes the table as comma-separated text (a row per template, a
// column per map, then "Totale"), then opens it with the system's default program. Runs once, at
// start, and only when `percorsoCsv` is set; the counted map instances stay in the scene.
//
// Paths: `cartellaElementi` is appended to the assets folder (backslashes read as slashes) and must
// stay inside it; `percorsoCsv` is relative to the game's data folder and must stay inside it. A
// path that leaves its folder is refused with a logged error and nothing is written. `mappe` are map
// paths under the maps folder, as loadMapTemplate takes them ("Livello1" or "Livello1.tmx").
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "state/census/VoceCensimento.hpp"

namespace zv {

class CensimentoElementi : public Component {
public:
    bool apriFile = true;
    std::string percorsoCsv;  // empty: the tool does nothing
    std::string cartellaElementi = "/Resources/Prefabbricati/ElementiDaMappa/Livello1/";
    std::vector<std::string> mappe;

    std::vector<VoceCensimento> voci;
    Ref<GameObject> mappaCorrente;
    bool trovato = false;  // the row being written has some count other than "0"
    int totale = 0;        // sum of that row's counts

    void start() override;

    // Where the table goes: the data folder joined with `percorsoCsv`; nullopt (logged) when that
    // path is empty, absolute or leaves the data folder.
    std::optional<std::filesystem::path> fileUscita() const;

private:
    bool raccogliVoci();
    bool contaMappa(const std::string& percorso);
    bool scriviTabella(const std::filesystem::path& file);
};

}  // namespace zv
