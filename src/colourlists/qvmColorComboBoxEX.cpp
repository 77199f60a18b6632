#include "qvmColorComboBoxEX.h"

#include "BuiltinColorListsData.h"
#include "ColorListLine.h"
#include "colour/Rounding.h"
#include "controls/QtColor.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// The rows of the combo: the lines themselves, shared with whoever handed them
// over until one of them is rewritten.
class TColorListModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList &Lines() const { return m_lines; }
    quint64 Generation() const { return m_generation; }

    void SetLines(const QStringList &lines)
    {
        beginResetModel();
        m_lines = lines;
        ++m_generation;
        endResetModel();
    }

    void SetLine(int row, const QString &line)
    {
        m_lines[row] = line;
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_lines.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
            return m_lines.at(index.row());
        return {};
    }

    // QComboBox::clear and removeItem come here.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override
    {
        if (parent.isValid() || row < 0 || count <= 0 || row + count > m_lines.size())
            return false;
        beginRemoveRows(parent, row, row + count - 1);
        m_lines.remove(row, count);
        ++m_generation;
        endRemoveRows();
        return true;
    }

private:
    QStringList m_lines;
    quint64 m_generation = 0;
};

namespace {

// Every item has the same height, so the list view asks for one size only.
class TColorItemDelegate final : public QAbstractItemDelegate
{
public:
    explicit TColorItemDelegate(TQVMColorComboBoxEX *combo) : QAbstractItemDelegate(combo), m_combo(combo) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_combo->DrawItem(*painter, index.row(), option.rect, option.state, option.palette);
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {std::max(0, m_combo->RectWidth() + m_combo->Spacing()), std::max(1, m_combo->ItemHeight())};
    }

private:
    TQVMColorComboBoxEX *m_combo;
};

// The drop-down list opens below the control as a plain list. A style that
// shows it as a menu makes QComboBox size the menu from every item's text,
// which for a long list costs far more than the opening may take.
class TDropDownListStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// HTMLcolor holds at most 255 bytes of UTF-8 text; whole characters are
// dropped from the end.
QString LimitedHTMLcolor(const QString &text)
{
    constexpr qsizetype MaxBytes = 255;
    qsizetype bytes = 0;
    qsizetype kept = 0;
    while (kept < text.size()) {
        const char16_t u = text.at(kept).unicode();
        qsizetype length = 3;
        qsizetype units = 1;
        if (u < 0x80)
            length = 1;
        else if (u < 0x800)
            length = 2;
        else if (QChar::isHighSurrogate(u) && kept + 1 < text.size() && text.at(kept + 1).isLowSurrogate()) {
            length = 4;
            units = 2;
        }
        if (bytes + length > MaxBytes)
            break;
        bytes += length;
        kept += units;
    }
    return text.left(kept);
}

} // namespace

TQVMColorComboBoxEX::TQVMColorComboBoxEX(QWidget *parent) : QComboBox(parent)
{
    auto *listStyle = new TDropDownListStyle;
    listStyle->setParent(this);
    setStyle(listStyle);

    // Sizing the control by its contents would measure every line.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(0);

    m_model = new TColorListModel(this);
    setModel(m_model);
    setItemDelegate(new TColorItemDelegate(this));
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);

    connect(this, &QComboBox::currentIndexChanged, this, [this] { UpdateHTMLcolorFromSelection(); });
    connect(this, &QComboBox::activated, this, [this] {
        UpdateHTMLcolorFromSelection();
        emit changed();
    });

    SetItemIndex(0);
}

TQVMColorComboBoxEX::~TQVMColorComboBoxEX() = default;

void TQVMColorComboBoxEX::Repaint()
{
    update();
    if (view()->isVisible())
        view()->viewport()->update();
}

void TQVMColorComboBoxEX::SetRectWidth(int value)
{
    if (value == m_rectWidth)
        return;
    m_rectWidth = value;
    updateGeometry();
    Repaint();
}

void TQVMColorComboBoxEX::SetTopMargin(int value)
{
    if (value == m_topMargin)
        return;
    m_topMargin = value;
    Repaint();
}

void TQVMColorComboBoxEX::SetBottomMargin(int value)
{
    if (value == m_bottomMargin)
        return;
    m_bottomMargin = value;
    Repaint();
}

