/*
 * Turns a typed or pasted colour text into a packed colour and the notation index that goes with
 * it. ParseNotationText builds one Parser per call, and Run picks the reading: four-part CMYK
 * first, then the forms known by their shape, then "OKLCH", then comma-separated numbers in the
 * notation on entry, and last plain digits. Every reading ends in one of three ways: Accept,
 * Revert, or Raise, which throws. The readers share m_copyAs, which is set before a form is
 * checked or converted so that a throw carries the right index. The compiled patterns are built
 * once and serve all calls.
 */
#include "NotationParser.h"

#include "ColorOKLCH.h"
#include "NewCSV.h"
#include "Rounding.h"
#include "StrictConvert.h"
#include "TextRoutines.h"

#include <QRegularExpression>
#include <limits>
#include <optional>

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;

// The index is a Validator value, so the array must keep the order of that enum.
const QString &PatternText(int which)
{
    // One number of the byte and of the percent pattern.
    static const QString byteNumber = QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9]{2}|[0-9]{1,2})");
    // Unlike the byte pattern, this one refuses a leading zero: "07" passes as a byte but not as a
    // percentage.
    static const QString percentNumber = QStringLiteral("(100|[1-9][0-9]|[0-9])");
    // The prefix and the closing bracket stand in one alternative, so "cmyk(1,2,3,4" without its
    // bracket fails. Both alternatives sit inside one group, which makes ^ and $ apply to each of
    // them.
    const auto cmyk = [](const QString &n) {
        const QString sep = QStringLiteral("\\s*,\\s*");
        return QStringLiteral("^(cmyk\\(\\s*") + n + sep + n + sep + n + sep + n + QStringLiteral("\\s*\\)|") + n + sep
               + n + sep + n + sep + n + QStringLiteral(")$");
    };
    static const QString patterns[6] = {
        QStringLiteral("^#[0-9A-Fa-f]{3}([0-9A-Fa-f]{3})?$"),
        QStringLiteral("^[0-9A-Fa-f]{3}([0-9A-Fa-f]{3})?$"),
        QStringLiteral("^0x([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"),
        QStringLiteral("^\\$([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"),
        cmyk(byteNumber),
        cmyk(percentNumber),
    };
    return patterns[which];
}

// These values index the patterns and the compiled expressions; a new one needs its entry at the
// same place in both arrays.
enum Validator { vHashHex, vHex, vCppHex, vDollarHex, vCMYK, vCMYKPercent };

QRegularExpression Compile(const QString &pattern)
{
    // The anchoring makes the match cover the whole text; a bare "$" would still allow a line feed
    // after the last character.
    QRegularExpression re(QRegularExpression::anchoredPattern(pattern), QRegularExpression::CaseInsensitiveOption);
    re.optimize();
    return re;
}

bool IsAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// The ASCII test comes first and decides alone for other text. The expressions are compiled on the
// first call and kept from then on.
bool Validate(Validator which, QStringView text)
{
    static const QRegularExpression compiled[6] = {
        Compile(PatternText(vHashHex)), Compile(PatternText(vHex)),  Compile(PatternText(vCppHex)),
        Compile(PatternText(vDollarHex)), Compile(PatternText(vCMYK)), Compile(PatternText(vCMYKPercent)),
    };
    return IsAscii(text) && compiled[which].match(text).hasMatch();
}

// Six validated digits, red, green and blue.
TGraphicsColor ColorOfRGBDigits(QStringView d)
{
    // "FF8000" gives 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0. The view must hold six hex
    // digits, as nothing is checked here.
    const auto pair = [&](int i) { return HexDigitValue(d[i]) * 16 + HexDigitValue(d[i + 1]); };
    return PackRGB(pair(0), pair(2), pair(4));
}

// Takes ASCII digits only, so digits of other scripts and signs fail, and so does an empty text.
bool IsDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

// "OKLCH" numbers take a point or a comma, whatever the locale, and also the
// locale's own mark, with which they are written: in a locale whose mark is
// neither (Arabic, Persian) a copied "OKLCH" text must still read back.
bool ReadOklchNumber(QStringView field, QChar localeMark, double &value)
{
    const QStringView t = TrimControlAndBlanks(field);
    // The first mark that reads the whole field wins: "0,5" fails with the point and is then read
    // with the comma as one half.
    return TryStrToFloat(t, u'.', value) || TryStrToFloat(t, u',', value) || TryStrToFloat(t, localeMark, value);
}

