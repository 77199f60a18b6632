/*
 * Runs the screen magnifier: a timer grabs the surroundings of the pointer while the button is
 * held, and the last grab can then be inspected and picked from on the panel. The running timer is
 * the only record of whether grabbing is going on, and the hover, pick and zoom handlers do
 * nothing while it runs or when there is no grab. Every picture goes from the stored grab through
 * ZoomEnlarge, gets a marker if wanted, and ends in the panel.
 */
#include "Magnifier.h"

#include "ScreenAccess.h"
#include "ZoomGeometry.h"
#include "ZoomPanel.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <vector>

QImage ZoomEnlarge(const QImage &capture, int halfSize, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    // An empty or negative size ends here, before the width is used to size the column table.
    if (out.isNull())
        return out;
    // The loops below read pixels as 32-bit QRgb values, so other formats are converted first.
    const QImage source = (capture.format() == QImage::Format_RGB32 || capture.format() == QImage::Format_ARGB32)
                              ? capture
                              : capture.convertToFormat(QImage::Format_RGB32);
    constexpr QRgb black = 0xFF000000;
    std::vector<int> column(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x) {
        const int gx = ZoomGrabIndex(x, size.width(), halfSize);
        // The column mapping is the same for every row, so it is worked out once; -1 marks a
        // column outside the grab.
        column[size_t(x)] = (gx >= 0 && gx < source.width()) ? gx : -1;
    }
    const size_t rowBytes = size_t(size.width()) * sizeof(QRgb);
    int previousRow = -2;
    for (int y = 0; y < size.height(); ++y) {
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        const int gy = ZoomGrabIndex(y, size.height(), halfSize);
        if (gy == previousRow && y > 0) {
            // Rows showing the same grab row are alike: copy the last one.
            std::memcpy(dst, out.constScanLine(y - 1), rowBytes);
            continue;
        }
        previousRow = gy;
        if (gy < 0 || gy >= source.height()) {
            std::fill(dst, dst + size.width(), black);
            continue;
        }
        const auto *src = reinterpret_cast<const QRgb *>(source.constScanLine(gy));
        for (int x = 0; x < size.width(); ++x) {
            const int gx = column[size_t(x)];
            // The OR sets the alpha byte to FF and leaves the colour as it was.
            dst[x] = gx < 0 ? black : (src[gx] | black);
        }
    }
    return out;
}

void ZoomDrawMarker(QImage &image, QPoint centre)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    const QList<QPoint> outline = ZoomMarkerOutline(centre, image.size());
    for (const QPoint &p : outline) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(p.y()));
        // The XOR flips the colour and keeps alpha: 0xFF102030 becomes 0xFFEFDFCF. A pixel flipped
        // twice would be back where it began, so the outline must name each point once.
        line[p.x()] ^= 0x00FFFFFF;
    }
}

TMagnifier::TMagnifier(QAbstractButton *btnClickandDrag, QSpinBox *seZoom, TZoomPanel *pnlZoom, QObject *parent,
                       QTimer *tmrPicker)
    : QObject(parent)
    , m_button(btnClickandDrag)
    , m_filteredButton(btnClickandDrag)
    , m_zoom(seZoom)
    , m_panel(pnlZoom)
    , m_timer(tmrPicker)
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setObjectName(QStringLiteral("tmrPicker"));
    }
    // A timer passed in may already be running, which would count as grabbing.
    m_timer->stop();
    m_timer->setInterval(ZoomTimerInterval);
    connect(m_timer, &QTimer::timeout, this, &TMagnifier::tmrPickerTimer);
    // A push button reacts to the left button only; the filter sees them all.
    m_button->installEventFilter(this);
    // Keeps mouse events that the button ignores from reaching its parent.
    m_button->setAttribute(Qt::WA_NoMousePropagation);
    connect(m_zoom, &QSpinBox::valueChanged, this, &TMagnifier::seZoomChange);
    connect(m_panel, &TZoomPanel::MouseDown, this, &TMagnifier::pnlZoomMouseDown);
    connect(m_panel, &TZoomPanel::MouseMove, this, &TMagnifier::pnlZoomMouseMove);
    connect(m_panel, &TZoomPanel::MouseWheel, this, &TMagnifier::pnlZoomMouseWheel);
}

// Destruction in the middle of a drag must not leave the mouse grabbed or the cross cursor in
// place.
TMagnifier::~TMagnifier()
{
    if (m_button && QWidget::mouseGrabber() == m_button)
        m_button->releaseMouse();
    if (m_crossCursorPushed)
        QGuiApplication::restoreOverrideCursor();
}

bool TMagnifier::Grabbing() const
{
    return m_timer && m_timer->isActive();
}

int TMagnifier::ZoomHalfSize() const
{
    return ::ZoomHalfSize(m_zoom ? m_zoom->value() : ZoomMinValue);
}