void TQVMColorComboBoxEX::SetSpacing(int value)
{
    if (value == m_spacing)
        return;
    m_spacing = value;
    Repaint();
}

void TQVMColorComboBoxEX::SetItemHeight(int value)
{
    if (value == m_itemHeight)
        return;
    m_itemHeight = value;
    // The list view keeps the one item size it measured until it is reset.
    view()->reset();
    updateGeometry();
    Repaint();
}

void TQVMColorComboBoxEX::SetShowNames(bool value)
{
    if (value == m_showNames)
        return;
    m_showNames = value;
    Repaint();
}

void TQVMColorComboBoxEX::SetSeparator1(const QString &value)
{
    if (value == m_separator1)
        return;
    m_separator1 = value;
    Repaint();
}

void TQVMColorComboBoxEX::SetSeparator2(const QString &value)
{
    if (value == m_separator2)
        return;
    m_separator2 = value;
    Repaint();
}

const QStringList &TQVMColorComboBoxEX::ColorList() const
{
    return m_model->Lines();
}

void TQVMColorComboBoxEX::SetColorList(const QStringList &list)
{
    if (&list == &m_model->Lines())
        return;
    m_model->SetLines(list);
    SetItemIndex(0);
    m_htmlColor = ColorToHTMLcolor(ColorOfItem(0));
    m_lastIndex = int(list.size()) - 1;
    update();
}

void TQVMColorComboBoxEX::SetItemIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    QComboBox::setCurrentIndex(index);
}

QString TQVMColorComboBoxEX::SelectedLine() const
{
    const int index = currentIndex();
    const QStringList &lines = ColorList();
    return (index >= 0 && index < lines.size()) ? lines.at(index) : QString();
}

TGraphicsColor TQVMColorComboBoxEX::ColorOfItem(int index) const
{
    // An unreadable line shows, and gives, black: what the swatch shows is
    // what choosing the item makes current.
    return ComboItemColor(ColorList(), index, m_separator1, m_separator2).value_or(clBlack);
}

QString TQVMColorComboBoxEX::NameOfItem(int index) const
{
    const QStringList &lines = ColorList();
    if (index < 0 || index >= lines.size())
        return {};
    return ReadLineName(lines.at(index), m_separator1);
}

void TQVMColorComboBoxEX::UpdateHTMLcolorFromSelection()
{
    m_htmlColor = ColorToHTMLcolor(ColorOfItem(currentIndex()));
}

void TQVMColorComboBoxEX::SetHTMLcolor(const QString &text)
{
    const QString value = text.isEmpty() ? QStringLiteral("#000000") : text;
    if (value != m_htmlColor)
        SelectColor(HTMLcolorToColor(value));
    m_htmlColor = LimitedHTMLcolor(value);
}

void TQVMColorComboBoxEX::SelectColor(TGraphicsColor color)
{
    const QStringList &lines = ColorList();
    if (lines.isEmpty())
        return;
    const qsizetype found = FindLastColorItem(lines, color, m_separator1, m_separator2);
    if (found >= 0) {
        SetItemIndex(int(found));
        return;
    }
    if (m_lastIndex < 0 || m_lastIndex >= lines.size())
        return;
    // The name keeps its quotes when it needs them, so the rewritten line
    // still reads as one name and one colour.
    m_model->SetLine(m_lastIndex, LineWithColor(lines.at(m_lastIndex), color, m_separator1));
    m_widthCache.LastLineStale = true;
    SetItemIndex(m_lastIndex);
    UpdateHTMLcolorFromSelection();
    update();
}

