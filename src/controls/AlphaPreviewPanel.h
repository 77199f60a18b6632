#pragma once

#include "colour/GraphicsColor.h"

#include <QWidget>

// The alpha preview: its background colour painted at an opacity of 0..255
// over whatever lies behind it (the parent's background, a checkerboard the
// window draws there), with its caption centred in the text colour. It paints
// no background of its own, so opacity 0 shows exactly what is behind it.
class TAlphaPreviewPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TAlphaPreviewPanel(QWidget *parent = nullptr);

    TGraphicsColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(TGraphicsColor color);
    // A byte: values outside 0..255 are clamped.
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    TGraphicsColor textColor() const { return m_textColor; }
    void setTextColor(TGraphicsColor color);

    QSize sizeHint() const override { return {123, 40}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TGraphicsColor m_backgroundColor = clWhite;
    int m_opacity = 255;
    QString m_caption;
    TGraphicsColor m_textColor = clBlack;
};
