#include "CssRootImport.h"

#include "colour/Rounding.h"
#include "colour/StrictConvert.h"
#include "colour/TextRoutines.h"
#include "colourlists/ColorListLine.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The colour patterns. "\s" is written out as the five blanks it stands for
// here and "\d" as the ASCII digits. Every run is taken possessively: a
// number run ends where the characters of the next separator begin and the
// two never overlap, so giving characters back could never lead to another
// match; it only costs quadratic time on long runs of blanks and digits.
//
// A separator "\s*[ ,]+" between two numbers is a run of blanks and commas in
// which no blank other than a space follows the first comma and which, with
// no comma, ends in a space: the run is taken whole and the lookbehind asks
// for that last space.
#define CSS_BLANK "[ \\t\\n\\r\\f]"
#define CSS_NUM "[0-9.]"
#define CSS_SEP CSS_BLANK "*+(?:,[ ,]*+|(?<= ))"

const QRegularExpression &OklchPattern()
{
    static const QRegularExpression re(QStringLiteral("oklch\\(" CSS_BLANK "*+(" CSS_NUM "++%?+)" CSS_SEP "(" CSS_NUM
                                                      "++%?+)" CSS_SEP "(" CSS_NUM "++)"));
    return re;
}

const QRegularExpression &RgbPattern()
{
    static const QRegularExpression re(QStringLiteral("rgba?\\(" CSS_BLANK "*+(" CSS_NUM "++%?+)" CSS_SEP "(" CSS_NUM
                                                      "++%?+)" CSS_SEP "(" CSS_NUM "++%?+)"));
    return re;
}

const QRegularExpression &HslPattern()
{
    static const QRegularExpression re(QStringLiteral("hsla?\\(" CSS_BLANK "*+(" CSS_NUM "++)" CSS_SEP "(" CSS_NUM
                                                      "++%?+)" CSS_SEP "(" CSS_NUM "++%?+)"));
    return re;
}

const QRegularExpression &DisplayP3Pattern()
{
    static const QRegularExpression re(QStringLiteral("color\\(display-p3" CSS_BLANK "++(" CSS_NUM "++)" CSS_BLANK
                                                      "++(" CSS_NUM "++)" CSS_BLANK "++(" CSS_NUM "++)"));
    return re;
}

#undef CSS_SEP
#undef CSS_NUM
#undef CSS_BLANK

std::optional<TCssColorMatch> MatchThree(TCssColorForm form, const QRegularExpression &re, QStringView value,
                                         QStringView literal)
{
    // Most values hold none of the function names; they skip the matcher.
    if (!value.contains(literal))
        return std::nullopt;
    const QRegularExpressionMatch m = re.match(value);
    if (!m.hasMatch())
        return std::nullopt;
    return TCssColorMatch{form, {m.captured(1), m.captured(2), m.captured(3)}};
}

// "#" and six hexadecimal digits at the leftmost "#" followed by at least
// three; where fewer than six follow, "#" and three.
std::optional<TCssColorMatch> MatchHex(QStringView value)
{
    const qsizetype n = value.size();
    for (qsizetype i = value.indexOf(u'#'); i >= 0; i = value.indexOf(u'#', i + 1)) {
        qsizetype k = 0;
        while (k < 6 && i + 1 + k < n && HexDigitValue(value[i + 1 + k]) >= 0)
            ++k;
        if (k >= 3)
            return TCssColorMatch{TCssColorForm::Hex, {value.sliced(i, k == 6 ? 7 : 4).toString()}};
    }
    return std::nullopt;
}

bool IsCssNumber(QStringView text)
{
    int points = 0;
    int digits = 0;
    for (QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return false;
    }
    return points <= 1 && digits > 0;
}

// Limited as a double first, so no value is too large to convert.
int ClampedByte(double x)
{
    if (!(x > 0))
        return 0;
    if (x >= 255)
        return 255;
    return int(RoundHalfEven(x));
}

bool ContainsRootSelector(QStringView selector)
{
    return AsciiLower(TrimControlAndBlanks(selector)).contains(QStringLiteral(":root"));
}

