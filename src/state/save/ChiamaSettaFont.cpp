/*
 * Sets a label's font and text sizes from the record's language table when the label is enabled.
 * The first enable goes through a short timer and later ones call aggiorna directly. aggiorna
 * guards ApplicaFont, which fetches the save manager; FontPerLingua then picks the table entry,
 * loads its font through CaricaFont and writes the sizes.
 */
#include "state/save/ChiamaSettaFont.hpp"

#include <exception>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/ui/Text.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

void ChiamaSettaFont::onEnable() {
    if (applicato_)
        aggiorna();
    else
        invoke("aggiorna", 0.005f);
}

void ChiamaSettaFont::aggiorna() {
    // Set before the attempt, so that a failed first application is not delayed again: the next
    // enable tries at once.
    applicato_ = true;
    try {
        ApplicaFont();
    } catch (const std::exception& e) {
        Log::warning("\"" + gameObject().name() + "\" keeps its font: " + e.what());
    }
}

void ChiamaSettaFont::ApplicaFont() {
    if (!salvataggi) salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi || salvataggi->record.tabellaFont().empty()) return;
    Text* etichetta = getComponent<Text>();
    if (!etichetta) {
        Log::warning("\"" + gameObject().name() + "\" has no Text to give the language's font");
        return;
    }
    etichetta->font = FontPerLingua(etichetta->font, Localization::instance().currentLanguage());
    etichetta->setEnabled(true);
}

std::shared_ptr<Font> ChiamaSettaFont::FontPerLingua(std::shared_ptr<Font> attuale, std::string_view lingua) {
    if (!salvataggi) return attuale;
    const Persistenti::Linguaggio* voce = nullptr;
    for (const Persistenti::Linguaggio& l : salvataggi->record.tabellaFont()) {
        // The entry's name has to contain the requested language, not the reverse: an entry
        // "English (UK)" serves "English", but an entry "English" does not serve "English (UK)".
        if (l.lingua && l.lingua->find(lingua) != std::string::npos) {
            voce = &l;
            break;
        }
    }
    if (!voce) return attuale;
    std::shared_ptr<Font> font = CaricaFont(voce->font.value_or(""), attuale);
    Text* etichetta = getComponent<Text>();
    if (!etichetta) return font;
    const int size = usaAlternativo ? voce->sizeAlternativo : voce->size;
    const float lineSpacing = usaAlternativo ? voce->lineSpacingAlternativo : voce->lineSpacing;
    const int minSize = usaAlternativo ? voce->minSizeAlternativo : voce->minSize;
    const int maxSize = usaAlternativo ? voce->maxSizeAlternativo : voce->maxSize;
    // Zero or negative values in the entry mean no change, so the label keeps that setting. The
    // sizes are applied even when CaricaFont fell back to the old font.
    if (size >= 1) etichetta->fontSize = size;
    if (lineSpacing > 0) etichetta->lineSpacing = lineSpacing;
    if (minSize >= 1) etichetta->resizeTextMinSize = minSize;
    if (maxSize >= 1) etichetta->resizeTextMaxSize = maxSize;
    return font;
}

std::shared_ptr<Font> ChiamaSettaFont::CaricaFont(std::string_view nome, std::shared_ptr<Font> ripiego) {
    // "Titolo.ttf" gives "Titolo", and a name with no dot is kept whole because find returns npos.
    // ".ttf" leaves nothing, which the next check turns into the fallback.
    const std::string_view base = nome.substr(0, nome.find('.'));
    if (base.empty()) {
        Log::warning("A language's font entry names no font (\"" + std::string(nome) + "\"); the label keeps its font");
        return ripiego;
    }
    registerFontLoader();
    const std::string percorso = "Fonts/" + std::string(base);
    if (std::shared_ptr<Font> font = Resources::load<Font>(percorso)) return font;
    Log::warning("Font \"" + percorso + "\" is missing or unreadable; the label keeps its font");
    return ripiego;
}

}  // namespace zv
