// Localized texts: sheets of keys and one column per language, the current language, lookup with fallback.
// Sheets are comma-separated files (see CsvReader): the first row holds the key column's heading and then
// language names ("English", "Italiano", ...); each later row a key and its texts. Main thread only.
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv {

class Localization {
public:
    // The language every lookup falls back to, and the one a fresh service starts with.
    static constexpr std::string_view kFallbackLanguage = "English";

    using ListenerId = std::size_t;
    // Receives the new language name; runs synchronously inside setCurrentLanguage().
    using LanguageListener = std::function<void(const std::string& language)>;

    // The process-wide service. resetInstance() replaces it with a fresh one (tests; listeners are dropped).
    static Localization& instance();
    static void resetInstance();

    // Folder that ensureLoaded() reads: by default "<assets>/Resources/Localization".
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& folder() const { return folder_; }

    // Reads the sheets of folder() the first time it is called; later calls do nothing.
    void ensureLoaded();
    // Reads every ".csv" file of a folder (in name order) and merges its keys into the loaded ones.
    // Returns false, with a logged error, when the folder holds no sheet. Marks the service loaded either way.
    bool loadFolder(const std::filesystem::path& folder);
    // Merges one sheet's text; `sheetName` only names it in log lines. A key already loaded is replaced
    // (logged as a warning). Returns false, logged, when the sheet has no header row or no language column.
    bool loadSheet(std::string_view sheetName, std::string_view csvText);
    bool isLoaded() const { return loaded_; }
    // Forgets every sheet (the current language and listeners stay).
    void clear();

    // Language names in the order their columns were first met.
    const std::vector<std::string>& languages() const { return languages_; }
    bool hasLanguage(std::string_view name) const;

    const std::string& currentLanguage() const { return current_; }
    // Makes `name` current and, when it differs from the current one, tells every listener.
    // Once sheets are loaded, a name without a column is refused: "Language not found: <name>" is logged,
    // the current language stays, and false comes back. Before loading any name is taken and checked at
    // load, where an unknown one logs the same error and falls back to English.
    bool setCurrentLanguage(std::string_view name);

    // The language the user's environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, first set one):
    // "it" -> "Italiano", "es" -> "Español", "de" -> "Deutsche", "fr" -> "Française", anything else "English".
    static std::string systemLanguage();

    // The text of `key` in the current language; when that cell is missing or empty, the English one;
    // when that is missing too, the key itself. Each fallback logs a warning
    // "Translation not found: <key> (<language>)".
    std::string get(std::string_view key) const;
    // The text of `key` in one language, or nullptr when the key, the language or the text is missing.
    // Logs nothing.
    const std::string* find(std::string_view key, std::string_view language) const;

    ListenerId addLanguageListener(LanguageListener listener);
    void removeLanguageListener(ListenerId id);

private:
    bool mergeSheet(std::string_view sheetName, std::string_view csvText);
    int languageIndex(std::string_view name) const;
    int addLanguage(const std::string& name);
    void checkCurrentAfterLoad();

    std::filesystem::path folder_;
    bool loaded_ = false;
    std::string current_{kFallbackLanguage};
    std::vector<std::string> languages_;
    // Texts per key, indexed like languages_ (shorter when trailing cells were absent).
    std::unordered_map<std::string, std::vector<std::string>> texts_;
    std::vector<std::pair<ListenerId, LanguageListener>> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace zv