// Single precision as the "RGB %" numbers are held; a value beyond its
// range becomes an infinity, which no range check accepts.
float ToSingle(double x)
{
    // Converting a double outside the range of float is undefined in C++, so such values, 1e39 for
    // example, are caught before the cast. Not-a-number passes both tests and stays not-a-number.
    if (x > double(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    if (x < -double(std::numeric_limits<float>::max()))
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

QChar LocaleDecimalMark(const QLocale &locale)
{
    // A mark of several characters cannot be passed on as one QChar, so the point is used instead.
    const QString mark = locale.decimalPoint();
    return mark.size() == 1 ? mark.at(0) : QChar(u'.');
}

// Holds the state of reading one text. A copy would be wrong once the private splitter is in use,
// because m_csv would still point into the original object.
class Parser
{
public:
    Parser(int entry, TGraphicsColor fallback, const QLocale &locale, TNewCSV *csv)
        : m_entry(entry), m_copyAs(entry), m_fallback(fallback), m_locale(locale), m_csv(csv)
    {
    }

    TParsedColorText Run(const QString &text);

private:
    // Gives back the index on entry and not m_copyAs, so whatever a reader stored there before
    // refusing the text has no effect.
    TParsedColorText Revert() const { return {m_fallback, m_entry, true}; }
    TParsedColorText Accept(TGraphicsColor c) const { return {c, m_copyAs, false}; }
    // Being noreturn, it lets the field readers go on after a failed test without a value to
    // return.
    [[noreturn]] void Raise(const QString &message) const { throw NotationConversionError(message, m_copyAs); }

    TNewCSV &Split(const QString &text, char16_t separator);
    // Field i of the last split, trimmed; a missing field raises.
    QStringView Field(int i);
    qint32 IntField(int i);
    double FloatField(int i, QChar mark);

    std::optional<TParsedColorText> ReadCMYK(const QString &S);
    std::optional<TParsedColorText> ReadCMYKPercent(const QString &S);
    TParsedColorText ReadOklch(const QString &S);
    TParsedColorText ReadInChosenNotation(QString S);

    const int m_entry;
    int m_copyAs;
    const TGraphicsColor m_fallback;
    // Held by reference, so the locale must outlive the parser.
    const QLocale &m_locale;
    // The caller's splitter, or null until the first Split, which then points it at m_ownCsv.
    TNewCSV *m_csv;
    std::optional<TNewCSV> m_ownCsv;
};

// Must run before Field, IntField or FloatField, which read the splitter through m_csv. The
// separator is set first because setting the text splits at once. A caller's splitter keeps the
// last separator and text afterwards.
TNewCSV &Parser::Split(const QString &text, char16_t separator)
{
    if (!m_csv)
        m_csv = &m_ownCsv.emplace();
    m_csv->SetSeparator(QString(QChar(separator)));
    m_csv->SetSourceString(text);
    return *m_csv;
}

// The view points into the splitter's field list and is valid only until the next Split. With
// "10,20" read as RGB, index 2 meets a list of two fields and raises.
QStringView Parser::Field(int i)
{
    const QStringList &fields = m_csv->FieldList();
    if (i >= fields.size())
        Raise(QStringLiteral("List index (%1) out of bounds").arg(i));
    return TrimControlAndBlanks(fields.at(i));
}

qint32 Parser::IntField(int i)
{
    const QStringView f = Field(i);
    qint32 v = 0;
    if (!TryStrToInt(f, v))
        Raise(InvalidIntegerMessage(f));
    return v;
}

double Parser::FloatField(int i, QChar mark)
{
    const QStringView f = Field(i);
    double v = 0;
    if (!TryStrToFloat(f, mark, v))
        Raise(InvalidFloatMessage(f));
    return v;
}

// A refused CMYK text; nullopt when it is to be read as "OKLCH" instead.
std::optional<TParsedColorText> Parser::ReadCMYK(const QString &S)
{
    m_copyAs = cnCMYK;
    if (!IsCMYKText(S))
        return std::nullopt;
    // The pattern has already limited each part to 0..255, so the fields read below are whole
    // numbers once the blanks around them are trimmed.
    QString t = S;
    if (AsciiLower(QStringView(t).first(qMin<qsizetype>(5, t.size()))) == QLatin1String("cmyk(")) {
        t = ReplaceAllEx(t, u"cmyk(", u"", true);
        t = ReplaceAllEx(t, u")", u"", true);
    }
    Split(t, u',');
    const qint32 C = IntField(0), M = IntField(1), Y = IntField(2), K = IntField(3);
    return Accept(CMYKToColor(C, M, Y, K));
}

std::optional<TParsedColorText> Parser::ReadCMYKPercent(const QString &S)
{
    m_copyAs = cnCMYKPercent;
    // Here the decoration goes before the check, so "cmyk%(10%, 20%, 30%, 40%)" is tested as "10,
    // 20, 30, 40". "cmyk%(" has to go before the percent signs: removing those later would leave a
    // "cmyk(" that no step takes away.
    QString t = ReplaceAllEx(S, u"cmyk%(", u"", true);
    t = ReplaceAllEx(t, u"cmyk(", u"", true);
    t = ReplaceAllEx(t, u")", u"", true);
    t = ReplaceAllEx(t, u"%", u"", true);
    if (!IsCMYKPercentText(t))
        return std::nullopt;
    Split(t, u',');
    qint64 parts[4];
    for (int i = 0; i < 4; ++i) {
        // x / 100 x 255 in single precision; 50 % gives 127.5, which goes to 128.
        const float quotient = static_cast<float>(IntField(i)) / 100.0f;
        // Halves go to the even neighbour, so 30 % gives 76.5 and ends as 76.
        const float scaled = quotient * 255.0f;
        parts[i] = RoundHalfEven(scaled);
    }
    return Accept(CMYKToColor(parts[0], parts[1], parts[2], parts[3]));
}

// Refuses by reverting and never raises, unlike the comma-separated readers. Fields after the
// third are ignored.
TParsedColorText Parser::ReadOklch(const QString &S)
{
    m_copyAs = cnOKLCH;
    const QStringList &fields = Split(S, u' ').FieldList();
    if (fields.size() < 3)
        return Revert();
    const QChar mark = LocaleDecimalMark(m_locale);
    double L = 0, C = 0, hue = 0;
    if (!ReadOklchNumber(fields.at(0), mark, L) || !ReadOklchNumber(fields.at(1), mark, C)
        || !ReadOklchNumber(fields.at(2), mark, hue))
        return Revert();
    TGraphicsColor color = 0;
    // The hue is typed in degrees but passed in radians: 180 becomes about 3.14159. A false result
    // reverts.
    if (!TryOklchToColor(L, C, hue * kDegreesToRadians, color))
        return Revert();
    return Accept(color);
}

// Reads the first three fields in the notation on entry. A field that is missing or not a number
// raises, while a number out of range reverts: under RGB, "a,0,0" throws and "300,0,0" gives the
// fallback.
TParsedColorText Parser::ReadInChosenNotation(QString S)
{
    switch (m_entry) {
    case cnRGB: {
        S = ReplaceAllEx(S, u"rgb(", u"", true);
        S = ReplaceAllEx(S, u")", u"", true);
        Split(S, u',');
        const qint32 R = IntField(0), G = IntField(1), B = IntField(2);
        if (R < 0 || R > 255 || G < 0 || G > 255 || B < 0 || B > 255)
            return Revert();
        return Accept(PackRGB(R, G, B));
    }
    case cnRGBPercent: {
        S = ReplaceAllEx(S, u"%", u"", true);
        S = ReplaceAllEx(S, u"rgba(", u"", true);
        S = ReplaceAllEx(S, u"rgb(", u"", true);
        S = ReplaceAllEx(S, u")", u"", true);
        Split(S, u',');
        // The mark is a point in every locale here, whereas "HSV %" below takes the locale's. The
        // range is checked after narrowing, so 100.000001 has already become 100 and passes.
        const float R = ToSingle(FloatField(0, u'.'));
        const float G = ToSingle(FloatField(1, u'.'));
        const float B = ToSingle(FloatField(2, u'.'));
        // Written so that anything not a number in range fails.
        const auto inRange = [](float x) { return x >= 0 && x <= 100; };
        if (!inRange(R) || !inRange(G) || !inRange(B))
            return Revert();
        return Accept(RGBPercentToColor(R, G, B));
    }
    case cnHSV:
    case cnHSVPercent: {
        S = ReplaceAllEx(S, u"hsv(", u"", true);
        S = ReplaceAllEx(S, u")", u"", true);
        S = ReplaceAllEx(S, u"%", u"", true);
        Split(S, u',');
        if (m_entry == cnHSV) {
            const qint32 H = IntField(0), Sat = IntField(1), V = IntField(2);
            if (H < 0 || H > 360 || Sat < 0 || Sat > 255 || V < 0 || V > 255)
                return Revert();
            // The three parts become fractions from 0 to 1; a hue of 360 gives exactly 1.
            const float h = static_cast<float>(H) / 360.0f;
            const float s = static_cast<float>(Sat) / 255.0f;
            const float v = static_cast<float>(V) / 255.0f;
            return Accept(HSVFloatToColor(h, s, v));
        }
        const QChar mark = LocaleDecimalMark(m_locale);
        const double H = FloatField(0, mark), Sat = FloatField(1, mark), V = FloatField(2, mark);
        // The negated form also refuses not-a-number, for which every comparison is false.
        if (!(H >= 0 && H <= 360) || !(Sat >= 0 && Sat <= 100) || !(V >= 0 && V <= 100))
            return Revert();
        return Accept(HSVFloatToColor(H / 360, Sat / 100, V / 100));
    }
    case cnHSLPercent: {
        S = ReplaceAllEx(S, u"hsl(", u"", true);
        S = ReplaceAllEx(S, u")", u"", true);
        S = ReplaceAllEx(S, u"%", u"", true);
        Split(S, u',');
        const qint32 H = IntField(0), Sat = IntField(1), L = IntField(2);
        if (H < 0 || H > 360 || Sat < 0 || Sat > 100 || L < 0 || L > 100)
            return Revert();
        return Accept(HSLIntToColor(H, Sat, L));
    }
    // Run comes here only for the notations handled above, so this is a fallback.
    default:
        return Revert();
    }
}

TParsedColorText Parser::Run(const QString &text)
{
    const QString S = TrimControlAndBlanks(text).toString();
    if (S.isEmpty())
        return Revert();
    // Counted after trimming, so blanks at the ends do not matter. Only the plain space counts as
    // a blank, not a tab.
    const qsizetype commas = S.count(u',');
    const qsizetype blanks = S.count(u' ');

    // A CMYK text that fails its pattern but has the two blanks of an
    // "OKLCH" text written with decimal commas is read as "OKLCH".
    bool oklchOnly = false;
    // Only the CMYK notations read four numbers as CMYK; under RGB, "1,2,3,4" ends in ReadOklch as
    // a single field and reverts.
    if (m_entry == cnCMYK && commas == 3) {
        if (auto r = ReadCMYK(S))
            return *r;
        if (blanks != 2)
            return Revert();
        oklchOnly = true;
    } else if (m_entry == cnCMYKPercent && commas == 3) {
        if (auto r = ReadCMYKPercent(S))
            return *r;
        if (blanks != 2)
            return Revert();
        oklchOnly = true;
    }

    std::optional<TGraphicsColor> result;
    if (!oklchOnly) {
        // Each form is tried in turn; a later one may still replace the
        // result of an earlier one (six decimal digits end as "Integer").
        const qsizetype length = Utf8Length(S);
        if (S.startsWith(u'#')) {
            m_copyAs = cnHashHex;
            if (!IsHashHexText(S))
                return Revert();
            const QStringView d = QStringView(S).sliced(1);
            if (d.size() == 3) {
                // #abc stands for #aabbcc.
                const QChar six[6] = {d[0], d[0], d[1], d[1], d[2], d[2]};
                result = ColorOfRGBDigits(QStringView(six, 6));
            } else {
                result = ColorOfRGBDigits(d);
            }
        }
        // "123456" passes here as hex digits, but the digit test near the end then replaces both
        // the colour and the index. "12345a" keeps this result.
        if (length == 6 && commas == 0) {
            m_copyAs = cnHex;
            if (!IsHexText(S))
                return Revert();
            result = ColorOfRGBDigits(S);
        }
        // Ten UTF-8 bytes make at least four UTF-16 units, so first(4) stays inside the text. Only
        // numbers with a zero top byte are taken.
        if (length == 10 && AsciiLower(QStringView(S).first(4)) == QLatin1String("0x00")) {
            m_copyAs = cnCppHex;
            if (!IsCppHexText(S))
                return Revert();
            // The six digits are taken as the colour value itself, without the red, green, blue
            // packing used for "#" texts.
            result = HexToInt(QStringView(S).sliced(4));
        }
        if (length == 9 && S.startsWith(QLatin1String("$00"))) {
            m_copyAs = cnDecimal;
            if (!IsDollarHexText(S))
                return Revert();
            result = HexToInt(QStringView(S).sliced(1));
        }
        if (length == 8 && AsciiLower(QStringView(S).first(2)) == QLatin1String("&h")) {
            m_copyAs = cnVBHex;
            const QStringView digits = QStringView(S).sliced(2);
            qint32 v = 0;
            // The length was counted in bytes, so a text with non-ASCII characters can have fewer
            // than six units here; the size test catches it.
            if (digits.size() != 6 || !TryHexToInt(digits, v))
                Raise(InvalidIntegerMessage(QStringLiteral("$00") + digits.toString()));
            result = v;
        }
    }

    if (blanks == 2 || commas == 3)
        return ReadOklch(S);

    const bool readInChosen = m_entry == cnRGB || m_entry == cnRGBPercent || m_entry == cnHSV
                              || m_entry == cnHSVPercent || m_entry == cnHSLPercent;
    if (commas > 0 && readInChosen)
        return ReadInChosenNotation(S);

    if (IsDigits(S)) {
        m_copyAs = cnInteger;
        qint32 v = 0;
        // The text is all digits, so a failure means the number is too large, as with 99999999999;
        // that raises with the integer index instead of reverting.
        if (!TryStrToInt(S, v))
            Raise(InvalidIntegerMessage(S));
        result = v;
    }
    if (commas == 1 || !result)
        return Revert();
    return Accept(*result);
}

} // namespace

bool MatchesPattern(const QString &Text, const QString &Pattern)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(Pattern), QRegularExpression::CaseInsensitiveOption);
    // An invalid pattern gives false. Unlike the validators, this does not refuse non-ASCII text
    // beforehand.
    return re.isValid() && re.match(Text).hasMatch();
}

