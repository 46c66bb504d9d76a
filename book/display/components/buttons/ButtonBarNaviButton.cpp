/*
 * Supplies just the default constructor; pressing and reporting come from CoreButton.
 */
#include "book/display/components/buttons/ButtonBarNaviButton.h"

namespace gr::vop::zerva {

ButtonBarNaviButton::ButtonBarNaviButton() = default;

}  // namespace gr::vop::zerva
