#pragma once

#include "colour/GraphicsColor.h"

#include <QCursor>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <optional>

// The "Click and Pick" button. A left press freezes a snapshot of the whole
// virtual screen; while the button is held every pointer movement reads the
// snapshot's pixel under the pointer (OnColorChanged); the release of any
// button ends the pick. The owner commits the colour in its OnMouseUp
// handler, which runs after the pick has stopped.
//
// Every mouse button reaches the owner's handlers (a plain push button
// ignores the right and middle ones), but only the left one starts a pick.
class TScreenColorPicker : public QPushButton
{
    Q_OBJECT

public:
    explicit TScreenColorPicker(QWidget *parent = nullptr);
    ~TScreenColorPicker() override;

    // The snapshot pixel read at the last pointer movement of a pick; black
    // before the first one.
    TGraphicsColor SelectedColor() const { return m_selectedColor; }
    // From a left press until any button is released.
    bool IsPicking() const { return m_isPicking; }
    // SelectedColor as "#RRGGBB" (upper case); empty before the first read.
    QString HTMLColor() const { return m_htmlColor; }
    // SelectedColor as "rgb(r,g,b)"; empty before the first read.
    QString RGBValues() const { return m_rgbValues; }
    // The picker's own colour: follows SelectedColor.
    TGraphicsColor Color() const { return m_color; }
    // Whether a pointer movement of the pick started by the last left press
    // has read a colour. A press and release without a movement read none,
    // and then there is nothing to commit.
    bool HasPickedColor() const { return m_hasPickedColor; }

    static QString HTMLColorText(TGraphicsColor color);
    static QString RGBValuesText(TGraphicsColor color);

signals:
    // The owner's handlers. Positions are the picker's own coordinates.
    // OnMouseDown runs before a pick starts.
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // OnMouseUp runs after a running pick has stopped.
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A key released on the picker whose press the picker received too.
    void OnKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // One colour read during a pick.
    void OnColorChanged(TScreenColorPicker *sender, TGraphicsColor color, const QString &htmlColor,
                        const QString &rgbValues);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void StartPicking();
    void UpdatePickedColor(QPoint screenPos);
    void StopPicking();

    TGraphicsColor m_selectedColor = clBlack;
    TGraphicsColor m_color = clBlack;
    bool m_isPicking = false;
    bool m_hasPickedColor = false;
    QString m_htmlColor;
    QString m_rgbValues;
    // The whole virtual screen as it was at the left press; exists only
    // while picking.
    std::optional<QImage> Snapshot;
    QSet<int> m_pressedKeys;
    // The button's clickable area, taken at the press: during a drag every
    // movement asks for it, and the style would compute it afresh each time.
    QRect m_hitArea;
    bool m_hitAreaKnown = false;
    // The cursor the owner gave the picker, back after the pick's cross; none
    // when it shows its parent's.
    std::optional<QCursor> m_cursorBeforePick;
};
