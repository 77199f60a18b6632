/*
 * Swaps a line edit between normal and active colours as focus and the mouse pointer come and go.
 * Focus and hover events end in ShowActiveColors or RestoreNormalColors, which go through
 * setFontColor and setColor to applyColors, where the palette is written. Colours set at other
 * times, by setter or by an outside palette, become the new normal ones. Key releases are reported
 * through keyUp.
 */
#include "ActiveCtrls.h"

#include <QFocusEvent>

TActiveEdit::TActiveEdit(QWidget *parent)
    : QLineEdit(parent)
{
    m_Changing = false;
    m_ActivateOnFocus = true;
    m_ActivateOnHover = true;
    m_ActiveColor = 255;
    m_NormalFontColor = m_fontColor;
    // Must be read before RestoreNormalColors below, which overwrites m_color with m_NormalColor.
    m_ActiveBackGroundColor = m_color;
    m_NormalColor = clBtnFace;
    RestoreNormalColors();
}

void TActiveEdit::applyColors()
{
    QPalette pal = palette();
    // The resolved colours are kept so that changeEvent can tell a palette set from outside from
    // the one written here.
    m_shownBase = GraphicsColorToQColor(m_color);
    m_shownText = GraphicsColorToQColor(m_fontColor);
    pal.setColor(QPalette::Base, m_shownBase);
    pal.setColor(QPalette::Active, QPalette::Text, m_shownText);
    pal.setColor(QPalette::Inactive, QPalette::Text, m_shownText);
    // setPalette delivers PaletteChange before it returns; the flag makes changeEvent ignore it.
    m_applying = true;
    setPalette(pal);
    m_applying = false;
}

void TActiveEdit::setColor(TGraphicsColor color)
{
    m_color = color;
    applyColors();
    CMColorChanged();
}

void TActiveEdit::setFontColor(TGraphicsColor color)
{
    m_fontColor = color;
    applyColors();
    CMFontChanged();
}

void TActiveEdit::ShowActiveColors()
{
    // While this is set, CMColorChanged and CMFontChanged don't store the temporary colours as the
    // normal ones.
    m_Changing = true;
    setFontColor(m_ActiveColor);
    // Hover without focus therefore changes the text colour alone and leaves the background as it
    // is.
    if (m_ActivateOnFocus && hasEditFocus())
        setColor(m_ActiveBackGroundColor);
    m_Changing = false;
}

void TActiveEdit::RestoreNormalColors()
{
    m_Changing = true;
    setFontColor(m_NormalFontColor);
    setColor(m_NormalColor);
    m_Changing = false;
}

void TActiveEdit::CMColorChanged()
{
    if (!m_Changing)
        m_NormalColor = m_color;
}

void TActiveEdit::CMFontChanged()
{
    if (!m_Changing)
        m_NormalFontColor = m_fontColor;
}

void TActiveEdit::CMEnter()
{
    if (m_ActivateOnFocus)
        ShowActiveColors();
}

void TActiveEdit::CMExit()
{
    // With the pointer still inside and hover activation on, the active colours stay until
    // CMMouseLeave.
    if (!(m_MouseInside && m_ActivateOnHover))
        RestoreNormalColors();
}

void TActiveEdit::CMMouseEnter()
{
    m_MouseInside = true;
    if (m_ActivateOnHover)
        ShowActiveColors();
}

void TActiveEdit::CMMouseLeave()
{
    m_MouseInside = false;
    if (!(m_ActivateOnFocus && hasEditFocus()))
        RestoreNormalColors();
}

bool TActiveEdit::event(QEvent *event)
{
    const bool result = QLineEdit::event(event);
    // A new colour scheme: system colours resolve anew.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColors();
    return result;
}

void TActiveEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || m_applying)
        return;
    // A palette set from outside: a Base or Text other than the one the
    // edit put there is a colour set by the program. (Compared with what was
    // put there, not with the colour resolved anew: under a new colour scheme
    // a system colour resolves differently, and that is no outside change.)
    const QColor base = palette().color(QPalette::Active, QPalette::Base);
    const QColor text = palette().color(QPalette::Active, QPalette::Text);
    if (base != m_shownBase) {
        // The palette already shows this colour, so only the records are updated, without another
        // applyColors.
        m_shownBase = base;
        m_color = QColorToGraphicsColor(base);
        CMColorChanged();
    }
    if (text != m_shownText) {
        m_shownText = text;
        m_fontColor = QColorToGraphicsColor(text);
        CMFontChanged();
    }
}

void TActiveEdit::focusInEvent(QFocusEvent *event)
{
    // Focus returning from a popup, such as the context menu, doesn't count as a new entry,
    // because focusOutEvent left m_focused set.
    if (event->reason() != Qt::PopupFocusReason || !m_focused) {
        m_focused = true;
        CMEnter();
    }
    QLineEdit::focusInEvent(event);
}

void TActiveEdit::focusOutEvent(QFocusEvent *event)
{
    // Done for popups too, since the release of a held key may then go to another widget.
    m_keys.clear();
    if (event->reason() != Qt::PopupFocusReason) {
        m_focused = false;
        CMExit();
    }
    QLineEdit::focusOutEvent(event);
}

void TActiveEdit::enterEvent(QEnterEvent *event)
{
    CMMouseEnter();
    QLineEdit::enterEvent(event);
}

void TActiveEdit::leaveEvent(QEvent *event)
{
    CMMouseLeave();
    QLineEdit::leaveEvent(event);
}

void TActiveEdit::keyPressEvent(QKeyEvent *event)
{
    m_keys.pressed(event);
    QLineEdit::keyPressEvent(event);
}

void TActiveEdit::keyReleaseEvent(QKeyEvent *event)
{
    // The base class handles the release first, so keyUp handlers run after it.
    QLineEdit::keyReleaseEvent(event);
    if (m_keys.released(event))
        emit keyUp(event->key(), event->modifiers());
}
