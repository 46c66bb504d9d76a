/*
 * Builds a repeatable SVG test page as one string: a fixed-seed generator feeds a loop that
 * appends one shape per pass, so equal counts give identical text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace bench {

/** A 1024 x 768 page of about `count` filled and stroked paths (lines, quadratic and cubic curves,
 *  rectangles and circles), the same every time, as a module document. */
inline std::string makePageDocument(int count = 300) {
  std::uint32_t seed = 12345;
  auto next = [&seed](int range) {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
    seed = seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat soonest, so eight are dropped. The result lies in 0
    // to range - 1, and range must be positive; the first call, next(960), gives 540.
    return int((seed >> 8) % std::uint32_t(range));
  };
  const char* palette[] = {"#4F9BDB", "#40A50A", "#FEE300", "#FE1200", "#0091FB", "#FE9F00", "#FF83EE", "#804080"};
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:tv=\"urn:tavrin:module\" width=\"1024\" height=\"768\">\n";
  for (int i = 0; i < count; ++i) {
    // Declarators are evaluated left to right, which fixes the order of draws; reordering them
    // changes the whole page. Sizes run from 20 to 99, so shapes can cross the page edge.
    int x = next(960), y = next(700), w = 20 + next(80), h = 20 + next(80);
    std::string fill = palette[next(8)], stroke = palette[next(8)];
    std::string paint = " fill=\"" + fill + "\" stroke=\"" + stroke + "\" stroke-width=\"" +
                        std::to_string(1 + next(6)) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    switch (i % 5) {
      case 0:
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
               "\" height=\"" + std::to_string(h) + "\" rx=\"8\"" + paint + "/>\n";
        break;
      case 1:
        svg += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" r=\"" +
               std::to_string(w / 2) + "\"" + paint + "/>\n";
        break;
      case 2:
        // T mirrors the previous control point: with x=100, y=200, w=40, h=30, Q's 140,170 about
        // 180,200 becomes 220,230, so the curve swings below the line.
        svg += "<path d=\"M" + std::to_string(x) + " " + std::to_string(y) + " Q" + std::to_string(x + w) + " " +
               std::to_string(y - h) + " " + std::to_string(x + 2 * w) + " " + std::to_string(y) + " T" +
               std::to_string(x + 3 * w) + " " + std::to_string(y) + " L" + std::to_string(x + w) + " " +
               std::to_string(y + h) + " Z\"" + paint + "/>\n";
        break;
      case 3:
        // The path returns to its start without Z, so that point gets round caps instead of a
        // join.
        svg += "<path d=\"M" + std::to_string(x) + " " + std::to_string(y) + " C" + std::to_string(x + w) + " " +
               std::to_string(y - h) + " " + std::to_string(x + w) + " " + std::to_string(y + 2 * h) + " " +
               std::to_string(x + 2 * w) + " " + std::to_string(y + h) + " S" + std::to_string(x) + " " +
               std::to_string(y + 2 * h) + " " + std::to_string(x) + " " + std::to_string(y) + "\"" + paint + "/>\n";
        break;
      default:
        svg += "<polygon points=\"" + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(x + w) +
               "," + std::to_string(y + h / 3) + " " + std::to_string(x + w / 2) + "," + std::to_string(y + h) + " " +
               std::to_string(x - w / 3) + "," + std::to_string(y + h / 2) + "\"" + paint + "/>\n";
        break;
    }
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace bench
