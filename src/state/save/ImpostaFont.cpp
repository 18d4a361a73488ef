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
    return contiene(s.lingua, t.lingua) && contiene(s.font, t.font) && s.size == t.size &&
           s.lineSpacing == t.lineSpacing && s.minSize == t.minSize && s.maxSize == t.maxSize &&
           s.sizeAlternativo == t.sizeAlternativo && s.lineSpacingAlternativo == t.lineSpacingAlternativo &&
           s.minSizeAlternativo == t.minSizeAlternativo && s.maxSizeAlternativo == t.maxSizeAlternativo;
}

void ImpostaFont::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) return;
    std::vector<Persistenti::Linguaggio>& salvata = salvataggi->record.linguaggiEFont;
    if (lingue.empty() || !applicaTabella) {
        if (salvata.empty()) return;
        salvata.clear();
        salvataggi->salva();
        return;
    }
    if (salvata.size() == lingue.size() &&
        std::equal(salvata.begin(), salvata.end(), lingue.begin(), &ImpostaFont::corrisponde))
        return;
    salvata.resize(lingue.size());
    for (std::size_t i = 0; i < lingue.size(); ++i) copia(salvata[i], lingue[i]);
    salvataggi->salva();
}

void FieldTraits<ImpostaFont::Linguaggio>::read(ImpostaFont::Linguaggio& v, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error("expected {\"lingua\": ..., \"font\": ..., \"size\": ...}");
        return;
    }
    for (const auto& [chiave, valore] : j.items()) {
        bool noto = false;
        campiLinguaggio(v, [&](const char* nome, auto& campo) {
            if (chiave != nome) return;
            noto = true;
            FieldTraits<std::decay_t<decltype(campo)>>::read(campo, valore, ctx);
        });
        if (!noto) ctx.error("unknown member \"" + chiave + "\" of a language's font entry");
    }
}

Json FieldTraits<ImpostaFont::Linguaggio>::write(const ImpostaFont::Linguaggio& v) {
    Json out = Json::object();
    campiLinguaggio(v, [&](const char* nome, const auto& campo) {
        out[nome] = FieldTraits<std::decay_t<decltype(campo)>>::write(campo);
    });
    return out;
}

}  // namespace zv
