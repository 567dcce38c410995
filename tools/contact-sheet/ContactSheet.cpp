/*
 * Lays out the frames of named clips as rows of captioned cells and writes the filled pages as PNG
 * files. ContactSheet::write looks up each definition, has sampleFrames pick its frames and passes
 * both to drawClip, which finds one scale for the whole clip and places a backdrop, a masked clip
 * and a caption for each frame. Pages holds the current page and the height used so far, which the
 * drawing code reads with y() and advances with down(). Room must be asked for with need() before
 * anything is placed, and close() must come last, as it writes the page still open.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "FrameSample.h"
#include "platform/MovieClip.h"
#include "platform/Shape.h"
#include "platform/TextNode.h"
#include "platform/render/Renderer.h"

namespace tesk {

namespace {

// Stage units; the page scales them up.
constexpr double Margin = 8, Gap = 4;
constexpr double CaptionHeight = 14;
constexpr double HeaderHeight = 20;
constexpr double MaxUpscale = 3;

// Six cells a row; clips larger than a third of the stage (bosses, screens) get larger cells.
struct Cell {
    double width, artHeight;
    double height() const { return artHeight + CaptionHeight; }
    // n cells need n widths but only n - 1 gaps, so one gap is added to the room before dividing.
    // On the 640 wide stage that gives 628 / 104, so 6 small cells, or 628 / 156, so 4 large ones.
    int columns() const { return static_cast<int>((Stage::Width - 2 * Margin + Gap) / (width + Gap)); }
};
constexpr Cell SmallCell{100, 84}, LargeCell{152, 150};

// A clip without bounds draws nothing and gets the small cell; being too big in one direction is
// enough for the large one.
Cell cellFor(const std::optional<Rect>& bounds) {
    return bounds && (bounds->width > Stage::Width / 3 || bounds->height > Stage::Height / 3) ? LargeCell : SmallCell;
}

// The frame, with each timeline child where playing since its span began would have put it.
void showFrame(MovieClip& clip, int frame) {
    // The clip has to be on the frame before its children are looked up, as they are the ones
    // placed on that frame.
    clip.gotoAndStop(frame);
    for (auto& tc : clip.definition().children) {
        if (tc.isText || !tc.frames.contains(frame)) continue;
        auto child = clip.child<MovieClip>(tc.name);
        if (!child || child->totalFrames() < 1) continue;
        // Counts from the first frame of the child's span and wraps round: with a span from 5 and
        // a child of 4 frames, frame 5 shows 1 and frame 12 shows 7 % 4 + 1 = 4. The check above
        // keeps the divisor from being 0.
        showFrame(*child, (frame - tc.frames.from) % child->totalFrames() + 1);
    }
}

std::shared_ptr<TextNode> text(const std::string& s, Rect box, double size, Rgba color, const char* align = "left") {
    auto t = std::make_shared<TextNode>();
    t->text = s;
    t->x = box.x;
    t->y = box.y;
    t->box = {0, 0, box.width, box.height};
    t->fontSize = size;
    t->color = color;
    t->align = align;
    return t;
}

// A checker board, so that light, dark and see-through art all show.
std::shared_ptr<Shape> backdrop(double x, double y, const Cell& cell) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics;
    g.beginFill(0x8c8c8c);
    g.drawRect(x, y, cell.width, cell.artHeight);
    g.beginFill(0x747474);
    constexpr double Square = 12;
    // Squares whose column and row add up to an odd number are painted over the lighter base.
    // Those at the edge are cut to the cell: 100 wide holds eight of 12 and one of 4.
    for (double sy = 0; sy < cell.artHeight; sy += Square)
        for (double sx = 0; sx < cell.width; sx += Square)
            if (static_cast<int>(sx / Square + sy / Square) % 2)
                g.drawRect(x + sx, y + sy, std::min(Square, cell.width - sx), std::min(Square, cell.artHeight - sy));
    g.endFill();
    return s;
}

// The union of the clip's bounds over the frames shown, so that every cell of it has one scale.
std::optional<Rect> boundsOver(const std::string& name, const std::vector<int>& frames) {
    // One clip is moved through all the frames. Frames without any area are passed over, so the
    // result is empty when nothing is drawn, and otherwise has a width and height above 0, which
    // drawClip divides by.
    MovieClip clip(name);
    std::optional<Rect> all;
    for (int f : frames) {
        showFrame(clip, f);
        if (auto b = clip.localBounds(); b && b->width > 0 && b->height > 0) uniteInto(all, *b);
    }
    return all;
}

std::string caption(const ClipDefinition& def, int frame) {
    std::string s = std::to_string(frame);
    if (auto label = def.labelOn(frame); !label.empty()) s += " " + label;
    return s;
}

class Pages {
public:
    Pages(const ContactSheetLayout& layout, std::string dir) : renderer_(layout.pageWidth, layout.pageHeight), dir_(std::move(dir)) {
        start();
    }

    // Room for `height` more on this page, else a new one.
    void need(double height) {
        // The second test keeps a fresh page open even when the height asked for exceeds a whole
        // page; otherwise a blank sheet would be written.
        if (y_ + height > Stage::Height - Margin && y_ > Margin) {
            finish();
            start();
        }
    }
    void add(std::shared_ptr<DisplayObject> node) { page_->addChild(std::move(node)); }
    double y() const { return y_; }
    void down(double by) { y_ += by; }

    std::vector<std::string> close() {
        // The paper is the first child of each page, so only a count above 1 means that something
        // was placed on it.
        if (page_->numChildren() > 1) finish();
        return written_;
    }

private:
    void start() {
        page_ = std::make_shared<Stage>();
        auto paper = std::make_shared<Shape>();
        paper->graphics.beginFill(0x1e1e24);
        paper->graphics.drawRect(-Stage::Width, -Stage::Height, 3 * Stage::Width, 3 * Stage::Height);
        page_->addChild(paper);
        y_ = Margin;
    }
    void finish() {
        char name[32];
        // Numbers start at 1 and grow past three digits when needed; even 20 digits fit the
        // buffer, with 6 + 20 + 4 characters and the end mark.
        std::snprintf(name, sizeof name, "sheet_%03zu.png", written_.size() + 1);
        auto path = (std::filesystem::path(dir_) / name).string();
        renderer_.repaintAll();
        renderer_.draw(*page_);
        std::string error;
        if (!renderer_.writePng(path, error)) throw std::runtime_error("cannot write " + path + ": " + error);
        written_.push_back(path);
    }

    Renderer renderer_;
    std::string dir_;
    std::shared_ptr<Stage> page_;
    double y_ = Margin;
    std::vector<std::string> written_;
};

void drawClip(Pages& pages, const ClipDefinition& def, const std::vector<int>& frames) {
    auto bounds = boundsOver(def.name, frames);
    Cell cell = cellFor(bounds);
    int columns = cell.columns();
    // Rounds up: with 6 columns, 24 frames give 29 / 6 = 4 rows and 25 give 30 / 6 = 5.
    int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    auto header = [&](bool continued) {
        std::string info = std::to_string(def.frames) + (def.frames == 1 ? " frame" : " frames");
        if (bounds)
            info += ", " + std::to_string(static_cast<int>(bounds->width)) + " x " +
                    std::to_string(static_cast<int>(bounds->height));
        else
            info += ", nothing drawn";
        pages.add(text(def.name + (continued ? " (continued)" : ""), {Margin, pages.y(), 420, HeaderHeight}, 13,
                       {1, 0.85, 0.4, 1}));
        pages.add(text(info, {Stage::Width - Margin - 200, pages.y() + 2, 200, HeaderHeight}, 10, {0.75, 0.75, 0.8, 1},
                       "right"));
        pages.down(HeaderHeight);
    };
    // A short clip stays whole on one page; a long one starts where there is room for two rows.
    pages.need(HeaderHeight + std::min(rows, 2) * (cell.height() + Gap));
    header(false);
    double scale = 1, offsetX = 0, offsetY = 0;
    if (bounds) {
        // The tighter direction decides, up to the limit: in a small cell, bounds of 200 x 84 give
        // min(0.5, 1, 3) = 0.5, while 10 x 10 stops at 3.
        scale = std::min({cell.width / bounds->width, cell.artHeight / bounds->height, MaxUpscale});
        // Centres the scaled bounds and takes out their own offset, as a clip's origin need not be
        // its top left corner. Bounds from x = -25, 50 wide, at scale 2 in a 100 wide cell put the
        // origin at 0 + 50 = 50.
        offsetX = (cell.width - bounds->width * scale) / 2 - bounds->x * scale;
        offsetY = (cell.artHeight - bounds->height * scale) / 2 - bounds->y * scale;
    }
    for (int row = 0; row < rows; ++row) {
        // The header is already on this page, so need() is sure to turn to a new one here, and the
        // name is repeated there.
        if (pages.y() + cell.height() > Stage::Height - Margin) {
            pages.need(cell.height() + HeaderHeight);
            header(true);
        }
        for (int col = 0; col < columns; ++col) {
            std::size_t i = static_cast<std::size_t>(row * columns + col);
            if (i >= frames.size()) break;
            double x = Margin + col * (cell.width + Gap), y = pages.y();
            pages.add(backdrop(x, y, cell));
            auto clip = std::make_shared<MovieClip>(def.name);
            showFrame(*clip, frames[i]);
            clip->scaleX = clip->scaleY = scale;
            clip->x = x + offsetX;
            clip->y = y + offsetY;
            // The mask is given in the clip's own units, so the cell's rectangle is moved and
            // scaled back: with an offset of 50 and scale 2, a 100 wide cell starts at -25 and is
            // 50 wide.
            clip->mask.rect = Rect{(x - clip->x) / scale, (y - clip->y) / scale, cell.width / scale, cell.artHeight / scale};
            pages.add(clip);
            pages.add(text(caption(def, frames[i]), {x, y + cell.artHeight, cell.width, CaptionHeight}, 10, {1, 1, 1, 1},
                           "center"));
        }
        pages.down(cell.height() + Gap);
    }
    pages.down(Gap);
}

}  // namespace

std::vector<std::string> ContactSheet::write(const std::vector<std::string>& clipNames, const std::string& outDir) const {
    std::error_code ec;
    // The error code is not looked at; the test below decides, so a folder that was already there
    // is fine.
    std::filesystem::create_directories(outDir, ec);
    if (!std::filesystem::is_directory(outDir)) throw std::runtime_error("cannot make the folder " + outDir);
    Pages pages(layout_, outDir);
    for (auto& name : clipNames) {
        auto def = ClipLibrary::global().find(name);
        if (!def) throw std::runtime_error("no clip definition \"" + name + "\"");
        drawClip(pages, *def, sampleFrames(def->frames, layout_.framesPerClip, def->labels));
    }
    return pages.close();
}

}  // namespace tesk
