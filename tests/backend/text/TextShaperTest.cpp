// Team names in any script as the back end lays them out: runs of one direction, script and font
// in visual order, no character left to a font without its glyph, colour emoji in colour. The
// fallback fonts are the Noto packages that scripts/install-deps installs.

#include "backend/sdl/drawing/DigitGlyphs.h"
#include "backend/sdl/text/FontFallback.h"
#include "backend/sdl/text/TextCache.h"
#include "backend/sdl/text/TextShaper.h"
#include "support/SamePixels.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstring>
#include <string>
#include <vector>

using backend::FontFallback;
using backend::TextShaper;

namespace {

class TextShaperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(TTF_Init(), 0);
        m_regular.reset(TTF_OpenFont(backend::TextCache::kDefaultRegular.c_str(), 32));
        m_bold.reset(TTF_OpenFont(backend::TextCache::kDefaultBold.c_str(), 32));
        ASSERT_TRUE(m_regular && m_bold) << "DejaVu Sans comes with fonts-dejavu-core";
        m_fallback = std::make_unique<FontFallback>(m_regular.get(), m_bold.get());
        m_shaper = std::make_unique<TextShaper>(*m_fallback);
    }
    void TearDown() override
    {
        m_shaper.reset();
        m_fallback.reset();
        m_regular.reset();
        m_bold.reset();
        TTF_Quit();
    }

    // "text|direction|script|family" per run, left to right.
    std::vector<std::string> runs(std::string const& line, rt::FontWeight weight = rt::FontWeight::Bold)
    {
        std::vector<std::string> out;
        for (auto const& run : m_shaper->runs(line, weight)) {
            char const* family = TTF_FontFaceFamilyName(run.font);
            out.push_back(run.utf8 + "|" + (run.direction == TextShaper::Direction::RightToLeft ? "rtl" : "ltr") + "|" + run.script + "|"
                + (family ? family : "?"));
        }
        return out;
    }

    // Every character of every run has its glyph in the run's font.
    void expect_no_missing_glyphs(std::string const& line, rt::FontWeight weight)
    {
        for (auto const& run : m_shaper->runs(line, weight)) {
            std::u32string chars;
            for (std::size_t i = 0; i < run.utf8.size();) {
                unsigned char lead = static_cast<unsigned char>(run.utf8[i]);
                int len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                char32_t c = len == 1 ? lead : lead & (0xFF >> (len + 1));
                for (int k = 1; k < len; ++k)
                    c = (c << 6) | (static_cast<unsigned char>(run.utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
                i += static_cast<std::size_t>(len);
                // A joiner, variation selector or tag the font lacks is hidden by the shaper.
                if (FontFallback::needs_glyph(c)) {
                    EXPECT_TRUE(FontFallback::has(run.font, c)) << "U+" << std::hex << static_cast<unsigned>(c) << " in " << run.utf8;
                }
            }
        }
    }

    // The family of the font that draws `part` of `line`: the run that holds all of it, or
    // "split" when no one run does.
    std::string family_drawing(std::string const& line, std::string const& part, rt::FontWeight weight)
    {
        auto at = line.find(part);
        if (at == std::string::npos)
            return "not in the line";
        for (auto const& run : m_shaper->runs(line, weight)) {
            if (run.begin <= at && at + part.size() <= run.end) {
                char const* family = TTF_FontFaceFamilyName(run.font);
                return family ? family : "?";
            }
        }
        return "split";
    }

    backend::FontPtr m_regular;
    backend::FontPtr m_bold;
    std::unique_ptr<FontFallback> m_fallback;
    std::unique_ptr<TextShaper> m_shaper;
};

}

