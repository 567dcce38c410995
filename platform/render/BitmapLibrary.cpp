/*
 * Draws named bitmaps from JSON once and hands them out by name. loadFolder passes each definition
 * to addFromJson, which checks the size, has the clip parser read the art and paints it into a new
 * picture. find lends the stored picture and create clones it. Loading changes the map without a
 * lock, so it must not overlap with lookups from drawing threads.
 */
#include "platform/render/BitmapLibrary.h"

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/ClipDefinition.h"
#include "platform/DefinitionFolder.h"
#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"

namespace tesk {

BitmapLibrary& BitmapLibrary::global() {
    static BitmapLibrary lib;
    return lib;
}

void BitmapLibrary::addFromJson(const std::string& name, const std::string& text) {
    using nlohmann::json;
    // With exceptions turned off, bad text gives a discarded value, which the next line turns into
    // this loader's own error.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("not valid JSON");
    if (!j.is_object()) throw std::runtime_error("expected an object");
    const json& size = j.contains("size") ? j["size"] : json();
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer())
        throw std::runtime_error("\"size\" must be [width, height] in whole pixels");
    int w = size[0].get<int>(), h = size[1].get<int>();
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide)
        throw std::runtime_error("size " + std::to_string(w) + " x " + std::to_string(h) + " outside 1 to " +
                                 std::to_string(MaxSide));
    // The art is that of a one-frame clip.
    json clip = json::object();
    // Only the art is passed on; without any, the clip is an empty object.
    if (j.contains("art")) clip["art"] = j["art"];
    ClipDefinition def = parseClipDefinition(name, clip.dump());

    auto picture = std::make_shared<BitmapData>(w, h);
    auto surface = surfaceOver(*picture);
    CairoPtr cr(cairo_create(surface.get()));
    // A new context has the identity matrix, so art units are pixels from the top left corner;
    // later items paint over earlier ones.
    for (auto& art : def.art) paintArt(cr.get(), art, 1);
    // The context lets go of the surface first, then the flush makes sure all drawing has reached
    // the picture's memory.
    cr.reset();
    cairo_surface_flush(surface.get());
    // Reached only when everything above succeeded, so a bad definition leaves the map as it was.
    // An entry of the same name is replaced, and a pointer from find() does not keep the old
    // picture alive.
    bitmaps_[name] = std::move(picture);
}

std::vector<std::string> BitmapLibrary::loadFolder(const std::string& folder) {
    // In name order, so that a bitmap may show one loaded before it.
    return loadDefinitions(folder, "bitmap", [this](const std::string& name, const std::string& text) {
        // Tested here because addFromJson itself would silently replace the first one.
        if (bitmaps_.count(name)) throw std::runtime_error("a second definition of \"" + name + "\"");
        addFromJson(name, text);
    });
}

const BitmapData* BitmapLibrary::find(const std::string& name) const {
    auto it = bitmaps_.find(name);
    if (it != bitmaps_.end()) return it->second.get();
    static std::mutex guard;  // drawing threads may ask at once
    static std::set<std::string> reported;
    std::lock_guard lock(guard);
    // insert() reports true only for a name not seen before, which limits the message to one per
    // name, across all threads.
    if (reported.insert(name).second) std::fprintf(stderr, "tesk: no library bitmap \"%s\"\n", name.c_str());
    return nullptr;
}

std::shared_ptr<BitmapData> BitmapLibrary::create(const std::string& name) const {
    const BitmapData* master = find(name);
    return master ? master->clone() : std::make_shared<BitmapData>(0, 0);
}

std::vector<std::string> BitmapLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, b] : bitmaps_) out.push_back(n);
    return out;
}

}  // namespace tesk
