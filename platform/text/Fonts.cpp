/*
 * Builds the one Pango font map and context that text is laid out with, from a chosen set of font
 * files. pinFonts fills a fresh fontconfig configuration, makes it current and passes a new font
 * map to install, which replaces the shared state and raises the generation. fontContext pins the
 * book's fonts on first use if nothing was installed before, and falls back to the machine's fonts
 * if that fails.
 */
#include "platform/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/base/Diagnostics.h"
#include "platform/text/FontContext.h"

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested, since a preprocessor without __has_feature could not parse the call in the same
// condition as the defined test.
#define TAVRIN_LEAK_CHECKER 1
#endif
#endif

#ifdef TAVRIN_LEAK_CHECKER
// Fontconfig links its patterns and character sets by offsets rather than pointers, so the leak
// checker cannot see that the current configuration still holds them, and calls them lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace platform::text {
namespace {

struct FontState {
  PangoFontMap* map = nullptr;
  PangoContext* context = nullptr;
  std::uint64_t generation = 0;
};

FontState& state() {
  static FontState s;
  return s;
}

bool isFontFile(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

std::vector<std::filesystem::path> fontFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && isFontFile(it->path())) files.push_back(it->path());
  }
  // Directory iteration has no set order; sorting makes the loading order repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

void install(PangoFontMap* map) {
  if (!map) throw std::runtime_error("pango has no font map over fontconfig");
  // The state owns one reference to the map and one to the context, so the old pair is released
  // here. A context taken from fontContext earlier is borrowed: it outlives this point only if its
  // holder took a reference.
  FontState& s = state();
  if (s.context) g_object_unref(s.context);
  if (s.map) g_object_unref(s.map);
  s.map = map;
  s.context = pango_font_map_create_context(map);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(s.context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(s.context, FALSE);
  pango_context_set_language(s.context, pango_language_from_string("el"));
  ++s.generation;
}

}  // namespace

std::vector<std::filesystem::path> bookFontDirectories() {
  return {"/usr/share/fonts/truetype/andika", "/usr/share/fonts/truetype/dejavu"};
}

int pinFonts(const std::vector<std::filesystem::path>& dirs) {
  FcConfig* config = FcConfigCreate();
  if (!config) throw std::runtime_error("fontconfig could not make a configuration");
  int loaded = 0;
  for (const auto& dir : dirs) {
    for (const auto& file : fontFiles(dir)) {
      if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) ++loaded;
    }
  }
  // Throwing before FcConfigSetCurrent leaves the earlier configuration, map and generation as
  // they were.
  if (loaded == 0) {
    FcConfigDestroy(config);
    std::string where;
    for (const auto& dir : dirs) where += (where.empty() ? "" : ", ") + dir.string();
    throw std::runtime_error("no font files in " + (where.empty() ? std::string("no folder") : where));
  }
  // The current configuration keeps its own reference; a font map made now reads it.
  bool current = FcConfigSetCurrent(config);
  FcConfigDestroy(config);
  if (!current) throw std::runtime_error("fontconfig refused the pinned fonts");
  install(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  return loaded;
}

int pinBookFonts() { return pinFonts(bookFontDirectories()); }

PangoContext* fontContext() {
  FontState& s = state();
  if (!s.context) {
    try {
      // Success and fallback both leave a context behind through install, so a failure is reported
      // once and not retried on later calls.
      pinBookFonts();
    } catch (const std::exception& e) {
      report(std::string("text: ") + e.what() + "; using the machine's fonts");
      install(pango_cairo_font_map_new());
    }
  }
  return s.context;
}

std::vector<std::string> availableFontFamilies() {
  PangoContext* context = fontContext();
  PangoFontFamily** families = nullptr;
  int n = 0;
  pango_font_map_list_families(pango_context_get_font_map(context), &families, &n);
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.emplace_back(pango_font_family_get_name(families[i]));
  // Only the array is the caller's to free; the families belong to the font map.
  g_free(families);
  std::sort(names.begin(), names.end());
  return names;
}

// Stays 0 until the first install; asking does not pin any fonts.
std::uint64_t fontGeneration() { return state().generation; }

}  // namespace platform::text
