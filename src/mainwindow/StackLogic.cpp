/*
 * Keeps the colour stack in two forms, the array of colours and StackList, its text lines, and
 * provides the operations on both. The array is the source: operations change it and then rebuild
 * the lines from it. An exchange goes the other way, swapping two lines and reading the colours
 * back. Slots count from 1, while array and list indexes count from 0. The last functions give the
 * buttons' texts and places.
 */
#include "StackLogic.h"

#include "colour/NewCSV.h"
#include "colourlists/ColorComboLogic.h"
#include "colourlists/ColorListLine.h"
#include "listeditor/ColorSorts.h"

#include <algorithm>

namespace {

bool IsSlot(int slot)
{
    return slot >= 1 && slot <= StackCount;
}

} // namespace

QString StackEntryName(int slot)
{
    return QStringLiteral("color ") + QString::number(slot);
}

QString StackEntryText(int slot, TGraphicsColor color)
{
    return StackEntryName(slot) + ListSeparator1 + RedAsText(color) + ListSeparator2 + GreenAsText(color)
        + ListSeparator2 + BlueAsText(color);
}

QString BuildStackText(const TStackColors &colors)
{
    QStringList entries;
    entries.reserve(StackCount);
    for (int slot = 1; slot <= StackCount; ++slot)
        entries.append(StackEntryText(slot, colors[size_t(slot - 1)]));
    return entries.join(u'/');
}

QStringList RebuildStackList(const TStackColors &colors)
{
    // Splits at the same "/" that BuildStackText joins with, so an entry must not contain one
    // itself.
    TNewCSV csv;
    csv.SetSeparator(QStringLiteral("/"));
    csv.SetSourceString(BuildStackText(colors));
    return csv.FieldList();
}

std::optional<TGraphicsColor> ListLineToColor(const QStringList &list, qsizetype index)
{
    // A missing line gives no colour instead of failing, so callers may pass lists shorter than
    // the stack.
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return ReadLineColor(list.at(index), QStringLiteral(","), QStringLiteral(" "));
}

void ApplyStackList(TStackColors &colors, QStringList &StackList)
{
    // A slot whose line is missing or unreadable keeps its colour. The rebuild afterwards replaces
    // such lines too, so both forms agree again.
    for (int i = 0; i < StackCount; ++i) {
        if (const auto color = ListLineToColor(StackList, i))
            colors[size_t(i)] = *color;
    }
    StackList = RebuildStackList(colors);
}

bool StoreInStack(TStackColors &colors, QStringList &StackList, int slot, TGraphicsColor color)
{
    // A slot outside 1 to StackCount changes neither form.
    if (!IsSlot(slot))
        return false;
    colors[size_t(slot - 1)] = color;
    StackList = RebuildStackList(colors);
    return true;
}

bool StackDropExchanges(int source, int target, bool ctrlHeld)
{
    // Dropping a slot on itself is no exchange, and without Ctrl the caller is told false.
    return ctrlHeld && IsSlot(source) && IsSlot(target) && source != target;
}

bool ExchangeStacks(TStackColors &colors, QStringList &StackList, int source, int target, bool ctrlHeld)
{
    if (!StackDropExchanges(source, target, ctrlHeld))
        return false;
    // StackList mirrors the slots between operations; should it ever not, it
    // is made to before the exchange, so no slot takes a stale colour.
    if (StackList.size() != StackCount)
        StackList = RebuildStackList(colors);
    // Both indexes are valid here, as the slots were checked and the list has StackCount lines.
    // Slots 1 and 2 swap items 0 and 1, and ApplyStackList then carries the swap into the colours.
    StackList.swapItemsAt(source - 1, target - 1);
    ApplyStackList(colors, StackList);
    return true;
}

QStringList StackSortLines(const TStackColors &colors)
{
    QStringList lines;
    lines.reserve(StackCount);
    for (int i = 0; i < StackCount; ++i) {
        const TGraphicsColor c = colors[size_t(i)];
        // The index and comma stand where a list line has its name, in the form ListLineToColor
        // reads back after sorting.
        lines.append(QString::number(i) + u',' + SpacedRGBText(c));
    }
    return lines;
}

void SortStackBrightness(TStackColors &colors, QStringList &StackList, bool &lSortColorLD)
{
    // A text copy of all slots is taken first, so writing the sorted colours back cannot disturb
    // the sort's input.
    const QStringList lines = StackSortLines(colors);
    QStringList sorted;
    SortByBrightness(lines, sorted, lSortColorLD);
    for (int k = 0; k < StackCount; ++k) {
        if (const auto color = ListLineToColor(sorted, k))
            colors[size_t(k)] = *color;
    }
    StackList = RebuildStackList(colors);
}

int SortStackImageIndex(bool lSortColorLD)
{
    return lSortColorLD ? SortDarkToLightImageIndex : SortLightToDarkImageIndex;
}

int Get16Colors(TStackColors &colors, QStringList &StackList, const QStringList &lines, qsizetype selected)
{
    int filled = 0;
    for (int i = 0; i < StackCount; ++i) {
        // Slot i takes the item i places after the selected one. An item without a colour leaves
        // its slot alone and is not counted, so the result can be below StackCount even when later
        // slots were filled.
        if (const auto color = ComboItemColor(lines, selected + i)) {
            colors[size_t(i)] = *color;
            ++filled;
        }
    }
    StackList = RebuildStackList(colors);
    return filled;
}

int MoveColorsToStack(TStackColors &colors, QStringList &StackList, const QList<TGraphicsColor> &undoColors)
{
    // The minimum is taken before narrowing to int, so a long undo list cannot overflow. Three
    // undo colours fill slots 1 to 3 and leave the others as they were.
    const int n = int(std::min<qsizetype>(undoColors.size(), StackCount));
    for (int i = 0; i < n; ++i)
        colors[size_t(i)] = undoColors.at(i);
    StackList = RebuildStackList(colors);
    return n;
}

QString StackButtonCaption(int slot)
{
    return QString::number(slot) + QStringLiteral(" >");
}

QString StackButtonHint(int slot)
{
    if (slot == 1)
        return QStringLiteral("Save current Color to Stack1");
    return QStringLiteral("Save current Color to Stack ") + QString::number(slot);
}

QRect StackButtonRect(int slot)
{
    // Slots run down columns of four: slot 6 has column 1 and row 1, so its button stands at (92,
    // 24). Slots must start at 1.
    const int column = (slot - 1) / 4;
    const int row = (slot - 1) % 4;
    return {92 * column, 24 * row, StackButtonWidth, StackSlotHeight};
}

QRect StackPanelRect(int slot)
{
    const QRect button = StackButtonRect(slot);
    // The panel starts at its button's right edge, so the two widths together must stay within the
    // column step of 92 to keep columns apart.
    return {button.x() + StackButtonWidth, button.y(), StackPanelWidth, StackSlotHeight};
}
