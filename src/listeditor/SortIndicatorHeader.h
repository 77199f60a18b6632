#pragma once

#include "EditListCommands.h"

#include <QHeaderView>

// A horizontal header that shows a sort indicator on every section at once
// (QHeaderView shows one for one section only). Clicking a section reports
// it (sectionClicked) and selects nothing.
class TSortIndicatorHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit TSortIndicatorHeader(QWidget *parent = nullptr);

    void SetIndicator(int section, TSortIndicator indicator);
    TSortIndicator Indicator(int section) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QList<TSortIndicator> m_indicators;
};
