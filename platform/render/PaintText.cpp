#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/Paint.h"

namespace tesk {

namespace {

// The family of an installed font that has Japanese glyphs, found once through fontconfig.
const std::string& japaneseFamily() {
    static const std::string family = [] {
        std::string found = "sans-serif";
        FcPattern* want = FcPatternCreate();
        FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        FcConfigSubstitute(nullptr, want, FcMatchPattern);
        FcDefaultSubstitute(want);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, want, &result);
        FcChar8* name = nullptr;
        FcLangSet* langs = nullptr;
        if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
            FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual) {
            found = reinterpret_cast<const char*>(name);
        } else {
            std::fprintf(stderr, "tesk: no font with Japanese glyphs found; Japanese text will not show\n");
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(want);
        return found;
    }();
    return family;
}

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
    pango_layout_context_changed(layout);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, japaneseFamily().c_str());
    pango_font_description_set_absolute_size(font, fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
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