bool TMagnifier::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filteredButton) {
        const QEvent::Type type = event->type();
        // The second press of a quick pair arrives as a double click, so it has to start grabbing
        // as well.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (type == QEvent::MouseButtonRelease)
                btnClickandDragMouseUp();
            else
                btnClickandDragMouseDown();
            // The left button goes on to the button (it shows itself pressed);
            // the others end here rather than travel on to the parent.
            return mouse->button() != Qt::LeftButton;
        }
    }
    return QObject::eventFilter(watched, event);
}

// May run again while a button is held, when a second one goes down: the timer restarts, but the
// cursor is not pushed twice. The first release of any button ends the grabbing.
void TMagnifier::btnClickandDragMouseDown()
{
    if (m_timer)
        m_timer->start();
    if (!m_crossCursorPushed) {
        // The override cursor is a stack: push once per grabbing spell.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        m_crossCursorPushed = true;
    }
    if (m_button) {
        m_button->grabMouse();
        m_button->setText(QStringLiteral("Drag ..."));
    }
}

void TMagnifier::btnClickandDragMouseUp()
{
    // Stopped before the final ZoomPaint, so that Grabbing() is already false there.
    if (m_timer)
        m_timer->stop();
    if (m_button)
        m_button->releaseMouse();
    if (m_crossCursorPushed) {
        QGuiApplication::restoreOverrideCursor();
        m_crossCursorPushed = false;
    }
    if (m_button)
        m_button->setText(QStringLiteral("Click and Drag"));
    ZoomPaint(QPoint(-1, -1));
}

void TMagnifier::tmrPickerTimer()
{
    // Dropped first, so that a tick that fails leaves no old grab to pick from. The panel itself
    // is not touched and keeps its last picture.
    m_zoomCapture.reset();
    ScreenAccess *screen = ScreenServices().screen;
    if (!screen)
        return;
    const QRect grab = ZoomGrabRect(screen->PointerPos(), screen->VirtualScreen());
    // A refused grab leaves no capture; the next tick tries again.
    m_zoomCapture = screen->Capture(grab);
    if (m_zoomCapture && m_zoomCapture->isNull())
        m_zoomCapture.reset();
    if (m_zoomCapture)
        ZoomPaint(QPoint(-1, -1));
}

void TMagnifier::ZoomPaint(QPoint p)
{
    if (!m_zoomCapture || !m_panel || m_panel->width() < 1 || m_panel->height() < 1)
        return;
    m_zoomMousePos = p;
    QImage enlarged = ZoomEnlarge(*m_zoomCapture, ZoomHalfSize(), m_panel->size());
    // Only x is tested, so x = -1 means no marker whatever y is.
    if (!Grabbing() && p.x() != -1)
        ZoomDrawMarker(enlarged, p);
    m_panel->ShowImage(enlarged);
}

void TMagnifier::ZoomPick(int x, int y)
{
    if (!m_zoomCapture || !m_panel)
        return;
    // The colour comes from the stored grab and not from the panel's picture, so the inverted
    // marker pixels never affect it. Points that map outside the grab report nothing.
    const QPoint index = ZoomPickIndex(QPoint(x, y), m_panel->size(), ZoomHalfSize());
    if (index.x() < 0 || index.x() >= m_zoomCapture->width() || index.y() < 0
        || index.y() >= m_zoomCapture->height())
        return;
    emit ZoomPicked(CapturedPixelColor(*m_zoomCapture, index));
}

void TMagnifier::MaakplnZoomZichtbaar(QPoint p)
{
    // Cleared first, because ZoomPaint returns early without a grab and the panel should then show
    // its background.
    if (m_panel)
        m_panel->ClearImage();
    ZoomPaint(p);
}

void TMagnifier::pnlZoomMouseMove(QPoint pos)
{
    if (Grabbing() || !m_zoomCapture)
        return;
    // Remembered so that a zoom change can redraw the marker at the same place.
    m_zoomHoverPos = pos;
    ZoomPaint(pos);
}

void TMagnifier::pnlZoomMouseDown(Qt::MouseButton, QPoint pos)
{
    if (Grabbing() || !m_zoomCapture)
        return;
    ZoomPick(pos.x(), pos.y());
}

void TMagnifier::pnlZoomMouseWheel(int delta)
{
    // The spin box keeps the value in its range and reports a change only
    // when there is one.
    const int step = ZoomWheelStep(delta);
    // Setting the value triggers seZoomChange, which does the repainting.
    if (step && m_zoom)
        m_zoom->setValue(m_zoom->value() + step);
}

void TMagnifier::seZoomChange()
{
    // While grabbing, the next tick uses the new zoom anyway.
    if (Grabbing() || !m_zoomCapture)
        return;
    ZoomPaint(m_zoomHoverPos);
}
