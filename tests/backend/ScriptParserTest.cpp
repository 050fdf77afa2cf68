/*
 * Feeds whole scripts, held as string literals, to parse_script together with a file name, and
 * checks what comes back: a list of commands in script order, or an error. Tests of good scripts
 * first require an empty error and the expected number of commands, because the lookups by index
 * that follow would otherwise read past the end of the list. Tests of bad scripts look at the
 * error, and the table of bad lines also requires the command list to be empty. The file name is
 * used here only as the prefix of error messages; no file is opened by the tests.
 */
#include "backend/sdl/ScriptParser.h"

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
                               "click TestButton   # trailing comment\n"
                               "type BlueName  Home  Team \n"
                               "key escape\n"
                               "screenshot out dir/shot 1.png\n"
                               "board 4\n"
                               "colours 3\n"
                               "quit\n",
        "s.txt");
    ASSERT_EQ(result.error, "");
    auto const& c = result.commands;
    ASSERT_EQ(c.size(), 14u);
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
    // A swipe without a fifth number gets the default duration; the next command gives 0.5 and
    // keeps it.
    EXPECT_DOUBLE_EQ(c[5].seconds, backend::kDefaultSwipeSeconds);
    EXPECT_FLOAT_EQ(c[5].x2, 3);
    EXPECT_FLOAT_EQ(c[5].y2, 4);
    EXPECT_DOUBLE_EQ(c[6].seconds, 0.5);
    EXPECT_EQ(c[7].op, ScriptOp::Click);
    // The trailing comment goes together with the spaces before it, or the name would not match
    // exactly.
    EXPECT_EQ(c[7].name, "TestButton");
    EXPECT_EQ(c[8].op, ScriptOp::Type);
    // For type, the first word is the name and the rest of the line is the text.
    EXPECT_EQ(c[8].name, "BlueName");
    EXPECT_EQ(c[8].text, "Home  Team"); // inner spaces kept, the ends trimmed
    EXPECT_EQ(c[9].op, ScriptOp::Key);
    EXPECT_EQ(c[9].name, "escape");
    EXPECT_EQ(c[10].op, ScriptOp::Screenshot);
    // The path is the whole rest of the line, so it may hold spaces, whereas click refuses a
    // second word.
    EXPECT_EQ(c[10].name, "out dir/shot 1.png");
    EXPECT_EQ(c[11].op, ScriptOp::Board);
    EXPECT_EQ(c[11].board, 4);
    EXPECT_EQ(c[12].op, ScriptOp::Colours);
    // The colours command keeps its number in the same field as the board command, so only op
    // tells the two apart.
    EXPECT_EQ(c[12].board, 3);
    EXPECT_EQ(c[13].op, ScriptOp::Quit);
    EXPECT_EQ(c[13].line, 16);
}

TEST(ScriptParser, HashStartsACommentOnlyAtTheStartOfAWord)
{
    // The # inside "No#1" belongs to the text, while the one in "#2" follows a space and cuts the
    // line there. The first line ends in \r\n and the second in \n, and neither ending may reach
    // the text.
    auto result = parse_script("type Name No#1 #2\r\ntype Empty\n  # only a comment\n", "s");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 2u);
    EXPECT_EQ(result.commands[0].text, "No#1");
    EXPECT_EQ(result.commands[1].text, ""); // a field can be emptied
}

TEST(ScriptParser, ABadLineFailsTheWholeScriptWithFileAndLine)
{
    struct Case {
        std::string script;
        // Only the beginning of the expected message, so a case can stop before a long
        // explanation: "f.txt:1: key takes escape" also matches a message that goes on with more
        // keys.
        char const* error_start;
    };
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
        { "board 2.5\n", "f.txt:1: board takes N" },
        { "colours 5\n", "f.txt:1: colours takes N (the board whose colour panel to open, 1 to 4)" },
        { "colours\n", "f.txt:1: colours takes N" },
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
        { "coordinates\n", "f.txt:1: coordinates takes window or canvas" },
        { "coordinates screen\n", "f.txt:1: coordinates takes window or canvas" },
        { "coordinates canvas now\n", "f.txt:1: coordinates takes window or canvas" },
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
        // All cases fail at the same source lines, so the trace is what says which script was
        // being parsed.
        SCOPED_TRACE(c.script);
        auto result = parse_script(c.script, "f.txt");
        // Cuts the actual error to the length of the expected start before comparing. An empty or
        // shorter error stays as it is and fails the comparison, and the full message is printed
        // on failure.
        EXPECT_EQ(result.error.substr(0, std::string(c.error_start).size()), c.error_start) << result.error;
        // Nothing runs from a script with a bad line, not even the good lines before it.
        EXPECT_TRUE(result.commands.empty());
    }
}

