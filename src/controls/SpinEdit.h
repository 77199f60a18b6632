#pragma once

#include "KeyUpTracker.h"

#include <QSpinBox>

// The program's spin edit. It reports every change of its text through
// changed(text), also one made by code (setValue, a spin arrow) and also a
// text that is no number yet (the user cleared it to retype); a text set to
// what it already shows reports nothing. The mouse wheel is ignored, so a
// wheel over the window never changes a colour, unless setWheelEnabled(true)
// lets it step the value as in any spin box. keyUp() reports a key release
// only when this edit received the key's press, never an auto-repeat release.
class TSpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    // Hides QSpinBox::setValue so that a value equal to the present one that
    // restores a half-typed text is reported as the text change it is.
    void setValue(int value);

    void setWheelEnabled(bool enabled) { m_wheelEnabled = enabled; }
    bool wheelEnabled() const { return m_wheelEnabled; }

signals:
    void changed(const QString &text);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void reportText();

    QString m_reportedText;
    bool m_wheelEnabled = false;
    KeyUpTracker m_keys;
};
