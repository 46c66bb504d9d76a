/*
 * Ties short C++ constants to the textual class names of components and turns such a name into an
 * instance. A caller passes a constant to objectRequest, which returns the instance kept in
 * _uniqueObjects or has a new one made, storing it there for a unique request. REGISTRY lists the
 * same constants as pairs of name and value, so that code can walk over them at run time;
 * objectRequest does not consult it. Adding a constant therefore takes three edits: the
 * declaration, its entry in REGISTRY and the array's size.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "book/interfaces/ILibrary.h"
#include "book/interfaces/ILibraryComponent.h"
#include "core/display/core/CoreMC.h"

namespace tavrin {

/** The root object of the component library and its registry of component class names. Every
 *  constant holds a component's fully qualified class name, except BUTTON_UP, BUTTON_DOWN and
 *  BUTTON_DISABLED, which hold plain symbol names. The library holds the classes of 56 of them;
 *  asking for any other name fails. */
class Library : public gr::vop::CoreMC, public gr::vop::zerva::ILibrary {
 public:
  // The value is what objectRequest passes on, unchanged: Library::BORDER asks for
  // "tavrin.display.Border", while the text "BORDER" is just the name in the constant's REGISTRY
  // entry. The dots belong to the text of the name; they are not C++ scopes.
  static constexpr const char* BORDER = "tavrin.display.Border";
  // The class name says more than the constant does, here and in TITLEBAR below, so a value cannot
  // be worked out from its constant's name by changing case and dropping underscores. Look it up
  // here or in REGISTRY.
  static constexpr const char* BUTTONBAR = "tavrin.display.buttonbar.DruvelaButtonBarWithKeyboard";
  static constexpr const char* TITLEBAR = "tavrin.display.titlebar.DruvelaTitlebar";
  // The menu classes mostly sit in a package of their own below tavrin.containers.menus, here
  // "home". The package is part of the key, so moving a class to another package means changing
  // its value here.
  static constexpr const char* HOME_MENU = "tavrin.containers.menus.home.HomeMenu";
  static constexpr const char* GAMES_MENU = "tavrin.containers.menus.games.GamesMenu";
  // Shares the package "unit" with UNIT_MENU but is a key of its own: unique requests for the
  // button and for the menu are remembered side by side.
  static constexpr const char* UNIT_NAVI_BUTTON = "tavrin.containers.menus.unit.UnitNaviButton";
  static constexpr const char* UNIT_MENU = "tavrin.containers.menus.unit.UnitMenu";
  static constexpr const char* STORYTIME_MENU = "tavrin.containers.menus.storytime.StorytimeMenu";
  static constexpr const char* REVIEW_MENU = "tavrin.containers.menus.review.ReviewMenu";
  static constexpr const char* LESSON_MENU = "tavrin.containers.menus.lesson.LessonMenu";
  // Differs from UNIT_NAVI_BUTTON in both package and class name. Both constants have the same C++
  // type, so the compiler accepts one where the other was meant.
  static constexpr const char* LESSON_NAVI_BUTTON = "tavrin.containers.menus.lesson.LessonNaviButton";
  // The menu lives under menus.dictionary; the classes of PICTURE_DICTIONARY and DICTIONARY_ITEM
  // live under tavrin.containers.dictionary, a different package with the same last part.
  static constexpr const char* DICTIONARY_MENU = "tavrin.containers.menus.dictionary.DictionaryMenu";
  static constexpr const char* SONGS_MENU = "tavrin.containers.menus.songs.SongsMenu";
  // A separate class beside SONGS_MENU, not a replacement for its value. Both names stay valid as
  // keys, and a unique request for one does not return the instance remembered for the other.
  static constexpr const char* SONGS_MENU_V2 = "tavrin.containers.menus.songs.SongsMenuV2";
  // Belongs to the package "home" together with HOME_MENU, though it is declared after the song
  // menus. Declaration order does not follow packages, and REGISTRY repeats this order, so keep
  // the two in step when inserting a constant.
  static constexpr const char* HOME_MENU_ACTIVITY = "tavrin.containers.menus.home.HomeMenuActivity";
  static constexpr const char* ACTIVITY_BOOK_MENU = "tavrin.containers.menus.activitybook.ActivityBookMenu";
  static constexpr const char* LETS_WRITE_MENU = "tavrin.containers.menus.letswrite.LetsWriteMenu";
  // Sits directly in tavrin.containers.menus, with no package of its own below it, unlike the
  // menus above.
  static constexpr const char* GENERIC_MENU = "tavrin.containers.menus.GenericMenu";
  // The package here is "animatingmc", while ANIMATING_LETTER, ANIMATING_IMAGE, ANIMATING_LABEL
  // and ANIMATING_SYMBOL use "animating". The two are easy to mix up when a value is copied and
  // edited.
  static constexpr const char* INTERACTIVE_ANIMATING_MC = "tavrin.display.components.animatingmc.InteractiveAnimatingMC";
  // A class directly in tavrin.containers; the next constant goes one level deeper, into "misc".
  static constexpr const char* AUDIO_DEPENDENT_CONTAINER = "tavrin.containers.AudioDependentContainer";
  static constexpr const char* SOUND_BUTTONS_CONTROLLER = "tavrin.containers.misc.SoundButtonsController";
  // This value is the beginning of SOLUTION_BUTTON_WITH_CHECK's value. The map compares whole
  // keys, so a remembered solution button is not found when the longer name is asked for.
  static constexpr const char* SOLUTION_BUTTON = "tavrin.display.components.buttons.SolutionButton";
  static constexpr const char* CHECK_BUTTON = "tavrin.display.components.buttons.CheckButton";
  static constexpr const char* SOUND_BUTTON = "tavrin.display.components.buttons.SoundButton";
  static constexpr const char* RETURN_BUTTON = "tavrin.display.components.buttons.ReturnButton";
  // The root is gr.vop.zerva, not tavrin, although the rest of the package,
  // display.components.buttons, matches the neighbouring buttons. CRYPTEX_GRID is the other
  // constant with this root. Replacing the prefix to match the lines around it would name a
  // different class.
  static constexpr const char* BUTTON_WITH_SOUND = "gr.vop.zerva.display.components.buttons.ButtonWithSound";
  static constexpr const char* SOLUTION_BUTTON_WITH_CHECK = "tavrin.display.components.buttons.SolutionButtonWithCheck";
  // The variants LISTEN_POINT_REPEAT_II and LISTEN_POINT_REPEAT_III are declared much further
  // down, with ANIMATING_SYMBOL between them. All three share one package and differ in the ending
  // of the class name.
  static constexpr const char* LISTEN_POINT_REPEAT = "tavrin.containers.activities.listenpointrepeat.ListenPointRepeat";
  // ANIMATING_SYMBOL belongs to the same package as this constant and the next two, but is
  // declared near the end of the list.
  static constexpr const char* ANIMATING_LETTER = "tavrin.display.components.animating.AnimatingLetter";
  static constexpr const char* ANIMATING_IMAGE = "tavrin.display.components.animating.AnimatingImage";
  static constexpr const char* ANIMATING_LABEL = "tavrin.display.components.animating.AnimatingLabel";
  // The story classes use the package tavrin.containers.story; STORYTIME_MENU is a menu and uses
  // menus.storytime.
  static constexpr const char* STORY_CONTROLLER = "tavrin.containers.story.StoryController";
  static constexpr const char* STORY_PART = "tavrin.containers.story.StoryPart";
  // Keeps the capitals "MC" in the class name. Keys are compared character by character, so
  // "StoryPartWithMc" would be another name.
  static constexpr const char* STORY_PART_WITH_MC = "tavrin.containers.story.StoryPartWithMC";
  static constexpr const char* STORY_BUBBLE = "tavrin.containers.story.StoryBubble";
  // Sits directly in display.components, not in the "buttons" or "animating" packages that the
  // constants above it use.
  static constexpr const char* IMAGE_WITH_SOUND = "tavrin.display.components.ImageWithSound";
  // First of a run of eight constants in the package exercises.color, ending with
  // COLORABLE_OBJECT_WITH_ID. The variants with a suffix are classes of their own, asked for by
  // their full names.
  static constexpr const char* COLOR_BUTTON = "tavrin.containers.exercises.color.ColorButton";
  static constexpr const char* COLOR_BUTTON_WITH_CONTENT = "tavrin.containers.exercises.color.ColorButtonWithContent";
  static constexpr const char* COLOR_PALETTE = "tavrin.containers.exercises.color.ColorPalette";
  static constexpr const char* COLORABLE_OBJECT = "tavrin.containers.exercises.color.ColorableObject";
  static constexpr const char* COLOR_EXERCISE = "tavrin.containers.exercises.color.ColorExercise";
  static constexpr const char* COLOR_EXERCISE_WITH_SOLUTION = "tavrin.containers.exercises.color.ColorExerciseWithSolution";
  // "ID" is written in capitals in the value, as it is in COLORABLE_OBJECT_WITH_ID.
  static constexpr const char* COLOR_EXERCISE_WITH_ID = "tavrin.containers.exercises.color.ColorExerciseWithID";
  static constexpr const char* COLORABLE_OBJECT_WITH_ID = "tavrin.containers.exercises.color.ColorableObjectWithID";
  static constexpr const char* TAP_TAP = "tavrin.containers.exercises.tap.TapTap";
  // Its value is also the beginning of TAP_ANSWER_WITH_SOUND's; the two are distinct keys all the
  // same.
  static constexpr const char* TAP_ANSWER = "tavrin.containers.exercises.tap.TapAnswer";
  static constexpr const char* TAP_ANSWER_WITH_SOUND = "tavrin.containers.exercises.tap.TapAnswerWithSound";
  static constexpr const char* TAP_SLOT = "tavrin.containers.exercises.tap.TapSlot";
  // The class names here start with "FI" while the constants spell FILL_IN, so a text search for
  // "FillIn" in this list finds neither this value nor the next one.
  static constexpr const char* FILL_IN = "tavrin.containers.exercises.fillin.FIExercise";
  static constexpr const char* FILL_IN_SENTENCE = "tavrin.containers.exercises.fillin.FISentence";
  // The package spells out "multiplechoice", but the class names shorten it to "MChoice". MCHOICE,
  // MCHOICE_SENTENCE and MCHOICE_EXERCISE name three classes of that one package.
  static constexpr const char* MCHOICE = "tavrin.containers.exercises.multiplechoice.MChoice";
  static constexpr const char* MCHOICE_SENTENCE = "tavrin.containers.exercises.multiplechoice.MChoiceSentence";
  static constexpr const char* MCHOICE_EXERCISE = "tavrin.containers.exercises.multiplechoice.MChoiceExercise";
  // Despite its prefix, this one is not in display.components.animating: it belongs to
  // activities.tracing, with the two constants after it. The TRACE_ constants further down use
  // another package again, activities.interactivetrace.
  static constexpr const char* ANIMATING_TRACE = "tavrin.containers.activities.tracing.AnimatingTrace";
  static constexpr const char* LETTERS_TRACE_CONTROLLER = "tavrin.containers.activities.tracing.LettersTraceController";
  static constexpr const char* WORDS_TRACE_GROUP = "tavrin.containers.activities.tracing.WordsTraceGroup";
  static constexpr const char* KARAOKE_DOT = "tavrin.containers.karaoke.KaraokeDot";
  static constexpr const char* KARAOKE_GUIDE = "tavrin.containers.karaoke.KaraokeGuide";
  static constexpr const char* KARAOKE_GUIDES_GROUP = "tavrin.containers.karaoke.KaraokeGuidesGroup";
  // The word "SONG" does not move this class to the package "songs": it stays in "karaoke", as a
  // key apart from KARAOKE_CONTROLLER.
  static constexpr const char* KARAOKE_SONG_CONTROLLER = "tavrin.containers.karaoke.KaraokeSongController";
  static constexpr const char* KARAOKE_CONTROLLER = "tavrin.containers.karaoke.KaraokeController";
  // From here the package is tavrin.containers.songs, which is not the package of the songs menus;
  // those are in tavrin.containers.menus.songs.
  static constexpr const char* SONG = "tavrin.containers.songs.Song";
  static constexpr const char* ANIMATING_SONG_MC = "tavrin.containers.songs.AnimatingSongMC";
  // The constant is one word while the class name has two capitals, "MusicBox". The name in
  // REGISTRY follows the constant, so it reads "MUSICBOX".
  static constexpr const char* MUSICBOX = "tavrin.containers.songs.MusicBox";
  static constexpr const char* AUDIO_PELMANISM = "tavrin.containers.games.pelmanism.AudioPelmanism";
  static constexpr const char* AUDIO_CARD = "tavrin.containers.games.pelmanism.AudioCard";
  // Part of the same package as AUDIO_PELMANISM; the two games and their two cards make four
  // separate keys.
  static constexpr const char* MATCHING_SOUND_PELMANISM = "tavrin.containers.games.pelmanism.MatchingSoundPelmanism";
  static constexpr const char* MATCHING_SOUND_CARD = "tavrin.containers.games.pelmanism.MatchingSoundCard";
  // Shares the package activities.interactivetrace with the four TRACE_ constants that follow,
  // although its name lacks their prefix.
  static constexpr const char* BOUND_INDICATOR = "tavrin.containers.activities.interactivetrace.BoundIndicator";
  static constexpr const char* TRACE_OBJECT = "tavrin.containers.activities.interactivetrace.TraceObject";
  // TRACE_OBJECT, this constant and TRACE_OBJECTS_CONTROLLER differ by a suffix or a plural "S",
  // and using the wrong one still compiles, since they are all plain text pointers.
  static constexpr const char* TRACE_OBJECT_SEGMENT = "tavrin.containers.activities.interactivetrace.TraceObjectSegment";
  static constexpr const char* TRACE_PATH_CONTAINER = "tavrin.containers.activities.interactivetrace.TracePathContainer";
  static constexpr const char* TRACE_OBJECTS_CONTROLLER = "tavrin.containers.activities.interactivetrace.TraceObjectsController";
  // Not to be confused with the MATCH_PUZZLE_ constants: this one is in games.puzzle, those are in
  // games.matchpuzzle. The same split separates PUZZLE_PIECE from MATCH_PUZZLE_PIECE.
  static constexpr const char* PUZZLE_MATCH = "tavrin.containers.games.puzzle.PuzzleMatch";
  static constexpr const char* PUZZLE_PIECE = "tavrin.containers.games.puzzle.PuzzlePiece";
  static constexpr const char* PUZZLE_PIECES_BASE = "tavrin.containers.games.puzzle.PuzzlePiecesBase";
  static constexpr const char* PUZZLE_PIECES_STACK = "tavrin.containers.games.puzzle.PuzzlePiecesStack";
  static constexpr const char* PUZZLE_LETTER = "tavrin.containers.games.puzzle.PuzzleLetter";
  // The one constant in this list that uses the package games.fish.
  static constexpr const char* FISH_AUDIO_BUTTON = "tavrin.containers.games.fish.FishAudioButton";
  // The package is "letterbubbles"; the BUBBLES_GAME constants further down belong to "bubbles".
  static constexpr const char* LETTER_BUBBLE = "tavrin.containers.games.letterbubbles.LetterBubble";
  static constexpr const char* LETTER_BUBBLES_GAME = "tavrin.containers.games.letterbubbles.LetterBubblesGame";
  static constexpr const char* PICTURE_CUBE = "tavrin.containers.games.picturecubes.PictureCube";
  static constexpr const char* CUBES_LETTER_INDICATOR = "tavrin.containers.games.picturecubes.CubesLetterIndicator";
  // The name sounds general, but the class is in games.picturecubes. The cubes of the
  // LETTER_CUBES_ constants are in games.lettercubes.
  static constexpr const char* CUBE_BASE = "tavrin.containers.games.picturecubes.CubeBase";
  static constexpr const char* PICTURE_CUBES_GAME = "tavrin.containers.games.picturecubes.PictureCubesGame";
  static constexpr const char* MAZE_LABEL = "tavrin.containers.games.maze.MazeLabel";
  static constexpr const char* MAZE_PLAYER = "tavrin.containers.games.maze.MazePlayer";
  static constexpr const char* MAZE_NODE = "tavrin.containers.games.maze.MazeNode";
  static constexpr const char* MAZE_CUSTOM_NODE = "tavrin.containers.games.maze.MazeCustomNode";
  static constexpr const char* MAZE_GAME = "tavrin.containers.games.maze.MazeGame";
  static constexpr const char* WHEEL_GAME = "tavrin.containers.games.wheel.WheelGame";
  // The constant does not mention its game; the package in the value does. This class, DOG_JUGGLER
  // and WHEEL belong to games.wheel, together with WHEEL_GAME.
  static constexpr const char* IGUANA = "tavrin.containers.games.wheel.Iguana";
  static constexpr const char* DOG_JUGGLER = "tavrin.containers.games.wheel.DogJuggler";
  static constexpr const char* WHEEL = "tavrin.containers.games.wheel.Wheel";
  // LETTER_BALLOON comes from games.balloons, whereas TRAIN_BALLOON comes from games.train.
  static constexpr const char* LETTER_BALLOON = "tavrin.containers.games.balloons.LetterBalloon";
  static constexpr const char* BALLOONS_GAME = "tavrin.containers.games.balloons.BalloonsGame";
  static constexpr const char* FROG_LAKE_GAME = "tavrin.containers.games.froglake.FrogLakeGame";
  static constexpr const char* FROG = "tavrin.containers.games.froglake.Frog";
  static constexpr const char* FLY_WITH_LETTER = "tavrin.containers.games.froglake.FlyWithLetter";
  static constexpr const char* LAKE_LABEL = "tavrin.containers.games.froglake.LakeLabel";
  static constexpr const char* TOY_BOX_GAME = "tavrin.containers.games.toybox.ToyBoxGame";
  // A key as short as "Toy" stays distinct because the lookup uses the full name with its package,
  // not the last part alone. The same goes for FROG and BAT.
  static constexpr const char* TOY = "tavrin.containers.games.toybox.Toy";
  static constexpr const char* MAGNIFYING_GLASS = "tavrin.containers.games.toybox.MagnifyingGlass";
  static constexpr const char* ROBOTS_GAME = "tavrin.containers.games.robots.RobotsGame";
  static constexpr const char* LETTER_ROBOT = "tavrin.containers.games.robots.LetterRobot";
  static constexpr const char* CHIP_PICTURE = "tavrin.containers.games.robots.ChipPicture";
  static constexpr const char* SNOWMAN_GAME = "tavrin.containers.games.snowman.SnowmanGame";
  // "MOVIECLIP" is one word in the constant but "MovieClip" in the class name, here and in
  // SNOWMAN_SNOW_MOVIECLIP.
  static constexpr const char* SNOWMAN_CLUES_MOVIECLIP = "tavrin.containers.games.snowman.SnowmanCluesMovieClip";
  static constexpr const char* SNOWMAN_SNOW_MOVIECLIP = "tavrin.containers.games.snowman.SnowmanSnowMovieClip";
  static constexpr const char* SNOWMAN_SYLLABLES = "tavrin.containers.games.snowman.SnowmanSyllables";
  static constexpr const char* SNOWMAN_FLAKE = "tavrin.containers.games.snowman.SnowmanFlake";
  static constexpr const char* MATCH_PUZZLE_PIECES_GAME = "tavrin.containers.games.matchpuzzle.MatchPuzzlePiecesGame";
  static constexpr const char* MATCH_PUZZLE_PIECE = "tavrin.containers.games.matchpuzzle.MatchPuzzlePiece";
  static constexpr const char* MATCH_PUZZLE_PIECES_CLUES = "tavrin.containers.games.matchpuzzle.MatchPuzzlePiecesClues";
  static constexpr const char* SQUIRREL_NUTS_GAME = "tavrin.containers.games.squirrelnuts.SquirrelNutsGame";
  static constexpr const char* SQUIRREL_NUTS_CLUES = "tavrin.containers.games.squirrelnuts.SquirrelNutsClues";
  static constexpr const char* SQUIRREL_NUTS_NUT = "tavrin.containers.games.squirrelnuts.SquirrelNutsNut";
  static constexpr const char* BUBBLES_GAME = "tavrin.containers.games.bubbles.BubblesGame";
  // Three classes extend the name BubblesGame with a suffix: this one, BUBBLES_GAME_OBJECTS and
  // BUBBLES_GAME_BUBBLE. Each has its own entry and can be remembered next to BUBBLES_GAME itself.
  static constexpr const char* BUBBLES_GAME_WORDS = "tavrin.containers.games.bubbles.BubblesGameWords";
  static constexpr const char* BUBBLES_GAME_OBJECTS = "tavrin.containers.games.bubbles.BubblesGameObjects";
  static constexpr const char* BUBBLES_GAME_BUBBLE = "tavrin.containers.games.bubbles.BubblesGameBubble";
  static constexpr const char* BINGO_GAME = "tavrin.containers.games.bingo.BingoGame";
  static constexpr const char* BINGO_IMAGE = "tavrin.containers.games.bingo.BingoImage";
  static constexpr const char* BINGO_CARD = "tavrin.containers.games.bingo.BingoCard";
  static constexpr const char* BINGO_GRID = "tavrin.containers.games.bingo.BingoGrid";
  static constexpr const char* LETTER_CUBES_GAME = "tavrin.containers.games.lettercubes.LetterCubesGame";
  static constexpr const char* LETTER_CUBES_CLUES = "tavrin.containers.games.lettercubes.LetterCubesClues";
  // Singular and plural are different classes: LETTER_CUBES_LETTER against LETTER_CUBES_LETTERS,
  // and LETTER_CUBES_CUBE against LETTER_CUBES_CUBES. One missing "S" asks for another component
  // without any message from the compiler.
  static constexpr const char* LETTER_CUBES_LETTER = "tavrin.containers.games.lettercubes.LetterCubesLetter";
  static constexpr const char* LETTER_CUBES_LETTERS = "tavrin.containers.games.lettercubes.LetterCubesLetters";
  static constexpr const char* LETTER_CUBES_CUBE = "tavrin.containers.games.lettercubes.LetterCubesCube";
  static constexpr const char* LETTER_CUBES_CUBES = "tavrin.containers.games.lettercubes.LetterCubesCubes";
  static constexpr const char* TRAIN_GAME = "tavrin.containers.games.train.TrainGame";
  static constexpr const char* TRAIN_LABEL = "tavrin.containers.games.train.TrainLabel";
  static constexpr const char* TRAIN_BALLOON = "tavrin.containers.games.train.TrainBalloon";
  static constexpr const char* BAT_CAVE_GAME = "tavrin.containers.games.batcave.BatCaveGame";
  static constexpr const char* BAT = "tavrin.containers.games.batcave.Bat";
  static constexpr const char* BAT_LABEL = "tavrin.containers.games.batcave.BatLabel";
  static constexpr const char* SNOW_TRUCK_GAME = "tavrin.containers.games.snowtruck.SnowTruckGame";
  // Two words in the constant and a capital "B" in the value: "SnowBall", in the package
  // games.snowtruck and not in games.snowman.
  static constexpr const char* SNOW_BALL = "tavrin.containers.games.snowtruck.SnowBall";
  static constexpr const char* SNOW_TRUCK_LABEL = "tavrin.containers.games.snowtruck.SnowTruckLabel";
  static constexpr const char* MOLE_GAME = "tavrin.containers.games.mole.MoleGame";
  static constexpr const char* MOLE_HOLE = "tavrin.containers.games.mole.MoleHole";
  static constexpr const char* MOLE_LABEL = "tavrin.containers.games.mole.MoleLabel";
  static constexpr const char* FUNFAIR_GAME = "tavrin.containers.games.funfair.FunfairGame";
  static constexpr const char* FUNFAIR_LABEL = "tavrin.containers.games.funfair.FunfairLabel";
  static constexpr const char* FUNFAIR_DART = "tavrin.containers.games.funfair.FunfairDart";
  static constexpr const char* FUNFAIR_TARGET = "tavrin.containers.games.funfair.FunfairTarget";
  static constexpr const char* FUNFAIR_QUIVERS = "tavrin.containers.games.funfair.FunfairQuivers";
  // Uses tavrin.containers.dictionary; see DICTIONARY_MENU for the menu's own package.
  static constexpr const char* PICTURE_DICTIONARY = "tavrin.containers.dictionary.PictureDictionary";
  static constexpr const char* DICTIONARY_ITEM = "tavrin.containers.dictionary.DictionaryItem";
  // objectRequest adds no package to what it is given, so passing this constant or the next two
  // would look up the bare name as it stands.
  static constexpr const char* BUTTON_UP = "ButtonUp";
  static constexpr const char* BUTTON_DOWN = "ButtonDown";
  static constexpr const char* BUTTON_DISABLED = "ButtonDisabled";
  static constexpr const char* LISTEN_POINT_REPEAT_II = "tavrin.containers.activities.listenpointrepeat.ListenPointRepeatII";
  static constexpr const char* ANIMATING_SYMBOL = "tavrin.display.components.animating.AnimatingSymbol";
  static constexpr const char* LISTEN_POINT_REPEAT_III = "tavrin.containers.activities.listenpointrepeat.ListenPointRepeatIII";
  static constexpr const char* CANDIES_GAME = "tavrin.containers.games.candies.CandiesGame";
  // Clues classes recur from game to game, such as SNOWMAN_CLUES_MOVIECLIP, SQUIRREL_NUTS_CLUES
  // and this one; every such value names its own package and class, so they are not
  // interchangeable.
  static constexpr const char* CANDIES_CLUES = "tavrin.containers.games.candies.CandiesClues";
  static constexpr const char* CANDIES_LEVER = "tavrin.containers.games.candies.CandiesLever";
  static constexpr const char* CANDIES_SPHERE = "tavrin.containers.games.candies.CandiesSphere";
  static constexpr const char* SOCCER_GAME = "tavrin.containers.games.soccer.SoccerGame";
  static constexpr const char* SOCCER_PLAYER = "tavrin.containers.games.soccer.SoccerPlayer";
  static constexpr const char* SOCCER_KEEPER = "tavrin.containers.games.soccer.SoccerKeeper";
  static constexpr const char* SOCCER_LABEL = "tavrin.containers.games.soccer.SoccerLabel";
  static constexpr const char* LISTEN_READ_CHOOSE = "tavrin.containers.exercises.listenreadchoose.ListenReadChoose";
  // The class names of this constant and the next two begin with "LRC", while LISTEN_READ_CHOOSE
  // itself keeps the long form "ListenReadChoose".
  static constexpr const char* LISTEN_READ_CHOOSE_ANIMATION = "tavrin.containers.exercises.listenreadchoose.LRCAnimation";
  static constexpr const char* LISTEN_READ_CHOOSE_PAIR = "tavrin.containers.exercises.listenreadchoose.LRCPair";
  static constexpr const char* LISTEN_READ_CHOOSE_SENTENCE = "tavrin.containers.exercises.listenreadchoose.LRCSentence";
  // The class name carries the prefix "Druvela", as TITLEBAR's does. In CRYPTEX, two lines below,
  // the same word comes at the end instead: "CryptexDruvela".
  static constexpr const char* CROSSWORD = "tavrin.containers.exercises.crossword.DruvelaCrossword";
  // Comes from gr.vop.zerva.containers.games.cryptex, whereas CRYPTEX and CRYPTEX_WITH_SH come
  // from tavrin.containers.exercises.cryptex. Both the root and the middle of the package differ.
  static constexpr const char* CRYPTEX_GRID = "gr.vop.zerva.containers.games.cryptex.CryptexGrid";
  static constexpr const char* CRYPTEX = "tavrin.containers.exercises.cryptex.CryptexDruvela";
  static constexpr const char* CRYPTEX_WITH_SH = "tavrin.containers.exercises.cryptex.CryptexDruvelaWithSH";
  static constexpr const char* SHOW_HIDE = "tavrin.containers.exercises.showhide.ShowHide";
  static constexpr const char* SHOW_HIDE_PART = "tavrin.containers.exercises.showhide.ShowHidePart";
  // The last constant and also the last entry of REGISTRY. The array's size of 175 is written by
  // hand: an entry beyond it fails to compile, but a size larger than the number of entries
  // compiles and leaves entries with null name and value at the end.
  static constexpr const char* SHOW_HIDE_ANSWER = "tavrin.containers.exercises.showhide.ShowHideAnswer";

