#pragma once

#include "KeyUpTracker.h"

#include <QLineEdit>

class QLabel;

// A one-line edit box with its caption on a label to its left: the value
// fields of the main window's all-values panel. A left click emits clicked();
// a key released whose press the box received emits keyUp(). Entering the box
// does not select its text, so a click or Tab leaves the text as it is.
//
// Tag is the number its owner gives it (the notation a value field shows).
class TLabeledEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    // The label is made beside the box, in the same parent.
    explicit TLabeledEdit(QWidget *parent);

    QLabel *EditLabel() const { return m_label; }

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // Places the box and keeps the label left of it, labelWidth wide.
    void PlaceWithLabel(const QRect &editGeometry, int labelWidth, int spacing);

signals:
    void clicked();
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QLabel *m_label;
    int m_tag = 0;
    bool m_clickArmed = false;
    KeyUpTracker m_keys;
};
