/*
 * Fetches the save manager through the DichiarazionePersistenti on the same object, sets both
 * switches and saves at once.
 */
#include "state/level/AttivazioneAds.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

void AttivazioneAds::start() {
    auto* holder = getComponent<DichiarazionePersistenti>();
    if (!holder) {
        Log::error("AttivazioneAds on \"" + name() + "\" has no DichiarazionePersistenti beside it");
        return;
    }
    // Must come before the holder's salvataggi is copied and dereferenced below.
    holder->avvio();
    salvataggi = holder->salvataggi;
    salvataggi->record.AdsAttivate = attivate;
    salvataggi->record.AdsAttivateAncheSePay = attivateAncheSePay;
    salvataggi->salva();
}

}  // namespace zv
