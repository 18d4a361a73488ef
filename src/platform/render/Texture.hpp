// Pixels of an image in memory (RGBA, 8 bits a channel), shared by the sprites cut from it.
// Backends upload it on first use; the pixels stay here so that the white and grey variants the
// materials and the grey-scale camera need can be derived once, on demand.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace zv {

enum class TextureVariant { Normal, White, Grey };

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null (with a logged error naming the file) when the image cannot be read.
    static std::shared_ptr<Texture> load(const std::filesystem::path& file);
    // Takes ownership of `surface`, converted to RGBA; null for a null surface.
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
    // A soft round spot, white with alpha falling from the centre to the rim (lights, particles).
    static std::shared_ptr<Texture> glow();

    int width() const;
    int height() const;
    const std::string& name() const { return name_; }
    // Unique for the life of the process (backends key their uploads by it, never by address).
    std::uint64_t serial() const { return serial_; }
    // The pixels of a variant: White keeps alpha and sets colour to white; Grey keeps alpha and
    // turns colour into its luminance. Owned by the texture.
    SDL_Surface* surface(TextureVariant variant = TextureVariant::Normal) const;

private:
    Texture(SDL_Surface* surface, std::string name);
    mutable SDL_Surface* surfaces_[3] = {nullptr, nullptr, nullptr};
    std::string name_;
    std::uint64_t serial_;
};

// Luminance weights of the grey-scale effect, shared by textures and vertex colours.
inline float luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

}  // namespace zv