void TQVMColorComboBoxEX::DrawItem(QPainter &painter, int index, const QRect &rect, QStyle::State state,
                                   const QPalette &palette) const
{
    const bool selected = state.testFlag(QStyle::State_Selected);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));

    const QString name = NameOfItem(index);
    // Right and bottom edges are exclusive, as in the item rectangle's
    // left + width.
    const int right = (!name.isEmpty() && m_showNames) ? m_rectWidth : rect.x() + rect.width() - 3;
    const int left = rect.x() + 3;
    const int top = rect.y() + m_topMargin;
    const int bottom = rect.y() + rect.height() - m_bottomMargin;
    if (right > left && bottom > top) {
        const QRect swatch(left, top, right - left, bottom - top);
        painter.fillRect(swatch, GraphicsColorToQColor(ColorOfItem(index)));
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // drawRect covers width + 1 pixels.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }

    if (m_showNames) {
        const QRect textRect(QPoint(rect.x() + m_rectWidth + m_spacing, rect.y()),
                             QPoint(rect.x() + rect.width() - 1, rect.y() + rect.height() - 1));
        painter.setFont(font());
        painter.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // No mnemonic processing: an ampersand is drawn as it is.
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    }
    painter.restore();
}

QFont TQVMColorComboBoxEX::MeasureFont() const
{
    // Face and size of the combo's font, normal or bold: no italics,
    // underline or other styles.
    const QFont &own = font();
    QFont measured(own.families());
    if (own.pixelSize() > 0)
        measured.setPixelSize(own.pixelSize());
    else
        measured.setPointSizeF(own.pointSizeF());
    measured.setBold(own.bold());
    return measured;
}

TLineWidths TQVMColorComboBoxEX::CurrentMeasure() const
{
    if (m_measure)
        return {m_measure, {}};
    return LineWidths(MeasureFont(), this);
}

int TQVMColorComboBoxEX::MeasuredDropDownWidth()
{
    const QStringList &lines = ColorList();
    const QFont measureFont = MeasureFont();
    WidthCache &cache = m_widthCache;
    // The rule is one pass from the first line to the last, so the width up
    // to the rewritable line stays valid when only that line changes.
    const qsizetype split = std::clamp<qsizetype>(m_lastIndex, 0, lines.size());
    const bool keysMatch = cache.Valid && cache.ListGeneration == m_model->Generation()
                           && cache.ComboWidth == width() && cache.RectWidth == m_rectWidth
                           && cache.Font == measureFont;
    std::optional<TLineWidths> measure;
    if (!keysMatch) {
        measure = CurrentMeasure();
        cache.BeforeLastLine = DropDownListWidth(width(), m_rectWidth, lines.first(split), measure->Measure,
                                                 measure->Bound);
        cache.ListGeneration = m_model->Generation();
        cache.ComboWidth = width();
        cache.RectWidth = m_rectWidth;
        cache.Font = measureFont;
        cache.Valid = true;
        cache.LastLineStale = true;
    }
    if (cache.LastLineStale) {
        if (!measure)
            measure = CurrentMeasure();
        cache.Width = DropDownListWidth(cache.BeforeLastLine, m_rectWidth, lines.sliced(split), measure->Measure,
                                        measure->Bound);
        cache.LastLineStale = false;
    }
    return cache.Width;
}

void TQVMColorComboBoxEX::SetDroppedWidth(int width)
{
    m_droppedWidth = std::clamp(width, 0, QWIDGETSIZE_MAX);
    if (QWidget *container = view()->parentWidget())
        container->setMinimumWidth(m_droppedWidth);
}

void TQVMColorComboBoxEX::SetTextWidthMeasure(TTextWidthMeasure measure)
{
    m_measure = std::move(measure);
    m_widthCache.Valid = false;
}

void TQVMColorComboBoxEX::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

int TQVMColorComboBoxEX::HeightFor(int contentHeight) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, contentHeight), this).height();
}

QSize TQVMColorComboBoxEX::sizeHint() const
{
    const QSize base = QComboBox::sizeHint();
    const int contentWidth = std::max(0, m_rectWidth + m_spacing) + fontMetrics().averageCharWidth() * 12;
    return {std::max(base.width(), contentWidth), std::max(base.height(), HeightFor(m_itemHeight))};
}

QSize TQVMColorComboBoxEX::minimumSizeHint() const
{
    const QSize base = QComboBox::minimumSizeHint();
    return {base.width(), std::max(base.height(), HeightFor(m_itemHeight))};
}

void TQVMColorComboBoxEX::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const int index = currentIndex();
    if (index < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setClipRect(field);
    // The closed control shows its item selected while it has the focus.
    const QStyle::State state = hasFocus() ? (QStyle::State_Selected | QStyle::State_HasFocus) : QStyle::State_None;
    DrawItem(painter, index, field, state, palette());
}

