/*
 * Checks that a label's Text shows the translation of its key and follows the current language.
 * The fixture loads one small two-language sheet into the shared Localization instance, and
 * label() builds an object carrying both Text and LocalizedText. The tests then change the
 * language and read the text straight away, without running a frame in between.
 */
#include <gtest/gtest.h>
#include "platform/core/GameObject.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/localization/LocalizedText.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTypes.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    LocalizedTextTest()
        : h_(repoAssets(), [] {
              registerUiTypes();
              registerLocalizationTypes();
          }) {
        Localization::resetInstance();
        Localization::instance().loadSheet("test",
                                           "Key,English,Italiano\nMenu.Gioca,Play,Gioca\nMenu.Vite,Lives ❤,Vite ❤\n");
    }
    // This body runs before h_ is destroyed, so labels still in the scene are torn down after the
    // instance has been reset.
    ~LocalizedTextTest() override { Localization::resetInstance(); }

    Text* label(const std::string& key) {
        GameObject* go = h_.create("Etichetta");
        go->addComponent<RectTransform>();
        auto* t = go->addComponent<Text>();
        // A recognisable starting text, so a test can tell a label left alone from one that was
        // translated.
        t->text = "as set up";
        go->addComponent<LocalizedText>()->key = key;
        // The key is set after addComponent has returned, so a frame runs before a test looks at
        // the text.
        h_.frames(1);
        return t;
    }
    Harness h_;
};

TEST_F(LocalizedTextTest, ShowsTheTranslationAndFollowsLanguageChanges) {
    Text* t = label("Menu.Vite");
    EXPECT_EQ(t->text, "Lives ❤");
    Localization::instance().setCurrentLanguage("Italiano");
    EXPECT_EQ(t->text, "Vite ❤");
}

TEST_F(LocalizedTextTest, DisabledLabelsCatchUpWhenShownAgain) {
    Text* t = label("Menu.Gioca");
    t->gameObject().setActive(false);
    Localization::instance().setCurrentLanguage("Italiano");
    // An inactive label keeps its old text; the new language is applied by setActive(true), with
    // no new language event needed.
    EXPECT_EQ(t->text, "Play");
    t->gameObject().setActive(true);
    EXPECT_EQ(t->text, "Gioca");
}

TEST_F(LocalizedTextTest, EmptyKeyLeavesTheTextAndAMissingKeyShowsTheKey) {
    EXPECT_EQ(label("")->text, "as set up");
    EXPECT_EQ(label("Menu.Manca")->text, "Menu.Manca");
    EXPECT_TRUE(h_.log().contains("Translation not found: Menu.Manca"));
}

TEST_F(LocalizedTextTest, DestroyedLabelNoLongerListens) {
    Text* t = label("Menu.Gioca");
    // Removed at once rather than at the end of the frame, so the label is already gone when the
    // language changes.
    h_.scene().destroyImmediate(&t->gameObject());
    Localization::instance().setCurrentLanguage("Italiano");  // must not touch the gone label
    SUCCEED();
}

}  // namespace
}  // namespace zv::test
