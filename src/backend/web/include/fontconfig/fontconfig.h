#pragma once

// The browser build's fontconfig: the part of its interface the font fallback uses, over a font
// set with no fonts in it. A page has no installed fonts to look through, so every character the
// bundled fonts lack is looked up, found nowhere and drawn as the main font's box, as on a desktop
// with no other fonts installed. Fonts fetched for a name that needs them come in its place later.

using FcChar8 = unsigned char;
using FcChar32 = unsigned int;
using FcBool = int;

constexpr FcBool FcFalse = 0;
constexpr FcBool FcTrue = 1;

enum FcResult { FcResultMatch, FcResultNoMatch, FcResultTypeMismatch, FcResultNoId, FcResultOutOfMemory };
enum FcMatchKind { FcMatchPattern, FcMatchFont, FcMatchScan };

#define FC_FAMILY "family"
#define FC_WEIGHT "weight"
#define FC_SLANT "slant"
#define FC_FILE "file"
#define FC_INDEX "index"
#define FC_CHARSET "charset"
#define FC_COLOR "color"
constexpr int FC_WEIGHT_REGULAR = 80;
constexpr int FC_WEIGHT_BOLD = 200;
constexpr int FC_SLANT_ROMAN = 0;

// A configuration, a pattern and a character set hold nothing: there are no fonts to describe.
struct FcConfig { };
struct FcPattern { };
struct FcCharSet { };
struct FcFontSet {
    int nfont;
    int sfont;
    FcPattern** fonts;
};

inline FcConfig* FcInitLoadConfigAndFonts() { return new FcConfig; }
inline void FcConfigDestroy(FcConfig* config) { delete config; }
inline FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) { return FcTrue; }
inline void FcDefaultSubstitute(FcPattern*) { }

inline FcPattern* FcPatternCreate() { return new FcPattern; }
inline void FcPatternDestroy(FcPattern* pattern) { delete pattern; }
inline FcBool FcPatternAddString(FcPattern*, char const*, FcChar8 const*) { return FcTrue; }
inline FcBool FcPatternAddInteger(FcPattern*, char const*, int) { return FcTrue; }
inline FcBool FcPatternAddBool(FcPattern*, char const*, FcBool) { return FcTrue; }
inline FcResult FcPatternGetString(FcPattern const*, char const*, int, FcChar8**) { return FcResultNoMatch; }
inline FcResult FcPatternGetInteger(FcPattern const*, char const*, int, int*) { return FcResultNoMatch; }
inline FcResult FcPatternGetBool(FcPattern const*, char const*, int, FcBool*) { return FcResultNoMatch; }
inline FcResult FcPatternGetCharSet(FcPattern const*, char const*, int, FcCharSet**) { return FcResultNoMatch; }

// No font sorts or matches: the fallback's list of candidates stays empty.
inline FcFontSet* FcFontSort(FcConfig*, FcPattern*, FcBool, FcCharSet**, FcResult* result)
{
    *result = FcResultNoMatch;
    return nullptr;
}
inline void FcFontSetDestroy(FcFontSet*) { }
inline FcPattern* FcFontMatch(FcConfig*, FcPattern*, FcResult* result)
{
    *result = FcResultNoMatch;
    return nullptr;
}

inline FcCharSet* FcCharSetCopy(FcCharSet* charset) { return charset; }
inline void FcCharSetDestroy(FcCharSet*) { }
inline FcBool FcCharSetHasChar(FcCharSet const*, FcChar32) { return FcFalse; }
