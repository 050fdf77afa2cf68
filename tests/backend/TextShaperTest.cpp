// Team names in any script as the back end lays them out: runs of one direction, script and font
// in visual order, no character left to a font without its glyph, colour emoji in colour. The
// fallback fonts are the Noto packages that scripts/install-deps installs.

#include "backend/sdl/DigitGlyphs.h"
#include "backend/sdl/FontFallback.h"
#include "backend/sdl/TextCache.h"
#include "backend/sdl/TextShaper.h"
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
                EXPECT_TRUE(FontFallback::has(run.font, c)) << "U+" << std::hex << static_cast<unsigned>(c) << " in " << run.utf8;
            }
        }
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