TEST_F(TextShaperTest, SplitsALineIntoRunsOfOneDirectionScriptAndFontInVisualOrder)
{
    struct Case {
        std::string line;
        std::vector<std::string> runs;
    };
    Case const cases[] = {
        { "Fenerbah\xC3\xA7" "e", { "Fenerbah\xC3\xA7" "e|ltr|Latn|DejaVu Sans" } },
        { "\xE1\xBF\xAC\xCF\x8C\xCE\xB4\xCE\xBF\xCF\x82", { "\xE1\xBF\xAC\xCF\x8C\xCE\xB4\xCE\xBF\xCF\x82|ltr|Grek|DejaVu Sans" } },
        { "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99", { "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99|rtl|Hebr|DejaVu Sans" } },
        // Left to right, the Hebrew word on the right.
        { "Maccabi \xD7\x9E\xD7\x9B\xD7\x91\xD7\x99", { "Maccabi |ltr|Latn|DejaVu Sans", "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99|rtl|Hebr|DejaVu Sans" } },
        // A line that starts right to left puts the number at its left end, and a caret typed after
        // the name at its left end too, where the next letter will appear.
        { "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99 12", { "12|ltr|Zyyy|DejaVu Sans", "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99 |rtl|Hebr|DejaVu Sans" } },
        { "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99|", { "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99||rtl|Hebr|DejaVu Sans" } },
        // An emoji is drawn from the colour emoji font; the space after it goes back to the text's.
        { "\xF0\x9F\x8F\x80 Bulls", { "\xF0\x9F\x8F\x80|ltr|Latn|Noto Color Emoji", " Bulls|ltr|Latn|DejaVu Sans" } },
        // A combining mark stays with its letter.
        { "e\xCC\x81quipe", { "e\xCC\x81quipe|ltr|Latn|DejaVu Sans" } },
        // Text that is not UTF-8 is one run, as SDL_ttf reads it.
        { "caf\xC3", { "caf\xC3|ltr|Zyyy|DejaVu Sans" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        EXPECT_EQ(runs(c.line), c.runs);
    }
}

TEST_F(TextShaperTest, FindsAFontWithEveryGlyphOfNamesInOtherScripts)
{
    struct Case {
        std::string line;
        std::string script;
        std::string family_starts;
        bool right_to_left;
    };
    Case const cases[] = {
        { "\xE4\xB8\x8A\xE6\xB5\xB7\xE7\x94\xB3\xE8\x8A\xB1", "Hani", "Noto Sans CJK", false },
        // DejaVu Sans has Arabic itself.
        { "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x87\xD9\x84\xD9\x8A", "Arab", "", true },
        { "\xE0\xA4\xAE\xE0\xA5\x81\xE0\xA4\x82\xE0\xA4\xAC\xE0\xA4\x88", "Deva", "Noto Sans Devanagari", false },
    };
    for (auto weight : { rt::FontWeight::Regular, rt::FontWeight::Bold }) {
        for (auto const& c : cases) {
            SCOPED_TRACE(c.line + (weight == rt::FontWeight::Bold ? " bold" : " regular"));
            auto found = m_shaper->runs(c.line, weight);
            ASSERT_EQ(found.size(), 1u) << "one word is shaped as one run";
            EXPECT_EQ(found[0].script, c.script);
            EXPECT_EQ(found[0].direction == TextShaper::Direction::RightToLeft, c.right_to_left);
            EXPECT_EQ(std::string(TTF_FontFaceFamilyName(found[0].font)).substr(0, c.family_starts.size()), c.family_starts);
            expect_no_missing_glyphs(c.line, weight);
        }
    }
}

TEST_F(TextShaperTest, DrawsEveryNameAndTheEmojiInColourAtTheLinesHeight)
{
    std::string const names[] = { "Fenerbah\xC3\xA7" "e", "\xE1\xBF\xAC\xCF\x8C\xCE\xB4\xCE\xBF\xCF\x82",
        "\xE4\xB8\x8A\xE6\xB5\xB7\xE7\x94\xB3\xE8\x8A\xB1", "\xD8\xA7\xD9\x84\xD8\xA3\xD9\x87\xD9\x84\xD9\x8A",
        "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99", "\xE0\xA4\xAE\xE0\xA5\x81\xE0\xA4\x82\xE0\xA4\xAC\xE0\xA4\x88", "\xF0\x9F\x8F\x80 Bulls" };
    TTF_SetFontSize(m_bold.get(), 38);
    int line_height = TTF_FontHeight(m_bold.get());
    for (auto const& name : names) {
        SCOPED_TRACE(name);
        auto surface = m_shaper->render(name, rt::FontWeight::Bold, rt::TextAlign::Center, 38);
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->w, m_shaper->measure(name, rt::FontWeight::Bold, 38));
        EXPECT_GE(surface->h, line_height);
        EXPECT_LT(surface->h, 2 * line_height) << "a bitmap emoji is scaled to the line";
    }
    // The ball is orange: some pixel is opaque and far from grey.
    auto ball = m_shaper->render("\xF0\x9F\x8F\x80", rt::FontWeight::Bold, rt::TextAlign::Center, 38);
    ASSERT_TRUE(ball);
    backend::SurfacePtr pixels(SDL_ConvertSurfaceFormat(ball.get(), SDL_PIXELFORMAT_RGBA32, 0));
    bool coloured = false;
    auto const* p = static_cast<Uint8 const*>(pixels->pixels);
    for (int y = 0; y < pixels->h && !coloured; ++y) {
        for (int x = 0; x < pixels->w && !coloured; ++x) {
            Uint8 const* px = p + y * pixels->pitch + x * 4;
            coloured = px[3] > 200 && px[0] > px[2] + 80;
        }
    }
    EXPECT_TRUE(coloured);
}

// The fonts keep their glyphs while they stay at one size (FontSizes remembers the size it set
// last), so whatever was measured or drawn before, at other sizes, in the other weight, with a
// bitmap emoji that sets the main font's size to scale to it, or composed from the digit glyphs,
// each text must still come out at its own size: the very pixels that a shaper on fonts opened
// for that text alone draws.
TEST_F(TextShaperTest, DrawsEachTextAtItsOwnSizeWhateverWasDrawnBefore)
{
    auto drawn_alone = [](std::string const& text, rt::FontWeight weight, int size) {
        backend::FontPtr regular(TTF_OpenFont(backend::TextCache::kDefaultRegular.c_str(), 32));
        backend::FontPtr bold(TTF_OpenFont(backend::TextCache::kDefaultBold.c_str(), 32));
        FontFallback fonts(regular.get(), bold.get());
        return TextShaper(fonts).render(text, weight, rt::TextAlign::Center, size);
    };

    backend::DigitGlyphs glyphs(m_fallback->sizes());
    using W = rt::FontWeight;
    struct Case {
        std::string text;
        W weight;
        int size;
    };
    Case const cases[] = {
        { "Home", W::Bold, 38 },
        { "Home", W::Bold, 38 },
        { "Away", W::Regular, 38 },
        { "\xF0\x9F\x8F\x80 Bulls", W::Bold, 20 },
        { "Home", W::Bold, 20 },
        { "17", W::Bold, 142 },
        { "Home", W::Bold, 38 },
        { "17", W::Bold, 38 },
        { "Fenerbah\xC3\xA7" "e\n\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99", W::Regular, 24 },
        { "Away", W::Regular, 38 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.size));
        auto alone = drawn_alone(c.text, c.weight, c.size);
        ASSERT_TRUE(alone);
        // Measured at another size first, as fitting a text to its box does.
        m_shaper->measure(c.text, c.weight, c.size + 7);
        auto drawn = m_shaper->render(c.text, c.weight, rt::TextAlign::Center, c.size);
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(support::same_pixels(drawn.get(), alone.get()));
        // A score face composed at another size leaves the font at that size; drawn again, the
        // text is back at its own.
        EXPECT_NE(glyphs.compose(m_fallback->primary(c.weight), c.size * 2, "199"), nullptr);
        auto again = m_shaper->render(c.text, c.weight, rt::TextAlign::Center, c.size);
        ASSERT_TRUE(again);
        EXPECT_TRUE(support::same_pixels(again.get(), alone.get()));
    }
}

