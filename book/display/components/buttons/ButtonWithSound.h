#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "book/display/components/buttons/ButtonWithContent.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/time/Loop.h"

namespace gr::vop::zerva {

/** A click-only button that glows for a second and plays a sound of the module's own at each
 *  click. Each click starts its own glow timer; refresh and destroy cancel every one still
 *  waiting. Without a sound a click only glows and reports. */
class ButtonWithSound : public ButtonWithContent {
 public:
  ButtonWithSound() = default;

  void setSound(const std::string& name) { _sound = name; }
  const std::string& sound() const { return _sound; }
  /** A glow of that colour (alpha 1, blur 6 x 6, strength 2, quality 1, outer). */
  void setHighlightOnClick(std::uint32_t color);
  const std::shared_ptr<const platform::GlowFilter>& highlight() const { return _highlight; }

  /** The click-only deactivation, then the sound stops. */
  void deactivate() override;
  /** Cancels the glow timers, removes all filters and stops the sound. */
  void refresh() override;
  /** Stops the sound, cancels the glow timers, drops the glow and the filters, then the base. */
  void destroy() override;

  /** The last glow timer started. */
  platform::CallId timeoutID() const { return _timeoutID; }
  /** Whether a glow timer is still waiting. */
  bool hasPendingGlowTimers() const;

  static constexpr double GLOW_MS = 1000;

 protected:
  /** The glow and its timer, the sound, then "btnClicked". */
  void mouseClick(platform::MouseEvent& event) override;

 private:
  void cancelGlowTimers();

  std::string _sound;
  platform::CallId _timeoutID;
  std::shared_ptr<const platform::GlowFilter> _highlight;
  std::vector<platform::CallId> _glowTimers;
};

}  // namespace gr::vop::zerva
