/*
 * Shows a push button's caption in a child label laid over its face, and derives the button's size
 * from that label. The label holds the only copy of the caption: setting it turns "~" into line
 * breaks, reading it turns them back. A change of caption or wrapping calls updateGeometry, so
 * that a layout asks for the sizes again.
 */
#include "fButton.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

TfButton::TfButton(QWidget *parent)
    : QPushButton(parent)
    , m_label(new QLabel(this))
{
    // The caption is drawn by a word-wrapping label over the button's face;
    // the button's own text stays empty so the two never both show.
    m_label->setObjectName(QStringLiteral("fButtonCaption"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    // Clicks pass through the label to the button it covers.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    const int margin = Margin();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(m_label);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TfButton::Margin() const
{
    return style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
}

void TfButton::SetMultiline(bool value)
{
    if (value == m_multiline)
        return;
    m_multiline = value;
    m_label->setWordWrap(value);
    updateGeometry();
    update();
}

QString TfButton::Caption() const
{
    QString text = m_label->text();
    text.replace(QLatin1Char('\n'), QLatin1Char('~'));
    return text;
}

void TfButton::SetCaption(const QString &text)
{
    if (text != Caption()) {
        SetMultiline(true);
        QString lines = text;
        lines.replace(QLatin1Char('~'), QLatin1Char('\n'));
        m_label->setText(lines);
        // The button's own text is empty, so accessibility tools get the caption from here.
        setAccessibleName(lines);
        updateGeometry();
        update();
    }
    // Wrapping comes back on even when the caption is unchanged.
    SetMultiline(true);
}

bool TfButton::hasHeightForWidth() const
{
    return true;
}

int TfButton::heightForWidth(int width) const
{
    const int margin = Margin();
    // With width 100 and margin 4 the label gets 92; a text 34 high there gives 42. The floor of 1
    // keeps the width positive on very narrow buttons.
    const int inner = std::max(1, width - 2 * margin);
    const int textHeight = m_multiline ? m_label->heightForWidth(inner) : m_label->sizeHint().height();
    // An empty caption still gets the height of one line.
    return std::max(textHeight, m_label->fontMetrics().height()) + 2 * margin;
}

QSize TfButton::sizeHint() const
{
    const QSize label = m_label->sizeHint();
    const int margin = Margin();
    return QSize(label.width() + 2 * margin, label.height() + 2 * margin);
}

QSize TfButton::minimumSizeHint() const
{
    const int margin = Margin();
    return QSize(2 * margin + m_label->fontMetrics().averageCharWidth(),
                 2 * margin + m_label->fontMetrics().height());
}
