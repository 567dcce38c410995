#pragma once
// Library bitmaps by name, drawn at load time from text definitions (assets/bitmaps/<name>.json):
//   { "size": [W, H], "art": [ ...the art items of a clip definition... ] }
// Every request returns a copy of its own: freeing or changing one never touches the library.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/BitmapData.h"

namespace tesk {

class BitmapLibrary {
public:
    static constexpr int MaxSide = 4096;

    static BitmapLibrary& global();

    // Loads every *.json below the folder; returns the errors found (file: message).
    std::vector<std::string> loadFolder(const std::string& folder);
    // Parses and draws one definition; throws std::runtime_error naming what is wrong.
    void addFromJson(const std::string& name, const std::string& json);

    // A copy of the named bitmap; an empty 0 x 0 one (reported once) when there is none.
    std::shared_ptr<BitmapData> create(const std::string& name) const;
    // The library's own picture, for drawing without a copy; null (reported once) when there is none.
    const BitmapData* find(const std::string& name) const;
    std::vector<std::string> names() const;
    void clear() { bitmaps_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const BitmapData>> bitmaps_;
};

}  // namespace tesk
