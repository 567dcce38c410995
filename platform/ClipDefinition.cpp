/*
 * Turns clip descriptions written in JSON into definitions, keeps them by name, and answers
 * questions about a definition's shapes, labels and frames. A text goes through
 * parseClipDefinition, which reads the frame count first and checks labels, spans and keys against
 * it; a fault it finds ends the whole parse with an exception, so no half-read clip reaches the
 * library. The library holds each definition as a shared constant. Loading a folder ends with a
 * search for clips that contain one another, and these are taken out again.
 */
#include "platform/ClipDefinition.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/ClipCycles.h"
#include "platform/DefinitionFolder.h"

namespace tesk {

using nlohmann::json;

// Polygons and lines are measured from their points, the other kinds by their box. A line is
// widened by half its stroke on each side: from (0, 0) to (10, 0) with width 4 the result is x -2,
// y -2, width 14, height 4. A polygon's stroke adds nothing.
Rect ArtItem::bounds() const {
    if (kind == Kind::Polygon || kind == Kind::Line) {
        if (points.empty()) return {};
        double l = points[0].x, t = points[0].y, r = l, b = t;
        for (auto& p : points) { l = std::min(l, p.x); t = std::min(t, p.y); r = std::max(r, p.x); b = std::max(b, p.y); }
        double pad = kind == Kind::Line ? strokeWidth / 2 : 0;
        return {l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
    }
    return box;
}

// Tests the shape itself, not just its bounds; rectangles, texts and bitmaps have no case of their
// own and use the whole box.
bool ArtItem::contains(Point p) const {
    switch (kind) {
    case Kind::RoundRect: {
        if (!box.contains(p)) return false;
        // Outside a corner's quarter circle is off the drawn shape.
        double r = std::min({radius, box.width / 2, box.height / 2});
        // The nearest point of the box shrunk by r on each side; in a corner that is the centre of
        // its quarter circle. With a 100 x 50 box at 0, 0 and radius 10, the point (2, 2) is
        // measured from (10, 10), about 11.3 away, and so is outside. Limiting r to half of each
        // side keeps clamp's lower limit from passing its upper one.
        double cx = std::clamp(p.x, box.x + r, box.right() - r), cy = std::clamp(p.y, box.y + r, box.bottom() - r);
        return std::hypot(p.x - cx, p.y - cy) <= r;
    }
    case Kind::Ellipse: {
        double rx = box.width / 2, ry = box.height / 2;
        // An ellipse with no width or height has no inside, and the scaling below would divide by
        // zero.
        if (rx <= 0 || ry <= 0) return false;
        double nx = (p.x - box.x - rx) / rx, ny = (p.y - box.y - ry) / ry;
        return nx * nx + ny * ny <= 1;
    }
    case Kind::Polygon:
        // Two points pass the parser but enclose nothing.
        return points.size() >= 3 && insidePolygon(points, p);
    case Kind::Line:
        for (std::size_t i = 1; i < points.size(); ++i)
            if (distanceToSegment(p, points[i - 1], points[i]) <= strokeWidth / 2) return true;
        return false;
    default:
        return box.contains(p);
    }
}

// Gives an empty text when no label is on the frame. The parser lets no two labels share a frame,
// so in a parsed clip there is at most one match.
std::string ClipDefinition::labelOn(int frame) const {
    for (auto& [label, f] : labels)
        if (f == frame) return label;
    return {};
}

// Lists are worked out for all frames on the first request and kept. They hold pointers into
// `art`, so they are made again when its storage has moved or its size or the frame count differs.
// The returned reference lasts only until such a rebuild.
const FrameArt& ClipDefinition::artOn(int frame) const {
    ArtByFrame& by = artByFrame_;
    // One more than the frames, as frames count from 1: slot 0 is never filled and serves as the
    // answer for a frame outside the clip.
    std::size_t count = std::size_t(std::max(frames, 0)) + 1;
    if (by.art != art.data() || by.count != art.size() || by.lists.size() != count) {
        by = {art.data(), art.size(), std::vector<FrameArt>(count)};
        for (int f = 1; f <= frames; ++f) {
            std::vector<const ArtItem*> items;
            for (auto& a : art)
                if (a.frames.contains(f)) items.push_back(&a);
            // A frame showing the same items as the one before takes a copy of that frame's
            // FrameArt instead of building its own. Frame 1 is compared with the unfilled slot 0.
            if (items == by.lists[std::size_t(f) - 1].items()) by.lists[std::size_t(f)] = by.lists[std::size_t(f) - 1];
            else by.lists[std::size_t(f)] = FrameArt(std::move(items));
        }
    }
    return by.lists[frame >= 1 && frame <= frames ? std::size_t(frame) : 0];
}

std::optional<int> ClipDefinition::frameOf(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

namespace {

// Throws a runtime_error, which is not a json::exception, so the message passes through the catch
// in parseClipDefinition unchanged.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// Takes red, green, blue and optionally alpha as pairs of hex digits, scaled to 0..1: "#ff8000"
// gives 1, about 0.502, 0 and alpha 1.
Rgba parseColor(const json& j, const char* field) {
    if (!j.is_string()) fail(std::string(field) + ": expected a colour like \"#rrggbb\"");
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) fail(std::string(field) + ": bad colour \"" + s + "\"");
    if (s[0] != '#') fail(std::string(field) + ": bad colour \"" + s + "\"");
    auto hex = [&](std::size_t i) {
        std::size_t used = 0;
        int v = std::stoi(s.substr(i, 2), &used, 16);
        // stoi stops quietly at the first character it can't use, so "1g" would read as 1; the
        // count of characters used shows it. A pair like "gg" throws invalid_argument instead,
        // caught below to give the same message.
        if (used != 2) fail(std::string(field) + ": bad colour \"" + s + "\"");
        return v / 255.0;
    };
    try {
        return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0};
    } catch (const std::invalid_argument&) {
        fail(std::string(field) + ": bad colour \"" + s + "\"");
    }
}

double number(const json& j, const char* field) {
    if (!j.is_number()) fail(std::string(field) + ": expected a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) fail(std::string(field) + ": not finite");
    return v;
}

Rect parseRect(const json& j, const char* field) {
    if (!j.is_array() || j.size() != 4) fail(std::string(field) + ": expected [x, y, w, h]");
    Rect r{number(j[0], field), number(j[1], field), number(j[2], field), number(j[3], field)};
    if (r.width < 0 || r.height < 0) fail(std::string(field) + ": negative size");
    return r;
}

// Pairs of coordinates, at least two points; an odd count would leave an x without its y.
std::vector<Point> parsePoints(const json& j, const char* field) {
    if (!j.is_array() || j.size() % 2 != 0 || j.size() < 4) fail(std::string(field) + ": expected [x1, y1, x2, y2, ...]");
    std::vector<Point> pts;
    for (std::size_t i = 0; i < j.size(); i += 2) pts.push_back({number(j[i], field), number(j[i + 1], field)});
    return pts;
}

// Both ends belong to the span and count from 1. Without "frames" it covers the whole clip, a
// single number n means n to n, and in a clip of 4 frames [2, 5] is refused.
FrameSpan parseSpan(const json& obj, int total, const std::string& where) {
    if (!obj.contains("frames")) return {1, total};
    const json& j = obj["frames"];
    FrameSpan s;
    if (j.is_number_integer()) {
        s.from = s.to = j.get<int>();
    } else if (j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer()) {
        s.from = j[0].get<int>();
        s.to = j[1].get<int>();
    } else {
        fail(where + ": \"frames\" must be a frame or [from, to]");
    }
    if (s.from < 1 || s.to < s.from || s.to > total)
        fail(where + ": frames " + std::to_string(s.from) + "-" + std::to_string(s.to) + " outside 1-" +
             std::to_string(total));
    return s;
}

// The first shape key found in this order decides the kind, so an item with both "rect" and "text"
// is a rectangle. `text` holds the words of a text item but the name of the picture for a bitmap.
ArtItem parseArt(const json& j, int total, const std::string& where) {
    if (!j.is_object()) fail(where + ": expected an object");
    ArtItem a;
    if (j.contains("rect")) { a.kind = ArtItem::Kind::Rect; a.box = parseRect(j["rect"], "rect"); }
    else if (j.contains("roundRect")) { a.kind = ArtItem::Kind::RoundRect; a.box = parseRect(j["roundRect"], "roundRect"); }
    else if (j.contains("ellipse")) { a.kind = ArtItem::Kind::Ellipse; a.box = parseRect(j["ellipse"], "ellipse"); }
    else if (j.contains("polygon")) { a.kind = ArtItem::Kind::Polygon; a.points = parsePoints(j["polygon"], "polygon"); }
    else if (j.contains("line")) { a.kind = ArtItem::Kind::Line; a.points = parsePoints(j["line"], "line"); }
    else if (j.contains("text")) {
        a.kind = ArtItem::Kind::Text;
        if (!j["text"].is_string()) fail(where + ": \"text\" must be a string");
        a.text = j["text"].get<std::string>();
        if (!j.contains("box")) fail(where + ": text needs a \"box\"");
        a.box = parseRect(j["box"], "box");
    } else if (j.contains("bitmap")) {
        a.kind = ArtItem::Kind::Bitmap;
        if (!j["bitmap"].is_string()) fail(where + ": \"bitmap\" must be a name");
        a.text = j["bitmap"].get<std::string>();
        if (!j.contains("box")) fail(where + ": bitmap needs a \"box\"");
        a.box = parseRect(j["box"], "box");
    } else {
        fail(where + ": unknown art (rect, roundRect, ellipse, polygon, line, text or bitmap)");
    }
    a.frames = parseSpan(j, total, where);
    if (j.contains("fill")) a.fill = parseColor(j["fill"], "fill");
    if (j.contains("stroke")) a.stroke = parseColor(j["stroke"], "stroke");
    if (j.contains("strokeWidth")) a.strokeWidth = number(j["strokeWidth"], "strokeWidth");
    if (j.contains("radius")) a.radius = number(j["radius"], "radius");
    if (j.contains("size")) a.fontSize = number(j["size"], "size");
    // No type check here: get() throws a json::exception on a non-string, which
    // parseClipDefinition reports as a wrong type.
    if (j.contains("align")) a.align = j["align"].get<std::string>();
    // An item with neither colour would otherwise have nothing to be painted with, so it is filled
    // mid-grey.
    if (!a.fill && !a.stroke) a.fill = Rgba{0.5, 0.5, 0.5, 1};
    return a;
}

// An absent key leaves the default already in `out`.
void readTransform(const json& j, const char* key, double& out) {
    if (j.contains(key)) out = number(j[key], key);
}

// Unlike readTransform, this keeps "not given" apart from a value, so a key frame can set x and
// leave y empty.
void readKeyValue(const json& j, const char* key, std::optional<double>& out) {
    if (j.contains(key)) out = number(j[key], key);
}

// A child is either an instance of another clip or a text field; "class" wins when both are given.
// Whether the class exists is not checked here, so clips can be read in any order.
TimelineChild parseChild(const json& j, int total, const std::string& where) {
    if (!j.is_object()) fail(where + ": expected an object");
    TimelineChild c;
    if (!j.contains("name") || !j["name"].is_string()) fail(where + ": a child needs a \"name\"");
    c.name = j["name"].get<std::string>();
    std::string at = where + " (" + c.name + ")";
    if (j.contains("class")) {
        if (!j["class"].is_string()) fail(at + ": \"class\" must be a string");
        c.className = j["class"].get<std::string>();
    } else if (j.contains("text")) {
        c.isText = true;
        c.text = j["text"].get<std::string>();
        if (j.contains("box")) c.textBox = parseRect(j["box"], "box");
        if (j.contains("size")) c.fontSize = number(j["size"], "size");
        if (j.contains("color")) c.color = parseColor(j["color"], "color");
    } else {
        fail(at + ": a child needs a \"class\" or a \"text\"");
    }
    c.frames = parseSpan(j, total, at);
    readTransform(j, "x", c.x);
    readTransform(j, "y", c.y);
    readTransform(j, "scaleX", c.scaleX);
    readTransform(j, "scaleY", c.scaleY);
    readTransform(j, "rotation", c.rotation);
    readTransform(j, "alpha", c.alpha);
    if (j.contains("visible")) c.visible = j["visible"].get<bool>();
    if (j.contains("keys")) {
        if (!j["keys"].is_array()) fail(at + ": \"keys\" must be a list");
        // Frames start at 1, so 0 lets the first key be on any frame of the span. For a child on
        // frames 3 to 8, keys at 3, 5 and 8 pass, while 3, 3 or 9 is refused.
        int last = 0;
        for (auto& k : j["keys"]) {
            KeyFrame kf;
            if (!k.contains("frame") || !k["frame"].is_number_integer()) fail(at + ": a key needs a \"frame\"");
            kf.frame = k["frame"].get<int>();
            if (kf.frame <= last || !c.frames.contains(kf.frame))
                fail(at + ": key frames must rise and lie within the child's frames");
            last = kf.frame;
            readKeyValue(k, "x", kf.x);
            readKeyValue(k, "y", kf.y);
            readKeyValue(k, "scaleX", kf.scaleX);
            readKeyValue(k, "scaleY", kf.scaleY);
            readKeyValue(k, "rotation", kf.rotation);
            readKeyValue(k, "alpha", kf.alpha);
            c.keys.push_back(kf);
        }
    }
    return c;
}

}  // namespace

// Throws a runtime_error for text that is not JSON or breaks a rule. The messages name the item or
// field at fault but not the clip.
ClipDefinition parseClipDefinition(const std::string& name, const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) fail("not valid JSON");
    if (!j.is_object()) fail("expected an object");
    ClipDefinition d;
    d.name = name;
    try {
        // Must come before labels, art and children, whose frames are checked against this count.
        if (j.contains("frames")) {
            if (!j["frames"].is_number_integer() || j["frames"].get<int>() < 1) fail("\"frames\" must be a count of 1 or more");
            d.frames = j["frames"].get<int>();
        }
        if (j.contains("labels")) {
            if (!j["labels"].is_object()) fail("\"labels\" must map labels to frames");
            for (auto& [label, f] : j["labels"].items()) {
                if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > d.frames)
                    fail("label \"" + label + "\" is not on a frame of the clip");
                // Compares with the labels taken so far, which is what lets labelOn give a single
                // answer.
                for (auto& [other, of] : d.labels)
                    if (of == f.get<int>()) fail("labels \"" + other + "\" and \"" + label + "\" share a frame");
                d.labels[label] = f.get<int>();
            }
        }
        if (j.contains("bounds")) d.bounds = parseRect(j["bounds"], "bounds");
        if (j.contains("art")) {
            if (!j["art"].is_array()) fail("\"art\" must be a list");
            for (std::size_t i = 0; i < j["art"].size(); ++i)
                d.art.push_back(parseArt(j["art"][i], d.frames, "art " + std::to_string(i)));
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) fail("\"children\" must be a list");
            for (std::size_t i = 0; i < j["children"].size(); ++i)
                d.children.push_back(parseChild(j["children"][i], d.frames, "child " + std::to_string(i)));
        }
    } catch (const json::exception& e) {
        // Catches the get() calls made without a type check, so callers see one kind of exception.
        fail(std::string("wrong type: ") + e.what());
    }
    return d;
}

