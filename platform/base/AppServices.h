#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/** What the application may ask of the program that hosts it. The host installs its own
 *  services at start-up; until then (and in tests) these plain services only record the
 *  requests. */
class AppServices {
 public:
  AppServices() = default;
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;
  virtual ~AppServices() = default;

  /** The process-wide services; the recording ones until a host installs its own. */
  static AppServices& current();
  /** Installs the host's services (null puts back fresh recording ones). */
  static void setCurrent(std::shared_ptr<AppServices> services);

  /** Asks the host to end the application once the current turn of the loop is over. */
  virtual void quit();
  /** Asks for interactive full screen (keyboard still usable) or back to a window. */
  virtual void setFullScreenInteractive(bool on);
  /** Adds a callback run each time the application goes to the background. */
  void onBackground(std::function<void()> callback);
  /** Adds a callback run each time the application comes back to the foreground. */
  void onForeground(std::function<void()> callback);

  /** Called by the host: runs the background callbacks once per change, each guarded. */
  void enterBackground();
  void enterForeground();

  bool quitRequested() const { return _quitRequested; }
  bool fullScreenInteractive() const { return _fullScreen; }
  bool inBackground() const { return _inBackground; }

 private:
  void runAll(const std::vector<std::function<void()>>& callbacks);

  std::vector<std::function<void()>> _background;
  std::vector<std::function<void()>> _foreground;
  bool _quitRequested = false;
  bool _fullScreen = false;
  bool _inBackground = false;
};

}  // namespace platform
