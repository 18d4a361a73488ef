// Loading by path under assets/Resources, as the game names its resources
// ("Prefabbricati/Spari/Missile", "Materiali/Bianco", "Fonts/...", "sprites").
//
// Each resource type registers a loader once with the file extensions it reads. Loaded resources are
// cached per type and path, shared and mutable in memory. A missing resource gives null and a logged
// line; a path with "..", an absolute path or a link that leaves the root is refused.
// Templates (Resources::load<GameObject>) are object trees kept in a dormant scene that never runs.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zv {

class GameObject;
class Scene;

template <class T>
struct ResourceTraits {
    using Handle = std::shared_ptr<T>;
};
template <>
struct ResourceTraits<GameObject> {
    using Handle = GameObject*;
};

// Any text file: .txt, .json, .csv, .bytes, .xml (song lists, sheets, settings).
struct TextAsset {
    std::string name;
    std::string text;
};

class Resources {
public:
    using FilePath = std::filesystem::path;
    using LoadFn = std::function<std::shared_ptr<void>(const FilePath& file, const std::string& path)>;
    using LoadAllFn = std::function<std::vector<std::shared_ptr<void>>(const FilePath& file, const std::string& path)>;

    static void setRoot(const FilePath& resourcesFolder);
    static const FilePath& root();

    template <class T>
    static void registerLoader(
        std::vector<std::string> extensions,
        std::function<std::shared_ptr<T>(const FilePath&, const std::string&)> load,
        std::function<std::vector<std::shared_ptr<T>>(const FilePath&, const std::string&)> loadAll = {}) {
        LoadFn l = [load](const FilePath& f, const std::string& p) {
            return std::static_pointer_cast<void>(load(f, p));
        };
        LoadAllFn la;
        if (loadAll)
            la = [loadAll](const FilePath& f, const std::string& p) {
                std::vector<std::shared_ptr<void>> out;
                for (auto& r : loadAll(f, p)) out.push_back(std::static_pointer_cast<void>(r));
                return out;
            };
        registerErased(typeid(T), std::move(extensions), std::move(l), std::move(la));
    }

    template <class T>
    static typename ResourceTraits<T>::Handle load(std::string_view path) {
        return std::static_pointer_cast<T>(loadErased(typeid(T), path));
    }
    // Every resource of the type that the file at `path` holds (a sprite sheet's sprites, say).
    template <class T>
    static std::vector<std::shared_ptr<T>> loadAll(std::string_view path) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& r : loadAllErased(typeid(T), path)) out.push_back(std::static_pointer_cast<T>(r));
        return out;
    }

    // Templates that are not JSON files under the root: a path that starts with `prefix` ("Maps/")
    // is handed, without the prefix, to `load`, which gives the template or null (having logged why).
    // So every template reference, a component field's {"template": "Maps/Mappa_1"} or a node's
    // "template", reaches such templates. Registering a prefix again replaces its source.
    using TemplateSource = std::function<GameObject*(std::string_view rest)>;
    static void addTemplateSource(std::string prefix, TemplateSource load);

    // The file for a resource path, trying the extensions in order; nullopt (logged) when refused.
    static std::optional<FilePath> resolve(std::string_view path, const std::vector<std::string>& extensions,
                                           bool logMissing = true);
    // The path a cached resource was loaded from ("" if unknown).
    static std::string pathOf(const void* resource);
    // Drops cached resources and templates (tests; never while objects use them).
    static void clearCache();
    static Scene& templateStore();

private:
    static void registerErased(std::type_index type, std::vector<std::string> ext, LoadFn load, LoadAllFn loadAll);
    static std::shared_ptr<void> loadErased(std::type_index type, std::string_view path);
    static std::vector<std::shared_ptr<void>> loadAllErased(std::type_index type, std::string_view path);
};

template <>
GameObject* Resources::load<GameObject>(std::string_view path);

}  // namespace zv
