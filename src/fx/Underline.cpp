/*
 * Sizes and places a child image from the text's own layout. start writes the final text, builds
 * the child hidden and keeps references to it; update then reads the layout's cursors and moves,
 * resizes, shows or hides the image. If start gives up early, those references stay null and
 * update does nothing.
 */
#include "fx/Underline.hpp"

#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/localization/LocalizedText.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextLayout.hpp"

namespace zv {

void Underline::start() {
    testo_ = getComponent<Text>();
    rect_ = getComponent<RectTransform>();
    if (!testo_ || !rect_) {
        Log::error("Underline on \"" + name() + "\": the object has no UI text; nothing is underlined");
        return;
    }
    // Without the key component the text is underlined as it stands.
    if (auto* chiave = getComponent<LocalizedText>(); chiave && !chiave->key.empty())
        testo_->text = Localization::instance().get(chiave->key);

    GameObject* linea = gameObject().scene().createObject("Underline", &gameObject());
    auto* retta = linea->addComponent<RectTransform>();
    retta->anchorMin = rect_->pivot;
    retta->anchorMax = rect_->pivot;
    auto* immagine = linea->addComponent<Image>();
    immagine->color = colore;
    immagine->raycastTarget = false;
    immagine->setEnabled(false);  // shown once it has been placed
    linea_ = linea;
    rettaLinea_ = retta;
    immagine_ = immagine;

    indiceFine = static_cast<int>(decodeUtf8(testo_->text).size());
}

void Underline::update() {
    Text* testo = testo_.get();
    RectTransform* retta = rettaLinea_.get();
    Image* immagine = immagine_.get();
    if (!testo || !retta || !immagine) return;

    const TextLayout& layout = testo->layout();
    const int caratteri = static_cast<int>(layout.cursors.size());
    // indiceFine is itself a cursor index, so a text of 4 characters needs at least 5 cursors to
    // be underlined whole.
    if (indiceInizio < 0 || indiceFine <= indiceInizio || indiceFine >= caratteri || layout.lines.empty()) {
        immagine->setEnabled(false);
        return;
    }
    const Vec2 inizio = layout.cursors[static_cast<std::size_t>(indiceInizio)];
    const Vec2 fine = layout.cursors[static_cast<std::size_t>(indiceFine)];
    const float h = layout.lines.front().height;
    const Canvas* canvas = canvasOf(*this);
    const float scala = canvas ? canvas->scaleFactor() : 1.f;

    // With h 26 and cursors at x 10 and 70, the line is centred at x 40, 20 below the first
    // cursor's y.
    retta->setAnchoredPosition(Vec2{(inizio.x + fine.x) * 0.5f, inizio.y - h / kDistanzaSottoRiga});
    retta->sizeDelta = Vec2{std::fabs(inizio.x - fine.x), h * scala / kSpessoreSuAltezza};
    immagine->setEnabled(true);
}

}  // namespace zv