  /** One registry constant: its name and its value. */
  struct Entry {
    // Typed by hand in REGISTRY as a quoted copy of the constant's identifier. The compiler does
    // not compare the two, so renaming a constant means editing this text as well.
    const char* name;
    // Points to the same literal as the constant, which lives as long as the program, so nothing
    // has to be freed. Compare values as text, for instance through std::string_view; "==" on two
    // of these pointers compares addresses.
    const char* value;
  };
  /** Every registry constant, in declaration order. */
  static constexpr std::array<Entry, 175> REGISTRY = {{
      Entry{"BORDER", BORDER},
      Entry{"BUTTONBAR", BUTTONBAR},
      Entry{"TITLEBAR", TITLEBAR},
      Entry{"HOME_MENU", HOME_MENU},
      Entry{"GAMES_MENU", GAMES_MENU},
      Entry{"UNIT_NAVI_BUTTON", UNIT_NAVI_BUTTON},
      Entry{"UNIT_MENU", UNIT_MENU},
      Entry{"STORYTIME_MENU", STORYTIME_MENU},
      Entry{"REVIEW_MENU", REVIEW_MENU},
      Entry{"LESSON_MENU", LESSON_MENU},
      Entry{"LESSON_NAVI_BUTTON", LESSON_NAVI_BUTTON},
      Entry{"DICTIONARY_MENU", DICTIONARY_MENU},
      Entry{"SONGS_MENU", SONGS_MENU},
      Entry{"SONGS_MENU_V2", SONGS_MENU_V2},
      Entry{"HOME_MENU_ACTIVITY", HOME_MENU_ACTIVITY},
      Entry{"ACTIVITY_BOOK_MENU", ACTIVITY_BOOK_MENU},
      Entry{"LETS_WRITE_MENU", LETS_WRITE_MENU},
      Entry{"GENERIC_MENU", GENERIC_MENU},
      Entry{"INTERACTIVE_ANIMATING_MC", INTERACTIVE_ANIMATING_MC},
      Entry{"AUDIO_DEPENDENT_CONTAINER", AUDIO_DEPENDENT_CONTAINER},
      Entry{"SOUND_BUTTONS_CONTROLLER", SOUND_BUTTONS_CONTROLLER},
      Entry{"SOLUTION_BUTTON", SOLUTION_BUTTON},
      Entry{"CHECK_BUTTON", CHECK_BUTTON},
      Entry{"SOUND_BUTTON", SOUND_BUTTON},
      Entry{"RETURN_BUTTON", RETURN_BUTTON},
      Entry{"BUTTON_WITH_SOUND", BUTTON_WITH_SOUND},
      Entry{"SOLUTION_BUTTON_WITH_CHECK", SOLUTION_BUTTON_WITH_CHECK},
      Entry{"LISTEN_POINT_REPEAT", LISTEN_POINT_REPEAT},
      Entry{"ANIMATING_LETTER", ANIMATING_LETTER},
      Entry{"ANIMATING_IMAGE", ANIMATING_IMAGE},
      Entry{"ANIMATING_LABEL", ANIMATING_LABEL},
      Entry{"STORY_CONTROLLER", STORY_CONTROLLER},
      Entry{"STORY_PART", STORY_PART},
      Entry{"STORY_PART_WITH_MC", STORY_PART_WITH_MC},
      Entry{"STORY_BUBBLE", STORY_BUBBLE},
      Entry{"IMAGE_WITH_SOUND", IMAGE_WITH_SOUND},
      Entry{"COLOR_BUTTON", COLOR_BUTTON},
      Entry{"COLOR_BUTTON_WITH_CONTENT", COLOR_BUTTON_WITH_CONTENT},
      Entry{"COLOR_PALETTE", COLOR_PALETTE},
      Entry{"COLORABLE_OBJECT", COLORABLE_OBJECT},
      Entry{"COLOR_EXERCISE", COLOR_EXERCISE},
      Entry{"COLOR_EXERCISE_WITH_SOLUTION", COLOR_EXERCISE_WITH_SOLUTION},
      Entry{"COLOR_EXERCISE_WITH_ID", COLOR_EXERCISE_WITH_ID},
      Entry{"COLORABLE_OBJECT_WITH_ID", COLORABLE_OBJECT_WITH_ID},
      Entry{"TAP_TAP", TAP_TAP},
      Entry{"TAP_ANSWER", TAP_ANSWER},
      Entry{"TAP_ANSWER_WITH_SOUND", TAP_ANSWER_WITH_SOUND},
      Entry{"TAP_SLOT", TAP_SLOT},
      Entry{"FILL_IN", FILL_IN},
      Entry{"FILL_IN_SENTENCE", FILL_IN_SENTENCE},
      Entry{"MCHOICE", MCHOICE},
      Entry{"MCHOICE_SENTENCE", MCHOICE_SENTENCE},
      Entry{"MCHOICE_EXERCISE", MCHOICE_EXERCISE},
      Entry{"ANIMATING_TRACE", ANIMATING_TRACE},
      Entry{"LETTERS_TRACE_CONTROLLER", LETTERS_TRACE_CONTROLLER},
      Entry{"WORDS_TRACE_GROUP", WORDS_TRACE_GROUP},
      Entry{"KARAOKE_DOT", KARAOKE_DOT},
      Entry{"KARAOKE_GUIDE", KARAOKE_GUIDE},
      Entry{"KARAOKE_GUIDES_GROUP", KARAOKE_GUIDES_GROUP},
      Entry{"KARAOKE_SONG_CONTROLLER", KARAOKE_SONG_CONTROLLER},
      Entry{"KARAOKE_CONTROLLER", KARAOKE_CONTROLLER},
      Entry{"SONG", SONG},
      Entry{"ANIMATING_SONG_MC", ANIMATING_SONG_MC},
      Entry{"MUSICBOX", MUSICBOX},
      Entry{"AUDIO_PELMANISM", AUDIO_PELMANISM},
      Entry{"AUDIO_CARD", AUDIO_CARD},
      Entry{"MATCHING_SOUND_PELMANISM", MATCHING_SOUND_PELMANISM},
      Entry{"MATCHING_SOUND_CARD", MATCHING_SOUND_CARD},
      Entry{"BOUND_INDICATOR", BOUND_INDICATOR},
      Entry{"TRACE_OBJECT", TRACE_OBJECT},
      Entry{"TRACE_OBJECT_SEGMENT", TRACE_OBJECT_SEGMENT},
      Entry{"TRACE_PATH_CONTAINER", TRACE_PATH_CONTAINER},
      Entry{"TRACE_OBJECTS_CONTROLLER", TRACE_OBJECTS_CONTROLLER},
      Entry{"PUZZLE_MATCH", PUZZLE_MATCH},
      Entry{"PUZZLE_PIECE", PUZZLE_PIECE},
      Entry{"PUZZLE_PIECES_BASE", PUZZLE_PIECES_BASE},
      Entry{"PUZZLE_PIECES_STACK", PUZZLE_PIECES_STACK},
      Entry{"PUZZLE_LETTER", PUZZLE_LETTER},
      Entry{"FISH_AUDIO_BUTTON", FISH_AUDIO_BUTTON},
      Entry{"LETTER_BUBBLE", LETTER_BUBBLE},
      Entry{"LETTER_BUBBLES_GAME", LETTER_BUBBLES_GAME},
      Entry{"PICTURE_CUBE", PICTURE_CUBE},
      Entry{"CUBES_LETTER_INDICATOR", CUBES_LETTER_INDICATOR},
      Entry{"CUBE_BASE", CUBE_BASE},
      Entry{"PICTURE_CUBES_GAME", PICTURE_CUBES_GAME},
      Entry{"MAZE_LABEL", MAZE_LABEL},
      Entry{"MAZE_PLAYER", MAZE_PLAYER},
      Entry{"MAZE_NODE", MAZE_NODE},
      Entry{"MAZE_CUSTOM_NODE", MAZE_CUSTOM_NODE},
      Entry{"MAZE_GAME", MAZE_GAME},
      Entry{"WHEEL_GAME", WHEEL_GAME},
      Entry{"IGUANA", IGUANA},
      Entry{"DOG_JUGGLER", DOG_JUGGLER},
      Entry{"WHEEL", WHEEL},
      Entry{"LETTER_BALLOON", LETTER_BALLOON},
      Entry{"BALLOONS_GAME", BALLOONS_GAME},
      Entry{"FROG_LAKE_GAME", FROG_LAKE_GAME},
      Entry{"FROG", FROG},
      Entry{"FLY_WITH_LETTER", FLY_WITH_LETTER},
      Entry{"LAKE_LABEL", LAKE_LABEL},
      Entry{"TOY_BOX_GAME", TOY_BOX_GAME},
      Entry{"TOY", TOY},
      Entry{"MAGNIFYING_GLASS", MAGNIFYING_GLASS},
      Entry{"ROBOTS_GAME", ROBOTS_GAME},
      Entry{"LETTER_ROBOT", LETTER_ROBOT},
      Entry{"CHIP_PICTURE", CHIP_PICTURE},
      Entry{"SNOWMAN_GAME", SNOWMAN_GAME},
      Entry{"SNOWMAN_CLUES_MOVIECLIP", SNOWMAN_CLUES_MOVIECLIP},
      Entry{"SNOWMAN_SNOW_MOVIECLIP", SNOWMAN_SNOW_MOVIECLIP},
      Entry{"SNOWMAN_SYLLABLES", SNOWMAN_SYLLABLES},
      Entry{"SNOWMAN_FLAKE", SNOWMAN_FLAKE},
      Entry{"MATCH_PUZZLE_PIECES_GAME", MATCH_PUZZLE_PIECES_GAME},
      Entry{"MATCH_PUZZLE_PIECE", MATCH_PUZZLE_PIECE},
      Entry{"MATCH_PUZZLE_PIECES_CLUES", MATCH_PUZZLE_PIECES_CLUES},
      Entry{"SQUIRREL_NUTS_GAME", SQUIRREL_NUTS_GAME},
      Entry{"SQUIRREL_NUTS_CLUES", SQUIRREL_NUTS_CLUES},
      Entry{"SQUIRREL_NUTS_NUT", SQUIRREL_NUTS_NUT},
      Entry{"BUBBLES_GAME", BUBBLES_GAME},
      Entry{"BUBBLES_GAME_WORDS", BUBBLES_GAME_WORDS},
      Entry{"BUBBLES_GAME_OBJECTS", BUBBLES_GAME_OBJECTS},
      Entry{"BUBBLES_GAME_BUBBLE", BUBBLES_GAME_BUBBLE},
      Entry{"BINGO_GAME", BINGO_GAME},
      Entry{"BINGO_IMAGE", BINGO_IMAGE},
      Entry{"BINGO_CARD", BINGO_CARD},
      Entry{"BINGO_GRID", BINGO_GRID},
      Entry{"LETTER_CUBES_GAME", LETTER_CUBES_GAME},
      Entry{"LETTER_CUBES_CLUES", LETTER_CUBES_CLUES},
      Entry{"LETTER_CUBES_LETTER", LETTER_CUBES_LETTER},
      Entry{"LETTER_CUBES_LETTERS", LETTER_CUBES_LETTERS},
      Entry{"LETTER_CUBES_CUBE", LETTER_CUBES_CUBE},
      Entry{"LETTER_CUBES_CUBES", LETTER_CUBES_CUBES},
      Entry{"TRAIN_GAME", TRAIN_GAME},
      Entry{"TRAIN_LABEL", TRAIN_LABEL},
      Entry{"TRAIN_BALLOON", TRAIN_BALLOON},
      Entry{"BAT_CAVE_GAME", BAT_CAVE_GAME},
      Entry{"BAT", BAT},
      Entry{"BAT_LABEL", BAT_LABEL},
      Entry{"SNOW_TRUCK_GAME", SNOW_TRUCK_GAME},
      Entry{"SNOW_BALL", SNOW_BALL},
      Entry{"SNOW_TRUCK_LABEL", SNOW_TRUCK_LABEL},
      Entry{"MOLE_GAME", MOLE_GAME},
      Entry{"MOLE_HOLE", MOLE_HOLE},
      Entry{"MOLE_LABEL", MOLE_LABEL},
      Entry{"FUNFAIR_GAME", FUNFAIR_GAME},
      Entry{"FUNFAIR_LABEL", FUNFAIR_LABEL},
      Entry{"FUNFAIR_DART", FUNFAIR_DART},
      Entry{"FUNFAIR_TARGET", FUNFAIR_TARGET},
      Entry{"FUNFAIR_QUIVERS", FUNFAIR_QUIVERS},
      Entry{"PICTURE_DICTIONARY", PICTURE_DICTIONARY},
      Entry{"DICTIONARY_ITEM", DICTIONARY_ITEM},
      Entry{"BUTTON_UP", BUTTON_UP},
      Entry{"BUTTON_DOWN", BUTTON_DOWN},
      Entry{"BUTTON_DISABLED", BUTTON_DISABLED},
      Entry{"LISTEN_POINT_REPEAT_II", LISTEN_POINT_REPEAT_II},
      Entry{"ANIMATING_SYMBOL", ANIMATING_SYMBOL},
      Entry{"LISTEN_POINT_REPEAT_III", LISTEN_POINT_REPEAT_III},
      Entry{"CANDIES_GAME", CANDIES_GAME},
      Entry{"CANDIES_CLUES", CANDIES_CLUES},
      Entry{"CANDIES_LEVER", CANDIES_LEVER},
      Entry{"CANDIES_SPHERE", CANDIES_SPHERE},
      Entry{"SOCCER_GAME", SOCCER_GAME},
      Entry{"SOCCER_PLAYER", SOCCER_PLAYER},
      Entry{"SOCCER_KEEPER", SOCCER_KEEPER},
      Entry{"SOCCER_LABEL", SOCCER_LABEL},
      Entry{"LISTEN_READ_CHOOSE", LISTEN_READ_CHOOSE},
      Entry{"LISTEN_READ_CHOOSE_ANIMATION", LISTEN_READ_CHOOSE_ANIMATION},
      Entry{"LISTEN_READ_CHOOSE_PAIR", LISTEN_READ_CHOOSE_PAIR},
      Entry{"LISTEN_READ_CHOOSE_SENTENCE", LISTEN_READ_CHOOSE_SENTENCE},
      Entry{"CROSSWORD", CROSSWORD},
      Entry{"CRYPTEX_GRID", CRYPTEX_GRID},
      Entry{"CRYPTEX", CRYPTEX},
      Entry{"CRYPTEX_WITH_SH", CRYPTEX_WITH_SH},
      Entry{"SHOW_HIDE", SHOW_HIDE},
      Entry{"SHOW_HIDE_PART", SHOW_HIDE_PART},
      Entry{"SHOW_HIDE_ANSWER", SHOW_HIDE_ANSWER}}};

  // Starts with an empty map, so the first unique request for a name makes an instance.
  Library() = default;

  /** With isUnique, the instance remembered under className if there is one; otherwise a new
   *  instance of the class of that name in the application's own class space, with the frames of
   *  its artwork, remembered under className when isUnique is set. Throws
   *  platform::ClassNotFoundError for a name the space does not define, std::invalid_argument
   *  for a class that is no display object, gr::vop::zerva::LibraryError for one that is no
   *  ILibraryComponent; nothing is remembered then. */
  std::shared_ptr<gr::vop::zerva::ILibraryComponent> objectRequest(std::string_view className, bool isUnique) override;

 private:
  // Instances from unique requests, by class name. The map holds strong references and
  // objectRequest removes none, so an instance lives at least as long as its entry here. The map
  // belongs to one Library object: two libraries would each remember their own instance of a
  // class. std::less<> lets find take the string_view directly, without building a std::string for
  // the lookup; the stored key is a copy, because the view need not outlive the call.
  std::map<std::string, std::shared_ptr<gr::vop::zerva::ILibraryComponent>, std::less<>> _uniqueObjects;
};

}  // namespace tavrin
