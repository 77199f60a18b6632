#include "ToolButton.h"

#include "ImageList.h"

TToolButton::TToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TToolButton::SetImageIndex(int index)
{
    m_imageIndex = index;
    setIcon(ImageListIcon(index));
}