void TQVMColorComboBoxEX::wheelEvent(QWheelEvent *event)
{
    // Handled, and so neither a change of the selection nor a scroll of the
    // window around the combo.
    event->accept();
}

void TQVMColorComboBoxEX::keyReleaseEvent(QKeyEvent *event)
{
    // Key releases on the combo are consumed.
    event->accept();
}

namespace {

// The advances behind the drop-down width rule, looked up once per character
// and kept for one pass over a list.
class TLineWidthMetrics
{
public:
    TLineWidthMetrics(const QFont &font, const QPaintDevice *device)
        : m_advances(font, device)
        , m_shaped(font, device)
        , m_unknownAdvance(2 * m_advances.height())
    {
        m_advance.fill(-1);
        m_admitted.fill(false);
        // The Latin letters and what every script shares (punctuation,
        // symbols, combining marks) are always looked up.
        m_admitted[QChar::Script_Latin] = m_admitted[QChar::Script_Common] = m_admitted[QChar::Script_Inherited] =
            true;
    }

    // The width by the rule: the sum of the characters' advances for text
    // of Latin letters; other text is shaped (its first MaxShapedUnits code
    // units), within the shaping budget and the scripts looked up, and is
    // otherwise given its bound.
    int Measure(const QString &text)
    {
        bool plain = true;
        bool refused = false;
        const qreal sum = Sum(text, plain, refused);
        if (plain)
            return Rounded(sum);
        if (refused || m_shapingLeft <= 0)
            return Bounded(sum);
        qsizetype shaped = std::min(text.size(), MaxShapedUnits);
        if (shaped < text.size() && text[shaped - 1].isHighSurrogate() && text[shaped].isLowSurrogate())
            ++shaped;
        m_shapingLeft -= shaped;
        const qreal head = m_shaped.horizontalAdvance(text.first(shaped));
        bool tailPlain = true;
        return Rounded(head + Sum(QStringView(text).sliced(shaped), tailPlain, refused));
    }

    // At least the width by the rule (for any text written in real use), at
    // the cost of a sum of looked-up advances: exact for text of Latin
    // letters, with room for shaping elsewhere.
    int Bound(const QString &text)
    {
        bool plain = true;
        bool refused = false;
        const qreal sum = Sum(text, plain, refused);
        return plain ? Rounded(sum) : Bounded(sum);
    }

private:
    // Latin-1 and Latin Extended-A and -B: no contextual shapes, no marks.
    static constexpr char16_t SummedLimit = 0x0250;
    // Shaping is costly: a line of random bytes or a megabyte-long line must
    // not freeze the first opening of the drop-down. Wider than any screen
    // long before this.
    static constexpr qsizetype MaxShapedUnits = 256;
    // Code units shaped in one pass over a list; the bound stands in for the
    // rest. Ordinary lists shape only the few lines that could be widest.
    static constexpr qsizetype ShapingBudget = 16384;
    // Scripts whose fonts are looked up in one pass besides the Latin
    // letters and the shared characters: finding the fallback fonts of a
    // script costs milliseconds, and a list of random characters touches
    // every script there is. Characters of further scripts are taken as
    // wide as hardly any glyph is.
    static constexpr int MaxScripts = 16;
    // Characters beyond the basic plane looked up in one pass (emoji and
    // the rarer ideographs); further ones are taken as wide as hardly any
    // glyph is.
    static constexpr int MaxAstralCharacters = 4096;

    static constexpr float Unknown = -1;
    static constexpr float Refused = -2;

    static bool IsControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD; }

    static int Rounded(qreal total)
    {
        return int(std::min<qint64>(RoundHalfEven(total), std::numeric_limits<int>::max()));
    }

    // Shaping may join, reorder or add glyphs; an eighth and a line height
    // more leave room for it.
    int Bounded(qreal sum) const
    {
        return int(std::min<qreal>(std::ceil(sum + sum / 8 + m_advances.height()), std::numeric_limits<int>::max()));
    }

