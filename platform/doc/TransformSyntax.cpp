/*
 * Turns the text of a transform list into one matrix. parseTransform reads a name and its
 * bracketed numbers through a NumberScanner, build checks the argument count for that name and
 * makes the step's matrix, and the steps are multiplied in reading order. An unknown name, a wrong
 * count or an unreadable number rejects the whole list, so a partial result is never returned.
 */
#include "platform/doc/TransformSyntax.h"

#include <cmath>
#include <numbers>

#include "platform/doc/NumberScanner.h"

namespace platform::doc {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

std::optional<Matrix> build(std::string_view name, const double* v, int n) {
  if (name == "matrix") {
    if (n != 6) return std::nullopt;
    return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
  }
  if (name == "translate") {
    if (n != 1 && n != 2) return std::nullopt;
    return Matrix::translation(v[0], n == 2 ? v[1] : 0);
  }
  if (name == "scale") {
    if (n != 1 && n != 2) return std::nullopt;
    return Matrix::scaling(v[0], n == 2 ? v[1] : v[0]);
  }
  if (name == "rotate") {
    if (n != 1 && n != 3) return std::nullopt;
    Matrix rotation = Matrix::rotation(radians(v[0]));
    if (n == 1) return rotation;
    // Read from right to left: the centre is moved to the origin, the turn is made, and the centre
    // is moved back, so the centre itself stays where it was.
    return Matrix::translation(v[1], v[2]) * rotation * Matrix::translation(-v[1], -v[2]);
  }
  if (name == "skewX") {
    if (n != 1) return std::nullopt;
    return Matrix{1, 0, std::tan(radians(v[0])), 1, 0, 0};
  }
  if (name == "skewY") {
    if (n != 1) return std::nullopt;
    return Matrix{1, std::tan(radians(v[0])), 0, 1, 0, 0};
  }
  return std::nullopt;
}

bool isNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<Matrix> parseTransform(std::string_view text) {
  NumberScanner scanner(text);
  Matrix result;
  scanner.skipSpaces();
  while (!scanner.atEnd()) {
    std::string_view rest = scanner.rest();
    std::size_t length = 0;
    while (length < rest.size() && isNameChar(rest[length])) ++length;
    if (length == 0) return std::nullopt;
    std::string_view name = rest.substr(0, length);
    for (std::size_t i = 0; i < length; ++i) scanner.advance();
    scanner.skipSpaces();
    if (!scanner.consume('(')) return std::nullopt;
    double values[6];
    int count = 0;
    scanner.skipSpaces();
    while (!scanner.consume(')')) {
      // Tested before the store below, so a seventh number cannot be written past the end of
      // values.
      if (count == 6) return std::nullopt;
      if (count > 0) scanner.skipSeparator();
      auto value = scanner.number();
      if (!value) return std::nullopt;
      values[count++] = *value;
      scanner.skipSpaces();
    }
    auto step = build(name, values, count);
    if (!step) return std::nullopt;
    // Multiplying on the right makes later steps act first: "translate(10) scale(2)" takes x = 3
    // to 6 and then to 16.
    result = result * *step;
    scanner.skipSeparator();
  }
  // Finite arguments can still overflow in the product, as two scales of 1e200 would.
  for (double v : {result.a, result.b, result.c, result.d, result.tx, result.ty}) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  return result;
}

}  // namespace platform::doc