// A user-perceived character is drawn whole from one font: an emoji with a skin tone, a family
// joined by zero-width joiners, a keycap, a flag, an emoji with the emoji selector all from the
// colour emoji font, even where the text font has a monochrome glyph of its base, and so are emoji
// whose default presentation is a picture; an emoji whose default is text, or any emoji with the
// text selector, from the first font that has it, as any text.
TEST_F(TextShaperTest, DrawsEachCharacterWholeFromOneFontAndEmojiSequencesInColour)
{
    std::string const emoji = "Noto Color Emoji";
    std::string const dejavu = "DejaVu Sans";
    // Any font but the colour emoji font.
    std::string const text = "a text font";
    struct Case {
        std::string line;
        std::string part;
        std::string family;
    };
    Case const cases[] = {
        // A thumb with a skin tone: DejaVu has a monochrome thumb but no skin tones.
        { "\xC3\x9Clk\xC3\xBC \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xE2\x9A\xBD", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", emoji },
        { "\xC3\x9Clk\xC3\xBC \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xE2\x9A\xBD", "\xC3\x9Clk\xC3\xBC", dejavu },
        // A ball and a thumb are emoji by default, even without the emoji selector; the text
        // selector makes the ball text again.
        { "\xC3\x9Clk\xC3\xBC \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xE2\x9A\xBD", "\xE2\x9A\xBD", emoji },
        { "Go \xF0\x9F\x91\x8D", "\xF0\x9F\x91\x8D", emoji },
        { "\xE2\x9A\xBD\xEF\xB8\x8E FC", "\xE2\x9A\xBD\xEF\xB8\x8E", text },
        // A heart with the emoji selector, a flag and a family after a Chinese name.
        { "\xE5\x8C\x97\xE4\xBA\xAC \xE2\x9D\xA4\xEF\xB8\x8F \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 "
          "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6",
            "\xE2\x9D\xA4\xEF\xB8\x8F", emoji },
        { "\xE5\x8C\x97\xE4\xBA\xAC \xE2\x9D\xA4\xEF\xB8\x8F \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 "
          "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6",
            "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", emoji },
        { "\xE5\x8C\x97\xE4\xBA\xAC \xE2\x9D\xA4\xEF\xB8\x8F \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 "
          "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6",
            "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6", emoji },
        { "\xE5\x8C\x97\xE4\xBA\xAC \xE2\x9D\xA4\xEF\xB8\x8F", "\xE5\x8C\x97\xE4\xBA\xAC", "Noto Sans CJK" },
        // The heart alone is text.
        { "\xE2\x9D\xA4 Love", "\xE2\x9D\xA4", dejavu },
        // Keycaps: DejaVu has the digit and the hash.
        { "Team 1\xEF\xB8\x8F\xE2\x83\xA3", "1\xEF\xB8\x8F\xE2\x83\xA3", emoji },
        { "Team 1\xEF\xB8\x8F\xE2\x83\xA3", "Team", dejavu },
        { "#\xEF\xB8\x8F\xE2\x83\xA3 Hash", "#\xEF\xB8\x8F\xE2\x83\xA3", emoji },
        // A victory hand with a skin tone (DejaVu has the hand), a coder joined by ZWJ, Scotland's
        // flag of tag characters.
        { "\xE2\x9C\x8C\xF0\x9F\x8F\xBB V", "\xE2\x9C\x8C\xF0\x9F\x8F\xBB", emoji },
        { "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x92\xBB Devs", "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD\xE2\x80\x8D\xF0\x9F\x92\xBB", emoji },
        { "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF Scots",
            "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4\xF3\xA0\x81\xBF", emoji },
        { "\xE2\x98\xBA\xEF\xB8\x8F Smile", "\xE2\x98\xBA\xEF\xB8\x8F", emoji },
        // The text selector keeps a female sign in the text's font.
        { "\xE2\x99\x80\xEF\xB8\x8E Women", "\xE2\x99\x80\xEF\xB8\x8E", dejavu },
        // A letter with a combining accent stays whole in the text's font.
        { "e\xCC\x81quipe", "e\xCC\x81", dejavu },
        // In a right-to-left name too.
        { "\xD7\x9E\xD7\x9B\xD7\x91\xD7\x99 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", emoji },
    };
    for (auto weight : { rt::FontWeight::Bold, rt::FontWeight::Regular }) {
        for (auto const& c : cases) {
            SCOPED_TRACE(c.line + " / " + c.part + (weight == rt::FontWeight::Bold ? " bold" : " regular"));
            std::string family = family_drawing(c.line, c.part, weight);
            if (c.family == text) {
                EXPECT_TRUE(family != emoji && family != "split") << family;
            } else {
                // The CJK fonts' family names go on with the region they are made for.
                EXPECT_EQ(family.substr(0, c.family.size()), c.family);
            }
            expect_no_missing_glyphs(c.line, weight);
        }
    }
}

namespace {

struct Texels {
    long coloured { 0 }; // opaque and far from grey
    long white { 0 };    // inked and pure white
    long other { 0 };    // inked, neither
};

// The inked texels of [x0, x1) of a drawn line, by kind.
Texels texels_of(SDL_Surface* surface, int x0, int x1)
{
    backend::SurfacePtr pixels(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    Texels t;
    auto const* p = static_cast<Uint8 const*>(pixels->pixels);
    for (int y = 0; y < pixels->h; ++y) {
        for (int x = std::max(0, x0); x < std::min(pixels->w, x1); ++x) {
            Uint8 const* px = p + y * pixels->pitch + x * 4;
            if (px[3] == 0)
                continue;
            int r = px[0], g = px[1], b = px[2];
            if (px[3] > 200 && std::max({ r, g, b }) - std::min({ r, g, b }) > 60)
                ++t.coloured;
            else if (r == 255 && g == 255 && b == 255)
                ++t.white;
            else
                ++t.other;
        }
    }
    return t;
}

}

// The text is drawn white for the label's colour to tint it, and a colour emoji in its own
// colours; on a selection bar the letters are knocked out of the bar while the emoji keeps its
// colours over it.
TEST_F(TextShaperTest, ColourEmojiKeepTheirColoursInANameAndInItsSelection)
{
    std::string const name = "\xC3\x9Clk\xC3\xBC \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
    std::size_t const letters = std::string("\xC3\x9Clk\xC3\xBC").size();
    int const size = 38;
    int const split = m_shaper->measure(name.substr(0, letters), rt::FontWeight::Bold, size);
    rt::TextMarks plain;
    plain.caret = name.size();
    rt::TextMarks selected = plain;
    selected.selection_begin = 0;
    selected.selection_end = name.size();
    for (auto const* marks : { &plain, &selected }) {
        SCOPED_TRACE(marks == &plain ? "caret at the end" : "all selected");
        auto line = m_shaper->render(name, rt::FontWeight::Bold, rt::TextAlign::Center, size, *marks);
        ASSERT_TRUE(line);
        Texels letters_drawn = texels_of(line.get(), 0, split);
        Texels thumb = texels_of(line.get(), split, line->w);
        EXPECT_EQ(letters_drawn.coloured + letters_drawn.other, 0) << "the letters are white, for the tint";
        EXPECT_GT(letters_drawn.white, 100);
        EXPECT_GT(thumb.coloured, 200) << "the thumb keeps its skin tone";
    }
}