TEST(ScriptParser, PrintableTextInAnyScriptIsTaken)
{
    // The tab before the text and the space and \r after it are trimmed away, and the backslash
    // stays as an ordinary character, not an escape. The other two lines show that 86400 seconds
    // itself is still allowed, for a wait and for a swipe.
    auto result = parse_script("type Name \tÉquipe 队伍 🏐 \\ \r\nwait 86400\nswipe 1 2 3 4 86400\n", "f.txt");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 3u);
    EXPECT_EQ(result.commands[0].text, "Équipe 队伍 🏐 \\");
}

TEST(ScriptParser, ReadsTypingAsAPersonDoesIt)
{
    auto result = parse_script("keys new  york \ncompose \xE4\xB8\x8A\ncompose\nkey enter\n", "s");
    ASSERT_EQ(result.error, "");
    auto const& c = result.commands;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].op, ScriptOp::Keys);
    // The whole rest of the line is text, with no name in front as type has; inner spaces stay and
    // the end is trimmed.
    EXPECT_EQ(c[0].text, "new  york");
    EXPECT_EQ(c[1].op, ScriptOp::Compose);
    EXPECT_EQ(c[1].text, "\xE4\xB8\x8A");
    EXPECT_EQ(c[2].op, ScriptOp::Compose);
    // A bare compose is valid, whereas a bare keys is an error.
    EXPECT_EQ(c[2].text, ""); // the composition is cleared
    EXPECT_EQ(c[3].op, ScriptOp::Key);
    EXPECT_EQ(c[3].name, "enter");
}

TEST(ScriptParser, AnEmptyScriptHasNoCommands)
{
    // A script that fails also returns no commands, so an empty list alone does not show a
    // failure; the error string does.
    auto result = parse_script("\n# nothing\n\n", "e");
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.commands.empty());
    EXPECT_TRUE(parse_script("", "e").commands.empty());
}

TEST(ScriptParser, ReadsTheKeysATextFieldTakes)
{
    for (char const* name : { "escape", "enter", "left", "right", "home", "end", "backspace", "delete", "shift+left", "shift+right",
             "shift+home", "shift+end", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v" }) {
        SCOPED_TRACE(name);
        auto result = parse_script(std::string("key ") + name + "\n", "s");
        ASSERT_EQ(result.error, "");
        ASSERT_EQ(result.commands.size(), 1u);
        EXPECT_EQ(result.commands[0].op, ScriptOp::Key);
        // The name is kept as written, modifier included: "shift+left" stays one string.
        EXPECT_EQ(result.commands[0].name, name);
    }
    // Combinations are accepted only as listed above: "ctrl+left" fails although "left" and
    // "ctrl+a" are both valid. Case matters, so "Left" fails, and a modifier needs a key after it.
    for (char const* name : { "space", "ctrl+", "ctrl+left", "shift+ctrl+a", "ctrl+1", "Left", "shift+" }) {
        SCOPED_TRACE(name);
        EXPECT_NE(parse_script(std::string("key ") + name + "\n", "s").error, "");
    }
}

TEST(ScriptParser, ExpectationsAndCanvasCoordinates)
{
    // A coordinates line is a setting, not a command: it adds nothing to the list and holds for
    // the lines after it until the next one. Nine lines, two of them settings, give seven
    // commands.
    auto result = parse_script("tap 1 2\ncoordinates canvas\ntap 3 4\nswipe 1 2 3 4\nexpect active A\nexpect inactive B\n"
                               "expect store K -7\ncoordinates window\ntap 5 6\n",
        "f.txt");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.commands.size(), 7u);
    auto const& c = result.commands;
    // Before any coordinates line, positions are in window coordinates.
    EXPECT_FALSE(c[0].canvas);
    EXPECT_TRUE(c[1].canvas);
    EXPECT_TRUE(c[2].canvas);
    EXPECT_EQ(c[3].op, backend::ScriptOp::ExpectActive);
    EXPECT_EQ(c[3].name, "A");
    EXPECT_EQ(c[4].op, backend::ScriptOp::ExpectInactive);
    EXPECT_EQ(c[5].op, backend::ScriptOp::ExpectStore);
    EXPECT_EQ(c[5].name, "K");
    // The expected store value may be negative, unlike tap coordinates.
    EXPECT_EQ(c[5].value, -7);
    EXPECT_EQ(c[6].line, 9);
    EXPECT_FALSE(c[6].canvas);
}
