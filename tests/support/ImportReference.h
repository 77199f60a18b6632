#pragma once

// What the import tests and the import fuzz targets check against: the
// colour-list reader's view of converted lines, and the CSS comment removal
// and colour patterns written the plain (slow) way.

#include "colourlists/ColorListFile.h"
#include "colourlists/ColorListLine.h"
#include "listeditor/CssRootImport.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

// Every line is a colour-list line that the list reader takes, and the lines
// saved as a colour-list file read back unchanged (but for a byte-order mark
// at the very start, which every reader skips).
inline bool ReadsBackAsColorList(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!IsColorListLine(line) || !TColorListLine::Read(line))
            return false;
    }
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        return true;
    TListEncoding encoding = TListEncoding::Utf8;
    return DecodeColorListBytes(EncodeColorListLines(lines, encoding)).Lines == lines;
}

// Deleting the first comment again and again.
inline QString ReferenceStripCssComments(QString line)
{
    for (;;) {
        const qsizetype open = line.indexOf(QStringLiteral("/*"));
        if (open < 0)
            return line;
        const qsizetype close = line.indexOf(QStringLiteral("*/"), open + 2);
        if (close < 0)
            line.truncate(open);
        else
            line.remove(open, close + 2 - open);
    }
}

// The colour patterns as plainly written, with "\s" as the five blanks and
// "\d" as the ASCII digits. Quadratic on long runs: short texts only.
inline const QRegularExpression &PlainCssPattern(TCssColorForm form)
{
    static const auto plain = [](QString p) {
        p.replace(QStringLiteral("\\s"), QStringLiteral("[ \\t\\n\\r\\f]"));
        p.replace(QStringLiteral("[\\d\\.]"), QStringLiteral("[0-9.]"));
        return QRegularExpression(p);
    };
    static const QRegularExpression patterns[] = {
        plain(QStringLiteral("oklch\\(\\s*([\\d\\.]+%?)\\s*[ ,]+([\\d\\.]+%?)\\s*[ ,]+([\\d\\.]+)")),
        plain(QStringLiteral("rgba?\\(\\s*([\\d\\.]+%?)\\s*[ ,]+([\\d\\.]+%?)\\s*[ ,]+([\\d\\.]+%?)")),
        plain(QStringLiteral("hsla?\\(\\s*([\\d\\.]+)\\s*[ ,]+([\\d\\.]+%?)\\s*[ ,]+([\\d\\.]+%?)")),
        plain(QStringLiteral("#(?:[0-9a-fA-F]{6}|[0-9a-fA-F]{3})")),
        plain(QStringLiteral("color\\(display-p3\\s+([\\d\\.]+)\\s+([\\d\\.]+)\\s+([\\d\\.]+)")),
    };
    return patterns[int(form)];
}

// The groups of the plain pattern's leftmost match (the hexadecimal form:
// the matched text).
inline std::optional<QStringList> PlainCssColorMatch(TCssColorForm form, const QString &value)
{
    const QRegularExpressionMatch m = PlainCssPattern(form).match(value);
    if (!m.hasMatch())
        return std::nullopt;
    if (form == TCssColorForm::Hex)
        return QStringList{m.captured(0)};
    return QStringList{m.captured(1), m.captured(2), m.captured(3)};
}

inline bool MatchesPlainCssPatterns(const QString &value)
{
    for (TCssColorForm form : {TCssColorForm::Oklch, TCssColorForm::Rgb, TCssColorForm::Hsl, TCssColorForm::Hex,
                               TCssColorForm::DisplayP3}) {
        const std::optional<TCssColorMatch> m = MatchCssColorForm(form, value);
        if ((m ? std::optional(m->Groups) : std::nullopt) != PlainCssColorMatch(form, value))
            return false;
    }
    return true;
}
