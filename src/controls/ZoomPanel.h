#pragma once

#include <QImage>
#include <QWidget>

// The magnifier's panel (pnlZoom): a plain surface in its background colour
// that shows one image at (0, 0) and reports the mouse. What it shows is
// decided by TMagnifier.
class TZoomPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr QRgb BackgroundColor = 0xF5F5F5; // 16119285
    static constexpr int DesignSize = 180;

    explicit TZoomPanel(QWidget *parent = nullptr);

    // Shows image over the background and repaints at once.
    void ShowImage(const QImage &image);
    // Shows the background alone and repaints at once.
    void ClearImage();
    // The image on show; null when only the background is.
    const QImage &ShownImage() const { return m_image; }

    QSize sizeHint() const override { return QSize(DesignSize, DesignSize); }

signals:
    // Positions are the panel's own pixel coordinates.
    void MouseDown(Qt::MouseButton button, QPoint pos);
    void MouseMove(QPoint pos);
    // The vertical wheel delta, in eighths of a degree (120 per notch).
    void MouseWheel(int delta);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QImage m_image;
};