ClipLibrary& ClipLibrary::global() {
    static ClipLibrary lib;
    return lib;
}

// Replaces a definition of the same name; whoever holds the old one keeps it alive through their
// shared pointer.
void ClipLibrary::add(ClipDefinition def) {
    // Copied first, because `def` is moved from on the next line and its name goes with it.
    auto name = def.name;
    defs_[name] = std::make_shared<const ClipDefinition>(std::move(def));
}

void ClipLibrary::addFromJson(const std::string& name, const std::string& text) {
    add(parseClipDefinition(name, text));
}

// Returns the messages for what was not loaded. A name already in the library, even from an
// earlier folder, keeps its first definition, as the throw comes before the new one is added.
std::vector<std::string> ClipLibrary::loadFolder(const std::string& folder) {
    auto errors = loadDefinitions(folder, "clip", [this](const std::string& name, const std::string& text) {
        if (defs_.count(name)) throw std::runtime_error("a second definition of \"" + name + "\"");
        addFromJson(name, text);
    });
    // Runs after all the files are in, since a cycle can span several. If A and B hold each other
    // and C holds A, A and B are erased while C stays, with a child class that find() no longer
    // knows.
    for (const auto& cycle : containmentCycles(defs_)) {
        std::string names;
        for (const auto& name : cycle) {
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
            defs_.erase(name);
        }
        errors.push_back(folder + ": " +
                         (cycle.size() == 1 ? "clip " + names + " contains itself; it is not loaded"
                                            : "clips " + names + " contain one another; they are not loaded"));
    }
    return errors;
}

// Null for an unknown name. The result shares ownership, so it outlives a later replacement in the
// library.
std::shared_ptr<const ClipDefinition> ClipLibrary::find(const std::string& name) const {
    auto it = defs_.find(name);
    return it == defs_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, d] : defs_) out.push_back(n);
    return out;
}

}  // namespace tesk
