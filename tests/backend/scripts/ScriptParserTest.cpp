/*
 * Feeds small scripts to parse_script and checks the two outcomes it can have: a list of commands
 * with an empty error, or an error naming file and line with no commands at all. Each command
 * keeps the line it came from, counted from 1 with blank and comment lines included. A coordinates
 * line yields no command of its own but marks the commands after it. Tests with a good script
 * assert the empty error first, because the indexed checks that follow need the commands to be
 * there.
 */
#include "backend/sdl/scripts/ScriptParser.h"

#include <gtest/gtest.h>

#include <string>

using backend::parse_script;
using backend::ScriptOp;

TEST(ScriptParser, ReadsEveryCommandWithItsLine)
{
    auto result = parse_script("# start\n"
                               "wait 1.5\n"
                               "\n"
                               "tap 10 20\n"
                               "down 1 2\n"
                               "move 3.5 4\n"
                               "up 5 6\n"
                               "swipe 1 2 3 4\n"
                               "swipe 1 2 3 4 0.5\n"
                               "click TestButton\n"
                               "type BlueName  Home  Team \n"
                               "key escape\n"
                               "screenshot out dir/shot 1.png\n"
                               "board 4\n"
                               "colours 3\n"
                               "resize 1080 2400\n"
                               "press undo\n"
                               "press redo\n"
                               "quit\n",
        "s.txt");
    ASSERT_EQ(result.error, "");
    auto const& c = result.commands;
    // Stops the test on a wrong count, since the lines below index up to 16.
    ASSERT_EQ(c.size(), 17u);
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[1].op, ScriptOp::Tap);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_FLOAT_EQ(c[1].x1, 10);
    EXPECT_FLOAT_EQ(c[1].y1, 20);
    EXPECT_EQ(c[2].op, ScriptOp::Down);
    EXPECT_EQ(c[3].op, ScriptOp::Move);
    EXPECT_FLOAT_EQ(c[3].x1, 3.5f);
    EXPECT_EQ(c[4].op, ScriptOp::Up);
    EXPECT_EQ(c[5].op, ScriptOp::Swipe);
    // Four numbers leave the duration at its default; the next swipe gives a fifth, which replaces
    // it.
    EXPECT_DOUBLE_EQ(c[5].seconds, backend::kDefaultSwipeSeconds);
    EXPECT_FLOAT_EQ(c[5].x2, 3);
    EXPECT_FLOAT_EQ(c[5].y2, 4);
    EXPECT_DOUBLE_EQ(c[6].seconds, 0.5);
    EXPECT_EQ(c[7].op, ScriptOp::Click);
    EXPECT_EQ(c[7].name, "TestButton");
    EXPECT_EQ(c[8].op, ScriptOp::Type);
    // The first word is the field's name, and what follows it is the text.
    EXPECT_EQ(c[8].name, "BlueName");
    EXPECT_EQ(c[8].text, "Home  Team"); // inner spaces kept, the ends trimmed
    EXPECT_EQ(c[9].op, ScriptOp::Key);
    EXPECT_EQ(c[9].name, "escape");
    EXPECT_EQ(c[10].op, ScriptOp::Screenshot);
    // The path is the rest of the line, so it may hold spaces without quotes.
    EXPECT_EQ(c[10].name, "out dir/shot 1.png");
    EXPECT_EQ(c[11].op, ScriptOp::Board);
    EXPECT_EQ(c[11].board, 4);
    EXPECT_EQ(c[12].op, ScriptOp::Colours);
    // The colours command keeps its number in the same field as the board command; only op tells
    // them apart.
    EXPECT_EQ(c[12].board, 3);
    EXPECT_EQ(c[13].op, ScriptOp::Resize);
    EXPECT_EQ(c[13].width, 1080);
    EXPECT_EQ(c[13].height, 2400);
    EXPECT_EQ(c[14].op, ScriptOp::Press);
    EXPECT_EQ(c[14].name, "undo");
    EXPECT_EQ(c[15].op, ScriptOp::Press);
    EXPECT_EQ(c[15].name, "redo");
    EXPECT_EQ(c[16].op, ScriptOp::Quit);
    EXPECT_EQ(c[16].line, 19);
}