bool IsHashHexText(QStringView Text)
{
    return Validate(vHashHex, Text);
}

bool IsHexText(QStringView Text)
{
    return Validate(vHex, Text);
}

bool IsCppHexText(QStringView Text)
{
    return Validate(vCppHex, Text);
}

bool IsDollarHexText(QStringView Text)
{
    return Validate(vDollarHex, Text);
}

bool IsCMYKText(QStringView Text)
{
    return Validate(vCMYK, Text);
}

bool IsCMYKPercentText(QStringView Text)
{
    return Validate(vCMYKPercent, Text);
}

QString HashHexPattern()
{
    return PatternText(vHashHex);
}

QString HexPattern()
{
    return PatternText(vHex);
}

QString CppHexPattern()
{
    return PatternText(vCppHex);
}

QString DollarHexPattern()
{
    return PatternText(vDollarHex);
}

QString CMYKPattern()
{
    return PatternText(vCMYK);
}

QString CMYKPercentPattern()
{
    return PatternText(vCMYKPercent);
}

TParsedColorText ParseNotationText(const QString &Text, int CopyAsOnEntry, TGraphicsColor Fallback,
                                   const QLocale &locale, TNewCSV *CSV)
{
    Parser parser(CopyAsOnEntry, Fallback, locale, CSV);
    return parser.Run(Text);
}
