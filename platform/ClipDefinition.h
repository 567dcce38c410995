#pragma once
// Text definitions of clips: frames, labels, bounds, art and timeline children, read from JSON.
#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace tesk {

// A span of frames, both ends included, numbered from 1.
struct FrameSpan {
    int from = 1, to = 1;
    bool contains(int f) const { return f >= from && f <= to; }
};

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;  // 0..1
    bool operator==(const Rgba&) const = default;
};

// One piece of a clip's own drawn content.
struct ArtItem {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Line, Text, Bitmap };
    Kind kind = Kind::Rect;
    FrameSpan frames;          // defaults to every frame of the clip
    Rect box;                  // rect, round rect, ellipse, text box, bitmap placement
    double radius = 0;         // round rect corners
    std::vector<Point> points; // polygon and line
    std::optional<Rgba> fill;
    std::optional<Rgba> stroke;
    double strokeWidth = 1;
    std::string text;          // text: the string; bitmap: the library bitmap's name
    double fontSize = 24;
    std::string align = "left";

    Rect bounds() const;
    bool contains(Point p) const;  // on the drawn geometry
};

// The items of a definition's art that one frame shows. Copies share one list, so that the
// renderer keeps and compares a frame's art without copying it.
class FrameArt {
public:
    FrameArt() = default;
    explicit FrameArt(std::vector<const ArtItem*> items)
        : items_(std::make_shared<const std::vector<const ArtItem*>>(std::move(items))) {}
    const std::vector<const ArtItem*>& items() const { return items_ ? *items_ : none(); }
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }
    std::size_t size() const { return items().size(); }
    bool empty() const { return items().empty(); }
    bool operator==(const FrameArt& other) const { return items_ == other.items_ || items() == other.items(); }
    auto operator<=>(const FrameArt& other) const {
        if (items_ == other.items_) return std::strong_ordering::equal;
        return items() <=> other.items();
    }

private:
    static const std::vector<const ArtItem*>& none() {
        static const std::vector<const ArtItem*> empty;
        return empty;
    }
    std::shared_ptr<const std::vector<const ArtItem*>> items_;
};

// Interpolated placement of a timeline child at a key frame.
struct KeyFrame {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

struct TimelineChild {
    std::string name;
    std::string className;  // a clip class or definition; empty for a text field
    FrameSpan frames;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::vector<KeyFrame> keys;
    // Text fields.
    bool isText = false;
    std::string text;
    Rect textBox{0, 0, 100, 30};
    double fontSize = 24;
    Rgba color{0, 0, 0, 1};
};

struct ClipDefinition {
    std::string name;
    int frames = 1;
    std::map<std::string, int> labels;  // label -> frame
    std::optional<Rect> bounds;         // declared bounds; else the art's
    std::vector<ArtItem> art;
    std::vector<TimelineChild> children;

    // The label standing on the frame, or empty.
    std::string labelOn(int frame) const;
    std::optional<int> frameOf(const std::string& label) const;
    // The art standing on a frame (none off the clip's frames). Frames that show the same items
    // share one list.
    const FrameArt& artOn(int frame) const;

    // artOn's lists, worked out on first use and again when `art` has been replaced.
    struct ArtByFrame {
        const ArtItem* art = nullptr;
        std::size_t count = 0;
        std::vector<FrameArt> lists;  // by frame, from 0
    };
    mutable ArtByFrame artByFrame_;
};

// Every clip definition the game knows, by name.
class ClipLibrary {
public:
    static ClipLibrary& global();

    // Loads every *.json below the folder; returns the errors found (file: message). Clips that
    // contain themselves, directly or through others, are named and not kept.
    std::vector<std::string> loadFolder(const std::string& folder);
    // Parses one definition; throws std::runtime_error naming what is wrong.
    void addFromJson(const std::string& name, const std::string& json);
    void add(ClipDefinition def);
    std::shared_ptr<const ClipDefinition> find(const std::string& name) const;
    std::vector<std::string> names() const;
    void clear() { defs_.clear(); }

private:
    std::map<std::string, std::shared_ptr<const ClipDefinition>> defs_;
};

ClipDefinition parseClipDefinition(const std::string& name, const std::string& json);

}  // namespace tesk
