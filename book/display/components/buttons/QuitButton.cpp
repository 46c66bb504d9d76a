/*
 * Has only a default constructor, with everything else inherited from CoreButton.
 */
#include "book/display/components/buttons/QuitButton.h"

namespace gr::vop::zerva {

QuitButton::QuitButton() = default;

}  // namespace gr::vop::zerva
