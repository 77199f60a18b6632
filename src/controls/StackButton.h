#pragma once

#include "colour/GraphicsColor.h"

#include <QAbstractButton>

// The button left of each stack swatch that stores the current colour in its
// slot: a flat button with a one-pixel border, black text and a fill and
// border colour for each of its four states. Like a speed button it takes no
// keyboard focus and clicks with the left button only.
class TStackButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class State { Normal, Hover, Active, Disabled };

    struct StateColors
    {
        TGraphicsColor Color;
        TGraphicsColor Border;
        friend bool operator==(const StateColors &, const StateColors &) = default;
    };

    static constexpr int BorderWidth = 1;
    static StateColors ColorsOf(State state);

    explicit TStackButton(QWidget *parent = nullptr);

    // The slot (1 .. 16) whose colour the button stores; sets the caption
    // "N >" and the hint.
    int slot() const { return m_slot; }
    void setSlot(int slot);

    // Disabled above all; then pressed (Active), then under the mouse (Hover).
    State state() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int m_slot = 0;
    bool m_hover = false;
};