    // Control characters (C0, DEL, C1, the soft hyphen) take the width they
    // are shaped to on their own, wherever they stand.
    qreal LatinAdvance(char16_t u)
    {
        qreal &advance = m_advance[u];
        if (advance < 0)
            advance = IsControl(u) ? m_shaped.horizontalAdvance(QString(QChar(u)))
                                   : m_advances.horizontalAdvance(QChar(u));
        return advance;
    }

    bool Admit(char32_t code)
    {
        const int script = QChar::script(code);
        // Unassigned code points and private use: no font to look for.
        if (script <= QChar::Script_Unknown || script >= int(m_admitted.size()))
            return false;
        if (m_admitted[std::size_t(script)])
            return true;
        if (m_admittedCount >= MaxScripts)
            return false;
        ++m_admittedCount;
        m_admitted[std::size_t(script)] = true;
        return true;
    }

    // The advance of a character beyond the Latin letters (a surrogate pair
    // as one), or Refused when it is not looked up.
    float FarAdvance(QStringView character)
    {
        const bool pair = character.size() == 2;
        const char32_t code = pair ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        // One slot per code point: the basic plane first, all planes once a
        // character beyond it turns up.
        const std::size_t needed = pair ? 0x110000 : 0x10000;
        if (m_far.size() < needed)
            m_far.resize(needed, Unknown);
        float &advance = m_far[code];
        if (advance != Unknown)
            return advance;
        // Beyond the basic plane an advance is found by shaping, and there
        // are a million code points.
        if (pair && m_astralLookups >= MaxAstralCharacters)
            return advance = Refused;
        if (!Admit(code))
            return advance = Refused;
        if (!pair)
            return advance = float(m_advances.horizontalAdvance(character[0]));
        ++m_astralLookups;
        return advance = float(m_advances.horizontalAdvance(character.toString()));
    }

    qreal Sum(QStringView text, bool &plain, bool &refused)
    {
        qreal total = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            if (u < SummedLimit) {
                total += LatinAdvance(u);
                continue;
            }
            plain = false;
            const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            const float advance = FarAdvance(text.sliced(i, pair ? 2 : 1));
            if (advance == Refused) {
                refused = true;
                total += m_unknownAdvance;
            } else {
                total += advance;
            }
            if (pair)
                ++i;
        }
        return total;
    }

    QFontMetricsF m_advances;
    QFontMetrics m_shaped;
    qreal m_unknownAdvance;
    std::array<qreal, SummedLimit> m_advance;
    std::vector<float> m_far;
    int m_astralLookups = 0;
    std::array<bool, QChar::ScriptCount> m_admitted;
    int m_admittedCount = 0;
    qsizetype m_shapingLeft = ShapingBudget;
};

} // namespace

TLineWidths LineWidths(const QFont &font, const QPaintDevice *device)
{
    const auto metrics = std::make_shared<TLineWidthMetrics>(font, device);
    return {[metrics](const QString &text) { return metrics->Measure(text); },
            [metrics](const QString &text) { return metrics->Bound(text); }};
}

TTextWidthMeasure LineWidthMeasure(const QFont &font, const QPaintDevice *device)
{
    return LineWidths(font, device).Measure;
}

QStringList DesignColorList()
{
    QStringList lines;
    const auto entries = BuiltInColorListsData::ColorsList();
    lines.reserve(qsizetype(entries.size()) + 1);
    for (std::string_view entry : entries)
        lines.append(QString::fromLatin1(entry.data(), qsizetype(entry.size())));
    lines.append(QStringLiteral("More,200 200 200"));
    return lines;
}

void ApplyMainWindowDesign(TQVMColorComboBoxEX &combo)
{
    combo.setObjectName(QStringLiteral("QVMColorComboBoxEX"));
    combo.SetRectWidth(95);
    combo.SetTopMargin(2);
    combo.SetBottomMargin(2);
    combo.SetSpacing(8);
    combo.SetColorList(DesignColorList());
    combo.SetShowNames(true);
    combo.SetHTMLcolor(QStringLiteral("#000000"));
    combo.SetSeparator1(QStringLiteral(","));
    combo.SetSeparator2(QStringLiteral(" "));
    combo.SetItemHeight(26);
    combo.setMaxVisibleItems(16);
    combo.setFixedWidth(182);
}
