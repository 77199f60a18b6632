#pragma once

#include "QtColor.h"

#include <QWidget>

// A panel that shows a colour with a caption centred on it in its font colour:
// the current colour and the stack swatches. A left press and release on the
// panel emits clicked(). The mouse handlers are the usual virtual ones and
// report press, move and release as signals too, so a swatch that also drags
// can override them (calling cancelClick() once a drag starts) or listen.
class TColorPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TColorPanel(QWidget *parent = nullptr);

    TGraphicsColor color() const { return m_color; }
    void setColor(TGraphicsColor color);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    TGraphicsColor fontColor() const { return m_fontColor; }
    void setFontColor(TGraphicsColor color);
    // A raised one-pixel bevel around the colour (on by default).
    bool bevel() const { return m_bevel; }
    void setBevel(bool on);

    QSize sizeHint() const override { return {100, 60}; }

signals:
    void clicked();
    void fontColorChanged(TGraphicsColor color);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &pos);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);

protected:
    // The press in progress will not end in clicked().
    void cancelClick() { m_clickArmed = false; }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TGraphicsColor m_color = clBtnFace;
    QString m_caption;
    TGraphicsColor m_fontColor = clBlack;
    bool m_bevel = true;
    bool m_clickArmed = false;
};