// A comment is a whole line; a '#' anywhere else is text like any other, so a hex colour typed
// into a field reaches it.
TEST(ScriptParser, HashStartsACommentOnlyAtTheStartOfALine)
{
    // Eight lines, three of them comments: two are indented, by spaces and by a tab, and one is a
    // bare '#'. That leaves five commands. The first line ends in "\r\n", and its "\r" must not
    // end up in the typed colour.
    auto result = parse_script("type HexField #00FF00\r\n"
                               "type Name No#1 #2\n"
                               "type Empty\n"
                               "  # only a comment\n"
                               "\t#tabbed comment\n"
                               "#\n"
                               "keys  # a hash\n"
                               "screenshot shots/#1.png\n",
        "s");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 5u);
    EXPECT_EQ(result.commands[0].name, "HexField");
    EXPECT_EQ(result.commands[0].text, "#00FF00");
    EXPECT_EQ(result.commands[1].text, "No#1 #2");
    EXPECT_EQ(result.commands[2].text, ""); // a field can be emptied
    EXPECT_EQ(result.commands[3].text, "# a hash");
    // The three comment lines before it are counted, though they give no command.
    EXPECT_EQ(result.commands[3].line, 7);
    EXPECT_EQ(result.commands[4].name, "shots/#1.png");
}

// A word more than a command takes fails the line, saying how many more and from which word; a
// '#' after the arguments is such a word, never a comment that would drop them silently.
TEST(ScriptParser, AWordMoreThanACommandTakesFailsItsLine)
{
    struct Case {
        char const* script;
        char const* error;
    };
    // The count is of words, so "# the test card's button" makes five extra ones, and the quoted
    // word is the first of them. The swipe case fills its optional duration, which makes "#down"
    // the sixth word and the first one too many. One extra word gives "argument", more give
    // "arguments".
    Case const cases[] = {
        { "wait 1 # settle\n",
            "f.txt:1: wait takes SECONDS (a number of seconds from 0 to 86400, a day): 2 arguments too many, from \"#\"" },
        { "tap 10 20 30\n",
            "f.txt:1: tap takes X Y (window pixels from the top left): 1 argument too many, from \"30\"" },
        { "wait 0\nmove 1 2 #left\n",
            "f.txt:2: move takes X Y (window pixels from the top left): 1 argument too many, from \"#left\"" },
        { "swipe 1 2 3 4 0.2 #down\n",
            "f.txt:1: swipe takes X1 Y1 X2 Y2 [SECONDS] (window pixels from the top left): 1 argument too many, from \"#down\"" },
        { "click TestButton # the test card's button\n",
            "f.txt:1: click takes NAME (the name of one scene object, without spaces): 5 arguments too many, from \"#\"" },
        { "key enter #done\n",
            "f.txt:1: key takes escape or enter, or an editing key: left, right, home, end, backspace, delete (each also with shift+), "
            "ctrl+a, ctrl+c, ctrl+x, ctrl+v: 1 argument too many, from \"#done\"" },
        { "board 5 #tiles\n",
            "f.txt:1: board takes N (the board to show, 1 to 5): 1 argument too many, from \"#tiles\"" },
        { "colours 1 2\n",
            "f.txt:1: colours takes N (the board whose colour panel to open, 1 to 4): 1 argument too many, from \"2\"" },
        { "quit # done\n", "f.txt:1: quit takes nothing: 2 arguments too many, from \"#\"" },
        { "press undo twice\n", "f.txt:1: press takes ACTION (undo or redo, on the board shown): 1 argument too many, from \"twice\"" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.script);
        auto result = parse_script(c.script, "f.txt");
        // The whole message is compared here, so a change to a command's usage text has to be made
        // in this table too.
        EXPECT_EQ(result.error, c.error);
        EXPECT_TRUE(result.commands.empty());
    }
}