std::optional<TRGB> ValueColor(QStringView value)
{
    const std::optional<TCssColorMatch> m = MatchCssColor(value);
    if (!m)
        return std::nullopt;
    const QStringList &g = m->Groups;
    switch (m->Form) {
    case TCssColorForm::Oklch: {
        const auto L = ParseCssNumberOrPercent(g[0]);
        const auto C = ParseCssNumberOrPercent(g[1]);
        const auto H = ParseCssNumberOrPercent(g[2]);
        TRGB rgb;
        if (!L || !C || !H || !TryOklchToRGBGamma(*L, *C, *H, rgb))
            return std::nullopt;
        return rgb;
    }
    case TCssColorForm::Rgb: {
        const auto r = ParseCssRgbComponent(g[0]);
        const auto gr = ParseCssRgbComponent(g[1]);
        const auto b = ParseCssRgbComponent(g[2]);
        if (!r || !gr || !b)
            return std::nullopt;
        return TRGB{quint8(*r), quint8(*gr), quint8(*b)};
    }
    case TCssColorForm::Hsl: {
        const auto H = ParseCssNumberOrPercent(g[0]);
        const auto S = ParseCssNumberOrPercent(g[1]);
        const auto L = ParseCssNumberOrPercent(g[2]);
        if (!H || !S || !L)
            return std::nullopt;
        return CssHslToRgb(*H, *S, *L);
    }
    case TCssColorForm::Hex:
        return CssHexToRgb(g[0]);
    case TCssColorForm::DisplayP3: {
        int bytes[3];
        for (int i = 0; i < 3; ++i) {
            const auto v = ParseCssNumberOrPercent(g[i]);
            if (!v)
                return std::nullopt;
            bytes[i] = ClampedByte(*v * 255);
        }
        return TRGB{quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2])};
    }
    }
    return std::nullopt;
}

} // namespace

std::optional<TCssColorMatch> MatchCssColorForm(TCssColorForm form, QStringView value)
{
    switch (form) {
    case TCssColorForm::Oklch:
        return MatchThree(form, OklchPattern(), value, u"oklch(");
    case TCssColorForm::Rgb:
        return MatchThree(form, RgbPattern(), value, u"rgb");
    case TCssColorForm::Hsl:
        return MatchThree(form, HslPattern(), value, u"hsl");
    case TCssColorForm::Hex:
        return MatchHex(value);
    case TCssColorForm::DisplayP3:
        return MatchThree(form, DisplayP3Pattern(), value, u"color(display-p3");
    }
    return std::nullopt;
}

std::optional<TCssColorMatch> MatchCssColor(QStringView value)
{
    // Without a "(" only the hexadecimal form can match.
    const bool functions = value.contains(u'(');
    for (TCssColorForm form : {TCssColorForm::Oklch, TCssColorForm::Rgb, TCssColorForm::Hsl, TCssColorForm::Hex,
                               TCssColorForm::DisplayP3}) {
        if (!functions && form != TCssColorForm::Hex)
            continue;
        if (auto m = MatchCssColorForm(form, value))
            return m;
    }
    return std::nullopt;
}

std::optional<double> ParseCssNumberOrPercent(QStringView text)
{
    const bool percent = text.endsWith(u'%');
    const QStringView number = percent ? text.chopped(1) : text;
    double v = 0;
    if (!IsCssNumber(number) || !TryStrToFloat(number, u'.', v))
        return std::nullopt;
    return percent ? v / 100 : v;
}

std::optional<int> ParseCssRgbComponent(QStringView text)
{
    const auto v = ParseCssNumberOrPercent(text);
    if (!v)
        return std::nullopt;
    return ClampedByte(text.endsWith(u'%') ? *v * 255 : *v);
}

TRGB CssHslToRgb(double H, double S, double L)
{
    S = ClampRange(S, 0, 1);
    L = ClampRange(L, 0, 1);
    double h = H - 360 * std::floor(H / 360);
    if (h < 0)
        h = h + 360;
    if (!(h >= 0 && h <= 360)) {
        // A hue so large that the multiple of 360 is not exact: the exact
        // remainder instead of what the rounding errors leave.
        h = std::fmod(H, 360);
        if (h < 0)
            h = h + 360;
    }
    const double C = (1 - std::fabs(2 * L - 1)) * S;
    double x = h / 60 - 2 * std::trunc(h / 120);
    const double ax = std::fabs(x);
    if (std::fabs(ax - 2) <= std::max(std::min(ax, 2.0) * 1e-12, 1e-12))
        x = 0;
    const double X = C * (1 - std::fabs(x - 1));
    const double m = L - C / 2;
    double r = 0, g = 0, b = 0;
    if (h < 60) {
        r = C, g = X;
    } else if (h < 120) {
        r = X, g = C;
    } else if (h < 180) {
        g = C, b = X;
    } else if (h < 240) {
        g = X, b = C;
    } else if (h < 300) {
        r = X, b = C;
    } else {
        r = C, b = X;
    }
    return {quint8(ClampedByte((r + m) * 255)), quint8(ClampedByte((g + m) * 255)), quint8(ClampedByte((b + m) * 255))};
}

