#pragma once

#include <QToolButton>

// A tool-bar button that shows an image of the program's image list by index
// (ImageListIcon) and keeps a caption of its own, which it does not show.
class TToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TToolButton(QWidget *parent = nullptr);

    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption) { m_caption = caption; }

private:
    int m_imageIndex = -1;
    QString m_caption;
};
