#include "StackSlots.h"

#include "controls/QtColor.h"
#include "controls/StackButton.h"
#include "controls/StackPanel.h"

#include <QAction>
#include <QIcon>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

TStackColors TStackSlotControls::Colors() const
{
    TStackColors colors{};
    for (int i = 0; i < StackCount; ++i)
        colors[size_t(i)] = Panels[size_t(i)]->color();
    return colors;
}

void TStackSlotControls::SetColors(const TStackColors &colors) const
{
    for (int i = 0; i < StackCount; ++i)
        Panels[size_t(i)]->setColor(colors[size_t(i)]);
}

TStackSlotControls CreateStackSlots(QWidget *pnStack)
{
    TStackSlotControls controls;
    for (int slot = 1; slot <= StackCount; ++slot) {
        auto *button = new TStackButton(pnStack);
        button->setObjectName(QStringLiteral("btnStack%1").arg(slot));
        button->setSlot(slot);
        button->setGeometry(StackButtonRect(slot));

        auto *panel = new TStackPanel(pnStack);
        panel->setObjectName(QStringLiteral("pStack%1").arg(slot));
        panel->setTag(slot);
        panel->setGeometry(StackPanelRect(slot));

        controls.Buttons[size_t(slot - 1)] = button;
        controls.Panels[size_t(slot - 1)] = panel;
    }
    return controls;
}

QAction *CreateSortStackAction(QMenu *pmAlgemeen)
{
    auto *action = new QAction(SortStackCaption(), pmAlgemeen);
    action->setObjectName(QStringLiteral("SortStackonBrightness"));
    pmAlgemeen->addAction(action);
    return action;
}

void UpdateSortStackAction(QAction *SortStackonBrightness, bool lSortColorLD)
{
    const int index = SortStackImageIndex(lSortColorLD);
    SortStackonBrightness->setProperty("ImageIndex", index);
    SortStackonBrightness->setIcon(SortStackIcon(index));
}

QIcon SortStackIcon(int imageIndex)
{
    constexpr int Size = 16;
    const QColor dark(0x30, 0x30, 0x30);
    const QColor light(0xF0, 0xF0, 0xF0);
    const bool darkToLight = imageIndex == SortDarkToLightImageIndex;

    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);

    // The bar: the order the slots take, top (slot 1) to bottom.
    const QRect bar(2, 1, 5, Size - 2);
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, darkToLight ? dark : light);
    gradient.setColorAt(1, darkToLight ? light : dark);
    painter.fillRect(bar, gradient);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));

    // The arrow down the slots.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor arrow(0x20, 0x50, 0xA0);
    painter.fillRect(QRectF(10.5, 2, 2, 8), arrow);
    QPainterPath head;
    head.moveTo(8, 9);
    head.lineTo(15, 9);
    head.lineTo(11.5, 14);
    head.closeSubpath();
    painter.fillPath(head, arrow);
    painter.end();
    return QIcon(pixmap);
}
