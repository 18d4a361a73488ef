/*
 * Takes the scene's save manager afresh at each start; without one, that start is not counted.
 */
#include "state/save/memAvviiLivelli.hpp"

#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

void memAvviiLivelli::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) return;
    salvataggi->record.contatAvvioLivelli += 1;
    salvataggi->salva();
}

}  // namespace zv
