/*
 * Lays out a text with Pango and draws it from the top left of its box, clipped to the box, in a
 * font chosen for its Japanese glyphs. The family is looked up on first use and kept for the
 * process. A paint sets the font options on the layout's context first, then font, width,
 * wrapping, alignment and text, and shows the layout last.
 */
#include <pango/pangocairo.h>

#include <cstdio>
#include <string>

#include "platform/render/Paint.h"

namespace tesk {

namespace {

// The family of an installed font with Japanese glyphs: the one fontconfig (behind Pango)
// picks for a katakana letter in Japanese text, found once.
const std::string& japaneseFamily() {
    static const std::string family = [] {
        constexpr gunichar Katakana = 0x30B9;
        std::string found;
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* context = pango_font_map_create_context(map);
        PangoFontDescription* want = pango_font_description_from_string("sans-serif 16");
        PangoLanguage* japanese = pango_language_from_string("ja");
        if (PangoFontset* fonts = pango_font_map_load_fontset(map, context, want, japanese)) {
            if (PangoFont* font = pango_fontset_get_font(fonts, Katakana)) {
                PangoCoverage* coverage = pango_font_get_coverage(font, japanese);
                // The set can hand back a font that lacks the glyph, so its coverage is asked
                // before the family is taken.
                if (pango_coverage_get(coverage, static_cast<int>(Katakana)) != PANGO_COVERAGE_NONE) {
                    PangoFontDescription* got = pango_font_describe(font);
                    if (const char* name = pango_font_description_get_family(got)) found = name;
                    pango_font_description_free(got);
                }
                g_object_unref(coverage);
                g_object_unref(font);
            }
            g_object_unref(fonts);
        }
        pango_font_description_free(want);
        g_object_unref(context);
        // The generic family lets layout go on, and as the result is kept, the warning prints
        // once.
        if (found.empty()) {
            std::fprintf(stderr, "tesk: no font with Japanese glyphs found; Japanese text will not show\n");
            found = "sans-serif";
        }
        return found;
    }();
    return family;
}

// A value other than the two tested here, in exactly this spelling, aligns left.
PangoAlignment alignment(const std::string& align) {
    if (align == "center") return PANGO_ALIGN_CENTER;
    if (align == "right") return PANGO_ALIGN_RIGHT;
    return PANGO_ALIGN_LEFT;
}

}  // namespace

void paintText(cairo_t* cr, const std::string& text, const Rect& box, double fontSize, const Rgba& color,
               const std::string& align, double alpha) {
    if (text.empty() || alpha <= 0 || fontSize <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);

    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Unhinted outlines: the same text looks the same at every scale and on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // Pango must be told that the context changed after the layout was made, or the layout may
    // keep measurements taken with the old options.
    pango_layout_context_changed(layout);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, japaneseFamily().c_str());
    // An absolute size counts device units, not points, so no screen resolution enters: 16 becomes
    // 16 * 1024 Pango units.
    pango_font_description_set_absolute_size(font, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // Wrapping needs this width, and so do centre and right alignment, which place lines within
    // it.
    pango_layout_set_width(layout, static_cast<int>(box.width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, alignment(align));
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));

    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * alpha);
    cairo_move_to(cr, box.x, box.y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_restore(cr);
}

}  // namespace tesk
