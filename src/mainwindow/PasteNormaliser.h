#pragma once

#include <QString>
#include <functional>
#include <optional>

// The text side of pasting a colour: the normaliser that turns common CSS-like
// forms ("rgba(...)", "hsl(...)", "cmyk(...)", "oklch(...)", OKLCH with
// decimal commas) into texts the notation parser reads, and the limits that
// keep a clipboard text of any size from slowing the window down.

// Effects of the normaliser on the window, run in the order the steps reach
// them. A missing function is skipped.
struct TPasteHooks
{
    // A fourth value was pasted: the alpha percentage, already 0 .. 100.
    std::function<void(int)> setAlpha;
    // A "cmyk(" form chose the notation: 9 ("CMYK") or 10 ("CMYK %").
    std::function<void(int)> setNotation;
};

// Normalises the text of the colour edit box after a paste (the text is
// trimmed first) and returns the text to hand to the parser. An alpha value
// that is not a number, or a quoted text that splits into too few fields,
// throws ConversionError; hooks that ran before that keep their effect.
QString NormalisePastedColorText(const QString &editText, const TPasteHooks &hooks = {});

// The alpha percentage of a pasted fourth value: a number with "." or "," as
// decimal mark (blanks around it ignored), times 100, clamped to 0 .. 100 and
// then rounded ties to even. Throws ConversionError when it is not a number.
int PastedAlphaPercent(const QString &field);

// What the one-line colour edit box keeps of a pasted text: its first line.
QString PastedLine(const QString &text);

// The most characters a hint shows of a text (the paste button's clipboard
// hint, the colour edit box's hint).
constexpr qsizetype MaxHintLength = 500;

// The text cut to MaxHintLength characters (a surrogate pair is never split).
QString LimitHintText(const QString &text);

// The paste button's hint after a clipboard change: the clipboard's text
// (limited as above) when it holds text, otherwise the notice below.
QString PasteButtonHint(const std::optional<QString> &clipboardText);

// The information box of a paste without text on the clipboard.
inline QString NoTextOnClipboardText() { return QStringLiteral("There is no Text on the Clipboard"); }
inline QString NoTextOnClipboardTitle() { return QStringLiteral("Hint"); }
