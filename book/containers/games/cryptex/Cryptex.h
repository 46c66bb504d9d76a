#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "book/containers/games/cryptex/CryptexGrid.h"
#include "book/containers/games/cryptex/CryptexLetter.h"
#include "book/containers/games/cryptex/CryptexLine.h"
#include "book/containers/games/cryptex/CryptexWord.h"
#include "book/display/components/ControllerWithPH.h"
#include "platform/display/MouseEvent.h"
#include "platform/reflect/Value.h"

namespace gr::vop::zerva {

/** A word search: a drag over its grid from a word's first letter to its last (or back) finds the
 *  first word not yet found whose end cells are the two cells of the drag; a found word keeps the
 *  drag's line, any other drag loses it. */
class Cryptex : public ControllerWithPH {
 public:
  static constexpr std::int32_t DEFAULT_LINE_SIZE = 40;
  static constexpr unsigned DEFAULT_LINE_COLOR = 0xFFEBCC;

  struct LineProps {
    std::int32_t size = DEFAULT_LINE_SIZE;
    unsigned color = DEFAULT_LINE_COLOR;
  };

  /** One record per word: chars, start {i, j} and end {i, j} (column and row). */
  void setWords(const platform::Value& words);
  /** size and color; each replaces the default only when present and not 0. */
  void setLineProps(const platform::Value& props);

  /** Listens for presses on the grid. */
  void activate() override;
  /** Listens for nothing on the grid. */
  void deactivate() override;
  void destroy() override;

  const std::vector<std::shared_ptr<CryptexWord>>& words() const { return _words; }
  const std::vector<std::shared_ptr<CryptexLine>>& lines() const { return _lines; }
  const LineProps& lineProps() const { return _lineProps; }
  const std::shared_ptr<CryptexGrid>& grid() const { return _grid; }

 protected:
  Cryptex() = default;

  /** Takes the first grid child and activates; a word whose cells lie outside it is reported. */
  void initWithComponents() override;
  /** The index of the word the drag just released found, or -1. */
  virtual int checkAttempt();
  /** Whether every word is found. */
  virtual bool isSolved();

  /** The centre of the cell, in this word search's space. */
  platform::Point centreOf(const CryptexLetter& letter) const;
  /** A new line from the point, added on top and listed. */
  std::shared_ptr<CryptexLine> addLine(double x, double y);
  /** Takes the line off the list and the display and destroys it. */
  void dropLine(const std::shared_ptr<CryptexLine>& line);
  /** The latest line, unless it belongs to a word. */
  void removeLatestLine();

  std::shared_ptr<CryptexGrid> _grid;
  std::shared_ptr<CryptexLetter> _startLetter;
  std::shared_ptr<CryptexLetter> _endLetter;
  std::vector<std::shared_ptr<CryptexWord>> _words;
  LineProps _lineProps;
  std::vector<std::shared_ptr<CryptexLine>> _lines;
  std::shared_ptr<CryptexLine> _latestLine;

 private:
  void gridPressed(platform::MouseEvent& event);
  void pointerMoved(platform::MouseEvent& event);
  void gridLeft(platform::MouseEvent& event);
  void gridReleased(platform::MouseEvent& event);
  /** Listens on the grid for presses, and for the moves, the release and the leaving of a drag. */
  void listenToGrid(bool presses, bool drag);
  std::shared_ptr<CryptexLetter> letterUnder(const platform::MouseEvent& event) const;
};

}  // namespace gr::vop::zerva
