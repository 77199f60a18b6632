#include "uScreenColorPicker.h"

#include "ScreenAccess.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// The pixel a (possibly fractional) pointer position lies in.
QPoint pixelAt(const QPointF &p)
{
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

void appendHexByte(char *&out, int value)
{
    static const char digits[] = "0123456789ABCDEF";
    *out++ = digits[(value >> 4) & 0xF];
    *out++ = digits[value & 0xF];
}

void appendDecimal(char *&out, int value)
{
    if (value >= 100)
        *out++ = char('0' + value / 100);
    if (value >= 10)
        *out++ = char('0' + value / 10 % 10);
    *out++ = char('0' + value % 10);
}

} // namespace

TScreenColorPicker::TScreenColorPicker(QWidget *parent)
    : QPushButton(parent)
{
    // A press, drag or release that the push button itself declines (off its
    // bevel, or a release away from it) stays with the picker instead of
    // reaching the panel beneath, which may move the window on a drag.
    setAttribute(Qt::WA_NoMousePropagation);
}

TScreenColorPicker::~TScreenColorPicker()
{
    if (m_isPicking)
        releaseMouse();
}

// Both texts are built per pointer movement, so they are written by hand
// rather than through QString::arg.
QString TScreenColorPicker::HTMLColorText(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    char text[8];
    char *out = text;
    *out++ = '#';
    appendHexByte(out, c.R);
    appendHexByte(out, c.G);
    appendHexByte(out, c.B);
    return QString::fromLatin1(text, out - text);
}

QString TScreenColorPicker::RGBValuesText(TGraphicsColor color)
{
    const TRGBBytes c = UnpackRGB(color);
    char text[20];
    char *out = text;
    for (const char ch : {'r', 'g', 'b', '('})
        *out++ = ch;
    appendDecimal(out, c.R);
    *out++ = ',';
    appendDecimal(out, c.G);
    *out++ = ',';
    appendDecimal(out, c.B);
    *out++ = ')';
    return QString::fromLatin1(text, out - text);
}

bool TScreenColorPicker::hitButton(const QPoint &pos) const
{
    if (m_hitAreaKnown)
        return m_hitArea.contains(pos);
    return QPushButton::hitButton(pos);
}

void TScreenColorPicker::mousePressEvent(QMouseEvent *event)
{
    // A push button takes the left button only; the others are accepted here
    // so they reach the owner and do not travel on to the parent.
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept();
    emit OnMouseDown(event->button(), event->modifiers(), pixelAt(event->position()));
    if (event->button() == Qt::LeftButton)
        StartPicking();
}

void TScreenColorPicker::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    if (m_isPicking)
        UpdatePickedColor(pixelAt(event->globalPosition()));
}

void TScreenColorPicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_isPicking)
        StopPicking();
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    else
        event->accept();
    emit OnMouseUp(event->button(), event->modifiers(), pixelAt(event->position()));
}

void TScreenColorPicker::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat())
        m_pressedKeys.insert(event->key());
    QPushButton::keyPressEvent(event);
}

void TScreenColorPicker::keyReleaseEvent(QKeyEvent *event)
{
    // A release whose press went elsewhere (say, the key that closed a
    // dialog) is not the picker's.
    const bool pressedHere = !event->isAutoRepeat() && m_pressedKeys.remove(event->key());
    if (pressedHere)
        emit OnKeyUp(event->key(), event->modifiers());
    QPushButton::keyReleaseEvent(event);
}

void TScreenColorPicker::focusOutEvent(QFocusEvent *event)
{
    m_pressedKeys.clear();
    QPushButton::focusOutEvent(event);
}

void TScreenColorPicker::StartPicking()
{
    m_hasPickedColor = false;
    Snapshot.reset();
    ScreenAccess *screen = ScreenServices().screen;
    std::optional<QImage> image;
    if (screen)
        image = screen->Capture(screen->VirtualScreen());
    if (!image || image->isNull()) {
        // Without a snapshot there is nothing to pick from: no pick starts,
        // and the user learns why instead of getting black.
        setDown(false);
        if (Prompts *prompts = Services().prompts)
            prompts->Error(QStringLiteral("The screen could not be captured."), ApplicationTitle());
        return;
    }
    Snapshot = std::move(image);
    QStyleOptionButton option;
    initStyleOption(&option);
    m_hitArea = style()->subElementRect(QStyle::SE_PushButtonBevel, &option, this);
    m_hitAreaKnown = true;
    m_isPicking = true;
    m_cursorBeforePick.reset();
    if (testAttribute(Qt::WA_SetCursor))
        m_cursorBeforePick = cursor();
    setCursor(Qt::CrossCursor);
    grabMouse();
}

void TScreenColorPicker::UpdatePickedColor(QPoint screenPos)
{
    ScreenAccess *screen = ScreenServices().screen;
    if (!Snapshot || !screen)
        return;
    // Snapshot pixel (0, 0) is the virtual screen's top-left corner; a point
    // outside the snapshot (the monitors changed during the pick) reads black.
    const TGraphicsColor color = CapturedPixelColor(*Snapshot, screenPos - screen->VirtualScreen().topLeft());
    m_selectedColor = color;
    m_htmlColor = HTMLColorText(color);
    m_rgbValues = RGBValuesText(color);
    m_color = color;
    m_hasPickedColor = true;
    emit OnColorChanged(this, m_selectedColor, m_htmlColor, m_rgbValues);
}

void TScreenColorPicker::StopPicking()
{
    m_isPicking = false;
    m_hitAreaKnown = false;
    releaseMouse();
    // Back to the cursor from before the pick: a picker on a panel with a
    // cursor of its own keeps the arrow it was given.
    if (m_cursorBeforePick)
        setCursor(*m_cursorBeforePick);
    else
        unsetCursor();
    m_cursorBeforePick.reset();
    Snapshot.reset();
}
