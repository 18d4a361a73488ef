// What the language-font tests share: the save environment, an engine on the game's assets (its
// two fonts, "Fonts/DejaVuSans" and "Fonts/DejaVuSans-Bold") with a "GameController" holding the
// record, a canvas, and labels set up the way a scene gives them.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "AmbienteSalvataggi.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/data/Resources.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTypes.hpp"
#include "state/StateTypes.hpp"
#include "state/save/ChiamaSettaFont.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv::test {

class FontDiProva : public AmbienteSalvataggi {
protected:
    void SetUp() override {
        AmbienteSalvataggi::SetUp();
        HarnessOptions o;
        o.assets = cartellaAssets();
        o.registerTypes = [] {
            registerUiTypes();
            registerStateTypes();
        };
        o.quiet = true;
        h.emplace(o);
        controller = h->create("GameController");
        holder = controller->addComponent<DichiarazionePersistenti>();
        canvas = h->create("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
    }
    void TearDown() override {
        h.reset();
        AmbienteSalvataggi::TearDown();
    }
    virtual std::filesystem::path cartellaAssets() { return repoAssets(); }

    Persistenti& record() { return holder->salvataggi->record; }

    // The look a label has on the scene before any language font applies.
    static constexpr int sizeIniziale = 20, minIniziale = 10, maxIniziale = 40;
    static constexpr float lineSpacingIniziale = 1;

    // A 600 x 200 label under the canvas, reading "Gioca", in `font` (the game's regular font
    // when null), with best fit on, and the language-font component.
    Text* etichetta(bool usaAlternativo = false, std::shared_ptr<Font> font = nullptr) {
        GameObject* go = h->create("Etichetta", canvas);
        go->setActive(false);
        auto* rt = go->addComponent<RectTransform>();
        rt->sizeDelta = {600, 200};
        auto* t = go->addComponent<Text>();
        t->text = "Gioca";
        t->font = font ? font : regolare();
        t->fontSize = sizeIniziale;
        t->lineSpacing = lineSpacingIniziale;
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = minIniziale;
        t->resizeTextMaxSize = maxIniziale;
        go->addComponent<ChiamaSettaFont>()->usaAlternativo = usaAlternativo;
        go->setActive(true);
        return t;
    }

    static std::shared_ptr<Font> regolare() { return Resources::load<Font>("Fonts/DejaVuSans"); }
    static std::shared_ptr<Font> grassetto() { return Resources::load<Font>("Fonts/DejaVuSans-Bold"); }

    static Persistenti::Linguaggio voce(std::string lingua, std::string font, int size, float lineSpacing, int minSize,
                                        int maxSize, int sizeAlt = 0, float lineSpacingAlt = 0, int minAlt = 0,
                                        int maxAlt = 0) {
        return {std::move(lingua), std::move(font), size,           lineSpacing, minSize,
                maxSize,           sizeAlt,         lineSpacingAlt, minAlt,      maxAlt};
    }

    std::optional<Harness> h;
    GameObject* controller = nullptr;
    DichiarazionePersistenti* holder = nullptr;
    GameObject* canvas = nullptr;
};

}  // namespace zv::test