// A board number is checked on the double it was read as, before it becomes an int: a number
// past the ends of an int (undefined to cast) is refused like any other out of range.
TEST(ScriptParser, ABoardNumberPastTheRangeOfAnIntIsRefusedBeforeAnyCast)
{
    // 2147483648 is 2^31, one more than a 32-bit int holds, and 0x1p31 is the same number in
    // hexadecimal. Cut to 32 bits, 4294967297 would become 1 and 4294967300 would become 4, both
    // valid boards, so a check made after the conversion could let them through.
    // 0.9999999999999999 is just under 1 as a double but would round to 1 as a float.
    for (char const* script : { "board 22222222222222222222222222222222\n", "board 2147483648\n", "board 4294967297\n", "board 1e300\n",
             "board 0x1p31\n", "colours 1e10\n", "colours 4294967300\n", "board 0.9999999999999999\n", "board 0\n" }) {
        SCOPED_TRACE(script);
        auto result = parse_script(script, "f.txt");
        // The first letter is enough to tell the two commands of this list apart.
        std::string usage = script[0] == 'b' ? "board takes N" : "colours takes N";
        EXPECT_TRUE(result.error.starts_with("f.txt:1: " + usage)) << result.error;
        EXPECT_TRUE(result.commands.empty());
    }
    // The value counts, not its spelling: 5.0 and 4e0 are whole numbers and are taken. 5 is the
    // highest board, and 4 the highest with a colour panel.
    auto result = parse_script("board 5.0\ncolours 4e0\nboard 1\n", "f.txt");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 3u);
    EXPECT_EQ(result.commands[0].board, 5);
    EXPECT_EQ(result.commands[1].board, 4);
    EXPECT_EQ(result.commands[2].board, 1);
}

