/*
 * Loads the record before testing PrimoAvvio, then clears that flag and saves at once, since the
 * saved flag is what keeps the next start from resetting the player's volumes.
 */
#include "screens/SettaAudioIniziale.hpp"

#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

void SettaAudioIniziale::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) return;
    salvataggi->carica();
    Persistenti& r = salvataggi->record;
    if (!r.PrimoAvvio) return;
    r.attivaSuoni = r.attivaMusiche = true;
    r.PrimoAvvio = false;
    r.volumeSuoni = r.volumeSuoniSlider = kVolumeSuoni;
    r.volumeMusiche = r.volumeMusicheSlider = kVolumeMusica;
    salvataggi->salva();
}

}  // namespace zv
