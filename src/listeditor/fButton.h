#pragma once

#include <QPushButton>

class QLabel;

// A push button whose caption wraps over several lines to fit its width. In
// the caption as it is set and read, "~" stands for a line break.
class TfButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TfButton(QWidget *parent = nullptr);

    // Wrapping on (the default). Off, the caption stays on its lines.
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool value);

    // The caption with each line break written as "~".
    QString Caption() const;
    // Sets the caption ("~" starts a new line); Multiline is on afterwards.
    void SetCaption(const QString &text);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int Margin() const;

    QLabel *m_label = nullptr;
    bool m_multiline = true;
};
