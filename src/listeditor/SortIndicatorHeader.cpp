/*
 * Draws a sort arrow on each header section that has a direction set, on top of what QHeaderView
 * paints. SetIndicator stores the direction by logical section and asks for a repaint,
 * paintSection reads it back through Indicator, and sectionSizeFromContents widens the sections to
 * leave room for the arrow.
 */
#include "SortIndicatorHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

TSortIndicatorHeader::TSortIndicatorHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    // The base class's own single indicator stays off, or it would appear next to the arrows
    // painted here.
    setSortIndicatorShown(false);
}

void TSortIndicatorHeader::SetIndicator(int section, TSortIndicator indicator)
{
    if (section < 0)
        return;
    // The list grows on demand: setting section 2 while it is empty makes three entries, the first
    // two None.
    if (m_indicators.size() <= section)
        m_indicators.resize(section + 1, TSortIndicator::None);
    if (m_indicators.at(section) == indicator)
        return;
    m_indicators[section] = indicator;
    viewport()->update();
}

TSortIndicator TSortIndicatorHeader::Indicator(int section) const
{
    return section >= 0 && section < m_indicators.size() ? m_indicators.at(section) : TSortIndicator::None;
}

void TSortIndicatorHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    const TSortIndicator indicator = Indicator(logicalIndex);
    if (indicator == TSortIndicator::None || !rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.sortIndicator = indicator == TSortIndicator::Ascending ? QStyleOptionHeader::SortUp
                                                                  : QStyleOptionHeader::SortDown;
    QRect arrow = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
    // Without a usable place from the style, the arrow becomes a square near the right edge: a
    // height of 24 gives a side of 8.
    if (!arrow.isValid() || !rect.contains(arrow.center())) {
        const int side = qMax(6, rect.height() / 3);
        arrow = QRect(rect.right() - side - 4, rect.center().y() - side / 2, side, side);
    }
    option.rect = arrow;
    painter->save();
    style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, painter, this);
    painter->restore();
}

QSize TSortIndicatorHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // The same side as the fallback arrow plus 8 pixels of space: a height of 24 adds 16.
    size.rwidth() += qMax(6, size.height() / 3) + 8;
    return size;
}