TEST(ScriptParser, ABadLineFailsTheWholeScriptWithFileAndLine)
{
    struct Case {
        // A std::string, not a pointer, because one script holds a zero byte, at which a C string
        // would end.
        std::string script;
        // Only the start of the message, so most cases need not repeat the full usage text.
        char const* error_start;
    };
    // Limits are tried just past their ends: 8193 for a window side, 86400.001 for a wait, 1e39
    // for a coordinate, where a float ends near 3.4e38. The unprintable lines include broken
    // UTF-8: a sequence cut short (c3), an overlong form (c0 af) and a surrogate (ed a0 80). The
    // bytes c2 9b are well formed but stand for a control character. A comment is checked as well,
    // as the 7f case shows. The zero byte case passes its length, 9, so that the string keeps the
    // byte and the line end after it.
    Case const cases[] = {
        { "jump 1 2\n", "f.txt:1: unknown command \"jump\"" },
        { "screenshot a.png\n\ntap 10\n", "f.txt:3: tap takes X Y" },
        { "tap 10 20 30\n", "f.txt:1: tap takes X Y" },
        { "tap -1 20\n", "f.txt:1: tap takes X Y" },
        { "move 1 nan\n", "f.txt:1: move takes X Y" },
        // Finite as a double but past the largest float, which coordinates are kept in.
        { "up 30.5 0x1p340\n", "f.txt:1: up takes X Y" },
        { "swipe 1 2 1e39 4\n", "f.txt:1: swipe takes X1 Y1 X2 Y2 [SECONDS]" },
        { "up 1 2px\n", "f.txt:1: up takes X Y" },
        { "wait\n", "f.txt:1: wait takes SECONDS" },
        { "wait soon\n", "f.txt:1: wait takes SECONDS" },
        { "wait inf\n", "f.txt:1: wait takes SECONDS" },
        { "swipe 1 2 3\n", "f.txt:1: swipe takes X1 Y1 X2 Y2 [SECONDS]" },
        { "swipe 1 2 3 4 5 6\n", "f.txt:1: swipe takes X1 Y1 X2 Y2 [SECONDS]" },
        { "swipe 1 2 3 4 0\n", "f.txt:1: a swipe needs a duration above 0 seconds" },
        { "click\n", "f.txt:1: click takes NAME" },
        { "click Two Words\n", "f.txt:1: click takes NAME" },
        { "type\n", "f.txt:1: type takes NAME TEXT..." },
        { "key space\n", "f.txt:1: key takes escape or enter" },
        { "keys\n", "f.txt:1: keys takes TEXT" },
        { "key escape now\n", "f.txt:1: key takes escape" },
        { "screenshot\n", "f.txt:1: screenshot takes PATH" },
        { "quit now\n", "f.txt:1: quit takes nothing" },
        { "board\n", "f.txt:1: board takes N" },
        { "board 6\n", "f.txt:1: board takes N" },
        { "press\n", "f.txt:1: press takes ACTION (undo or redo, on the board shown)" },
        { "press Undo\n", "f.txt:1: press takes ACTION" },
        { "press jump\n", "f.txt:1: press takes ACTION" },
        { "board 2.5\n", "f.txt:1: board takes N" },
        { "colours 5\n", "f.txt:1: colours takes N (the board whose colour panel to open, 1 to 4)" },
        { "colours\n", "f.txt:1: colours takes N" },
        { "resize 1080\n", "f.txt:1: resize takes W H (the new window size, 1 to 8192 each)" },
        { "resize 0 720\n", "f.txt:1: resize takes W H" },
        { "resize 1280 8193\n", "f.txt:1: resize takes W H" },
        { "resize 12.5 720\n", "f.txt:1: resize takes W H" },
        { "Tap 1 2\n", "f.txt:1: unknown command \"Tap\"" },
        { "wait 1\r\nwait 2\r\nquit\r\nbad\r\n", "f.txt:4: unknown command \"bad\"" },
        { "wait 1e7\n", "f.txt:1: wait takes SECONDS (a number of seconds from 0 to 86400, a day)" },
        { "wait 1e300\n", "f.txt:1: wait takes SECONDS" },
        { "wait 86400.001\n", "f.txt:1: wait takes SECONDS" },
        { "swipe 1 2 3 4 1e300\n", "f.txt:1: a swipe needs a duration above 0 seconds and at most 86400" },
        { "swipe 1 2 3 4 90000\n", "f.txt:1: a swipe needs a duration" },
        // A line that is not printable text is quoted escaped, never echoed raw to the terminal.
        { "wait 1\n\x1b]0;owned\x07tap 1 2\n", "f.txt:2: not printable text: \"\\x1b]0;owned\\x07tap 1 2\"" },
        { "type Name Caf\xc3\n", "f.txt:1: not printable text: \"type Name Caf\\xc3\"" },
        { "type Name \xc0\xaf\n", "f.txt:1: not printable text: \"type Name \\xc0\\xaf\"" },
        { "type Name \xed\xa0\x80\n", "f.txt:1: not printable text" },
        { "type Name \xc2\x9b" "1m\n", "f.txt:1: not printable text: \"type Name \\xc2\\x9b1m\"" },
        { "# a comment \x7f\n", "f.txt:1: not printable text" },
        { std::string("tap 1 2\0\n", 9), "f.txt:1: not printable text: \"tap 1 2\\x00\"" },
        { "coordinates\n", "f.txt:1: coordinates takes window, canvas or relative" },
        { "coordinates screen\n", "f.txt:1: coordinates takes window, canvas or relative" },
        { "coordinates canvas now\n", "f.txt:1: coordinates takes window, canvas or relative" },
        { "expect\n", "f.txt:1: expect takes active NAME, inactive NAME or store KEY N" },
        { "expect visible X\n", "f.txt:1: expect takes active NAME" },
        { "expect active\n", "f.txt:1: expect active takes NAME" },
        { "expect inactive Two Words\n", "f.txt:1: expect inactive takes NAME" },
        { "expect store Key\n", "f.txt:1: expect store takes KEY N" },
        { "expect store Key 1.5\n", "f.txt:1: expect store takes KEY N" },
        { "expect store Key 99999999999\n", "f.txt:1: expect store takes KEY N" },
        { "expect store Key 1 2\n", "f.txt:1: expect store takes KEY N" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.script);
        auto result = parse_script(c.script, "f.txt");
        // Cuts the message to the length of the expected start. A shorter or empty message stays
        // as it is and fails the comparison.
        EXPECT_EQ(result.error.substr(0, std::string(c.error_start).size()), c.error_start) << result.error;
        // Nothing runs from a script with a bad line, not even the good lines before it.
        EXPECT_TRUE(result.commands.empty());
    }
}

TEST(ScriptParser, PrintableTextInAnyScriptIsTaken)
{
    // Accented letters, Chinese characters, an emoji and a backslash all count as printable. The
    // tab before the text and the space and "\r" after it are trimmed. 86400 seconds, the upper
    // limit, is itself allowed for both wait and swipe.
    auto result = parse_script("type Name \tÉquipe 队伍 🏐 \\ \r\nwait 86400\nswipe 1 2 3 4 86400\n", "f.txt");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 3u);
    EXPECT_EQ(result.commands[0].text, "Équipe 队伍 🏐 \\");
}

