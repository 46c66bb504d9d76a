#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/Container.h"

namespace platform {

enum class Cursor { Arrow, Hand };

/** The root of the display tree: the design surface, its frame rate and colour, keyboard focus,
 *  and the routing of pointer and key input to the objects under the pointer or in focus. */
class Stage : public Container {
 public:
  Stage(double width = 1024, double height = 768);

  double stageWidth() const { return _width; }
  double stageHeight() const { return _height; }
  void setSize(double width, double height);
  double frameRate() const { return _frameRate; }
  void setFrameRate(double fps);
  unsigned color() const { return _color; }
  void setColor(unsigned rgb);

  /** The object that receives key and text input; the stage itself when null. */
  std::shared_ptr<DisplayObject> focus() const { return _focus.lock(); }
  void setFocus(const std::shared_ptr<DisplayObject>& object) { _focus = object; }

  /** One stage frame: playing clips advance, then every enter-frame listener runs, then the
   *  frame scripts of newly shown frames. */
  void tick();

  // Input from the host, in stage coordinates. Pointer 0 is the mouse; fingers have their own ids.
  void pointerDown(double x, double y, int pointerId = 0);
  void pointerMove(double x, double y, int pointerId = 0);
  void pointerUp(double x, double y, int pointerId = 0);
  /** The pointer left the surface: over/out state is cleared. */
  void pointerLeave(int pointerId = 0);
  void keyDown(int keyCode, std::uint32_t charCode = 0, bool shift = false);
  void keyUp(int keyCode, std::uint32_t charCode = 0, bool shift = false);
  void textInput(const std::string& utf8);
  void textEditing(const std::string& utf8);

  double mouseX() const { return _mouseX; }
  double mouseY() const { return _mouseY; }

  /** The topmost object that would receive a pointer event at the stage point (the stage itself
   *  where nothing else is hit). */
  std::shared_ptr<DisplayObject> hitTarget(double x, double y);
  /** The cursor the pointer shows at the stage point: the hand where the object hit there, or
   *  one of its parents, asks for it; the arrow elsewhere. */
  Cursor cursorAt(double x, double y);

 private:
  struct PointerState {
    std::weak_ptr<DisplayObject> pressed;
    std::weak_ptr<DisplayObject> over;
    bool down = false;
    // Another finger was down at some time during this finger's press.
    bool multiTouch = false;
  };
  void updateOver(PointerState& state, const std::shared_ptr<DisplayObject>& target, double x, double y, int id);
  std::shared_ptr<DisplayObject> keyTarget();

  double _width, _height;
  double _frameRate = 24;
  unsigned _color = 0xFFFFFF;
  double _mouseX = 0, _mouseY = 0;
  std::weak_ptr<DisplayObject> _focus;
  std::map<int, PointerState> _pointers;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform
