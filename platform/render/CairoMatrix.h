#pragma once

// Inside the renderer only: the one place where our geometry meets cairo's.
#include <cairo.h>

#include <cmath>

#include "platform/base/Geometry.h"

namespace platform {

inline cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

/** Whether cairo accepts the transform: finite and invertible (a singular one would put the
 *  context into an error state for good). */
inline bool isDrawable(const Matrix& m) {
  double det = m.determinant();
  return std::isfinite(det) && std::fabs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

inline void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t c = toCairo(m);
  cairo_set_matrix(cr, &c);
}

/** How much a transform stretches lengths at most (for padding bounds). */
inline double stretch(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

}  // namespace platform