TEST(ScriptParser, ReadsTypingAsAPersonDoesIt)
{
    // The bytes E4 B8 8A are one character in UTF-8. A compose without text is a command in its
    // own right, while keys without text is an error.
    auto result = parse_script("keys new  york \ncompose \xE4\xB8\x8A\ncompose\nkey enter\n", "s");
    ASSERT_EQ(result.error, "");
    auto const& c = result.commands;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].op, ScriptOp::Keys);
    // The two inner spaces are kept and the one at the end is dropped, as for type.
    EXPECT_EQ(c[0].text, "new  york");
    EXPECT_EQ(c[1].op, ScriptOp::Compose);
    EXPECT_EQ(c[1].text, "\xE4\xB8\x8A");
    EXPECT_EQ(c[2].op, ScriptOp::Compose);
    EXPECT_EQ(c[2].text, ""); // the composition is cleared
    EXPECT_EQ(c[3].op, ScriptOp::Key);
    EXPECT_EQ(c[3].name, "enter");
}

TEST(ScriptParser, AnEmptyScriptHasNoCommands)
{
    // Having nothing to run is not an error, whether the script holds only blank lines and
    // comments or no text at all.
    auto result = parse_script("\n# nothing\n\n", "e");
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.commands.empty());
    EXPECT_TRUE(parse_script("", "e").commands.empty());
}

TEST(ScriptParser, ReadsTheKeysATextFieldTakes)
{
    // Shift goes with the moving keys, and ctrl with a, c, x and v.
    for (char const* name : { "escape", "enter", "left", "right", "home", "end", "backspace", "delete", "shift+left", "shift+right",
             "shift+home", "shift+end", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v" }) {
        SCOPED_TRACE(name);
        auto result = parse_script(std::string("key ") + name + "\n", "s");
        ASSERT_EQ(result.error, "");
        ASSERT_EQ(result.commands.size(), 1u);
        EXPECT_EQ(result.commands[0].op, ScriptOp::Key);
        // The name is kept as written, with its modifier still joined to it: "shift+left" is not
        // split.
        EXPECT_EQ(result.commands[0].name, name);
    }
    // Refused are a modifier with no key, ctrl with a key outside its four, two modifiers at once
    // and a capital letter, since names are matched by case.
    for (char const* name : { "space", "ctrl+", "ctrl+left", "shift+ctrl+a", "ctrl+1", "Left", "shift+" }) {
        SCOPED_TRACE(name);
        EXPECT_NE(parse_script(std::string("key ") + name + "\n", "s").error, "");
    }
}

TEST(ScriptParser, ExpectationsAndCanvasCoordinates)
{
    // Eleven lines, three of which set the coordinates, so eight commands remain. A setting holds
    // until the next one: canvas covers the tap and the swipe after it, and window has to be asked
    // for again.
    auto result = parse_script("tap 1 2\ncoordinates canvas\ntap 3 4\nswipe 1 2 3 4\nexpect active A\nexpect inactive B\n"
                               "expect store K -7\ncoordinates window\ntap 5 6\ncoordinates relative\ntap 0.25 0.5\n",
        "f.txt");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 8u);
    auto const& c = result.commands;
    using backend::Coordinates;
    // Before any coordinates line, positions are window pixels.
    EXPECT_EQ(c[0].coordinates, Coordinates::Window);
    EXPECT_EQ(c[1].coordinates, Coordinates::Canvas);
    EXPECT_EQ(c[2].coordinates, Coordinates::Canvas);
    EXPECT_EQ(c[3].op, backend::ScriptOp::ExpectActive);
    EXPECT_EQ(c[3].name, "A");
    EXPECT_EQ(c[4].op, backend::ScriptOp::ExpectInactive);
    EXPECT_EQ(c[5].op, backend::ScriptOp::ExpectStore);
    EXPECT_EQ(c[5].name, "K");
    // A stored number may be negative, unlike a tap's position.
    EXPECT_EQ(c[5].value, -7);
    EXPECT_EQ(c[6].line, 9);
    EXPECT_EQ(c[6].coordinates, Coordinates::Window);
    EXPECT_EQ(c[7].coordinates, Coordinates::Relative);
    // Relative positions are stored as the fractions written; the parser does not turn them into
    // pixels.
    EXPECT_FLOAT_EQ(c[7].x1, 0.25f);
}
