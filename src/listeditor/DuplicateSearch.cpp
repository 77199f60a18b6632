#include "DuplicateSearch.h"

#include "ListLineFields.h"
#include "colour/ConversionError.h"
#include "colour/GraphicsColor.h"
#include "colourlists/ColorListLine.h"

#include <vector>

namespace {

// The name and value fields of a line and its colour.
struct TLineFields
{
    QStringView Name;
    QStringView Value;
    TGraphicsColor Color = clBlack;
};

bool ReadPlainLine(QStringView line, TLineFields &fields)
{
    qint32 rgb[3] = {};
    if (!ReadUnquotedLineFields(line, ListSeparator1.at(0), ListSeparator2.at(0), fields.Name, fields.Value, rgb))
        return false;
    fields.Color = PackRGB(rgb[0], rgb[1], rgb[2]);
    return true;
}

bool IsPlainSeparator(const QString &separator)
{
    return separator.size() == 1 && separator.at(0).unicode() < 0x80 && separator.at(0) != u'"';
}

// Set of the 2^24 colours.
class TColorSet
{
public:
    TColorSet()
        : m_bits(std::size_t(1) << 18, 0)
    {
    }
    // True when the colour was not in the set yet.
    bool insert(TGraphicsColor color)
    {
        const quint32 c = quint32(color) & 0xFFFFFFu;
        quint64 &word = m_bits[c >> 6];
        const quint64 bit = quint64(1) << (c & 63u);
        if (word & bit)
            return false;
        word |= bit;
        return true;
    }

private:
    std::vector<quint64> m_bits;
};

// Set of names, ASCII letters folded. The names are views into the lines
// searched (or into copies kept here), so a name costs no allocation.
class TNameSet
{
public:
    explicit TNameSet(qsizetype expected)
    {
        std::size_t size = 16;
        while (size < std::size_t(expected) * 2)
            size *= 2;
        m_slots.assign(size, -1);
        m_keys.reserve(std::size_t(expected));
    }

    // True when the name was not in the set yet. A name that does not live
    // in the searched lines must be kept: pass keep.
    bool insert(QStringView name, bool keep)
    {
        const std::size_t hash = Hash(name);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const qint32 k = m_slots[slot];
            if (k < 0) {
                if (keep) {
                    m_kept.append(name.toString());
                    name = m_kept.constLast();
                }
                m_slots[slot] = qint32(m_keys.size());
                m_keys.push_back({name, hash});
                if (m_keys.size() * 2 > m_slots.size())
                    Grow();
                return true;
            }
            const TKey &key = m_keys[std::size_t(k)];
            if (key.Hash == hash && SameFolded(key.Name, name))
                return false;
        }
    }

private:
    struct TKey
    {
        QStringView Name;
        std::size_t Hash;
    };

    static char16_t Fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

    static std::size_t Hash(QStringView name)
    {
        quint64 h = 14695981039346656037ull;
        for (QChar c : name)
            h = (h ^ Fold(c.unicode())) * 1099511628211ull;
        return std::size_t(h ^ (h >> 29));
    }

    static bool SameFolded(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (Fold(a[i].unicode()) != Fold(b[i].unicode()))
                return false;
        return true;
    }

    void Grow()
    {
        m_slots.assign(m_slots.size() * 2, -1);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t k = 0; k < m_keys.size(); ++k) {
            std::size_t slot = m_keys[k].Hash & mask;
            while (m_slots[slot] >= 0)
                slot = (slot + 1) & mask;
            m_slots[slot] = qint32(k);
        }
    }

    std::vector<qint32> m_slots;
    std::vector<TKey> m_keys;
    // Names read through the splitter; their characters do not move when
    // the list grows.
    QStringList m_kept;
};

} // namespace

TDuplicateSearchResult FindDuplicates(const QStringList &lines, int mode)
{
    TDuplicateSearchResult result;
    const bool byColor = mode == dmColor;
    const bool plain = IsPlainSeparator(ListSeparator1) && IsPlainSeparator(ListSeparator2);
    TColorSet colors;
    TNameSet names(byColor ? 0 : lines.size());
    TColorLineSplitter splitter;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        TLineFields fields;
        // Lines with quotes, and lines that do not read as plain slices,
        // go through the splitter, which also gives the error message.
        bool split = false;
        if (!plain || line.contains(u'"') || !ReadPlainLine(line, fields)) {
            split = true;
            try {
                fields.Color = splitter.ReadColor(line);
            } catch (const ConversionError &error) {
                result.Error = LineErrorText(error.message(), i, line);
                return result;
            }
            fields.Name = splitter.Name();
            fields.Value = splitter.Value();
        }

        bool duplicate;
        if (byColor)
            duplicate = !colors.insert(fields.Color);
        else
            duplicate = !names.insert(TrimmedOfBlanksAndControls(fields.Name), split);
        if (duplicate) {
            result.Entries.append(QuoteNameIfNeeded(fields.Name, ListSeparator1) + ListSeparator1
                                  + TrimBlanksAndControls(fields.Value));
            result.Indexes.append(int(i));
        }
    }
    return result;
}

QString DuplicatesFoundText(qsizetype count, int mode)
{
    QString text = QString::number(count) + QStringLiteral(" duplicate Colors found");
    if (mode == dmName)
        text += QStringLiteral(" by Name");
    else if (mode == dmColor)
        text += QStringLiteral(" by Color");
    return text;
}

QString DuplicateListTitleText(qsizetype count)
{
    return DuplicateListTitle + QLatin1Char(' ') + QString::number(count);
}

QString DuplicatesDeletedText(qsizetype count)
{
    return QStringLiteral("Found: ") + QString::number(count) + QStringLiteral(" duplicate Colors");
}