TRGB CssHexToRgb(QStringView text)
{
    const QStringView digits = text.sliced(qMin<qsizetype>(1, text.size()));
    const auto digit = [&](qsizetype i) { return i < digits.size() ? qMax(0, HexDigitValue(digits[i])) : 0; };
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        if (digits.size() == 3)
            bytes[i] = digit(i) * 17;
        else
            bytes[i] = digit(2 * i) * 16 + digit(2 * i + 1);
    }
    return {quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2])};
}

QString StripCssComments(const QString &line)
{
    // Without a "/*" in the line no deletion can make one.
    if (!line.contains(QStringLiteral("/*")))
        return line;
    QString out;
    out.reserve(line.size());
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        // Every "/*" meets this test at its "*": out never holds "/*", so the
        // first opening of what is left is a kept "/" and this "*", which
        // also covers a "/" that a removed comment brought next to a "*".
        if (line[i] == u'*' && !out.isEmpty() && out.back() == u'/') {
            out.chop(1);
            const qsizetype close = line.indexOf(u"*/", i + 1);
            if (close < 0)
                return out;
            i = close + 2;
            continue;
        }
        out.append(line[i]);
        ++i;
    }
    return out;
}

namespace {

// Cuts a declaration body into pieces at ";" and calls piece() for each:
// blanks do not cut, and a piece that begins with a double quote runs to its
// closing double quote (a doubled one inside stands for one; the quotes are
// not part of the piece, and what follows the closing quote up to the next
// ";" is a piece of its own). Unquoted pieces are not copied.
template<typename Piece>
void ForEachCssDeclaration(QStringView body, Piece &&piece)
{
    const qsizetype n = body.size();
    qsizetype i = 0;
    bool notFirst = false;
    while (i < n) {
        if (notFirst && body[i] == u';')
            ++i;
        if (i < n) {
            if (body[i] == u'"') {
                QString quoted;
                qsizetype j = i + 1;
                while (j < n && (body[j] != u'"' || (j + 1 < n && body[j + 1] == u'"'))) {
                    quoted.append(body[j]);
                    j += body[j] == u'"' ? 2 : 1;
                }
                piece(QStringView(quoted));
                i = j + 1;
            } else {
                qsizetype j = i;
                while (j < n && body[j] != u';')
                    ++j;
                piece(body.sliced(i, j - i));
                i = j;
            }
        } else {
            piece(QStringView());
        }
        notFirst = true;
    }
}

} // namespace

void ParseCssRootDeclarations(QStringView body, QStringList &target)
{
    ForEachCssDeclaration(body, [&](QStringView raw) {
        const QStringView piece = TrimControlAndBlanks(raw);
        const qsizetype colon = piece.indexOf(u':');
        if (colon < 0)
            return;
        const std::optional<TRGB> rgb = ValueColor(TrimControlAndBlanks(piece.sliced(colon + 1)));
        if (!rgb)
            return;
        // A name can hold a comma or a quote (selectors of nested rules end
        // up in it); quoted, the line still reads back.
        QString line = QuoteNameIfNeeded(piece.first(colon), ListSeparator1);
        line.reserve(line.size() + 12);
        line.append(u',').append(QString::number(rgb->red)).append(u' ').append(QString::number(rgb->green));
        line.append(u' ').append(QString::number(rgb->blue));
        target.append(line);
    });
}

QStringList ImportCssRootBlocks(const QStringList &source)
{
    qsizetype total = 0;
    for (const QString &line : source)
        total += line.size() + 1;
    QString joined;
    joined.reserve(total);
    for (const QString &line : source) {
        joined.append(u' ');
        joined.append(StripCssComments(line));
    }

    QStringList target;
    const qsizetype n = joined.size();
    qsizetype p = 0;
    for (;;) {
        const qsizetype open = joined.indexOf(u'{', p);
        if (open < 0)
            break;
        qsizetype close = open + 1;
        qsizetype depth = 1;
        for (; close < n; ++close) {
            const QChar c = joined[close];
            if (c == u'{')
                ++depth;
            else if (c == u'}' && --depth == 0)
                break;
        }
        if (close >= n)
            break; // an unclosed block and all after it are not read
        qsizetype start = open;
        while (start > 0 && joined[start - 1] != u'{' && joined[start - 1] != u'}')
            --start;
        if (ContainsRootSelector(QStringView(joined).sliced(start, open - start)))
            ParseCssRootDeclarations(QStringView(joined).sliced(open + 1, close - open - 1), target);
        p = close + 1;
    }
    return target;
}
