#pragma once

#include "colour/GraphicsColor.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <optional>

class QAbstractButton;
class QSpinBox;
class TZoomPanel;

// The enlargement of the square of half size k around the grab's centre to
// exactly size, each destination pixel taking the grab pixel that
// ZoomGrabIndex gives for it (the pick's mapping; QImage::scaled maps
// differently). Grab indexes outside the image show black. Opaque
// Format_RGB32.
QImage ZoomEnlarge(const QImage &capture, int halfSize, QSize size);

// Inverts the red, green and blue of each pixel of the 5 x 5 outline around
// centre (ZoomMarkerOutline) once; the 3 x 3 inside is left alone.
void ZoomDrawMarker(QImage &image, QPoint centre);

// The magnifier: while btnClickandDrag is held (any mouse button) the timer
// tmrPicker grabs the 51 x 51 screen pixels around the pointer every 50 ms
// and pnlZoom shows the middle square that seZoom chooses, enlarged. After
// the release the last grab stays on show, a marker follows the pointer over
// the panel, and a press on the panel reports the grabbed pixel under it
// through ZoomPicked, for the owner to make current.
//
// Binds itself to the three controls on construction; the owner connects
// ZoomPicked and calls MaakplnZoomZichtbaar when its window was redrawn.
// The timer is the owner's tmrPicker when it passes one (the magnifier sets
// its interval and starts and stops it), else one of the magnifier's own.
class TMagnifier : public QObject
{
    Q_OBJECT

public:
    TMagnifier(QAbstractButton *btnClickandDrag, QSpinBox *seZoom, TZoomPanel *pnlZoom, QObject *parent = nullptr,
               QTimer *tmrPicker = nullptr);
    ~TMagnifier() override;

    QTimer *tmrPicker() const { return m_timer; }
    // Grabbing: the timer runs.
    bool Grabbing() const;
    // The last grab; empty until the first grab and after a failed one.
    const std::optional<QImage> &ZoomCapture() const { return m_zoomCapture; }
    // The last pointer position over the panel seen while not grabbing.
    QPoint ZoomHoverPos() const { return m_zoomHoverPos; }
    // The point of the last ZoomPaint; (-1, -1) stands for no marker.
    QPoint ZoomMousePos() const { return m_zoomMousePos; }

    // Half size of the square shown at the present zoom.
    int ZoomHalfSize() const;
    // Shows the enlarged square, with the marker at p when not grabbing and
    // p.x() is not -1.
    void ZoomPaint(QPoint p);
    // Reports the grabbed pixel under the panel point (x, y).
    void ZoomPick(int x, int y);
    // Clears the panel to its background, then ZoomPaint(p).
    void MaakplnZoomZichtbaar(QPoint p);

    // The handlers, bound by the constructor.
    void btnClickandDragMouseDown();
    void btnClickandDragMouseUp();
    void tmrPickerTimer();
    void pnlZoomMouseMove(QPoint pos);
    void pnlZoomMouseDown(Qt::MouseButton button, QPoint pos);
    void pnlZoomMouseWheel(int delta);
    void seZoomChange();

signals:
    // A press on the panel took this grabbed pixel.
    void ZoomPicked(TGraphicsColor color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls belong to the window, which may destroy them first.
    QPointer<QAbstractButton> m_button;
    // The same button, only to recognise it in eventFilter: that also runs
    // while the button is being destroyed, when reading m_button would cast
    // an object that is no longer a button.
    const QObject *m_filteredButton = nullptr;
    QPointer<QSpinBox> m_zoom;
    QPointer<TZoomPanel> m_panel;
    QPointer<QTimer> m_timer;
    std::optional<QImage> m_zoomCapture;
    QPoint m_zoomHoverPos{0, 0};
    QPoint m_zoomMousePos{-1, -1};
    bool m_crossCursorPushed = false;
};
