/*
 * Holds the fixture from which the HUD tests derive. SetUp fixes a 720 x 1280 screen and hangs a
 * scene with two sprites, the upper one named "cloud", under a fresh root; a derived fixture with
 * its own SetUp must call this one first. Sounds started during a test are read back from the
 * device's records. The pixel helpers judge the HUD by its bitmaps: numeral cells are matched
 * against the "score_num" sheet, and gauges are measured by their visible columns.
 */
#pragma once
// A battle scene on a quiet root, with the recording sound device, on which a test builds HUD
// pieces and overlays; helpers that read back what the HUD's pictures show.
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/tables/UiParam.h"
#include "hud/NumeralCells.h"
#include "menus/MenusTest.h"
#include "platform/render/BitmapLibrary.h"
#include "platform/sound/NullSoundDevice.h"

namespace tesk::testing {

class HudTest : public MenusTest {
protected:
    // Base members are built first, so rt can be used here, and soundLibrary is static, so it
    // needs no finished fixture.
    NullSoundDevice device{*rt, soundLibrary()};
    std::shared_ptr<RootScene> root;
    std::shared_ptr<Sprite> scene = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> cloud = std::make_shared<Sprite>();

    void SetUp() override {
        MenusTest::SetUp();
        Global::G_RESOLUTION_X = 720;
        Global::G_RESOLUTION_Y = 1280;
        root = makeQuietRoot();
        root->m_sSoundControl = std::make_shared<SoundControl>();
        cloud->name = "cloud";
        // A nameless sprite below the cloud puts the cloud at index 1, so a piece placed relative
        // to it cannot pass just by landing at the bottom.
        scene->addChild(std::make_shared<Sprite>());
        scene->addChild(cloud);
        root->addChild(scene);
        device.clearRecords();
    }

    static SoundLibrary soundLibrary() {
        SoundLibrary lib;
        for (const char* track : {"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "ji_0"}) lib.add({track, "", 60000});
        // Slots 0 to 37 get the same "se_" names that effect() builds, so a slot number can be
        // compared with a recorded sound.
        for (int slot = 0; slot <= 37; ++slot) lib.add({"se_" + std::to_string(slot), "", 300});
        return lib;
    }
    // The sounds started, in order, since the last clear.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (auto& r : device.records())
            if (r.kind == SoundRecord::Kind::Play) out.push_back(r.sound);
        return out;
    }
    static std::string effect(int slot) { return "se_" + std::to_string(slot); }

    // What each numeral cell shows: '0' to '9', '%', ' ' for a blank cell, '?' for anything else.
    static std::string shown(const NumeralCells& cells) {
        const BitmapData* sheet = BitmapLibrary::global().find("score_num");
        std::string out;
        for (auto& cell : cells.cells()) out += glyphOf(*cell.bitmap()->bitmapData, *sheet);
        return out;
    }
    // An empty cell is settled first; then the digits are tried in order, then the percent sign. A
    // match must be exact in every pixel.
    static char glyphOf(const BitmapData& cell, const BitmapData& sheet) {
        auto same = [&](int glyph) {
            Rect g = NumeralCells::glyphRegion(glyph);
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x) {
                    // A cell may be larger than the glyph's region. The pixels beyond it must be
                    // fully zero, so remains of an earlier, wider glyph make the match fail.
                    bool inSheet = x < g.width && y < g.height;
                    std::uint32_t want = inSheet ? sheet.getPixel32(int(g.x) + x, int(g.y) + y) : 0;
                    if (cell.getPixel32(x, y) != want) return false;
                }
            return true;
        };
        if (blank(cell)) return ' ';
        for (int d = 0; d <= 9; ++d)
            if (same(d)) return char('0' + d);
        return same(NumeralCells::Percent) ? '%' : '?';
    }
    // Blank means all four channels are zero, which is stricter than the alpha test in
    // filledColumns.
    static bool blank(const BitmapData& pixels) {
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (pixels.getPixel32(x, y) != 0) return false;
        return true;
    }
    // How many columns of the picture hold a visible pixel.
    static int filledColumns(const BitmapData& pixels) {
        int n = 0;
        for (int x = 0; x < pixels.width(); ++x)
            for (int y = 0; y < pixels.height(); ++y)
                if (pixels.getPixel32(x, y) >> 24) {
                    // One pixel with non-zero alpha counts the column, and the break keeps it from
                    // being counted twice.
                    ++n;
                    break;
                }
        return n;
    }
    int indexOf(const DisplayObject& node) const { return scene->getChildIndex(node); }
};

}  // namespace tesk::testing
