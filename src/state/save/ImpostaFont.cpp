/*
 * Brings the record's font table into line with a scene's `lingue` by comparing first and copying
 * only on a difference, so an unchanged table costs no file write. The two sides hold the same ten
 * fields in different structs: the record's names are optional, the scene's are plain strings. The
 * JSON reader and writer at the end go through one shared field list, so they agree on names and
 * order.
 */
#include "state/save/ImpostaFont.hpp"

#include <algorithm>

#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

namespace {

bool contiene(const std::optional<std::string>& testo, const std::string& parte) {
    return testo && testo->find(parte) != std::string::npos;
}

void copia(Persistenti::Linguaggio& d, const ImpostaFont::Linguaggio& s) {
    d.lingua = s.lingua;
    d.font = s.font;
    d.size = s.size;
    d.lineSpacing = s.lineSpacing;
    d.minSize = s.minSize;
    d.maxSize = s.maxSize;
    d.sizeAlternativo = s.sizeAlternativo;
    d.lineSpacingAlternativo = s.lineSpacingAlternativo;
    d.minSizeAlternativo = s.minSizeAlternativo;
    d.maxSizeAlternativo = s.maxSizeAlternativo;
}

}  // namespace

bool ImpostaFont::corrisponde(const Persistenti::Linguaggio& s, const Linguaggio& t) {
    // Containment runs one way: a stored "DejaVuSans.ttf" matches a table's "DejaVuSans", not the
    // reverse. A matching entry keeps its longer stored text.
    return contiene(s.lingua, t.lingua) && contiene(s.font, t.font) && s.size == t.size &&
           s.lineSpacing == t.lineSpacing && s.minSize == t.minSize && s.maxSize == t.maxSize &&
           s.sizeAlternativo == t.sizeAlternativo && s.lineSpacingAlternativo == t.lineSpacingAlternativo &&
           s.minSizeAlternativo == t.minSizeAlternativo && s.maxSizeAlternativo == t.maxSizeAlternativo;
}

void ImpostaFont::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) return;
    std::optional<std::vector<Persistenti::Linguaggio>>& tabella = salvataggi->record.linguaggiEFont;
    if (lingue.empty() || !applicaTabella) {
        // No table at all, not an empty one: the file then holds a null member.
        if (!tabella) return;
        tabella.reset();
        salvataggi->salva();
        return;
    }
    if (!tabella) tabella.emplace();
    std::vector<Persistenti::Linguaggio>& salvata = *tabella;
    // Lengths are compared first because `std::equal` takes no end for `lingue` and would read
    // past it if the stored table were longer. Entries are paired by position, so the same
    // languages in another order count as a difference.
    if (salvata.size() == lingue.size() &&
        std::equal(salvata.begin(), salvata.end(), lingue.begin(), &ImpostaFont::corrisponde))
        return;
    salvata.resize(lingue.size());
    for (std::size_t i = 0; i < lingue.size(); ++i) copia(salvata[i], lingue[i]);
    salvataggi->salva();
}

void FieldTraits<ImpostaFont::Linguaggio>::read(ImpostaFont::Linguaggio& v, const Json& j, LoadContext& ctx) {
    readMembers(
        v, j, ctx, [](auto& l, auto&& f) { campiLinguaggio(l, f); }, "a language's font entry");
}

Json FieldTraits<ImpostaFont::Linguaggio>::write(const ImpostaFont::Linguaggio& v) {
    return writeMembers(v, [](const auto& l, auto&& f) { campiLinguaggio(l, f); });
}

}  // namespace zv
