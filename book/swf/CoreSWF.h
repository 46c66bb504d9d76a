#pragma once

#include <string>

#include "core/display/core/CoreMC.h"

namespace gr::vop::zerva {

/** The base of the main application, the master container and the content modules: a clip that
 *  never plays on by itself, loads the component library and draws its own background, border and
 *  mask. Abstract: only subclasses are created. */
class CoreSWF : public gr::vop::CoreMC {
 public:
  ~CoreSWF() override;

 protected:
  /** Stops the timeline on frame 1. */
  CoreSWF();

  /** Stops the timeline again: frames given after creation (by a document) would set it playing. */
  void initWithStage(platform::Event* event = nullptr) override;

  /** Has LibraryManager load the component library from path; initWithLibrary follows once it has
   *  loaded, and never when the load fails. */
  void loadLibrary(const std::string& path);
  virtual void initWithLibrary();

  /** A rectangle (0, 0, w, h) in props "STAGE_COLOR", put beneath all children. */
  void setBackground(double w, double h);
  /** The outline of (0, 0, w, h), 3 points in props "COLOR" at any scale, put on top of all children. */
  void drawBorder(double w, double h);
  /** Adds a filled rectangle (0, 0, w, h) as a child and makes it this object's mask. */
  void setBounds(double w, double h);
};

}  // namespace gr::vop::zerva
