/*
 * Decides at start, from a counter in the save record, whether to ask for a store review.
 * `mostraRece` marks a request as due and is cleared once it has been handled.
 */
#include "screens/Recensione.hpp"

#include "platform/core/Log.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/services/Services.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

void Recensione::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) {
        Log::error("Recensione: no save manager in the scene; no review prompt");
        return;
    }
    Persistenti& p = salvataggi->record;
    if (p.contatAvvioLivelli > sogliaAvvii) {
        // Kept in memory only: the next save writes it.
        p.contatAvvioLivelli = 0;
        p.mostraRece = false;
    }
    // With a threshold of 10, a count of 10 becomes 0 and the due flag is saved before asking, so
    // an interrupted start can still ask next time.
    if (p.contatAvvioLivelli == sogliaAvvii) {
        if (p.mostraRece) return;
        p.contatAvvioLivelli = 0;
        p.mostraRece = true;
        salvataggi->salva();
    }
    if (p.mostraRece) {
        if (!DeviceInfo::isEditor()) richiediRecensione();
        p.mostraRece = false;
        salvataggi->salva();
    }
}

void Recensione::richiediRecensione() {
    // The launch needs the `info` delivered by the request, hence the nesting.
    Services::review().requestReviewFlow([](bool ok, ReviewInfo info) {
        if (ok) Services::review().launchReviewFlow(info, {});
    });
}

}  // namespace zv
